#pragma once

#include "cards/CardStyle.h"
#include "drommel/DrommelDeck.h"

// Drommel's cards: numbers 1 to 32 in blocks of eight (Karo, Herz, Pik,
// Kreuz), the suit code being the block. Card 0 marks the empty discard pile
// and never plays.

constexpr int SUIT_ANY = 0;
constexpr int SUIT_DIAMONDS = 1; // Karo
constexpr int SUIT_HEARTS = 2;   // Herz
constexpr int SUIT_SPADES = 3;   // Pik
constexpr int SUIT_CLUBS = 4;    // Kreuz

constexpr int RANK_ANY = 0;

// The four nines the game is built round.
constexpr int NINE_OF_DIAMONDS = 3;
constexpr int NINE_OF_HEARTS = 11;
constexpr int NINE_OF_SPADES = 19;
constexpr int NINE_OF_CLUBS = 27;

inline int DrommelSuit(int card) { return SuitOfCard(DROMMEL_CARDS, card); }
inline int DrommelRank(int card) { return RankOfCard(card); }
inline bool IsRedNine(int card) { return card == NINE_OF_DIAMONDS || card == NINE_OF_HEARTS; }

// What a card still held is worth to the seat that goes out.
inline int DrommelCardPoints(int card)
{
    switch (DrommelRank(card)) {
    case RANK_NINE:
        return IsRedNine(card) ? 20 : 10;
    case RANK_JACK:
        return 2;
    default:
        return CourtAndAcePoints(DrommelRank(card));
    }
}
