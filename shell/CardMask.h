#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "cards/CardPile.h"
#include "cards/Player.h"
#include "shell/StrongRandom.h"

// A set of cards, one bit per card number (1 to 32), for playing rounds out
// many times quickly.
using CCardMask = std::uint64_t;

constexpr CCardMask CardBit(int card) { return CCardMask{1} << card; }
constexpr int CardsIn(CCardMask cards) { return std::popcount(cards); }
// The lowest card number of the set, or -1 when it is empty.
constexpr int LowestCard(CCardMask cards) { return cards == 0 ? -1 : std::countr_zero(cards); }

// The cards of a hand, or of a pile, as a set.
inline CCardMask MaskOf(const CCardList& hand)
{
    CCardMask cards = 0;
    hand.ForEach([&](int card) { cards |= CardBit(card); });
    return cards;
}
inline CCardMask MaskOf(const CCardPile& pile)
{
    CCardMask cards = 0;
    for (int card : pile.Cards())
        cards |= CardBit(card);
    return cards;
}

// One card of a non-empty set, each alike likely.
inline int RandomCard(CCardMask cards, CStrongRandom& random)
{
    for (int skip = random.Below(CardsIn(cards)); skip > 0; --skip)
        cards &= cards - 1;
    return std::countr_zero(cards);
}

// The cards a seat cannot see, dealt anew: each seat gets as many as it
// holds, the rest stays in the draw pile. Seats that must not get a card
// (one they are known not to hold) have it in `barred`; a deal that cannot
// keep to that is redealt a few times, then dealt without it.
struct CHiddenDeal {
    std::array<CCardMask, SEAT_COUNT> hands{};
    CCardMask rest = 0;
};
CHiddenDeal DealHidden(CCardMask unseen, const std::array<int, SEAT_COUNT>& sizes,
                       const std::array<CCardMask, SEAT_COUNT>& barred, CStrongRandom& random);
