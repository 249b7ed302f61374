#pragma once

#include "cards/CardList.h"
#include "quarle/TrickStanding.h"
#include "quarle/TurnSituation.h"

namespace quarle {

// How a computer seat chooses, from plain values alone.

// The card the seat plays; NO_CARD only for an empty hand. Always a card
// IsLegal allows.
int ChooseCard(const CTurnSituation& situation);
// The same with the trick's standing given, as the round keeps it card by
// card; it must be EvaluateTrick of the situation's trick.
int ChooseCard(const CTurnSituation& situation, const CTrickStanding& standing);
// The rank the hand holds most cards of; among equal counts the lower rank.
int ComputerNameHittingRank(const CCardList& hand);
// The suit the hand holds most cards of, hitting cards included; among
// equal counts the lower suit.
int ComputerNameTrump(const CCardList& hand);

} // namespace quarle
