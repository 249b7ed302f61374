/*
 * Builds what one seat may know from the document and searches that view for a move or a wish.
 * TableView gathers the public state, SeatView adds the seat's own hand and the clues, and
 * StrongCard or StrongWish list the candidates for Best. There the hidden cards are dealt into a
 * copy of the round, a candidate is applied, the round is played out and Value scores the result.
 * A CZimSim points at the rules and cards of a view, so these pointers are set again after a view
 * is copied.
 */
#include "zim/StrongPlayer.h"

#include <algorithm>
#include <vector>

#include "cards/CardStyle.h"
#include "shell/MoveSearch.h"
#include "zim/CluedDeal.h"
#include "zim/ComputerChoice.h"
#include "zim/MoveMemory.h"
#include "zim/ZimDoc.h"

using namespace zim;

namespace {

// One world: the view with the unseen cards dealt.
CZimSim Deal(const CZimSeatView& view, CStrongRandom& random, const CZimSearch& search)
{
    // The copied pointers may still aim at an earlier copy of the view, so they are turned to this
    // one, which must outlive the search. The seat's own hand comes with the copy; only the other
    // seats' hands are filled in.
    CZimSim world = view.round;
    world.rules = &view.rules;
    world.cards = &view.cards;
    CHiddenDeal deal =
        search.truth ? search.truth(random) : DealWithClues(view.unseen, view.handSizes, view.clues, random);
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (seat != view.seat)
            world.hands[seat] = deal.hands[seat];
    }
    world.drawPile = deal.rest;
    return world;
}

// A game won or lost at the end of a line weighs as much as a round's
// large margin, so that near the target the search plays for the game.
constexpr double GAME_WEIGHT = 100;

// +1 when the line's round ends the game with the seat first (or level
// first), -1 when it ends it with another seat first, else 0.
int GameOutcome(const CZimSeatView& view, const CZimSim& line)
{
    // Scores count with the line's gains: with a target of 100, 90 + 15 against our 95 + 10 is
    // level at 105 and gives +1, while 80 + 10 against our 85 + 5 stays below the target and gives
    // 0.
    int best = 0;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (view.plays[seat])
            best = std::max(best, view.scores[seat] + line.gains[seat]);
    }
    if (best < view.rules.PointsToWin)
        return 0;
    return view.scores[view.seat] + line.gains[view.seat] >= best ? 1 : -1;
}

// A margin of 12 is worth 112 in a line that wins the game, 12 in one that leaves it open and -88
// in one that loses it.
double Value(const CZimSeatView& view, const CZimSim& line)
{
    return PointsMargin(line.gains, view.seat, view.round.inRound) + GAME_WEIGHT * GameOutcome(view, line);
}

// The best of `moves` by their value at the round's end; `apply` plays a move.
template <typename TApply>
int Best(const CZimSeatView& view, const std::vector<int>& moves, CStrongRandom& random, const CZimSearch& search,
         TApply apply)
{
    return BestMove(
        moves.size(), search.samples, random, search.cancel,
        [&](CStrongRandom& dealing) { return Deal(view, dealing, search); },
        [&](CZimSim& line, std::size_t index, CStrongRandom& draws) {
            apply(line, moves[index], draws);
            line.PlayOut(draws);
        },
        [&](const CZimSim& line) { return Value(view, line); });
}

} // namespace

CZimSeatView TableView(const CZimDoc& doc)
{
    CZimSeatView view;
    view.rules = doc.settings;
    for (int card = 1; card < CARD_COUNT; ++card) {
        view.cards.suit[card] = doc.Card(card).suit;
        view.cards.rank[card] = doc.Card(card).rank;
        view.cards.points[card] = doc.Card(card).points;
    }
    view.seat = doc.CurrentSeat;
    CZimSim& round = view.round;
    round.rules = &view.rules;
    round.cards = &view.cards;
    CCardMask seen = 0;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        const CPlayer& player = doc.Seat(seat);
        round.inRound[seat] = player.InRound != 0 && player.Plays != 0;
        view.plays[seat] = player.Plays != 0;
        view.scores[seat] = player.Score;
        if (seat != view.seat)
            view.handSizes[seat] = player.hand.GetCount();
    }
    const CCardMask discarded = MaskOf(doc.DiscardPile);
    seen |= discarded;
    round.underTop |= discarded;
    round.top = doc.DiscardPile.Top() > 0 ? doc.DiscardPile.Top() : 0;
    if (round.top > 0)
        round.underTop &= ~CardBit(round.top);
    // Subtracting 2 from the bit of CARD_COUNT sets the bits 1 to CARD_COUNT - 1 and leaves out 0,
    // which is no card: for a count of 5, 32 - 2 = 30, the bits 1 to 4. The current seat's hand
    // still counts as unseen here; SeatView takes it out.
    view.unseen = ~seen & (CardBit(CARD_COUNT) - 2);
    round.current = view.seat;
    round.wishedSuit = doc.WishedSuit;
    round.pendingDraws = doc.PendingDraws;
    round.sevenActive = doc.SevenActive != 0;
    round.eightServed = doc.EightServed != 0;
    round.firstJackFree = doc.FirstJackFree != 0;
    round.drawnThisClick = doc.DrawnThisClick != 0;
    round.hasDrawn = doc.Current().HasDrawn != 0;
    round.drawPileSpent = doc.DrawPile.hasCards == 0;
    return view;
}

CZimSeatView SeatView(const CZimDoc& doc, const CZimMoveMemory* memory)
{
    CZimSeatView view = TableView(doc);
    view.round.rules = &view.rules;
    view.round.cards = &view.cards;
    CCardMask& hand = view.round.hands[view.seat];
    hand = MaskOf(doc.Current().hand);
    view.unseen &= ~hand;
    if (memory != nullptr) {
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            if (seat == view.seat)
                continue;
            view.clues[seat] = memory->Clue(seat);
            // Fit makes sure the groups claim no more cards than the hand size the deal will use.
            view.clues[seat].Fit(view.handSizes[seat]);
        }
    }
    return view;
}

namespace zim {

int StrongCard(const CZimSeatView& view, CStrongRandom& random, const CZimSearch& search)
{
    CZimSim round = view.round;
    round.rules = &view.rules;
    round.cards = &view.cards;
    int normal = round.NormalChoice();
    if (round.top <= 0)
        return normal;
    std::vector<int> moves{normal};
    for (CCardMask legal = round.Legal(); legal != 0; legal &= legal - 1)
        AddMove(moves, LowestCard(legal));
    // Exactly one of the two joins the legal cards: passing, on an unserved eight under
    // RuleEightOnEight if the seat has not drawn, and CHOICE_DRAW otherwise.
    bool passOnEight = round.OnUnservedEight() && view.rules.RuleEightOnEight != 0;
    if (round.hasDrawn || !passOnEight)
        AddMove(moves, CHOICE_DRAW);
    else
        AddMove(moves, CHOICE_PASS_EIGHT);
    bool afterDraw = round.hasDrawn;
    int best = Best(view, moves, random, search, [afterDraw](CZimSim& line, int move, CStrongRandom& draws) {
        if (afterDraw)
            line.PlayAfterDraw(move);
        else
            line.PlayTurn(move, draws);
    });
    return moves[best];
}

int StrongWish(const CZimSeatView& view, CStrongRandom& random, const CZimSearch& search)
{
    CZimSim round = view.round;
    round.rules = &view.rules;
    round.cards = &view.cards;
    std::vector<int> moves{round.NormalWish()};
    for (int suit = 1; suit <= 4; ++suit)
        AddMove(moves, suit);
    // The jack has been laid already, so a candidate is only the suit given to EndLay, not a whole
    // turn.
    int best = Best(view, moves, random, search, [](CZimSim& line, int suit, CStrongRandom&) { line.EndLay(suit); });
    return moves[best];
}

} // namespace zim
