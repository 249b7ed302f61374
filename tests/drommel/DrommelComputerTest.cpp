/*
 * Runs computer turns through the real engine and checks the table afterwards: cards laid, draws,
 * scores, waits and the seat next in turn. The fixture's onLay hook writes every laid card with
 * its seat into one log, which the tests compare with expected text. ComputerHolds resets hands,
 * scores and log, so that many rows can share one game. Later tests turn more seats into computer
 * seats to check that the turn passes between them and stops at a person.
 */
#include "DrommelFixture.h"

#include <cstdint>
#include <sstream>

namespace {

// Seat 1 is the computer in turn; seats 0, 2 and 3 are people, so its turn
// ends with its draw.
class DrommelComputer : public DrommelTable {
protected:
    DrommelComputer()
    {
        SetPlaying(2, true, false);
        SetPlaying(3, true, false);
        Start();
        engine->onLay = [this](int seat, int card) {
            laid += (laid.empty() ? "" : " ") + std::to_string(seat) + ":" + CardName(card);
        };
    }

    // Seat 1 to move, holding `hand`, with `top` on the discard pile.
    void ComputerHolds(const std::string& hand, const std::string& top)
    {
        Arrange({"KZ", hand, "KD", "PD"}, top);
        // The card it will draw; with an empty discard pile the others stay too.
        if (!top.empty())
            KeepOnDrawPile("K8");
        // Scores start from zero, so that after the turn a seat's score shows just what this turn
        // deducted.
        SetScores({0, 0, 0, 0});
        doc->CurrentSeat = 1;
        laid.clear();
    }

    // The seat's cards laid in order, "seat:card" each.
    std::string laid;
};

// What a computer seat lays in one turn before it draws or goes out; one
// row per rule.
struct TurnCase {
    const char* why;
    std::string top;
    std::string hand;
    std::string laid; // cards in the order laid
    bool out = false; // the last card went: no draw
    bool locks = false;
    bool penalty = false;
    bool wild = true;
    int deducted = 0;
};

std::ostream& operator<<(std::ostream& out, const TurnCase& c)
{
    return out << c.why << ": " << c.top << " | " << c.hand;
}

TEST_F(DrommelComputer, LaysTheDearestFittingCardsThenDraws)
{
    // With the penalty on, XA XK HZ PB K9 lays K9 at once and pays nothing. A red nine then lies
    // on top, so the suit held most follows: XA and XK. HZ and PB do not fit the king of clubs,
    // and the seat draws.
    const TurnCase cases[] = {
        {.why = "ace, then seven, then nothing fits", .top = "HZ", .hand = "HA H7 PZ", .laid = "HA H7"},
        {.why = "most held suit on a red nine, clubs before spades", .top = "H9", .hand = "X7 XK P8 PD HZ",
         .laid = "XK X7"},
        {.why = "same rank before the suit's nine", .top = "X8", .hand = "X9 H8", .laid = "H8"},
        {.why = "a nine on a nine: the lowest nine", .top = "X9", .hand = "P9 K9", .laid = "K9 P9", .out = true},
        {.why = "the suit's nine before a red nine", .top = "PK", .hand = "P9 K9 XA", .laid = "P9 K9 XA",
         .out = true},
        {.why = "a red nine last of all", .top = "PK", .hand = "K9 PA", .laid = "PA K9", .out = true},
        {.why = "no red nine when it is not wild", .top = "HZ", .hand = "H9 PZ", .laid = "PZ", .wild = false},
        {.why = "an empty discard pile: draw", .top = "", .hand = "PA", .laid = ""},

        {.why = "locked: no red nine, no spade either", .top = "P9", .hand = "PA PK", .laid = "", .locks = true},
        {.why = "locked: hearts' nine before diamonds'", .top = "P9", .hand = "K9 H9", .laid = "H9 K9",
         .out = true, .locks = true},
        {.why = "unlocked spade nine is plain", .top = "P9", .hand = "PA HK", .laid = "PA"},

        {.why = "club nine, four cards: draw rather than pay", .top = "X9", .hand = "XA XK HZ PB", .laid = "",
         .penalty = true},
        {.why = "club nine, three cards: the best club, and pay", .top = "X9", .hand = "XA HZ PB", .laid = "XA",
         .penalty = true, .deducted = 18},
        {.why = "club nine: a red nine at once, free", .top = "X9", .hand = "XA XK HZ PB K9", .laid = "K9 XA XK",
         .penalty = true},
        {.why = "club nine without the option is plain", .top = "X9", .hand = "XA XK HZ PB", .laid = "XA XK"},
    };
    for (const TurnCase& c : cases) {
        doc->settings.RuleSpadeNineLocks = c.locks ? 1 : 0;
        doc->settings.RuleClubNinePenalty = c.penalty ? 1 : 0;
        doc->settings.RuleRedSuitNineWild = c.wild ? 1 : 0;
        ComputerHolds(c.hand, c.top);
        // The count is taken before the turn, because the turn changes the hand: HA H7 PZ holds 3,
        // lays 2 and draws 1, which leaves 3 - 2 + 1 = 2.
        int held = doc->Seat(1).hand.GetCount();

        engine->ComputerTurn();

        // Puts the seat in front of each name to match the log, so "HA H7" becomes "1:HA 1:H7",
        // and counts the cards on the way. A row that lays nothing expects an empty log.
        std::istringstream names(c.laid);
        std::string expected;
        int count = 0;
        for (std::string name; names >> name; ++count)
            expected += (expected.empty() ? "" : " ") + std::string("1:") + name;
        EXPECT_EQ(laid, expected) << c;
        EXPECT_EQ(doc->CurrentSeat, 2) << c;
        // A seat that went out has drawn no card, and its score is no longer a mere deduction, so
        // the two checks below do not apply.
        if (c.out) {
            EXPECT_EQ(doc->Seat(1).InRound, 0) << c;
            continue;
        }
        EXPECT_EQ(doc->Seat(1).hand.GetCount(), held - count + 1) << c << ": one card drawn";
        EXPECT_EQ(doc->Seat(1).Score, -c.deducted) << c;
    }
}

TEST_F(DrommelComputer, WaitsBeforeEveryCardBeforeTheDrawAndAfterIt)
{
    doc->settings.ComputerMoveTime = 250;
    ComputerHolds("HA H7 PZ", "HZ");
    engine->ComputerTurn();
    // One wait each before HA, before H7, before the draw and after it; PZ fits neither and adds
    // none.
    EXPECT_EQ(platform.waits, (std::vector<int>{250, 250, 250, 250}));
}

TEST_F(DrommelComputer, LaidCardsShowTheirFacesTheDrawnCardItsBack)
{
    ComputerHolds("HA PZ", "HZ");
    EXPECT_TRUE(doc->Card(CardNamed("HA")).ShowsBack());
    engine->ComputerTurn();
    EXPECT_FALSE(doc->Card(CardNamed("HA")).ShowsBack());
    // HA is gone and K8 drawn; K8 is card 2 and PZ card 20, hence their order.
    EXPECT_EQ(Hand(1), "K8 PZ");
    EXPECT_TRUE(doc->Card(CardNamed("K8")).ShowsBack());
    EXPECT_EQ(doc->Card(CardNamed("K8")).owner, 1);
    EXPECT_EQ(doc->Card(CardNamed("K8")).covered, 1);
}

TEST_F(DrommelComputer, ComputerSeatsPlayInTurnWithAFlatStackUntilThePersonIsDue)
{
    SetPlaying(2, true, true);
    SetPlaying(3, true, true);
    Arrange({"KZ", "PA HK", "PK HD", "P7 H8"}, "PZ");
    // Four cards for four draws: the person's click and one for each computer seat.
    KeepOnDrawPile("K7 K8 XD XZ");
    int busyAtEveryWait = 1;
    // The address of a local variable in the wait callback stands for the stack depth. The
    // extremes start reversed, so that the first wait sets both. If each seat's turn were nested
    // in the one before, the addresses would drift apart from seat to seat; the final check allows
    // less than 2048 bytes between them.
    std::uintptr_t deepest = 0;
    std::uintptr_t shallowest = UINTPTR_MAX;
    platform.onWait = [&](int) {
        char marker = 0;
        auto here = reinterpret_cast<std::uintptr_t>(&marker);
        deepest = std::max(deepest, here);
        shallowest = std::min(shallowest, here);
        // Starts at 1 and is only ever ANDed, so a single wait without the busy flag leaves it at
        // 0 for good.
        busyAtEveryWait &= frame.ComputerBusy;
        // A second start while the computer plays changes nothing.
        engine->ComputerTurn();
    };

    ClickDrawPile();

    EXPECT_EQ(laid, "1:PA 2:PK 3:P7");
    EXPECT_EQ(doc->CurrentSeat, 0);
    EXPECT_EQ(platform.waits.size(), 9u); // each seat: a card, the draw, after it
    EXPECT_EQ(busyAtEveryWait, 1);
    EXPECT_EQ(frame.ComputerBusy, 0);
    EXPECT_LT(deepest - shallowest, 2048u);
}

TEST_F(DrommelComputer, AComputerSeatGoingOutHandsTheTurnOn)
{
    SetPlaying(2, true, true);
    Arrange({"KZ", "HA", "HK XZ", "PD"}, "HZ");
    KeepOnDrawPile("K7 K8");
    doc->CurrentSeat = 1;
    engine->ComputerTurn();
    EXPECT_EQ(laid, "1:HA 2:HK");
    EXPECT_EQ(doc->Seat(1).InRound, 0);
    // The cards the others still hold count for the seat going out: PD 3, HK 4, KZ and XZ 0, and
    // 50 on top, 57 in all. HK is included because the score is settled before seat 2 lays it.
    EXPECT_EQ(doc->Seat(1).Score, 3 + 4 + 0 + 50);
    EXPECT_EQ(doc->CurrentSeat, 3);
}

} // namespace
