#pragma once

#include "platform/Rect.h"

class CDrawContext;

// A card of the hand the person plays from, as the table marks it: lifted
// when the rules allow it, outlined when the keyboard's focus is on it.
struct CHandMark {
    int card = 0;
    // The card's place and the width it shows (a covered card shows a strip).
    int x = 0;
    int y = 0;
    int width = 0;
    bool lifted = false;
    bool focused = false;

    // Where the card is drawn: raised when lifted.
    CRect Drawn() const;
    // All the mark changes on screen, the card raised or not and the
    // outline; nothing left of `left` (the seat panels).
    CRect Area(int left) const;
    // The outline: a dark line outside a light one, seen on any table and
    // on any card; nothing left of `left`.
    void PaintOutline(CDrawContext& dc, int left) const;

    bool operator==(const CHandMark&) const = default;
};

// How far a playable card is raised, and the outline's width.
constexpr int LIFT_HEIGHT = 6;
constexpr int OUTLINE_WIDTH = 4;
