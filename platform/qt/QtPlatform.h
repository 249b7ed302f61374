#pragma once

// Qt
#include <QString>
// Std
#include <memory>

#include "platform/Platform.h"

class QStatusBar;
class QWidget;

// The desktop platform: real clock, event-loop waits, Qt message boxes and
// status bar panes, and the sound system it is given.
class CQtPlatform : public CPlatform, public CClock {
public:
    CQtPlatform(QString title, std::unique_ptr<CSoundSystem> sound);
    ~CQtPlatform() override;

    // The first pane (prompts and progress) stretches; each further pane is
    // `paneWidth` wide at most, and at most half as wide as the first.
    void SetStatusBar(QStatusBar* statusBar, int paneCount, int paneWidth);
    void SetDialogParent(QWidget* parent) { m_parent = parent; }
    // A menu or toolbar prompt over the first pane; an empty one gives the
    // pane back its own text, including any set while the prompt stood.
    void ShowStatusTip(const QString& tip);
    // Set when the application is about to quit, so that nested waits return.
    bool ShuttingDown() const { return m_shuttingDown; }
    void BeginShutdown() { m_shuttingDown = true; }

    CClock& Clock() override { return *this; }
    CSoundSystem& Sound() override { return *m_sound; }
    void Wait(int milliseconds) override;
    CAnswer MessageBox(const std::string& text, CBoxKind kind) override;
    void SetStatusText(int pane, const std::string& text) override;
    void UpdateStatusBar() override;
    std::string SettingsDirectory() override;
    std::string SystemLanguage() override;

    std::uint32_t TickCount() const override;
    std::time_t CalendarTime() const override;

private:
    QString m_title;
    std::unique_ptr<CSoundSystem> m_sound;
    QStatusBar* m_statusBar = nullptr;
    QWidget* m_parent = nullptr;
    bool m_shuttingDown = false;
    struct Panes;
    std::unique_ptr<Panes> m_panes;
};
