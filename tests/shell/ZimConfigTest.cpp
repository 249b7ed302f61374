/*
 * Takes Zim's document through its settings file and its ranking file. Files go to a temporary
 * folder, while a headless platform records messages and sounds and gives prepared answers. The
 * tests compare both what was written and what the person would have been told.
 */
#include <gtest/gtest.h>

#include "platform/headless/HeadlessPlatform.h"
#include "shell/GameConfig.h"
#include "shell/GameResults.h"
#include "shell/ScriptedStandingsView.h"
#include "ShellTestSupport.h"
#include "zim/ZimDoc.h"
#include "zim/ZimSettings.h"
#include "zim/ZimStrings.h"

namespace {

class ZimConfigTest : public testing::Test {
protected:
    // Sends the files of each test to its own folder, so every test starts without a settings
    // file.
    ZimConfigTest() { platform.settingsDirectory = folder.Path(); }

    CTempFolder folder;
    CHeadlessPlatform platform;
};

TEST_F(ZimConfigTest, DocumentStartsWithTheFileDefaults)
{
    CZimDoc doc(platform);
    EXPECT_TRUE(doc.ConfigValues() == DefaultConfig(ZimConfigLayout(), doc.settings.LanguageBase));
}

TEST_F(ZimConfigTest, FirstStartAnnouncesAsksAndWritesTheChosenLanguage)
{
    platform.systemLanguage = "ENG";
    CZimDoc doc(platform);
    int preset = 0;
    // The callback receives the language found from the system, here English, and its return value
    // wins. The result is false although a new file is written, because nothing could be read.
    EXPECT_FALSE(ReadConfig(doc, ZimStrings(), [&](int languageBase) {
        preset = languageBase;
        return LANGUAGE_GERMAN;
    }));
    EXPECT_EQ(platform.messages, std::vector<std::string>{"The configuration file could not be read. Therefore a new "
                                                          "one with standard settings will be created."});
    EXPECT_EQ(preset, LANGUAGE_ENGLISH);
    EXPECT_EQ(doc.settings.LanguageBase, LANGUAGE_GERMAN);
    // The line breaks in the pattern keep it from matching inside a longer number.
    EXPECT_NE(ReadWhole(folder.File("zim32.ini")).find("\n1000\n40\n"), std::string::npos);
}

TEST_F(ZimConfigTest, SavedSettingsComeBackInTheNextRun)
{
    CZimDoc saved(platform);
    saved.Seat(1).Name = "Fritz";
    saved.Seat(2).Plays = 0;
    saved.Seat(3).Computer = 0;
    saved.settings.PointsToWin = 350;
    saved.settings.CardsPerPlayer = 6;
    saved.settings.RuleLayAfterDraw = 1;
    saved.settings.RuleEndRoundWhenOut = 1;
    saved.settings.MusicOn = 0;
    saved.settings.MidiFile = "/home/tina/Lieder/walzer.mid";
    saved.settings.CardBack = 3;
    saved.settings.BackgroundColor = CColor{10, 20, 30};
    saved.settings.ComputerMoveTime = 250;
    saved.settings.LanguageBase = LANGUAGE_ENGLISH;
    saved.settings.CardSpeed = 20;
    ASSERT_TRUE(WriteConfig(saved, ZimStrings()));

    CZimDoc next(platform);
    // No callback for the language is needed here, as the file already exists.
    EXPECT_TRUE(ReadConfig(next, ZimStrings(), nullptr));
    EXPECT_TRUE(next.ConfigValues() == saved.ConfigValues());
    EXPECT_EQ(next.settings.BackgroundColor, (CColor{10, 20, 30}));
    // InRound is not set by this test: after reading it follows Plays, so seat 2, switched off
    // above, is out of the round.
    EXPECT_EQ(next.Seat(2).InRound, 0);
    EXPECT_EQ(next.Seat(1).InRound, 1);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ZimConfigTest, FailedWriteShowsZimsOwnWording)
{
    CZimDoc doc(platform);
    // Chooses the language of the message expected below.
    doc.settings.LanguageBase = LANGUAGE_ENGLISH;
    {
        CDiskFull full;
        EXPECT_FALSE(WriteConfig(doc, ZimStrings()));
    }
    EXPECT_EQ(platform.messages, std::vector<std::string>{"The settings could not be written to your disk. Please "
                                                          "check if the data medium is writeprotected or not."});
}

TEST_F(ZimConfigTest, GameResultsGoToZimsRankingFileWithItsSounds)
{
    CZimDoc doc(platform);
    doc.Seat(0).Score = 210;
    doc.Seat(2).Score = 35;
    CScriptedStandingsView view;
    // Must be queued before the call, which asks its question right away.
    platform.answers.push_back(CAnswer::Yes);
    ShowGameResults(RankingServicesOf(doc, ZimStrings(), view), SeatScoresOf(doc));

    EXPECT_EQ(platform.messages.at(0), "Sollen die Ergebnisse dieses Spiels in die Rangliste eingetragen werden?");
    EXPECT_EQ(platform.sounds, (std::vector<std::string>{"rang.wav", "topten.wav"}));
    // Totals stand one per line in the order of the seats, not of the places.
    EXPECT_EQ(ReadWhole(folder.File("zim32.rng")), "210\n0\n35\n0\n");
    ASSERT_EQ(view.rankings.size(), 1u);
    // The view gets them sorted: seat 2 with 35 points comes second, after the 210 of seat 0.
    EXPECT_EQ(view.rankings[0].standings.places[1].Name, "Tina");
}

} // namespace
