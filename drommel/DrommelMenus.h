#pragma once

#include "shell/MenuLayout.h"

// Drommel's menus, toolbars and status bar.
const CFrameLayout& DrommelFrameLayout();
