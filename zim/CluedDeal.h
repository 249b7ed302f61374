#pragma once

#include <array>

#include "shell/CardMask.h"
#include "zim/HandClue.h"

// The unseen cards dealt as DealHidden deals them, each seat's grouped cards
// only from the cards its group may be (the most barred groups first, the
// cards in no group last); a deal that cannot keep to the clues is redealt
// a few times, then dealt without them.
CHiddenDeal DealWithClues(CCardMask unseen, const std::array<int, SEAT_COUNT>& sizes,
                          const std::array<CZimHandClue, SEAT_COUNT>& clues, CStrongRandom& random);
