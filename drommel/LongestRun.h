#pragma once

#include "drommel/DrommelTurn.h"
#include "shell/CardMask.h"

namespace drommel {

// The card that starts the longest run of cards the hand can lay in one turn
// (a seat lays on until it draws), or DRAW_INSTEAD where nothing goes. Among
// runs of equal length `preferred` keeps its place, else the dearest card
// goes first. A run ends on the club nine while it costs points.
int LongestRunCard(CCardMask hand, const CDrommelTurn& turn, int preferred);

} // namespace drommel
