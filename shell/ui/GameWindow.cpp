/*
 * Builds a game's main window around its table widget and connects the dialogs, the game, the
 * shared commands and Qt's translations to it. The constructor creates and wires these parts, and
 * Start then renders the cards, shows the window and deals. A command goes to the game first and
 * reaches the shared commands only when the game declines it. Music notices are split by their
 * code in a similar way. The parts share the frame state, whose ComputerBusy value also holds back
 * actions that must wait for the computer's turn.
 */
#include "shell/ui/GameWindow.h"

#include "cardart/CardArtwork.h"
#include "platform/Language.h"
#include "platform/StringTable.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/ViewWidget.h"
#include "shell/GameCommands.h"
#include "shell/GameDoc.h"
#include "shell/GameTable.h"
#include "shell/PlayTexts.h"
#include "shell/ui/GameProgram.h"
#include "shell/ui/QtGameDialogs.h"
#include "shell/ui/QtTranslations.h"

// Qt
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QTimer>

namespace {
// How often a new game that waits for the computer's turn to end looks.
constexpr int IDLE_POLL_MS = 10;
} // namespace

CGameWindow::CGameWindow(CQtPlatform& platform, CGameDoc& doc, const CGameProgram& game)
    : CMainFrame(game.frame().layout, game.strings(), m_frame, platform),
      m_platform(platform),
      m_doc(doc),
      m_table(new CViewWidget(m_images, this))
{
    const CStringTable& strings = game.strings();
    const CProgramFacts& facts = game.facts();
    m_frame.LanguageBase = doc.Common().LanguageBase;
    // Without a screen Qt returns null here, and the cards are then rendered at a ratio of 1.
    QScreen* screen = QGuiApplication::primaryScreen();
    m_screenRatio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    m_table->setMinimumSize(game.minimumTableWidth, game.minimumTableHeight);
    m_table->SetScaling(doc.Play.ScaleTable != 0);
    m_table->SetImageSource([this](qreal ratio) -> const CImageTable& { return ImagesAt(ratio); });
    setCentralWidget(m_table);
    // Dialogs, game and commands must be made in this order, as each one takes references to those
    // before it.
    m_dialogs = std::make_unique<CQtGameDialogs>(doc, strings, m_frame, m_images, facts, this);
    m_game = game.makeTable(*m_table, doc, m_frame, *m_dialogs, this);
    m_commands = std::make_unique<CGameCommands>(doc, *m_game, *m_dialogs, m_frame, strings, game.frame().commandIds,
                                                 game.frame().commandTexts);
    m_translations = std::make_unique<CQtTranslations>();
    m_translations->SetLanguage(doc.Common().LanguageBase);
    m_commands->onLanguageChanged = [this](int languageBase) { m_translations->SetLanguage(languageBase); };
    m_commands->onPlaySettingsChanged = [this] { m_table->SetScaling(m_doc.Play.ScaleTable != 0); };
    m_commands->whenComputerIdle = [this](std::function<void()> action) { WhenComputerIdle(std::move(action)); };
    // The game's own key for a new game runs the same command id as the menu, so both take one
    // path.
    for (const auto& [id, command] : game.frame().commandIds) {
        if (command == CShellCommand::NewGame) {
            m_game->SetNewGameKey([this, newGame = id] { RunCommand(newGame); });
            break;
        }
    }
    m_table->SetView(&m_game->View());
    m_platform.Sound().SetMusicNotifyHandler([this](int code) { OnMusicNotify(code); });
    SetCommandHandler([this](int id) {
        if (!m_game->OnCommand(id))
            m_commands->OnCommand(id);
    });
    SetClosingHandler([this] { m_game->RequestStop(); });
    setWindowTitle(QStringLiteral("Tavolette %1 - %2")
                       .arg(QString::fromStdString(facts.version),
                            QString::fromStdString(strings.Load(facts.titleText))));
    setWindowIcon(QIcon(QString::fromStdString(m_doc.DataDirectory + game.name + ".svg")));
}

CGameWindow::~CGameWindow()
{
    // The handler captures this window, while the sound belongs to the platform that was passed
    // in. Left in place, it could call into a destroyed window.
    m_platform.Sound().SetMusicNotifyHandler(nullptr);
    const CCommonSettings& settings = m_doc.Common();
    if (settings.MusicOn != 0)
        m_platform.Sound().StopMusic(settings.MidiFile);
}

// An idle computer means the action runs at once, before this returns. Otherwise a single-shot
// timer calls this method again until ComputerBusy is 0. The timer is bound to the window, so a
// waiting action is dropped when the window goes. The lambda is mutable because the action is
// moved on from one wait to the next.
void CGameWindow::WhenComputerIdle(std::function<void()> action)
{
    if (m_frame.ComputerBusy == 0) {
        action();
        return;
    }
    QTimer::singleShot(IDLE_POLL_MS, this,
                       [this, action = std::move(action)]() mutable { WhenComputerIdle(std::move(action)); });
}

void CGameWindow::OnMusicNotify(int code)
{
    if (code == MUSIC_NOTIFY_UNPLAYABLE)
        m_commands->OnMusicUnplayable();
    else
        m_game->OnMusicNotify(code);
}

const CImageTable& CGameWindow::ImagesAt(qreal pixelRatio)
{
    // With a screen ratio of 1.0, a request for 1.0 returns the start's images, and one for 1.5
    // renders into m_scaledImages. That table is reused, so a later call for another ratio changes
    // what an earlier reference shows.
    if (qFuzzyCompare(pixelRatio, m_screenRatio))
        return m_images;
    RenderCardArtwork(m_scaledImages, m_doc.CardStyle(), m_doc.GermanSuitedFaces(), pixelRatio);
    return m_scaledImages;
}

void CGameWindow::Start()
{
    PlaceOnScreen();
    const bool decksRead = RenderCardArtwork(m_images, m_doc.CardStyle(), m_doc.GermanSuitedFaces(), m_screenRatio);
    show();
    SetupToolbarAndMenu();
    // The table is on screen before the first card moves.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The message waits until now so that it appears over a window that is already visible. A deck
    // that cannot be read does not stop the deal.
    if (!decksRead)
        m_platform.MessageBox(PlayStrings().Load(InLanguage(TEXT_DECK_UNREADABLE, m_doc.Common().LanguageBase)),
                              CBoxKind::Ok);
    // What menu, toolbar and status bar take stays the same at any size: the
    // table's normal size is what is left of the normal window.
    m_table->SetNormalSize(NormalSize() - (size() - m_table->size()));
    m_table->setFocus();
    m_game->OnInitialUpdate();
}
