/*
 * Keeps the frame marked busy while any sequence of play runs, and passes the turn on with the
 * panels repainted after the seat has changed.
 */
#include "drommel/DrommelEngine.h"

#include "drommel/DrommelDoc.h"
#include "platform/Platform.h"
#include "shell/FrameState.h"
#include "shell/TableScreen.h"

CDrommelEngine::CSequence::CSequence(CDrommelEngine& engine) : m_engine(engine)
{
    // Only the outermost sequence raises the flag; a nested one takes the depth from 1 to 2 and
    // leaves it alone.
    if (m_engine.m_sequenceDepth++ == 0)
        m_engine.m_frame.ComputerBusy = 1;
}

CDrommelEngine::CSequence::~CSequence()
{
    if (--m_engine.m_sequenceDepth == 0)
        m_engine.m_frame.ComputerBusy = 0;
}

CDrommelEngine::CDrommelEngine(CDrommelDoc& doc, const CStringTable& strings, CFrameState& frame,
                               CGameDialogs& dialogs, CTableScreen& screen)
    : CRoundFlow(doc, strings, frame, dialogs, screen), m_doc(doc)
{
}

void CDrommelEngine::RunSequence(const std::function<void()>& action)
{
    // The destructor lowers the depth again even if the action throws.
    CSequence sequence(*this);
    action();
}

void CDrommelEngine::NextSeat()
{
    m_doc.NextSeat();
    m_screen.RepaintPanels();
}

void CDrommelEngine::BeginRecord()
{
    record.Begin("drommel", PlaySettings(DrommelSettingsTable(), m_doc.settings));
}
