#pragma once

#include "shell/SelfPlay.h"

class CDrommelEngine;

// `afterMove` comes at every computer pause: before each card laid, before
// a draw and after it.
using CDrommelSelfPlayOptions = CSelfPlayOptions<CDrommelEngine>;

// Drommel played by the computer at every seat, headless and on a simulated
// clock from the seed, so that a seed always gives the same games.
CSelfPlayResult RunDrommelSelfPlay(const CDrommelSelfPlayOptions& options);
