/*
 * Decides whether a card may be played, with trump on trump as the one duty.
 */
#include "quarle/TrickRules.h"

#include "quarle/QuarleCard.h"

bool HoldsSuit(const CCardList& hand, int suit)
{
    bool found = false;
    hand.ForEachWhile([&](int card) {
        // Returning false ends the walk at the first card of the suit.
        found = QuarleSuit(card) == suit;
        return !found;
    });
    return found;
}

bool IsLegal(const CCardList& hand, int card, const CTrick& trick, int /*hittingRank*/, int trumpSuit,
             bool ruleTrumpOnTrump)
{
    if (hand.IndexOf(card) < 0)
        return false;
    int before = trick.LastCard();
    bool trumpBefore = before != NO_CARD && IsTrump(before, trumpSuit);
    // A plain card on a trump is refused only if the hand holds a trump; without one, or when
    // leading, it may be played.
    return !(ruleTrumpOnTrump && trumpBefore && !IsTrump(card, trumpSuit) && HoldsSuit(hand, trumpSuit));
}
