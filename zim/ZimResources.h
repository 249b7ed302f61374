#pragma once

#include <array>

#include "shell/StandingsPictures.h"
#include "shell/SettingsPageTexts.h"

namespace zim {

// Sound slots of Zim; the results and ranking sounds are the shell's slots
// 13 and 14.
enum CZimSound {
    SOUND_HERZ = 0,
    SOUND_KARO = 1,
    SOUND_KREUZ = 2,
    SOUND_PIK = 3,
    SOUND_HMM = 4,
    SOUND_COMPUTER_SEVEN = 5,
    SOUND_CARD = 6,
    SOUND_ZIM = 7,
    SOUND_DEAL = 8,
    SOUND_SEVEN_ON_SEVEN = 9,
    SOUND_WRONG = 10,
    SOUND_BACK = 11,
    SOUND_MISS_TURN = 12,
    SOUND_LOSER = 15,
    SOUND_HEARTS = 16,
    SOUND_DIAMONDS = 17,
    SOUND_CLUBS = 18,
    SOUND_SPADES = 19,
};

} // namespace zim

// Zim's wave files by slot.
inline constexpr std::array<const char*, 20> ZIM_SOUNDS = {
    "herz.wav",   "karo.wav",   "kreuz.wav", "pik.wav",      "hmm.wav",     "he1.wav",   "karte.wav",
    "zim.wav",    "karten.wav", "he2.wav",   "falsch.wav",   "zurueck.wav", "o.wav",     "rang.wav",
    "topten.wav", "Jiberish.wav", "hearts.wav", "diamonds.wav", "club.wav", "spade.wav",
};

// The results picture and the ranking list's places 1 to 4.
inline constexpr CStandingsPictures ZIM_STANDINGS_PICTURES{190, {190, 192, 193, 194}};

// Where the settings page takes its texts.
inline constexpr CSettingsPageTexts ZIM_EINSTELL_TEXTS{144, 138, 140};
