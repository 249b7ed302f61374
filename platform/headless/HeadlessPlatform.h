#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Platform.h"

// The platform without a screen, for self-play and tests: a simulated clock that every
// wait advances, message boxes answered from a queue (OK, else No to a
// question), and everything shown or played recorded.
class CHeadlessPlatform : public CPlatform, public CClock, public CSoundSystem {
public:
    explicit CHeadlessPlatform(std::time_t startSeconds = 1000000);

    // CPlatform
    CClock& Clock() override { return *this; }
    CSoundSystem& Sound() override { return *this; }
    void Wait(int milliseconds) override;
    CAnswer MessageBox(const std::string& text, CBoxKind kind) override;
    bool ShowsMessages() const override { return recording || onMessage || !answers.empty(); }
    void SetStatusText(int pane, const std::string& text) override;
    void UpdateStatusBar() override {}
    std::string SettingsDirectory() override { return settingsDirectory; }
    std::string SystemLanguage() override { return systemLanguage; }

    // CClock
    std::uint32_t TickCount() const override { return static_cast<std::uint32_t>(m_elapsedMs); }
    std::time_t CalendarTime() const override { return m_startSeconds + static_cast<std::time_t>(m_elapsedMs / 1000); }

    // CSoundSystem
    void PlaySoundFile(const std::string& name) override;
    bool StartMusic(const std::string& name) override;
    void StopMusic(const std::string& name) override;
    void SetMusicNotifyHandler(std::function<void(int)> handler) override { m_notify = std::move(handler); }

    void Advance(int milliseconds) { m_elapsedMs += milliseconds; }
    void NotifyMusic(int code) { if (m_notify) m_notify(code); }
    const std::string& StatusText(int pane) const;

    // Answers for the next boxes, in order; when empty OK / No.
    std::deque<CAnswer> answers;
    // Called at every wait, before the clock moves on.
    std::function<void(int)> onWait;
    // Called for every box before it is answered, e.g. to act like a person.
    std::function<void(const std::string&)> onMessage;
    bool recording = true;

    std::vector<std::string> messages;
    std::vector<std::string> sounds;
    std::vector<int> waits;
    std::vector<std::string> musicLog;
    bool musicPlays = false;
    bool musicStartFails = false;
    std::string settingsDirectory = "/tmp/tavolette-test/";
    std::string systemLanguage = "DEU";

private:
    void ObserveWait(int milliseconds);

    std::time_t m_startSeconds;
    std::int64_t m_elapsedMs = 0;
    std::map<int, std::string> m_status;
    std::function<void(int)> m_notify;
};
