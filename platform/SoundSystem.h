#pragma once

#include <functional>
#include <string>

// Notify codes of the music completion notice.
constexpr int MUSIC_NOTIFY_SUCCESSFUL = 1;
constexpr int MUSIC_NOTIFY_ABORTED = 4;
// The tune "ended" as soon as it began: its events cannot be played.
// Restarting it would only loop at full speed.
constexpr int MUSIC_NOTIFY_UNPLAYABLE = 8;

// Wave effects and the background tune. Relative names resolve in the
// program's data directory.
class CSoundSystem {
public:
    virtual ~CSoundSystem() = default;

    // Plays at once and returns; cuts off the effect still playing.
    virtual void PlaySoundFile(const std::string& name) = 0;
    // True when the tune started playing; its end is announced to the
    // notify handler on the user-interface thread (MUSIC_NOTIFY_UNPLAYABLE
    // when it ended within a second of its start).
    virtual bool StartMusic(const std::string& name) = 0;
    virtual void StopMusic(const std::string& name) = 0;
    virtual void SetMusicNotifyHandler(std::function<void(int code)> handler) = 0;
};
