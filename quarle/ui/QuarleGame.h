#pragma once

#include "shell/ui/GameProgram.h"

// Quarle as the shell runs it.
const CGameProgram& QuarleGame();
