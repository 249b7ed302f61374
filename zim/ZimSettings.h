#pragma once

#include "shell/CommonSettings.h"
#include "shell/SettingsTable.h"

// Zim's settings: the common ones and its five rules.
struct CZimSettings : CCommonSettings {
    int RuleLayAfterDraw = 0;
    int RuleEightOnEight = 0;
    int RuleJackAlways = 0;
    int RuleAnythingOnFirstJack = 0;
    int RuleEndRoundWhenOut = 0;

    bool operator==(const CZimSettings&) const = default;
};

// Every setting in the order of "zim32.ini", with its default and range.
CSettingsTable<CZimSettings> ZimSettingsTable();
const CConfigLayout& ZimConfigLayout();
