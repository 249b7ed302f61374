#include "shell/MessageTexts.h"

#include <cctype>

#include "platform/Language.h"
#include "platform/StringTable.h"
#include "shell/ShellTexts.h"

namespace {

bool IsPossessive(const std::string& text)
{
    if (text.size() < 2 || text[0] != '\'' || text[1] != 's')
        return false;
    return text.size() == 2 || !std::isalpha(static_cast<unsigned char>(text[2]));
}

// The German close starts in lower case and goes on with the sentence; the
// English one starts a new sentence after the name.
bool GoesOnWithTheSentence(const std::string& text)
{
    return !text.empty() && text.front() >= 'a' && text.front() <= 'z';
}

} // namespace

std::string JoinWords(const std::string& left, const std::string& right)
{
    if (left.empty() || right.empty() || left.back() == ' ' || right.front() == ' ' || IsPossessive(right))
        return left + right;
    return left + ' ' + right;
}

std::string LoserMessage(const CStringTable& texts, int languageBase, const std::string& name)
{
    std::string before = texts.Load(languageBase + TEXT_LOSER_BEFORE_NAME_PART);
    std::string after = texts.Load(languageBase + TEXT_LOSER_AFTER_NAME_PART);
    std::string opening = JoinWords(before, name);
    if (!GoesOnWithTheSentence(after))
        opening += '.';
    return JoinWords(opening, after);
}
