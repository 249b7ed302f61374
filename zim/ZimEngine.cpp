#include "zim/ZimEngine.h"

#include "platform/Language.h"
#include "platform/Platform.h"
#include "platform/StringTable.h"
#include "shell/FrameState.h"
#include "shell/TableScreen.h"
#include "zim/ZimDoc.h"

CZimEngine::CZimEngine(CZimDoc& doc, const CStringTable& strings, CFrameState& frame,
                             CGameDialogs& dialogs, CSuitChooser chooseSuit, CTableScreen& screen)
    : m_doc(doc), m_strings(strings), m_frame(frame), m_dialogs(dialogs), m_chooseSuit(std::move(chooseSuit)),
      m_screen(screen)
{
}

std::string CZimEngine::Text(int germanId) const
{
    return m_strings.Load(InLanguage(germanId, m_doc.settings.LanguageBase));
}

void CZimEngine::SetStatus(int pane, int germanId)
{
    if (!m_screen.Watched())
        return;
    m_doc.platform.SetStatusText(pane, Text(germanId));
    m_doc.platform.UpdateStatusBar();
}

void CZimEngine::StartFirstRound()
{
    m_doc.WishedSuit = 0;
    for (int number = 1; number < CARD_COUNT; ++number) {
        CCard& card = m_doc.Card(number);
        m_doc.DrawPile.Push(number);
        card.SetPosition(m_doc.DrawPile.x, m_doc.DrawPile.y);
        card.inHand = 0;
        card.owner = -1;
        card.covered = 0;
    }
    m_frame.ComputerBusy = 0;
    NewRound();
    if (m_doc.settings.MusicOn != 0)
        m_doc.platform.Sound().StartMusic(m_doc.settings.MidiFile);
}

void CZimEngine::OnMusicNotify(int code)
{
    if (code != MUSIC_NOTIFY_SUCCESSFUL)
        return;
    m_doc.platform.Sound().StopMusic(m_doc.settings.MidiFile);
    m_doc.platform.Sound().StartMusic(m_doc.settings.MidiFile);
}

bool CZimEngine::Busy() const
{
    return m_dealing || m_frame.ComputerBusy != 0;
}

void CZimEngine::MoveCard(int card, int x, int y)
{
    if (m_doc.settings.AnimateCards != 0)
        m_screen.GlideCard(m_doc.Card(card), x, y, m_doc.settings.CardSpeed);
    else
        m_screen.MoveCard(m_doc.Card(card), x, y);
}

void CZimEngine::NextSeat()
{
    int skipped = m_doc.NextSeat();
    if (skipped >= 0)
        record.Event("skip", {skipped});
    m_screen.RepaintPanels();
}

void CZimEngine::QuietRestart()
{
    int animate = m_doc.settings.AnimateCards;
    m_doc.settings.AnimateCards = 0;
    NewRound();
    m_doc.settings.AnimateCards = animate;
    m_screen.RepaintAll();
}
