/*
 * Plays a round on card masks, with no pictures, sounds or record. PlayOut repeats Play until the
 * round is over or the decision limit is reached, in which case the gains so far stand. Play leads
 * to Lay, which keeps the turn unless the hand is empty, or to Draw, which ends it.
 */
#include "drommel/DrommelSimulation.h"

#include "cards/CardList.h"
#include "drommel/ComputerChoice.h"
#include "drommel/DrommelCard.h"
#include "drommel/LongestRun.h"
#include "drommel/TurnRules.h"
#include "shell/GoingOutBonus.h"

using namespace drommel;

namespace {

// Decisions in one round beyond which it is ended where it stands.
constexpr int DECISION_LIMIT = 600;

int HandPoints(CCardMask hand)
{
    int points = 0;
    // Each step clears the lowest set bit, 10100 becoming 10000, so each card counts once.
    for (; hand != 0; hand &= hand - 1)
        points += DrommelCardPoints(LowestCard(hand));
    return points;
}

} // namespace

CCardMask CDrommelSim::Legal() const
{
    CDrommelTurn turn = Turn();
    CCardMask legal = 0;
    for (CCardMask hand = hands[current]; hand != 0; hand &= hand - 1) {
        int card = LowestCard(hand);
        if (CanLay(turn, card).legal)
            legal |= CardBit(card);
    }
    return legal;
}

int CDrommelSim::NormalChoice() const
{
    // The normal player reads a hand as a list; one list is kept per thread.
    thread_local CCardList hand;
    // The list still holds the cards of the previous call on this thread.
    hand.RemoveAll();
    for (CCardMask cards = hands[current]; cards != 0; cards &= cards - 1)
        hand.Append(LowestCard(cards));
    return ChooseCard(hand, Turn());
}

int CDrommelSim::RunChoice() const
{
    int normal = NormalChoice();
    CDrommelTurn turn = Turn();
    if (turn.PileEmpty() || turn.Locked() || turn.ClubNineThreatens())
        return normal;
    return LongestRunCard(hands[current], turn, normal);
}

void CDrommelSim::Play(int choice, CStrongRandom& random)
{
    // Card numbers start above 0, so DRAW_INSTEAD must not be positive.
    if (choice > 0)
        Lay(choice);
    else
        Draw(random);
}

void CDrommelSim::PlayOut(CStrongRandom& random)
{
    for (int decision = 0; decision < DECISION_LIMIT && !over; ++decision)
        Play(current == runSeat ? RunChoice() : NormalChoice(), random);
}

void CDrommelSim::Lay(int card)
{
    CDrommelTurn before = Turn();
    int seat = current;
    idleTurns = 0;
    hands[seat] &= ~CardBit(card);
    // A top of 0 means an empty pile, which has no card to put under the new one.
    if (top > 0)
        underTop |= CardBit(top);
    top = card;
    // Counted after the card has left the hand, and judged by the pile as it was before the lay.
    if (ClubNineDeducts(before, card))
        gains[seat] -= ClubNineDeduction(CardsIn(hands[seat]));
    if (hands[seat] == 0)
        SeatFinished(seat);
}

void CDrommelSim::Draw(CStrongRandom& random)
{
    // A refill takes the cards under the top and leaves the top lying. If that brings nothing, the
    // second test turns the draw into an idle turn.
    if (drawPile == 0) {
        drawPile = underTop;
        underTop = 0;
    }
    if (drawPile == 0) {
        TurnEnds(false);
        return;
    }
    int card = RandomCard(drawPile, random);
    drawPile &= ~CardBit(card);
    hands[current] |= CardBit(card);
    TurnEnds(true);
}

void CDrommelSim::TurnEnds(bool drew)
{
    if (drew) {
        idleTurns = 0;
    } else if (++idleTurns >= SeatsInRound()) {
        over = true;
        return;
    }
    NextSeat();
}

void CDrommelSim::NextSeat()
{
    // Bounded by the number of seats, so the search stops even when no seat is in the round.
    for (int tries = 0; tries < SEAT_COUNT; ++tries) {
        current = current == SEAT_COUNT - 1 ? 0 : current + 1;
        if (inRound[current])
            break;
    }
}

int CDrommelSim::SeatsInRound() const
{
    int seats = 0;
    for (bool in : inRound)
        seats += in ? 1 : 0;
    return seats;
}

void CDrommelSim::SeatFinished(int seat)
{
    // Starts at 1 for the finishing seat itself, so the bonus is based on the count before it
    // leaves.
    int seatsInRound = 1;
    int gain = 0;
    for (int other = 0; other < SEAT_COUNT; ++other) {
        if (other == seat)
            continue;
        gain += HandPoints(hands[other]);
        seatsInRound += inRound[other] ? 1 : 0;
    }
    gains[seat] += gain + GoingOutBonus(seatsInRound);
    inRound[seat] = false;
    // A count of 2 leaves one seat, which cannot play on. With 4 the option decides; with 3 the
    // round goes on.
    if (seatsInRound <= 2 || (seatsInRound == 4 && rules.RuleEndRoundWhenOut))
        over = true;
    else
        NextSeat();
}
