#pragma once

#include "platform/StringTable.h"

// The program's numbered texts: German at 1000 + offset, English at
// 5000 + offset, plus menu prompts and framework ids.
const CStringTable& DrommelStrings();
