/*
 * Rebuilds a game on the document by applying its recorded events one by one, refusing those that
 * do not fit the rules or the state of the turn. ApplyMove passes each event to Dispatch, which
 * picks a handler by name and count of numbers, and m_step holds what is due next. A turned-up
 * card leads to Move; a lay goes on, after a jack's Wish, to Out and Gain when the hand is empty,
 * or else through PassOn to the next turn, with Skip between them when an eight costs a seat its
 * turn.
 */
#include "zim/ZimReplay.h"

#include <algorithm>

#include "cards/CardStyle.h"
#include "shell/GoingOutBonus.h"
#include "zim/LayVerdict.h"
#include "zim/ZimDoc.h"

CZimReplay::CZimReplay(CZimDoc& doc, int& passesWithoutCards)
    : CRoundReplay(doc), m_zim(doc), m_passes(passesWithoutCards)
{
}

bool CZimReplay::ApplyMove(const CGameEvent& event)
{
    bool applied = Dispatch(event);
    // Updated after Dispatch, so that Pass, running inside it, still sees whether the event before
    // it was a draw.
    m_justDrew = applied && event.name == "draw";
    return applied;
}

bool CZimReplay::Dispatch(const CGameEvent& event)
{
    const auto& n = event.numbers;
    const std::string& name = event.name;
    // The count is checked before a number is read; a known name with the wrong count ends in
    // Fail.
    if (n.size() == 1) {
        if (name == "up")
            return Up(n[0]);
        if (name == "refill")
            return Refill(n[0]);
        if (name == "nodraw")
            return NoDraw(n[0]);
        if (name == "pass")
            return Pass(n[0]);
        if (name == "skip")
            return Skip(n[0]);
        if (name == "out")
            return Out(n[0]);
    }
    if (n.size() == 2) {
        if (name == "lay")
            return Lay(n[0], n[1]);
        if (name == "wish")
            return Wish(n[0], n[1]);
        if (name == "draw")
            return Draw(n[0], n[1]);
        if (name == "gain")
            return Gain(n[0], n[1]);
    }
    return Fail("not a move of Zim here: " + name);
}

void CZimReplay::NewRoundBegins()
{
    m_zim.CurrentSeat = 0;
    m_zim.DrawPile.hasCards = 1;
    m_passes = 0;
    m_clearSevenAtRest = false;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        CPlayer& player = m_zim.Seat(seat);
        if (player.Plays != 0)
            player.InRound = 1;
        player.HasDrawn = 0;
    }
    m_zim.DiscardPile.RemoveAll();
    m_zim.PendingDraws = 0;
    m_zim.WishedSuit = 0;
    m_zim.SevenActive = 0;
    m_zim.EightServed = 0;
    m_zim.DrawnThisClick = 0;
    m_zim.FirstJackFree = 0;
    m_zim.DiscardPile.hasCards = 0;
}

bool CZimReplay::Up(int card)
{
    // Remove comes last because it changes the pile; an event refused by the earlier tests leaves
    // it untouched.
    if (m_step != CStep::Up || !IsCardNumber(card) || m_zim.DrawPile.Remove(card) < 0)
        return Fail("a card turned up that is not on the draw pile");
    m_zim.DiscardPile.Push(card);
    const CCard& up = m_zim.Card(card);
    if (up.rank == RANK_JACK && m_zim.settings.RuleAnythingOnFirstJack != 0)
        m_zim.FirstJackFree = 1;
    if (up.rank == RANK_SEVEN) {
        m_zim.PendingDraws = 2;
        m_zim.SevenActive = 1;
    } else if (up.rank == RANK_EIGHT && m_zim.settings.RuleEightOnEight == 0) {
        // Marked as served before NextSeat, which then moves one place instead of two and reports
        // no skipped seat, so no "skip" event is awaited.
        m_zim.EightServed = 1;
        m_zim.NextSeat();
    }
    TurnBegins();
    return true;
}

bool CZimReplay::Turn(int seat) const
{
    return m_step == CStep::Move && seat == m_zim.CurrentSeat;
}

bool CZimReplay::Lay(int seat, int number)
{
    if (!Turn(seat) || !IsCardNumber(number) || m_zim.Card(number).owner != seat)
        return Fail("a card laid out of turn or not in the seat's hand");
    CPlayer& player = m_zim.Seat(seat);
    // A person lays with a click of its own, never the one that drew.
    if (player.Computer == 0)
        m_zim.DrawnThisClick = 0;
    const CCard& card = m_zim.Card(number);
    // Judged before the changes below: Turn reads the old top card, the wish and the first jack's
    // freedom, all of which this lay replaces or clears.
    if (!JudgeLay(m_zim.Turn(), m_zim.settings, card.suit, card.rank).legal)
        return Fail("a card laid against the rules");
    // A computer lays later in its turn only after trying to draw.
    if (player.Computer != 0 && !m_turnStands)
        m_clearSevenAtRest = true;
    m_turnStands = false;
    m_passes = 0;
    if (card.rank == RANK_EIGHT)
        m_zim.EightServed = 0;
    m_zim.TakeFromSeat(number);
    if (card.rank == RANK_SEVEN) {
        // Draws add up: a seven laid while two are owed leaves four for the next seat.
        m_zim.PendingDraws += 2;
        m_zim.SevenActive = 1;
    }
    m_zim.FirstJackFree = 0;
    m_zim.DiscardPile.Push(number);
    m_zim.WishedSuit = 0;
    // A jack holds the turn until its wish is recorded, even when it was the seat's last card.
    if (card.rank == RANK_JACK)
        m_step = CStep::Wish;
    else
        FinishLay();
    return true;
}

bool CZimReplay::Wish(int seat, int suit)
{
    if (m_step != CStep::Wish || seat != m_zim.CurrentSeat || suit < 1 || suit > 4)
        return Fail("a wish without a jack");
    m_zim.WishedSuit = suit;
    FinishLay();
    return true;
}

void CZimReplay::FinishLay()
{
    if (m_zim.Current().hand.GetCount() == 0)
        m_step = CStep::Out;
    else
        PassOn();
}

bool CZimReplay::Draw(int seat, int number)
{
    if (!Turn(seat) || !IsCardNumber(number))
        return Fail("a draw out of turn");
    CPlayer& player = m_zim.Current();
    int top = m_zim.DiscardPile.Top();
    bool eightStands = top > 0 && m_zim.Card(top).rank == RANK_EIGHT && m_zim.settings.RuleEightOnEight != 0 &&
                       m_zim.EightServed == 0;
    // Owed cards may be drawn one after another: with two owed, the count goes 2, 1, 0, and a
    // third draw is refused because HasDrawn is set and nothing is owed.
    if ((player.HasDrawn != 0 && m_zim.PendingDraws == 0) || eightStands || m_zim.DrawPile.hasCards != 1)
        return Fail("a draw the rules do not allow");
    if (m_zim.DrawPile.Remove(number) < 0)
        return Fail("a card drawn that is not on the draw pile");
    if (m_zim.PendingDraws > 0)
        --m_zim.PendingDraws;
    m_zim.GiveToSeat(number, seat);
    player.HasDrawn = 1;
    m_zim.DrawnThisClick = 1;
    m_turnStands = false;
    return true;
}

bool CZimReplay::NoDraw(int seat)
{
    // Once spent, the draw pile stays spent for the round, even after a refill.
    bool spent = m_zim.DrawPile.hasCards == 0 ||
                 (m_zim.DrawPile.CardCount() == 0 && m_zim.DiscardPile.CardCount() < 2);
    if (!Turn(seat) || !spent)
        return Fail("nothing drawn though there is");
    // From here on TurnPassed counts passes toward the end of the round, and the draws still owed
    // lapse.
    m_zim.DrawPile.hasCards = 0;
    m_zim.PendingDraws = 0;
    m_turnStands = false;
    return true;
}

bool CZimReplay::Refill(int card)
{
    if (m_step != CStep::Move || m_zim.DrawPile.CardCount() > 0 || m_zim.DiscardPile.CardCount() < 2 ||
        m_zim.DiscardPile.Top() != card)
        return Fail("a refill while there is something to draw");
    // The top card is lifted off first so that the loop moves just the cards under it, then put
    // back alone. At least two cards are needed, or nothing would reach the draw pile.
    m_zim.DiscardPile.RemoveTop();
    for (int under : m_zim.DiscardPile.Cards())
        m_zim.DrawPile.Push(under);
    m_zim.DiscardPile.RemoveAll();
    m_zim.DiscardPile.Push(card);
    m_turnStands = false;
    return true;
}

bool CZimReplay::Pass(int seat)
{
    if (!Turn(seat))
        return Fail("a pass out of turn");
    bool person = m_zim.Current().Computer == 0;
    if (!person) {
        m_zim.SevenActive = 0;
    } else if (m_justDrew && m_zim.settings.RuleLayAfterDraw == 0 && m_zim.PendingDraws == 0) {
        // The draw that ends the person's turn passes it at once.
        m_zim.SevenActive = 0;
        // Goes straight to PassOn, so this pass is not added to m_passes.
        PassOn();
        return true;
    } else if (m_zim.DrawPile.hasCards == 0) {
        m_zim.PendingDraws = 0;
        m_zim.SevenActive = 0;
    } else if (m_zim.Current().HasDrawn == 0 || m_zim.PendingDraws != 0) {
        // While the pile has cards, a person must have drawn and owe nothing before passing.
        return Fail("a pass before drawing");
    }
    TurnPassed();
    return true;
}

bool CZimReplay::Skip(int seat)
{
    // The event has two meanings. In this step it confirms the seat NextSeat has already stepped
    // over; otherwise the current seat itself misses its turn under the eight-on-eight rule.
    if (m_step == CStep::Skip) {
        if (seat != m_skipped)
            return Fail("another seat skipped than the eight's");
        TurnBegins();
        return true;
    }
    int top = m_zim.DiscardPile.Top();
    if (!Turn(seat) || top <= 0 || m_zim.Card(top).rank != RANK_EIGHT || m_zim.settings.RuleEightOnEight == 0 ||
        m_zim.EightServed != 0)
        return Fail("a missed turn without an eight");
    m_zim.EightServed = 1;
    if (m_zim.Current().Computer != 0)
        m_zim.SevenActive = 0;
    TurnPassed();
    return true;
}

void CZimReplay::TurnPassed()
{
    m_turnStands = false;
    // Passes count only once the pile is spent, as the increment is not reached before that. With
    // three seats in the round, the third pass in a row ends it.
    if (m_zim.DrawPile.hasCards == 0 && ++m_passes >= SeatsInRound()) {
        EndRound();
        return;
    }
    PassOn();
}

int CZimReplay::SeatsInRound() const
{
    int inRound = 0;
    for (const CPlayer& player : m_zim.Seats()) {
        if (player.InRound != 0 && player.Plays != 0)
            ++inRound;
    }
    return inRound;
}

void CZimReplay::PassOn()
{
    // CurrentSeat is already the seat after the skipped one, but its moves wait until the "skip"
    // event has been read.
    m_skipped = m_zim.NextSeat();
    if (m_skipped >= 0)
        m_step = CStep::Skip;
    else
        TurnBegins();
}

void CZimReplay::TurnBegins()
{
    m_step = CStep::Move;
    m_turnStands = true;
    // Left until now because a wish, a skip or a seat going out may come between the computer's
    // lay and the next turn. PendingDraws is not touched.
    if (m_clearSevenAtRest)
        m_zim.SevenActive = 0;
    m_clearSevenAtRest = false;
}

bool CZimReplay::Out(int seat)
{
    if (m_step != CStep::Out || seat != m_zim.CurrentSeat)
        return Fail("out out of turn");
    int inRound = 0;
    int points = 0;
    for (int other = 0; other < SEAT_COUNT; ++other) {
        const CPlayer& player = m_zim.Seat(other);
        // The seat going out is still counted, since Gain clears its InRound later; its own hand
        // adds no points.
        if (player.InRound != 0)
            ++inRound;
        if (other != seat)
            player.hand.ForEach([&](int number) { points += m_zim.Card(number).points; });
    }
    m_gain = points + GoingOutBonus(inRound);
    m_seatsAtOut = inRound;
    m_step = CStep::Gain;
    return true;
}

bool CZimReplay::Gain(int seat, int points)
{
    if (m_step != CStep::Gain || seat != m_zim.CurrentSeat || points != m_gain)
        return Fail("a gain other than the cards' worth");
    CPlayer& player = m_zim.Seat(seat);
    player.Score += points;
    // Cleared before PassOn, so that NextSeat no longer stops at this seat.
    player.InRound = 0;
    int inRound = m_seatsAtOut;
    // The count includes the seat that went out: at 2 just one is left and the round ends, at 3 it
    // goes on, and at 4 the rule decides.
    if (inRound <= 2 || (inRound == 4 && m_zim.settings.RuleEndRoundWhenOut != 0))
        EndRound();
    else
        PassOn();
    return true;
}
