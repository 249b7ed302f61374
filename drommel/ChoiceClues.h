#pragma once

#include "drommel/DrommelTurn.h"
#include "shell/CardMask.h"

namespace drommel {

// The cards a seat of the normal computer player cannot have held when it
// made `choice` (a card or DRAW_INSTEAD) on `turn` with `handSize` cards.
// The normal player is deterministic and lays in a fixed order, so a draw
// shows that nothing it would have laid was there, and a card laid that
// nothing it would have laid first was there. Only what is certain for every
// hand of that size counts.
CCardMask RuledOutByChoice(const CDrommelTurn& turn, int handSize, int choice);

} // namespace drommel
