/*
 * Checks that JoinWords puts one blank between two pieces of a message, and none where a piece
 * brings its own, is empty, or is a possessive.
 */
#include <gtest/gtest.h>

#include "shell/MessageTexts.h"

namespace {

TEST(MessageTexts, PartsAreJoinedByOneBlank)
{
    struct Case {
        const char* why;
        std::string left;
        std::string right;
        std::string joined;
    };
    // The possessive is an 's with a blank or nothing after it: "'s account" joins to "Peter's
    // account", while "'sTina" begins a word and gets its blank.
    const Case cases[] = {
        {"plain words", "Peter", "ist der Sieger", "Peter ist der Sieger"},
        {"the text brings its blank", "Peter", " is the winner", "Peter is the winner"},
        {"the text ends in a blank", "Runde für ", "Linda", "Runde für Linda"},
        {"the possessive goes on the name", "Peter", "'s account", "Peter's account"},
        {"the possessive alone", "Peter", "'s", "Peter's"},
        {"a name with an apostrophe", "werden", "'Tina abgezogen", "werden 'Tina abgezogen"},
        {"an apostrophe and s that start a word", "werden", "'sTina", "werden 'sTina"},
        {"nothing on the right", "Peter", "", "Peter"},
        {"nothing on the left", "", "Peter", "Peter"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JoinWords(c.left, c.right), c.joined) << c.why;
}

} // namespace
