#pragma once

#include "cards/CardList.h"
#include "quarle/Trick.h"

// Everything the computer looks at when it is a seat's turn to play: no
// memory of earlier tricks, no look-ahead. The hand and the trick belong to
// the caller and must outlive the situation.
struct CTurnSituation {
    const CCardList& hand;
    const CTrick& trick;
    int HittingRank = 0;
    int TrumpSuit = 0;
    bool RuleTrumpOnTrump = true;
};
