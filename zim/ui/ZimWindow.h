#pragma once

// Std
#include <memory>

#include "platform/qt/ImageTable.h"
#include "shell/FrameState.h"
#include "shell/ui/MainFrame.h"

class CGameCommands;
class CQtGameDialogs;
class CQtPlatform;
class CTabuloDoc;
class CTabuloView;
class CViewWidget;

// Zim's main window: the table in the middle, menus, toolbar and status bar.
class CZimWindow : public CMainFrame {
    Q_OBJECT
public:
    CZimWindow(CQtPlatform& platform, CTabuloDoc& doc);
    ~CZimWindow() override;

    // Renders the card images, shows the window centred, builds the menus
    // of the language and deals.
    void Start();

    CTabuloView& View() { return *m_view; }
    CViewWidget& Table() { return *m_table; }
    CFrameState& Frame() { return m_frame; }
    CImageTable& Images() { return m_images; }
    CQtGameDialogs& Dialogs() { return *m_dialogs; }
    CGameCommands& Commands() { return *m_commands; }

private:
    CQtPlatform& m_platform;
    CTabuloDoc& m_doc;
    CFrameState m_frame;
    CImageTable m_images;
    CViewWidget* m_table;
    std::unique_ptr<CQtGameDialogs> m_dialogs;
    std::unique_ptr<CTabuloView> m_view;
    std::unique_ptr<CGameCommands> m_commands;
};
