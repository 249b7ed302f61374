#pragma once

namespace quarle {

// Quarle's sound slots, the places of its wave files in the program's sound
// table; 13 and 14 are the shell's results and ranking sounds.
enum CQuarleSound {
    SOUND_ROUND_WON = 0, // "stich.wav": a seat takes the round's bonus
    SOUND_HMM = 1,       // the person is asked to name
    SOUND_CARD = 6,      // a card played
    SOUND_DEAL = 8,
    SOUND_BACK = 11,     // a card back into the hand
};

} // namespace quarle
