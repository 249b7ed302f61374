#pragma once

#include <functional>
#include <memory>
#include <string>

#include "shell/ProgramFacts.h"
#include "shell/ProgramFrame.h"
#include "shell/SelfPlay.h"

struct CFrameState;
class CGameDialogs;
class CGameDoc;
class CGameTable;
class CPlatform;
class CStringTable;
class CViewHost;
class QWidget;

// What a game brings to the shell: its name and texts, its menus and the
// ids and texts of the shared commands, its document and table, and its
// self-play. The shell does the rest: the command line, the first start,
// the start screen, the main window, the dialogs and the commands.
struct CGameProgram {
    // The data folder, manual, desktop entry and icon are named after it.
    std::string name;
    // For --help: the program's name and what it is.
    std::string title;
    std::string summary;
    const CStringTable& (*strings)();
    const CProgramFacts& (*facts)();
    const CProgramFrame& (*frame)();
    // The document with its defaults; the shell reads the settings into it.
    std::function<std::unique_ptr<CGameDoc>(CPlatform& platform)> makeDoc;
    // The table in the window `host`; `dialogParent` owns the game's own
    // dialogs.
    std::function<std::unique_ptr<CGameTable>(CViewHost& host, CGameDoc& doc, CFrameState& frame,
                                              CGameDialogs& dialogs, QWidget* dialogParent)>
        makeTable;
    // The smallest table that still shows every pile and hand.
    int minimumTableWidth = 0;
    int minimumTableHeight = 0;
    // Rounds with the computer at all four seats, without a window.
    std::function<CSelfPlayResult(const CSelfPlayRequest& request)> selfPlay;
};

// The program's main: --help, --version, --selfplay, or the desktop program.
int RunGameProgram(const CGameProgram& game, int argc, char** argv);
