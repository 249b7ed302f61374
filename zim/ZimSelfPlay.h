#pragma once

#include "shell/SelfPlay.h"

class CZimEngine;

// `afterMove` comes at every computer pause, i.e. between moves.
using CZimSelfPlayOptions = CSelfPlayOptions<CZimEngine>;

// Plays rounds with the computer at all four seats, without window, sound,
// glides, drawing or real waiting; the clock is simulated from the seed on,
// so the same seed replays the same games.
CSelfPlayResult RunZimSelfPlay(const CZimSelfPlayOptions& options);
