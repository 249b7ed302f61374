/*
 * Plays a Zim round on card masks and plain numbers, without screen or sound. PlayOut repeats
 * NormalChoice and PlayTurn until the round is over or the turn limit is reached. PlayTurn lays a
 * card, sits out an eight, or draws and may then choose again; a lay goes through PutOnPile and
 * EndLay, a pass through PassTurn, and both lead to NextSeat or set `over`. The methods act for
 * the seat in `current`. `rules` and `cards` are plain pointers, so both must be set before play
 * and stay alive during it.
 */
#include "zim/ZimSimulation.h"

#include "cards/CardStyle.h"
#include "shell/GoingOutBonus.h"
#include "zim/ComputerChoice.h"

using namespace zim;

namespace {

// A round that runs this long is ended where it stands (the draw pile can
// come back again and again).
constexpr int TURN_LIMIT = 400;

// The normal player's order: dearest cards first.
constexpr int SHEDDING_ORDER[] = {RANK_ACE, RANK_KING, RANK_QUEEN, RANK_SEVEN, RANK_EIGHT, RANK_NINE, RANK_TEN};

} // namespace

CZimTurn CZimSim::Turn() const
{
    CZimTurn turn;
    // Card 0 stands for an empty pile; the top's suit and rank then keep what CZimTurn starts
    // with.
    if (top > 0) {
        turn.topSuit = cards->suit[top];
        turn.topRank = cards->rank[top];
    }
    turn.wishedSuit = wishedSuit;
    turn.pendingDraws = pendingDraws;
    turn.sevenActive = sevenActive;
    turn.eightServed = eightServed;
    turn.firstJackFree = firstJackFree;
    turn.drawnThisClick = drawnThisClick;
    turn.hasDrawn = hasDrawn;
    return turn;
}

CCardMask CZimSim::Legal() const
{
    CZimTurn turn = Turn();
    CCardMask legal = 0;
    for (CCardMask hand = hands[current]; hand != 0; hand &= hand - 1) {
        int card = LowestCard(hand);
        if (JudgeLay(turn, *rules, cards->suit[card], cards->rank[card]).legal)
            legal |= CardBit(card);
    }
    return legal;
}

bool CZimSim::OnUnservedEight() const
{
    return top > 0 && cards->rank[top] == RANK_EIGHT && !eightServed;
}

// Suit 0 or rank 0 matches anything; among several matches the lowest card number wins, and -1
// means none.
int CZimSim::Find(CCardMask legal, int suit, int rank) const
{
    for (; legal != 0; legal &= legal - 1) {
        int card = LowestCard(legal);
        if ((suit == 0 || cards->suit[card] == suit) && (rank == 0 || cards->rank[card] == rank))
            return card;
    }
    return -1;
}

// Jacks are missing from the order, so they are kept back for the later tries in NormalChoice.
int CZimSim::Shed(CCardMask legal, int suit) const
{
    for (int rank : SHEDDING_ORDER) {
        int card = Find(legal, suit, rank);
        if (card >= 0)
            return card;
    }
    return -1;
}

// The cases go from special to plain: the free first jack, owed draws, an open eight, a wish, then
// the top card itself. PassedOver relies on this fixed sequence, so a random pick here would break
// it.
int CZimSim::NormalChoice() const
{
    if (top <= 0)
        return CHOICE_DRAW;
    CCardMask legal = Legal();
    int topSuit = cards->suit[top];
    int topRank = cards->rank[top];
    if (rules->RuleAnythingOnFirstJack != 0 && firstJackFree)
        return Find(legal, 0, 0);
    if (topRank == RANK_SEVEN && pendingDraws > 0)
        return Find(legal, 0, RANK_SEVEN);
    if (topRank == RANK_EIGHT && !eightServed) {
        if (rules->RuleEightOnEight == 0)
            return CHOICE_PASS_EIGHT;
        int eight = Find(legal, 0, RANK_EIGHT);
        return eight >= 0 ? eight : CHOICE_PASS_EIGHT;
    }
    int card = -1;
    if (wishedSuit != 0) {
        card = Shed(legal, wishedSuit);
        if (card < 0)
            card = Find(legal, rules->RuleJackAlways != 0 ? 0 : topSuit, RANK_JACK);
        return card < 0 ? CHOICE_DRAW : card;
    }
    card = Shed(legal, topSuit);
    if (card < 0)
        card = Find(legal, 0, topRank);
    if (card < 0)
        card = Find(legal, topSuit, 0);
    if (card < 0 && rules->RuleJackAlways != 0)
        card = Find(legal, 0, RANK_JACK);
    return card < 0 ? CHOICE_DRAW : card;
}

int CZimSim::NormalWish() const
{
    int held[5] = {0, 0, 0, 0, 0};
    for (CCardMask hand = hands[current]; hand != 0; hand &= hand - 1)
        ++held[cards->suit[LowestCard(hand)]];
    // A tie goes to the suit that comes first here. With two cards of suit 1, one of suit 2 and
    // two of suit 3, suit 1 beats 2 and suit 3 only equals it, so 1 is wished. An empty hand gives
    // 2.
    constexpr int SUIT_ORDER[] = {2, 1, 3, 4};
    int best = 2;
    int bestCount = -1;
    for (int suit : SUIT_ORDER) {
        if (held[suit] > bestCount) {
            best = suit;
            bestCount = held[suit];
        }
    }
    return best;
}

CCardMask CZimSim::PassedOver(int choice) const
{
    // The normal player takes the first allowed card of a fixed order, so a
    // card changes its choice exactly when it comes before the chosen one.
    CZimSim probe = *this;
    // A draw or a pass has no card, so the probe then holds just the card under test. If the king
    // of the top suit was chosen with no wish or special card in play, its ace ends up in the
    // result and its queen does not.
    CCardMask chosen = choice > 0 ? CardBit(choice) : 0;
    CCardMask passed = 0;
    for (int card = 1; card < CARD_COUNT; ++card) {
        if (card == choice)
            continue;
        probe.hands[current] = chosen | CardBit(card);
        if (probe.NormalChoice() != choice)
            passed |= CardBit(card);
    }
    return passed;
}

void CZimSim::PlayTurn(int choice, CStrongRandom& random)
{
    if (choice >= 0) {
        Lay(choice);
        return;
    }
    if (choice == CHOICE_PASS_EIGHT) {
        // Set before PassTurn, because NextSeat would otherwise skip a further seat for the same
        // eight when RuleEightOnEight is off.
        eightServed = true;
        sevenActive = false;
        PassTurn();
        return;
    }
    DrawForTurn(random);
    PlayAfterDraw(rules->RuleLayAfterDraw != 0 ? NormalChoice() : CHOICE_DRAW);
}

void CZimSim::PlayAfterDraw(int choice)
{
    if (choice >= 0) {
        Lay(choice);
        // The engine ends the seven's draws after the lay, as after a pass.
        sevenActive = false;
        return;
    }
    sevenActive = false;
    PassTurn();
}

void CZimSim::PutOnPile(int card)
{
    passesWithoutCards = 0;
    if (cards->rank[card] == RANK_EIGHT)
        eightServed = false;
    hands[current] &= ~CardBit(card);
    if (cards->rank[card] == RANK_SEVEN) {
        pendingDraws += 2;
        sevenActive = true;
    }
    firstJackFree = false;
    // The old top goes under the pile before it is replaced; otherwise a refill would lose it.
    if (top > 0)
        underTop |= CardBit(top);
    top = card;
    wishedSuit = 0;
}

void CZimSim::EndLay(int wish)
{
    wishedSuit = wish;
    if (hands[current] == 0)
        SeatFinished();
    else
        NextSeat();
}

void CZimSim::Lay(int card)
{
    PutOnPile(card);
    // The laid jack has left the hand by now, so NormalWish does not count it.
    EndLay(cards->rank[card] == RANK_JACK ? NormalWish() : 0);
}

void CZimSim::Draw(CStrongRandom& random)
{
    if (hasDrawn && pendingDraws == 0)
        return;
    if (drawPile == 0) {
        // A refill takes the cards under the top and leaves the top lying. If there are none,
        // drawPileSpent stays set for the rest of the round.
        drawPile = underTop;
        underTop = 0;
        if (drawPile == 0)
            drawPileSpent = true;
    }
    if (drawPileSpent) {
        // Clearing the debt also ends the loop in DrawForTurn, which would run forever with
        // nothing to draw.
        pendingDraws = 0;
        return;
    }
    int card = RandomCard(drawPile, random);
    drawPile &= ~CardBit(card);
    if (pendingDraws > 0)
        --pendingDraws;
    hands[current] |= CardBit(card);
    hasDrawn = true;
    drawnThisClick = true;
}

void CZimSim::DrawForTurn(CStrongRandom& random)
{
    if (pendingDraws == 0) {
        Draw(random);
        return;
    }
    while (pendingDraws > 0)
        Draw(random);
}

void CZimSim::PassTurn()
{
    // Passes count only once the pile is spent, and PutOnPile resets them: with three seats
    // playing, the third pass in a row ends the round.
    if (drawPileSpent) {
        ++passesWithoutCards;
        int playing = 0;
        for (bool in : inRound)
            playing += in ? 1 : 0;
        if (passesWithoutCards >= playing) {
            over = true;
            return;
        }
    }
    NextSeat();
}

void CZimSim::NextSeat()
{
    hasDrawn = false;
    drawnThisClick = false;
    int skip = 0;
    if (top > 0 && cards->rank[top] == RANK_EIGHT && rules->RuleEightOnEight == 0 && !eightServed) {
        eightServed = true;
        skip = 1;
    }
    // Each move goes to the next seat still in the round. If seat 3 lays an eight that skips and
    // all are playing, move 0 reaches seat 0 and move 1 seat 1, whose turn it is.
    for (int move = 0; move <= skip; ++move) {
        for (int tries = 0; tries < SEAT_COUNT; ++tries) {
            current = current == SEAT_COUNT - 1 ? 0 : current + 1;
            if (inRound[current])
                break;
        }
    }
}

void CZimSim::SeatFinished()
{
    int playing = 0;
    int points = 0;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        playing += inRound[seat] ? 1 : 0;
        for (CCardMask hand = hands[seat]; hand != 0; hand &= hand - 1)
            points += cards->points[LowestCard(hand)];
    }
    // The finisher's own hand is empty and adds nothing to the points. `playing` still counts the
    // finisher, so 2 means one opponent is left and the round is over.
    gains[current] += points + GoingOutBonus(playing);
    inRound[current] = false;
    if (playing <= 2 || (playing == 4 && rules->RuleEndRoundWhenOut != 0))
        over = true;
    else
        NextSeat();
}

void CZimSim::PlayOut(CStrongRandom& random)
{
    // At the limit `over` can still be false; the gains then hold what was won so far.
    for (int turn = 0; turn < TURN_LIMIT && !over; ++turn)
        PlayTurn(NormalChoice(), random);
}
