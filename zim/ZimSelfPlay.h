#pragma once

#include <functional>

#include "shell/SelfPlay.h"

class CZimEngine;

struct CZimSelfPlayOptions {
    CSelfPlayRequest request;
    // Lets a caller change rules and seats before the first deal.
    std::function<void(CZimEngine&)> configure;
    // Called at every computer pause, i.e. between moves.
    std::function<void(CZimEngine&)> afterMove;
};

// Plays rounds with the computer at all four seats, without window, sound,
// glides, drawing or real waiting; the clock is simulated from the seed on,
// so the same seed replays the same games.
CSelfPlayResult RunSelfPlay(const CZimSelfPlayOptions& options);
