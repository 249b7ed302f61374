/*
 * Tests how the computer seat picks a card, from the helpers that search a hand up to whole
 * sequences of choices. Tables fix the results of FindInHand and MostHeldSuit, and PlayOut feeds
 * each chosen card back as the new top card to expose the full order of preference. A random test
 * then compares ChooseCard with CanLay over many situations. No engine or window takes part: a
 * hand and a CDrommelTurn are all the choice needs.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <sstream>

#include "tests/support/CardNames.h"
#include "cards/CardList.h"
#include "drommel/ComputerChoice.h"
#include "drommel/TurnRules.h"

using namespace drommel;

namespace {

// The hand is sorted by card number, so the lowest match is the first one met. Of XA, HA and PA
// (32, 16 and 24) the search for any ace returns HA, whatever order the row lists them in.
TEST(DrommelComputer, FindInHandTakesTheLowestMatch)
{
    struct Case {
        const char* why;
        std::string hand;
        int suit;
        int rank;
        std::string found; // "" for none
    };
    const Case cases[] = {
        {"suit and rank", "H7 HA PA", SUIT_HEARTS, RANK_ACE, "HA"},
        {"any suit: lowest number", "XA HA PA", SUIT_ANY, RANK_ACE, "HA"},
        {"any rank: first of the suit", "PZ PA P7", SUIT_SPADES, RANK_ANY, "P7"},
        {"anything: first card", "XK H8 PA", SUIT_ANY, RANK_ANY, "H8"},
        {"no match", "XK H8 PA", SUIT_DIAMONDS, RANK_ANY, ""},
        {"empty hand", "", SUIT_ANY, RANK_ANY, ""},
    };
    for (const Case& c : cases) {
        CCardList hand;
        Deal(hand, c.hand);
        int found = FindInHand(hand, c.suit, c.rank);
        // FindInHand reports -1 for no match, while CardNamed("") would give 0, so an empty
        // expectation is translated separately.
        EXPECT_EQ(found, c.found.empty() ? -1 : CardNamed(c.found)) << c.why;
    }
}

// The tie order differs from the order of card numbers, where diamonds come before hearts and
// spades before clubs. With X7 XK P8 PD HZ, clubs and spades both count two and clubs win; an
// empty hand ties at zero and gives hearts.
TEST(DrommelComputer, MostHeldSuitBreaksTiesHeartsDiamondsClubsSpades)
{
    struct Case {
        const char* why;
        std::string hand;
        int suit;
    };
    const Case cases[] = {
        {"empty hand", "", SUIT_HEARTS},
        {"clear majority", "P7 PA H7", SUIT_SPADES},
        {"hearts before diamonds", "K7 H7", SUIT_HEARTS},
        {"diamonds before clubs", "X7 K7", SUIT_DIAMONDS},
        {"clubs before spades", "X7 XK P8 PD HZ", SUIT_CLUBS},
        {"only spades", "PZ", SUIT_SPADES},
    };
    for (const Case& c : cases) {
        CCardList hand;
        Deal(hand, c.hand);
        EXPECT_EQ(MostHeldSuit(hand), c.suit) << c.why;
    }
}

// Lets the seat choose, lays each card chosen onto the pile and chooses
// again, as a computer turn does; ends at "draw" or "out" (hand empty).
std::string PlayOut(const std::string& top, const std::string& cards, const CDrommelRules& rules)
{
    CCardList hand;
    Deal(hand, cards);
    CDrommelTurn turn{.top = CardNamed(top), .rules = rules};
    std::string laid;
    // Each pass either returns or removes one card, so the loop ends. That relies on the choice
    // being a card of the hand, which IndexOf must find.
    while (hand.GetCount() > 0) {
        int card = ChooseCard(hand, turn);
        if (card == DRAW_INSTEAD)
            return laid + "draw";
        hand.RemoveAt(hand.IndexOf(card));
        // The next choice is judged against the card just laid. This lets one row show several
        // preferences: on HZ, the hand HA H7 PZ gives HA, then H7, and then draws because PZ fits
        // neither suit nor rank.
        turn.top = card;
        laid += CardName(card) + " ";
    }
    return laid + "out";
}

// The defaults are wild red nines without lock or penalty, so a row names only the rules it
// changes. Designated initializers must follow the order of declaration, which is why laid comes
// last in each row.
struct ChoiceCase {
    const char* why;
    std::string top;
    std::string hand;
    bool wild = true;
    bool locks = false;
    bool penalty = false;
    std::string laid;
};

// Lets a failing expectation print its row, with "nothing" standing for an empty pile.
std::ostream& operator<<(std::ostream& out, const ChoiceCase& c)
{
    return out << c.why << ": " << (c.top.empty() ? "nothing" : c.top) << " | " << c.hand;
}

TEST(DrommelComputer, ChoosesInItsOrderOfPreference)
{
    // Each laid text ends in "draw" or "out". In the row with XA H9 K9 P7 on the club nine, H9
    // goes first, K9 follows as a nine on a nine, and then clubs and spades tie at one card each.
    // Clubs win the tie, so XA is laid, and P7 does not fit it. Without lock or penalty the lowest
    // nine goes first instead, K9 before H9.
    const ChoiceCase cases[] = {
        {.why = "suit's dearest first, then draws though a ten of spades is left", .top = "HZ", .hand = "HA H7 PZ",
         .laid = "HA H7 draw"},
        {.why = "within the suit: ace, king, queen, jack, then seven, eight, ten", .top = "HZ", .hand = "H7 H8 HB HD HK HA",
         .laid = "HA HK HD HB H7 H8 out"},
        {.why = "on a red nine the suit held most, clubs before spades", .top = "H9", .hand = "X7 XK P8 PD HZ",
         .laid = "XK X7 draw"},
        {.why = "same rank changes suit before the suit's nine", .top = "X8", .hand = "X9 H8", .laid = "H8 draw"},
        {.why = "the suit's nine before a red nine", .top = "PZ", .hand = "K9 P9", .laid = "P9 K9 out"},
        {.why = "red nine as the last resort", .top = "PZ", .hand = "H9 XA", .laid = "H9 XA out"},
        {.why = "a tame red nine is not laid off suit", .top = "PZ", .hand = "H9 XA", .wild = false, .laid = "draw"},
        {.why = "on a nine the lowest nine goes, even a red one", .top = "X9", .hand = "K9 H9 PA", .laid = "K9 H9 PA out"},
        {.why = "empty discard pile: draw", .top = "", .hand = "HA", .laid = "draw"},

        {.why = "locked pile without a red nine: draw, spades or not", .top = "P9", .hand = "PA PK", .locks = true,
         .laid = "draw"},
        {.why = "locked pile: the red nine of hearts first", .top = "P9", .hand = "PA K9 H9", .locks = true,
         .laid = "H9 K9 PA out"},
        {.why = "locked pile, tame red nine", .top = "P9", .hand = "PA K9", .wild = false, .locks = true, .laid = "K9 PA out"},
        {.why = "unlocked spade nine is an ordinary card", .top = "P9", .hand = "PA X9", .laid = "PA draw"},

        {.why = "club nine, four cards and no red nine: draw", .top = "X9", .hand = "XA XK P7 H7", .penalty = true,
         .laid = "draw"},
        {.why = "club nine, three cards: pays and lays the dearest club", .top = "X9", .hand = "XK P7 H7", .penalty = true,
         .laid = "XK draw"},
        {.why = "club nine, three cards and no club: a nine", .top = "X9", .hand = "P9 H7 K7", .penalty = true,
         .laid = "P9 draw"},
        {.why = "club nine: a red nine at once, whatever the hand size", .top = "X9", .hand = "XA H9 K9 P7", .penalty = true,
         .laid = "H9 K9 XA draw"},
        {.why = "club nine without the option is an ordinary card", .top = "X9", .hand = "XA XK P7 H7",
         .laid = "XA XK draw"},
    };
    for (const ChoiceCase& c : cases) {
        CDrommelRules rules{.RuleSpadeNineLocks = c.locks, .RuleClubNinePenalty = c.penalty, .RuleRedSuitNineWild = c.wild};
        EXPECT_EQ(PlayOut(c.top, c.hand, rules), c.laid) << c;
    }
}

// Random situations from a fixed seed: a card chosen comes from the hand and
// is always one the rules allow; a draw happens only when nothing is allowed,
// to dodge the club nine's deduction, or before any card lies open.
TEST(DrommelComputer, EveryChosenCardIsAllowed)
{
    std::mt19937 random(20240611);
    // Gives 0 to n - 1, so n must be positive. The unsigned cast keeps the remainder free of
    // signed arithmetic.
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    int draws = 0;
    int laid = 0;
    for (int situation = 0; situation < 20000; ++situation) {
        CDrommelTurn turn;
        turn.rules = CDrommelRules{.RuleEndRoundWhenOut = below(2) == 1,
                                   .RuleSpadeNineLocks = below(2) == 1,
                                   .RuleClubNinePenalty = below(2) == 1,
                                   .RuleRedSuitNineWild = below(2) == 1};
        // Nines on top often, where the rules differ most.
        const int nines[] = {NINE_OF_DIAMONDS, NINE_OF_HEARTS, NINE_OF_SPADES, NINE_OF_CLUBS};
        int kind = below(10);
        // One situation in ten has no top card, four in ten draw from the nines, and the other
        // five take any of the 32 cards, nines included.
        turn.top = kind == 0 ? 0 : kind < 5 ? nines[below(4)] : 1 + below(32);
        CCardList hand;
        int size = below(11);
        // Redraws until the hand has the wanted number of distinct cards, none equal to the top
        // card. With at most 10 cards wanted and at least 31 available, enough candidates always
        // remain. Size 0 leaves the hand empty, which must lead to a draw.
        while (hand.GetCount() < size) {
            int card = 1 + below(32);
            if (card != turn.top && hand.IndexOf(card) < 0)
                hand.InsertSorted(card);
        }

        // The description is put together before the choice, so every assertion below can show the
        // same situation.
        std::ostringstream situationText;
        situationText << "top " << CardName(turn.top) << " | " << NamesOf(hand) << " locks " << turn.rules.RuleSpadeNineLocks
                      << " penalty " << turn.rules.RuleClubNinePenalty << " wild " << turn.rules.RuleRedSuitNineWild;
        int choice = ChooseCard(hand, turn);
        if (choice != DRAW_INSTEAD) {
            ++laid;
            // Membership is checked before legality, since a legal card the seat does not hold
            // would be just as wrong.
            ASSERT_GE(hand.IndexOf(choice), 0) << situationText.str();
            ASSERT_TRUE(CanLay(turn, choice).legal) << CardName(choice) << " on " << situationText.str();
            continue;
        }
        ++draws;
        bool anyAllowed = false;
        hand.ForEach([&](int card) { anyAllowed = anyAllowed || CanLay(turn, card).legal; });
        // Drawing despite a legal card is accepted on a threatening club nine only from four cards
        // up; with three or fewer the seat has to lay what it can.
        bool dodgesTheClubNine = turn.ClubNineThreatens() && hand.GetCount() > 3;
        ASSERT_TRUE(!anyAllowed || dodgesTheClubNine || turn.PileEmpty()) << "draws with a card allowed: " << situationText.str();
    }
    // Both answers were put to the test.
    EXPECT_GT(draws, 1000);
    // The two counts keep a change to the random situations from leaving one branch almost untried
    // while the test still passes.
    EXPECT_GT(laid, 1000);
}

} // namespace
