#include "zim/ComputerChoice.h"

#include "cards/CardStyle.h"
#include "zim/TabuloDoc.h"

namespace {

// Dearest cards first: they count most against a seat left holding them.
constexpr int SHEDDING_ORDER[] = {RANK_ACE, RANK_KING, RANK_QUEEN, RANK_SEVEN, RANK_EIGHT, RANK_NINE, RANK_TEN};

int FindBySheddingOrder(const CTabuloDoc& doc, int suit)
{
    for (int rank : SHEDDING_ORDER) {
        int card = FindInHand(doc, suit, rank);
        if (card >= 0)
            return card;
    }
    return -1;
}

int ChooseForWish(const CTabuloDoc& doc, int topSuit)
{
    int card = FindBySheddingOrder(doc, doc.WishedSuit);
    if (card >= 0)
        return card;
    return doc.RuleJackAlways != 0 ? FindInHand(doc, 0, RANK_JACK) : FindInHand(doc, topSuit, RANK_JACK);
}

int ChooseForTop(const CTabuloDoc& doc, int topSuit, int topRank)
{
    int card = FindBySheddingOrder(doc, topSuit);
    if (card < 0)
        card = FindInHand(doc, 0, topRank);
    if (card < 0)
        card = FindInHand(doc, topSuit, 0);
    if (card < 0 && doc.RuleJackAlways != 0)
        card = FindInHand(doc, 0, RANK_JACK);
    return card < 0 ? CHOICE_DRAW : card;
}

} // namespace

int FindInHand(const CTabuloDoc& doc, int suit, int rank)
{
    const CCardList& hand = doc.Seat(doc.CurrentSeat).hand;
    for (int position = 0; position < hand.GetCount(); ++position) {
        int number = hand.GetAt(position);
        const CCard& card = doc.Card(number);
        if ((suit == 0 || card.suit == suit) && (rank == 0 || card.rank == rank))
            return number;
    }
    return -1;
}

int ChooseCard(const CTabuloDoc& doc)
{
    int top = doc.DiscardPile.Top();
    if (top <= 0)
        return CHOICE_DRAW;
    const CCard& onTop = doc.Card(top);
    if (doc.RuleAnythingOnFirstJack != 0 && doc.FirstJackFree != 0)
        return FindInHand(doc, 0, 0);
    if (onTop.rank == RANK_SEVEN && doc.PendingDraws > 0)
        return FindInHand(doc, 0, RANK_SEVEN);
    if (onTop.rank == RANK_EIGHT && doc.EightServed == 0) {
        if (doc.RuleEightOnEight == 0)
            return CHOICE_PASS_EIGHT;
        int eight = FindInHand(doc, 0, RANK_EIGHT);
        return eight >= 0 ? eight : CHOICE_PASS_EIGHT;
    }
    if (doc.WishedSuit != 0) {
        int card = ChooseForWish(doc, onTop.suit);
        return card < 0 ? CHOICE_DRAW : card;
    }
    return ChooseForTop(doc, onTop.suit, onTop.rank);
}

int MostHeldSuit(const CTabuloDoc& doc)
{
    constexpr int SUIT_ORDER[] = {2, 1, 3, 4};
    int best = 2;
    int bestCount = -1;
    for (int suit : SUIT_ORDER) {
        int count = 0;
        const CCardList& hand = doc.Seat(doc.CurrentSeat).hand;
        for (int position = 0; position < hand.GetCount(); ++position) {
            if (doc.Card(hand.GetAt(position)).suit == suit)
                ++count;
        }
        if (count > bestCount) {
            best = suit;
            bestCount = count;
        }
    }
    return best;
}
