/*
 * Links the document's turn order to the game record and the screen.
 */
#include "zim/ZimEngine.h"

#include "platform/Platform.h"
#include "shell/TableScreen.h"
#include "zim/ZimDoc.h"

CZimEngine::CZimEngine(CZimDoc& doc, const CStringTable& strings, CFrameState& frame, CGameDialogs& dialogs,
                       CSuitChooser chooseSuit, CTableScreen& screen)
    : CRoundFlow(doc, strings, frame, dialogs, screen), m_doc(doc), m_chooseSuit(std::move(chooseSuit))
{
}

void CZimEngine::BeforeFirstRound()
{
    m_doc.WishedSuit = 0;
}

void CZimEngine::MoveCard(int card, int x, int y)
{
    GlideOrMove(m_doc.Card(card), x, y);
}

void CZimEngine::NextSeat()
{
    int skipped = m_doc.NextSeat();
    // The document has already moved past this seat. The event follows the lay in the record,
    // where CZimReplay waits for it before the next move.
    if (skipped >= 0)
        record.Event("skip", {skipped});
    m_screen.RepaintPanels();
}

