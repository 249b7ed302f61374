/*
 * Describes the rules page and the extra settings boxes as rows of text offset, key and target
 * field. The rows point into the given settings, so that object must outlive the page.
 */
#include "quarle/QuarleRulesPage.h"

#include "quarle/QuarleResources.h"

namespace {

// Offsets from the language base.
constexpr int TEXT_TITLE = 138;
// Added to the language base: 49 gives text 1049 in German and 5049 in English.
constexpr int TEXT_TRUMP_ON_TRUMP = 49;
constexpr int TEXT_TRICK_POINTS = 51;

} // namespace

CRulesPage QuarleRulesPage(CQuarleSettings& settings)
{
    return {TEXT_TITLE,
            "Spielregeln einstellen",
            {
                {TEXT_TRUMP_ON_TRUMP, "rule0", &settings.RuleTrumpOnTrump},
                {TEXT_TRICK_POINTS, "rule1", &settings.RuleTrickPoints},
            },
            {
                {QUARLE_TEXT_TRICK_WINNER, "trickWinner", &settings.ShowTrickWinner},
                {QUARLE_TEXT_BAVARIAN, "bavarian", &settings.BavarianDeck},
            }};
}
