#pragma once

#include <span>

#include "cards/CardList.h"
#include "cards/Player.h"
#include "drommel/DrommelRules.h"

// How the round goes on once a seat has laid its last card.
enum class CRoundAfterOut {
    GoesOn,        // the turn passes to the next seat in the round
    LastSeatLoses, // one seat is left: it is told so, then the round ends
    Ends,          // ends quietly: the first of four out under the option, or a seat playing alone
};

// What a seat that goes out gains, and what follows.
struct CGoingOut {
    int gain = 0; // the cards still held by the other seats, plus the bonus
    CRoundAfterOut next = CRoundAfterOut::GoesOn;
    int loser = -1; // the seat left over, with LastSeatLoses
};

int HandPoints(const CCardList& hand);
// Seat laid its last card; seats are all four, as they are at that moment.
// The seat itself counts as in the round whether or not its flag is cleared yet.
CGoingOut ScoreGoingOut(int seat, std::span<const CPlayer> seats, const CDrommelRules& rules);
