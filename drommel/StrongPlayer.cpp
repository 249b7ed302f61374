/*
 * Picks a move by playing each candidate out over sampled deals. SeatView first reduces the
 * document to what the seat may know, and StrongCard lists the moves and hands BestMove three
 * steps: deal a world, play the move and the rest of the round, score the result. Those worlds
 * come from Deal, which keeps the seat's own hand and fills the others from the unseen cards.
 */
#include "drommel/StrongPlayer.h"

#include <algorithm>
#include <vector>

#include "drommel/ComputerChoice.h"
#include "drommel/DrommelDoc.h"
#include "shell/MoveSearch.h"

using namespace drommel;

namespace {

// The unseen cards dealt as the others' decisions allow: first each hand's
// older cards, then those drawn since but the last, then the last drawn,
// each kept from what was shown absent for it.
CHiddenDeal DealByClues(const CDrommelSeatView& view, CStrongRandom& random)
{
    CHiddenDeal deal;
    deal.rest = view.unseen;
    // The clue sets shrink from stage to stage, so the cards with the most restrictions are dealt
    // while the choice is widest.
    for (int stage = 0; stage < 3; ++stage) {
        std::array<int, SEAT_COUNT> sizes{};
        std::array<CCardMask, SEAT_COUNT> barred{};
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            const CHandClues& clues = view.clues[seat];
            int size = view.handSizes[seat];
            // Capped at the hand size so that no count below turns negative.
            int drawn = std::min(clues.drawnSince, size);
            int last = std::min(drawn, 1);
            // A hand of 6 with 2 drawn since is dealt as 4, 1 and 1 cards; with 1 drawn as 5, 0
            // and 1; with none as 6, 0 and 0.
            int counts[] = {size - drawn, drawn - last, last};
            CCardMask masks[] = {clues.absentButDrawn, clues.absentButLast, clues.absent};
            sizes[seat] = counts[stage];
            barred[seat] = masks[stage];
        }
        CHiddenDeal part = DealHidden(deal.rest, sizes, barred, random);
        for (int seat = 0; seat < SEAT_COUNT; ++seat)
            deal.hands[seat] |= part.hands[seat];
        // The next stage deals from what this one left, so no card lands in two hands.
        deal.rest = part.rest;
    }
    return deal;
}

CDrommelSim Deal(const CDrommelSeatView& view, CStrongRandom& random, const CDrommelSearch& search)
{
    CDrommelSim world = view.round;
    world.runSeat = view.seat;
    CHiddenDeal deal = search.truth ? search.truth(random) : DealByClues(view, random);
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (seat != view.seat)
            world.hands[seat] = deal.hands[seat];
    }
    // Whatever no hand received forms the draw pile.
    world.drawPile = deal.rest;
    return world;
}

} // namespace

CDrommelSeatView SeatView(const CDrommelDoc& doc, const CDrommelClues& clues)
{
    CDrommelSeatView view;
    view.seat = doc.CurrentSeat;
    view.clues = clues.Seats();
    // The seat knows its own hand, and its hand size stays 0, so the deal gives it nothing.
    view.clues[view.seat] = {};
    CDrommelSim& round = view.round;
    round.rules = doc.Rules();
    CCardMask seen = 0;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        const CPlayer& player = doc.Seat(seat);
        round.inRound[seat] = player.InRound != 0 && player.Plays != 0;
        if (seat == view.seat) {
            round.hands[seat] |= MaskOf(player.hand);
            seen |= round.hands[seat];
        } else {
            // Only the number of cards is taken from another hand, not the cards.
            view.handSizes[seat] = player.hand.GetCount();
        }
    }
    const CCardMask discarded = MaskOf(doc.DiscardPile);
    seen |= discarded;
    round.underTop |= discarded;
    round.top = doc.DiscardPile.Top() > 0 ? doc.DiscardPile.Top() : 0;
    if (round.top > 0)
        round.underTop &= ~CardBit(round.top);
    // Subtracting 2 from the bit above the last card leaves the bits from 1 up to that card: for a
    // last card of 4, 32 - 2 = 30, which is bits 1 to 4. Bit 0 is no card.
    view.unseen = ~seen & (CardBit(CARD_COUNT) - 2);
    round.current = view.seat;
    return view;
}

namespace drommel {

int StrongCard(const CDrommelSeatView& view, CStrongRandom& random, const CDrommelSearch& search)
{
    const CDrommelSim& round = view.round;
    int normal = round.NormalChoice();
    // On an empty pile the normal choice stands without a search.
    if (round.top <= 0)
        return normal;
    std::vector<int> moves{normal};
    for (CCardMask legal = round.Legal(); legal != 0; legal &= legal - 1)
        AddMove(moves, LowestCard(legal));
    // Drawing is weighed even when a card could be laid.
    AddMove(moves, DRAW_INSTEAD);
    int best = BestMove(
        moves.size(), search.samples, random, search.cancel,
        [&](CStrongRandom& dealing) { return Deal(view, dealing, search); },
        [&](CDrommelSim& line, std::size_t index, CStrongRandom& draws) {
            line.Play(moves[index], draws);
            line.PlayOut(draws);
        },
        [&](const CDrommelSim& line) { return PointsMargin(line.gains, view.seat, view.round.inRound); });
    return moves[best];
}

} // namespace drommel
