#pragma once

namespace drommel {

// Numbers of the texts the game speaks, as German ids (base 1000).
enum CDrommelText {
    TEXT_POINTS = 1064,             // seat panel, under the score
    TEXT_DEALING = 1088,
    TEXT_COLLECTING = 1089,
    TEXT_READY = 1090,
    TEXT_NO_MATCH = 1092,           // neither suit nor rank matches
    TEXT_PILE_LOCKED = 1093,        // the spade nine locks the pile
    TEXT_DEDUCTION_BEFORE_NAME = 1094,
    TEXT_DEDUCTION_AFTER_NAME = 1095,
    TEXT_CLUB_NINE_STATUS = 1097,
    TEXT_LOCKED_STATUS = 1099,
    TEXT_ALL_CARDS_OUT = 1101,      // nothing left to draw, even after a refill
    TEXT_LOSER_BEFORE_NAME = 1110,
    TEXT_LOSER_AFTER_NAME = 1111,
    TEXT_YOUR_TURN = 1140,          // seat panel of the seat to move
};

constexpr int GERMAN_TEXTS = 1000;

// The same text in the language whose texts start at languageBase.
inline int TextIn(int germanId, int languageBase) { return germanId - GERMAN_TEXTS + languageBase; }

} // namespace drommel
