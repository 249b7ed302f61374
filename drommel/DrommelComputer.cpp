// Turns of the seats the computer plays.
#include "drommel/DrommelEngine.h"

#include "drommel/ComputerChoice.h"
#include "drommel/DrommelChooser.h"
#include "drommel/DrommelDoc.h"
#include "platform/Platform.h"
#include "shell/FrameState.h"

using namespace drommel;

int CDrommelEngine::ChooseCard() const
{
    return drommel::ChooseCard(m_doc.Current().hand, m_doc.Turn());
}

// A lay or a draw that leaves the turn with a computer seat asks for the
// next decision (ComputerTurn); it is played when the running one has
// finished, so that a long chain of computer decisions never deepens the
// stack.
void CDrommelEngine::RunComputerTurns()
{
    CSequence sequence(*this);
    // Settings and new games wait while the computer plays (the sequence is
    // busy): the options hold for the whole loop.
    const CDrommelRules rules = m_doc.Rules();
    PlayComputerTurns([&] { ComputerTurnOnce(rules); });
}

// One decision: a wait, then a card laid (the same seat decides again) or
// a draw with a wait after it, which ends the turn.
void CDrommelEngine::ComputerTurnOnce(const CDrommelRules& rules)
{
    m_doc.platform.Wait(m_doc.settings.ComputerMoveTime);
    if (StopRequested)
        return;
    CDrommelTurn turn = m_doc.TurnUnder(rules);
    int choice = chooser != nullptr ? chooser->ChooseCard(m_doc) : drommel::ChooseCard(m_doc.Current().hand, turn);
    // Stopped while it chose (a new game, closing): no move.
    if (StopRequested)
        return;
    if (choice > 0) {
        m_movingCard = choice;
        LayCard(choice, 1, turn);
    } else {
        int drew = DrawCard(1);
        LayoutHand(m_doc.CurrentSeat, true);
        m_doc.platform.Wait(m_doc.settings.ComputerMoveTime);
        if (!StopRequested)
            TurnEnds(drew != 0);
    }
    m_movingCard = 0;
}
