/*
 * Turns the stored settings, seats and discard pile into what the rules work with. Options are
 * copied out as plain flags and joined with the top card into a turn value, so a turn already
 * taken does not follow later changes to either.
 */
#include "drommel/DrommelDoc.h"

#include "drommel/DrommelCard.h"
#include "drommel/DrommelDeck.h"
#include "drommel/DrommelResources.h"
#include "drommel/DrommelRulesPage.h"
#include "platform/Platform.h"

CDrommelDoc::CDrommelDoc(CPlatform& platformServices)
    : CGameDocOf(platformServices, DROMMEL_CARDS, DROMMEL_SOUNDS, "Drommel.rng",
                 {DrommelSettingsTable, DrommelConfigLayout, DrommelRulesPage}),
      DiscardPile(platformServices.Clock(), DROMMEL_CARDS.placeholder)
{
}

// Ranks map onto the club block: 27 - 8 + rank gives card 25 for a seven (6) and 32 for an ace
// (13).
int CDrommelDoc::PointsOf(int rank) const
{
    // The club card of the rank; a nine's worth depends on its colour, which
    // CardsCreated settles.
    return DrommelCardPoints(NINE_OF_CLUBS - RANK_NINE + rank);
}

void CDrommelDoc::CardsCreated()
{
    for (int number = 1; number < CARD_COUNT; ++number)
        Card(number).points = DrommelCardPoints(number);
}

void CDrommelDoc::NextSeat()
{
    // Four steps reach the starting seat again, so it keeps the turn when no other seat qualifies,
    // and the loop ends even when none does.
    for (int tries = 0; tries < SEAT_COUNT; ++tries) {
        CurrentSeat = CurrentSeat == SEAT_COUNT - 1 ? 0 : CurrentSeat + 1;
        if (Current().InRound != 0 && Current().Plays != 0)
            break;
    }
}

CDrommelRules CDrommelDoc::Rules() const
{
    return CDrommelRules{.RuleEndRoundWhenOut = settings.RuleEndRoundWhenOut != 0,
                         .RuleSpadeNineLocks = settings.RuleSpadeNineLocks != 0,
                         .RuleClubNinePenalty = settings.RuleClubNinePenalty != 0,
                         .RuleRedSuitNineWild = settings.RuleRedSuitNineWild != 0};
}

CDrommelTurn CDrommelDoc::Turn() const
{
    return TurnUnder(Rules());
}

CDrommelTurn CDrommelDoc::TurnUnder(const CDrommelRules& rules) const
{
    // An empty pile answers -1 and the placeholder is 0; both become 0, the one value for no card.
    int top = DiscardPile.Top();
    return CDrommelTurn{.top = top > 0 ? top : 0, .rules = rules};
}

int CDrommelDoc::SeatsInRound() const
{
    int seats = 0;
    for (const CPlayer& player : Seats()) {
        if (player.Plays != 0 && player.InRound != 0)
            ++seats;
    }
    return seats;
}
