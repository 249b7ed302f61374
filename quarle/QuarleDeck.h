#pragma once

#include "cards/CardStyle.h"

// Quarle's cards: suit code = block (Karo, Herz, Pik, Kreuz; Schellen, Herz,
// Gras, Eichel with the German-suited deck).
inline constexpr CCardStyle QUARLE_CARDS{
    .suitOfBlock = {1, 2, 3, 4},
    .firstFace = 209,
    .englishJacks = {247, 249, 245, 243},
    .englishQueens = {246, 248, 244, 242},
    .backs = {197, 138, 139, 140},
    .placeholder = 182,
    .bavarianFirstFace = 249,
};
