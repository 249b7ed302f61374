#pragma once

#include <string>

#include "shell/SettingsPageTexts.h"
#include "shell/StandingsPictures.h"

// What the shell shows of a program: its title (a text of its string
// table), version and date (the info window, --version), its pictures and
// its settings page's texts.
struct CProgramFacts {
    int titleText;
    std::string version;
    std::string dateGerman;
    std::string dateEnglish;
    CStandingsPictures standings;
    CSettingsPageTexts einstell;
    // Seat 2 takes part in every game (its switch in the players dialog is locked).
    bool secondSeatAlwaysPlays = false;
};
