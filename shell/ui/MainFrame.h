#pragma once

// Qt
#include <QMainWindow>
// Std
#include <functional>
#include <map>

#include "shell/MenuLayout.h"

class CQtPlatform;
class CStringTable;
struct CFrameState;
class QToolBar;

// The main window of every program: menu bar, a toolbar that docks on any
// side, the status bar panes, and closing refused while the computer plays.
// Commands go to the handler the game gives it.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    CMainFrame(const CFrameLayout& layout, const CStringTable& strings, CFrameState& frame, CQtPlatform& platform);

    void SetCommandHandler(std::function<void(int id)> handler) { m_handler = std::move(handler); }
    // Called when the window is about to close, so running waits end.
    void SetClosingHandler(std::function<void()> handler) { m_closing = std::move(handler); }
    // Closing this window ends the program's event loop, however many
    // windows Qt still counts as open and however deep the loops run.
    void EndProgramWhenClosed() { m_endsProgram = true; }
    // 800 × 600, or 640 × 480 on screens no wider than 640 pixels, centred.
    void PlaceOnScreen();
    // The size PlaceOnScreen gave the window.
    QSize NormalSize() const { return m_normalSize; }
    // Menu and toolbar in the frame's language; once, at the first deal.
    void SetupToolbarAndMenu();

    QToolBar* ToolBar() const { return m_toolBar; }
    QAction* Action(int id) const;
    void RunCommand(int id);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void BuildMenu(const CMenuBarLayout& menu);
    // The item's key beside it, as a shortcut or, for a letter, as a reminder.
    void ShowKey(QAction* action, const std::string& key);
    void BuildToolBar(const CToolbarLayout& buttons);
    QAction* MakeAction(const std::string& text, int id);
    QString Text(int germanId) const;

    const CFrameLayout& m_layout;
    const CStringTable& m_strings;
    CFrameState& m_frame;
    CQtPlatform& m_platform;
    QToolBar* m_toolBar = nullptr;
    QSize m_normalSize{800, 600};
    std::map<int, QAction*> m_actions;
    std::function<void(int)> m_handler;
    std::function<void()> m_closing;
    bool m_endsProgram = false;
};
