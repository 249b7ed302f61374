/*
 * Moves the turn from seat to seat and gives the rules a snapshot to judge by. NextSeat changes
 * CurrentSeat and may mark an eight as served, while Turn copies the discard pile's top card and
 * the round's state into a CZimTurn without changing anything.
 */
#include "zim/ZimDoc.h"

#include "platform/Platform.h"
#include "zim/ZimDeck.h"
#include "zim/ZimResources.h"
#include "zim/ZimRulesPage.h"

CZimDoc::CZimDoc(CPlatform& platformServices)
    : CGameDocOf(platformServices, ZIM_CARDS, ZIM_SOUNDS, "zim32.rng",
                 {ZimSettingsTable, ZimConfigLayout, ZimRulesPage}),
      DiscardPile(platformServices.Clock(), ZIM_CARDS.placeholder)
{
}

int CZimDoc::PointsOf(int rank) const
{
    return rank == RANK_JACK ? 20 : CourtAndAcePoints(rank);
}

int CZimDoc::NextSeat()
{
    Current().HasDrawn = 0;
    DrawnThisClick = 0;

    int skip = 0;
    int top = DiscardPile.Top();
    if (top > 0 && Card(top).rank == RANK_EIGHT && settings.RuleEightOnEight == 0 && EightServed == 0) {
        // Set at once, so the same eight costs one seat its turn and not the next as well.
        EightServed = 1;
        skip = 1;
    }
    int skipped = -1;
    // With an eight laid by seat 0 and all seats playing, the first move reaches seat 1, which is
    // noted as skipped when the second goes on to seat 2.
    for (int move = 0; move <= skip; ++move) {
        if (move > 0)
            skipped = CurrentSeat;
        // Stops after one lap when nobody is left, rather than looping.
        for (int tries = 0; tries < SEAT_COUNT; ++tries) {
            CurrentSeat = CurrentSeat == SEAT_COUNT - 1 ? 0 : CurrentSeat + 1;
            if (Current().InRound != 0 && Current().Plays != 0)
                break;
        }
    }
    return skipped;
}

CZimTurn CZimDoc::Turn() const
{
    CZimTurn turn;
    int top = DiscardPile.Top();
    if (top > 0) {
        turn.topSuit = Card(top).suit;
        turn.topRank = Card(top).rank;
    }
    turn.wishedSuit = WishedSuit;
    turn.pendingDraws = PendingDraws;
    turn.sevenActive = SevenActive != 0;
    turn.eightServed = EightServed != 0;
    turn.firstJackFree = FirstJackFree != 0;
    turn.drawnThisClick = DrawnThisClick != 0;
    turn.hasDrawn = Current().HasDrawn != 0;
    return turn;
}
