#include "quarle/QuarleEngine.h"

#include "platform/Language.h"
#include "platform/Platform.h"
#include "platform/StringTable.h"
#include "quarle/QuarleDoc.h"
#include "quarle/QuarleTexts.h"
#include "shell/BusyScope.h"
#include "shell/FrameState.h"
#include "shell/TableScreen.h"

CQuarleEngine::CQuarleEngine(CQuarleDoc& doc, const CStringTable& strings, CFrameState& frame,
                             CGameDialogs& dialogs, CNamer namer, CTableScreen& screen)
    : m_doc(doc), m_strings(strings), m_frame(frame), m_dialogs(dialogs), m_namer(std::move(namer)),
      m_screen(screen), m_deckSetting(doc.settings.BavarianDeck)
{
}

const std::string& CQuarleEngine::Text(int germanId) const
{
    return m_strings.Load(InLanguage(germanId, m_doc.settings.LanguageBase));
}

void CQuarleEngine::SetStatus(int pane, int germanId)
{
    if (m_screen.Watched())
        SetStatus(pane, Text(germanId));
}

void CQuarleEngine::SetStatus(int pane, const std::string& text)
{
    if (!m_screen.Watched())
        return;
    m_doc.platform.SetStatusText(pane, text);
    m_doc.platform.UpdateStatusBar();
}

bool CQuarleEngine::Busy() const
{
    return m_dealing || m_frame.ComputerBusy != 0;
}

void CQuarleEngine::StartFirstRound()
{
    for (int number = 1; number < CARD_COUNT; ++number) {
        CCard& card = m_doc.Card(number);
        m_doc.DrawPile.Push(number);
        card.SetPosition(m_doc.DrawPile.x, m_doc.DrawPile.y);
        card.inHand = 0;
        card.owner = -1;
        card.covered = 0;
    }
    m_frame.ComputerBusy = 0;
    m_deckSetting = m_doc.settings.BavarianDeck;
    NewRound();
    if (m_doc.settings.MusicOn != 0)
        m_doc.platform.Sound().StartMusic(m_doc.settings.MidiFile);
}

void CQuarleEngine::OnMusicNotify(int code)
{
    if (code != MUSIC_NOTIFY_SUCCESSFUL)
        return;
    m_doc.platform.Sound().StopMusic(m_doc.settings.MidiFile);
    m_doc.platform.Sound().StartMusic(m_doc.settings.MidiFile);
}

void CQuarleEngine::MoveCard(CCard& card, int x, int y)
{
    if (m_doc.settings.AnimateCards != 0)
        m_screen.GlideCard(card, x, y, m_doc.settings.CardSpeed);
    else
        m_screen.MoveCard(card, x, y);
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
    // Seats, settings and card back start a new game, for every seat.
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        m_doc.Seat(seat).Score = 0;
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
