#pragma once

// Where the settings page of a program takes its texts (offsets from the
// language base).
struct CSettingsPageTexts {
    int tabTitle;
    int speedLabel;
    int firstSpeed; // slow, medium, fast follow one another
};
