#include "ZimFixture.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/RecordingDrawContext.h"
#include "shell/ConfigFile.h"
#include "shell/PlayTexts.h"
#include "zim/ZimCommands.h"
#include "zim/ZimSettings.h"

namespace {

// A game under way: dealt, with points on the board and nothing recorded yet.
class ZimCommands : public ZimTable {
protected:
    // Another row of a table: a new program start with nothing stored.
    void Fresh()
    {
        Rebuild();
        dialogs = CScriptedGameDialogs();
        platform.answers.clear();
        platform.musicStartFails = false;
        platform.musicPlays = false;
        std::filesystem::remove(ConfigPath());
    }

    // A command as the main window routes it; true when the table or the
    // shared commands took it.
    bool Handled(int id) { return view->OnCommand(id) || commands->OnCommand(id); }

    // The rule flags a settings draft shows, in the rules page's order.
    static std::array<int, 5> RuleFlags(const CSettingsDraft& draft)
    {
        std::array<int, 5> flags{};
        for (std::size_t i = 0; i < flags.size() && i < draft.page.rules.size(); ++i)
            flags[i] = *draft.page.rules[i].flag;
        return flags;
    }
    static void SetRuleFlags(CSettingsDraft& draft, const std::array<int, 5>& flags)
    {
        for (std::size_t i = 0; i < flags.size() && i < draft.page.rules.size(); ++i)
            *draft.page.rules[i].flag = flags[i];
    }

    void StartGame()
    {
        Start();
        SetScores({12, 30, 7, 45});
        ClearRecords();
        platform.musicLog.clear();
        host.glideFrames = 0;
    }

    void SetScores(const std::array<int, SEAT_COUNT>& scores)
    {
        for (int seat = 0; seat < SEAT_COUNT; ++seat)
            doc->Seat(seat).Score = scores[seat];
    }
    std::array<int, SEAT_COUNT> Scores() const
    {
        std::array<int, SEAT_COUNT> scores{};
        for (int seat = 0; seat < SEAT_COUNT; ++seat)
            scores[seat] = doc->Seat(seat).Score;
        return scores;
    }

    // Everything a command could change, as text so a difference reads well.
    std::string State() const
    {
        std::ostringstream out;
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            const CPlayer& player = doc->Seat(seat);
            out << "seat " << seat << ": " << player.Name << " plays " << player.Plays << " in " << player.InRound
                << " computer " << player.Computer << " score " << player.Score << " hand";
            for (int card : Hand(seat))
                out << ' ' << card;
            out << '\n';
        }
        out << "top " << doc->DiscardPile.Top() << " draw pile " << doc->DrawPile.CardCount() << " turn "
            << doc->CurrentSeat << " rounds " << engine->RoundsStarted << '\n'
            << "back " << doc->settings.CardBack << " image " << doc->Card(1).BackImageId() << " colour "
            << doc->settings.BackgroundColor.Value() << " language " << doc->settings.LanguageBase << '\n'
            << "points " << doc->settings.PointsToWin << " cards " << doc->settings.CardsPerPlayer << " time " << doc->settings.ComputerMoveTime
            << " animate " << doc->settings.AnimateCards << " speed " << doc->settings.CardSpeed << " rules " << doc->settings.RuleLayAfterDraw
            << doc->settings.RuleEightOnEight << doc->settings.RuleJackAlways << doc->settings.RuleAnythingOnFirstJack
            << doc->settings.RuleEndRoundWhenOut << " sound " << doc->settings.SoundOn << " music " << doc->settings.MusicOn << ' '
            << doc->settings.MidiFile << '\n';
        return out.str();
    }

    std::size_t DialogAnswersLeft() const
    {
        return dialogs.players.size() + dialogs.settings.size() + dialogs.cardBacks.size() + dialogs.colors.size() +
               dialogs.languages.size();
    }
    // An answer for every dialog a command could open, so a command that
    // wrongly goes on finds one and shows it.
    void QueueDialogAnswers()
    {
        dialogs.players.push_back([](CPlayersValues& values) { values.plays[2] = 0; });
        dialogs.settings.push_back([](CSettingsDraft& draft) { draft.Values().CardsPerPlayer = 3; });
        dialogs.cardBacks.push_back(4);
        dialogs.colors.push_back([](CColor& color) { color = {1, 2, 3}; });
        dialogs.languages.push_back([](int& languageBase) { languageBase = LANGUAGE_ENGLISH; });
    }

    std::string ConfigPath() const { return settingsFolder + "zim32.ini"; }
    bool ConfigWritten() const { return std::filesystem::exists(ConfigPath()); }
    std::vector<std::string> ConfigLines() const
    {
        std::vector<std::string> lines;
        std::ifstream in(ConfigPath());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // Line of a seat's plays flag: after the header, three lines per seat.
    static std::size_t PlaysLine(int seat) { return 2 + 3 * static_cast<std::size_t>(seat); }
    CConfigRead StoredConfig() const
    {
        return ReadConfigFile(ConfigPath(), ZimConfigLayout(), DefaultConfig(ZimConfigLayout(), LANGUAGE_GERMAN));
    }

    bool WholeTableRepainted() const
    {
        for (const auto& invalidation : host.invalidations) {
            if (invalidation.rect == host.client && invalidation.erase)
                return true;
        }
        return false;
    }
};

const std::string BUSY = ZimText(1137);

} // namespace

TEST_F(ZimCommands, EveryRestartingCommandWaitsForTheComputer)
{
    struct Case {
        const char* command;
        int id;
    };
    const Case cases[] = {
        {"new game", ID_NEW_GAME},         {"new game (English)", ID_NEW_GAME_EN},
        {"next player", ID_NEXT_PLAYER},   {"next player (English)", ID_NEXT_PLAYER_EN},
        {"players", ID_PLAYERS},           {"settings", ID_SETTINGS},
        {"settings (English)", ID_SETTINGS_EN}, {"card back", ID_CARD_BACK},
    };
    StartGame();
    // The person has drawn, so "next player" would otherwise pass the turn.
    doc->Current().HasDrawn = 1;
    const std::string before = State();
    for (const Case& c : cases) {
        ClearRecords();
        frame.ComputerBusy = 1;
        platform.answers = {CAnswer::Yes, CAnswer::Yes, CAnswer::Yes};
        QueueDialogAnswers();
        const std::size_t answersQueued = DialogAnswersLeft();

        EXPECT_TRUE(Handled(c.id)) << c.command;
        EXPECT_EQ(platform.messages, std::vector<std::string>{BUSY}) << c.command;
        EXPECT_EQ(DialogAnswersLeft(), answersQueued) << c.command;
        EXPECT_EQ(State(), before) << c.command;
        EXPECT_EQ(frame.ComputerBusy, 1) << c.command;
        EXPECT_FALSE(ConfigWritten()) << c.command;
        EXPECT_EQ(dialogs.rankingResets, 0) << c.command;
    }
}

TEST_F(ZimCommands, CommandsGivenWhileTheComputerThinksAreRefusedAndItsTurnGoesOn)
{
    SetPlaying(2, true, false);
    SetPlaying(3, true, false);
    Start();
    Arrange({{"KZ", "P9"}, {"H7", "HA", "K9"}, {"KD"}, {"PD"}}, "H9");
    doc->CurrentSeat = 1;
    SetScores({12, 30, 7, 45});
    QueueDialogAnswers();
    const std::size_t answersQueued = DialogAnswersLeft();
    const int guarded[] = {ID_NEW_GAME, ID_NEXT_PLAYER, ID_PLAYERS, ID_SETTINGS, ID_CARD_BACK};
    bool asked = false;
    platform.onWait = [&](int) {
        if (asked)
            return;
        asked = true;
        for (int id : guarded) {
            platform.answers.push_back(CAnswer::Yes);
            RunCommand(id);
        }
    };

    engine->ComputerTurn();

    EXPECT_TRUE(asked);
    EXPECT_EQ(platform.messages, std::vector<std::string>(std::size(guarded), BUSY));
    EXPECT_EQ(DialogAnswersLeft(), answersQueued);
    EXPECT_EQ(doc->DiscardPile.Top(), CardNamed("HA"));
    EXPECT_EQ(Hand(1), HandNamed("H7 K9"));
    EXPECT_EQ(Hand(0), HandNamed("KZ P9"));
    EXPECT_EQ(doc->CurrentSeat, 2);
    EXPECT_EQ(Scores(), (std::array<int, SEAT_COUNT>{12, 30, 7, 45}));
    EXPECT_EQ(frame.ComputerBusy, 0);
}

TEST_F(ZimCommands, CommandsWithoutARestartStillWorkWhileTheComputerMoves)
{
    StartGame();
    frame.ComputerBusy = 1;
    QueueDialogAnswers();
    for (int id : {ID_SHOW_RANKING, ID_BACKGROUND_COLOR, ID_LANGUAGE, ID_INFO, ID_MANUAL})
        EXPECT_TRUE(Handled(id)) << id;
    EXPECT_EQ(dialogs.rankingShown, 1);
    EXPECT_EQ(doc->settings.BackgroundColor, (CColor{1, 2, 3}));
    EXPECT_EQ(doc->settings.LanguageBase, LANGUAGE_ENGLISH);
    EXPECT_EQ(dialogs.infoShown, 1);
    EXPECT_EQ(dialogs.helpRequests.size(), 1u);
    EXPECT_EQ(platform.messages, std::vector<std::string>{ZimText(5121)});
}

TEST_F(ZimCommands, NoToTheNewGameQuestionOpensNothingAndChangesNothing)
{
    struct Case {
        const char* command;
        int id;
        int question;
    };
    const Case cases[] = {
        {"new game", ID_NEW_GAME, 1115},       {"new game (English)", ID_NEW_GAME_EN, 1115},
        {"players", ID_PLAYERS, 1117},         {"settings", ID_SETTINGS, 1117},
        {"settings (English)", ID_SETTINGS_EN, 1117}, {"card back", ID_CARD_BACK, 1117},
    };
    StartGame();
    const std::string before = State();
    for (const Case& c : cases) {
        ClearRecords();
        QueueDialogAnswers();
        const std::size_t answersQueued = DialogAnswersLeft();
        platform.answers = {CAnswer::No};

        RunCommand(c.id);

        EXPECT_EQ(platform.messages, std::vector<std::string>{ZimText(c.question)}) << c.command;
        EXPECT_EQ(DialogAnswersLeft(), answersQueued) << c.command;
        EXPECT_EQ(State(), before) << c.command;
        EXPECT_FALSE(ConfigWritten()) << c.command;
        EXPECT_TRUE(platform.musicLog.empty()) << c.command;
    }
}

TEST_F(ZimCommands, NewGameClearsThePlayingSeatsScoresAndDeals)
{
    SetPlaying(3, false);
    StartGame();
    const long rounds = engine->RoundsStarted;
    platform.answers = {CAnswer::Yes};

    RunCommand(ID_NEW_GAME_EN);

    EXPECT_EQ(platform.messages, std::vector<std::string>{ZimText(1115)});
    EXPECT_EQ(Scores(), (std::array<int, SEAT_COUNT>{0, 0, 0, 45}));
    EXPECT_EQ(engine->RoundsStarted, rounds + 1);
    EXPECT_EQ(Hand(0).size(), 5u);
    EXPECT_TRUE(Hand(3).empty());
}

// Seats, settings and back are changed with a fresh deal that does not glide,
// whatever the animation setting; the new-game command deals as usual.
TEST_F(ZimCommands, ChangingTheGameDealsAgainWithoutGliding)
{
    struct Case {
        const char* command;
        int id;
        bool glides;
    };
    const Case cases[] = {
        {"players", ID_PLAYERS, false},
        {"settings", ID_SETTINGS, false},
        {"card back", ID_CARD_BACK, false},
        {"new game", ID_NEW_GAME, true},
    };
    for (const Case& c : cases) {
        Fresh();
        StartGame();
        doc->settings.AnimateCards = 1;
        const long rounds = engine->RoundsStarted;
        dialogs.players.push_back([](CPlayersValues&) {});
        dialogs.settings.push_back([](CSettingsDraft&) {});
        dialogs.cardBacks.push_back(2);
        platform.answers = {CAnswer::Yes, CAnswer::No};

        RunCommand(c.id);

        EXPECT_EQ(engine->RoundsStarted, rounds + 1) << c.command;
        EXPECT_EQ(host.glideFrames > 0, c.glides) << c.command;
        EXPECT_EQ(doc->settings.AnimateCards, 1) << c.command;
        EXPECT_TRUE(WholeTableRepainted()) << c.command;
        for (int seat = 0; seat < SEAT_COUNT; ++seat)
            EXPECT_EQ(Hand(seat).size(), 5u) << c.command << " seat " << seat;
    }
}

TEST_F(ZimCommands, PlayersDialogOpensWithTheSeatsAsTheyAre)
{
    SetPlaying(1, true, false);
    SetPlaying(2, false);
    StartGame();
    doc->Seat(3).Name = "Zora";
    CPlayersValues shown;
    dialogs.players.push_back([&](CPlayersValues& values) { shown = values; });
    platform.answers = {CAnswer::Yes};

    RunCommand(ID_PLAYERS);

    EXPECT_EQ(shown.names, (std::array<std::string, 4>{"Peter", "Frank", "Tina", "Zora"}));
    EXPECT_EQ(shown.plays[1], 1);
    EXPECT_EQ(shown.plays[2], 0);
    EXPECT_EQ(shown.plays[3], 1);
    EXPECT_EQ(shown.computer[1], 0);
    EXPECT_EQ(shown.computer[3], 1);
}

TEST_F(ZimCommands, CancelledPlayersDialogKeepsTheSeatsAndTheRound)
{
    SetPlaying(3, false);
    StartGame();
    const std::string before = State();
    platform.answers = {CAnswer::Yes};

    RunCommand(ID_PLAYERS);

    EXPECT_EQ(platform.messages, std::vector<std::string>{ZimText(1117)});
    // The scores were cleared on the way to the dialog.
    EXPECT_EQ(Scores(), (std::array<int, SEAT_COUNT>{0, 0, 0, 45}));
    SetScores({12, 30, 7, 45});
    EXPECT_EQ(State(), before);
    EXPECT_FALSE(ConfigWritten());
    EXPECT_EQ(dialogs.rankingResets, 0);
}

TEST_F(ZimCommands, NewPlayersAreSeatedDealtStoredAndTheRankingResetOnlyOnYes)
{
    struct Case {
        const char* why;
        int seatOff;
        CAnswer resetRanking;
    };
    const Case cases[] = {
        {"third seat off, ranking reset", 2, CAnswer::Yes},
        {"fourth seat off, ranking kept", 3, CAnswer::No},
    };
    for (const Case& c : cases) {
        Fresh();
        // The seat to be switched off plays now; the other one comes back in.
        const int seatOn = c.seatOff == 2 ? 3 : 2;
        SetPlaying(seatOn, false);
        StartGame();
        dialogs.players.push_back([&](CPlayersValues& values) {
            values.names = {"Anna", "Bert", "Cleo", "Dino"};
            values.plays[c.seatOff] = 0;
            values.plays[seatOn] = 1;
            values.computer[1] = 0;
            // The person's seat cannot be switched off or given away.
            values.plays[0] = 0;
            values.computer[0] = 1;
        });
        platform.answers = {CAnswer::Yes, c.resetRanking};

        RunCommand(ID_PLAYERS);

        EXPECT_EQ(platform.messages, (std::vector<std::string>{ZimText(1117), ZimText(1118)})) << c.why;
        EXPECT_EQ(dialogs.rankingResets, c.resetRanking == CAnswer::Yes ? 1 : 0) << c.why;
        EXPECT_EQ(doc->Seat(0).Name, "Anna") << c.why;
        EXPECT_EQ(doc->Seat(3).Name, "Dino") << c.why;
        EXPECT_EQ(doc->Seat(0).Plays, 1) << c.why;
        EXPECT_EQ(doc->Seat(0).Computer, 0) << c.why;
        EXPECT_EQ(doc->Seat(1).Computer, 0) << c.why;
        EXPECT_EQ(doc->Seat(c.seatOff).Plays, 0) << c.why;
        EXPECT_EQ(doc->Seat(c.seatOff).InRound, 0) << c.why;
        EXPECT_EQ(doc->Seat(seatOn).Plays, 1) << c.why;
        EXPECT_EQ(doc->Seat(seatOn).InRound, 1) << c.why;
        EXPECT_EQ(Scores(), (std::array<int, SEAT_COUNT>{0, 0, 0, 0})) << c.why;
        EXPECT_TRUE(Hand(c.seatOff).empty()) << c.why;
        EXPECT_EQ(Hand(seatOn).size(), 5u) << c.why;
        EXPECT_EQ(doc->CurrentSeat, 0) << c.why;

        std::vector<std::string> lines = ConfigLines();
        ASSERT_GT(lines.size(), PlaysLine(3) + 1) << c.why;
        EXPECT_EQ(lines[PlaysLine(c.seatOff)], "0") << c.why;
        EXPECT_EQ(lines[PlaysLine(seatOn)], "1") << c.why;
        CConfigRead stored = StoredConfig();
        ASSERT_EQ(stored.status, CConfigStatus::Read) << c.why;
        EXPECT_EQ(stored.values.seats[0], (CSeatSettings{"Anna", 1, 0})) << c.why;
        EXPECT_EQ(stored.values.seats[1], (CSeatSettings{"Bert", 1, 0})) << c.why;
        EXPECT_EQ(stored.values.seats[c.seatOff].Plays, 0) << c.why;
    }
}

TEST_F(ZimCommands, SettingsDialogOpensWithTheDocumentsValues)
{
    StartGame();
    doc->settings.PointsToWin = 500;
    doc->settings.CardsPerPlayer = 4;
    doc->settings.ComputerMoveTime = 700;
    doc->settings.CardSpeed = 20;
    doc->settings.RuleLayAfterDraw = 1;
    doc->settings.RuleJackAlways = 0;
    doc->settings.SoundOn = 0;
    doc->settings.MidiFile = "tune.mid";
    CCommonSettings shown;
    std::array<int, 5> shownRules{};
    std::size_t ruleCount = 0;
    dialogs.settings.push_back([&](CSettingsDraft& draft) {
        shown = draft.Values();
        shownRules = RuleFlags(draft);
        ruleCount = draft.page.rules.size();
    });
    platform.answers = {CAnswer::Yes};

    RunCommand(ID_SETTINGS);

    EXPECT_EQ(shown.PointsToWin, 500);
    EXPECT_EQ(shown.CardsPerPlayer, 4);
    EXPECT_EQ(shown.ComputerMoveTime, 700);
    EXPECT_EQ(shown.AnimateCards, 0);
    EXPECT_EQ(shown.CardSpeed, 20);
    EXPECT_EQ(ruleCount, 5u);
    EXPECT_EQ(shownRules, (std::array<int, 5>{1, 1, 0, 1, 0}));
    EXPECT_EQ(shown.SoundOn, 0);
    EXPECT_EQ(shown.MusicOn, 1);
    EXPECT_EQ(shown.MidiFile, "tune.mid");
}

TEST_F(ZimCommands, SettingsAreTakenStoredAndTheNewGameUsesThem)
{
    StartGame();
    dialogs.settings.push_back([](CSettingsDraft& draft) {
        CCommonSettings& values = draft.Values();
        values.PointsToWin = 350;
        values.CardsPerPlayer = 3;
        values.ComputerMoveTime = 900;
        values.AnimateCards = 1;
        values.CardSpeed = 10;
        SetRuleFlags(draft, {1, 0, 0, 0, 1});
        values.SoundOn = 0;
    });
    platform.answers = {CAnswer::Yes};

    RunCommand(ID_SETTINGS_EN);

    EXPECT_EQ(doc->settings.PointsToWin, 350);
    EXPECT_EQ(doc->settings.CardsPerPlayer, 3);
    EXPECT_EQ(doc->settings.ComputerMoveTime, 900);
    EXPECT_EQ(doc->settings.AnimateCards, 1);
    EXPECT_EQ(doc->settings.CardSpeed, 10);
    EXPECT_EQ(doc->settings.RuleLayAfterDraw, 1);
    EXPECT_EQ(doc->settings.RuleEightOnEight, 0);
    EXPECT_EQ(doc->settings.RuleJackAlways, 0);
    EXPECT_EQ(doc->settings.RuleAnythingOnFirstJack, 0);
    EXPECT_EQ(doc->settings.RuleEndRoundWhenOut, 1);
    EXPECT_EQ(doc->settings.SoundOn, 0);
    EXPECT_EQ(Hand(0).size(), 3u);
    EXPECT_EQ(host.glideFrames, 0);
    EXPECT_EQ(Scores(), (std::array<int, SEAT_COUNT>{0, 0, 0, 0}));
    EXPECT_TRUE(platform.musicLog.empty());

    CConfigRead stored = StoredConfig();
    ASSERT_EQ(stored.status, CConfigStatus::Read);
    const CConfigValues& values = stored.values;
    EXPECT_EQ(values.Number(ZimConfigLayout(), "PointsToWin"), 350);
    EXPECT_EQ(values.Number(ZimConfigLayout(), "CardsPerPlayer"), 3);
    EXPECT_EQ(values.Number(ZimConfigLayout(), "ComputerMoveTime"), 900);
    EXPECT_EQ(values.Number(ZimConfigLayout(), "AnimateCards"), 1);
    EXPECT_EQ(values.Number(ZimConfigLayout(), "CardSpeed"), 10);
    EXPECT_EQ(values.Number(ZimConfigLayout(), "RuleLayAfterDraw"), 1);
    EXPECT_EQ(values.Number(ZimConfigLayout(), "RuleEightOnEight"), 0);
    EXPECT_EQ(values.Number(ZimConfigLayout(), "RuleEndRoundWhenOut"), 1);
    EXPECT_EQ(values.Number(ZimConfigLayout(), "SoundOn"), 0);
    EXPECT_EQ(values.Number(ZimConfigLayout(), "MusicOn"), 1);
}

TEST_F(ZimCommands, CancelledSettingsChangeNothingButTheScores)
{
    SetPlaying(3, false);
    StartGame();
    const std::string before = State();
    platform.answers = {CAnswer::Yes};

    RunCommand(ID_SETTINGS);

    EXPECT_EQ(platform.messages, std::vector<std::string>{ZimText(1117)});
    EXPECT_EQ(Scores(), (std::array<int, SEAT_COUNT>{0, 0, 0, 45}));
    SetScores({12, 30, 7, 45});
    EXPECT_EQ(State(), before);
    EXPECT_FALSE(ConfigWritten());
    EXPECT_TRUE(platform.musicLog.empty());
}

TEST_F(ZimCommands, SettingsStartAndStopTheMusicAsItsSwitchAndFileChange)
{
    struct Case {
        const char* why;
        int musicBefore;
        int musicAfter;
        const char* fileAfter;
        bool unplayable;
        std::vector<std::string> log;
        int musicOn;
    };
    // The music plays "a.mid" when it is on before.
    const Case cases[] = {
        {"only the file changes", 1, 1, "b.mid", false, {"stop a.mid", "start b.mid"}, 1},
        {"switched off", 1, 0, "a.mid", false, {"stop a.mid"}, 0},
        {"switched on", 0, 1, "a.mid", false, {"start a.mid"}, 1},
        {"left on with the same file", 1, 1, "a.mid", false, {}, 1},
        {"left off, new file", 0, 0, "b.mid", false, {}, 0},
        {"switched off with a new file", 1, 0, "b.mid", false, {"stop a.mid"}, 0},
        {"switched on, unplayable", 0, 1, "a.mid", true, {"start a.mid"}, 0},
        {"new file unplayable", 1, 1, "b.mid", true, {"stop a.mid", "start b.mid"}, 0},
    };
    for (const Case& c : cases) {
        Fresh();
        doc->settings.MidiFile = "a.mid";
        doc->settings.MusicOn = c.musicBefore;
        StartGame();
        platform.musicStartFails = c.unplayable;
        dialogs.settings.push_back([&](CSettingsDraft& draft) {
            draft.Values().MusicOn = c.musicAfter;
            draft.Values().MidiFile = c.fileAfter;
        });
        platform.answers = {CAnswer::Yes};

        RunCommand(ID_SETTINGS);

        EXPECT_EQ(platform.musicLog, c.log) << c.why;
        EXPECT_EQ(doc->settings.MusicOn, c.musicOn) << c.why;
        EXPECT_EQ(doc->settings.MidiFile, c.fileAfter) << c.why;
        EXPECT_EQ(platform.musicPlays, c.musicOn == 1) << c.why;
        std::vector<std::string> expected{ZimText(1117)};
        if (c.unplayable)
            expected.push_back(ZimText(1119));
        EXPECT_EQ(platform.messages, expected) << c.why;
        CConfigRead stored = StoredConfig();
        EXPECT_EQ(stored.values.Number(ZimConfigLayout(), "MusicOn"), c.musicOn) << c.why;
        EXPECT_EQ(stored.values.Text(ZimConfigLayout(), "MidiFile"), c.fileAfter) << c.why;
    }
}

TEST_F(ZimCommands, CardBackIsChosenStoredAndShownOnTheNewDeal)
{
    struct Case {
        const char* why;
        std::vector<int> answer; // none: closed with Escape
        int back;
        int image;
    };
    const Case cases[] = {
        {"third back chosen", {3}, 3, 197},
        {"fourth back chosen", {4}, 4, 198},
        {"closed with Escape", {}, 1, 130},
    };
    for (const Case& c : cases) {
        Fresh();
        // Back 2 before, so every outcome is a change.
        doc->SetCardBack(2);
        SetPlaying(3, false);
        StartGame();
        dialogs.cardBacks.assign(c.answer.begin(), c.answer.end());
        platform.answers = {CAnswer::Yes};

        RunCommand(ID_CARD_BACK);

        EXPECT_EQ(doc->settings.CardBack, c.back) << c.why;
        for (int number = 0; number < CARD_COUNT; ++number)
            EXPECT_EQ(doc->Card(number).BackImageId(), c.image) << c.why << " card " << number;
        EXPECT_EQ(doc->DrawPile.ImageId(), c.image) << c.why;
        for (int seat : {1, 2}) {
            ASSERT_EQ(Hand(seat).size(), 5u) << c.why;
            for (int card : Hand(seat))
                EXPECT_EQ(doc->Card(card).ShownImage(), c.image) << c.why << " seat " << seat;
        }
        for (int card : Hand(0))
            EXPECT_EQ(doc->Card(card).ShownImage(), doc->Card(card).FaceImageId()) << c.why;
        EXPECT_EQ(Scores(), (std::array<int, SEAT_COUNT>{0, 0, 0, 45})) << c.why;

        CRecordingDrawContext dc;
        view->OnPaint(dc);
        int backsPainted = 0;
        for (const auto& image : dc.images)
            backsPainted += image.resourceId == c.image ? 1 : 0;
        // Ten cards in the computers' hands and the draw pile.
        EXPECT_EQ(backsPainted, 11) << c.why;

        CConfigRead stored = StoredConfig();
        EXPECT_EQ(stored.values.Number(ZimConfigLayout(), "CardBack"), c.back) << c.why;
    }
}

TEST_F(ZimCommands, CancelledColourDialogChangesAndWritesNothing)
{
    StartGame();
    const std::string before = State();

    RunCommand(ID_BACKGROUND_COLOR);

    EXPECT_EQ(State(), before);
    EXPECT_FALSE(ConfigWritten());
    EXPECT_TRUE(host.invalidations.empty());
}

TEST_F(ZimCommands, ChosenColourRepaintsTheTableAtOnceWithoutANewGame)
{
    StartGame();
    const CColor old = doc->settings.BackgroundColor;
    const CColor chosen{40, 50, 200};
    const std::string before = State();
    CColor offered;
    dialogs.colors.push_back([&](CColor& color) {
        offered = color;
        color = chosen;
    });

    RunCommand(ID_BACKGROUND_COLOR);

    EXPECT_EQ(offered, old);
    EXPECT_EQ(doc->settings.BackgroundColor, chosen);
    EXPECT_TRUE(WholeTableRepainted());
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(StoredConfig().values.Number(ZimConfigLayout(), "BackgroundColor"), chosen.Value());
    CRecordingDrawContext dc;
    view->OnPaint(dc);
    ASSERT_FALSE(dc.fills.empty());
    EXPECT_EQ(dc.fills.front().color, chosen);
    EXPECT_EQ(dc.fills.front().rect, host.client);
    ASSERT_FALSE(dc.texts.empty());
    EXPECT_EQ(dc.texts.front().background, chosen);
    // Apart from the colour, the game is where it was.
    doc->settings.BackgroundColor = old;
    EXPECT_EQ(State(), before);
}

TEST_F(ZimCommands, NewLanguageIsStoredAndAnnouncedInItself)
{
    struct Case {
        int from;
        int to;
    };
    const Case cases[] = {{LANGUAGE_GERMAN, LANGUAGE_ENGLISH}, {LANGUAGE_ENGLISH, LANGUAGE_GERMAN}};
    for (const Case& c : cases) {
        Fresh();
        StartGame();
        doc->settings.LanguageBase = c.from;
        int offered = 0;
        dialogs.languages.push_back([&](int& languageBase) {
            offered = languageBase;
            languageBase = c.to;
        });

        RunCommand(ID_LANGUAGE);

        EXPECT_EQ(offered, c.from);
        EXPECT_EQ(doc->settings.LanguageBase, c.to);
        EXPECT_EQ(platform.messages, std::vector<std::string>{ZimText(c.to + 121)});
        EXPECT_EQ(StoredConfig().values.Number(ZimConfigLayout(), "LanguageBase"), c.to);
        // The next question already comes in the new language.
        RunCommand(ID_PLAYERS);
        EXPECT_EQ(platform.messages.back(), ZimText(c.to + 117));
    }
}

TEST_F(ZimCommands, CancelledLanguageDialogChangesNothing)
{
    StartGame();
    const std::string before = State();

    RunCommand(ID_LANGUAGE);

    EXPECT_EQ(State(), before);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_FALSE(ConfigWritten());
}

TEST_F(ZimCommands, RankingListIsShownAndResetOnlyAfterAYes)
{
    StartGame();
    RunCommand(ID_SHOW_RANKING);
    RunCommand(ID_SHOW_RANKING_EN);
    EXPECT_EQ(dialogs.rankingShown, 2);
    EXPECT_TRUE(platform.messages.empty());

    for (CAnswer answer : {CAnswer::No, CAnswer::Yes}) {
        ClearRecords();
        dialogs.rankingResets = 0;
        platform.answers = {answer};
        RunCommand(ID_RESET_RANKING);
        EXPECT_EQ(platform.messages, std::vector<std::string>{ZimText(1120)});
        EXPECT_EQ(dialogs.rankingResets, answer == CAnswer::Yes ? 1 : 0);
    }
    EXPECT_EQ(dialogs.rankingShown, 2);
}

TEST_F(ZimCommands, ManualOpensInTheCurrentLanguageAndF1AtTheOpenPagesKeyword)
{
    struct Case {
        const char* why;
        int id;
        int languageBase;
        const char* topic;
        const char* request;
    };
    const Case cases[] = {
        {"German manual", ID_MANUAL, LANGUAGE_GERMAN, "", "1000:"},
        {"English manual", ID_MANUAL_EN, LANGUAGE_ENGLISH, "", "5000:"},
        {"manual follows the document, not the menu", ID_MANUAL, LANGUAGE_ENGLISH, "", "5000:"},
        {"manual ignores the page keyword", ID_MANUAL, LANGUAGE_GERMAN, "Sound einstellen", "1000:"},
        {"F1 on a settings page", ID_HELP, LANGUAGE_GERMAN, "Spielregeln einstellen",
         "1000:Spielregeln einstellen"},
        {"F1 without a page", ID_HELP, LANGUAGE_ENGLISH, "", "5000:"},
    };
    StartGame();
    for (const Case& c : cases) {
        dialogs.helpRequests.clear();
        doc->settings.LanguageBase = c.languageBase;
        frame.HelpTopic = c.topic;
        EXPECT_TRUE(Handled(c.id)) << c.why;
        EXPECT_EQ(dialogs.helpRequests, std::vector<std::string>{c.request}) << c.why;
    }
}

TEST_F(ZimCommands, InfoOpensAndCommandsOfOtherWindowsAreLeftToThem)
{
    StartGame();
    EXPECT_TRUE(Handled(ID_INFO));
    EXPECT_EQ(dialogs.infoShown, 1);
    for (int id : {ID_APP_EXIT, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR})
        EXPECT_FALSE(Handled(id)) << id;
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ZimCommands, TheTablesSettingsGoToTheirOwnFileAndTheSettingsFileKeepsItsLines)
{
    StartGame();
    int changes = 0;
    commands->onPlaySettingsChanged = [&] { ++changes; };
    CPlaySettings shown;
    dialogs.settings.push_back([&](CSettingsDraft& draft) {
        ASSERT_NE(draft.play, nullptr);
        shown = *draft.play;
        draft.play->ShowPlayable = 1;
        draft.play->ScaleTable = 0;
    });
    platform.answers = {CAnswer::Yes};
    RunCommand(ID_SETTINGS);
    EXPECT_EQ(shown, CPlaySettings()) << "the sheet shows the settings as they were";
    EXPECT_EQ(doc->Play, (CPlaySettings{.ShowPlayable = 1, .ScaleTable = 0}));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ConfigLines().size(), ZimConfigLayout().LineCount());
    std::ifstream play(settingsFolder + "zim32-play.ini");
    std::string content((std::istreambuf_iterator<char>(play)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "ShowPlayable=1\nScaleTable=0\n");

    // Cancelled, nothing changes; unchanged, nothing is told.
    RunCommand(ID_SETTINGS);
    dialogs.settings.push_back([](CSettingsDraft&) {});
    platform.answers = {CAnswer::Yes};
    RunCommand(ID_SETTINGS);
    EXPECT_EQ(doc->Play, (CPlaySettings{.ShowPlayable = 1, .ScaleTable = 0}));
    EXPECT_EQ(changes, 1);
}

TEST_F(ZimCommands, TheLastRoundShowsTheMovesInTheProgramsLanguage)
{
    StartGame();
    EXPECT_TRUE(Handled(ID_LAST_ROUND));
    ASSERT_GE(dialogs.lastRound.size(), 7u);
    EXPECT_EQ(dialogs.lastRound[0], "Runde 1");
    EXPECT_EQ(dialogs.lastRound[1], "Es spielen: Peter, Frank, Tina, Linda");
    EXPECT_EQ(dialogs.lastRound[2], "Peter bekommt 5 Karten");
    doc->settings.LanguageBase = LANGUAGE_ENGLISH;
    EXPECT_TRUE(Handled(ID_LAST_ROUND_EN));
    EXPECT_EQ(dialogs.lastRound[0], "Round 1");
    EXPECT_TRUE(platform.messages.empty());
}
