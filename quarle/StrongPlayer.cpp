/*
 * Chooses a card, hitting rank or trump by trying each candidate over many deals of the cards the
 * seat cannot see. SeatView first copies out what the seat to move knows and works out which cards
 * are unseen. Each choosing function then lists its candidates, the normal player's own choice
 * first, and passes them to Best. There Deal fills the other hands, the candidate is applied, the
 * round is played out, and the margin of the seat's points rates the result.
 */
#include "quarle/StrongPlayer.h"

#include <vector>

#include "quarle/QuarleDoc.h"
#include "shell/MoveSearch.h"

using namespace quarle;

namespace {

CQuarleSim Deal(const CQuarleSeatView& view, CStrongRandom& random, const CQuarleSearch& search)
{
    // A copy, so that every deal starts from the same known round; the loop below leaves the
    // seat's own hand as it is.
    CQuarleSim world = view.round;
    CHiddenDeal deal = search.truth ? search.truth(random) : DealHidden(view.unseen, view.handSizes, {}, random);
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (seat != view.seat)
            world.hands[seat] = deal.hands[seat];
    }
    return world;
}

// The best of `moves`, each played by `apply` and the round played out.
template <typename TApply>
int Best(const CQuarleSeatView& view, const std::vector<int>& moves, CStrongRandom& random,
         const CQuarleSearch& search, TApply apply)
{
    int best = BestMove(
        moves.size(), search.samples, random, search.cancel,
        [&](CStrongRandom& dealing) { return Deal(view, dealing, search); },
        [&](CQuarleSim& line, std::size_t index, CStrongRandom&) {
            apply(line, moves[index]);
            line.PlayOut();
        },
        [&](const CQuarleSim& line) { return PointsMargin(line.Points(), view.seat, view.round.plays); });
    // BestMove answers with an index into moves, not with the move itself.
    return moves[best];
}

} // namespace

CQuarleSeatView SeatView(const CQuarleDoc& doc, const CTrick& trick)
{
    CQuarleSeatView view;
    view.seat = doc.CurrentSeat;
    CQuarleSim& round = view.round;
    round.ruleTrumpOnTrump = doc.settings.RuleTrumpOnTrump != 0;
    round.ruleTrickPoints = doc.settings.RuleTrickPoints != 0;
    CCardMask seen = 0;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        const CPlayer& player = doc.Seat(seat);
        round.plays[seat] = player.Plays != 0;
        round.tricks[seat] = player.Tricks;
        if (seat == view.seat) {
            player.hand.ForEach([&](int card) { round.hands[seat] |= CardBit(card); });
            seen |= round.hands[seat];
        } else {
            // Of the other hands only the size goes into the view; it tells DealHidden how many
            // cards each one needs.
            view.handSizes[seat] = player.hand.GetCount();
        }
    }
    for (int card : doc.WonPile.Cards())
        seen |= CardBit(card);
    for (const CTrick::Play& play : trick) {
        seen |= CardBit(play.card);
        round.trick.Add(play.seat, play.card);
    }
    round.hittingRank = doc.HittingRank;
    round.trumpSuit = doc.TrumpSuit;
    // Rebuilt by replaying the copied trick, so the standing always matches round.trick.
    round.standing = EvaluateTrick(round.trick, round.hittingRank, round.trumpSuit);
    // With one bit per card number, CardBit(33) - 2 has bits 1 to 32 set. It cuts off bit 0 and
    // those above 32, which ~seen would otherwise turn on.
    view.unseen = ~seen & (CardBit(33) - 2);
    round.current = view.seat;
    return view;
}

namespace quarle {

int StrongCard(const CQuarleSeatView& view, CStrongRandom& random, const CQuarleSearch& search)
{
    // Starting with the normal choice means the list is never empty, so Best has a move to return.
    std::vector<int> moves{view.round.NormalCard()};
    // legal & (legal - 1) drops the lowest bit: a mask with cards 3 and 7 yields 3, then 7, then
    // ends at 0.
    for (CCardMask legal = view.round.Legal(); legal != 0; legal &= legal - 1)
        AddMove(moves, LowestCard(legal));
    return Best(view, moves, random, search, [](CQuarleSim& line, int card) { line.Play(card); });
}

int StrongHittingRank(const CQuarleSeatView& view, CStrongRandom& random, const CQuarleSearch& search)
{
    std::vector<int> moves{view.round.NormalHittingRank()};
    for (int rank = RANK_SEVEN; rank <= RANK_ACE; ++rank)
        AddMove(moves, rank);
    return Best(view, moves, random, search, [](CQuarleSim& line, int rank) { line.NameHittingRank(rank); });
}

int StrongTrump(const CQuarleSeatView& view, CStrongRandom& random, const CQuarleSearch& search)
{
    std::vector<int> moves{view.round.NormalTrump()};
    for (int suit = SUIT_KARO; suit <= SUIT_KREUZ; ++suit)
        AddMove(moves, suit);
    return Best(view, moves, random, search, [](CQuarleSim& line, int suit) { line.NameTrump(suit); });
}

} // namespace quarle
