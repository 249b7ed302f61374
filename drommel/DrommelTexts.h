#pragma once

// Numbers of the texts the rules speak, as German ids (base 1000).
enum CDrommelText {
    TEXT_NO_MATCH = 1092,           // neither suit nor rank matches
    TEXT_PILE_LOCKED = 1093,        // the spade nine locks the pile
    TEXT_DEDUCTION_BEFORE_NAME = 1094,
    TEXT_DEDUCTION_AFTER_NAME = 1095,
    TEXT_CLUB_NINE_STATUS = 1097,
    TEXT_LOCKED_STATUS = 1099,
    TEXT_LOSER_BEFORE_NAME = 1110,
    TEXT_LOSER_AFTER_NAME = 1111,
};

constexpr int GERMAN_TEXTS = 1000;

// The same text in the language whose texts start at languageBase.
inline int TextIn(int germanId, int languageBase) { return germanId - GERMAN_TEXTS + languageBase; }
