#pragma once

#include "shell/ui/GameProgram.h"

// Zim as the shell runs it.
const CGameProgram& ZimGame();
