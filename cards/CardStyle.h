#pragma once

// The card numbering of a program. Zim exchanges the suit codes of the last
// two blocks (spades 4, clubs 3) and has its own back and face bitmaps; the
// later programs number suits by block.
enum class CCardStyle { Zim, Tavolette };

constexpr int CARD_WIDTH = 71;
constexpr int CARD_HEIGHT = 96;
constexpr int COVERED_WIDTH = 18;
constexpr int CARD_COUNT = 33; // card 0 is the placeholder

// Rank codes.
constexpr int RANK_SEVEN = 6;
constexpr int RANK_EIGHT = 7;
constexpr int RANK_NINE = 8;
constexpr int RANK_TEN = 9;
constexpr int RANK_JACK = 10;
constexpr int RANK_QUEEN = 11;
constexpr int RANK_KING = 12;
constexpr int RANK_ACE = 13;

int SuitOfCard(CCardStyle style, int number);
inline int RankOfCard(int number) { return (number - 1) % 8 + 6; }
