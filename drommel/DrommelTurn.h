#pragma once

#include "drommel/DrommelCard.h"
#include "drommel/DrommelRules.h"

// All a lay depends on: the card on top of the discard pile and the options.
// There is no lock or penalty state beside them: the pile is locked exactly
// while the spade nine lies on top with the lock option on.
struct CDrommelTurn {
    int top = 0; // 0 while the discard pile is empty
    CDrommelRules rules;

    bool PileEmpty() const { return top <= 0; }
    bool Locked() const { return top == NINE_OF_SPADES && rules.RuleSpadeNineLocks; }
    // Laying anything but a red nine now costs points.
    bool ClubNineThreatens() const { return top == NINE_OF_CLUBS && rules.RuleClubNinePenalty; }
};
