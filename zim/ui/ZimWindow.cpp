#include "zim/ui/ZimWindow.h"

#include "cards/CardStyle.h"
#include "platform/qt/CardArtwork.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/ViewWidget.h"
#include "zim/TabuloDoc.h"
#include "zim/TabuloView.h"
#include "zim/ZimMenus.h"
#include "zim/ZimStrings.h"
#include "zim/ui/QtZimDialogs.h"

// Qt
#include <QGuiApplication>
#include <QScreen>

CZimWindow::CZimWindow(CQtPlatform& platform, CTabuloDoc& doc)
    : CMainFrame(ZimFrameLayout(), ZimStrings(), m_frame, platform),
      m_platform(platform),
      m_doc(doc),
      m_table(new CViewWidget(m_images, this))
{
    m_frame.LanguageBase = doc.LanguageBase;
    setCentralWidget(m_table);
    m_dialogs = std::make_unique<CQtZimDialogs>(doc, ZimStrings(), m_frame, m_images, this);
    m_view = std::make_unique<CTabuloView>(*m_table, doc, ZimStrings(), m_frame, *m_dialogs);
    m_table->SetView(m_view.get());
    m_platform.Sound().SetMusicNotifyHandler([this](int code) { m_view->OnMusicNotify(code); });
    SetCommandHandler([this](int id) { m_view->OnCommand(id); });
    SetClosingHandler([this] { m_view->StopRequested = true; });
    setWindowTitle(QStringLiteral("Tavolette %1 - %2")
                       .arg(QString::fromStdString(doc.Version), QString::fromStdString(ZimStrings().Load(128))));
    setWindowIcon(QIcon(QString::fromStdString(m_doc.DataDirectory + "zim.svg")));
}

CZimWindow::~CZimWindow()
{
    m_platform.Sound().SetMusicNotifyHandler(nullptr);
    if (m_doc.MusicOn != 0)
        m_platform.Sound().StopMusic(m_doc.MidiFile);
}

void CZimWindow::Start()
{
    PlaceOnScreen();
    QScreen* screen = QGuiApplication::primaryScreen();
    qreal ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    RenderCardArtwork(m_images, CCardStyle::Zim, false, ratio);
    show();
    SetupToolbarAndMenu();
    m_view->OnInitialUpdate();
}
