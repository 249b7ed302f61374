#pragma once

#include "shell/SelfPlay.h"

class CQuarleEngine;

// `afterMove` comes at every pause: before each computer card, after each
// trick and between the cards of a trick being collected.
using CQuarleSelfPlayOptions = CSelfPlayOptions<CQuarleEngine>;

// Quarle's rounds with the computer at every seat, as Zim's and Drommel's:
// no window, sound or real waiting, and the same seed the same games.
CSelfPlayResult RunQuarleSelfPlay(const CQuarleSelfPlayOptions& options);
