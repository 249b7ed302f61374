#pragma once

#include <functional>

#include "shell/SearchRunner.h"

class CPlatform;
struct CFrameState;

// Runs a strong player's search on a thread of its own while the window
// goes on repainting and answering its menus (the platform waits in short
// slices meanwhile). When `abandoned` turns true in the meantime (the round
// is stopped, the window closes), the search is told to end, its thread is
// joined and the normal answer is given, so nothing of it outlives the turn.
// The frame's thinking flag is set meanwhile.
CSearchRunner BackgroundSearch(CPlatform& platform, CFrameState& frame, std::function<bool()> abandoned);
