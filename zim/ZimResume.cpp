// A kept game resumed: the replay rebuilds it, the table shows it.
#include "zim/ZimEngine.h"

#include "shell/TableScreen.h"
#include "zim/ZimDoc.h"
#include "zim/ZimReplay.h"

std::unique_ptr<CGameReplay> CZimEngine::MakeReplay()
{
    return std::make_unique<CZimReplay>(m_doc, m_passesWithoutCards);
}

void CZimEngine::ContinueResumed(CReplayStop stop)
{
    if (stop == CReplayStop::RoundOver) {
        NewRound();
        return;
    }
    LayOutReplayedCards({&m_doc.DiscardPile});
    ShowStatus();
    m_screen.RepaintAll();
    if (m_doc.Current().Computer != 0)
        ComputerTurn();
}
