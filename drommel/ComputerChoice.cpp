#include "drommel/ComputerChoice.h"

#include "drommel/DrommelCard.h"

namespace {

// Dearest first, then the cards worth nothing: whatever is still held when
// another seat goes out counts for that seat. Nines are kept for later.
constexpr int SHEDDING_ORDER[] = {RANK_ACE, RANK_KING, RANK_QUEEN, RANK_JACK, RANK_SEVEN, RANK_EIGHT, RANK_TEN};

// More than this many cards left and the club nine is dodged by drawing.
constexpr int MOST_CARDS_TO_PAY_FOR = 3;

int RedNineInHand(const CCardList& hand)
{
    int card = FindInHand(hand, SUIT_HEARTS, RANK_NINE);
    return card >= 0 ? card : FindInHand(hand, SUIT_DIAMONDS, RANK_NINE);
}

// The general order for a wanted suit and rank (RANK_ANY: any card goes).
int ChooseFor(const CCardList& hand, int suit, int rank, const CDrommelRules& rules)
{
    for (int shed : SHEDDING_ORDER) {
        int card = FindInHand(hand, suit, shed);
        if (card >= 0)
            return card;
    }
    int card = FindInHand(hand, SUIT_ANY, rank);
    if (card < 0)
        card = FindInHand(hand, suit, RANK_NINE);
    if (card < 0 && rules.RuleRedSuitNineWild)
        card = RedNineInHand(hand);
    return card < 0 ? DRAW_INSTEAD : card;
}

} // namespace

int FindInHand(const CCardList& hand, int suit, int rank)
{
    int found = -1;
    hand.ForEachWhile([&](int card) {
        if ((suit == SUIT_ANY || DrommelSuit(card) == suit) && (rank == RANK_ANY || DrommelRank(card) == rank))
            found = card;
        return found < 0;
    });
    return found;
}

int MostHeldSuit(const CCardList& hand)
{
    int held[5] = {0, 0, 0, 0, 0};
    hand.ForEach([&](int card) { ++held[DrommelSuit(card)]; });
    constexpr int SUIT_ORDER[] = {SUIT_HEARTS, SUIT_DIAMONDS, SUIT_CLUBS, SUIT_SPADES};
    int best = SUIT_HEARTS;
    int bestCount = 0;
    for (int suit : SUIT_ORDER) {
        if (held[suit] > bestCount) {
            best = suit;
            bestCount = held[suit];
        }
    }
    return best;
}

int ChooseCard(const CCardList& hand, const CDrommelTurn& turn)
{
    if (turn.PileEmpty())
        return DRAW_INSTEAD;
    if (IsRedNine(turn.top))
        return ChooseFor(hand, MostHeldSuit(hand), RANK_ANY, turn.rules);
    if (turn.Locked()) {
        int redNine = RedNineInHand(hand);
        return redNine >= 0 ? redNine : DRAW_INSTEAD;
    }
    if (turn.ClubNineThreatens()) {
        int redNine = RedNineInHand(hand);
        if (redNine >= 0)
            return redNine;
        // Drawing passes the threat on; paying costs 9 for every card left.
        if (hand.GetCount() > MOST_CARDS_TO_PAY_FOR)
            return DRAW_INSTEAD;
    }
    return ChooseFor(hand, DrommelSuit(turn.top), DrommelRank(turn.top), turn.rules);
}
