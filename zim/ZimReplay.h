#pragma once

#include "shell/RoundReplay.h"

class CZimDoc;

// Zim's game rebuilt from its record on the document, as the engine played
// it: the cards moved as recorded, a seven's draws, an eight's skip, a
// jack's wish and the first jack's freedom kept as the engine keeps them,
// each lay judged by the rules. `passesWithoutCards` is the engine's count
// of passes with the draw pile spent.
class CZimReplay final : public CRoundReplay {
public:
    CZimReplay(CZimDoc& doc, int& passesWithoutCards);

    const char* Game() const override { return "zim"; }

private:
    // Where the turn stands, when moves are due.
    enum class CStep { Up, Move, Wish, Skip, Out, Gain };

    bool ApplyMove(const CGameEvent& event) override;
    bool Dispatch(const CGameEvent& event);
    void NewRoundBegins() override;
    void Dealt() override
    {
        m_due = CDue::Play;
        m_step = CStep::Up;
    }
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
    // After a lay and its wish: the seat goes out or the turn passes.
    void FinishLay();
    // The seat ends its turn without laying ("pass", or "skip" on an eight).
    void TurnPassed();
    void PassOn();
    void TurnBegins();
    bool Turn(int seat) const;
    int SeatsInRound() const;

    CZimDoc& m_zim;
    int& m_passes;
    CStep m_step = CStep::Up;
    int m_skipped = -1;
    int m_gain = 0;
    int m_seatsAtOut = 0;
    // The last event was a draw.
    bool m_justDrew = false;
    // A computer seat laid after trying to draw: its turn clears the
    // seven's state once the next turn stands, as the engine does.
    bool m_clearSevenAtRest = false;
};
