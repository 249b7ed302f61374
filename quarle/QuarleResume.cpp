// A kept game resumed: the replay rebuilds it, the table shows it.
#include "quarle/QuarleEngine.h"

#include "quarle/QuarleDoc.h"
#include "quarle/QuarleReplay.h"
#include "shell/TableScreen.h"

// The replay gets references to the engine's own trick, standing and round result, so these are up
// to date once it has run.
std::unique_ptr<CGameReplay> CQuarleEngine::MakeReplay()
{
    return std::make_unique<CQuarleReplay>(m_doc, CQuarleReplayState{m_trick, m_standing, RoundWinner, RoundTied});
}

void CQuarleEngine::ContinueResumed(CReplayStop stop)
{
    if (stop == CReplayStop::RoundOver) {
        NewRound();
        return;
    }
    const auto& places = m_doc.TrickPlaces;
    LayOutReplayedCards({&m_doc.WonPile, &places[0], &places[1], &places[2], &places[3]});
    ShowChoices();
    m_screen.RepaintAll();
    // Naming comes before any card; after it a computer seat moves at once, while a person's turn
    // simply waits.
    if (!NamingDone()) {
        BeginNaming();
        return;
    }
    if (m_doc.Current().Computer != 0)
        ComputerTurn();
}
