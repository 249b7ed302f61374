#pragma once

#include "quarle/Trick.h"

// Which rule holds the trick for its winner, strongest first.
enum class CTrickCase {
    None,             // no card played yet
    TrumpHittingCard, // the hitting card of the trump suit
    FirstHittingCard, // the first hitting card played
    HighestTrump,
    HighestPlain,     // highest suit, then highest rank; the suit led counts for nothing
};

// Who holds the trick so far, and what a later card has to beat. The
// computer reads the same values to choose its card.
struct CTrickStanding {
    int TrickWinner = -1;
    CTrickCase DecidedBy = CTrickCase::None;
    bool HitInTrick = false;
    // Highest trump rank played while no hitting card was in the trick.
    int TopTrumpRank = 0;
    // The best plain card while neither a trump nor a hitting card was in the trick.
    int BestPlainSuit = 0;
    int BestPlainRank = 0;
};

// One more card onto the standing, played by `seat`.
void TakeCard(CTrickStanding& standing, int seat, int card, int hittingRank, int trumpSuit);
// The standing after the trick's cards, taken in play order.
CTrickStanding EvaluateTrick(const CTrick& trick, int hittingRank, int trumpSuit);
