#include "drommel/DrommelEngine.h"

#include "drommel/DrommelDoc.h"
#include "platform/Language.h"
#include "platform/Platform.h"
#include "platform/StringTable.h"
#include "shell/FrameState.h"
#include "shell/TableScreen.h"

CDrommelEngine::CSequence::CSequence(CDrommelEngine& engine) : m_engine(engine)
{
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
    : m_doc(doc), m_strings(strings), m_frame(frame), m_dialogs(dialogs), m_screen(screen),
      m_watched(screen.Watched())
{
}

const std::string& CDrommelEngine::Text(int germanId) const
{
    return m_strings.Load(InLanguage(germanId, m_doc.settings.LanguageBase));
}

void CDrommelEngine::SetStatus(int pane, int germanId)
{
    if (!m_watched)
        return;
    m_doc.platform.SetStatusText(pane, Text(germanId));
    m_doc.platform.UpdateStatusBar();
}

void CDrommelEngine::PlaySound(int slot)
{
    if (m_doc.settings.SoundOn != 0)
        m_doc.PlaySound(slot);
}

bool CDrommelEngine::Busy() const
{
    return m_frame.ComputerBusy != 0;
}

void CDrommelEngine::RunSequence(const std::function<void()>& action)
{
    CSequence sequence(*this);
    action();
}

void CDrommelEngine::StartFirstRound()
{
    for (int number = 1; number < CARD_COUNT; ++number) {
        CCard& card = m_doc.Card(number);
        m_doc.DrawPile.Push(number);
        card.SetPosition(m_doc.DrawPile.x, m_doc.DrawPile.y);
        card.inHand = 0;
        card.owner = -1;
        card.covered = 0;
    }
    NewRound();
    if (m_doc.settings.MusicOn != 0)
        m_doc.platform.Sound().StartMusic(m_doc.settings.MidiFile);
}

void CDrommelEngine::OnMusicNotify(int code)
{
    if (code != MUSIC_NOTIFY_SUCCESSFUL)
        return;
    m_doc.platform.Sound().StopMusic(m_doc.settings.MidiFile);
    m_doc.platform.Sound().StartMusic(m_doc.settings.MidiFile);
}

void CDrommelEngine::GlideOrMove(CCard& card, int x, int y)
{
    if (m_doc.settings.AnimateCards != 0)
        m_screen.GlideCard(card, x, y, m_doc.settings.CardSpeed);
    else
        m_screen.MoveCard(card, x, y);
}

void CDrommelEngine::RepaintPile(const CCardPile& pile)
{
    if (m_watched)
        m_screen.RepaintPile(pile);
}

void CDrommelEngine::RepaintPanels()
{
    if (m_watched)
        m_screen.RepaintPanels();
}

void CDrommelEngine::NextSeat()
{
    m_doc.NextSeat();
    RepaintPanels();
}

void CDrommelEngine::QuietRestart()
{
    CSequence sequence(*this);
    int animate = m_doc.settings.AnimateCards;
    m_doc.settings.AnimateCards = 0;
    NewRound();
    m_doc.settings.AnimateCards = animate;
    m_screen.RepaintAll();
}

void CDrommelEngine::BeginRecord()
{
    m_record.Begin("drommel", PlaySettings(DrommelSettingsTable(), m_doc.settings));
}
