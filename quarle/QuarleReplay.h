#pragma once

#include "shell/RoundReplay.h"

class CQuarleDoc;
class CTrick;
struct CTrickStanding;

// The engine's own state a replay rebuilds beside the document.
struct CQuarleReplayState {
    CTrick& trick;
    CTrickStanding& standing;
    int& roundWinner;
    bool& roundTied;
};

// Quarle's game rebuilt from its record on the document, as the engine
// played it: the naming seat, the named hitting rank and trump, each card
// judged by the rules and taken into the trick, the tricks' winners and the
// round's bonus as the rules have them.
class CQuarleReplay final : public CRoundReplay {
public:
    CQuarleReplay(CQuarleDoc& doc, CQuarleReplayState state);

    const char* Game() const override { return "quarle"; }
    void Begin() override;

private:
    enum class CStep { Rank, Trump, Play, Out, Trick, Gain };

    bool ApplyMove(const CGameEvent& event) override;
    void NewRoundBegins() override;
    void Dealt() override;
    bool Rank(int seat, int rank);
    bool Trump(int seat, int suit);
    bool Lay(int seat, int card);
    bool Out(int seat);
    bool TrickTo(int seat);
    bool Gain(int seat, int points);
    // After a card and its lines: the trick, then the next seat or the round's end.
    void AfterCard();
    void TurnGoesOn();
    void SeatOutOfCards();
    void RoundEnds();
    void PlayStands();

    CQuarleDoc& m_quarle;
    CQuarleReplayState m_state;
    CStep m_step = CStep::Rank;
    // The first round replayed names from whichever seat the record says:
    // who named it followed from the game before.
    bool m_firstRound = true;
    int m_bonus = 0;
};
