#pragma once

#include "cards/CardStyle.h"

// Resource numbers of the card bitmaps.

// Back bitmap for a CardBack setting; unknown settings fall back to back 1.
int BackImage(const CCardStyle& style, int backSetting);
// Face bitmap of card 1-32 (0: the placeholder) with German or English corner
// letters on jacks and queens.
int FaceImage(const CCardStyle& style, int number, bool germanTexts);
// The German-suited faces, the same in both languages.
int BavarianFaceImage(const CCardStyle& style, int number);
