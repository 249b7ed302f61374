#pragma once

#include "cards/CardStyle.h"

// Zim's cards: blocks Karo, Herz, Pik, Kreuz, with the suit codes of the last
// two exchanged (Pik 4, Kreuz 3), and Zim's own bitmaps.
inline constexpr CCardStyle ZIM_CARDS{
    .suitOfBlock = {1, 2, 4, 3},
    .firstFace = 136,
    .englishJacks = {219, 217, 221, 223},
    .englishQueens = {220, 218, 222, 224},
    .backs = {130, 196, 197, 198},
    .placeholder = 184,
};
