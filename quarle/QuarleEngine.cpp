#include "quarle/QuarleEngine.h"

#include "platform/Language.h"
#include "platform/Platform.h"
#include "platform/StringTable.h"
#include "quarle/QuarleDoc.h"
#include "quarle/QuarleTexts.h"
#include "shell/BusyScope.h"
#include "shell/FrameState.h"
#include "shell/TableScreen.h"

using namespace quarle;

CQuarleEngine::CQuarleEngine(CQuarleDoc& doc, const CStringTable& strings, CFrameState& frame,
                             CGameDialogs& dialogs, CNamer namer, CTableScreen& screen)
    : CRoundFlow(doc, strings, frame, dialogs, screen), m_doc(doc), m_namer(std::move(namer)),
      m_deckSetting(doc.settings.BavarianDeck)
{
}

void CQuarleEngine::BeforeFirstRound()
{
    m_deckSetting = m_doc.settings.BavarianDeck;
}

void CQuarleEngine::NextSeat()
{
    m_doc.NextSeat();
    m_screen.RepaintPanels();
}

void CQuarleEngine::NewGame()
{
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        m_doc.Seat(seat).Score = 0;
    // The first seat names, as after the start of the program; a tie of the
    // last round must not hand it to the last trick's winner.
    RoundWinner = 0;
    RoundTied = false;
    NewRound();
}

void CQuarleEngine::QuietRestart()
{
    // Seats, settings and card back start a new game, for every seat: the
    // first seat names, as after "new game".
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        m_doc.Seat(seat).Score = 0;
    RoundWinner = 0;
    RoundTied = false;
    int animate = m_doc.settings.AnimateCards;
    m_doc.settings.AnimateCards = 0;
    StartRound();
    m_doc.settings.AnimateCards = animate;
    m_screen.RepaintAll();
    if (m_doc.settings.BavarianDeck != m_deckSetting) {
        // The faces were made at start; the new deck shows from the next.
        m_deckSetting = m_doc.settings.BavarianDeck;
        m_doc.platform.MessageBox(Text(TEXT_DECK_CHANGED));
    }
    // The naming and the computer's first moves glide again.
    BeginNaming();
}
