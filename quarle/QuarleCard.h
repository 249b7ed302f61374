#pragma once

// Quarle numbers its cards by block: 1-8 Karo (Schellen), 9-16 Herz,
// 17-24 Pik (Gras), 25-32 Kreuz (Eichel), each block from seven to ace.
// The suit numbers are part of the game: a higher suit beats a lower one
// in a plain trick.

constexpr int SUIT_KARO = 1;
constexpr int SUIT_HERZ = 2;
constexpr int SUIT_PIK = 3;
constexpr int SUIT_KREUZ = 4;

// Searches and choices take 0 for "any suit" or "any rank"; the round
// state holds 0 while the hitting rank or trump is not named yet.
constexpr int ANY_SUIT = 0;
constexpr int ANY_RANK = 0;
// What a search answers when the hand holds no such card.
constexpr int NO_CARD = 0;

constexpr int QUARLE_SEAT_COUNT = 4;

// 1 <= card <= 32.
inline int QuarleSuit(int card) { return (card - 1) / 8 + 1; }
inline int QuarleRank(int card) { return (card - 1) % 8 + 6; }
// 1 <= suit <= 4, 6 <= rank <= 13.
inline int QuarleCardNumber(int suit, int rank) { return (suit - 1) * 8 + rank - 5; }

// A trump is any card of the trump suit, the hitting card of that suit too.
inline bool IsTrump(int card, int trumpSuit) { return QuarleSuit(card) == trumpSuit; }
inline bool IsHittingCard(int card, int hittingRank) { return QuarleRank(card) == hittingRank; }
inline bool IsPlain(int card, int hittingRank, int trumpSuit)
{
    return !IsTrump(card, trumpSuit) && !IsHittingCard(card, hittingRank);
}
