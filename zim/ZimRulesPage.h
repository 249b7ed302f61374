#pragma once

#include "shell/SettingsDraft.h"
#include "zim/ZimSettings.h"

// Zim's rules page: its five rules, bound to the settings being edited.
CRulesPage ZimRulesPage(CZimSettings& settings);
