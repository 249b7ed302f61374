/*
 * Checks a recorded game event by event against the table while playing it again. m_due says what
 * may come next: a round, its seats, one deal for each playing seat, the game's moves, the scores,
 * and then another round or the game's end. Apply deals with the shell's lines itself and hands
 * the others to the derived ApplyMove while moves are due; EndRound is the step from the moves to
 * the scores.
 */
#include "shell/RoundReplay.h"

#include "cards/CardStyle.h"
#include "shell/GameDoc.h"

bool IsCardNumber(int card)
{
    return card >= 1 && card < CARD_COUNT;
}

bool IsSeatNumber(int seat)
{
    return seat >= 0 && seat < SEAT_COUNT;
}

void CRoundReplay::Begin()
{
    m_doc.ResetScores();
    m_due = CDue::Round;
    m_round = 0;
    m_turnStands = false;
}

CReplayStop CRoundReplay::Stop() const
{
    if (m_due == CDue::Over)
        return CReplayStop::GameOver;
    // m_round is 0 until a round has been read, so an empty record counts as Moving and not as a
    // finished round.
    if (m_due == CDue::Round && m_round > 0)
        return CReplayStop::RoundOver;
    if (m_due == CDue::Play && m_turnStands)
        return CReplayStop::Turn;
    return CReplayStop::Moving;
}

bool CRoundReplay::Apply(const CGameEvent& event)
{
    bool handled = false;
    // The flag tells a shell line that was refused from a line that is not the shell's and may be
    // a move.
    bool applied = ApplyRoundLine(event, handled);
    if (handled)
        return applied;
    if (m_due != CDue::Play)
        return Fail("a move while none is due: " + event.name);
    return ApplyMove(event);
}

int CRoundReplay::CardsPerSeat() const
{
    return m_doc.Common().CardsPerPlayer;
}

bool CRoundReplay::ApplyRoundLine(const CGameEvent& event, bool& handled)
{
    handled = true;
    const auto& n = event.numbers;
    if (event.name == "round" && n.size() == 1)
        return NewRound(n[0]);
    if (event.name == "seats")
        return Seats(n);
    // Another program's level for a seat: the moves are replayed, not chosen.
    if (event.name == "level" && m_due == CDue::Deal && n.size() == 1 && IsSeatNumber(n[0]))
        return true;
    if (event.name == "deal")
        return Deal(n);
    if (event.name == "score")
        return Score(n);
    if (event.name == "gameover" && n.empty())
        return GameOver();
    handled = false;
    return false;
}

bool CRoundReplay::NewRound(int number)
{
    // The first round read may bear any number from 1 up, because RoundsStarted runs on when a new
    // game restarts the kept file. After round 8 only 9 is taken.
    if (m_due != CDue::Round || number < 1 || (m_round > 0 && number != m_round + 1))
        return Fail("a round out of turn");
    m_round = number;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        CPlayer& player = m_doc.Seat(seat);
        while (player.hand.GetCount() > 0)
            m_doc.TakeFromSeat(player.hand.GetAt(0));
    }
    m_doc.DrawPile.RemoveAll();
    for (int card = 1; card < CARD_COUNT; ++card)
        m_doc.DrawPile.Push(card);
    m_turnStands = false;
    NewRoundBegins();
    m_due = CDue::Seats;
    return true;
}

bool CRoundReplay::Seats(const std::vector<int>& seats)
{
    if (m_due != CDue::Seats)
        return Fail("seats out of turn");
    std::vector<int> playing;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (m_doc.Seat(seat).Plays != 0)
            playing.push_back(seat);
    }
    // The order counts too: with seats 0, 2 and 3 playing, "0 2 3" matches and "2 0 3" does not.
    if (seats != playing)
        return Fail("other seats than the table's");
    m_nextDeal = playing.front();
    m_due = CDue::Deal;
    return true;
}

bool CRoundReplay::Deal(const std::vector<int>& numbers)
{
    if (m_due != CDue::Deal || numbers.empty() || numbers[0] != m_nextDeal)
        return Fail("a deal out of turn");
    int seat = numbers[0];
    if (static_cast<int>(numbers.size()) - 1 != CardsPerSeat())
        return Fail("a hand of the wrong size");
    for (std::size_t index = 1; index < numbers.size(); ++index) {
        // Remove takes the card off the pile, so a card dealt twice in a round is refused the
        // second time.
        if (!IsCardNumber(numbers[index]) || m_doc.DrawPile.Remove(numbers[index]) < 0)
            return Fail("a card dealt that is not on the draw pile");
        m_doc.GiveToSeat(numbers[index], seat);
    }
    m_nextDeal = -1;
    // With seats 0, 2 and 3 playing, the deal to 0 makes 2 the next; after 3 none is found and
    // Dealt opens the moves.
    for (int next = seat + 1; next < SEAT_COUNT && m_nextDeal < 0; ++next) {
        if (m_doc.Seat(next).Plays != 0)
            m_nextDeal = next;
    }
    if (m_nextDeal < 0)
        Dealt();
    return true;
}

void CRoundReplay::EndRound()
{
    m_doc.CurrentSeat = 0;
    m_due = CDue::Score;
}

bool CRoundReplay::Score(const std::vector<int>& scores)
{
    if (m_due != CDue::Score || scores.size() != SEAT_COUNT)
        return Fail("scores before the round's end");
    // The scores are compared, not set: the replayed moves must already have given each seat its
    // points.
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (scores[seat] != m_doc.Seat(seat).Score)
            return Fail("scores other than the points won");
    }
    m_due = CDue::Round;
    // This is the test FinishRound makes, so a gameover line is demanded where the play would have
    // written one.
    for (const CPlayer& player : m_doc.Seats()) {
        if (player.Plays != 0 && player.Score >= m_doc.Common().PointsToWin)
            m_due = CDue::GameOver;
    }
    return true;
}

bool CRoundReplay::GameOver()
{
    if (m_due != CDue::GameOver)
        return Fail("the game ends before a seat reached the points to win");
    m_doc.ResetScores();
    m_due = CDue::Over;
    return true;
}
