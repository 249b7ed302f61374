/*
 * Checks what follows when a seat lays its last card: the points it gets, who moves next, and
 * whether the round or the whole game is over. Each test chooses seats and rules, gives out known
 * hands with Arrange, and then sends the last card through GoOut or, when the cards have run out,
 * passes with OnNextPlayer. Results are read from the seats' scores, the engine's round counter
 * and the recorded sounds, boxes and dialogs. InRound and CurrentSeat are set after Arrange and
 * before the move.
 */
#include "ZimFixture.h"

#include <algorithm>

#include "shell/MessageTexts.h"
#include "zim/ZimStrings.h"

namespace {

// Spelled out in full because the table test below builds its expected text with LoserMessage
// itself, and so would not notice a changed wording.
const std::string GERMAN_LOSER_PETER = "Es sieht so aus, als wäre diese Runde für Peter nicht gerade ein Erfolg gewesen. "
                                       "Na ja, die nächste wird's bestimmt...";
const std::string ENGLISH_LOSER_TINA = "It seems as if this round was not very successful for Tina. Maybe better luck "
                                       "next time....";

// Every seat played by a person unless a test says otherwise.
class ZimScoring : public ZimTable {
protected:
    ZimScoring()
    {
        for (int seat = 1; seat < SEAT_COUNT; ++seat)
            SetPlaying(seat, true, false);
        Start();
    }

    // The current seat lays `card`, its last, on the discard pile.
    void GoOut(const std::string& card)
    {
        // A computer seat picks its own card, so `card` is not passed on. With one card in hand
        // there is no other it could lay.
        if (doc->Current().Computer != 0) {
            engine->ComputerTurn();
            return;
        }
        LeftClick(At(card), DiscardSpot());
    }
};

struct OutCase {
    const char* why;
    std::vector<int> playing;
    // These seats play but have left the round: InRound is cleared for them and their hands are
    // empty.
    std::vector<int> alreadyOut;
    int seat; // goes out with "H9" on "HZ"
    std::vector<std::vector<std::string>> hands;
    int endRoundWhenOut;
    // The cards left in the other hands (jack 20, ace 11, king 4, queen 3, seven 0) plus 50, 20 or
    // 10 when three, two or one seats remain. Second of four: 3 + 4 + 11 for the cards and 20 for
    // two seats make 38.
    int points;
    // A loser is named only when exactly one seat is left in. A lone player, or a round cut short
    // by the rule, leaves none.
    int loser; // -1: no loser message
    bool roundEnds;
    int nextSeat;
    int computerSeat = -1;
};

TEST_F(ZimScoring, GoingOutScoresTheOtherHandsPlusABonusForTheSeatsStillIn)
{
    const OutCase cases[] = {
        {"first of four", {0, 1, 2, 3}, {}, 1, {{"PB"}, {"H9"}, {"XA"}, {"K7", "X7"}}, 0, 20 + 11 + 50, -1, false, 2},
        {"second of four", {0, 1, 2, 3}, {1}, 2, {{"PD", "PK"}, {}, {"H9"}, {"XA"}}, 0, 3 + 4 + 11 + 20, -1, false, 3},
        {"third of four", {0, 1, 2, 3}, {1, 2}, 3, {{"KB", "KA"}, {}, {}, {"H9"}}, 0, 31 + 10, 0, true, 0},
        {"first of three", {0, 1, 3}, {}, 0, {{"H9"}, {"PD", "PK"}, {}, {"XA"}}, 0, 18 + 20, -1, false, 1},
        {"first of two", {0, 3}, {}, 3, {{"KB", "KA"}, {}, {}, {"H9"}}, 0, 31 + 10, 0, true, 0},
        {"alone at the table", {0}, {}, 0, {{"H9"}}, 0, 0, -1, true, 0},
        {"round ends when out", {0, 1, 2, 3}, {}, 1, {{"PB"}, {"H9"}, {"XA"}, {"K7"}}, 1, 31 + 50, -1, true, 0},
        {"no end with three in", {0, 1, 2, 3}, {2}, 1, {{"PB"}, {"H9"}, {}, {"K7"}}, 1, 20 + 20, -1, false, 3},
        {"computer going out", {0, 1, 2, 3}, {}, 3, {{"PB"}, {"XA"}, {"PK"}, {"H9"}}, 0, 20 + 11 + 4 + 50, -1, false,
         0, 3},
    };
    for (const OutCase& c : cases) {
        // The score checks expect zero for every seat but the one going out, so points from an
        // earlier case must not survive.
        Rebuild();
        for (int seat = 1; seat < SEAT_COUNT; ++seat) {
            bool plays = std::count(c.playing.begin(), c.playing.end(), seat) != 0;
            SetPlaying(seat, plays, seat == c.computerSeat);
        }
        Start();
        doc->settings.RuleEndRoundWhenOut = c.endRoundWhenOut;
        Arrange(c.hands, "HZ");
        for (int seat : c.alreadyOut)
            doc->Seat(seat).InRound = 0;
        doc->CurrentSeat = c.seat;
        // Read after Start, so that only a round begun by the last card counts.
        long rounds = engine->RoundsStarted;

        GoOut("H9");
        EXPECT_EQ(doc->Seat(c.seat).Score, c.points) << c.why;
        EXPECT_EQ(engine->RoundsStarted, rounds + (c.roundEnds ? 1 : 0)) << c.why;
        EXPECT_EQ(doc->CurrentSeat, c.nextSeat) << c.why;
        std::vector<std::string> expected{"karte.wav", "zim.wav"};
        if (c.loser >= 0) {
            expected.push_back("Jiberish.wav");
            expected.push_back("box: " + LoserMessage(ZimStrings(), LANGUAGE_GERMAN, doc->Seat(c.loser).Name));
        }
        // The new round's sound has to come after the loser's box, not before it.
        if (c.roundEnds)
            expected.push_back("karten.wav");
        EXPECT_EQ(Timeline(), expected) << c.why;
        // Out for the rest of the round, or back in the new one.
        EXPECT_EQ(doc->Seat(c.seat).InRound, c.roundEnds ? 1 : 0) << c.why;
        for (int seat = 0; seat < SEAT_COUNT; ++seat)
            EXPECT_EQ(doc->Seat(seat).Score, seat == c.seat ? c.points : 0) << c.why << ", seat " << seat;
    }
}

// Going out takes a seat from the turn order: after seat 3 lays HA the turn skips seat 0 and
// reaches seat 1. The bonus falls from 50 to 20 to 10 as seats leave.
TEST_F(ZimScoring, FourSeatsGoOutOneAfterAnotherUntilTheLoserIsNamed)
{
    Arrange({{"H9"}, {"HK", "PB"}, {"HD", "XA"}, {"HA", "K7", "X7"}}, "HZ");
    GoOut("H9");
    EXPECT_EQ(doc->Seat(0).Score, 4 + 20 + 3 + 11 + 11 + 50);
    ASSERT_EQ(doc->CurrentSeat, 1);
    LeftClick(At("HK"), DiscardSpot());
    LeftClick(At("HD"), DiscardSpot());
    LeftClick(At("HA"), DiscardSpot());
    ASSERT_EQ(doc->CurrentSeat, 1);
    // The next answer of the suit dialog. Seat 2 holds only XA by then, which can follow the jack
    // only if Kreuz is wished.
    suits = {3};
    GoOut("PB"); // any jack fits; wishes Kreuz
    EXPECT_EQ(doc->Seat(1).Score, 11 + 0 + 20);
    ASSERT_EQ(doc->CurrentSeat, 2);
    ClearRecords();
    GoOut("XA");
    EXPECT_EQ(doc->Seat(2).Score, 0 + 10);
    EXPECT_EQ(platform.messages, std::vector<std::string>{ZimText(1110) + "Linda " + ZimText(1111)});
    EXPECT_EQ(doc->Seat(3).Score, 0);
    EXPECT_EQ(doc->CurrentSeat, 0);
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        EXPECT_EQ(doc->Seat(seat).InRound, 1);
        EXPECT_EQ(Hand(seat).size(), 5u);
    }
}

TEST_F(ZimScoring, LoserMessageIsWordForWordInBothLanguages)
{
    struct Case {
        int languageBase;
        int loser;
        std::string text;
    };
    const Case cases[] = {
        {LANGUAGE_GERMAN, 0, GERMAN_LOSER_PETER},
        {LANGUAGE_ENGLISH, 2, ENGLISH_LOSER_TINA},
    };
    for (const Case& c : cases) {
        SetPlaying(1, false);
        SetPlaying(3, false);
        doc->settings.LanguageBase = c.languageBase;
        // Only seats 0 and 2 play, so this yields the other one: loser 0 gives winner 2.
        int winner = 2 - c.loser;
        std::vector<std::vector<std::string>> hands(3);
        hands[winner] = {"H9"};
        hands[c.loser] = {"PK"};
        Arrange(hands, "HZ");
        doc->CurrentSeat = winner;
        GoOut("H9");
        EXPECT_EQ(platform.messages, std::vector<std::string>{c.text});
    }
}

TEST_F(ZimScoring, AGameEndsAtPointsToWinOnlyWhenTheRoundEnds)
{
    doc->settings.PointsToWin = 100;
    SetPlaying(2, false);
    doc->Seat(2).Score = 77; // not playing: left alone
    Arrange({{"KB", "KA"}, {"H9"}, {}, {"XB", "XA", "HK"}}, "HZ");
    doc->Seat(1).Score = 20;
    doc->CurrentSeat = 1;
    GoOut("H9");
    // 106 points, past the mark of 100, yet seats 0 and 3 are still in, so no results are shown
    // until one of them goes out.
    EXPECT_EQ(doc->Seat(1).Score, 20 + 31 + 20 + 11 + 4 + 20);
    EXPECT_EQ(dialogs.gameResults, 0);
    ASSERT_EQ(doc->CurrentSeat, 3);
    LeftClick(At("HK"), DiscardSpot());
    ASSERT_EQ(doc->CurrentSeat, 0);
    LeftClick(At("KB"), DiscardSpot()); // wishes Karo
    ASSERT_EQ(doc->CurrentSeat, 3);
    EXPECT_EQ(dialogs.gameResults, 0);
    LeftClick(At("XB"), DiscardSpot()); // wishes Karo
    ASSERT_EQ(doc->CurrentSeat, 0);
    EXPECT_EQ(dialogs.gameResults, 0);
    long rounds = engine->RoundsStarted;
    GoOut("KA");
    EXPECT_EQ(engine->RoundsStarted, rounds + 1);
    EXPECT_EQ(dialogs.gameResults, 1);
    for (int seat : {0, 1, 3})
        EXPECT_EQ(doc->Seat(seat).Score, 0) << seat;
    EXPECT_EQ(doc->Seat(2).Score, 77);

    // A round below the mark ends without results.
    doc->Seat(1).Score = 99;
    // Seat 0 gets 4 for PK and 10 for the one seat left, and seat 1 stays at 99, so nobody reaches
    // 100.
    Arrange({{"H9"}, {"PK"}, {}, {}}, "HZ");
    SetPlaying(3, false);
    GoOut("H9");
    EXPECT_EQ(dialogs.gameResults, 1);
}

TEST_F(ZimScoring, ARoundEndedForWantOfCardsStillEndsTheGame)
{
    doc->settings.PointsToWin = 100;
    SetPlaying(3, false);
    Arrange({{"P9", "KZ"}, {"X9", "XZ"}}, "HD");
    GiveDrawPileTo(1);
    doc->DrawPile.hasCards = 0;
    doc->Seat(2).InRound = 0; // out of this round with enough points
    doc->Seat(2).Score = 120;
    // Two seats are in the round, so two passes make a full lap and end it. Seat 2 counts for the
    // game's end although it had already left the round.
    engine->OnNextPlayer();
    engine->OnNextPlayer();
    EXPECT_EQ(platform.messages, std::vector<std::string>{ZimText(1101)});
    EXPECT_EQ(dialogs.gameResults, 1);
    EXPECT_EQ(doc->Seat(2).Score, 0);
}

} // namespace
