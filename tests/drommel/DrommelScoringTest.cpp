/*
 * Checks what happens when a seat lays its last card: the points it gains, whether the round ends,
 * who is consoled, and when a finished round also finishes the game. Each test arranges hands,
 * sets the seat to move and the scores, and goes out by a mouse click, so the engine runs the
 * whole chain before the click returns. By then a new round may have been dealt and the scores
 * cleared, which is why the tests compare round counts, messages and dialogs as well as the table.
 * The last test swaps in dialogs that run the shell's real results and ranking code.
 */
#include "DrommelFixture.h"

#include <algorithm>
#include <fstream>

#include "drommel/DrommelMessages.h"
#include "shell/MessageTexts.h"
#include "drommel/DrommelStrings.h"
#include "shell/GameConfig.h"
#include "shell/GameResults.h"
#include "shell/ScriptedStandingsView.h"

namespace {

// Every seat played by a person unless a test says otherwise.
class DrommelScoring : public DrommelTable {
protected:
    DrommelScoring()
    {
        for (int seat = 1; seat < SEAT_COUNT; ++seat)
            SetPlaying(seat, true, false);
        // Comes after the seats are set, since the deal marks as in the round the seats that play
        // at that moment.
        Start();
    }

    // The seat to move lays its last card on the discard pile.
    void GoOut(const std::string& card) { LeftClick(At(card), DiscardSpot()); }
};

// One row per situation: who plays, who is out already, the seat going out
// with "H9" on "HZ", the hands, the option, and what follows.
struct OutCase {
    const char* why;
    std::string playing; // seats 0-3
    std::string inRound;
    int seat;
    std::vector<std::string> hands;
    bool endRoundWhenOut;
    int gain;
    int loser; // -1: no loser message
    bool roundEnds;
    int nextSeat;
};

// The gain is the points in the other hands plus a bonus of 50, 20 or 10 for three, two or one
// seats still in. The round ends when one seat is left, or with the option on as soon as the first
// of four goes out. Only a single seat left behind is consoled.
TEST_F(DrommelScoring, GoingOutScoresTheOtherHandsPlusABonusForTheSeatsStillIn)
{
    // In the first row PB counts 2, XA and K9 count 11 + 20 and the two sevens nothing; with three
    // seats still in the bonus is 50, so the gain is 83.
    const OutCase cases[] = {
        {"first of four", "1111", "1111", 1, {"PB", "H9", "XA K9", "K7 X7"}, false, 2 + 31 + 0 + 50, -1, false, 2},
        {"first of four, option on", "1111", "1111", 1, {"PB", "H9", "XA", "K7"}, true, 2 + 11 + 50, -1, true, 0},
        {"second of four", "1111", "1011", 2, {"PD PK", "", "H9", "XA"}, false, 7 + 11 + 20, -1, false, 3},
        {"second of four, option on", "1111", "1011", 2, {"PD PK", "", "H9", "XA"}, true, 7 + 11 + 20, -1, false, 3},
        {"third of four", "1111", "1001", 3, {"KB KA", "", "", "H9"}, false, 13 + 10, 0, true, 0},
        {"first of three", "1101", "1101", 0, {"H9", "PD PK", "", "XA"}, false, 18 + 20, -1, false, 1},
        {"first of three, option on", "1101", "1101", 0, {"H9", "PD PK", "", "XA"}, true, 18 + 20, -1, false, 1},
        {"first of two", "1001", "1001", 3, {"KB KA P9", "", "", "H9"}, false, 23 + 10, 0, true, 0},
        {"first of two, option on", "1001", "1001", 3, {"K9 X9", "", "", "H9"}, true, 30 + 10, 0, true, 0},
        {"alone at the table", "1000", "1000", 0, {"H9"}, false, 0, -1, true, 0},
    };
    for (const OutCase& c : cases) {
        // Gives each row a new document, so scores and options from the row before are gone.
        Rebuild();
        for (int seat = 1; seat < SEAT_COUNT; ++seat)
            SetPlaying(seat, c.playing[seat] == '1', false);
        Start();
        doc->settings.RuleEndRoundWhenOut = c.endRoundWhenOut ? 1 : 0;
        Arrange(c.hands, "HZ");
        // Set after Start, which marks every playing seat as in the round. Seats that are out
        // already must have empty hands in the table, or their cards would muddle the sum.
        for (int seat = 0; seat < SEAT_COUNT; ++seat)
            doc->Seat(seat).InRound = c.inRound[seat] == '1' ? 1 : 0;
        // Arrange leaves seat 0 to move, so the seat going out is set after it.
        doc->CurrentSeat = c.seat;
        long rounds = engine->RoundsStarted;

        GoOut("H9");

        for (int seat = 0; seat < SEAT_COUNT; ++seat)
            EXPECT_EQ(doc->Seat(seat).Score, seat == c.seat ? c.gain : 0) << c.why << ", seat " << seat;
        EXPECT_EQ(engine->RoundsStarted, rounds + (c.roundEnds ? 1 : 0)) << c.why;
        EXPECT_EQ(doc->CurrentSeat, c.nextSeat) << c.why;
        // The order matters: the card is heard first, then the loser is consoled, and only then is
        // the new round dealt.
        std::vector<std::string> expected{"karte.wav"};
        if (c.loser >= 0) {
            expected.push_back("Jiberish.wav");
            expected.push_back("box: " + LoserMessage(DrommelStrings(), LANGUAGE_GERMAN, doc->Seat(c.loser).Name));
        }
        if (c.roundEnds)
            expected.push_back("karten.wav");
        EXPECT_EQ(Timeline(), expected) << c.why;
        // Out for the rest of the round, or back in the new one.
        EXPECT_EQ(doc->Seat(c.seat).InRound, c.roundEnds ? 1 : 0) << c.why;
    }
}

TEST_F(DrommelScoring, FourSeatsGoOutOneAfterAnotherUntilTheLastIsConsoled)
{
    Arrange({"H9", "HK PB", "HD KD", "KA K7 X7"}, "HZ");
    // Fixes the card seat 1 will draw. P7 counts nothing, so it leaves the later sums unchanged.
    KeepOnDrawPile("P7");
    GoOut("H9");
    EXPECT_EQ(doc->Seat(0).Score, 4 + 2 + 3 + 3 + 11 + 50);
    ASSERT_EQ(doc->CurrentSeat, 1);
    // Needed so that seat 2 can follow with HD and then KD; HK itself goes on the red nine.
    ASSERT_TRUE(Lay("HK"));
    ClickDrawPile(); // seat 1 keeps PB and draws P7
    ASSERT_TRUE(Lay("HD"));
    GoOut("KD");
    // Seat 1 holds PB and P7, seat 3 holds KA, K7 and X7, and two seats still in bring 20, which
    // makes 33.
    EXPECT_EQ(doc->Seat(2).Score, 2 + 0 + 11 + 20);
    ASSERT_EQ(doc->CurrentSeat, 3);
    ASSERT_TRUE(Lay("KA"));
    ASSERT_TRUE(Lay("K7"));
    GoOut("X7");
    // Only seat 1 is left, with 2 points in hand, so the bonus falls to 10 and the round ends.
    EXPECT_EQ(doc->Seat(3).Score, 2 + 0 + 10);
    EXPECT_EQ(doc->Seat(1).Score, 0);
    EXPECT_EQ(platform.messages.back(), LoserMessage(DrommelStrings(), LANGUAGE_GERMAN, "Frank"));
    // The new round starts with seat 0 whoever went out last, and all four seats are dealt in
    // again.
    EXPECT_EQ(doc->CurrentSeat, 0);
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        EXPECT_EQ(doc->Seat(seat).hand.GetCount(), 5) << seat;
}

TEST_F(DrommelScoring, TheLastSeatIsConsoledInTheLanguageOfTheTexts)
{
    doc->settings.LanguageBase = LANGUAGE_ENGLISH;
    SetPlaying(1, false);
    SetPlaying(3, false);
    // With seats 1 and 3 not playing, seat 2 going out leaves seat 0 as the last one.
    Arrange({"PK", "", "H9"}, "HZ");
    doc->CurrentSeat = 2;
    GoOut("H9");
    EXPECT_EQ(platform.messages, std::vector<std::string>{
                                     "It seems as if this round was not very successful for Peter. Maybe better luck "
                                     "next time..."});
}

TEST_F(DrommelScoring, AGameEndsAtPointsToWinOnlyWhenTheRoundEnds)
{
    doc->settings.PointsToWin = 100;
    SetPlaying(2, false);
    doc->Seat(2).Score = 77; // not playing: left alone
    Arrange({"KB KK", "H9", "", "XB XA HK"}, "HZ");
    // K7 counts nothing and replaces HK in seat 3's hand, which leaves that hand worth 13.
    KeepOnDrawPile("K7");
    doc->Seat(1).Score = 20;
    doc->CurrentSeat = 1;
    GoOut("H9");
    // Past the mark, but the round goes on.
    EXPECT_EQ(doc->Seat(1).Score, 20 + 6 + 17 + 20);
    EXPECT_EQ(dialogs.gameResults, 0);
    ASSERT_EQ(doc->CurrentSeat, 3);
    ASSERT_TRUE(Lay("HK"));
    ClickDrawPile(); // K7
    ASSERT_EQ(doc->CurrentSeat, 0);
    // Seat 3 holds XB, XA and K7, worth 13, and one seat still in brings 10. From 77 the score
    // lands on 100, so this checks that reaching the mark is enough.
    doc->Seat(0).Score = 100 - 13 - 10; // going out reaches exactly the mark
    long rounds = engine->RoundsStarted;
    ASSERT_TRUE(Lay("KK"));
    GoOut("KB");
    EXPECT_EQ(engine->RoundsStarted, rounds + 1);
    EXPECT_EQ(dialogs.gameResults, 1);
    for (int seat : {0, 1, 3})
        EXPECT_EQ(doc->Seat(seat).Score, 0) << seat;
    // Only the seats that play are reset for the next game.
    EXPECT_EQ(doc->Seat(2).Score, 77);
}

// Here nobody goes out. With the draw pile empty and a single card on the discard pile there is
// nothing to draw or to refill from, and after two tries to draw the round is over. Seat 1 is past
// the mark by then, so the game ends too.
TEST_F(DrommelScoring, ARoundEndedForWantOfCardsStillEndsTheGame)
{
    doc->settings.PointsToWin = 100;
    SetPlaying(2, false);
    SetPlaying(3, false);
    Arrange({"P9 KZ", "X9 XZ"}, "HD");
    GiveDrawPileTo(1);
    doc->Seat(1).Score = 120;
    ClickDrawPile();
    ClickDrawPile();
    EXPECT_EQ(dialogs.gameResults, 1);
    EXPECT_EQ(doc->Seat(1).Score, 0);
}

// The end of a game through the shell's results and ranking list.
class ResultsDialogs : public CScriptedGameDialogs {
public:
    void ShowGameResults() override
    {
        ::ShowGameResults(RankingServicesOf(*doc, DrommelStrings(), standings), SeatScoresOf(*doc));
    }
    // Not owned. Has to be set before a game can end, and again after each Rebuild, which makes a
    // new document.
    CDrommelDoc* doc = nullptr;
    CScriptedStandingsView standings;
};

TEST_F(DrommelScoring, ResultsRankTiesByTheHigherSeatAndGoIntoTheRankingList)
{
    ResultsDialogs results;
    // Must come before Rebuild, because the view is given a reference to the dialogs when it is
    // made.
    gameDialogs = &results;
    Rebuild();
    results.doc = doc.get();
    // Rebuild has discarded the seats set by the constructor, so they are set again for the new
    // document.
    SetPlaying(1, true, false);
    SetPlaying(2, true, false);
    SetPlaying(3, false);
    Start();
    doc->settings.PointsToWin = 150;
    Arrange({"XK", "H9", ""}, "HZ");
    doc->Seat(2).InRound = 0; // out already: seat 1 leaves seat 0 alone
    // Seat 1 gains 4 for XK and 10 for the one seat still in. From 146 it reaches 160 and ties
    // with seat 0.
    SetScores({160, 160 - 4 - 10, 90, 0});
    doc->CurrentSeat = 1;
    platform.answers = {CAnswer::Ok, CAnswer::Yes}; // the loser message, then the ranking question

    GoOut("H9"); // seat 1 reaches 160 too

    ASSERT_EQ(results.standings.results.size(), 1u);
    const CStandings& shown = results.standings.results[0].standings;
    // On equal points seat 1 is listed before seat 0. Seat 3 does not play but still fills the
    // last place with its 0.
    EXPECT_EQ(shown.seats, (std::array<int, 4>{1, 0, 2, 3}));
    EXPECT_EQ(shown.places[0], (CSeatScore{"Frank", 160}));
    EXPECT_EQ(shown.places[2], (CSeatScore{"Tina", 90}));
    // A first entry finds no list yet and says it starts one.
    EXPECT_EQ(platform.messages, (std::vector<std::string>{LoserMessage(DrommelStrings(), LANGUAGE_GERMAN, "Peter"),
                                                           DrommelText(1114), DrommelText(1113)}));
    ASSERT_EQ(results.standings.rankings.size(), 1u);
    EXPECT_TRUE(Played("rang.wav"));
    EXPECT_TRUE(Played("topten.wav"));
    std::ifstream ranking(settingsFolder + "Drommel.rng");
    std::vector<std::string> lines;
    for (std::string line; std::getline(ranking, line);)
        lines.push_back(line);
    // The file holds the scores from the highest down, one to a line, including the seat that did
    // not play.
    EXPECT_EQ(lines, (std::vector<std::string>{"160", "160", "90", "0"}));
    EXPECT_EQ(Scores(), (std::array<int, SEAT_COUNT>{0, 0, 0, 0}));
}

} // namespace
