/*
 * Simulates the desktop in memory: waits move a counter that both clock readings derive from, and
 * boxes, sounds and status texts go into logs while recording is on. Callbacks run inside the
 * calls, so a test can react before the caller continues. The music log is kept even with
 * recording off.
 */
#include "platform/headless/HeadlessPlatform.h"

CHeadlessPlatform::CHeadlessPlatform(std::time_t startSeconds) : m_startSeconds(startSeconds) {}

void CHeadlessPlatform::Wait(int milliseconds)
{
    // Self-play waits some fifty times a round with nobody looking: then
    // the clock only moves on.
    if (recording || onWait)
        ObserveWait(milliseconds);
    // Zero or negative waits leave the clock where it is.
    if (milliseconds > 0)
        m_elapsedMs += milliseconds;
}

void CHeadlessPlatform::ObserveWait(int milliseconds)
{
    if (recording)
        waits.push_back(milliseconds);
    if (onWait)
        onWait(milliseconds);
}

CAnswer CHeadlessPlatform::MessageBox(const std::string& text, CBoxKind kind)
{
    if (recording)
        messages.push_back(text);
    // Runs before the queue is read, so the callback can still push the answer to this very box.
    if (onMessage)
        onMessage(text);
    if (!answers.empty()) {
        CAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return kind == CBoxKind::Ok ? CAnswer::Ok : CAnswer::No;
}

void CHeadlessPlatform::SetStatusText(int pane, const std::string& text)
{
    // With recording off, StatusText keeps returning the last text recorded.
    if (recording)
        m_status[pane] = text;
}

const std::string& CHeadlessPlatform::StatusText(int pane) const
{
    static const std::string none;
    auto found = m_status.find(pane);
    return found == m_status.end() ? none : found->second;
}

void CHeadlessPlatform::PlaySoundFile(const std::string& name)
{
    if (recording)
        sounds.push_back(name);
}

bool CHeadlessPlatform::StartMusic(const std::string& name)
{
    musicLog.push_back("start " + name);
    musicPlays = !musicStartFails;
    return musicPlays;
}

void CHeadlessPlatform::StopMusic(const std::string& name)
{
    musicLog.push_back("stop " + name);
    if (musicPlays) {
        // Cleared before the notice, so a handler that starts the tune again keeps its new state,
        // and one that stops it causes no second notice.
        musicPlays = false;
        NotifyMusic(MUSIC_NOTIFY_ABORTED);
    }
}
