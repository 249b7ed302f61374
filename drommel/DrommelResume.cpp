// A kept game resumed: the replay rebuilds it, the table shows it.
#include "drommel/DrommelEngine.h"

#include "drommel/DrommelDoc.h"
#include "drommel/DrommelReplay.h"
#include "shell/TableScreen.h"

std::unique_ptr<CGameReplay> CDrommelEngine::MakeReplay()
{
    return std::make_unique<CDrommelReplay>(m_doc, m_idleTurns, m_exhaustionShown);
}

void CDrommelEngine::ContinueResumed(CReplayStop stop)
{
    if (stop == CReplayStop::RoundOver) {
        NewRound();
        return;
    }
    LayOutReplayedCards({&m_doc.DiscardPile});
    ShowNineStatus();
    m_screen.RepaintAll();
    if (m_doc.Current().Computer != 0)
        ComputerTurn();
}
