#include "zim/ZimReplay.h"

#include <algorithm>

#include "cards/CardStyle.h"
#include "shell/GoingOutBonus.h"
#include "zim/LayVerdict.h"
#include "zim/ZimDoc.h"

namespace {

bool IsCard(int card)
{
    return card >= 1 && card < CARD_COUNT;
}

bool IsSeat(int seat)
{
    return seat >= 0 && seat < SEAT_COUNT;
}

} // namespace

void CZimReplay::Begin()
{
    m_doc.ResetScores();
    m_due = CDue::Round;
    m_round = 0;
    m_turnStart = false;
    m_clearSevenAtRest = false;
}

CReplayStop CZimReplay::Stop() const
{
    if (m_due == CDue::Over)
        return CReplayStop::GameOver;
    if (m_due == CDue::Round && m_round > 0)
        return CReplayStop::RoundOver;
    if (m_due == CDue::Play && m_turnStart)
        return CReplayStop::Turn;
    return CReplayStop::Moving;
}

bool CZimReplay::Apply(const CGameEvent& event)
{
    bool applied = Dispatch(event);
    m_justDrew = applied && event.name == "draw";
    return applied;
}

bool CZimReplay::Dispatch(const CGameEvent& event)
{
    const auto& n = event.numbers;
    auto arg = [&](std::size_t index) { return index < n.size() ? n[index] : -1; };
    const std::string& name = event.name;
    if (name == "round" && n.size() == 1)
        return NewRound(arg(0));
    if (name == "seats")
        return Seats(n);
    if (name == "level" && m_due == CDue::Deal && n.size() == 1 && IsSeat(arg(0)))
        return true;
    if (name == "deal")
        return Deal(n);
    if (name == "score")
        return Score(n);
    if (name == "gameover" && n.empty())
        return GameOver();
    if (n.size() == 1) {
        if (name == "up")
            return Up(arg(0));
        if (name == "refill")
            return Refill(arg(0));
        if (name == "nodraw")
            return NoDraw(arg(0));
        if (name == "pass")
            return Pass(arg(0));
        if (name == "skip")
            return Skip(arg(0));
        if (name == "out")
            return Out(arg(0));
    }
    if (n.size() == 2) {
        if (name == "lay")
            return Lay(arg(0), arg(1));
        if (name == "wish")
            return Wish(arg(0), arg(1));
        if (name == "draw")
            return Draw(arg(0), arg(1));
        if (name == "gain")
            return Gain(arg(0), arg(1));
    }
    return Fail("not a move of Zim here: " + name);
}

bool CZimReplay::NewRound(int number)
{
    if (m_due != CDue::Round || number < 1 || (m_round > 0 && number != m_round + 1))
        return Fail("a round out of turn");
    m_round = number;
    m_passes = 0;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        CPlayer& player = m_doc.Seat(seat);
        while (player.hand.GetCount() > 0)
            m_doc.TakeFromSeat(player.hand.GetAt(0));
        if (player.Plays != 0)
            player.InRound = 1;
        player.HasDrawn = 0;
    }
    m_doc.DiscardPile.RemoveAll();
    m_doc.DrawPile.RemoveAll();
    for (int card = 1; card < CARD_COUNT; ++card)
        m_doc.DrawPile.Push(card);
    m_doc.PendingDraws = 0;
    m_doc.WishedSuit = 0;
    m_doc.SevenActive = 0;
    m_doc.EightServed = 0;
    m_doc.DrawnThisClick = 0;
    m_doc.FirstJackFree = 0;
    m_doc.DiscardPile.hasCards = 0;
    m_doc.DrawPile.hasCards = 1;
    m_doc.CurrentSeat = 0;
    m_due = CDue::Seats;
    return true;
}

bool CZimReplay::Seats(const std::vector<int>& seats)
{
    if (m_due != CDue::Seats)
        return Fail("seats out of turn");
    std::vector<int> playing;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (m_doc.Seat(seat).Plays != 0)
            playing.push_back(seat);
    }
    if (seats != playing)
        return Fail("other seats than the table's");
    m_nextDeal = playing.front();
    m_due = CDue::Deal;
    return true;
}

bool CZimReplay::Deal(const std::vector<int>& numbers)
{
    if (m_due != CDue::Deal || numbers.empty() || numbers[0] != m_nextDeal)
        return Fail("a deal out of turn");
    int seat = numbers[0];
    if (static_cast<int>(numbers.size()) - 1 != m_doc.settings.CardsPerPlayer)
        return Fail("a hand of the wrong size");
    for (std::size_t index = 1; index < numbers.size(); ++index) {
        if (!IsCard(numbers[index]) || m_doc.DrawPile.Remove(numbers[index]) < 0)
            return Fail("a card dealt that is not on the draw pile");
        m_doc.GiveToSeat(numbers[index], seat);
    }
    m_nextDeal = -1;
    for (int next = seat + 1; next < SEAT_COUNT && m_nextDeal < 0; ++next) {
        if (m_doc.Seat(next).Plays != 0)
            m_nextDeal = next;
    }
    if (m_nextDeal < 0)
        m_due = CDue::Up;
    return true;
}

bool CZimReplay::Up(int card)
{
    if (m_due != CDue::Up || !IsCard(card) || m_doc.DrawPile.Remove(card) < 0)
        return Fail("a card turned up that is not on the draw pile");
    m_doc.DiscardPile.Push(card);
    const CCard& up = m_doc.Card(card);
    if (up.rank == RANK_JACK && m_doc.settings.RuleAnythingOnFirstJack != 0)
        m_doc.FirstJackFree = 1;
    if (up.rank == RANK_SEVEN) {
        m_doc.PendingDraws = 2;
        m_doc.SevenActive = 1;
    } else if (up.rank == RANK_EIGHT && m_doc.settings.RuleEightOnEight == 0) {
        m_doc.EightServed = 1;
        m_doc.NextSeat();
    }
    TurnBegins();
    return true;
}

bool CZimReplay::Turn(int seat) const
{
    return m_due == CDue::Play && seat == m_doc.CurrentSeat;
}

bool CZimReplay::Lay(int seat, int number)
{
    if (!Turn(seat) || !IsCard(number) || m_doc.Card(number).owner != seat)
        return Fail("a card laid out of turn or not in the seat's hand");
    CPlayer& player = m_doc.Seat(seat);
    // A person lays with a click of its own, never the one that drew.
    if (player.Computer == 0)
        m_doc.DrawnThisClick = 0;
    const CCard& card = m_doc.Card(number);
    if (!JudgeLay(m_doc.Turn(), m_doc.settings, card.suit, card.rank).legal)
        return Fail("a card laid against the rules");
    // A computer lays later in its turn only after trying to draw.
    if (player.Computer != 0 && !m_turnStart)
        m_clearSevenAtRest = true;
    m_turnStart = false;
    m_passes = 0;
    if (card.rank == RANK_EIGHT)
        m_doc.EightServed = 0;
    m_doc.TakeFromSeat(number);
    if (card.rank == RANK_SEVEN) {
        m_doc.PendingDraws += 2;
        m_doc.SevenActive = 1;
    }
    m_doc.FirstJackFree = 0;
    m_doc.DiscardPile.Push(number);
    m_doc.WishedSuit = 0;
    if (card.rank == RANK_JACK)
        m_due = CDue::Wish;
    else
        FinishLay();
    return true;
}

bool CZimReplay::Wish(int seat, int suit)
{
    if (m_due != CDue::Wish || seat != m_doc.CurrentSeat || suit < 1 || suit > 4)
        return Fail("a wish without a jack");
    m_doc.WishedSuit = suit;
    FinishLay();
    return true;
}

void CZimReplay::FinishLay()
{
    if (m_doc.Current().hand.GetCount() == 0)
        m_due = CDue::Out;
    else
        PassOn();
}

bool CZimReplay::Draw(int seat, int number)
{
    if (!Turn(seat) || !IsCard(number))
        return Fail("a draw out of turn");
    CPlayer& player = m_doc.Current();
    int top = m_doc.DiscardPile.Top();
    bool eightStands = top > 0 && m_doc.Card(top).rank == RANK_EIGHT && m_doc.settings.RuleEightOnEight != 0 &&
                       m_doc.EightServed == 0;
    if ((player.HasDrawn != 0 && m_doc.PendingDraws == 0) || eightStands || m_doc.DrawPile.hasCards != 1)
        return Fail("a draw the rules do not allow");
    if (m_doc.DrawPile.Remove(number) < 0)
        return Fail("a card drawn that is not on the draw pile");
    if (m_doc.PendingDraws > 0)
        --m_doc.PendingDraws;
    m_doc.GiveToSeat(number, seat);
    player.HasDrawn = 1;
    m_doc.DrawnThisClick = 1;
    m_turnStart = false;
    return true;
}

bool CZimReplay::NoDraw(int seat)
{
    // Once spent, the draw pile stays spent for the round, even after a refill.
    bool spent = m_doc.DrawPile.hasCards == 0 ||
                 (m_doc.DrawPile.CardCount() == 0 && m_doc.DiscardPile.CardCount() < 2);
    if (!Turn(seat) || !spent)
        return Fail("nothing drawn though there is");
    m_doc.DrawPile.hasCards = 0;
    m_doc.PendingDraws = 0;
    m_turnStart = false;
    return true;
}

bool CZimReplay::Refill(int card)
{
    if (m_due != CDue::Play || m_doc.DrawPile.CardCount() > 0 || m_doc.DiscardPile.CardCount() < 2 ||
        m_doc.DiscardPile.Top() != card)
        return Fail("a refill while there is something to draw");
    m_doc.DiscardPile.RemoveTop();
    for (int under : m_doc.DiscardPile.Cards())
        m_doc.DrawPile.Push(under);
    m_doc.DiscardPile.RemoveAll();
    m_doc.DiscardPile.Push(card);
    m_turnStart = false;
    return true;
}

bool CZimReplay::Pass(int seat)
{
    if (!Turn(seat))
        return Fail("a pass out of turn");
    bool person = m_doc.Current().Computer == 0;
    if (!person) {
        m_doc.SevenActive = 0;
    } else if (m_justDrew && m_doc.settings.RuleLayAfterDraw == 0 && m_doc.PendingDraws == 0) {
        // The draw that ends the person's turn passes it at once.
        m_doc.SevenActive = 0;
        PassOn();
        return true;
    } else if (m_doc.DrawPile.hasCards == 0) {
        m_doc.PendingDraws = 0;
        m_doc.SevenActive = 0;
    } else if (m_doc.Current().HasDrawn == 0 || m_doc.PendingDraws != 0) {
        return Fail("a pass before drawing");
    }
    TurnPassed();
    return true;
}

bool CZimReplay::Skip(int seat)
{
    if (m_due == CDue::Skip) {
        if (seat != m_skipped)
            return Fail("another seat skipped than the eight's");
        TurnBegins();
        return true;
    }
    int top = m_doc.DiscardPile.Top();
    if (!Turn(seat) || top <= 0 || m_doc.Card(top).rank != RANK_EIGHT || m_doc.settings.RuleEightOnEight == 0 ||
        m_doc.EightServed != 0)
        return Fail("a missed turn without an eight");
    m_doc.EightServed = 1;
    if (m_doc.Current().Computer != 0)
        m_doc.SevenActive = 0;
    TurnPassed();
    return true;
}

void CZimReplay::TurnPassed()
{
    m_turnStart = false;
    if (m_doc.DrawPile.hasCards == 0 && ++m_passes >= SeatsInRound()) {
        EndRound();
        return;
    }
    PassOn();
}

int CZimReplay::SeatsInRound() const
{
    int inRound = 0;
    for (const CPlayer& player : m_doc.Seats()) {
        if (player.InRound != 0 && player.Plays != 0)
            ++inRound;
    }
    return inRound;
}

void CZimReplay::PassOn()
{
    m_skipped = m_doc.NextSeat();
    if (m_skipped >= 0)
        m_due = CDue::Skip;
    else
        TurnBegins();
}

void CZimReplay::TurnBegins()
{
    m_due = CDue::Play;
    m_turnStart = true;
    if (m_clearSevenAtRest)
        m_doc.SevenActive = 0;
    m_clearSevenAtRest = false;
}

bool CZimReplay::Out(int seat)
{
    if (m_due != CDue::Out || seat != m_doc.CurrentSeat)
        return Fail("out out of turn");
    int inRound = 0;
    int points = 0;
    for (int other = 0; other < SEAT_COUNT; ++other) {
        const CPlayer& player = m_doc.Seat(other);
        if (player.InRound != 0)
            ++inRound;
        if (other != seat)
            player.hand.ForEach([&](int number) { points += m_doc.Card(number).points; });
    }
    m_gain = points + GoingOutBonus(inRound);
    m_endsRoundAt = inRound;
    m_due = CDue::Gain;
    return true;
}

bool CZimReplay::Gain(int seat, int points)
{
    if (m_due != CDue::Gain || seat != m_doc.CurrentSeat || points != m_gain)
        return Fail("a gain other than the cards' worth");
    CPlayer& player = m_doc.Seat(seat);
    player.Score += points;
    player.InRound = 0;
    int inRound = m_endsRoundAt;
    if (inRound <= 2 || (inRound == 4 && m_doc.settings.RuleEndRoundWhenOut != 0))
        EndRound();
    else
        PassOn();
    return true;
}

void CZimReplay::EndRound()
{
    m_doc.CurrentSeat = 0;
    m_due = CDue::Score;
}

bool CZimReplay::Score(const std::vector<int>& scores)
{
    if (m_due != CDue::Score || scores.size() != SEAT_COUNT)
        return Fail("scores before the round's end");
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (scores[seat] != m_doc.Seat(seat).Score)
            return Fail("scores other than the points won");
    }
    m_due = CDue::Round;
    for (const CPlayer& player : m_doc.Seats()) {
        if (player.Plays != 0 && player.Score >= m_doc.settings.PointsToWin)
            m_due = CDue::GameOver;
    }
    return true;
}

bool CZimReplay::GameOver()
{
    if (m_due != CDue::GameOver)
        return Fail("the game ends before a seat reached the points to win");
    m_doc.ResetScores();
    m_due = CDue::Over;
    return true;
}
