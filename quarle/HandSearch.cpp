#include "quarle/HandSearch.h"

#include <stdexcept>
#include <string>

CHandSearch::CHandSearch(const CCardList& hand, int hittingRank, int trumpSuit)
    : m_hittingRank(hittingRank), m_trumpSuit(trumpSuit)
{
    hand.ForEach([&](int card) {
        if (card < 1 || card >= CARD_COUNT || m_count == static_cast<int>(m_cards.size()))
            throw std::out_of_range("CHandSearch: card " + std::to_string(card));
        // Hands are kept sorted, so this rarely moves anything.
        int index = m_count++;
        for (; index > 0 && m_cards[index - 1] > card; --index)
            m_cards[index] = m_cards[index - 1];
        m_cards[index] = card;
    });
}

int CHandSearch::FindInHand(int suit, int rank) const
{
    return First([&](int card) {
        return (suit == ANY_SUIT || QuarleSuit(card) == suit) && (rank == ANY_RANK || QuarleRank(card) == rank);
    });
}

int CHandSearch::LowestTrump() const
{
    return LowestTrumpFrom(ANY_RANK);
}

int CHandSearch::LowestTrumpFrom(int rank) const
{
    return First([&](int card) { return IsTrump(card, m_trumpSuit) && QuarleRank(card) >= rank; });
}

int CHandSearch::LowestOfSuit(int suit) const
{
    return First([&](int card) { return QuarleSuit(card) == suit; });
}

int CHandSearch::LowestPlain() const
{
    return First([&](int card) { return IsPlain(card, m_hittingRank, m_trumpSuit); });
}

int CHandSearch::BeatFrom(int rank, int suit) const
{
    return BeatFrom(rank, suit, false);
}

int CHandSearch::PlainBeatFrom(int rank, int suit) const
{
    return BeatFrom(rank, suit, true);
}

int CHandSearch::BeatFrom(int rank, int suit, bool plainOnly) const
{
    auto counts = [&](int card) { return !plainOnly || IsPlain(card, m_hittingRank, m_trumpSuit); };
    int found = First([&](int card) { return counts(card) && QuarleSuit(card) == suit && QuarleRank(card) >= rank; });
    for (int higher = suit + 1; found == NO_CARD && higher <= SUIT_KREUZ; ++higher)
        found = First([&](int card) { return counts(card) && QuarleSuit(card) == higher; });
    return found;
}
