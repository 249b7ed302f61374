#include "zim/ui/ZimWindow.h"

#include "cards/CardStyle.h"
#include "platform/WindowPlacement.h"
#include "platform/qt/CardArtwork.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/ViewWidget.h"
#include "zim/TabuloDoc.h"
#include "zim/TabuloView.h"
#include "zim/ZimStrings.h"
#include "zim/ui/QtZimDialogs.h"

// Qt
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>

CZimWindow::CZimWindow(CQtPlatform& platform, CTabuloDoc& doc)
    : m_platform(platform), m_doc(doc), m_table(new CViewWidget(m_images, this))
{
    m_frame.LanguageBase = doc.LanguageBase;
    setCentralWidget(m_table);
    m_platform.SetStatusBar(statusBar(), 2);
    m_platform.SetDialogParent(this);
    m_dialogs = std::make_unique<CQtZimDialogs>(doc, ZimStrings(), this);
    m_view = std::make_unique<CTabuloView>(*m_table, doc, ZimStrings(), m_frame, *m_dialogs);
    m_table->SetView(m_view.get());
    m_platform.Sound().SetMusicNotifyHandler([this](int code) { m_view->OnMusicNotify(code); });
    setWindowTitle(QStringLiteral("Tavolette %1 - %2")
                       .arg(QString::fromStdString(doc.Version), QString::fromStdString(ZimStrings().Load(128))));
}

CZimWindow::~CZimWindow()
{
    m_platform.Sound().SetMusicNotifyHandler(nullptr);
    if (m_doc.MusicOn != 0)
        m_platform.Sound().StopMusic(m_doc.MidiFile);
}

void CZimWindow::Start()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    QRect available = screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
    bool small = available.width() <= 640;
    resize(small ? 640 : 800, small ? 480 : 600);
    CPoint at = CenteredPosition(available.width(), available.height(), width(), height());
    move(available.x() + at.x, available.y() + at.y);

    qreal ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    RenderCardArtwork(m_images, CCardStyle::Zim, false, ratio);
    show();
    m_view->OnInitialUpdate();
}

void CZimWindow::closeEvent(QCloseEvent* event)
{
    if (m_frame.ComputerBusy != 0) {
        m_platform.MessageBox(m_view->Text(1137), CBoxKind::Ok);
        event->ignore();
        return;
    }
    m_view->StopRequested = true;
    m_platform.BeginShutdown();
    event->accept();
}
