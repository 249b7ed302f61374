#pragma once

namespace drommel {

// Drommel's sound slots, the places of its wave files in the program's sound
// table.
enum CDrommelSound {
    SOUND_CLUB_NINE = 5,   // a club nine laid while it costs points
    SOUND_CARD = 6,        // a card laid
    SOUND_DEAL = 8,
    SOUND_SPADE_NINE = 9,  // a spade nine laid while it locks the pile
    SOUND_WRONG = 10,      // a card refused
    SOUND_BACK = 11,       // a card back into the hand
    SOUND_DEDUCTION = 12,  // points deducted for the club nine
    SOUND_RESULTS = 13,
    SOUND_RANKING = 14,
    SOUND_LOSER = 15,      // the last seat left in a round
};

} // namespace drommel
