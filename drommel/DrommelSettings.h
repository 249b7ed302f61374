#pragma once

#include "shell/CommonSettings.h"
#include "shell/SettingsTable.h"

// Drommel's settings: the common ones and its four rules.
struct CDrommelSettings : CCommonSettings {
    int RuleSpadeNineLocks = 0;
    int RuleClubNinePenalty = 0;
    int RuleEndRoundWhenOut = 0;
    int RuleRedSuitNineWild = 0;

    bool operator==(const CDrommelSettings&) const = default;
};

// Every setting in the order of "Drommel.ini", with its default and range.
CSettingsTable<CDrommelSettings> DrommelSettingsTable();
const CConfigLayout& DrommelConfigLayout();
