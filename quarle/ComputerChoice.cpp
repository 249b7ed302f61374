#include "quarle/ComputerChoice.h"

#include <array>

#include "cards/CardStyle.h"
#include "quarle/HandSearch.h"
#include "quarle/QuarleCard.h"
#include "quarle/TrickStanding.h"

namespace quarle {

namespace {

// The card of the first search that finds one, trying them in the order
// given; the steps below list their searches in order of preference, and a
// search after the one that decides is not made.
template <typename... Search>
int FirstOf(Search... searches)
{
    int card = NO_CARD;
    (void)(((card = searches()) != NO_CARD) || ...);
    return card;
}

// A: a trump played just before, and the rule makes the seat answer it.
int AnswerTrump(const CHandSearch& hand, const CTrickStanding& standing)
{
    if (!hand.HoldsTrump())
        return hand.FindInHand(ANY_SUIT, ANY_RANK);
    return FirstOf([&] { return standing.HitInTrick ? NO_CARD : hand.LowestTrumpFrom(standing.TopTrumpRank); },
                   [&] { return hand.LowestTrump(); });
}

// B: leading: a hitting card, else the cheapest plain card, else a trump.
int Lead(const CHandSearch& hand, int hittingRank)
{
    return FirstOf([&] { return hand.FindInHand(ANY_SUIT, hittingRank); }, [&] { return hand.LowestPlain(); },
                   [&] { return hand.LowestTrump(); }, [&] { return hand.FindInHand(ANY_SUIT, ANY_RANK); });
}

// C: last card on plain cards only: the cheapest card that takes the trick.
int TakeLastPlainTrick(const CHandSearch& hand, const CTrickStanding& standing)
{
    return FirstOf([&] { return hand.BeatFrom(standing.BestPlainRank, standing.BestPlainSuit); },
                   [&] { return hand.LowestTrump(); });
}

// E: no hitting card in the trick yet: take it if the hand can, else throw
// the cheapest card.
int ChooseWithoutHit(const CHandSearch& hand, const CTrickStanding& standing, int hittingRank)
{
    auto beat = [&] {
        if (standing.TopTrumpRank != 0)
            return hand.LowestTrumpFrom(standing.TopTrumpRank);
        return FirstOf([&] { return hand.PlainBeatFrom(standing.BestPlainRank, standing.BestPlainSuit); },
                       [&] { return hand.LowestTrump(); });
    };
    return FirstOf([&] { return hand.FindInHand(ANY_SUIT, hittingRank); }, beat, [&] { return hand.LowestPlain(); },
                   [&] { return hand.LowestTrump(); }, [&] { return hand.FindInHand(ANY_SUIT, ANY_RANK); });
}

// F: a hitting card holds the trick already: throw the cheapest card and
// keep hitting cards for a trick they can take.
int ChooseAfterHit(const CHandSearch& hand, int hittingRank)
{
    auto lowestNotHitting = [&] {
        for (int suit = SUIT_KARO; suit <= SUIT_KREUZ; ++suit) {
            int lowest = hand.LowestOfSuit(suit);
            if (lowest != NO_CARD && !IsHittingCard(lowest, hittingRank))
                return lowest;
        }
        return NO_CARD;
    };
    return FirstOf([&] { return hand.LowestPlain(); }, lowestNotHitting,
                   [&] { return hand.FindInHand(ANY_SUIT, ANY_RANK); });
}

} // namespace

int ChooseCard(const CTurnSituation& situation)
{
    return ChooseCard(situation, EvaluateTrick(situation.trick, situation.HittingRank, situation.TrumpSuit));
}

int ChooseCard(const CTurnSituation& situation, const CTrickStanding& standing)
{
    const CTrick& trick = situation.trick;
    const int hittingRank = situation.HittingRank;
    const int trumpSuit = situation.TrumpSuit;
    CHandSearch hand(situation.hand, hittingRank, trumpSuit);

    int before = trick.LastCard();
    if (before != NO_CARD && IsTrump(before, trumpSuit) && situation.RuleTrumpOnTrump)
        return AnswerTrump(hand, standing);
    if (trick.Empty())
        return Lead(hand, hittingRank);
    bool lastOnPlainCards =
        trick.Count() == QUARLE_SEAT_COUNT - 1 && !standing.HitInTrick && standing.TopTrumpRank == 0;
    return FirstOf([&] { return lastOnPlainCards ? TakeLastPlainTrick(hand, standing) : NO_CARD; },
                   // D: the hitting card of the trump suit takes any trick.
                   [&] { return hand.FindInHand(trumpSuit, hittingRank); },
                   [&] {
                       return standing.HitInTrick ? ChooseAfterHit(hand, hittingRank)
                                                  : ChooseWithoutHit(hand, standing, hittingRank);
                   });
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

} // namespace quarle
