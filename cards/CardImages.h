#pragma once

#include "cards/CardStyle.h"

// Resource numbers of the card bitmaps.

constexpr int ZIM_PLACEHOLDER_IMAGE = 184;
constexpr int TAVOLETTE_PLACEHOLDER_IMAGE = 182;

// Back bitmap for a CardBack setting; unknown settings fall back to back 1.
int BackImage(CCardStyle style, int backSetting);
int PlaceholderImage(CCardStyle style);
// Face bitmap of card 1-32 (0: the placeholder) with German or English corner
// letters on jacks and queens.
int FaceImage(CCardStyle style, int number, bool germanTexts);
// The Bavarian faces, the same in both languages.
int BavarianFaceImage(int number);
