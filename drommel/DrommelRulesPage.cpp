/*
 * Builds the rules page from four rows, each tying a text and a key to the address of a field in
 * the caller's settings, so that object must outlive the page.
 */
#include "drommel/DrommelRulesPage.h"

namespace {

// Offsets from the language base.
constexpr int TEXT_TITLE = 138;
// Added to base 1000 this gives text 1050, to base 5000 text 5050.
constexpr int TEXT_SPADE_NINE_LOCKS = 50;
constexpr int TEXT_CLUB_NINE_PENALTY = 51;
constexpr int TEXT_RED_NINE_WILD = 98;
constexpr int TEXT_END_ROUND_WHEN_OUT = 53;

} // namespace

CRulesPage DrommelRulesPage(CDrommelSettings& settings)
{
    return {TEXT_TITLE,
            "Spielregeln einstellen",
            {
                {TEXT_SPADE_NINE_LOCKS, "spadeNineLocks", &settings.RuleSpadeNineLocks},
                {TEXT_CLUB_NINE_PENALTY, "clubNinePenalty", &settings.RuleClubNinePenalty},
                {TEXT_RED_NINE_WILD, "redNineWild", &settings.RuleRedSuitNineWild},
                {TEXT_END_ROUND_WHEN_OUT, "endRoundWhenOut", &settings.RuleEndRoundWhenOut},
            },
            {}};
}
