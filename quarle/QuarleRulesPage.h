#pragma once

#include "shell/SettingsDraft.h"
#include "quarle/QuarleSettings.h"

// Quarle's rules page, its two rules, and the settings page's two boxes of
// this game, bound to the settings being edited.
CRulesPage QuarleRulesPage(CQuarleSettings& settings);
