#pragma once

#include <array>

#include "shell/StandingsPictures.h"
#include "shell/SettingsPageTexts.h"

// Drommel's wave files by slot; an empty name is a slot never played.
inline constexpr std::array<const char*, 16> DROMMEL_SOUNDS = {
    "", "", "", "", "", "he1.wav", "karte.wav", "", "karten.wav", "he2.wav", "falsch.wav", "zurueck.wav", "o.wav",
    "rang.wav", "topten.wav", "Jiberish.wav",
};

// The results picture and the ranking list's places 1 to 4.
inline constexpr CStandingsPictures DROMMEL_STANDINGS_PICTURES{196, {196, 135, 136, 137}};

// Where the settings page takes its texts.
inline constexpr CSettingsPageTexts DROMMEL_EINSTELL_TEXTS{137, 139, 141};
