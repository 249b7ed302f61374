#pragma once

#include <array>
#include <streambuf>
#include <string>
#include <vector>

// Replays a Drommel game record line by line on a model of its own and
// checks every event against the rules, written here afresh rather than
// taken from the game: whose turn it is, that a laid card fits the card
// beneath it, where every card is, what a deduction and going out are
// worth, when a round and a game end. The first fault is kept.
class CRecordReplay {
public:
    void Line(const std::string& line);

    const std::string& Fault() const { return m_fault; }
    // The model, for comparing with the game between moves.
    const std::vector<int>& Hand(int seat) const { return m_hands.at(seat); }
    int Score(int seat) const { return m_scores.at(seat); }
    int Top() const { return m_discard.empty() ? 0 : m_discard.back(); }
    int CurrentSeat() const { return m_current; }
    // The seat that has just ended its turn at the draw pile, while the game
    // may still pause before passing it on; -1 after any other event.
    int PassingSeat() const { return m_passing; }
    long Rounds() const { return m_round; }
    long Deductions() const { return m_deductions; }

private:
    // What must come next, when anything but a lay or a draw would be wrong.
    enum class CDue { Play, Deduction, Out, Gain, Score, GameOver, Round };

    void Fail(const std::string& why);
    void Rules(const std::vector<std::string>& words);
    void Lay(int seat, int card);
    void Draw(int seat, int card);
    void NoDraw(int seat);
    void Refill(int card);
    void Out(int seat);
    void Gain(int seat, int points);
    void RoundScore(const std::vector<int>& scores);
    void PassTurn();
    bool Expect(CDue due, const std::string& event);
    bool TakeFrom(std::vector<int>& cards, int card);
    int SeatsInRound() const;

    std::string m_fault;
    std::string m_lastLine;
    int m_cardsPerPlayer = 0;
    int m_pointsToWin = 0;
    bool m_locks = false;
    bool m_penalty = false;
    bool m_wild = false;
    bool m_endWhenOut = false;

    long m_round = 0;
    std::array<bool, 4> m_plays{};
    std::array<bool, 4> m_inRound{};
    std::array<std::vector<int>, 4> m_hands;
    std::array<int, 4> m_scores{};
    std::vector<int> m_drawPile;
    std::vector<int> m_discard;
    int m_current = 0;
    int m_passing = -1;
    int m_idleTurns = 0;
    CDue m_due = CDue::Round;
    int m_dueSeat = -1;
    int m_duePoints = 0;

    long m_deductions = 0;
};

// A stream buffer that hands each finished line to the replay.
class CReplayBuffer : public std::streambuf {
public:
    explicit CReplayBuffer(CRecordReplay& replay) : m_replay(replay) {}

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;

private:
    CRecordReplay& m_replay;
    std::string m_line;
};
