/*
 * Maps card numbers and back settings to bitmap numbers by plain arithmetic on the bases in the
 * style.
 */
#include "cards/CardImages.h"

int BackImage(const CCardStyle& style, int backSetting)
{
    return backSetting >= 1 && backSetting <= 4 ? style.backs[backSetting - 1] : style.backs[0];
}

int FaceImage(const CCardStyle& style, int number, bool germanTexts)
{
    if (number <= 0)
        return style.placeholder;
    int block = (number - 1) / 8;
    int rank = RankOfCard(number);
    // Only jacks and queens have separate English bitmaps, one per suit block.
    if (!germanTexts && rank == RANK_JACK)
        return style.englishJacks[block];
    if (!germanTexts && rank == RANK_QUEEN)
        return style.englishQueens[block];
    // Numbers start at 1, so firstFace lies one below the first card's bitmap.
    return style.firstFace + number;
}

int BavarianFaceImage(const CCardStyle& style, int number)
{
    return number <= 0 ? style.placeholder : style.bavarianFirstFace + number;
}
