#pragma once

#include "drommel/DrommelTurn.h"
#include "drommel/DrommelVerdict.h"

// Whether card may be laid on the top card; the first rule that applies
// decides: an empty pile or a red nine on top takes anything, a red nine goes
// on anything while it is wild, the locked pile takes only a red nine, and
// otherwise suit or rank must match.
CDrommelVerdict CanLay(const CDrommelTurn& turn, int card);

// Laying card costs points: the club nine on top with the penalty on, and the
// card no red nine. Applies also when the seat lays its last card (0 points).
bool ClubNineDeducts(const CDrommelTurn& turn, int card);
// The points a deduction costs, by the cards left once the laid one is gone.
int ClubNineDeduction(int cardsLeft);

constexpr int NINE_STATUS_UNCHANGED = -1;
constexpr int NINE_STATUS_BLANK = 0;
// The German id of the nine warning for the second status pane,
// NINE_STATUS_BLANK for a single blank, or NINE_STATUS_UNCHANGED while the
// discard pile is empty.
int NineStatusText(const CDrommelTurn& turn);
