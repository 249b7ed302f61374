/*
 * Drives a real game window from a test. Open builds the document and the window, the mouse
 * helpers send Qt events to its table, and WaitUntil keeps the event loop turning while the game
 * reacts. Open has to come first, because PersonToMove and the mouse helpers use the document and
 * window it makes; a second Open replaces both. IdOf and ShownMenus read the menu bar back as
 * plain data that a test can compare.
 */
#include "tests/support/TestWindow.h"

// Qt
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "platform/qt/SdlSoundSystem.h"
#include "platform/qt/ViewWidget.h"
#include "shell/GameDoc.h"
#include "shell/ui/GameProgram.h"
#include "shell/ui/GameWindow.h"

// The condition is tested before the clock, so one that already holds returns at once without any
// events being handled.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!condition()) {
        if (elapsed.elapsed() > milliseconds)
            return false;
        // qWait handles events while it waits; a plain sleep would hold up the timers and paints
        // that can make the condition true.
        QTest::qWait(2);
    }
    return true;
}

CTestWindow::CTestWindow(const CGameProgram& program, const std::string& data)
    : platform(QString::fromStdString(program.title), std::make_unique<CSdlSoundSystem>(data)), m_program(program),
      m_data(data)
{
}

CTestWindow::~CTestWindow()
{
    // The window goes before the document it shows.
    m_window.reset();
}

CGameWindow& CTestWindow::Open(int languageBase, const std::function<void(CGameDoc&)>& configure, bool start)
{
    // The old card set must be gone before a new one numbers itself.
    m_window.reset();
    m_doc.reset();
    m_doc = m_program.makeDoc(platform);
    CCommonSettings& settings = m_doc->Common();
    settings.AnimateCards = 0;
    settings.ComputerMoveTime = 1;
    settings.SoundOn = 0;
    settings.MusicOn = 0;
    settings.LanguageBase = languageBase;
    m_doc->DataDirectory = m_data;
    // Runs after the defaults above, so a test can override any of them, for example to turn the
    // glides back on.
    if (configure)
        configure(*m_doc);
    m_doc->CreateCards();
    m_window = std::make_unique<CGameWindow>(platform, *m_doc, m_program);
    if (start) {
        m_window->Start();
        // Bars added to a shown window appear on the next pass of the loop.
        QApplication::processEvents();
    }
    return *m_window;
}

bool CTestWindow::PersonToMove()
{
    return WaitUntil([this] {
        return m_doc->CurrentSeat == 0 && m_window->Frame().ComputerBusy == 0 &&
               QApplication::activeModalWidget() == nullptr;
    });
}

QPoint CTestWindow::VisiblePartOf(int card) const
{
    const CCard& c = m_doc->Card(card);
    // A covered card is gripped near its left edge, any other further in: at x 100, y 400 that is
    // (109, 448) or (135, 448).
    return {c.x + (c.covered != 0 ? 9 : 35), c.y + 48};
}

QPoint CTestWindow::Middle(const CCardPile& pile)
{
    return {pile.x + 35, pile.y + 48};
}

void CTestWindow::Drag(int card, QPoint to)
{
    CViewWidget& table = m_window->Table();
    QTest::mousePress(&table, Qt::LeftButton, {}, VisiblePartOf(card));
    // Puts a move event between press and release, as a dragging hand would; the release itself
    // carries `to`.
    QTest::mouseMove(&table, QPoint(500, 300));
    QTest::mouseRelease(&table, Qt::LeftButton, {}, to);
}

void CTestWindow::RightClick(int card, QPoint release)
{
    CViewWidget& table = m_window->Table();
    const QPoint at = VisiblePartOf(card);
    QTest::mousePress(&table, Qt::RightButton, {}, at);
    // A negative x means that no release point was given, so press and release share one spot.
    QTest::mouseRelease(&table, Qt::RightButton, {}, release.x() < 0 ? at : release);
}

void CTestWindow::Click(QPoint at)
{
    QTest::mouseClick(&m_window->Table(), Qt::LeftButton, {}, at);
}

int IdOf(const CMainFrame& frame, const QAction* action)
{
    // Ids are 16-bit numbers, so looking through all of them finds any
    // action, whatever the menus hold.
    for (int id = 1; id <= 0xFFFF; ++id) {
        if (frame.Action(id) == action)
            return id;
    }
    return -1;
}

CMenuBarLayout ShownMenus(const CMainFrame& frame)
{
    CMenuBarLayout menus;
    for (QAction* popup : frame.menuBar()->actions()) {
        CMenuPopup shown{popup->text().toStdString(), {}};
        // A bar entry without a menu is still listed, with no items. A submenu inside a popup
        // counts as one item and is not entered.
        if (popup->menu() != nullptr) {
            for (QAction* item : popup->menu()->actions()) {
                if (item->isSeparator())
                    shown.items.push_back({});
                else
                    shown.items.push_back({item->text().toStdString(), IdOf(frame, item)});
            }
        }
        menus.push_back(shown);
    }
    return menus;
}
