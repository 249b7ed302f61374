/*
 * Checks the wording of the two messages that carry a player's name, the deduction on the clubs
 * nine and the consolation of the round's loser. The expected texts are written out in full, so a
 * change to a string, a placeholder or the order in which points and name are filled in shows up
 * here.
 */
#include <gtest/gtest.h>

#include "drommel/DrommelMessages.h"
#include "shell/MessageTexts.h"
#include "drommel/DrommelStrings.h"

namespace {

// Bases of the two blocks of message numbers; a text has the same offset in both.
constexpr int GERMAN = 1000;
constexpr int ENGLISH = 5000;

TEST(DrommelMessages, DeductionReadsRightInBothLanguages)
{
    struct Case {
        int language;
        int points;
        std::string name;
        std::string message;
    };
    // Zero is a real case, since going out on the clubs nine leaves no card to pay for. The name
    // with a space must come through whole.
    const Case cases[] = {
        {GERMAN, 27, "Peter", "27 Punkte werden Peter abgezogen, weil auf eine Kreuz-Neun keine Rote Neun gelegt wurde."},
        {ENGLISH, 27, "Peter",
         "27 points will be deducted from Peter's account, because no Red Nine was laid on a Clubs Nine."},
        {GERMAN, 0, "Tina", "0 Punkte werden Tina abgezogen, weil auf eine Kreuz-Neun keine Rote Neun gelegt wurde."},
        {ENGLISH, 0, "Tina", "0 points will be deducted from Tina's account, because no Red Nine was laid on a Clubs Nine."},
        {GERMAN, 45, "Anna Lena", "45 Punkte werden Anna Lena abgezogen, weil auf eine Kreuz-Neun keine Rote Neun gelegt wurde."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeductionMessage(DrommelStrings(), c.language, c.points, c.name), c.message);
}

TEST(DrommelMessages, LoserReadsRightInBothLanguages)
{
    // The comparison is byte for byte, so the umlaut also ties the string table to the encoding of
    // this source.
    EXPECT_EQ(LoserMessage(DrommelStrings(), GERMAN, "Frank"),
              "Es sieht so aus, als wäre diese Runde für Frank nicht gerade ein Erfolg gewesen. "
              "Na ja, die nächste wird's bestimmt...");
    EXPECT_EQ(LoserMessage(DrommelStrings(), ENGLISH, "Frank"),
              "It seems as if this round was not very successful for Frank. Maybe better luck next time...");
}

} // namespace
