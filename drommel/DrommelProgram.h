#pragma once

#include "shell/ProgramFacts.h"
#include "shell/ProgramFrame.h"

// Drommel as the shell shows it, and its menus, toolbar and commands.
const CProgramFacts& DrommelProgramFacts();
const CProgramFrame& DrommelFrame();
