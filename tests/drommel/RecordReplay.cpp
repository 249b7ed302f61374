/*
 * Follows a written game record line by line and checks it against its own count of the rules.
 * CReplayBuffer cuts streamed text into lines and hands each to Line, which updates hands, piles
 * and scores or notes a fault. What may come next is held in m_due: a lay can make a deduction or
 * an out due, an out makes a gain due, and the end of a round its scores. The first fault stops
 * the replay, so later lines are not judged on a state that is already wrong.
 */
#include "RecordReplay.h"

#include <algorithm>
#include <numeric>
#include <sstream>

namespace {

// Cards 1-32 in blocks of eight: Karo, Herz, Pik, Kreuz; in each block
// seven, eight, nine, ten, jack, queen, king, ace.
int SuitOf(int card) { return (card - 1) / 8; }
int PlaceOf(int card) { return (card - 1) % 8; }
bool RedNine(int card) { return card == 3 || card == 11; }
// Follows from the numbering: 18 / 8 is block 2, Pik, and 18 % 8 is place 2, the nine. Card 27
// gives block 3, Kreuz, and the same place.
constexpr int SPADE_NINE = 19;
constexpr int CLUB_NINE = 27;

int PointsOf(int card)
{
    // Indexed by place, so a nine counts 10 here; the red ones are taken out first and count 20.
    constexpr int POINTS[] = {0, 0, 10, 0, 2, 3, 4, 11};
    return RedNine(card) ? 20 : POINTS[PlaceOf(card)];
}

int Bonus(int seatsInRound)
{
    switch (seatsInRound) {
    case 2:
        return 10;
    case 3:
        return 20;
    case 4:
        return 50;
    default:
        return 0;
    }
}

std::vector<int> Numbers(const std::vector<std::string>& words, std::size_t from)
{
    std::vector<int> numbers;
    for (std::size_t index = from; index < words.size(); ++index)
        numbers.push_back(std::stoi(words[index]));
    return numbers;
}

} // namespace

void CRecordReplay::Fail(const std::string& why)
{
    // The first fault is kept, with the round and the line that caused it, as later ones may only
    // follow from it.
    if (m_fault.empty())
        m_fault = "round " + std::to_string(m_round) + ", \"" + m_lastLine + "\": " + why;
}

bool CRecordReplay::Expect(CDue due, const std::string& event)
{
    if (m_due == due)
        return true;
    Fail(event + " out of order");
    return false;
}

// Leaves the other cards in their order, so a sorted hand stays sorted. False means the card was
// not there and nothing has changed.
bool CRecordReplay::TakeFrom(std::vector<int>& cards, int card)
{
    auto found = std::find(cards.begin(), cards.end(), card);
    if (found == cards.end())
        return false;
    cards.erase(found);
    return true;
}

int CRecordReplay::SeatsInRound() const
{
    return static_cast<int>(std::count(m_inRound.begin(), m_inRound.end(), true));
}

void CRecordReplay::Line(const std::string& line)
{
    if (!m_fault.empty())
        return;
    m_lastLine = line;
    // Names a seat just for the line in which it draws or fails to draw, so it is cleared before
    // each new line.
    m_passing = -1;
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    if (words.empty())
        return Fail("empty line");
    const std::string& event = words[0];
    if (event == "level") {
        if (words.size() != 3 || words[2] != "strong")
            return Fail("a level other than strong");
        if (!m_plays.at(std::stoi(words[1])))
            Fail("a level for a seat that does not play");
        return;
    }
    // These two events carry words, on which std::stoi would throw.
    std::vector<int> numbers = event == "game" || event == "rules" ? std::vector<int>{} : Numbers(words, 1);
    // A missing number reads as -1, which is no seat and no card, so the comparisons in the
    // handlers turn it down.
    auto arg = [&](std::size_t index) { return index < numbers.size() ? numbers[index] : -1; };

    if (event == "game") {
        if (words.size() != 2 || words[1] != "drommel")
            Fail("not Drommel's record");
    } else if (event == "rules") {
        Rules(words);
    } else if (event == "round") {
        if (m_due != CDue::Round)
            return Fail("a round begins before the last one ended");
        if (arg(0) != m_round + 1)
            return Fail("rounds not counted on");
        ++m_round;
        for (auto& hand : m_hands)
            hand.clear();
        m_discard.clear();
        // The draw pile starts with all 32 cards, and deals take theirs out of it. Its order is
        // not known, so a drawn card may come from anywhere in it.
        m_drawPile.resize(32);
        std::iota(m_drawPile.begin(), m_drawPile.end(), 1);
        m_current = 0;
        m_idleTurns = 0;
        m_plays = {};
    } else if (event == "seats") {
        for (int seat : numbers)
            m_plays.at(seat) = true;
        // Every seat that plays starts in the round; going out clears m_inRound alone, while
        // m_plays holds until the next round.
        m_inRound = m_plays;
        if (!m_plays[0])
            Fail("seat 0 always plays");
    } else if (event == "deal") {
        int seat = arg(0);
        std::vector<int> hand(numbers.begin() + 1, numbers.end());
        if (!m_plays.at(seat) || !m_hands[seat].empty())
            return Fail("a deal to a seat that does not play or has its cards");
        // Hands are recorded in rising card order, and Draw relies on that when it inserts a card.
        if (static_cast<int>(hand.size()) != m_cardsPerPlayer || !std::is_sorted(hand.begin(), hand.end()))
            return Fail("a hand of the wrong size or out of order");
        for (int card : hand) {
            if (!TakeFrom(m_drawPile, card))
                return Fail("a card dealt twice");
        }
        m_hands[seat] = hand;
    } else if (event == "up") {
        for (int seat = 0; seat < 4; ++seat) {
            if (m_plays[seat] && m_hands[seat].empty())
                return Fail("a card turned up before every seat has its cards");
        }
        if (!m_discard.empty() || !TakeFrom(m_drawPile, arg(0)))
            return Fail("a card turned up that is not on the draw pile");
        m_discard.push_back(arg(0));
        m_due = CDue::Play;
    } else if (event == "lay") {
        Lay(arg(0), arg(1));
    } else if (event == "minus") {
        if (!Expect(CDue::Deduction, event))
            return;
        if (arg(0) != m_dueSeat || arg(1) != m_duePoints)
            return Fail("a deduction of " + std::to_string(arg(1)) + " where " + std::to_string(m_duePoints) + " is due");
        m_scores[arg(0)] -= arg(1);
        ++m_deductions;
        // A seat that laid its last card on the club nine goes out after its deduction; otherwise
        // it is still in its turn.
        m_due = m_hands[arg(0)].empty() ? CDue::Out : CDue::Play;
    } else if (event == "draw") {
        Draw(arg(0), arg(1));
    } else if (event == "nodraw") {
        NoDraw(arg(0));
    } else if (event == "refill") {
        Refill(arg(0));
    } else if (event == "out") {
        Out(arg(0));
    } else if (event == "gain") {
        Gain(arg(0), arg(1));
    } else if (event == "score") {
        RoundScore(numbers);
    } else if (event == "gameover") {
        if (!Expect(CDue::GameOver, event))
            return;
        for (int seat = 0; seat < 4; ++seat) {
            if (m_plays[seat])
                m_scores[seat] = 0;
        }
        m_due = CDue::Round;
    } else {
        Fail("unknown event");
    }
}

void CRecordReplay::Rules(const std::vector<std::string>& words)
{
    for (std::size_t index = 1; index < words.size(); ++index) {
        std::size_t equals = words[index].find('=');
        std::string key = words[index].substr(0, equals);
        int value = std::stoi(words[index].substr(equals + 1));
        if (key == "CardsPerPlayer")
            m_cardsPerPlayer = value;
        else if (key == "PointsToWin")
            m_pointsToWin = value;
        else if (key == "RuleSpadeNineLocks")
            m_locks = value != 0;
        else if (key == "RuleClubNinePenalty")
            m_penalty = value != 0;
        else if (key == "RuleRedSuitNineWild")
            m_wild = value != 0;
        else if (key == "RuleEndRoundWhenOut")
            m_endWhenOut = value != 0;
        else
            Fail("unknown rule " + key);
    }
}

void CRecordReplay::Lay(int seat, int card)
{
    if (!Expect(CDue::Play, "lay"))
        return;
    // The seat is compared with the one in turn before it is used to reach a hand. Laying does not
    // pass the turn, since a seat may lay several cards.
    if (seat != m_current)
        return Fail("seat " + std::to_string(seat) + " lays in seat " + std::to_string(m_current) + "'s turn");
    if (!TakeFrom(m_hands.at(seat), card))
        return Fail("a card not in the seat's hand");
    int top = Top();
    // Any card may go on an empty pile or a red nine, and a red nine goes anywhere while it is
    // wild.
    bool fits = top == 0 || RedNine(top) || (RedNine(card) && m_wild);
    // Must come before the suit and rank test, which would let another spade onto the locked nine.
    // A red nine that is not wild gets past here and then fits by rank.
    if (!fits && top == SPADE_NINE && m_locks && !RedNine(card))
        return Fail("laid on the locked pile");
    fits = fits || SuitOf(card) == SuitOf(top) || PlaceOf(card) == PlaceOf(top);
    if (!fits)
        return Fail("laid on a card it does not fit");
    m_discard.push_back(card);
    m_idleTurns = 0;
    if (top == CLUB_NINE && m_penalty && !RedNine(card)) {
        m_due = CDue::Deduction;
        m_dueSeat = seat;
        // Nine points for each card left after the lay: from a hand of five, four remain and 36
        // are due. With none left a deduction of 0 is still expected before the out.
        m_duePoints = 9 * static_cast<int>(m_hands[seat].size());
    } else if (m_hands[seat].empty()) {
        m_due = CDue::Out;
    }
}

void CRecordReplay::Refill(int card)
{
    if (!Expect(CDue::Play, "refill"))
        return;
    if (!m_drawPile.empty() || card != Top())
        return Fail("a refill while there is something to draw, or not under the top card");
    // All but the top card become the draw pile. The turn stays where it is, because the seat has
    // yet to draw.
    m_drawPile.assign(m_discard.begin(), m_discard.end() - 1);
    m_discard.assign(1, card);
}

void CRecordReplay::Draw(int seat, int card)
{
    if (!Expect(CDue::Play, "draw"))
        return;
    if (seat != m_current)
        return Fail("seat " + std::to_string(seat) + " draws in seat " + std::to_string(m_current) + "'s turn");
    if (!TakeFrom(m_drawPile, card))
        return Fail("a card drawn that is not on the draw pile");
    auto& hand = m_hands[seat];
    // Inserted at its sorted place, as the hand was dealt in rising order.
    hand.insert(std::lower_bound(hand.begin(), hand.end(), card), card);
    m_idleTurns = 0;
    m_passing = seat;
    PassTurn();
}

void CRecordReplay::NoDraw(int seat)
{
    if (!Expect(CDue::Play, "nodraw"))
        return;
    if (seat != m_current)
        return Fail("a draw attempt out of turn");
    // More than one discarded card means a refill was possible, so the seat could have drawn.
    if (!m_drawPile.empty() || m_discard.size() > 1)
        return Fail("nothing drawn though the piles hold cards to draw");
    m_passing = seat;
    // Counts failed draws in a row; a lay or a draw sets it back to 0. With three seats in the
    // round the third one ends it, with no gain and no further turn.
    if (++m_idleTurns >= SeatsInRound()) {
        m_due = CDue::Score;
        return;
    }
    PassTurn();
}

void CRecordReplay::Out(int seat)
{
    if (!Expect(CDue::Out, "out"))
        return;
    if (seat != m_current || !m_hands[seat].empty())
        return Fail("out with cards left or out of turn");
    // Counted before the seat is marked as out, because the bonus includes it. Its own hand is
    // empty, so adding up all four hands gives just the others' points.
    int seats = SeatsInRound();
    int points = Bonus(seats);
    for (int other = 0; other < 4; ++other) {
        for (int card : m_hands[other])
            points += PointsOf(card);
    }
    m_inRound[seat] = false;
    m_due = CDue::Gain;
    m_dueSeat = seat;
    m_duePoints = points;
}

void CRecordReplay::Gain(int seat, int points)
{
    if (!Expect(CDue::Gain, "gain"))
        return;
    if (seat != m_dueSeat || points != m_duePoints)
        return Fail("a gain of " + std::to_string(points) + " where " + std::to_string(m_duePoints) + " is due");
    m_scores[seat] += points;
    int left = SeatsInRound();
    // Three seats left means the first of four has gone out, the one case in which the option ends
    // the round. With three players two are left, and play goes on.
    if (left <= 1 || (left == 3 && m_endWhenOut)) {
        m_due = CDue::Score;
        return;
    }
    m_due = CDue::Play;
    PassTurn();
}

void CRecordReplay::RoundScore(const std::vector<int>& scores)
{
    if (!Expect(CDue::Score, "score"))
        return;
    // All four scores are compared, also those of seats that do not play, but only playing seats
    // can end the game below.
    if (scores.size() != 4 || !std::equal(scores.begin(), scores.end(), m_scores.begin()))
        return Fail("the scores differ from the points won and lost");
    bool gameOver = false;
    for (int seat = 0; seat < 4; ++seat)
        gameOver = gameOver || (m_plays[seat] && m_scores[seat] >= m_pointsToWin);
    m_due = gameOver ? CDue::GameOver : CDue::Round;
}

void CRecordReplay::PassTurn()
{
    // Four steps lead back to the starting seat, so the loop ends even if no other seat is in the
    // round.
    for (int step = 0; step < 4; ++step) {
        m_current = (m_current + 1) % 4;
        if (m_inRound[m_current])
            return;
    }
}

CReplayBuffer::int_type CReplayBuffer::overflow(int_type c)
{
    // An end-of-file value carries no character; not_eof reports success without adding anything
    // to the line.
    if (c == traits_type::eof())
        return traits_type::not_eof(c);
    char letter = traits_type::to_char_type(c);
    xsputn(&letter, 1);
    return c;
}

std::streamsize CReplayBuffer::xsputn(const char* text, std::streamsize count)
{
    // A line may arrive in several pieces, so m_line keeps its start between calls and is passed
    // on only at the newline. Text without a closing newline is not replayed.
    for (std::streamsize index = 0; index < count; ++index) {
        if (text[index] == '\n') {
            m_replay.Line(m_line);
            m_line.clear();
        } else {
            m_line += text[index];
        }
    }
    return count;
}
