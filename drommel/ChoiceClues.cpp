#include "drommel/ChoiceClues.h"

#include "drommel/ComputerChoice.h"
#include "drommel/DrommelCard.h"

namespace drommel {

namespace {

constexpr CCardMask RED_NINES = CardBit(NINE_OF_HEARTS) | CardBit(NINE_OF_DIAMONDS);
// More cards than this and the normal player draws rather than pay for the
// club nine (as ComputerChoice.cpp).
constexpr int MOST_CARDS_TO_PAY_FOR = 3;

int CardOf(int suit, int rank)
{
    return (suit - 1) * 8 + (rank - RANK_SEVEN) + 1;
}

CCardMask SuitCards(int suit)
{
    return CCardMask{0xFF} << CardOf(suit, RANK_SEVEN);
}

CCardMask RankCards(int rank)
{
    CCardMask cards = 0;
    for (int suit = SUIT_DIAMONDS; suit <= SUIT_CLUBS; ++suit)
        cards |= CardBit(CardOf(suit, rank));
    return cards;
}

// The order in which the normal player sheds a suit: the dear cards first,
// then those worth nothing; nines are not shed.
constexpr int SHED_ORDER[] = {RANK_ACE, RANK_KING, RANK_QUEEN, RANK_JACK, RANK_SEVEN, RANK_EIGHT, RANK_TEN};

// The cards of the suit shed before `card`; all of them when card is not shed
// from it.
CCardMask ShedBefore(int suit, int card)
{
    CCardMask before = 0;
    for (int rank : SHED_ORDER) {
        int shed = CardOf(suit, rank);
        if (shed == card)
            break;
        before |= CardBit(shed);
    }
    return before;
}

// The cards numbered below `card` (there is no card 0).
CCardMask Below(int card)
{
    return (CardBit(card) - 1) & ~CardBit(0);
}

// The general order for the top's suit and rank: shed the suit, then a card
// of the rank (the lowest number first), the suit's nine, the red nines.
CCardMask GeneralOrder(int suit, int rank, const CDrommelRules& rules, int choice)
{
    CCardMask ofRank = RankCards(rank);
    if (choice > 0 && DrommelSuit(choice) == suit && DrommelRank(choice) != RANK_NINE)
        return ShedBefore(suit, choice);
    CCardMask ruledOut = ShedBefore(suit, 0);
    if (choice > 0 && DrommelRank(choice) == rank)
        return ruledOut | (ofRank & Below(choice));
    ruledOut |= ofRank;
    int suitNine = CardOf(suit, RANK_NINE);
    if (choice == suitNine)
        return ruledOut;
    ruledOut |= CardBit(suitNine);
    if (choice == NINE_OF_DIAMONDS)
        return ruledOut | CardBit(NINE_OF_HEARTS);
    if (choice == NINE_OF_HEARTS)
        return ruledOut;
    return ruledOut | (rules.RuleRedSuitNineWild ? RED_NINES : 0);
}

// On a red nine the normal player sheds the suit it holds most, else lays
// its lowest card. A nine laid is its lowest card, which happens only when
// every suit holds one card at most.
CCardMask OnRedNine(int choice)
{
    if (choice <= 0)
        return 0;
    int suit = DrommelSuit(choice);
    if (DrommelRank(choice) == RANK_NINE)
        return Below(choice) | (SuitCards(suit) & ~CardBit(choice));
    return ShedBefore(suit, choice);
}

// A red nine is laid, the hearts first, whenever there is one.
CCardMask RedNineFirst(int choice)
{
    if (choice == NINE_OF_HEARTS)
        return 0;
    if (choice == NINE_OF_DIAMONDS)
        return CardBit(NINE_OF_HEARTS);
    return RED_NINES;
}

// The top card itself may come out too.
CCardMask RuledOutWithTop(const CDrommelTurn& turn, int handSize, int choice)
{
    if (turn.PileEmpty())
        return 0;
    if (IsRedNine(turn.top))
        return OnRedNine(choice);
    if (turn.Locked())
        return RedNineFirst(choice);
    if (turn.ClubNineThreatens()) {
        CCardMask ruledOut = RedNineFirst(choice);
        if (IsRedNine(choice) || (choice == DRAW_INSTEAD && handSize > MOST_CARDS_TO_PAY_FOR))
            return ruledOut;
        return ruledOut | GeneralOrder(SUIT_CLUBS, RANK_NINE, turn.rules, choice);
    }
    return GeneralOrder(DrommelSuit(turn.top), DrommelRank(turn.top), turn.rules, choice);
}

} // namespace

CCardMask RuledOutByChoice(const CDrommelTurn& turn, int handSize, int choice)
{
    return RuledOutWithTop(turn, handSize, choice) & ~CardBit(turn.top);
}

} // namespace drommel
