/*
 * Plays a Quarle round on bit masks of cards, without document or screen. Naming sets hittingRank
 * and trumpSuit, then Play moves one card at a time from the current hand into the trick until the
 * hands are empty. The Normal methods ask the computer player's own functions what it would do,
 * and Points scores the tricks taken.
 */
#include "quarle/QuarleSimulation.h"

#include "cards/CardList.h"
#include "quarle/ComputerChoice.h"
#include "quarle/RoundScore.h"
#include "quarle/TrickRules.h"
#include "quarle/TurnSituation.h"

using namespace quarle;

namespace {

// The normal player reads a hand as a list; one list is kept per thread.
const CCardList& ListOf(CCardMask hand)
{
    // Each call refills the same list, so a returned reference shows the latest hand asked for on
    // this thread.
    thread_local CCardList list;
    list.RemoveAll();
    // hand & (hand - 1) clears the lowest set bit: 1100 becomes 1000, then 0, which ends the loop.
    for (; hand != 0; hand &= hand - 1)
        list.Append(LowestCard(hand));
    return list;
}

} // namespace

CCardMask CQuarleSim::Legal() const
{
    const CCardList& hand = ListOf(hands[current]);
    CCardMask legal = 0;
    for (CCardMask cards = hands[current]; cards != 0; cards &= cards - 1) {
        int card = LowestCard(cards);
        if (IsLegal(hand, card, trick, hittingRank, trumpSuit, ruleTrumpOnTrump))
            legal |= CardBit(card);
    }
    return legal;
}

int CQuarleSim::NormalCard() const
{
    CTurnSituation situation{ListOf(hands[current]), trick, hittingRank, trumpSuit, ruleTrumpOnTrump};
    return ChooseCard(situation, standing);
}

int CQuarleSim::NormalHittingRank() const
{
    return ComputerNameHittingRank(ListOf(hands[current]));
}

int CQuarleSim::NormalTrump() const
{
    return ComputerNameTrump(ListOf(hands[current]));
}

void CQuarleSim::NameHittingRank(int rank)
{
    hittingRank = rank;
    NextSeat();
    // NextSeat has already run, so the trump comes from the next seat's hand. With four seats
    // playing and seat 0 naming the rank, seat 1 names trump and seat 2 leads.
    NameTrump(NormalTrump());
}

void CQuarleSim::NameTrump(int suit)
{
    trumpSuit = suit;
    NextSeat();
}

void CQuarleSim::Play(int card)
{
    hands[current] &= ~CardBit(card);
    trick.Add(current, card);
    TakeCard(standing, current, card, hittingRank, trumpSuit);
    if (trick.Count() < PlayingSeats()) {
        NextSeat();
        return;
    }
    // The winner must be read before the standing is reset below.
    current = standing.TrickWinner;
    ++tricks[current];
    trick.Clear();
    standing = CTrickStanding();
    // Every hand holds as many cards: they run out with the same trick.
    if (hands[current] == 0)
        over = true;
}

void CQuarleSim::PlayOut()
{
    // The test for an empty hand keeps NormalCard from being asked when there is no card to
    // choose.
    while (!over && hands[current] != 0)
        Play(NormalCard());
    over = true;
}

std::array<int, SEAT_COUNT> CQuarleSim::Points() const
{
    return ScoreRound(tricks, ruleTrickPoints).Points;
}

void CQuarleSim::NextSeat()
{
    // The bound ends the search when no seat plays; current is then back where it began.
    for (int tries = 0; tries < SEAT_COUNT; ++tries) {
        current = (current + 1) % SEAT_COUNT;
        if (plays[current])
            return;
    }
}

int CQuarleSim::PlayingSeats() const
{
    int seats = 0;
    for (bool playing : plays)
        seats += playing ? 1 : 0;
    return seats;
}
