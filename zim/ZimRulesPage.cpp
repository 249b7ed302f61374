/*
 * Builds the rules page by tying each check box to a text offset, a name and the setting it edits.
 * The page points into the caller's settings, which must outlive it.
 */
#include "zim/ZimRulesPage.h"

namespace {

// Offsets from the language base.
constexpr int TEXT_TITLE = 145;
// Language base 1000 plus 49 gives the German text 1049, base 5000 the English 5049.
constexpr int TEXT_LAY_AFTER_DRAW = 49;
constexpr int TEXT_EIGHT_ON_EIGHT = 50;
constexpr int TEXT_JACK_ALWAYS = 51;
constexpr int TEXT_ANYTHING_ON_FIRST_JACK = 52;
constexpr int TEXT_END_ROUND_WHEN_OUT = 53;

} // namespace

CRulesPage ZimRulesPage(CZimSettings& settings)
{
    return {TEXT_TITLE,
            "Spielregeln einstellen",
            {
                {TEXT_LAY_AFTER_DRAW, "rule0", &settings.RuleLayAfterDraw},
                {TEXT_EIGHT_ON_EIGHT, "rule1", &settings.RuleEightOnEight},
                {TEXT_JACK_ALWAYS, "rule2", &settings.RuleJackAlways},
                {TEXT_ANYTHING_ON_FIRST_JACK, "rule3", &settings.RuleAnythingOnFirstJack},
                {TEXT_END_ROUND_WHEN_OUT, "rule4", &settings.RuleEndRoundWhenOut},
            },
            {}};
}
