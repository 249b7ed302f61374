/*
 * Checks a single turn: which cards the pile takes under each option, what a refusal looks and
 * sounds like, and what the black nines do. The tests arrange hands and a top card, set the
 * options and play through mouse clicks, then read the timeline of sounds and boxes, the status
 * line and the scores. Laying leaves the turn with the seat, while drawing passes it on. Since
 * Arrange clears the records, each timeline holds just the moves made after it, unless a test
 * clears them again midway.
 */
#include "DrommelFixture.h"

#include <ostream>

namespace {

const std::string FALSCH = "falsch.wav";
const std::string KARTE = "karte.wav";

// Every seat played by a person, so nothing moves on its own.
class DrommelTurn : public DrommelTable {
protected:
    DrommelTurn()
    {
        for (int seat = 1; seat < SEAT_COUNT; ++seat)
            SetPlaying(seat, true, false);
        Start();
    }

    // Can be called after the deal, as the options are looked up when a card is laid. Code that
    // also expects a matching status line must call it before Arrange, which shows the status.
    void SetRules(bool wild, bool locks, bool penalty)
    {
        doc->settings.RuleRedSuitNineWild = wild ? 1 : 0;
        doc->settings.RuleSpadeNineLocks = locks ? 1 : 0;
        doc->settings.RuleClubNinePenalty = penalty ? 1 : 0;
    }
};

// One row per rule: the top card, the options, the card dropped on the pile
// and the refusal shown (0: laid).
struct DropCase {
    const char* why;
    std::string top;
    std::string card;
    bool wild = true;
    bool locks = false;
    int refusal = 0;
};

std::ostream& operator<<(std::ostream& out, const DropCase& c)
{
    return out << c.why << ": " << c.card << " on " << c.top;
}

TEST_F(DrommelTurn, ADroppedCardIsLaidOrExplainedAndSentBack)
{
    // The lock is stronger than a match: PK fits P9 by suit and X9 fits it by rank, yet both are
    // refused. A red nine goes on it even when it is not wild.
    const DropCase cases[] = {
        {.why = "same suit", .top = "HZ", .card = "HK"},
        {.why = "same rank", .top = "HZ", .card = "PZ"},
        {.why = "neither", .top = "HZ", .card = "PK", .refusal = 1092},
        {.why = "sevens, eights and jacks are plain cards", .top = "H7", .card = "PB", .refusal = 1092},
        {.why = "anything on a red nine, all options off", .top = "K9", .card = "X7", .wild = false},
        {.why = "anything on a red nine, lock on", .top = "H9", .card = "P9", .locks = true},
        {.why = "wild red nine on any card", .top = "PK", .card = "K9"},
        {.why = "tame red nine needs a match", .top = "PK", .card = "H9", .wild = false, .refusal = 1092},
        {.why = "locked pile refuses a spade", .top = "P9", .card = "PK", .locks = true, .refusal = 1093},
        {.why = "locked pile refuses the club nine", .top = "P9", .card = "X9", .locks = true, .refusal = 1093},
        {.why = "a red nine opens the lock, even tame", .top = "P9", .card = "H9", .wild = false, .locks = true},
        {.why = "unlocked spade nine is a plain card", .top = "P9", .card = "PK"},
    };
    for (const DropCase& c : cases) {
        SetRules(c.wild, c.locks, false);
        // The card is the first of two, so that a refused one goes back covered.
        std::string other = CardNamed(c.card) < CardNamed("XA") ? "XA" : "K7";
        Arrange({c.card + " " + other, "KZ"}, c.top);
        CCard& card = doc->Card(CardNamed(c.card));
        // Taken before the click, as the drag moves the card.
        int homeX = card.x;
        int covered = card.covered;

        bool laid = Lay(c.card);

        EXPECT_EQ(laid, c.refusal == 0) << c;
        if (laid) {
            EXPECT_EQ(platform.messages, std::vector<std::string>{}) << c;
            // Only the first sound is compared, because some cards add another: P9 with the lock
            // on also plays he2.wav.
            EXPECT_EQ(Timeline().front(), KARTE) << c;
        } else {
            EXPECT_EQ(Timeline(), (std::vector<std::string>{FALSCH, Box(c.refusal), "zurueck.wav"})) << c;
        }
        EXPECT_EQ(Top(), laid ? c.card : c.top) << c;
        if (!laid) {
            // A refused card must return to its old place, under its neighbour and still owned by
            // the seat.
            EXPECT_EQ(card.x, homeX) << c;
            EXPECT_EQ(card.covered, covered) << c;
            EXPECT_EQ(card.owner, 0) << c;
        }
        // Laying never passes the turn.
        EXPECT_EQ(doc->CurrentSeat, 0) << c;
        EXPECT_EQ(engine->MovingCard(), 0) << c;
        EXPECT_FALSE(host.captured) << c;
    }
}

TEST_F(DrommelTurn, RefusalsSpeakTheLanguageOfTheTexts)
{
    doc->settings.LanguageBase = LANGUAGE_ENGLISH;
    SetRules(true, true, false);
    Arrange({"PK XA", "KZ"}, "P9");
    EXPECT_FALSE(Lay("PK"));
    // 5093 is the English text at the same offset as the German 1093.
    EXPECT_EQ(platform.messages, std::vector<std::string>{DrommelText(5093)});
}

TEST_F(DrommelTurn, ASeatLaysAsManyCardsAsFitThenDrawsAndTheTurnPasses)
{
    Arrange({"HZ HK PK XK X8", "XZ", "K7", "X7"}, "H8");
    KeepOnDrawPile("PA");
    // HK fits H8 by suit, PK and XK follow by rank, and X8 fits XK by suit. Four cards go in one
    // turn, so there is no limit of one.
    EXPECT_TRUE(Lay("HK"));
    EXPECT_TRUE(Lay("PK"));
    EXPECT_TRUE(Lay("XK"));
    EXPECT_TRUE(Lay("X8"));
    EXPECT_EQ(Hand(0), "HZ");
    EXPECT_EQ(doc->CurrentSeat, 0);
    // The last card shows whole, at the front of the hand.
    EXPECT_EQ(doc->Card(CardNamed("HZ")).x, 100);
    EXPECT_EQ(doc->Card(CardNamed("HZ")).covered, 0);
    ClearRecords();

    ClickDrawPile();

    EXPECT_EQ(Hand(0), "HZ PA");
    const CCard& drawn = doc->Card(CardNamed("PA"));
    EXPECT_EQ(drawn.owner, 0);
    EXPECT_EQ(drawn.inHand, 1);
    // Second place in the hand: 100 + 18. HZ is now overlapped by it and counts as covered again.
    EXPECT_EQ(drawn.x, 118);
    EXPECT_EQ(doc->Card(CardNamed("HZ")).covered, 1);
    EXPECT_EQ(doc->CurrentSeat, 1);
    // Drawing makes no sound and shows no box.
    EXPECT_EQ(Timeline(), std::vector<std::string>{});
    // The next seat plays on the card left on top.
    EXPECT_TRUE(Lay("XZ"));
}

TEST_F(DrommelTurn, TheSpadeNineLocksThePileUntilARedNine)
{
    SetRules(false, true, false);
    Arrange({"P9 XA", "PK H9 XZ", "KZ"}, "PZ");
    // P9 fits PZ by suit; wild nines are off here, so H9 below gets through by opening the lock
    // and not by being wild.
    EXPECT_TRUE(Lay("P9"));
    EXPECT_EQ(Timeline(), (std::vector<std::string>{KARTE, "he2.wav"}));
    EXPECT_EQ(Status(), "Stapel gesperrt");
    ClickDrawPile();
    ASSERT_EQ(doc->CurrentSeat, 1) << "drawing is never refused by the lock";
    // Drops the sound of P9, so that the refusal is the only message left to compare.
    ClearRecords();
    EXPECT_FALSE(Lay("PK"));
    EXPECT_EQ(platform.messages, std::vector<std::string>{DrommelText(1093)});
    EXPECT_TRUE(Lay("H9"));
    // A single space is the status when no nine needs a notice.
    EXPECT_EQ(Status(), " ");
    EXPECT_TRUE(Lay("PK")) << "anything on a red nine";
}

// The lock option is off by default, so P9 gives neither the second sound nor the notice.
TEST_F(DrommelTurn, AnUnlockedSpadeNinePlaysNoSound)
{
    Arrange({"P9 XA", "KZ"}, "PZ");
    EXPECT_TRUE(Lay("P9"));
    EXPECT_EQ(Timeline(), std::vector<std::string>{KARTE});
    EXPECT_EQ(Status(), " ");
}

// Laying on the club nine with the deduction on: what it costs and says.
struct DeductionCase {
    const char* why;
    std::string hand;
    std::string card;
    int languageBase;
    int scoreBefore;
    int penalty; // -1: no deduction
    std::string message;
};

// The cards left are counted after laying: XZ from a hand of four leaves three, which costs 3 * 9
// = 27. Seat 1 starts with 7 points to show that only the seat that laid pays.
TEST_F(DrommelTurn, LayingOnTheClubNineCostsNinePointsForEveryCardLeft)
{
    const DeductionCase cases[] = {
        {"ten of clubs from four cards", "XZ HA KA PA", "XZ", LANGUAGE_GERMAN, 40, 27,
         "27 Punkte werden Peter abgezogen, weil auf eine Kreuz-Neun keine Rote Neun gelegt wurde."},
        {"in English", "XZ HA KA PA", "XZ", LANGUAGE_ENGLISH, 40, 27,
         "27 points will be deducted from Peter's account, because no Red Nine was laid on a Clubs Nine."},
        {"the score goes below zero", "XZ HA", "XZ", LANGUAGE_GERMAN, 5, 9,
         "9 Punkte werden Peter abgezogen, weil auf eine Kreuz-Neun keine Rote Neun gelegt wurde."},
        {"the spade nine pays like any card", "P9 HA KA", "P9", LANGUAGE_GERMAN, 0, 18,
         "18 Punkte werden Peter abgezogen, weil auf eine Kreuz-Neun keine Rote Neun gelegt wurde."},
        {"a red nine costs nothing", "H9 HA KA", "H9", LANGUAGE_GERMAN, 0, -1, ""},
    };
    for (const DeductionCase& c : cases) {
        SetRules(true, false, true);
        doc->settings.LanguageBase = c.languageBase;
        // Comes after the options and the language, because Arrange shows the status line checked
        // next.
        Arrange({c.hand, "KZ"}, "X9");
        EXPECT_EQ(Status(), c.languageBase == LANGUAGE_GERMAN ? "ACHTUNG: Kreuz Neun" : "Attention: Clubs Nine");
        SetScores({c.scoreBefore, 7, 0, 0});

        ASSERT_TRUE(Lay(c.card)) << c.why;

        std::vector<std::string> expected{KARTE};
        // The deduction follows the sound of the card, first its own sound and then the box.
        if (c.penalty >= 0)
            expected = {KARTE, "o.wav", "box: " + c.message};
        EXPECT_EQ(Timeline(), expected) << c.why;
        // A penalty of -1 stands for no deduction and is counted as 0 here. In the third row 5 - 9
        // leaves -4, as the score has no floor.
        EXPECT_EQ(Scores(), (std::array<int, SEAT_COUNT>{c.scoreBefore - std::max(c.penalty, 0), 7, 0, 0})) << c.why;
        EXPECT_EQ(Status(), " ") << c.why;
        EXPECT_EQ(doc->CurrentSeat, 0) << c.why;
    }
}

TEST_F(DrommelTurn, TheClubNineWarnsAndItsThreatPassesToWhoeverLaysOnIt)
{
    SetRules(true, false, true);
    Arrange({"X9 XA", "XZ KA", "KZ"}, "XK");
    EXPECT_TRUE(Lay("X9"));
    EXPECT_EQ(Timeline(), (std::vector<std::string>{KARTE, "he1.wav"}));
    EXPECT_EQ(Status(), "ACHTUNG: Kreuz Neun");
    // Seat 0 laid the club nine itself; drawing passes the threat on.
    ClickDrawPile();
    ASSERT_EQ(doc->CurrentSeat, 1);
    ClearRecords();
    EXPECT_TRUE(Lay("XZ"));
    EXPECT_EQ(doc->Seat(1).Score, -9);
    EXPECT_EQ(doc->Seat(0).Score, 0);
}

TEST_F(DrommelTurn, GoingOutOnTheClubNineIsToldItCostsNothingAndThenScores)
{
    SetRules(true, false, true);
    SetPlaying(2, false);
    SetPlaying(3, false);
    Arrange({"XZ", "KA"}, "X9");
    long rounds = engine->RoundsStarted;
    // A bare click and not Lay, since the last card ends the round and the new deal replaces the
    // discard pile.
    LeftClick(At("XZ"), DiscardSpot());
    std::vector<std::string> timeline = Timeline();
    // Guards the two lookups below. The list is longer than three, because the end of the round
    // adds entries of its own.
    ASSERT_GE(timeline.size(), 3u);
    EXPECT_EQ(timeline[1], "o.wav");
    EXPECT_EQ(timeline[2], "box: 0 Punkte werden Peter abgezogen, weil auf eine Kreuz-Neun keine Rote Neun gelegt wurde.");
    // The deduction is 0 times 9. After it come 11 for KA and 10 for the one seat still in.
    EXPECT_EQ(doc->Seat(0).Score, 11 + 10);
    EXPECT_EQ(engine->RoundsStarted, rounds + 1);
}

TEST_F(DrommelTurn, TheFirstOpenCardIsJudgedLikeAnyTopCard)
{
    SetRules(true, true, false);
    // No top card is laid, so the first one can be turned up by the engine itself.
    Arrange({"PK", "KZ"}, "");
    KeepOnDrawPile("P9");
    engine->TurnUpCard(-1);
    // Arrange showed the status for an empty pile, so it has to be shown again for P9.
    engine->ShowNineStatus();
    EXPECT_EQ(Top(), "P9");
    EXPECT_EQ(Status(), "Stapel gesperrt");
    // PK fits P9 by suit, so only the lock can refuse it.
    EXPECT_FALSE(Lay("PK"));
}

TEST_F(DrommelTurn, AnEmptyDiscardPileTakesAnyCard)
{
    Arrange({"PK XA", "KZ"}, "");
    // PK has no card to match and none is needed; the pile grows from 0 to 1, which Lay reports as
    // taken.
    EXPECT_TRUE(Lay("PK"));
}

} // namespace
