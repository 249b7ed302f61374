#include <gtest/gtest.h>

#include <set>
#include <string>

#include "zim/ZimStrings.h"

namespace {

struct Expected {
    int id;
    const char* text;
};

void ExpectTexts(const CStringTable& table, std::initializer_list<Expected> expected)
{
    for (const auto& e : expected) {
        ASSERT_TRUE(table.Contains(e.id)) << "missing " << e.id;
        EXPECT_EQ(table.Load(e.id), e.text) << "id " << e.id;
    }
}

// Every German text 1000 + k needs its English 5000 + k and vice versa,
// apart from the listed one-language ids.
void ExpectPairedLanguages(const CStringTable& table, const std::set<int>& oneLanguage)
{
    for (int offset = 0; offset < 1000; ++offset) {
        const int de = 1000 + offset;
        const int en = 5000 + offset;
        if (oneLanguage.count(de) || oneLanguage.count(en))
            continue;
        EXPECT_EQ(table.Contains(de), table.Contains(en)) << "offset " << offset;
    }
    for (int id : oneLanguage)
        EXPECT_TRUE(table.Contains(id)) << "one-language id " << id;
}

} // namespace

TEST(ZimStrings, SpotChecks)
{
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
    ExpectPairedLanguages(ZimStrings(), {});
}

TEST(ZimStrings, UnknownIdIsEmpty)
{
    EXPECT_EQ(ZimStrings().Load(1109), "");
    EXPECT_FALSE(ZimStrings().Contains(1109));
}
