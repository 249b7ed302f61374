/*
 * Tests what the memory of past moves concludes about the hands of the seats. The memory is shown
 * the table with Catch and a seat's choice with Decided; Clue then gives back groups for a seat,
 * each a count of cards and a mask of the cards none of them can be. The first tests set up single
 * positions by hand. The last one plays whole rounds through a chooser that feeds the memory and
 * asks at each decision whether the clues still admit the hands as they are.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RuleBits.h"
#include "ZimFixture.h"
#include "zim/ComputerChoice.h"
#include "zim/MoveMemory.h"
#include "zim/ZimChooser.h"
#include "zim/ZimEngine.h"
#include "zim/ZimSelfPlay.h"

using namespace zim;

namespace {

CCardMask MaskNamed(const std::string& names)
{
    CCardMask cards = 0;
    for (int card : CardsNamed(names))
        cards |= CardBit(card);
    return cards;
}

std::string NamesOfMask(CCardMask cards)
{
    // The step cards & (cards - 1) clears the lowest set bit, so the loop runs once for each card
    // and ends at 0: binary 1100 gives 1000, then 0. The names come out by rising card number, so
    // equal masks give equal text and a failed comparison reads as card names.
    std::vector<int> numbers;
    for (; cards != 0; cards &= cards - 1)
        numbers.push_back(LowestCard(cards));
    return CardNames(numbers);
}

// These bits must match the order in which SetRules reads them. Its fifth bit, 16, ends the round
// when a player is out and is not needed by the single decisions here.
constexpr int LAY_AFTER_DRAW = 1;
constexpr int EIGHT_ON_EIGHT = 2;
constexpr int JACK_ALWAYS = 4;
constexpr int FIRST_JACK_FREE = 8;

// One decision of seat 1 and what it tells of the cards seat 1 holds.
struct ClueCase {
    const char* why;
    int rules;
    const char* hand;
    const char* top;
    // The fields with defaults describe the plain situation, so a row names just what differs from
    // it. Designated initializers must follow the order of declaration, so moving a field means
    // moving it in the rows too.
    int wish = 0;
    int pendingDraws = 0;
    bool drawn = false;
    bool firstJackFree = false;
    bool normal = true;
    const char* choice; // a card's name, "draw" or "pass"
    const char* barred; // what the seat's cards are not
};

class ZimMoveMemory : public ZimTable {
protected:
    // Seat 1 to move, holding `hand`, on `top`.
    void SeatOneOn(int rules, const std::string& hand, const std::string& top)
    {
        SetRules(*doc, rules);
        Arrange({{"XK", "XD"}, {hand}, {"XZ"}, {"X9"}}, top);
        doc->CurrentSeat = 1;
    }
};

std::string ChoiceName(int choice)
{
    // A choice is either one of the two special values or the number of the card to lay.
    return choice == CHOICE_DRAW ? "draw" : choice == CHOICE_PASS_EIGHT ? "pass" : CardName(choice);
}

TEST_F(ZimMoveMemory, ANormalSeatsChoiceBarsTheCardsItWouldHaveLaidFirst)
{
    // In the first row K7 KA PD has nothing to lay on H9, so the draw bars whatever could have
    // been laid: 8 Herz cards, the 3 other nines and the 3 other jacks, 14 in all. Where a card is
    // laid instead, the barred ones are those the normal player would have preferred to it, as HK
    // and HA before HD.
    const ClueCase cases[] = {
        {.why = "drew on a nine: no Herz, no nine, no jack", .rules = JACK_ALWAYS, .hand = "K7 KA PD", .top = "H9",
         .choice = "draw", .barred = "H7 H8 H9 HZ HB HD HK HA K9 P9 X9 KB PB XB"},
        {.why = "without the jack rule only the top's jack could have been laid", .rules = 0, .hand = "K7 KA PD",
         .top = "H9", .choice = "draw", .barred = "H7 H8 H9 HZ HB HD HK HA K9 P9 X9"},
        {.why = "the queen of the top's suit: no ace or king of it", .rules = JACK_ALWAYS, .hand = "HD K8 PA",
         .top = "H9", .choice = "HD", .barred = "HK HA"},
        {.why = "another suit's nine: none of the top's suit but its jack, no nine before it",
         .rules = JACK_ALWAYS, .hand = "P9 XA", .top = "H9", .choice = "P9",
         .barred = "H7 H8 H9 HZ HD HK HA K9"},
        {.why = "passed on an eight: no eight", .rules = EIGHT_ON_EIGHT | JACK_ALWAYS, .hand = "K7 PA", .top = "H8",
         .choice = "pass", .barred = "K8 H8 P8 X8"},
        {.why = "drew on a seven: no seven", .rules = JACK_ALWAYS, .hand = "K8 HA", .top = "H7", .pendingDraws = 2,
         .choice = "draw", .barred = "K7 H7 P7 X7"},
        {.why = "drew on a wish: none of the wished suit, no jack", .rules = JACK_ALWAYS, .hand = "K7 HA", .top = "HB",
         .wish = 4, .choice = "draw", .barred = "KB HB P7 P8 P9 PZ PB PD PK PA XB"},
        {.why = "anything on the first jack: the first card of the hand", .rules = JACK_ALWAYS | FIRST_JACK_FREE,
         .hand = "HZ XA", .top = "HB", .firstJackFree = true, .choice = "HZ",
         .barred = "K7 K8 K9 KZ KB KD KK KA H7 H8 H9"},
        {.why = "passing after the draw bars the drawn card too", .rules = LAY_AFTER_DRAW | JACK_ALWAYS,
         .hand = "K7 KA PD", .top = "H9", .drawn = true, .choice = "draw",
         .barred = "H7 H8 H9 HZ HB HD HK HA K9 P9 X9 KB PB XB"},
        {.why = "a strong seat may draw by choice: nothing", .rules = JACK_ALWAYS, .hand = "K7 KA PD", .top = "H9",
         .normal = false, .choice = "draw", .barred = ""},
    };
    for (const ClueCase& c : cases) {
        SeatOneOn(c.rules, c.hand, c.top);
        // Arrange sets only the cards here; the wish, the open draws and the flags are part of the
        // decision too and are written for every row, so nothing carries over from the row before.
        doc->WishedSuit = c.wish;
        doc->PendingDraws = c.pendingDraws;
        doc->SevenActive = c.pendingDraws > 0 ? 1 : 0;
        doc->Seat(1).HasDrawn = c.drawn ? 1 : 0;
        doc->DrawnThisClick = c.drawn ? 1 : 0;
        doc->FirstJackFree = c.firstJackFree ? 1 : 0;
        int choice = ChooseCard(*doc);
        // The clue is derived from this choice, so a row whose choice differs stops the test
        // before its barred cards are compared.
        ASSERT_EQ(ChoiceName(choice), c.choice) << c.why;
        CZimMoveMemory memory;
        memory.Catch(*doc);
        memory.Decided(*doc, choice, c.normal);
        const CZimHandClue& clue = memory.Clue(1);
        // The chosen card is still in the hand, as nothing carries out the move here. The group
        // must count what stays behind: HD laid from HD K8 PA leaves 2, while a draw leaves all 3.
        int held = doc->Seat(1).hand.GetCount() - (choice > 0 ? 1 : 0);
        // An empty list means that no group may be formed at all, not a group that bars nothing.
        if (*c.barred == '\0') {
            EXPECT_EQ(clue.Groups(), 0) << c.why;
            continue;
        }
        ASSERT_EQ(clue.Groups(), 1) << c.why;
        EXPECT_EQ(NamesOfMask(clue.Group(0).barred), NamesOfMask(MaskNamed(c.barred))) << c.why;
        EXPECT_EQ(clue.Group(0).count, held) << c.why;
    }
}

TEST_F(ZimMoveMemory, CardsDrawnAfterAFactMayBeAnyAndLaidOnesLeaveTheirGroup)
{
    SeatOneOn(JACK_ALWAYS, "K7 KA PD", "H9");
    CZimMoveMemory memory;
    memory.Catch(*doc);
    memory.Decided(*doc, CHOICE_DRAW, true);
    doc->DrawPile.Remove(CardNamed("HK"));
    doc->GiveToSeat(CardNamed("HK"), 1);
    doc->CurrentSeat = 2;
    memory.Catch(*doc);
    // Seat 1 now holds four cards, but the fact learned from its draw covers the three it held
    // then.
    EXPECT_EQ(memory.Clue(1).Grouped(), 3) << "the drawn card joins no group";

    // The drawn king can only have come from the cards drawn since.
    doc->CurrentSeat = 1;
    // HK is barred from the group, being a Herz card that could have been laid on H9, so the group
    // keeps its 3. K7 is not barred and may have been one of the three, so laying it lowers the
    // count to 2. Both decisions are passed as not normal, so they add no facts of their own.
    doc->TakeFromSeat(CardNamed("HK"));
    memory.Decided(*doc, CardNamed("HK"), false);
    EXPECT_EQ(memory.Clue(1).Grouped(), 3);
    doc->TakeFromSeat(CardNamed("K7"));
    memory.Decided(*doc, CardNamed("K7"), false);
    EXPECT_EQ(memory.Clue(1).Grouped(), 2);
}

TEST_F(ZimMoveMemory, CardsThatWentBackToTheDrawPileWereInNoHand)
{
    SeatOneOn(JACK_ALWAYS, "K7 KA PD", "H9");
    // H9 is taken off and pushed again last, which puts P7 and PA beneath it. The memory has to
    // see them there first to notice later that they have left the pile.
    doc->DiscardPile.RemoveTop();
    for (const char* card : {"P7", "PA", "H9"}) {
        doc->DrawPile.Remove(CardNamed(card));
        doc->DiscardPile.Push(CardNamed(card));
    }
    CZimMoveMemory memory;
    memory.Catch(*doc);
    // Seat 1 draws and the discard pile goes back under the draw pile; the
    // new card may be one of them.
    for (const char* card : {"P7", "PA"}) {
        doc->DiscardPile.Remove(CardNamed(card));
        doc->DrawPile.Push(CardNamed(card));
    }
    doc->DrawPile.Remove(CardNamed("PA"));
    doc->GiveToSeat(CardNamed("PA"), 1);
    memory.Catch(*doc);
    // P7 and PA lay on the discard pile while the seats held their cards, so this bars them for
    // all four seats and not just for the one that drew.
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        ASSERT_EQ(memory.Clue(seat).Groups(), 1) << seat;
        EXPECT_EQ(memory.Clue(seat).Group(0).barred, MaskNamed("P7 PA")) << seat;
    }
    // Seat 0 still has its two cards. Seat 1 has four, among them PA itself, which is why the new
    // card must stay outside the group.
    EXPECT_EQ(memory.Clue(0).Grouped(), 2);
    EXPECT_EQ(memory.Clue(1).Grouped(), 3) << "the card drawn after the refill may be any";
}

// Whether `hand` may be the hand the clue tells of: the groups, oldest (most
// barred) first, can each be filled from the hand's cards.
bool MayHold(const CZimHandClue& clue, CCardMask hand)
{
    // The count adds up over the groups because a card can fill one place only. Two places that
    // bar Herz and one that bars nothing fit K7 H9 PD: 2 cards for 2 places, then 3 for 3. Three
    // places that bar Herz do not fit, as 2 is below 3. The running sum is enough because a later
    // group admits every card an earlier one does.
    int needed = 0;
    for (int index = 0; index < clue.Groups(); ++index) {
        needed += clue.Group(index).count;
        if (CardsIn(hand & ~clue.Group(index).barred) < needed)
            return false;
    }
    return CardsIn(hand) >= needed;
}

// Seat 0 draws by choice at every other decision it may; the others play as
// the normal player. At every decision the memory must still allow every
// hand as it truly is.
class CMemoryCheck final : public CZimChooser {
public:
    int ChooseCard(const CZimDoc& doc) override
    {
        // Catch must come before the check and the decision, so that the memory knows of the cards
        // moved since the last call.
        memory.Catch(doc);
        CheckHands(doc);
        int seat = doc.CurrentSeat;
        int choice = zim::ChooseCard(doc);
        bool onEight = doc.settings.RuleEightOnEight != 0 && doc.EightServed == 0 && doc.DiscardPile.Top() > 0 &&
                       doc.Card(doc.DiscardPile.Top()).rank == RANK_EIGHT;
        // The counter stands last in the condition, so it rises only at decisions where a draw may
        // be put in; the second, fourth and so on become draws. An eight still to be answered
        // under eight on eight keeps its normal choice.
        if (seat == 0 && choice >= 0 && !onEight && ++m_seatZeroTurns % 2 == 0)
            choice = CHOICE_DRAW;
        // Seat 0 is reported as not normal because it may draw while holding a card it could lay.
        // Taken as a normal draw, that would bar cards it really has.
        memory.Decided(doc, choice, seat != 0);
        return choice;
    }
    int ChooseWish(const CZimDoc& doc) override { return MostHeldSuit(doc); }
    void RoundBegins() override { memory.RoundBegins(); }

    void CheckHands(const CZimDoc& doc)
    {
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            CCardMask hand = 0;
            doc.Seat(seat).hand.ForEach([&](int card) { hand |= CardBit(card); });
            EXPECT_TRUE(MayHold(memory.Clue(seat), hand)) << "seat " << seat;
            // A clue without groups admits any hand, so the check alone would also pass for a
            // memory that never learns. This sum shows that there was something to check.
            grouped += memory.Clue(seat).Grouped();
        }
    }

    CZimMoveMemory memory;
    long grouped = 0;

private:
    int m_seatZeroTurns = 0;
};

TEST(ZimMoveMemoryPlay, NeverRulesOutTheHandASeatHolds)
{
    // All 32 combinations of the five rule bits are played, each with its own seed so that a
    // failure can be repeated. Every third one seats only 0 and 2.
    for (int rules = 0; rules < 32; ++rules) {
        CMemoryCheck check;
        CZimSelfPlayOptions options;
        options.request.rounds = 25;
        options.request.seed = 900 + rules;
        if (rules % 3 == 0)
            options.request.seats = {0, 2};
        options.configure = [&](CZimEngine& engine) {
            SetRules(engine.Document(), rules);
            // The engine gets a pointer to the check, which therefore has to live until the
            // self-play has returned.
            engine.chooser = &check;
        };
        RunZimSelfPlay(options);
        EXPECT_GT(check.grouped, 100) << "rules " << rules;
    }
}

} // namespace
