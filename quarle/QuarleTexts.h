#pragma once

namespace quarle {

// Quarle's texts the round shows, by their German numbers (the English one
// is the same offset from the English base).
enum CQuarleText {
    TEXT_NAME_HITTING_RANK = 1023, // "... darf bestimmen, welche Karte Schlagkarte sein soll."
    TEXT_NAME_TRUMP = 1024,
    TEXT_NAMING_HINT = 1185,       // after the person's naming prompt
    TEXT_POINTS = 1064,
    TEXT_DEALING = 1088,
    TEXT_COLLECTING = 1089,
    TEXT_READY = 1090,
    TEXT_ROUND_TIED = 1091,
    TEXT_TRUMP_ON_TRUMP = 1092,
    TEXT_BUSY = 1100,
    TEXT_HITTING_RANK_CAPTION = 1101,
    TEXT_TRUMP_CAPTION = 1102,
    TEXT_HITTING_RANK_GROUP = 1099,
    TEXT_TRUMP_GROUP = 1103,
    TEXT_ROUND_WINNER = 1109,
    TEXT_TRICK_GOES_TO = 1162,
    TEXT_YOUR_TURN = 1165,
    TEXT_DECK_CHANGED = 1173,
};

} // namespace quarle
