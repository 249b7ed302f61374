#include "quarle/HandSearch.h"

#include <bit>
#include <stdexcept>
#include <string>

#include "cards/CardStyle.h"

namespace {

constexpr std::uint32_t ALL_CARDS = 0xffffffffu;
// One suit's eight cards, seven to ace, in the lowest block.
constexpr std::uint32_t ONE_SUIT = 0xffu;
// The seven of every suit.
constexpr std::uint32_t ONE_RANK = 0x01010101u;

std::uint32_t CardBit(int card)
{
    return 1u << (card - 1);
}

// The cards of suit 1-4; none for any other number.
std::uint32_t SuitCards(int suit)
{
    return suit >= SUIT_KARO && suit <= SUIT_KREUZ ? ONE_SUIT << (8 * (suit - SUIT_KARO)) : 0;
}

// The cards of every suit above `suit`.
std::uint32_t HigherSuitCards(int suit)
{
    if (suit < SUIT_KARO)
        return ALL_CARDS;
    return suit >= SUIT_KREUZ ? 0 : ALL_CARDS << (8 * suit);
}

// The cards of rank 6-13 in every suit; none for any other number.
std::uint32_t RankCards(int rank)
{
    return rank >= RANK_SEVEN && rank <= RANK_ACE ? ONE_RANK << (rank - RANK_SEVEN) : 0;
}

// The cards of rank >= rank in every suit.
std::uint32_t RanksFrom(int rank)
{
    if (rank <= RANK_SEVEN)
        return ALL_CARDS;
    if (rank > RANK_ACE)
        return 0;
    return ((ONE_SUIT << (rank - RANK_SEVEN)) & ONE_SUIT) * ONE_RANK;
}

int FirstOf(std::uint32_t cards)
{
    return cards == 0 ? NO_CARD : std::countr_zero(cards) + 1;
}

} // namespace

CHandSearch::CHandSearch(const CCardList& hand, int hittingRank, int trumpSuit)
    : m_trumps(SuitCards(trumpSuit)), m_plain(~(m_trumps | RankCards(hittingRank)))
{
    if (hand.GetCount() >= CARD_COUNT)
        throw std::out_of_range("CHandSearch: " + std::to_string(hand.GetCount()) + " cards");
    hand.ForEach([&](int card) {
        if (card < 1 || card >= CARD_COUNT)
            throw std::out_of_range("CHandSearch: card " + std::to_string(card));
        m_held |= CardBit(card);
    });
}

int CHandSearch::FindInHand(int suit, int rank) const
{
    std::uint32_t ofSuit = suit == ANY_SUIT ? ALL_CARDS : SuitCards(suit);
    std::uint32_t ofRank = rank == ANY_RANK ? ALL_CARDS : RankCards(rank);
    return FirstOf(m_held & ofSuit & ofRank);
}

int CHandSearch::LowestTrump() const
{
    return FirstOf(m_held & m_trumps);
}

int CHandSearch::LowestTrumpFrom(int rank) const
{
    return FirstOf(m_held & m_trumps & RanksFrom(rank));
}

int CHandSearch::LowestOfSuit(int suit) const
{
    return FirstOf(m_held & SuitCards(suit));
}

int CHandSearch::LowestPlain() const
{
    return FirstOf(m_held & m_plain);
}

int CHandSearch::BeatFrom(int rank, int suit) const
{
    return BeatFrom(rank, suit, m_held);
}

int CHandSearch::PlainBeatFrom(int rank, int suit) const
{
    return BeatFrom(rank, suit, m_held & m_plain);
}

int CHandSearch::BeatFrom(int rank, int suit, std::uint32_t among) const
{
    int found = FirstOf(among & SuitCards(suit) & RanksFrom(rank));
    return found != NO_CARD ? found : FirstOf(among & HigherSuitCards(suit));
}
