#include "quarle/ComputerChoice.h"

#include <array>
#include <initializer_list>

#include "cards/CardStyle.h"
#include "quarle/HandSearch.h"
#include "quarle/QuarleCard.h"
#include "quarle/TrickStanding.h"

namespace {

// The first of the candidates that the hand holds. The steps below list
// their candidates in order of preference; each search is a scan of a
// handful of cards, so all of them are made.
int FirstOf(std::initializer_list<int> candidates)
{
    for (int card : candidates) {
        if (card != NO_CARD)
            return card;
    }
    return NO_CARD;
}

// A: a trump played just before, and the rule makes the seat answer it.
int AnswerTrump(const CHandSearch& hand, const CTrickStanding& standing)
{
    if (!hand.HoldsTrump())
        return hand.FindInHand(ANY_SUIT, ANY_RANK);
    return FirstOf({standing.HitInTrick ? NO_CARD : hand.LowestTrumpFrom(standing.TopTrumpRank), hand.LowestTrump()});
}

// B: leading: a hitting card, else the cheapest plain card, else a trump.
int Lead(const CHandSearch& hand, int hittingRank)
{
    return FirstOf({hand.FindInHand(ANY_SUIT, hittingRank), hand.LowestPlain(), hand.LowestTrump(),
                    hand.FindInHand(ANY_SUIT, ANY_RANK)});
}

// C: last card on plain cards only: the cheapest card that takes the trick.
int TakeLastPlainTrick(const CHandSearch& hand, const CTrickStanding& standing)
{
    return FirstOf({hand.BeatFrom(standing.BestPlainRank, standing.BestPlainSuit), hand.LowestTrump()});
}

// E: no hitting card in the trick yet: take it if the hand can, else throw
// the cheapest card.
int ChooseWithoutHit(const CHandSearch& hand, const CTrickStanding& standing, int hittingRank)
{
    int beat = standing.TopTrumpRank == 0
                   ? FirstOf({hand.PlainBeatFrom(standing.BestPlainRank, standing.BestPlainSuit), hand.LowestTrump()})
                   : hand.LowestTrumpFrom(standing.TopTrumpRank);
    return FirstOf({hand.FindInHand(ANY_SUIT, hittingRank), beat, hand.LowestPlain(), hand.LowestTrump(),
                    hand.FindInHand(ANY_SUIT, ANY_RANK)});
}

// F: a hitting card holds the trick already: throw the cheapest card and
// keep hitting cards for a trick they can take.
int ChooseAfterHit(const CHandSearch& hand, int hittingRank)
{
    int lowestNotHitting = NO_CARD;
    for (int suit = SUIT_KARO; lowestNotHitting == NO_CARD && suit <= SUIT_KREUZ; ++suit) {
        int lowest = hand.LowestOfSuit(suit);
        if (lowest != NO_CARD && !IsHittingCard(lowest, hittingRank))
            lowestNotHitting = lowest;
    }
    return FirstOf({hand.LowestPlain(), lowestNotHitting, hand.FindInHand(ANY_SUIT, ANY_RANK)});
}

} // namespace

int ChooseCard(const CTurnSituation& situation)
{
    const CTrick& trick = situation.trick;
    const int hittingRank = situation.HittingRank;
    const int trumpSuit = situation.TrumpSuit;
    CHandSearch hand(situation.hand, hittingRank, trumpSuit);
    CTrickStanding standing = EvaluateTrick(trick, hittingRank, trumpSuit);

    int before = trick.LastCard();
    if (before != NO_CARD && IsTrump(before, trumpSuit) && situation.RuleTrumpOnTrump)
        return AnswerTrump(hand, standing);
    if (trick.Empty())
        return Lead(hand, hittingRank);
    bool lastOnPlainCards =
        trick.Count() == QUARLE_SEAT_COUNT - 1 && !standing.HitInTrick && standing.TopTrumpRank == 0;
    return FirstOf({lastOnPlainCards ? TakeLastPlainTrick(hand, standing) : NO_CARD,
                    // D: the hitting card of the trump suit takes any trick.
                    hand.FindInHand(trumpSuit, hittingRank),
                    standing.HitInTrick ? ChooseAfterHit(hand, hittingRank)
                                        : ChooseWithoutHit(hand, standing, hittingRank)});
}

int ComputerNameHittingRank(const CCardList& hand)
{
    std::array<int, RANK_ACE + 1> held{};
    hand.ForEach([&](int card) { ++held[QuarleRank(card)]; });
    int best = RANK_ACE;
    for (int rank = RANK_ACE; rank >= RANK_SEVEN; --rank) {
        if (held[rank] >= held[best])
            best = rank;
    }
    return best;
}

int ComputerNameTrump(const CCardList& hand)
{
    std::array<int, SUIT_KREUZ + 1> held{};
    hand.ForEach([&](int card) { ++held[QuarleSuit(card)]; });
    int best = SUIT_KARO;
    for (int suit = SUIT_KARO; suit <= SUIT_KREUZ; ++suit) {
        if (held[suit] > held[best])
            best = suit;
    }
    return best;
}
