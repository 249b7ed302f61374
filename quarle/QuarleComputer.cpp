// Turns of the seats the computer plays.
#include "quarle/QuarleEngine.h"

#include "platform/Platform.h"
#include "quarle/ComputerChoice.h"
#include "quarle/QuarleDoc.h"
#include "quarle/TurnSituation.h"
#include "shell/BusyScope.h"

// A computer turn that hands the turn to another computer seat asks for its
// turn through ComputerTurn; it is played here when the running one has
// finished, so that a long chain of computer seats, rounds included, never
// deepens the stack. Nothing happens after a turn's card but the end of that
// turn, so the waits and effects come in the same order as if each turn
// started the next.
void CQuarleEngine::RunComputerTurns()
{
    CBusyScope busy(m_frame);
    m_inComputerTurns = true;
    do {
        m_computerTurnDue = false;
        ComputerTurnOnce();
    } while (m_computerTurnDue && !StopRequested && m_doc.Current().Computer != 0);
    m_computerTurnDue = false;
    m_inComputerTurns = false;
}

void CQuarleEngine::ComputerTurnOnce()
{
    m_doc.platform.Wait(m_doc.settings.ComputerMoveTime);
    if (StopRequested)
        return;
    int card = ChooseCard();
    if (card > 0)
        PlayCard(card, true);
    m_movingCard = 0;
}

int CQuarleEngine::ChooseCard() const
{
    CTurnSituation situation{m_doc.Current().hand, m_trick, m_doc.HittingRank, m_doc.TrumpSuit,
                             m_doc.settings.RuleTrumpOnTrump != 0};
    return ::ChooseCard(situation, m_standing);
}
