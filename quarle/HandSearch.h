#pragma once

#include <cstdint>

#include "cards/CardList.h"
#include "quarle/QuarleCard.h"

// The computer's searches over one seat's hand under the round's hitting
// rank and trump. Each answers a card number or NO_CARD. "First" means first
// in hand order: the hand is sorted by number, so that is the lowest suit and,
// within it, the lowest rank.
class CHandSearch {
public:
    // Throws std::out_of_range for a card outside 1-32 or more cards than a deck.
    CHandSearch(const CCardList& hand, int hittingRank, int trumpSuit);

    // The first card of that suit and rank; ANY_SUIT and ANY_RANK match every card.
    int FindInHand(int suit, int rank) const;
    int LowestTrump() const;
    // The first trump of rank >= rank.
    int LowestTrumpFrom(int rank) const;
    int LowestOfSuit(int suit) const;
    // The first card that is neither a trump nor a hitting card.
    int LowestPlain() const;
    // The first card of `suit` with rank >= rank; failing that the first card
    // of the next higher suit, of any rank, and so on up to suit 4.
    int BeatFrom(int rank, int suit) const;
    // As BeatFrom, among plain cards only.
    int PlainBeatFrom(int rank, int suit) const;

    bool HoldsTrump() const { return (m_held & m_trumps) != 0; }

private:
    int BeatFrom(int rank, int suit, std::uint32_t among) const;

    // Sets of cards, card n as bit n - 1: the computer searches a hand two
    // dozen times a round, and with cards numbered by suit, then rank, the
    // lowest bit of a set is its first card in hand order.
    std::uint32_t m_held = 0;
    std::uint32_t m_trumps;
    std::uint32_t m_plain;
};
