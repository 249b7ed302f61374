#pragma once

#include "shell/CommonSettings.h"
#include "shell/SettingsTable.h"

// Quarle's settings: the common ones, its two rules, the trick-winner
// message and the deck.
struct CQuarleSettings : CCommonSettings {
    int RuleTrumpOnTrump = 0;
    int ShowTrickWinner = 0;
    int RuleTrickPoints = 0;
    int BavarianDeck = 0;

    bool operator==(const CQuarleSettings&) const = default;
};

// Every setting in the order of "Quarle.ini", with its default and range.
CSettingsTable<CQuarleSettings> QuarleSettingsTable();
const CConfigLayout& QuarleConfigLayout();
