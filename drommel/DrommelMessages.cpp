/*
 * Puts the deduction sentence together in a fixed order, points, first part, name, second part, so
 * each language's two parts must fit around the name.
 */
#include "drommel/DrommelMessages.h"

#include "drommel/DrommelTexts.h"
#include "shell/MessageTexts.h"

using namespace drommel;


std::string DeductionMessage(const CStringTable& texts, int languageBase, int points, const std::string& name)
{
    std::string before = texts.Load(TextIn(TEXT_DEDUCTION_BEFORE_NAME, languageBase));
    std::string after = texts.Load(TextIn(TEXT_DEDUCTION_AFTER_NAME, languageBase));
    return JoinWords(JoinWords(JoinWords(std::to_string(points), before), name), after);
}
