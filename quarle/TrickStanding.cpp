#include "quarle/TrickStanding.h"

// The four checks run in this order, each on
// what the one before left, and together give the order of strength of
// CTrickCase: a later check may take the trick from an earlier one's card,
// never the other way round.
void TakeCard(CTrickStanding& standing, int seat, int card, int hittingRank, int trumpSuit)
{
    int suit = QuarleSuit(card);
    int rank = QuarleRank(card);
    bool trump = IsTrump(card, trumpSuit);
    bool hitting = IsHittingCard(card, hittingRank);

    if (!trump && !hitting && !standing.HitInTrick && standing.TopTrumpRank == 0
        && (suit > standing.BestPlainSuit || (suit == standing.BestPlainSuit && rank > standing.BestPlainRank))) {
        standing.TrickWinner = seat;
        standing.DecidedBy = CTrickCase::HighestPlain;
        standing.BestPlainSuit = suit;
        standing.BestPlainRank = rank;
    }
    if (trump && !standing.HitInTrick && rank > standing.TopTrumpRank) {
        standing.TrickWinner = seat;
        standing.DecidedBy = CTrickCase::HighestTrump;
        standing.TopTrumpRank = rank;
    }
    if (hitting && !standing.HitInTrick) {
        standing.TrickWinner = seat;
        standing.DecidedBy = CTrickCase::FirstHittingCard;
        standing.HitInTrick = true;
    }
    if (hitting && trump) {
        standing.TrickWinner = seat;
        standing.DecidedBy = CTrickCase::TrumpHittingCard;
        standing.HitInTrick = true;
    }
}

CTrickStanding EvaluateTrick(const CTrick& trick, int hittingRank, int trumpSuit)
{
    CTrickStanding standing;
    for (const CTrick::Play& play : trick)
        TakeCard(standing, play.seat, play.card, hittingRank, trumpSuit);
    return standing;
}
