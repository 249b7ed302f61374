#pragma once

#include <array>

#include "cards/CardList.h"
#include "cards/CardStyle.h"
#include "quarle/QuarleCard.h"

// The computer's searches over one seat's hand under the round's hitting
// rank and trump. Each answers a card number or NO_CARD. "First" means first
// in hand order: the hand is sorted by number, so that is the lowest suit
// and, within it, the lowest rank.
class CHandSearch {
public:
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

    bool HoldsTrump() const { return LowestTrump() != NO_CARD; }

private:
    template <typename Match>
    int First(Match match) const
    {
        for (int index = 0; index < m_count; ++index) {
            if (match(m_cards[index]))
                return m_cards[index];
        }
        return NO_CARD;
    }
    int BeatFrom(int rank, int suit, bool plainOnly) const;

    // The held cards in ascending order; a hand is a handful of cards, so
    // every search is a short scan.
    std::array<int, CARD_COUNT - 1> m_cards{};
    int m_count = 0;
    int m_hittingRank;
    int m_trumpSuit;
};
