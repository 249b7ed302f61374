#include "drommel/ComputerChoice.h"

#include <bit>
#include <cstdint>

#include "drommel/DrommelCard.h"

namespace drommel {

namespace {

// A hand as one bit per card (bit n - 1 for card n): every search below is
// then a mask and a lowest bit, where a walk of the list would be one walk
// per search. The computer searches a dozen times a decision.
using CHandBits = std::uint32_t;

CHandBits BitsOf(const CCardList& hand)
{
    CHandBits bits = 0;
    hand.ForEach([&](int card) { bits |= CHandBits{1} << (card - 1); });
    return bits;
}

// A suit is a block of eight cards, a rank one place in every block.
CHandBits SuitBits(int suit)
{
    return suit == SUIT_ANY ? ~CHandBits{0} : CHandBits{0xFF} << (8 * (suit - 1));
}

CHandBits RankBits(int rank)
{
    return rank == RANK_ANY ? ~CHandBits{0} : CHandBits{0x01010101} << (rank - RANK_SEVEN);
}

int Find(CHandBits hand, int suit, int rank)
{
    CHandBits found = hand & SuitBits(suit) & RankBits(rank);
    return found == 0 ? -1 : std::countr_zero(found) + 1;
}

int MostHeld(CHandBits hand)
{
    constexpr int SUIT_ORDER[] = {SUIT_HEARTS, SUIT_DIAMONDS, SUIT_CLUBS, SUIT_SPADES};
    int best = SUIT_HEARTS;
    int bestCount = 0;
    for (int suit : SUIT_ORDER) {
        int count = std::popcount(hand & SuitBits(suit));
        if (count > bestCount) {
            best = suit;
            bestCount = count;
        }
    }
    return best;
}

// A suit's eight cards as bits, the seven lowest and the ace highest.
constexpr CHandBits JACK_TO_ACE = 0xF0;
constexpr CHandBits SEVEN_EIGHT_TEN = 0x0B;

// The card of the suit to lay first, or -1: dearest first (ace, king, queen,
// jack: the highest bit), then the cards worth nothing (seven, eight, ten:
// the lowest bit). Whatever is still held when another seat goes out counts
// for that seat. Nines are kept for later.
int ShedFrom(CHandBits hand, int suit)
{
    int shift = 8 * (suit - 1);
    CHandBits inSuit = (hand >> shift) & 0xFF;
    if ((inSuit & JACK_TO_ACE) != 0)
        return shift + std::bit_width(inSuit & JACK_TO_ACE);
    if ((inSuit & SEVEN_EIGHT_TEN) != 0)
        return shift + std::countr_zero(inSuit & SEVEN_EIGHT_TEN) + 1;
    return -1;
}

// More than this many cards left and the club nine is dodged by drawing.
constexpr int MOST_CARDS_TO_PAY_FOR = 3;

int RedNineIn(CHandBits hand)
{
    int card = Find(hand, SUIT_HEARTS, RANK_NINE);
    return card >= 0 ? card : Find(hand, SUIT_DIAMONDS, RANK_NINE);
}

// The general order for a wanted suit (never SUIT_ANY) and rank (RANK_ANY:
// any card goes).
int ChooseFor(CHandBits hand, int suit, int rank, const CDrommelRules& rules)
{
    int card = ShedFrom(hand, suit);
    if (card > 0)
        return card;
    card = Find(hand, SUIT_ANY, rank);
    if (card < 0)
        card = Find(hand, suit, RANK_NINE);
    if (card < 0 && rules.RuleRedSuitNineWild)
        card = RedNineIn(hand);
    return card < 0 ? DRAW_INSTEAD : card;
}

} // namespace

int FindInHand(const CCardList& hand, int suit, int rank)
{
    return Find(BitsOf(hand), suit, rank);
}

int MostHeldSuit(const CCardList& hand)
{
    return MostHeld(BitsOf(hand));
}

int ChooseCard(const CCardList& hand, const CDrommelTurn& turn)
{
    if (turn.PileEmpty())
        return DRAW_INSTEAD;
    CHandBits held = BitsOf(hand);
    if (turn.Locked()) {
        int redNine = RedNineIn(held);
        return redNine >= 0 ? redNine : DRAW_INSTEAD;
    }
    if (turn.ClubNineThreatens()) {
        int redNine = RedNineIn(held);
        if (redNine >= 0)
            return redNine;
        // Drawing passes the threat on; paying costs 9 for every card left.
        if (hand.GetCount() > MOST_CARDS_TO_PAY_FOR)
            return DRAW_INSTEAD;
    }
    // On a red nine anything goes: the suit held most is shed first.
    bool onRedNine = IsRedNine(turn.top);
    int suit = onRedNine ? MostHeld(held) : DrommelSuit(turn.top);
    int rank = onRedNine ? RANK_ANY : DrommelRank(turn.top);
    return ChooseFor(held, suit, rank, turn.rules);
}

} // namespace drommel
