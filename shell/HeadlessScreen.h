#pragma once

#include "shell/TableScreen.h"

// The table when nobody looks, as in self-play: cards take their places and
// nothing is drawn.
class CHeadlessScreen : public CTableScreen {
public:
    CHeadlessScreen() : CTableScreen(false) {}
};
