#pragma once

#include <array>

#include "shell/StandingsPictures.h"
#include "shell/SettingsPageTexts.h"

// Quarle's wave files by slot; an empty name is a slot never played.
inline constexpr std::array<const char*, 16> QUARLE_SOUNDS = {
    "stich.wav", "hmm.wav", "", "", "", "he1.wav", "karte.wav", "", "karten.wav", "", "", "zurueck.wav", "",
    "rang.wav",  "topten.wav", "",
};

// The results picture and the ranking list's places 1 to 4.
inline constexpr CStandingsPictures QUARLE_STANDINGS_PICTURES{196, {196, 135, 136, 137}};

// Where the settings page takes its texts; its two boxes of this game follow
// the speed radios.
inline constexpr CSettingsPageTexts QUARLE_EINSTELL_TEXTS{137, 50, 166};
// Texts of the settings page's boxes "show the trick winner" and "Bavarian cards".
inline constexpr int QUARLE_TEXT_TRICK_WINNER = 163;
inline constexpr int QUARLE_TEXT_BAVARIAN = 184;
