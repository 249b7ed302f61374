/*
 * Checks which card LongestRunCard starts with when a seat may lay several cards in one turn. Each
 * case gives a hand, a top card, the card preferred so far and the two rules about black nines
 * that can end a run. The preferred card stays when no other start is better.
 */
#include <gtest/gtest.h>

#include "drommel/ComputerChoice.h"
#include "drommel/LongestRun.h"
#include "tests/support/CardNames.h"

using namespace drommel;

namespace {

CCardMask MaskNamed(const char* names)
{
    CCardMask mask = 0;
    for (int card : CardsNamed(names))
        mask |= CardBit(card);
    return mask;
}

TEST(DrommelLongestRun, StartsTheLongestRunTheHandCanLay)
{
    struct Case {
        const char* what;
        bool spadeNineLocks;
        bool clubNinePenalty;
        const char* hand;
        const char* top;
        const char* preferred;
        const char* expected; // "" to draw
    };
    // In the first case HA on H7 ends the run at one card, while P7 can be followed by P8, so P7
    // wins over the preferred HA. In the last, HD, HA, PA, P8 and K8 follow one another and empty
    // the hand.
    const Case cases[] = {
        {"the rank leads on where the dear card ends the run", false, false, "HA P7 P8", "H7", "HA", "P7"},
        {"runs of equal length and points keep the preferred card", false, false, "HK HA", "H7", "HA", "HA"},
        {"of runs of equal length the one that sheds the ace", false, false, "P7 PA K7 K8", "H7", "P7", "K7"},
        {"nothing matches: draw", false, false, "P8 XA", "H7", "", ""},
        {"the club nine ends a run while it costs", false, true, "X9 XA", "X7", "X9", "XA"},
        {"the club nine leads on while it costs nothing", false, false, "X9 XA", "X7", "X9", "X9"},
        {"the locked pile ends a run", true, false, "P9 PA", "P7", "P9", "PA"},
        {"the whole hand goes out where it can", false, false, "HD HA PA P8 K8", "H7", "HA", "HD"},
    };
    for (const Case& c : cases) {
        CDrommelTurn turn;
        turn.top = CardNamed(c.top);
        turn.rules.RuleSpadeNineLocks = c.spadeNineLocks;
        turn.rules.RuleClubNinePenalty = c.clubNinePenalty;
        // An empty name stands for drawing, for the preferred card as well as for the expected
        // one.
        int preferred = c.preferred[0] != '\0' ? CardNamed(c.preferred) : DRAW_INSTEAD;
        int expected = c.expected[0] != '\0' ? CardNamed(c.expected) : DRAW_INSTEAD;
        EXPECT_EQ(LongestRunCard(MaskNamed(c.hand), turn, preferred), expected) << c.what;
    }
}

} // namespace
