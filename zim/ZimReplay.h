#pragma once

#include "shell/GameReplay.h"

class CZimDoc;

// Zim's game rebuilt from its record on the document, as the engine played
// it: the cards moved as recorded, a seven's draws, an eight's skip, a
// jack's wish and the first jack's freedom kept as the engine keeps them,
// each lay judged by the rules. `passesWithoutCards` is the engine's count
// of passes with the draw pile spent.
class CZimReplay final : public CGameReplay {
public:
    CZimReplay(CZimDoc& doc, int& passesWithoutCards) : m_doc(doc), m_passes(passesWithoutCards) {}

    const char* Game() const override { return "zim"; }
    void Begin() override;
    bool Apply(const CGameEvent& event) override;
    CReplayStop Stop() const override;
    long Round() const override { return m_round; }

private:
    // What the record must say next.
    enum class CDue { Round, Seats, Deal, Up, Play, Wish, Skip, Out, Gain, Score, GameOver, Over };

    bool Dispatch(const CGameEvent& event);
    bool NewRound(int number);
    bool Seats(const std::vector<int>& seats);
    bool Deal(const std::vector<int>& numbers);
    bool Up(int card);
    bool Lay(int seat, int card);
    bool Wish(int seat, int suit);
    bool Draw(int seat, int card);
    bool NoDraw(int seat);
    bool Refill(int card);
    bool Pass(int seat);
    bool Skip(int seat);
    bool Out(int seat);
    bool Gain(int seat, int points);
    bool Score(const std::vector<int>& scores);
    bool GameOver();
    // After a lay and its wish: the seat goes out or the turn passes.
    void FinishLay();
    // The seat ends its turn without laying ("pass", or "skip" on an eight).
    void TurnPassed();
    void PassOn();
    void TurnBegins();
    void EndRound();
    bool Turn(int seat) const;
    int SeatsInRound() const;

    CZimDoc& m_doc;
    int& m_passes;
    CDue m_due = CDue::Round;
    bool m_turnStart = false;
    long m_round = 0;
    int m_nextDeal = 0;
    int m_skipped = -1;
    int m_gain = 0;
    int m_endsRoundAt = 0;
    // The last event was a draw.
    bool m_justDrew = false;
    // A computer seat laid after drawing: its turn clears the seven's state
    // once the next turn stands, as the engine does.
    bool m_clearSevenAtRest = false;
};
