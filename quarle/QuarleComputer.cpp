// Turns of the seats the computer plays.
#include "quarle/QuarleEngine.h"

#include "platform/Platform.h"
#include "quarle/ComputerChoice.h"
#include "quarle/QuarleChooser.h"
#include "quarle/QuarleDoc.h"
#include "quarle/TurnSituation.h"
#include "shell/BusyScope.h"

using namespace quarle;

void CQuarleEngine::RunComputerTurns()
{
    CBusyScope busy(m_frame);
    PlayComputerTurns([this] { ComputerTurnOnce(); });
}

void CQuarleEngine::ComputerTurnOnce()
{
    // A stop can be requested during the wait, so the flag is read again before a card is chosen.
    m_doc.platform.Wait(m_doc.settings.ComputerMoveTime);
    if (StopRequested)
        return;
    int card = ChooseCard();
    // Stopped while it chose (a new game, closing): no move.
    if (card > 0 && !StopRequested)
        PlayCard(card, true);
    m_movingCard = 0;
}

int CQuarleEngine::ChooseCard() const
{
    // A chooser that is set decides alone; the normal choice below is then not asked.
    if (chooser != nullptr)
        return chooser->ChooseCard(m_doc, m_trick);
    CTurnSituation situation{m_doc.Current().hand, m_trick, m_doc.HittingRank, m_doc.TrumpSuit,
                             m_doc.settings.RuleTrumpOnTrump != 0};
    // Passing the running standing saves evaluating the trick again, but it must always describe
    // exactly the cards in m_trick.
    return quarle::ChooseCard(situation, m_standing);
}
