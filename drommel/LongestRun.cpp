#include "drommel/LongestRun.h"

#include "drommel/ComputerChoice.h"
#include "drommel/DrommelCard.h"
#include "drommel/TurnRules.h"

namespace drommel {

namespace {

// Cards looked at per decision before a run is taken as long as it stands:
// a hand of a dozen matching cards has far too many orders to try all.
constexpr int STEP_BUDGET = 200;
// A card more in a run outweighs any points a run sheds.
constexpr int RUN_LENGTH = 1000;

struct CRunSearch {
    CDrommelRules rules;
    int steps = 0;

    // The most cards the hand lays on top, one after another, and among
    // such runs the most points shed: length * RUN_LENGTH + points.
    int Longest(CCardMask hand, int top)
    {
        CDrommelTurn turn{.top = top, .rules = rules};
        if (turn.ClubNineThreatens())
            return 0;
        int longest = 0;
        for (CCardMask left = hand; left != 0 && steps < STEP_BUDGET; left &= left - 1) {
            int card = LowestCard(left);
            if (!CanLay(turn, card).legal)
                continue;
            ++steps;
            int length = RUN_LENGTH + DrommelCardPoints(card) + Longest(hand & ~CardBit(card), card);
            if (length > longest)
                longest = length;
        }
        return longest;
    }
};

} // namespace

int LongestRunCard(CCardMask hand, const CDrommelTurn& turn, int preferred)
{
    CRunSearch search{.rules = turn.rules};
    int best = DRAW_INSTEAD;
    int bestLength = 0;
    for (CCardMask left = hand; left != 0; left &= left - 1) {
        int card = LowestCard(left);
        if (!CanLay(turn, card).legal)
            continue;
        search.steps = 0;
        int length = RUN_LENGTH + DrommelCardPoints(card) + search.Longest(hand & ~CardBit(card), card);
        if (length > bestLength || (length == bestLength && card == preferred)) {
            best = card;
            bestLength = length;
        }
    }
    return best;
}

} // namespace drommel
