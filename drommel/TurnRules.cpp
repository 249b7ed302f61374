/*
 * Answers questions about a lay from the turn and the card alone, changing nothing: whether it is
 * allowed, what it costs and which warning to show.
 */
#include "drommel/TurnRules.h"

#include "drommel/DrommelSound.h"
#include "drommel/DrommelTexts.h"

using namespace drommel;

namespace {

constexpr int POINTS_PER_CARD_LEFT = 9;

CDrommelVerdict Refused(int message)
{
    return CDrommelVerdict{.legal = false, .message = message, .sound = SOUND_WRONG, .backToHand = true};
}

} // namespace

CDrommelVerdict CanLay(const CDrommelTurn& turn, int card)
{
    if (turn.PileEmpty() || IsRedNine(turn.top))
        return {};
    // With the option off a red nine still gets past the lock and matches the spade nine by rank.
    if (IsRedNine(card) && turn.rules.RuleRedSuitNineWild)
        return {};
    // Also refuses spades and the club nine, which would match.
    if (turn.Locked() && !IsRedNine(card))
        return Refused(TEXT_PILE_LOCKED);
    // Refused only if both differ: a seven of spades takes any seven and any spade.
    if (DrommelRank(card) != DrommelRank(turn.top) && DrommelSuit(card) != DrommelSuit(turn.top))
        return Refused(TEXT_NO_MATCH);
    return {};
}

bool ClubNineDeducts(const CDrommelTurn& turn, int card)
{
    return turn.ClubNineThreatens() && !IsRedNine(card);
}

int ClubNineDeduction(int cardsLeft)
{
    // Four cards left cost 36 points.
    return POINTS_PER_CARD_LEFT * cardsLeft;
}

int NineStatusText(const CDrommelTurn& turn)
{
    if (turn.PileEmpty())
        return NINE_STATUS_UNCHANGED;
    // Only one nine can be on top, so this and the lock never hold together.
    if (turn.ClubNineThreatens())
        return TEXT_CLUB_NINE_STATUS;
    if (turn.Locked())
        return TEXT_LOCKED_STATUS;
    return NINE_STATUS_BLANK;
}
