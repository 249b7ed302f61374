#pragma once

#include "cards/CardList.h"
#include "quarle/Trick.h"

// Whether the seat to move may play `card` from `hand` into `trick`. There is
// no duty to follow suit; the one restriction is "Trumpf auf Trumpf": on a
// trump played just before, a seat holding a trump must play a trump. Only
// suits count for it, so the hitting rank never changes the answer; it is
// taken so that every rule is asked with the round's choices alike. A card
// the hand does not hold is never legal.
bool IsLegal(const CCardList& hand, int card, const CTrick& trick, int hittingRank, int trumpSuit,
             bool ruleTrumpOnTrump);

// Whether any card of the hand has that suit.
bool HoldsSuit(const CCardList& hand, int suit);
