#pragma once

#include "platform/Keys.h"
#include "shell/CardTableView.h"

// Walks the keyboard focus to the card with Right, as a person would; false
// when it never gets there.
inline bool WalkFocusTo(CCardTableView& view, int card)
{
    for (int step = 0; step < 40 && view.FocusedCard() != card; ++step)
        view.OnKeyDown(VK_RIGHT);
    return view.FocusedCard() == card;
}
