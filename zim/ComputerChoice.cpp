#include "zim/ComputerChoice.h"

#include <bit>
#include <cstdint>

#include "cards/CardStyle.h"
#include "zim/ZimDoc.h"

namespace zim {

namespace {

// The current seat's hand as one bit per card number. Every suit and rank
// is exactly one card, and the hand is sorted by number, so "the first
// matching card of the hand" is the lowest set bit among the candidates.
// Only cards the rules allow now are found, so every choice is one the rules
// accept. A card is judged when a search first reaches it, and only once:
// most searches stop at the first card they look at.
class CHandIndex {
public:
    CHandIndex(const CZimDoc& doc, const CZimTurn& turn) : m_doc(doc), m_turn(turn)
    {
        doc.Seat(doc.CurrentSeat).hand.ForEach([&](int number) { m_held |= std::uint64_t{1} << number; });
    }

    // As FindInHand among the allowed cards: suit or rank 0 matches any.
    int Find(int suit, int rank) const
    {
        std::uint64_t candidates = m_held;
        if (suit != 0)
            candidates &= SuitBits(suit);
        if (rank != 0)
            candidates &= RankBits(rank);
        while (candidates != 0) {
            int number = std::countr_zero(candidates);
            if (Allowed(number))
                return number;
            candidates &= candidates - 1;
        }
        return -1;
    }

    // The allowed cards of the suit the seat holds.
    std::uint64_t AllowedOfSuit(int suit) const
    {
        std::uint64_t allowed = 0;
        for (std::uint64_t candidates = m_held & SuitBits(suit); candidates != 0; candidates &= candidates - 1) {
            int number = std::countr_zero(candidates);
            if (Allowed(number))
                allowed |= std::uint64_t{1} << number;
        }
        return allowed;
    }

    // Every card number of the rank, one in each suit's block.
    static constexpr std::uint64_t RankBits(int rank) { return std::uint64_t{0x01010101} << (rank - RANK_SEVEN + 1); }

private:
    // Zim's suit codes by block: Karo, Herz, Pik (4), Kreuz (3).
    static int BlockOfSuit(int suit) { return suit == 4 ? 2 : suit == 3 ? 3 : suit - 1; }
    static std::uint64_t SuitBits(int suit) { return std::uint64_t{0xFF} << (8 * BlockOfSuit(suit) + 1); }

    bool Allowed(int number) const
    {
        std::uint64_t bit = std::uint64_t{1} << number;
        if ((m_judged & bit) == 0) {
            const CCard& card = m_doc.Card(number);
            if (JudgeLay(m_turn, m_doc.settings, card.suit, card.rank).legal)
                m_allowed |= bit;
            m_judged |= bit;
        }
        return (m_allowed & bit) != 0;
    }

    const CZimDoc& m_doc;
    const CZimTurn& m_turn;
    std::uint64_t m_held = 0; // bit n: card n, 1 to 32
    // What the rules said of the cards judged so far.
    mutable std::uint64_t m_judged = 0;
    mutable std::uint64_t m_allowed = 0;
};

// Dearest cards first, as they count most against a seat left holding them:
// ace, king, queen, then seven, eight, nine, ten. The jack is not shed.
// Within a suit the numbers rise with the rank, so the first of the court
// cards is the highest bit and the first of the others the lowest.
constexpr std::uint64_t COURT_CARDS =
    CHandIndex::RankBits(RANK_ACE) | CHandIndex::RankBits(RANK_KING) | CHandIndex::RankBits(RANK_QUEEN);
constexpr std::uint64_t LOW_CARDS = CHandIndex::RankBits(RANK_SEVEN) | CHandIndex::RankBits(RANK_EIGHT) |
                                    CHandIndex::RankBits(RANK_NINE) | CHandIndex::RankBits(RANK_TEN);

int FindBySheddingOrder(const CHandIndex& hand, int suit)
{
    // A seat holds a few cards of a suit at most: each is judged once.
    std::uint64_t allowed = hand.AllowedOfSuit(suit);
    if ((allowed & COURT_CARDS) != 0)
        return std::bit_width(allowed & COURT_CARDS) - 1;
    if ((allowed & LOW_CARDS) != 0)
        return std::countr_zero(allowed & LOW_CARDS);
    return -1;
}

int ChooseForWish(const CZimDoc& doc, const CHandIndex& hand, int topSuit)
{
    int card = FindBySheddingOrder(hand, doc.WishedSuit);
    if (card >= 0)
        return card;
    return doc.settings.RuleJackAlways != 0 ? hand.Find(0, RANK_JACK) : hand.Find(topSuit, RANK_JACK);
}

int ChooseForTop(const CZimDoc& doc, const CHandIndex& hand, int topSuit, int topRank)
{
    int card = FindBySheddingOrder(hand, topSuit);
    if (card < 0)
        card = hand.Find(0, topRank);
    if (card < 0)
        card = hand.Find(topSuit, 0);
    if (card < 0 && doc.settings.RuleJackAlways != 0)
        card = hand.Find(0, RANK_JACK);
    return card < 0 ? CHOICE_DRAW : card;
}

} // namespace

int FindInHand(const CZimDoc& doc, int suit, int rank)
{
    int found = -1;
    doc.Seat(doc.CurrentSeat).hand.ForEachWhile([&](int number) {
        const CCard& card = doc.Card(number);
        if ((suit == 0 || card.suit == suit) && (rank == 0 || card.rank == rank))
            found = number;
        return found < 0;
    });
    return found;
}

int ChooseCard(const CZimDoc& doc)
{
    int top = doc.DiscardPile.Top();
    if (top <= 0)
        return CHOICE_DRAW;
    const CCard& onTop = doc.Card(top);
    const CZimTurn turn = doc.Turn();
    CHandIndex hand(doc, turn);
    if (doc.settings.RuleAnythingOnFirstJack != 0 && doc.FirstJackFree != 0)
        return hand.Find(0, 0);
    if (onTop.rank == RANK_SEVEN && doc.PendingDraws > 0)
        return hand.Find(0, RANK_SEVEN);
    if (onTop.rank == RANK_EIGHT && doc.EightServed == 0) {
        if (doc.settings.RuleEightOnEight == 0)
            return CHOICE_PASS_EIGHT;
        int eight = hand.Find(0, RANK_EIGHT);
        return eight >= 0 ? eight : CHOICE_PASS_EIGHT;
    }
    if (doc.WishedSuit != 0) {
        int card = ChooseForWish(doc, hand, onTop.suit);
        return card < 0 ? CHOICE_DRAW : card;
    }
    return ChooseForTop(doc, hand, onTop.suit, onTop.rank);
}

int MostHeldSuit(const CZimDoc& doc)
{
    int held[5] = {0, 0, 0, 0, 0};
    doc.Seat(doc.CurrentSeat).hand.ForEach([&](int number) { ++held[doc.Card(number).suit]; });
    constexpr int SUIT_ORDER[] = {2, 1, 3, 4};
    int best = 2;
    int bestCount = -1;
    for (int suit : SUIT_ORDER) {
        int count = held[suit];
        if (count > bestCount) {
            best = suit;
            bestCount = count;
        }
    }
    return best;
}

} // namespace zim
