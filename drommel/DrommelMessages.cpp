#include "drommel/DrommelMessages.h"

#include "drommel/DrommelTexts.h"

namespace {

// One blank between two parts of a sentence, unless a part brings its own or
// the second goes on the word before ("'s account").
std::string JoinWords(const std::string& left, const std::string& right)
{
    if (left.empty() || right.empty() || left.back() == ' ' || right.front() == ' ' || right.front() == '\'')
        return left + right;
    return left + ' ' + right;
}

// The German close starts in lower case and goes on with the sentence; the
// English one starts a new sentence after the name.
bool GoesOnWithTheSentence(const std::string& text)
{
    return !text.empty() && text.front() >= 'a' && text.front() <= 'z';
}

} // namespace

std::string DeductionMessage(const CStringTable& texts, int languageBase, int points, const std::string& name)
{
    std::string before = texts.Load(TextIn(TEXT_DEDUCTION_BEFORE_NAME, languageBase));
    std::string after = texts.Load(TextIn(TEXT_DEDUCTION_AFTER_NAME, languageBase));
    return JoinWords(JoinWords(JoinWords(std::to_string(points), before), name), after);
}

std::string LoserMessage(const CStringTable& texts, int languageBase, const std::string& name)
{
    std::string before = texts.Load(TextIn(TEXT_LOSER_BEFORE_NAME, languageBase));
    std::string after = texts.Load(TextIn(TEXT_LOSER_AFTER_NAME, languageBase));
    std::string opening = JoinWords(before, name);
    if (!GoesOnWithTheSentence(after))
        opening += '.';
    return JoinWords(opening, after);
}
