#pragma once

#include "shell/ProgramFacts.h"
#include "shell/ProgramFrame.h"

// Quarle as the shell shows it, and its menus, toolbar and commands.
const CProgramFacts& QuarleProgramFacts();
const CProgramFrame& QuarleFrame();
