#pragma once

#include "shell/CommandTexts.h"
#include "shell/ProgramFacts.h"

// Quarle as the shell shows it, and the ids and texts of its shared commands.
const CProgramFacts& QuarleProgramFacts();
const CCommandIds& QuarleCommandIds();
const CCommandTexts& QuarleCommandTexts();
