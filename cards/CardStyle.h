#pragma once

#include <array>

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

// What a queen, king and ace held at a round's end count against their
// seat, alike in the games that count them; every other rank is the game's.
constexpr int CourtAndAcePoints(int rank)
{
    switch (rank) {
    case RANK_QUEEN:
        return 3;
    case RANK_KING:
        return 4;
    case RANK_ACE:
        return 11;
    default:
        return 0;
    }
}

// How a game numbers its cards and which bitmaps show them. Cards 1-32 lie
// in four blocks of eight, one block a suit; the rank follows from the place
// in the block, the suit code from the game's table.
struct CCardStyle {
    std::array<int, 4> suitOfBlock;
    // Card n shows bitmap firstFace + n with German corner letters.
    int firstFace;
    // With English texts the jacks and queens show these, by block.
    std::array<int, 4> englishJacks;
    std::array<int, 4> englishQueens;
    // Backs for the CardBack settings 1-4; other settings show the first.
    std::array<int, 4> backs;
    int placeholder;
    // Card n's German-suited face is bavarianFirstFace + n; 0 when the game
    // has no German-suited deck.
    int bavarianFirstFace = 0;
};

inline int SuitOfCard(const CCardStyle& style, int number)
{
    return style.suitOfBlock[(number - 1) / 8];
}
inline int RankOfCard(int number) { return (number - 1) % 8 + 6; }
