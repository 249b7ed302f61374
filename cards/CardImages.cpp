#include "cards/CardImages.h"

namespace {

// Indexed by suit block 0-3: the jacks' and queens' English faces.
constexpr int ZIM_ENGLISH_JACKS[4] = {219, 217, 221, 223};
constexpr int ZIM_ENGLISH_QUEENS[4] = {220, 218, 222, 224};
constexpr int TAVOLETTE_ENGLISH_JACKS[4] = {247, 249, 245, 243};
constexpr int TAVOLETTE_ENGLISH_QUEENS[4] = {246, 248, 244, 242};

} // namespace

int SuitOfCard(CCardStyle style, int number)
{
    int block = (number - 1) / 8 + 1;
    if (style == CCardStyle::Zim && block >= 3)
        return block == 3 ? 4 : 3;
    return block;
}

int BackImage(CCardStyle style, int backSetting)
{
    static constexpr int zim[4] = {130, 196, 197, 198};
    static constexpr int tavolette[4] = {197, 138, 139, 140};
    const int* table = style == CCardStyle::Zim ? zim : tavolette;
    return backSetting >= 1 && backSetting <= 4 ? table[backSetting - 1] : table[0];
}

int PlaceholderImage(CCardStyle style)
{
    return style == CCardStyle::Zim ? ZIM_PLACEHOLDER_IMAGE : TAVOLETTE_PLACEHOLDER_IMAGE;
}

int FaceImage(CCardStyle style, int number, bool germanTexts)
{
    if (number <= 0)
        return PlaceholderImage(style);
    int block = (number - 1) / 8;
    int rank = RankOfCard(number);
    bool zim = style == CCardStyle::Zim;
    if (!germanTexts && rank == RANK_JACK)
        return zim ? ZIM_ENGLISH_JACKS[block] : TAVOLETTE_ENGLISH_JACKS[block];
    if (!germanTexts && rank == RANK_QUEEN)
        return zim ? ZIM_ENGLISH_QUEENS[block] : TAVOLETTE_ENGLISH_QUEENS[block];
    return (zim ? 136 : 209) + number;
}

int BavarianFaceImage(int number)
{
    return number <= 0 ? TAVOLETTE_PLACEHOLDER_IMAGE : 249 + number;
}
