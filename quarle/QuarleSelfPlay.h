#pragma once

#include <functional>

#include "shell/SelfPlay.h"

class CQuarleEngine;

struct CQuarleSelfPlayOptions {
    CSelfPlayRequest request;
    // Lets a caller change rules and seats before the first deal.
    std::function<void(CQuarleEngine&)> configure;
    // Called at every pause: before each computer card, after each trick and
    // between the cards of a trick being collected.
    std::function<void(CQuarleEngine&)> afterMove;
};

// Plays rounds with the computer at all four seats, without window, sound,
// glides, drawing or real waiting; the clock is simulated from the seed on,
// so the same seed replays the same games.
CSelfPlayResult RunQuarleSelfPlay(const CQuarleSelfPlayOptions& options);
