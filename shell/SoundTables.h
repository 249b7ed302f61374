#pragma once

#include <array>

// Each program's wave files by slot; an empty name is a slot never played.
// The ranking list plays slots 13 and 14 in every program.
constexpr std::array<const char*, 20> ZIM_SOUND_TABLE = {
    "herz.wav",   "karo.wav",   "kreuz.wav", "pik.wav",      "hmm.wav",     "he1.wav",   "karte.wav",
    "zim.wav",    "karten.wav", "he2.wav",   "falsch.wav",   "zurueck.wav", "o.wav",     "rang.wav",
    "topten.wav", "Jiberish.wav", "hearts.wav", "diamonds.wav", "club.wav", "spade.wav",
};

constexpr std::array<const char*, 16> QUARLE_SOUND_TABLE = {
    "stich.wav", "hmm.wav", "", "", "", "he1.wav", "karte.wav", "", "karten.wav", "", "", "zurueck.wav", "",
    "rang.wav",  "topten.wav", "",
};

constexpr std::array<const char*, 16> DROMMEL_SOUND_TABLE = {
    "", "", "", "", "", "he1.wav", "karte.wav", "", "karten.wav", "he2.wav", "falsch.wav", "zurueck.wav", "o.wav",
    "rang.wav", "topten.wav", "Jiberish.wav",
};

// Default background tunes.
constexpr const char* ZIM_TUNE = "gailrdge.mid";
constexpr const char* QUARLE_TUNE = "songreis.mid";
constexpr const char* DROMMEL_TUNE = "almesong.mid";
