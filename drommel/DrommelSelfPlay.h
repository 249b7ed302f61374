#pragma once

#include <functional>

#include "shell/SelfPlay.h"

class CDrommelEngine;

struct CDrommelSelfPlayOptions {
    CSelfPlayRequest request;
    // Lets a caller change rules and seats before the first deal.
    std::function<void(CDrommelEngine&)> configure;
    // Called at every computer pause: before each card laid, before a draw
    // and after it.
    std::function<void(CDrommelEngine&)> afterMove;
};

// Plays rounds with the computer at all four seats, without window, sound,
// glides, drawing or real waiting; the clock is simulated from the seed on,
// so the same seed replays the same games.
CSelfPlayResult RunSelfPlay(const CDrommelSelfPlayOptions& options);
