#pragma once

// Qt
#include <QIcon>

#include "shell/MenuLayout.h"

// Toolbar pictures drawn in one style for all three programs: a white card
// shape with a coloured sign, readable at toolbar size and crisp at any
// pixel ratio.
QIcon ToolbarIcon(CToolIcon icon);
