#pragma once

#include "drommel/DrommelSettings.h"
#include "shell/SettingsDraft.h"

// Drommel's rules page: its four options, bound to the settings being edited.
CRulesPage DrommelRulesPage(CDrommelSettings& settings);
