#pragma once

#include "cards/CardList.h"
#include "drommel/DrommelTurn.h"

namespace drommel {

// How a computer seat picks its next card, from its hand and the turn alone.
// The same hand, top card and options always give the same choice.

// ChooseCard's answer when the seat ends its turn by drawing.
constexpr int DRAW_INSTEAD = -1;

// First card of the hand matching suit and rank (SUIT_ANY, RANK_ANY match
// any), or -1. The hand is sorted, so the lowest card number wins.
int FindInHand(const CCardList& hand, int suit, int rank);
// The suit held most; ties go to Herz, Karo, Kreuz, Pik in that order, and
// an empty hand gives Herz.
int MostHeldSuit(const CCardList& hand);
// The card to lay next, always one CanLay allows, or DRAW_INSTEAD.
int ChooseCard(const CCardList& hand, const CDrommelTurn& turn);

} // namespace drommel
