/*
 * Builds Zim's main window and connects its parts. Dialogs, view and commands are created in that
 * order because each is given the ones before it. A command goes to the view first and to the
 * shared commands if the view declines it. The constructor does not show the window; Start does
 * that.
 */
#include "zim/ui/ZimWindow.h"

#include "cards/CardStyle.h"
#include "cardart/CardArtwork.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/ViewWidget.h"
#include "zim/TabuloDoc.h"
#include "zim/TabuloView.h"
#include "zim/ZimMenus.h"
#include "zim/ZimStrings.h"
#include "zim/ZimProgram.h"
#include "zim/ui/SuitDialog.h"
#include "shell/GameCommands.h"
#include "shell/ui/QtGameDialogs.h"

// Qt
#include <QGuiApplication>
#include <QScreen>

CZimWindow::CZimWindow(CQtPlatform& platform, CTabuloDoc& doc)
    : CMainFrame(ZimFrameLayout(), ZimStrings(), m_frame, platform),
      m_platform(platform),
      m_doc(doc),
      m_table(new CViewWidget(m_images, this))
{
    m_frame.LanguageBase = doc.settings.LanguageBase;
    setCentralWidget(m_table);
    m_dialogs = std::make_unique<CQtGameDialogs>(doc, ZimStrings(), m_frame, m_images, ZimProgramFacts(), this);
    auto chooseSuit = [this](int languageBase) {
        CSuitDialog dialog(ZimStrings(), languageBase, this);
        dialog.exec();
        return dialog.Result();
    };
    m_view = std::make_unique<CTabuloView>(*m_table, doc, ZimStrings(), m_frame, *m_dialogs, chooseSuit);
    m_commands = std::make_unique<CGameCommands>(doc, *m_view, *m_dialogs, m_frame, ZimStrings(), ZimCommandIds(),
                                                 ZimCommandTexts());
    m_table->SetView(m_view.get());
    // Unplayable music is a matter for the commands; every other code goes to the engine.
    m_platform.Sound().SetMusicNotifyHandler([this](int code) {
        if (code == MUSIC_NOTIFY_UNPLAYABLE)
            m_commands->OnMusicUnplayable();
        else
            m_view->Engine().OnMusicNotify(code);
    });
    SetCommandHandler([this](int id) {
        if (!m_view->OnCommand(id))
            m_commands->OnCommand(id);
    });
    // Closing only raises a flag on the engine and does not wait for the round.
    SetClosingHandler([this] { m_view->Engine().StopRequested = true; });
    setWindowTitle(QStringLiteral("Tavolette %1 - %2")
                       .arg(QString::fromStdString(ZimProgramFacts().version), QString::fromStdString(ZimStrings().Load(128))));
    setWindowIcon(QIcon(QString::fromStdString(m_doc.DataDirectory + "zim.svg")));
}

CZimWindow::~CZimWindow()
{
    // The handler holds this window's pointer while the platform is only borrowed, so it is
    // removed before the music stops and the members go.
    m_platform.Sound().SetMusicNotifyHandler(nullptr);
    if (m_doc.settings.MusicOn != 0)
        m_platform.Sound().StopMusic(m_doc.settings.MidiFile);
}

void CZimWindow::Start()
{
    PlaceOnScreen();
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the cards are rendered at plain size, ratio 1.0.
    qreal ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    // Rendered before show, so the images are there for the first paint.
    RenderCardArtwork(m_images, m_doc.CardStyle(), false, ratio);
    show();
    SetupToolbarAndMenu();
    m_view->OnInitialUpdate();
}
