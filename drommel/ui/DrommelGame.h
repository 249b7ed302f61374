#pragma once

#include "shell/ui/GameProgram.h"

// Drommel as the shell runs it.
const CGameProgram& DrommelGame();
