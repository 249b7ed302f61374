#pragma once

// Std
#include <functional>
#include <memory>

#include "platform/qt/ImageTable.h"
#include "shell/FrameState.h"
#include "shell/ui/MainFrame.h"

struct CGameProgram;
class CGameCommands;
class CGameDoc;
class CGameTable;
class CQtGameDialogs;
class CQtPlatform;
class CQtTranslations;
class CViewWidget;

// A game's main window: the table in the middle, menus, toolbar and status
// bar, the dialogs and the shared commands.
class CGameWindow : public CMainFrame {
    Q_OBJECT
public:
    CGameWindow(CQtPlatform& platform, CGameDoc& doc, const CGameProgram& game);
    ~CGameWindow() override;

    // Renders the card images, shows the window centred, builds the menus
    // of the language and deals.
    void Start();

    CGameTable& Game() { return *m_game; }
    CViewWidget& Table() { return *m_table; }
    CFrameState& Frame() { return m_frame; }
    CImageTable& Images() { return m_images; }
    CQtGameDialogs& Dialogs() { return *m_dialogs; }
    CGameCommands& Commands() { return *m_commands; }

private:
    void OnMusicNotify(int code);
    // Runs the action now, or once the computer's turn has ended.
    void WhenComputerIdle(std::function<void()> action);
    // The card images at a pixel ratio: the start's own at the screen's,
    // else made anew for the table's scale.
    const CImageTable& ImagesAt(qreal pixelRatio);

    CQtPlatform& m_platform;
    CGameDoc& m_doc;
    CFrameState m_frame;
    CImageTable m_images;
    CImageTable m_scaledImages;
    qreal m_screenRatio = 1.0;
    CViewWidget* m_table;
    std::unique_ptr<CQtGameDialogs> m_dialogs;
    std::unique_ptr<CGameTable> m_game;
    std::unique_ptr<CGameCommands> m_commands;
    // Qt's own buttons and dialogs in the program's language.
    std::unique_ptr<CQtTranslations> m_translations;
};
