/*
 * Checks the string tables of three games against exact wordings, and checks that the German and
 * English id ranges match. The two helpers do this for any table, and each game's tests pass in
 * its own table and expectations. The last test builds two small tables to show how a program's
 * own texts lie over the shared ones.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "drommel/DrommelStrings.h"
#include "quarle/QuarleStrings.h"
#include "zim/ZimStrings.h"

namespace {

struct Expected {
    int id;
    const char* text;
};

// A missing id ends this helper at once, but not the test that called it, whose later checks still
// run. A wrong wording is only recorded, and the loop goes on to the next row.
void ExpectTexts(const CStringTable& table, std::initializer_list<Expected> expected)
{
    for (const auto& e : expected) {
        // Loading an unknown id gives an empty text, so asking first tells a missing entry from a
        // wrong one.
        ASSERT_TRUE(table.Contains(e.id)) << "missing " << e.id;
        EXPECT_EQ(table.Load(e.id), e.text) << "id " << e.id;
    }
}

// Every German text 1000 + k needs its English 5000 + k and vice versa,
// apart from the listed one-language ids.
void ExpectPairedLanguages(const CStringTable& table, const std::set<int>& oneLanguage)
{
    // Covers 1000 to 1999 against 5000 to 5999. Ids outside these ranges, such as 128 or 32788,
    // are not compared here.
    for (int offset = 0; offset < 1000; ++offset) {
        const int de = 1000 + offset;
        const int en = 5000 + offset;
        // Listing either id of a pair excuses the whole pair.
        if (oneLanguage.count(de) || oneLanguage.count(en))
            continue;
        // Both ids missing counts as a match, so gaps in the numbering are fine. At offset 109, a
        // table without 1109 must also lack 5109.
        EXPECT_EQ(table.Contains(de), table.Contains(en)) << "offset " << offset;
    }
    // A listed id must exist, so an exception cannot outlive its text.
    for (int id : oneLanguage)
        EXPECT_TRUE(table.Contains(id)) << "one-language id " << id;
}

} // namespace

TEST(ZimStrings, SpotChecks)
{
    // Texts are compared character for character, with their trailing blanks, line breaks and
    // spelling. The backslashes in the question marks keep them from forming a trigraph with the
    // bracket that follows; the compared text has three plain question marks.
    ExpectTexts(ZimStrings(), {
        {128, "Zim Zim"},
        {57344, "Zim Zim"},
        {57345, " "},
        {1108, "Zu ziehen: "},
        {5108, "To draw: "},
        {1092, "Bitte legen Sie eine Karte, deren Farbe oder Wert zu der Karte auf dem Stapel paßt."},
        {1094, "Auf eine Sieben dürfen Sie nur eine Sieben legen.\n\n"
               "Wenn Sie keine Sieben haben, müssen Sie wohl oder übel ziehen."},
        {5093, "Hey, do you want to cheat? \n\nDraw only as many cards as necessary..."},
        {5096, "On an Eight only an Eight may be laid.\n\nIf you have no Eight you have to pause "
               "by clicking the function \"Next Player\" in the game menu."},
        {5018, "Help "},
        {5119, "The background music couldn't be played. Probably you have stated a invalid Midifile."},
        {5084, "The settings could not be written to your disk. Please check if the data medium is "
               "writeprotected or not."},
        {1112, "Es konnte keine neue Rangliste erstellt werden (Schreibschutz ?\?\?)\n\n"
               "Die Funktion wurde daher abgebrochen."},
        {5110, "It seems as if this round was not very successful for"},
        {1143, "Am Zug"},
        {32788, "Next player\nnext player"},
        {32772, "Neues Spiel\nNeues Spiel"},
    });
}

TEST(ZimStrings, EveryTextInBothLanguages)
{
    // The empty set allows no exceptions: every text in the two ranges needs its partner.
    ExpectPairedLanguages(ZimStrings(), {});
}

TEST(ZimStrings, UnknownIdIsEmpty)
{
    // This id lies inside the German range, so it tests a gap between used numbers. Loading it
    // must give an empty text and not fail.
    EXPECT_EQ(ZimStrings().Load(1109), "");
    EXPECT_FALSE(ZimStrings().Contains(1109));
}

TEST(QuarleStrings, SpotChecks)
{
    // The English entries 5176 and 5178 are expected with German card words in them.
    ExpectTexts(QuarleStrings(), {
        {128, "Quarle"},
        {57344, "Quarle"},
        {57345, " "},
        {1023, "darf bestimmen, welche Karte Schlagkarte sein  soll."},
        {5109, " is the winner of this round and receives"},
        {5092, "A trump card has been laid and you still got one on hand \n\nPlease lay down a trump card."},
        {5112, "No new high score list could be generated (write protected ?\?\?)\n"
               "Therefore this function was suspended."},
        {5119, "The background music couldn't be played back. Probably you have stated an invalid Midi file."},
        {5117, "By calling this function a new game will be started. Would you like that?"},
        {5018, "Help"},
        {5029, "Choose cardback "},
        {1156, "König"},
        {1173, "Starten Sie Quarle bitte erneut, um das neue Kartenblatt verwenden zu können!"},
        {5176, "Unter"},
        {5178, "Trump is: Schellen"},
        {5026, "Trump is Diamonds"},
        {1165, "Am Zug"},
        {32778, "Rangliste anzeigen\nRangliste"},
    });
    // Zim uses this id for its next player command; Quarle's table must not have it.
    EXPECT_FALSE(QuarleStrings().Contains(32788));
}

TEST(QuarleStrings, EveryTextInBothLanguages)
{
    // Pairing looks only at which ids exist, not at their wording, so two captions are compared as
    // well.
    ExpectPairedLanguages(QuarleStrings(), {});
    // The naming dialogs' captions in English.
    EXPECT_EQ(QuarleStrings().Load(5101), "Name the hitting card");
    EXPECT_EQ(QuarleStrings().Load(5102), "Name the trump");
}

TEST(DrommelStrings, SpotChecks)
{
    // The same id can read differently in each game: 5018 is "&Help" here, "Help " in Zim and
    // "Help" in Quarle. Rows therefore cannot be copied from one list to another.
    ExpectTexts(DrommelStrings(), {
        {128, "Dm"},
        {57344, "Dm"},
        {57345, "Bereit"},
        {5088, "Cards will be dealt."},
        {5038, "Also not badly played "},
        {5083, "The configuration file could not be read. \n\nTherefore a new one with standard settings will be created."},
        {5086, "In 'Cards per player' only a number between 3 and 6 can be inserted "},
        {5094, "points will be deducted from "},
        {1095, "abgezogen, weil auf eine Kreuz-Neun keine Rote Neun gelegt wurde."},
        {5093, "A Spade Nine is on top of the deck.\n\nThe deck will be closed off, until someone can "
               "unblock it with a red Nine..\n\nPlease lay a red Nine or draw a card."},
        {5111, "Maybe better luck next time..."},
        {5119, "The background music couldn't be played. Probably you have stated a invalid Midifile."},
        {5118, "Would you like to reset the ranking for the newly selected players?"},
        {5018, "&Help"},
        {1098, "Rote Neun kann auf jede Karte gelegt werden"},
        {1140, "Am Zug"},
        {5139, "Speed of the cards"},
        {32778, "Rangliste\nRangliste"},
    });
}

TEST(DrommelStrings, EveryTextInBothLanguages)
{
    ExpectPairedLanguages(DrommelStrings(), {});
}

TEST(SharedStrings, AProgramsOwnTextOverridesTheSharedOne)
{
    const CStringTable shared{{1018, "&Hilfe"}, {5018, "Help"}};
    // Covers the three cases: 1018 comes through from the shared table, 5018 is in both and the
    // own text wins, and 128 is only in the own table.
    const CStringTable own{shared, {{5018, "Help "}, {128, "Zim Zim"}}};
    EXPECT_EQ(own.Load(1018), "&Hilfe");
    EXPECT_EQ(own.Load(5018), "Help ");
    EXPECT_EQ(own.Load(128), "Zim Zim");
    // Laying a text over the shared one must not change the shared table itself.
    EXPECT_EQ(shared.Load(5018), "Help");
}
