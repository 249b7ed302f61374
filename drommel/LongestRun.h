#pragma once

#include "drommel/DrommelTurn.h"
#include "shell/CardMask.h"

namespace drommel {

// The card that starts the longest run of cards the hand can lay in one turn
// (a seat lays on until it draws), or DRAW_INSTEAD where nothing goes. Of
// runs of equal length the one that sheds the most points, since what is
// still held pays whoever goes out; where that ties too, `preferred` keeps
// its place. A run ends on the club nine while it costs points.
int LongestRunCard(CCardMask hand, const CDrommelTurn& turn, int preferred);

} // namespace drommel
