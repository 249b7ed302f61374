#pragma once

#include "shell/MenuLayout.h"

// Quarle's menus, toolbars and status bar.
const CFrameLayout& QuarleFrameLayout();
