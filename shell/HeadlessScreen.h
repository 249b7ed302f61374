#pragma once

#include "shell/TableScreen.h"

// The table when nobody looks, as in self-play: cards take their places and
// nothing is drawn.
class CHeadlessScreen : public CTableScreen {
public:
    CHeadlessScreen() : CTableScreen(false) {}

    void MoveCard(CCard& card, int x, int y) override;
    void GlideCard(CCard& card, int x, int y, int speed) override;
};
