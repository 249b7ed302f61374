#pragma once

#include "cards/CardStyle.h"

// Drommel's cards: suit code = block (Karo, Herz, Pik, Kreuz).
inline constexpr CCardStyle DROMMEL_CARDS{
    .suitOfBlock = {1, 2, 3, 4},
    .firstFace = 209,
    .englishJacks = {247, 249, 245, 243},
    .englishQueens = {246, 248, 244, 242},
    .backs = {197, 138, 139, 140},
    .placeholder = 182,
};
