#pragma once

#include "platform/StringTable.h"

// The numbered texts every program words alike; a program's own table
// starts from these and adds or overrides its own.
const CStringTable& ShellStrings();
