#pragma once

#include "shell/MenuLayout.h"

// Zim's menus, toolbars and status bar.
const CFrameLayout& ZimFrameLayout();
