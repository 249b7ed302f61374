#pragma once

#include "shell/CommandTexts.h"
#include "shell/ProgramFacts.h"

// Zim as the shell shows it, and the ids and texts of its shared commands.
const CProgramFacts& ZimProgramFacts();
const CCommandIds& ZimCommandIds();
const CCommandTexts& ZimCommandTexts();
