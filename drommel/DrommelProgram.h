#pragma once

#include "shell/CommandTexts.h"
#include "shell/ProgramFacts.h"

// Drommel as the shell shows it, and the ids and texts of its shared commands.
const CProgramFacts& DrommelProgramFacts();
const CCommandIds& DrommelCommandIds();
const CCommandTexts& DrommelCommandTexts();
