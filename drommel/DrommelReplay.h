#pragma once

#include "shell/RoundReplay.h"

class CDrommelDoc;

// Drommel's game rebuilt from its record on the document, as the engine
// played it: the cards moved as recorded, each lay judged by the rules (the
// spade nine's lock, the red nines), the club nine's deduction and going out
// worth what the rules say. `idleTurns` and `exhaustionShown` are the
// engine's own round state.
class CDrommelReplay final : public CRoundReplay {
public:
    CDrommelReplay(CDrommelDoc& doc, int& idleTurns, bool& exhaustionShown);

    const char* Game() const override { return "drommel"; }

private:
    enum class CStep { Up, Move, Minus, Out, Gain };

    bool ApplyMove(const CGameEvent& event) override;
    void NewRoundBegins() override;
    void Dealt() override
    {
        m_due = CDue::Play;
        m_step = CStep::Up;
    }
    bool Up(int card);
    bool Lay(int seat, int card);
    bool Minus(int seat, int points);
    bool Draw(int seat, int card);
    bool NoDraw(int seat);
    bool Refill(int card);
    bool Out(int seat);
    bool Gain(int seat, int points);
    // After a lay and its deduction: the seat goes out or decides again.
    void AfterLay();
    void TurnEnds(bool drew);
    void TurnBegins();
    bool Turn(int seat) const;

    CDrommelDoc& m_drommel;
    int& m_idleTurns;
    bool& m_exhaustionShown;
    CStep m_step = CStep::Up;
    int m_penalty = 0;
    int m_gain = 0;
    bool m_roundGoesOn = true;
};
