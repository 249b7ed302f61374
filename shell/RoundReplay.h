#pragma once

#include <vector>

#include "shell/GameReplay.h"

class CGameDoc;

// What every game's replay does alike: the round's first lines (a round
// begun, its seats, each hand dealt) and its last (the scores, the game's
// end), checked against the table. A game's replay derives from it with its
// moves.
class CRoundReplay : public CGameReplay {
public:
    void Begin() override;
    // The shell's lines, then the game's moves.
    bool Apply(const CGameEvent& event) final;
    CReplayStop Stop() const override;
    long Round() const override { return m_round; }

protected:
    // What the record must say next, as far as the shell sees it; a game's
    // moves are all "Play".
    enum class CDue { Round, Seats, Deal, Play, Score, GameOver, Over };

    explicit CRoundReplay(CGameDoc& doc) : m_doc(doc) {}

    // A game's own event while its moves are due; false when it disagrees.
    virtual bool ApplyMove(const CGameEvent& event) = 0;
    // A new round begins: the cards are on the draw pile; the game empties
    // its own piles and resets its round's state and the seat to move.
    virtual void NewRoundBegins() = 0;
    // Every seat has its cards; the game's moves are due from now.
    virtual void Dealt() { m_due = CDue::Play; }
    // The cards a seat is dealt.
    virtual int CardsPerSeat() const;
    // The round ended: the seat to move goes back to 0, the scores are due.
    void EndRound();

    CGameDoc& m_doc;
    CDue m_due = CDue::Round;
    // Set by the game where a seat's turn stands, a place to resume from;
    // cleared by the game's next move.
    bool m_turnStands = false;

private:
    bool ApplyRoundLine(const CGameEvent& event, bool& handled);
    bool NewRound(int number);
    bool Seats(const std::vector<int>& seats);
    bool Deal(const std::vector<int>& numbers);
    bool Score(const std::vector<int>& scores);
    bool GameOver();

    long m_round = 0;
    int m_nextDeal = 0;
};

// A card's number, 1 to 32.
bool IsCardNumber(int card);
bool IsSeatNumber(int seat);
