/*
 * Rebuilds a game on the document from its recorded events and fails on a move that breaks the
 * turn order or the rules. ApplyMove passes an event to its handler, and m_step holds the kind of
 * move that may come next: rank, trump, then cards, with an out after a seat's last card and a
 * trick once the trick is full. When the cards are gone, RoundEnds works out the result and waits
 * for a matching gain, or on a tie for the score. The trick, standing and round result are
 * references, so replaying changes the owner's values directly.
 */
#include "quarle/QuarleReplay.h"

#include "cards/CardStyle.h"
#include "quarle/QuarleDoc.h"
#include "quarle/RoundScore.h"
#include "quarle/Trick.h"
#include "quarle/TrickRules.h"
#include "quarle/TrickStanding.h"

CQuarleReplay::CQuarleReplay(CQuarleDoc& doc, CQuarleReplayState state)
    : CRoundReplay(doc), m_quarle(doc), m_state(state)
{
}

void CQuarleReplay::Begin()
{
    CRoundReplay::Begin();
    m_firstRound = true;
    m_state.roundWinner = 0;
    m_state.roundTied = false;
}

bool CQuarleReplay::ApplyMove(const CGameEvent& event)
{
    const auto& n = event.numbers;
    const std::string& name = event.name;
    // The count is tested before the name, so n[0] and n[1] exist when they are read; an "out"
    // with two numbers ends in Fail.
    if (n.size() == 1) {
        if (name == "out")
            return Out(n[0]);
        if (name == "trick")
            return TrickTo(n[0]);
    }
    if (n.size() == 2) {
        if (name == "rank")
            return Rank(n[0], n[1]);
        if (name == "trump")
            return Trump(n[0], n[1]);
        if (name == "lay")
            return Lay(n[0], n[1]);
        if (name == "gain")
            return Gain(n[0], n[1]);
    }
    return Fail("not a move of Quarle here: " + name);
}

void CQuarleReplay::NewRoundBegins()
{
    m_quarle.WonPile.RemoveAll();
    for (CCardPile& place : m_quarle.TrickPlaces)
        place.RemoveAll();
    m_quarle.HittingRank = 0;
    m_quarle.TrumpSuit = 0;
    m_state.trick.Clear();
    m_state.standing = CTrickStanding();
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        CPlayer& player = m_quarle.Seat(seat);
        player.InRound = player.Plays;
        player.Tricks = 0;
    }
}

void CQuarleReplay::Dealt()
{
    m_due = CDue::Play;
    m_step = CStep::Rank;
    int seat = m_state.roundTied ? m_quarle.CurrentSeat : m_state.roundWinner;
    m_quarle.CurrentSeat = m_quarle.PlayingSeatFrom(seat);
    // The naming seat decides: a person names after a click.
    m_turnStands = true;
}

bool CQuarleReplay::Rank(int seat, int rank)
{
    // Must come before the turn test below, which compares with CurrentSeat; IsSeatNumber guards
    // the lookup in Seat().
    if (m_firstRound && IsSeatNumber(seat) && m_quarle.Seat(seat).Plays != 0)
        m_quarle.CurrentSeat = seat;
    if (m_step != CStep::Rank || seat != m_quarle.CurrentSeat || rank < RANK_SEVEN || rank > RANK_ACE)
        return Fail("a hitting rank named out of turn");
    m_firstRound = false;
    // Stays false until the trump is named too: Trump sets it again through PlayStands.
    m_turnStands = false;
    m_quarle.HittingRank = rank;
    m_quarle.NextSeat();
    m_step = CStep::Trump;
    return true;
}

bool CQuarleReplay::Trump(int seat, int suit)
{
    if (m_step != CStep::Trump || seat != m_quarle.CurrentSeat || suit < SUIT_KARO || suit > SUIT_KREUZ)
        return Fail("a trump named out of turn");
    m_quarle.TrumpSuit = suit;
    m_quarle.NextSeat();
    PlayStands();
    return true;
}

void CQuarleReplay::PlayStands()
{
    m_step = CStep::Play;
    m_turnStands = true;
}

bool CQuarleReplay::Lay(int seat, int number)
{
    if (m_step != CStep::Play || seat != m_quarle.CurrentSeat || !IsCardNumber(number) ||
        m_quarle.Card(number).owner != seat)
        return Fail("a card played out of turn or not in the seat's hand");
    // Judged while the card is still in the hand and not yet in the trick, as IsLegal is given
    // both; the moves below must stay after it.
    if (!IsLegal(m_quarle.Current().hand, number, m_state.trick, m_quarle.HittingRank, m_quarle.TrumpSuit,
                 m_quarle.settings.RuleTrumpOnTrump != 0))
        return Fail("a card played against the rules");
    m_turnStands = false;
    m_quarle.TakeFromSeat(number);
    m_quarle.TrickPlaces[seat].Push(number);
    m_state.trick.Add(seat, number);
    TakeCard(m_state.standing, seat, number, m_quarle.HittingRank, m_quarle.TrumpSuit);
    // After a seat's last card the turn waits for its "out" event, and Out then calls AfterCard in
    // place of this method.
    if (m_quarle.Seat(seat).hand.GetCount() == 0)
        m_step = CStep::Out;
    else
        AfterCard();
    return true;
}

bool CQuarleReplay::Out(int seat)
{
    if (m_step != CStep::Out || seat != m_quarle.CurrentSeat)
        return Fail("out out of turn");
    AfterCard();
    return true;
}

void CQuarleReplay::AfterCard()
{
    if (m_state.trick.Count() >= m_quarle.PlayingSeats()) {
        m_step = CStep::Trick;
        return;
    }
    TurnGoesOn();
}

void CQuarleReplay::TurnGoesOn()
{
    if (m_quarle.Current().hand.GetCount() == 0) {
        SeatOutOfCards();
        return;
    }
    m_quarle.NextSeat();
    PlayStands();
}

bool CQuarleReplay::TrickTo(int seat)
{
    if (m_step != CStep::Trick || seat != m_state.standing.TrickWinner)
        return Fail("a trick to another seat than its winner");
    CPlayer& winner = m_quarle.Seat(seat);
    // An empty place gives a number of 0 or less and is skipped, so seats that do not play add
    // nothing to the won pile.
    for (CCardPile& place : m_quarle.TrickPlaces) {
        int number = place.Top();
        if (number <= 0)
            continue;
        place.RemoveTop();
        m_quarle.WonPile.Push(number);
    }
    ++winner.Tricks;
    if (m_quarle.settings.RuleTrickPoints != 0)
        winner.Score += POINTS_PER_TRICK;
    m_quarle.CurrentSeat = seat;
    m_state.trick.Clear();
    m_state.standing = CTrickStanding();
    if (m_quarle.Current().hand.GetCount() == 0)
        SeatOutOfCards();
    else
        PlayStands();
    return true;
}

void CQuarleReplay::SeatOutOfCards()
{
    // Counted before the current seat drops out. With four seats laying their last cards, the
    // first three see 4, 3 and 2 and pass the turn on; the fourth card fills the trick, and its
    // winner then sees 1, which ends the round.
    int inRound = 0;
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        inRound += m_quarle.Seat(seat).InRound != 0 ? 1 : 0;
    m_quarle.Current().InRound = 0;
    if (inRound <= 1) {
        RoundEnds();
        return;
    }
    m_quarle.NextSeat();
    PlayStands();
}

void CQuarleReplay::RoundEnds()
{
    std::array<int, QUARLE_SEAT_COUNT> tricks{};
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        tricks[seat] = m_quarle.Seat(seat).Tricks;
    CRoundScore outcome = ScoreRound(tricks, m_quarle.settings.RuleTrickPoints != 0);
    m_state.roundWinner = outcome.RoundWinner;
    m_state.roundTied = outcome.RoundTied;
    m_bonus = outcome.Bonus;
    // No gain event follows a tie. CurrentSeat stays with the taker of the last trick, and Dealt
    // starts from there.
    if (outcome.RoundTied) {
        m_due = CDue::Score;
        return;
    }
    m_step = CStep::Gain;
}

bool CQuarleReplay::Gain(int seat, int points)
{
    // The bonus is worked out again in RoundEnds, and the recorded one must equal it. Trick points
    // were already added in TrickTo, so just the bonus is added here.
    if (m_step != CStep::Gain || seat != m_state.roundWinner || points != m_bonus)
        return Fail("a bonus other than the round's");
    m_quarle.Seat(seat).Score += points;
    m_quarle.CurrentSeat = seat;
    m_due = CDue::Score;
    return true;
}
