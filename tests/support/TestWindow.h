#pragma once

#include <functional>
#include <memory>
#include <string>

// Qt
#include <QPoint>

#include "platform/qt/QtPlatform.h"
#include "shell/MenuLayout.h"

struct CGameProgram;
class CCardPile;
class CGameDoc;
class CGameWindow;
class CMainFrame;
class QAction;

// Waits, handling events, until `condition` holds; false when it still does
// not after `milliseconds`.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 10000);

// A program's real main window, offscreen, as the tests of every program
// open it: sound and music off, no glides, the computer quick, the data of
// the build tree.
class CTestWindow {
public:
    // `data`: the program's data folder, ending in '/'.
    CTestWindow(const CGameProgram& program, const std::string& data);
    ~CTestWindow();

    // A new document and window in the language, the document set up by
    // `configure` before its cards are made; shown and dealt when `start`.
    CGameWindow& Open(int languageBase, const std::function<void(CGameDoc&)>& configure = nullptr,
                      bool start = true);

    CGameDoc& Doc() { return *m_doc; }
    CGameWindow& Window() { return *m_window; }

    // Seat 0 is to move, nothing runs and no dialog is open; false when that
    // does not come within 10 seconds.
    bool PersonToMove();
    // Where a person takes hold of a card of a hand, and the middle of a pile.
    QPoint VisiblePartOf(int card) const;
    static QPoint Middle(const CCardPile& pile);
    // Real mouse events on the table: a card dragged with the left button
    // and let go at `to`; a click with the right button on a card, released
    // at `release` (on the card when none is given); a left click.
    void Drag(int card, QPoint to);
    void RightClick(int card, QPoint release = {-1, -1});
    void Click(QPoint at);

    CQtPlatform platform;

private:
    const CGameProgram& m_program;
    std::string m_data;
    std::unique_ptr<CGameDoc> m_doc;
    std::unique_ptr<CGameWindow> m_window;
};

// The window knows its actions by command id only; -1 for none.
int IdOf(const CMainFrame& frame, const QAction* action);
// The menu bar as the person meets it; a separator is an item with id 0.
CMenuBarLayout ShownMenus(const CMainFrame& frame);
