#pragma once

#include "shell/ProgramFacts.h"
#include "shell/ProgramFrame.h"

// Zim as the shell shows it, and its menus, toolbar and commands.
const CProgramFacts& ZimProgramFacts();
const CProgramFrame& ZimFrame();
