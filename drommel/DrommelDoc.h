#pragma once

#include "cards/CardPile.h"
#include "drommel/DrommelSettings.h"
#include "drommel/DrommelTurn.h"
#include "shell/GameDocOf.h"

// Drommel's game document: besides what every game holds, the discard pile
// and Drommel's settings. The rules keep no state of their own: everything a
// lay depends on is the top card and the options. Lives as long as the
// program.
class CDrommelDoc : public CGameDocOf<CDrommelSettings> {
public:
    explicit CDrommelDoc(CPlatform& platform);

    // Passes the turn to the next seat that plays and is still in the round;
    // stops after one lap when there is none.
    void NextSeat();
    // The top card and the options, as the rules see them.
    CDrommelTurn Turn() const;
    CDrommelRules Rules() const;
    // The turn under options already read.
    CDrommelTurn TurnUnder(const CDrommelRules& rules) const;
    // Seats that play and still hold cards in this round.
    int SeatsInRound() const;

    CCardPile DiscardPile;

protected:
    int PointsOf(int rank) const override;
    void CardsCreated() override;
};
