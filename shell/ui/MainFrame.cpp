#include "shell/ui/MainFrame.h"

#include "platform/Language.h"
#include "platform/StringTable.h"
#include "platform/WindowPlacement.h"
#include "platform/qt/QtPlatform.h"
#include "shell/FrameState.h"
#include "shell/PlayTexts.h"
#include "shell/ui/ToolbarIcons.h"

// Qt
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>

CMainFrame::CMainFrame(const CFrameLayout& layout, const CStringTable& strings, CFrameState& frame,
                       CQtPlatform& platform)
    : m_layout(layout), m_strings(strings), m_frame(frame), m_platform(platform)
{
    // Further panes a quarter of the screen wide, unless the window is too
    // narrow to leave the first pane its room (a wide screen, three panes).
    QScreen* screen = QGuiApplication::primaryScreen();
    int quarter = screen != nullptr ? screen->geometry().width() / 4 : 200;
    m_platform.SetStatusBar(statusBar(), layout.statusPanes, quarter);
    m_platform.SetStatusText(0, m_strings.Load(ID_IDLE_TEXT));
    m_platform.SetDialogParent(this);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { RunCommand(ID_FRAME_HELP); });
}

void CMainFrame::PlaceOnScreen()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    QRect available = screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
    bool small = available.width() <= 640;
    m_normalSize = small ? QSize(640, 480) : QSize(800, 600);
    resize(m_normalSize);
    CPoint at = CenteredPosition(available.width(), available.height(), width(), height());
    move(available.x() + at.x, available.y() + at.y);
}

QString CMainFrame::Text(int germanId) const
{
    return QString::fromStdString(m_strings.Load(InLanguage(germanId, m_frame.LanguageBase)));
}

QAction* CMainFrame::Action(int id) const
{
    auto found = m_actions.find(id);
    return found == m_actions.end() ? nullptr : found->second;
}

QAction* CMainFrame::MakeAction(const std::string& text, int id)
{
    if (QAction* existing = Action(id))
        return existing;
    auto* action = new QAction(QString::fromStdString(text), this);
    // The command's string holds "prompt\ntooltip" in the menu's language;
    // the commands every program shares bring their own.
    const CStringTable& tips = m_strings.Contains(id) ? m_strings : PlayStrings();
    QString tip = QString::fromStdString(tips.Load(id));
    if (!tip.trimmed().isEmpty()) {
        QStringList parts = tip.split(QLatin1Char('\n'));
        action->setStatusTip(parts.value(0));
        action->setToolTip(parts.value(1, parts.value(0)));
    }
    for (const auto& [command, icon] : m_layout.toolIcons) {
        if (command == id)
            action->setIcon(ToolbarIcon(icon));
    }
    connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    m_actions[id] = action;
    return action;
}

void CMainFrame::SetupToolbarAndMenu()
{
    bool english = m_frame.LanguageBase == LANGUAGE_ENGLISH;
    BuildToolBar(english ? m_layout.englishToolbar : m_layout.germanToolbar);
    BuildMenu(english ? m_layout.englishMenu : m_layout.germanMenu);
}

void CMainFrame::BuildToolBar(const CToolbarLayout& buttons)
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("toolbar"));
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_toolBar->setMovable(true);
    m_toolBar->setFloatable(true);
    m_toolBar->setIconSize(QSize(24, 24));
    for (int id : buttons) {
        if (id == 0)
            m_toolBar->addSeparator();
        else
            m_toolBar->addAction(MakeAction(std::string(), id));
    }
    // The View item's check follows the toolbar however it was hidden.
    connect(m_toolBar, &QToolBar::visibilityChanged, this, [this](bool visible) {
        if (QAction* action = Action(ID_FRAME_TOOLBAR))
            action->setChecked(visible);
    });
    addToolBar(Qt::TopToolBarArea, m_toolBar);
}

void CMainFrame::BuildMenu(const CMenuBarLayout& menu)
{
    menuBar()->clear();
    for (const CMenuPopup& popup : menu) {
        QMenu* submenu = menuBar()->addMenu(QString::fromStdString(popup.title));
        for (const CMenuItem& item : popup.items) {
            if (item.id == 0) {
                submenu->addSeparator();
                continue;
            }
            QAction* action = MakeAction(item.text, item.id);
            action->setText(QString::fromStdString(item.text));
            ShowKey(action, item.key);
            if (item.id == ID_FRAME_TOOLBAR || item.id == ID_FRAME_STATUS_BAR) {
                action->setCheckable(true);
                action->setChecked(true);
            }
            // Qt's own toolbar menu (right click on the bars) lists it by this name.
            if (item.id == ID_FRAME_TOOLBAR && m_toolBar != nullptr)
                m_toolBar->setWindowTitle(action->text().remove(QLatin1Char('&')));
            submenu->addAction(action);
        }
    }
}

void CMainFrame::ShowKey(QAction* action, const std::string& key)
{
    if (key.empty())
        return;
    // A letter is the table's own key (it moves only in the person's turn,
    // and a letter would clash with the open menu's mnemonics): only shown.
    if (key.size() == 1) {
        action->setText(action->text() + QLatin1Char('\t') + QString::fromStdString(key));
        return;
    }
    action->setShortcut(QKeySequence(QString::fromStdString(key)));
    action->setShortcutContext(Qt::WindowShortcut);
}

void CMainFrame::RunCommand(int id)
{
    switch (id) {
    case ID_FRAME_EXIT:
        close();
        return;
    // isHidden, not isVisible: right also while the window itself is not shown.
    case ID_FRAME_TOOLBAR:
        if (m_toolBar != nullptr)
            m_toolBar->setVisible(m_toolBar->isHidden());
        if (QAction* action = Action(id))
            action->setChecked(m_toolBar != nullptr && !m_toolBar->isHidden());
        return;
    case ID_FRAME_STATUS_BAR:
        statusBar()->setVisible(statusBar()->isHidden());
        if (QAction* action = Action(id))
            action->setChecked(!statusBar()->isHidden());
        return;
    default:
        if (m_handler)
            m_handler(id);
    }
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // While the strong player thinks, closing gives up its search.
    if (m_frame.ComputerBusy != 0 && m_frame.ComputerThinking == 0) {
        m_platform.MessageBox(Text(m_layout.busyText).toStdString(), CBoxKind::Ok);
        event->ignore();
        return;
    }
    if (m_closing)
        m_closing();
    m_platform.BeginShutdown();
    event->accept();
    if (m_endsProgram)
        QCoreApplication::exit(0);
}

bool CMainFrame::event(QEvent* event)
{
    // Menu and toolbar prompts stand over the first pane while pointed at;
    // the pane's own text comes back when they go.
    if (event->type() == QEvent::StatusTip) {
        m_platform.ShowStatusTip(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}
