/*
 * Rebuilds a round by checking each recorded event against the document and then making the change
 * it stands for. ApplyMove picks a handler by name and number count, and the handler accepts the
 * event only in the step that allows it. Once a card is turned up the step is Move; a lay can
 * demand a Minus, and an emptied hand leads through Out to Gain before another seat moves. A
 * mismatch goes to Fail and leaves the step as it was.
 */
#include "drommel/DrommelReplay.h"

#include "drommel/DrommelDoc.h"
#include "drommel/GoingOut.h"
#include "drommel/TurnRules.h"

CDrommelReplay::CDrommelReplay(CDrommelDoc& doc, int& idleTurns, bool& exhaustionShown)
    : CRoundReplay(doc), m_drommel(doc), m_idleTurns(idleTurns), m_exhaustionShown(exhaustionShown)
{
}

bool CDrommelReplay::ApplyMove(const CGameEvent& event)
{
    const auto& n = event.numbers;
    const std::string& name = event.name;
    // The count is tested before the name, so n[0] and n[1] exist wherever they are read. A known
    // name with the wrong count ends in Fail.
    if (n.size() == 1) {
        if (name == "up")
            return Up(n[0]);
        if (name == "refill")
            return Refill(n[0]);
        if (name == "nodraw")
            return NoDraw(n[0]);
        if (name == "out")
            return Out(n[0]);
    }
    if (n.size() == 2) {
        if (name == "lay")
            return Lay(n[0], n[1]);
        if (name == "minus")
            return Minus(n[0], n[1]);
        if (name == "draw")
            return Draw(n[0], n[1]);
        if (name == "gain")
            return Gain(n[0], n[1]);
    }
    return Fail("not a move of Drommel here: " + name);
}

void CDrommelReplay::NewRoundBegins()
{
    m_drommel.CurrentSeat = 0;
    m_drommel.DrawPile.hasCards = 1;
    m_idleTurns = 0;
    m_exhaustionShown = false;
    // Going out clears InRound, so it is taken afresh from Plays for the new round.
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        m_drommel.Seat(seat).InRound = m_drommel.Seat(seat).Plays;
    m_drommel.DiscardPile.RemoveAll();
}

bool CDrommelReplay::Turn(int seat) const
{
    return m_step == CStep::Move && seat == m_drommel.CurrentSeat;
}

void CDrommelReplay::TurnBegins()
{
    m_step = CStep::Move;
    // Holds until the next lay, refill, draw or failed draw sets it back to false.
    m_turnStands = true;
}

bool CDrommelReplay::Up(int card)
{
    // Remove comes last in the condition because it already takes the card off the pile; a wrong
    // step or number must not reach it.
    if (m_step != CStep::Up || !IsCardNumber(card) || m_drommel.DrawPile.Remove(card) < 0)
        return Fail("a card turned up that is not on the draw pile");
    m_drommel.DiscardPile.Push(card);
    TurnBegins();
    return true;
}

bool CDrommelReplay::Lay(int seat, int number)
{
    if (!Turn(seat) || !IsCardNumber(number) || m_drommel.Card(number).owner != seat)
        return Fail("a card laid out of turn or not in the seat's hand");
    // Taken before the card moves: ClubNineDeducts below needs the card that was laid on, not the
    // new top.
    CDrommelTurn before = m_drommel.Turn();
    if (!CanLay(before, number).legal)
        return Fail("a card laid against the rules");
    m_turnStands = false;
    m_idleTurns = 0;
    m_drommel.TakeFromSeat(number);
    m_drommel.DiscardPile.Push(number);
    if (ClubNineDeducts(before, number)) {
        // The laid card has left the hand by now, so only the remaining cards count: 3 left cost
        // 27 points. A penalty of 0 still waits for its "minus" event, because the engine records
        // one then too.
        m_penalty = ClubNineDeduction(m_drommel.Seat(seat).hand.GetCount());
        m_step = CStep::Minus;
        return true;
    }
    AfterLay();
    return true;
}

bool CDrommelReplay::Minus(int seat, int points)
{
    if (m_step != CStep::Minus || seat != m_drommel.CurrentSeat || points != m_penalty)
        return Fail("a deduction other than the club nine's");
    m_drommel.Seat(seat).Score -= points;
    AfterLay();
    return true;
}

void CDrommelReplay::AfterLay()
{
    // Checked only after any deduction, so a last card laid on a club nine passes through Minus
    // before Out.
    if (m_drommel.Current().hand.GetCount() == 0)
        m_step = CStep::Out;
    else
        TurnBegins();
}

bool CDrommelReplay::Refill(int card)
{
    // With fewer than two cards on the discard pile there is nothing under the top to bring back.
    if (m_step != CStep::Move || m_drommel.DrawPile.CardCount() > 0 || m_drommel.DiscardPile.CardCount() < 2 ||
        m_drommel.DiscardPile.Top() != card)
        return Fail("a refill while there is something to draw");
    // The top card is set aside and put back alone: of 7 discarded cards, 6 go to the draw pile
    // and 1 stays. The step remains Move, so the same seat can still draw.
    m_drommel.DiscardPile.RemoveTop();
    for (int under : m_drommel.DiscardPile.Cards())
        m_drommel.DrawPile.Push(under);
    m_drommel.DiscardPile.RemoveAll();
    m_drommel.DiscardPile.Push(card);
    m_drommel.DrawPile.hasCards = 1;
    m_turnStands = false;
    return true;
}

bool CDrommelReplay::Draw(int seat, int number)
{
    if (!Turn(seat) || !IsCardNumber(number) || m_drommel.DrawPile.Remove(number) < 0)
        return Fail("a card drawn that is not on the draw pile");
    m_drommel.GiveToSeat(number, seat);
    TurnEnds(true);
    return true;
}

bool CDrommelReplay::NoDraw(int seat)
{
    // More than one discarded card would have allowed a refill, so the attempt could not have
    // failed.
    if (!Turn(seat) || m_drommel.DrawPile.CardCount() > 0 || m_drommel.DiscardPile.CardCount() > 1)
        return Fail("nothing drawn though there is");
    m_drommel.DrawPile.hasCards = 0;
    // The engine has already shown its message by this point, and a resumed game must not show it
    // again.
    m_exhaustionShown = true;
    TurnEnds(false);
    return true;
}

void CDrommelReplay::TurnEnds(bool drew)
{
    m_turnStands = false;
    if (drew) {
        // With 3 seats in the round, the third failed draw in a row ends it; a lay or a draw in
        // between starts the count again.
        m_idleTurns = 0;
    } else if (++m_idleTurns >= m_drommel.SeatsInRound()) {
        EndRound();
        return;
    }
    m_drommel.NextSeat();
    TurnBegins();
}

bool CDrommelReplay::Out(int seat)
{
    if (m_step != CStep::Out || seat != m_drommel.CurrentSeat)
        return Fail("out out of turn");
    // Worked out while the seat is still in the round. The gain and the verdict are kept for the
    // "gain" event, which books the points and only then takes the seat out.
    CGoingOut out = ScoreGoingOut(seat, m_drommel.Seats(), m_drommel.Rules());
    m_gain = out.gain;
    m_roundGoesOn = out.next == CRoundAfterOut::GoesOn;
    m_step = CStep::Gain;
    return true;
}

bool CDrommelReplay::Gain(int seat, int points)
{
    if (m_step != CStep::Gain || seat != m_drommel.CurrentSeat || points != m_gain)
        return Fail("a gain other than the cards' worth");
    CPlayer& player = m_drommel.Seat(seat);
    player.Score += points;
    player.InRound = 0;
    if (!m_roundGoesOn) {
        EndRound();
        return true;
    }
    m_drommel.NextSeat();
    TurnBegins();
    return true;
}
