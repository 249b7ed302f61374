#include "InputStorm.h"

#include <algorithm>
#include <sstream>

// Qt
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "StormPlatform.h"
#include "platform/qt/ViewWidget.h"
#include "shell/GameDoc.h"
#include "shell/MenuLayout.h"
#include "shell/ui/GameProgram.h"
#include "shell/ui/GameWindow.h"

namespace {

// Events handled inside events beyond this mean input was fed into input.
constexpr int DEEPEST_ALLOWED = 8;
// A wait carries one event for each this many milliseconds of it.
constexpr int WAIT_MS_PER_EVENT = 20;
// Passes of the event loop without an event taken: the game is stuck.
constexpr int STALLED_PASSES = 200000;

const Qt::Key KEYS[] = {Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Up,   Qt::Key_Down, Qt::Key_Return, Qt::Key_Enter,
                        Qt::Key_Space, Qt::Key_Escape, Qt::Key_Tab,  Qt::Key_Home, Qt::Key_End,    Qt::Key_PageUp,
                        Qt::Key_1,     Qt::Key_2,      Qt::Key_5,    Qt::Key_9,    Qt::Key_A,      Qt::Key_D,
                        Qt::Key_N,     Qt::Key_S,      Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Delete, Qt::Key_F2};

// The places that differ between two census lists, "card:before -> after".
std::string Moved(const std::string& before, const std::string& after)
{
    std::istringstream was(before);
    std::istringstream is(after);
    std::string moved;
    for (std::string one, other; was >> one && is >> other;) {
        if (one != other)
            moved += one + " -> " + other.substr(other.find(':') + 1) + "; ";
    }
    return moved;
}

bool OpensAnotherWindow(CShellCommand command)
{
    return command == CShellCommand::Manual || command == CShellCommand::Help;
}

} // namespace

CInputStorm::CInputStorm(CStormPlatform& platform, CGameWindow& window, CGameDoc& doc, const CStormGame& game,
                         unsigned seed, int events)
    : m_platform(platform), m_window(window), m_doc(doc), m_game(game), m_random(seed), m_answerer(seed, 4, true),
      m_target(events)
{
    m_answerer.Watch();
    m_platform.onWait = [this](int milliseconds) {
        for (int event = 0; event < std::max(1, milliseconds / WAIT_MS_PER_EVENT); ++event)
            SendChecked();
    };
    m_window.Table().installEventFilter(this);
}

CInputStorm::~CInputStorm()
{
    m_platform.onWait = nullptr;
    m_window.Table().removeEventFilter(this);
}

std::string CInputStorm::Run()
{
    // At the person's turn nothing else drives the game: one event for each
    // pass of the event loop. Computer turns and deals inside an event run
    // to their end before the loop comes round again.
    for (int idle = 0; m_sent < m_target && m_fault.empty(); ++idle) {
        const int sent = m_sent;
        PostTick();
        QCoreApplication::processEvents();
        idle = m_sent == sent ? idle : 0;
        if (idle > STALLED_PASSES)
            m_fault = "no input was taken after event " + std::to_string(m_sent);
    }
    return m_fault;
}

bool CInputStorm::eventFilter(QObject* watched, QEvent* event)
{
    // Every glide frame repaints the table: an event comes after each, as a
    // person's input would between two frames.
    if (watched == &m_window.Table() && event->type() == QEvent::Paint)
        PostTick();
    return false;
}

void CInputStorm::PostTick()
{
    if (m_tickPosted)
        return;
    m_tickPosted = true;
    QMetaObject::invokeMethod(this, &CInputStorm::Tick, Qt::QueuedConnection);
}

void CInputStorm::Tick()
{
    m_tickPosted = false;
    SendChecked();
}

std::string CInputStorm::TableFault() const
{
    return m_game.census(m_doc, m_window.Game()).Fault();
}

void CInputStorm::SendChecked()
{
    // A dialog takes the input; the answerer closes it.
    if (QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr)
        return;
    if (m_guarded || m_sent >= m_target || !m_fault.empty() || !m_window.isVisible())
        return;
    // Until the first deal has put every card on the table, there is no game
    // to disturb.
    if (!m_begun && !TableFault().empty())
        return;
    m_begun = true;

    ++m_depth;
    const bool busy = m_game.busy(m_window.Game());
    const std::string before = busy ? m_game.census(m_doc, m_window.Game()).Places() : std::string();
    m_guarded = busy;
    const std::string kind = SendEvent(busy);
    m_guarded = false;
    ++m_sent;
    ++m_kinds[kind];

    std::string fault = TableFault();
    const std::string after = busy ? m_game.census(m_doc, m_window.Game()).Places() : std::string();
    if (fault.empty() && after != before)
        fault = "input while a round ran changed the table: " + Moved(before, after);
    if (fault.empty() && m_depth > DEEPEST_ALLOWED)
        fault = "input was handled inside input " + std::to_string(m_depth) + " deep";
    if (!fault.empty() && m_fault.empty())
        m_fault = fault + " (event " + std::to_string(m_sent) + ", " + kind + (busy ? ", while busy)" : ")");
    --m_depth;
}

std::string CInputStorm::SendEvent(bool busy)
{
    int roll = Roll(100);
    // Closing is refused while a round runs, unless the strong player
    // thinks (then it gives up the search and ends the program, as at
    // other times), so it is only tried while refused.
    if (busy && m_window.Frame().ComputerThinking == 0 && roll < 2)
        return Close();
    if (roll < 30)
        return Press();
    if (roll < 55)
        return Move();
    if (roll < 82)
        return Release();
    if (roll < 96)
        return Key();
    return Command();
}

QPoint CInputStorm::Spot()
{
    CViewWidget& table = m_window.Table();
    QPoint at(Roll(table.width()), Roll(table.height()));
    if (Roll(10) < 7) {
        const std::vector<QPoint> spots = m_game.spots(m_doc);
        if (!spots.empty())
            at = spots[static_cast<std::size_t>(Roll(static_cast<int>(spots.size())))];
    }
    return at;
}

std::string CInputStorm::Press()
{
    const Qt::MouseButton button = Roll(3) == 0 ? Qt::RightButton : Qt::LeftButton;
    if (m_buttons & button)
        return Release();
    m_buttons |= button;
    QTest::mousePress(&m_window.Table(), button, {}, Spot());
    return button == Qt::LeftButton ? "left press" : "right press";
}

std::string CInputStorm::Release()
{
    Qt::MouseButton button = Roll(3) == 0 ? Qt::RightButton : Qt::LeftButton;
    if (!(m_buttons & button))
        button = m_buttons & Qt::LeftButton ? Qt::LeftButton : Qt::RightButton;
    if (!(m_buttons & button))
        return Move();
    m_buttons &= ~button;
    QTest::mouseRelease(&m_window.Table(), button, {}, Spot());
    return button == Qt::LeftButton ? "left release" : "right release";
}

std::string CInputStorm::Move()
{
    // The table does not track the mouse: only a drag reaches it.
    const QPoint to = Spot();
    if (!m_buttons)
        return "move";
    QTest::mouseMove(&m_window.Table(), to);
    return "drag";
}

std::string CInputStorm::Key()
{
    const Qt::Key key = KEYS[Roll(static_cast<int>(std::size(KEYS)))];
    const Qt::KeyboardModifiers modifiers = Roll(6) == 0 ? Qt::ControlModifier : Qt::NoModifier;
    QTest::keyClick(&m_window.Table(), key, modifiers);
    return modifiers == Qt::NoModifier ? "key" : "control key";
}

std::string CInputStorm::Close()
{
    m_window.close();
    if (!m_window.isVisible() && m_fault.empty())
        m_fault = "the window closed while a round ran (event " + std::to_string(m_sent + 1) + ")";
    return "close";
}

std::string CInputStorm::Command()
{
    if (m_commands.empty()) {
        // The menus exist once the first deal began; the storm leaves the
        // window open and opens no manual.
        std::vector<int> skipped = {ID_FRAME_EXIT, ID_FRAME_HELP};
        for (const auto& [id, command] : m_game.program().frame().commandIds) {
            if (OpensAnotherWindow(command))
                skipped.push_back(id);
        }
        for (QAction* menu : m_window.menuBar()->actions()) {
            if (menu->menu() == nullptr)
                continue;
            for (QAction* action : menu->menu()->actions()) {
                bool skip = false;
                for (int id : skipped)
                    skip = skip || action == m_window.Action(id);
                if (!action->isSeparator() && !skip)
                    m_commands.push_back(action);
            }
        }
        if (m_commands.empty())
            return Key();
    }
    m_commands[static_cast<std::size_t>(Roll(static_cast<int>(m_commands.size())))]->trigger();
    return "menu command";
}
