// The commands every program shares, with their guards, the restart
// question, Cancel and the ranking list, played on each program's table.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/Keys.h"
#include "shell/ConfigFile.h"
#include "shell/MenuLayout.h"
#include "shell/PlaySettingsFile.h"
#include "tests/games/TableGames.h"
#include "tests/support/RecordingDrawContext.h"

namespace {

using CScores = std::array<int, SEAT_COUNT>;

// Another program start with nothing stored, for each game and each row.
class GameCommands : public TableGameTest {
protected:
    CCommonSettings& Settings() { return Doc().Common(); }
    std::string Text(int id) { return T().Text(id); }
    // With `english` set, gives the command's id in the English menu. Texts and manual still
    // follow the document's language, not the id.
    int Id(CShellCommand command, bool english = false) { return T().CommandId(command, english); }

    // A game under way: dealt, with points on the board and nothing
    // recorded yet.
    void StartGame()
    {
        // The deal comes first and the records are emptied last, so messages, music and glide
        // frames of the start do not count as the work of the command under test.
        T().Start();
        T().SetScores({12, 30, 7, 45});
        T().ClearRecords();
        T().platform.musicLog.clear();
        T().host.glideFrames = 0;
    }

    // A game of its own under way on back 2, so that any back chosen is a
    // change, with the fourth seat sitting out with its points.
    void StartAnotherGame()
    {
        // Fresh has to come first because it replaces the program. The seat is switched off before
        // the deal, so it gets no cards, yet StartGame still gives it its 45 points.
        Fresh();
        Doc().SetCardBack(2);
        T().SetPlaying(3, false);
        StartGame();
    }

    // Reads the file from disk again instead of asking the document, so a test sees what the next
    // start would find. Tests that depend on the file having been read check the status as well.
    CConfigRead StoredConfig()
    {
        const CConfigLayout& layout = Doc().ConfigLayout();
        return ReadConfigFile(T().ConfigPath(), layout, DefaultConfig(layout, LANGUAGE_GERMAN));
    }
    long StoredNumber(const std::string& name) { return StoredConfig().values.Number(Doc().ConfigLayout(), name); }
    // Line of a seat's plays flag: after the header, three lines per seat.
    static std::size_t PlaysLine(int seat) { return 2 + 3 * static_cast<std::size_t>(seat); }

    // The boxes of the rules page and the game's own boxes on the settings
    // page, in their order.
    static std::vector<int> Flags(const CSettingsDraft& draft)
    {
        // Copies the numbers behind the flag pointers, rules first. Two results can be compared
        // box by box, and they stay valid when the draft is gone.
        std::vector<int> flags;
        for (const std::vector<CFlagBox>* boxes : {&draft.page.rules, &draft.page.settingsPageBoxes}) {
            for (const CFlagBox& box : *boxes)
                flags.push_back(*box.flag);
        }
        return flags;
    }
    // Flips the rules inside the draft only, and leaves the game's own boxes on the settings page
    // alone. The document changes when the draft is applied. Any value but 0 becomes 0.
    static void ToggleRules(CSettingsDraft& draft)
    {
        for (const CFlagBox& box : draft.page.rules)
            *box.flag = *box.flag == 0 ? 1 : 0;
    }
    // The temporary draft lives until Flags has copied its numbers, so nothing returned here
    // points into it.
    std::vector<int> FlagsOfTheDocument() { return Flags(*Doc().DraftSettings()); }

    // Scores after a restart from {12, 30, 7, 45} with the fourth seat out.
    CScores RestartedScores() const
    {
        // Playing seats go to 0. Whether the seat sitting out loses its 45 points differs between
        // programs, so the game's row decides.
        return {0, 0, 0, Game().restartZeroesSittingOut ? 0 : 45};
    }
};

// Runs each test below once per row of TableGames, so an expectation here has to hold for all
// programs or be read from Game().
INSTANTIATE_TEST_SUITE_P(Programs, GameCommands, ::testing::ValuesIn(TableGames()), TableGameName);

// The busy flag must stop a command before its question and its dialog. Answers that would carry a
// command all the way through are laid out on purpose: if one slipped past the check, the restart
// would show in the state, the file or the number of answers left.
TEST_P(GameCommands, EveryRestartingCommandWaitsForTheComputer)
{
    std::vector<int> guarded{Id(CShellCommand::NewGame),  Id(CShellCommand::NewGame, true),   Id(CShellCommand::Players),
                             Id(CShellCommand::Settings), Id(CShellCommand::Settings, true), Id(CShellCommand::CardBack)};
    guarded.insert(guarded.end(), Game().tableGuarded.begin(), Game().tableGuarded.end());
    StartGame();
    // Some programs need the table prepared before their own guarded commands mean anything. This
    // happens before the state is noted, so the preparation is not taken for a change.
    if (Game().armTableGuarded)
        Game().armTableGuarded(T());
    const std::string before = T().State();
    for (int id : guarded) {
        SCOPED_TRACE(id);
        T().ClearRecords();
        T().frame.ComputerBusy = 1;
        T().platform.answers = {CAnswer::Yes, CAnswer::Yes, CAnswer::Yes};
        T().QueueDialogAnswers();
        // Counted anew for each command, so it does not matter whether answers from the round
        // before are still queued.
        const std::size_t answersQueued = T().DialogAnswersLeft();

        EXPECT_TRUE(T().RunCommand(id));
        EXPECT_EQ(T().platform.messages, std::vector<std::string>{Text(Game().busyText)});
        EXPECT_EQ(T().DialogAnswersLeft(), answersQueued);
        EXPECT_EQ(T().State(), before);
        // The flag belongs to the computer's move, so a refused command must not clear it.
        EXPECT_EQ(T().frame.ComputerBusy, 1);
        EXPECT_FALSE(T().ConfigWritten());
        EXPECT_EQ(T().dialogs.rankingResets, 0);
    }
}

// While the strong player thinks, New asks its question instead of being
// refused as busy. Yes gives up the search: the computer moves nothing, and
// the new game begins once its turn has ended. No lets it play on.
TEST_P(GameCommands, NewGameWhileTheStrongComputerThinksGivesUpItsSearch)
{
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        StartAnotherGame();
        Game().arrangeComputerTurn(T());
        std::function<void()> afterTurn;
        // Keeps the action instead of running it. That lets the test look at the table between the
        // end of the turn and the new deal.
        T().commands->whenComputerIdle = [&](std::function<void()> action) { afterTurn = std::move(action); };
        int searches = 0;
        // The handle keeps the replaced strong player in place for as long as it lives. The
        // replacement never runs the search it is given; it asks for a new game in the middle of
        // its turn and then returns the normal choice.
        std::shared_ptr<void> strong =
            Game().playStrong(T(), [&](const std::function<int(const std::atomic<bool>*)>&, int normal) {
                ++searches;
                // Set by hand around the command, because New tells a thinking computer from one
                // that is merely moving by this flag.
                T().frame.ComputerThinking = 1;
                T().platform.answers = {yes ? CAnswer::Yes : CAnswer::No};
                T().RunCommand(Id(CShellCommand::NewGame));
                T().frame.ComputerThinking = 0;
                return normal;
            });
        // Seat 1 is the computer whose turn was arranged. Its hand before the turn shows
        // afterwards whether it moved.
        const std::string hand = T().HandNames(1);
        T().platform.messages.clear();

        T().Table().OfferComputerTurn();

        // Without a search the question would not have been asked, and the checks below would
        // prove nothing.
        ASSERT_GE(searches, 1);
        EXPECT_EQ(std::count(T().platform.messages.begin(), T().platform.messages.end(), Text(Game().busyText)), 0);
        EXPECT_EQ(T().frame.ComputerBusy, 0);
        if (!yes) {
            EXPECT_NE(T().HandNames(1), hand) << "answered No, the computer moved";
            // After No, nothing may be waiting for the turn to end.
            EXPECT_FALSE(afterTurn);
            continue;
        }
        EXPECT_EQ(T().HandNames(1), hand) << "the computer moved after the new game was asked for";
        // The turn is over but the kept action has not run, so the old scores must still stand.
        EXPECT_EQ(T().Scores(), (CScores{12, 30, 7, 45}));
        ASSERT_TRUE(afterTurn);
        // The replaced player goes before the new game begins, so it cannot ask for yet another
        // one.
        strong.reset();
        afterTurn();
        EXPECT_EQ(T().Scores()[0], 0);
        EXPECT_EQ(T().Scores()[1], 0);
        EXPECT_GT(Doc().Seat(0).hand.GetCount(), 2) << "the new game was dealt";
    }
}

// F2 on the table gives the answer the menu's and the toolbar's New give.
TEST_P(GameCommands, F2WhileTheComputerMovesAnswersAsNewGameDoes)
{
    StartGame();
    // The key only passes on to the menu's command, so the busy answer comes from that one place.
    T().Table().SetNewGameKey([&] { T().RunCommand(Id(CShellCommand::NewGame)); });
    const std::string before = T().State();
    T().frame.ComputerBusy = 1;
    T().Key(VK_F2);
    EXPECT_EQ(T().platform.messages, std::vector<std::string>{Text(Game().busyText)});
    EXPECT_EQ(T().State(), before);
}

TEST_P(GameCommands, CommandsWithoutARestartStillWorkWhileTheComputerMoves)
{
    StartGame();
    T().frame.ComputerBusy = 1;
    // Supplies the choices checked below, among them the colour 1, 2, 3 and English as the
    // language.
    T().QueueDialogAnswers();
    for (int id : {Id(CShellCommand::ShowRanking), Id(CShellCommand::BackgroundColor), Id(CShellCommand::Language), Id(CShellCommand::Info), Id(CShellCommand::Manual)})
        EXPECT_TRUE(T().RunCommand(id)) << id;
    EXPECT_EQ(T().dialogs.rankingShown, 1);
    EXPECT_EQ(Settings().BackgroundColor, (CColor{1, 2, 3}));
    EXPECT_EQ(Settings().LanguageBase, LANGUAGE_ENGLISH);
    EXPECT_EQ(T().dialogs.infoShown, 1);
    EXPECT_EQ(T().dialogs.helpRequests.size(), 1u);
    // 5121 is the English base 5000 plus 121, the notice of the new language. As the only message,
    // it also shows that none of the five commands was refused as busy.
    EXPECT_EQ(T().platform.messages, std::vector<std::string>{Text(5121)});
}

TEST_P(GameCommands, NoToTheNewGameQuestionOpensNothingAndChangesNothing)
{
    // New asks question 1115; the commands that change seats, settings or back ask 1117.
    struct Case {
        int id;
        int question;
    };
    const Case cases[] = {{Id(CShellCommand::NewGame), 1115},  {Id(CShellCommand::NewGame, true), 1115},   {Id(CShellCommand::Players), 1117},
                          {Id(CShellCommand::Settings), 1117}, {Id(CShellCommand::Settings, true), 1117}, {Id(CShellCommand::CardBack), 1117}};
    // One game serves all cases, since a No must leave it exactly as it was. A change made by one
    // case would also show in the next.
    StartGame();
    const std::string before = T().State();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        T().ClearRecords();
        T().QueueDialogAnswers();
        const std::size_t answersQueued = T().DialogAnswersLeft();
        T().platform.answers = {CAnswer::No};

        T().RunCommand(c.id);

        EXPECT_EQ(T().platform.messages, std::vector<std::string>{Text(c.question)});
        // Dialog answers are waiting, so an unchanged count shows that no dialog was opened.
        EXPECT_EQ(T().DialogAnswersLeft(), answersQueued);
        EXPECT_EQ(T().State(), before);
        EXPECT_FALSE(T().ConfigWritten());
        EXPECT_TRUE(T().platform.musicLog.empty());
    }
}

TEST_P(GameCommands, NewGameClearsTheScoresAndDeals)
{
    for (int id : {Id(CShellCommand::NewGame), Id(CShellCommand::NewGame, true)}) {
        SCOPED_TRACE(id);
        // Each id gets its own program start, so the second does not begin with scores the first
        // has already cleared.
        Fresh();
        T().SetPlaying(3, false);
        StartGame();
        const long rounds = T().RoundsStarted();
        T().platform.answers = {CAnswer::Yes};

        T().RunCommand(id);

        EXPECT_EQ(T().platform.messages, std::vector<std::string>{Text(1115)});
        EXPECT_EQ(T().Scores(), RestartedScores());
        // Exactly one more round: a command that dealt twice would still leave hands of the right
        // size.
        EXPECT_EQ(T().RoundsStarted(), rounds + 1);
        EXPECT_EQ(Doc().Seat(0).hand.GetCount(), Settings().CardsPerPlayer);
        EXPECT_EQ(Doc().Seat(3).hand.GetCount(), 0);
        EXPECT_EQ(T().Census().Fault(), "");
    }
}

// Seats, settings and back are changed with a fresh deal that does not glide,
// whatever the animation setting; the new-game command deals as usual.
TEST_P(GameCommands, ChangingTheGameDealsAgainWithoutGliding)
{
    struct Case {
        int id;
        bool glides;
    };
    for (const Case& c : {Case{Id(CShellCommand::Players), false}, Case{Id(CShellCommand::Settings), false}, Case{Id(CShellCommand::CardBack), false},
                          Case{Id(CShellCommand::NewGame), true}}) {
        SCOPED_TRACE(c.id);
        Fresh();
        StartGame();
        // Switched on by hand, so a deal without gliding is the command's doing and not the
        // setting's.
        Settings().AnimateCards = 1;
        const long rounds = T().RoundsStarted();
        // A queued function means the dialog is closed with OK, even if it changes nothing; with
        // none queued the dialog counts as cancelled. All three dialogs get an answer, and a case
        // uses at most one of them.
        T().dialogs.players.push_back([](CPlayersValues&) {});
        T().dialogs.settings.push_back([](CSettingsDraft&) {});
        T().dialogs.cardBacks.push_back(2);
        // Yes goes to the restart question. The No is for the ranking question that follows new
        // players.
        T().platform.answers = {CAnswer::Yes, CAnswer::No};

        T().RunCommand(c.id);

        EXPECT_EQ(T().RoundsStarted(), rounds + 1);
        EXPECT_EQ(T().host.glideFrames > 0, c.glides);
        // Gliding is held back for this one deal; the stored choice must come out unchanged.
        EXPECT_EQ(Settings().AnimateCards, 1);
        EXPECT_TRUE(T().WholeTableRepainted());
        for (int seat = 0; seat < SEAT_COUNT; ++seat)
            EXPECT_EQ(Doc().Seat(seat).hand.GetCount(), Settings().CardsPerPlayer) << "seat " << seat;
    }
}

// Yes to the restart question, then Cancel: the game goes on as it was,
// its scores too. The card-back dialog has no Cancel: closed without a
// choice it chooses the first back, and the game starts anew.
TEST_P(GameCommands, CancelLeavesTheGameAsItWas)
{
    struct Case {
        const char* dialog;
        int id;
        bool restarts;
    };
    // No dialog answers are queued in this test, which is what makes the dialogs end in Cancel.
    const Case cases[] = {{"players", Id(CShellCommand::Players), false},
                          {"settings", Id(CShellCommand::Settings), false},
                          {"settings (English)", Id(CShellCommand::Settings, true), false},
                          {"card back", Id(CShellCommand::CardBack), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        // The game starts on back 2, so falling back to the first one is a visible change.
        StartAnotherGame();
        const std::string before = T().State();
        const long rounds = T().RoundsStarted();
        T().platform.answers = {CAnswer::Yes};

        T().RunCommand(c.id);

        // Only the restart question appears. The ranking question, 1118, would follow only once
        // players were accepted.
        EXPECT_EQ(T().platform.messages, std::vector<std::string>{Text(1117)});
        EXPECT_EQ(T().dialogs.rankingResets, 0);
        EXPECT_TRUE(T().platform.musicLog.empty());
        if (c.restarts) {
            EXPECT_EQ(T().Scores(), RestartedScores());
            EXPECT_EQ(Settings().CardBack, 1);
            EXPECT_EQ(T().RoundsStarted(), rounds + 1);
            EXPECT_TRUE(T().ConfigWritten());
        } else {
            EXPECT_EQ(T().Scores(), (CScores{12, 30, 7, 45}));
            EXPECT_EQ(T().State(), before);
            EXPECT_FALSE(T().ConfigWritten());
        }
    }
}

TEST_P(GameCommands, PlayersDialogOpensWithTheSeatsAsTheyAre)
{
    // Seat 1 plays but is run by a person, and seat 2 sits out. Together with the untouched seat 3
    // this gives the dialog three different kinds of seat to show.
    T().SetPlaying(1, true, false);
    T().SetPlaying(2, false);
    StartGame();
    // Renamed after the deal, so the dialog must take the name from the document as it is now.
    Doc().Seat(3).Name = "Zora";
    CPlayersValues shown;
    // Keeps a copy, because the values belong to the dialog and are needed after the command has
    // ended.
    T().dialogs.players.push_back([&](CPlayersValues& values) { shown = values; });
    T().platform.answers = {CAnswer::Yes};

    T().RunCommand(Id(CShellCommand::Players));

    EXPECT_EQ(shown.names, (std::array<std::string, 4>{"Peter", "Frank", "Tina", "Zora"}));
    EXPECT_EQ(shown.plays[1], 1);
    EXPECT_EQ(shown.plays[2], 0);
    EXPECT_EQ(shown.plays[3], 1);
    EXPECT_EQ(shown.computer[1], 0);
    EXPECT_EQ(shown.computer[3], 1);
}

TEST_P(GameCommands, NewPlayersAreSeatedDealtStoredAndTheRankingResetOnlyOnYes)
{
    // Between them the cases switch off either seat and give both answers to the ranking question.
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
        SCOPED_TRACE(c.why);
        Fresh();
        // The seat to be switched off plays now; the other one comes back in.
        const int seatOn = c.seatOff == 2 ? 3 : 2;
        // Sits out from the start, so the dialog has to bring this seat back while it sends the
        // other one away.
        T().SetPlaying(seatOn, false);
        StartGame();
        T().dialogs.players.push_back([&](CPlayersValues& values) {
            values.names = {"Anna", "Bert", "Cleo", "Dino"};
            values.plays[c.seatOff] = 0;
            values.plays[seatOn] = 1;
            values.computer[1] = 0;
            // The person's seat cannot be switched off or given away.
            values.plays[0] = 0;
            // Seat 0 is given both wrong flags here. The document and the stored file must still
            // have it playing and run by a person.
            values.computer[0] = 1;
        });
        // The first answer is for the restart question, 1117, the second for the ranking reset,
        // 1118.
        T().platform.answers = {CAnswer::Yes, c.resetRanking};

        T().RunCommand(Id(CShellCommand::Players));

        EXPECT_EQ(T().platform.messages, (std::vector<std::string>{Text(1117), Text(1118)}));
        EXPECT_EQ(T().dialogs.rankingResets, c.resetRanking == CAnswer::Yes ? 1 : 0);
        EXPECT_EQ(Doc().Seat(0).Name, "Anna");
        EXPECT_EQ(Doc().Seat(3).Name, "Dino");
        EXPECT_EQ(Doc().Seat(0).Plays, 1);
        EXPECT_EQ(Doc().Seat(0).Computer, 0);
        EXPECT_EQ(Doc().Seat(1).Computer, 0);
        EXPECT_EQ(Doc().Seat(c.seatOff).Plays, 0);
        EXPECT_EQ(Doc().Seat(c.seatOff).InRound, 0);
        EXPECT_EQ(Doc().Seat(seatOn).Plays, 1);
        EXPECT_EQ(Doc().Seat(seatOn).InRound, 1);
        // All four are 0, the seat switched off and the one that sat out before included.
        EXPECT_EQ(T().Scores(), (CScores{0, 0, 0, 0}));
        EXPECT_EQ(Doc().Seat(c.seatOff).hand.GetCount(), 0);
        EXPECT_EQ(Doc().Seat(seatOn).hand.GetCount(), Settings().CardsPerPlayer);
        EXPECT_EQ(Doc().CurrentSeat, 0);

        std::vector<std::string> lines = T().ConfigLines();
        // PlaysLine(3) is 2 + 3 * 3 = 11, so the file needs at least 13 lines. The check comes
        // before the lines are indexed.
        ASSERT_GT(lines.size(), PlaysLine(3) + 1);
        // Looks at the raw lines as well as the reader's result, since a writer and a reader that
        // shared a wrong order would agree with each other.
        EXPECT_EQ(lines[PlaysLine(c.seatOff)], "0");
        EXPECT_EQ(lines[PlaysLine(seatOn)], "1");
        CConfigRead stored = StoredConfig();
        ASSERT_EQ(stored.status, CConfigStatus::Read);
        // The fields are name, Plays and Computer, so this is the person's seat as it has to be
        // stored.
        EXPECT_EQ(stored.values.seats[0], (CSeatSettings{"Anna", 1, 0}));
        EXPECT_EQ(stored.values.seats[1], (CSeatSettings{"Bert", 1, 0}));
        EXPECT_EQ(stored.values.seats[c.seatOff].Plays, 0);
    }
}

TEST_P(GameCommands, SettingsDialogOpensWithTheDocumentsValues)
{
    StartGame();
    Settings().PointsToWin = 500;
    Settings().CardsPerPlayer = 4;
    Settings().ComputerMoveTime = 700;
    Settings().CardSpeed = 20;
    Settings().SoundOn = 0;
    Settings().MidiFile = "tune.mid";
    // Every rule the other way round than it starts.
    auto changed = Doc().DraftSettings();
    ToggleRules(*changed);
    // Until this call the flipped rules exist only in the draft.
    changed->Apply();
    // Taken from a new draft, so the expected flags come from the document and not from the draft
    // just applied.
    const std::vector<int> flags = FlagsOfTheDocument();
    CCommonSettings shown;
    std::vector<int> shownFlags;
    // Starts with values other than the defaults expected below, so the last check cannot pass
    // unless the dialog really filled them in.
    CPlaySettings shownPlay{.ShowPlayable = 7, .ScaleTable = 7};
    T().dialogs.settings.push_back([&](CSettingsDraft& draft) {
        shown = draft.Values();
        shownFlags = Flags(draft);
        // ASSERT leaves only this function, not the test. The unusual starting values then make
        // the comparison at the end fail too.
        ASSERT_NE(draft.play, nullptr);
        shownPlay = *draft.play;
    });
    T().platform.answers = {CAnswer::Yes};

    T().RunCommand(Id(CShellCommand::Settings));

    EXPECT_FALSE(Doc().DraftSettings()->page.rules.empty());
    EXPECT_EQ(shown.PointsToWin, 500);
    EXPECT_EQ(shown.CardsPerPlayer, 4);
    EXPECT_EQ(shown.ComputerMoveTime, 700);
    EXPECT_EQ(shown.AnimateCards, 0);
    EXPECT_EQ(shown.CardSpeed, 20);
    EXPECT_EQ(shownFlags, flags);
    EXPECT_EQ(shown.SoundOn, 0);
    EXPECT_EQ(shown.MusicOn, 1);
    EXPECT_EQ(shown.MidiFile, "tune.mid");
    EXPECT_EQ(shownPlay, CPlaySettings());
}

TEST_P(GameCommands, SettingsAreTakenStoredAndTheNewGameUsesThem)
{
    StartGame();
    std::vector<int> flagsSet;
    T().dialogs.settings.push_back([&](CSettingsDraft& draft) {
        CCommonSettings& values = draft.Values();
        values.PointsToWin = 350;
        values.CardsPerPlayer = 3;
        values.ComputerMoveTime = 900;
        values.AnimateCards = 1;
        values.CardSpeed = 10;
        ToggleRules(draft);
        // Noted after the flip, in the order the document's flags will be read back.
        flagsSet = Flags(draft);
        values.SoundOn = 0;
    });
    T().platform.answers = {CAnswer::Yes};

    T().RunCommand(Id(CShellCommand::Settings, true));

    EXPECT_EQ(Settings().PointsToWin, 350);
    EXPECT_EQ(Settings().CardsPerPlayer, 3);
    EXPECT_EQ(Settings().ComputerMoveTime, 900);
    EXPECT_EQ(Settings().AnimateCards, 1);
    EXPECT_EQ(Settings().CardSpeed, 10);
    EXPECT_EQ(Settings().SoundOn, 0);
    EXPECT_EQ(FlagsOfTheDocument(), flagsSet);
    // The deal that follows the dialog already uses the new hand size, not only the next one.
    EXPECT_EQ(Doc().Seat(0).hand.GetCount(), 3);
    // AnimateCards was just switched on, yet this deal must not glide.
    EXPECT_EQ(T().host.glideFrames, 0);
    EXPECT_EQ(T().Scores(), (CScores{0, 0, 0, 0}));
    // The music's switch and file were left alone, so the music is neither stopped nor started.
    EXPECT_TRUE(T().platform.musicLog.empty());

    CConfigRead stored = StoredConfig();
    ASSERT_EQ(stored.status, CConfigStatus::Read);
    // Compares the whole file with the document. The named lines below then tie the values to the
    // numbers entered, which the document alone could not show.
    EXPECT_EQ(stored.values, Doc().ConfigValues());
    EXPECT_EQ(StoredNumber("PointsToWin"), 350);
    EXPECT_EQ(StoredNumber("CardsPerPlayer"), 3);
    EXPECT_EQ(StoredNumber("ComputerMoveTime"), 900);
    EXPECT_EQ(StoredNumber("AnimateCards"), 1);
    EXPECT_EQ(StoredNumber("CardSpeed"), 10);
    EXPECT_EQ(StoredNumber("SoundOn"), 0);
    EXPECT_EQ(StoredNumber("MusicOn"), 1);
}

TEST_P(GameCommands, SettingsStartAndStopTheMusicAsItsSwitchAndFileChange)
{
    // The log holds the music calls expected after the dialog, and musicOn the final switch. A
    // failed start is still logged, but turns the switch to 0.
    struct Case {
        const char* why;
        int musicBefore, musicAfter;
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
        SCOPED_TRACE(c.why);
        Fresh();
        Settings().MidiFile = "a.mid";
        Settings().MusicOn = c.musicBefore;
        StartGame();
        // Set only after the game has started, so \"a.mid\" can be playing before the change.
        T().platform.musicStartFails = c.unplayable;
        T().dialogs.settings.push_back([&](CSettingsDraft& draft) {
            draft.Values().MusicOn = c.musicAfter;
            draft.Values().MidiFile = c.fileAfter;
        });
        T().platform.answers = {CAnswer::Yes};

        T().RunCommand(Id(CShellCommand::Settings));

        EXPECT_EQ(T().platform.musicLog, c.log);
        EXPECT_EQ(Settings().MusicOn, c.musicOn);
        // The chosen file is kept even if it cannot be played. In the last case \"a.mid\" stops,
        // \"b.mid\" is tried and fails, and the file then stores \"b.mid\" with MusicOn 0.
        EXPECT_EQ(Settings().MidiFile, c.fileAfter);
        EXPECT_EQ(T().platform.musicPlays, c.musicOn == 1);
        std::vector<std::string> expected{Text(1117)};
        // The notice 1119 comes after the restart question, and only when a start was tried and
        // failed.
        if (c.unplayable)
            expected.push_back(Text(1119));
        EXPECT_EQ(T().platform.messages, expected);
        EXPECT_EQ(StoredNumber("MusicOn"), c.musicOn);
        EXPECT_EQ(StoredConfig().values.Text(Doc().ConfigLayout(), "MidiFile"), c.fileAfter);
    }
}

TEST_P(GameCommands, CardBackIsChosenStoredAndShownOnTheNewDeal)
{
    struct Case {
        const char* why;
        std::vector<int> answer; // none: closed with Escape
        int back;
    };
    const Case cases[] = {
        {"third back chosen", {3}, 3},
        {"fourth back chosen", {4}, 4},
        {"closed with Escape", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        StartAnotherGame();
        // An empty list leaves the dialog without an answer, which stands for closing it with
        // Escape.
        T().dialogs.cardBacks.assign(c.answer.begin(), c.answer.end());
        T().platform.answers = {CAnswer::Yes};

        T().RunCommand(Id(CShellCommand::CardBack));

        // Backs are numbered from 1 but the list starts at 0: back 3 is backs[2].
        const int image = Game().backs[c.back - 1];
        EXPECT_EQ(Settings().CardBack, c.back);
        EXPECT_EQ(StoredNumber("CardBack"), c.back);
        EXPECT_EQ(T().Scores(), RestartedScores());
        // Goes through the whole pack, not just the dealt cards, because the rest will be drawn
        // later with the same back.
        for (int number = 0; number < CARD_COUNT; ++number)
            EXPECT_EQ(Doc().Card(number).BackImageId(), image) << "card " << number;
        EXPECT_EQ(Doc().DrawPile.ImageId(), image);
        // The computers' cards and the draw pile show the new back where
        // they lie, and nothing shows the old one.
        CRecordingDrawContext dc;
        T().Table().OnPaint(dc);
        // Image and place must both match, so the new back painted somewhere else does not count.
        auto paintedAt = [&](int x, int y) {
            return std::any_of(dc.images.begin(), dc.images.end(), [&](const auto& painted) {
                return painted.resourceId == image && painted.x == x && painted.y == y;
            });
        };
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            // The fourth seat sits out and must have no cards; the others have a full hand.
            ASSERT_EQ(Doc().Seat(seat).hand.GetCount(), seat == 3 ? 0 : Settings().CardsPerPlayer);
            Doc().Seat(seat).hand.ForEach([&](int number) {
                const CCard& card = Doc().Card(number);
                // Only the person at seat 0 sees faces; the other hands lie with their backs up.
                bool showsBack = seat != 0;
                EXPECT_EQ(card.ShownImage(), showsBack ? image : card.FaceImageId()) << "seat " << seat;
                if (showsBack) {
                    EXPECT_TRUE(paintedAt(card.x, card.y)) << "seat " << seat << " card " << number;
                }
            });
        }
        EXPECT_TRUE(paintedAt(Doc().DrawPile.x, Doc().DrawPile.y));
        // backs[1] is back 2, on which this game began. None of the cases chooses it, so it may
        // not be painted at all.
        for (const auto& painted : dc.images)
            EXPECT_NE(painted.resourceId, Game().backs[1]);
    }
}

TEST_P(GameCommands, CancelledColourDialogChangesAndWritesNothing)
{
    StartGame();
    const std::string before = T().State();

    // No colour is queued, so the dialog ends without a choice.
    T().RunCommand(Id(CShellCommand::BackgroundColor));

    EXPECT_EQ(T().State(), before);
    EXPECT_FALSE(T().ConfigWritten());
    // Even a repaint without a change would show up here.
    EXPECT_TRUE(T().host.invalidations.empty());
}

TEST_P(GameCommands, ChosenColourRepaintsTheTableAtOnceWithoutANewGame)
{
    StartGame();
    const CColor old = Settings().BackgroundColor;
    const CColor chosen{40, 50, 200};
    const std::string before = T().State();
    CColor offered;
    // The dialog edits the colour in place, so the offered one has to be noted before it is
    // overwritten.
    T().dialogs.colors.push_back([&](CColor& color) {
        offered = color;
        color = chosen;
    });

    T().RunCommand(Id(CShellCommand::BackgroundColor));

    EXPECT_EQ(offered, old);
    EXPECT_EQ(Settings().BackgroundColor, chosen);
    EXPECT_TRUE(T().WholeTableRepainted());
    EXPECT_TRUE(T().platform.messages.empty());
    // The file keeps a colour as the single number that Value() gives.
    EXPECT_EQ(StoredNumber("BackgroundColor"), chosen.Value());
    CRecordingDrawContext dc;
    T().Table().OnPaint(dc);
    ASSERT_FALSE(dc.fills.empty());
    // The first fill has to be the background over the whole window, since a later one would cover
    // what was painted before it.
    EXPECT_EQ(dc.fills.front().color, chosen);
    EXPECT_EQ(dc.fills.front().rect, T().host.client);
    ASSERT_FALSE(dc.texts.empty());
    // Text brings its own background colour, which must change too or it would stand in boxes of
    // the old colour.
    EXPECT_EQ(dc.texts.front().background, chosen);
    // Apart from the colour, the game is where it was.
    Settings().BackgroundColor = old;
    // With the old colour put back, one comparison of the whole state covers everything else.
    EXPECT_EQ(T().State(), before);
}

TEST_P(GameCommands, NewLanguageIsStoredAndAnnouncedInItself)
{
    struct Case {
        int from;
        int to;
    };
    // Both directions are tried, so neither language can pass merely by being the one the program
    // starts with.
    for (const Case& c : {Case{LANGUAGE_GERMAN, LANGUAGE_ENGLISH}, Case{LANGUAGE_ENGLISH, LANGUAGE_GERMAN}}) {
        SCOPED_TRACE(c.to);
        Fresh();
        StartGame();
        // Set after the start and directly in the document, so no notice is recorded for it.
        Settings().LanguageBase = c.from;
        int offered = 0;
        T().dialogs.languages.push_back([&](int& languageBase) {
            offered = languageBase;
            languageBase = c.to;
        });

        T().RunCommand(Id(CShellCommand::Language));

        EXPECT_EQ(offered, c.from);
        EXPECT_EQ(Settings().LanguageBase, c.to);
        // The notice is in the language just chosen: 1121 for a change to German, 5121 for one to
        // English.
        EXPECT_EQ(T().platform.messages, std::vector<std::string>{Text(c.to + 121)});
        EXPECT_EQ(StoredNumber("LanguageBase"), c.to);
        // The next question already comes in the new language.
        T().RunCommand(Id(CShellCommand::Players));
        // The question is recorded whatever the answer, so none is queued. It is 1117 in German
        // and 5117 in English.
        EXPECT_EQ(T().platform.messages.back(), Text(c.to + 117));
    }
}

TEST_P(GameCommands, CancelledLanguageDialogChangesNothing)
{
    StartGame();
    const std::string before = T().State();

    // No language is queued, so the dialog is cancelled; neither notice nor file may follow.
    T().RunCommand(Id(CShellCommand::Language));

    EXPECT_EQ(T().State(), before);
    EXPECT_TRUE(T().platform.messages.empty());
    EXPECT_FALSE(T().ConfigWritten());
}

TEST_P(GameCommands, RankingListIsShownAndResetOnlyAfterAYes)
{
    StartGame();
    // Both menus' ids open the list, and neither asks anything first.
    T().RunCommand(Id(CShellCommand::ShowRanking));
    T().RunCommand(Id(CShellCommand::ShowRanking, true));
    EXPECT_EQ(T().dialogs.rankingShown, 2);
    EXPECT_TRUE(T().platform.messages.empty());

    for (CAnswer answer : {CAnswer::No, CAnswer::Yes}) {
        T().ClearRecords();
        // The counter is set back here so that each answer is judged alone.
        T().dialogs.rankingResets = 0;
        T().platform.answers = {answer};
        T().RunCommand(Id(CShellCommand::ResetRanking));
        EXPECT_EQ(T().platform.messages, std::vector<std::string>{Text(1120)});
        EXPECT_EQ(T().dialogs.rankingResets, answer == CAnswer::Yes ? 1 : 0);
    }
    // Still the two from the start: resetting does not open the list.
    EXPECT_EQ(T().dialogs.rankingShown, 2);
}

TEST_P(GameCommands, ManualOpensInTheCurrentLanguageAndF1AtTheOpenPagesKeyword)
{
    // A request is the language base, a colon and the topic. The manual command leaves the topic
    // empty even when a page has set one, while F1 passes it on.
    struct Case {
        const char* why;
        int id, languageBase;
        const char *topic, *request;
    };
    const Case cases[] = {
        {"German manual", Id(CShellCommand::Manual), LANGUAGE_GERMAN, "", "1000:"},
        {"English manual", Id(CShellCommand::Manual, true), LANGUAGE_ENGLISH, "", "5000:"},
        {"manual follows the document, not the menu", Id(CShellCommand::Manual), LANGUAGE_ENGLISH, "", "5000:"},
        {"manual ignores the page keyword", Id(CShellCommand::Manual), LANGUAGE_GERMAN, "Sound einstellen", "1000:"},
        {"F1 on a settings page", ID_FRAME_HELP, LANGUAGE_GERMAN, "Spielregeln einstellen",
         "1000:Spielregeln einstellen"},
        {"F1 without a page", ID_FRAME_HELP, LANGUAGE_ENGLISH, "", "5000:"},
    };
    StartGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Emptied for each case, so the comparison also shows that exactly one request was made.
        T().dialogs.helpRequests.clear();
        Settings().LanguageBase = c.languageBase;
        T().frame.HelpTopic = c.topic;
        EXPECT_TRUE(T().RunCommand(c.id));
        EXPECT_EQ(T().dialogs.helpRequests, std::vector<std::string>{c.request});
    }
}

TEST_P(GameCommands, InfoOpensAndCommandsOfOtherWindowsAreLeftToThem)
{
    StartGame();
    EXPECT_TRUE(T().RunCommand(Id(CShellCommand::Info)));
    EXPECT_EQ(T().dialogs.infoShown, 1);
    // False means the command was not handled here, so the window that owns it can still act on
    // it.
    for (int id : {ID_FRAME_EXIT, ID_FRAME_TOOLBAR, ID_FRAME_STATUS_BAR})
        EXPECT_FALSE(T().RunCommand(id)) << id;
    EXPECT_TRUE(T().platform.messages.empty());
}

TEST_P(GameCommands, TheTablesSettingsGoToTheirOwnFileAndTheSettingsFileKeepsItsLines)
{
    StartGame();
    int changes = 0;
    // Counts the notices, to tell one real change from settings that were merely accepted again.
    T().commands->onPlaySettingsChanged = [&] { ++changes; };
    T().dialogs.settings.push_back([&](CSettingsDraft& draft) {
        ASSERT_NE(draft.play, nullptr);
        draft.play->ShowPlayable = 1;
        draft.play->ScaleTable = 0;
        draft.play->ComputerLevel = 1;
    });
    T().platform.answers = {CAnswer::Yes};
    T().RunCommand(Id(CShellCommand::Settings));
    EXPECT_EQ(Doc().Play, (CPlaySettings{.ShowPlayable = 1, .ScaleTable = 0, .ComputerLevel = 1}));
    EXPECT_EQ(changes, 1);
    // The play settings must not add lines to the settings file, whose lines are found by their
    // position.
    EXPECT_EQ(T().ConfigLines().size(), Doc().ConfigLayout().LineCount());
    std::ifstream play(PlaySettingsPath(T().ConfigPath()));
    std::string content((std::istreambuf_iterator<char>(play)), std::istreambuf_iterator<char>());
    // The exact text fixes names, order and line ends. ResumeAtStart was not touched in the dialog
    // and is written with the value it already had.
    EXPECT_EQ(content, "ShowPlayable=1\nScaleTable=0\nResumeAtStart=1\nComputerLevel=1\n");

    // Cancelled, nothing changes; unchanged, nothing is told.
    T().RunCommand(Id(CShellCommand::Settings));
    // This time the dialog is accepted but changes nothing, so the count below must stay at 1.
    T().dialogs.settings.push_back([](CSettingsDraft&) {});
    T().platform.answers = {CAnswer::Yes};
    T().RunCommand(Id(CShellCommand::Settings));
    EXPECT_EQ(Doc().Play, (CPlaySettings{.ShowPlayable = 1, .ScaleTable = 0, .ComputerLevel = 1}));
    EXPECT_EQ(changes, 1);
}

TEST_P(GameCommands, TheLastRoundShowsTheMovesInTheProgramsLanguage)
{
    StartGame();
    EXPECT_TRUE(T().RunCommand(Id(CShellCommand::LastRound)));
    // A reference, so it also shows the list that the second command fills in.
    const std::vector<std::string>& shown = T().dialogs.lastRound;
    // Checked first, because the comparison below steps that far into the list. More lines may
    // follow, so only the beginning is compared.
    ASSERT_GE(shown.size(), Game().lastRoundStart.size());
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + Game().lastRoundStart.size()),
              Game().lastRoundStart);
    // The round itself does not change between the two commands; only the language its moves are
    // told in does.
    Settings().LanguageBase = LANGUAGE_ENGLISH;
    EXPECT_TRUE(T().RunCommand(Id(CShellCommand::LastRound, true)));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0], "Round 1");
    EXPECT_TRUE(T().platform.messages.empty());
}

} // namespace
