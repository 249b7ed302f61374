#pragma once

// Qt
#include <QObject>
#include <QTimer>
// Std
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/SoundSystem.h"

struct Mix_Chunk;
class CTuneRenderer;

// Effects through SDL_mixer and the background tune, rendered once by
// FluidSynth and looped from memory (CTuneRenderer). Lives on the UI thread;
// SDL is opened with the first sound, not before the table is on screen, and
// the tune's end is posted back to it. Without an audio device it mixes into
// SDL's dummy driver, so notices still come on time; when not even that opens,
// every call does nothing. One instance at a time: SDL_mixer's finished hooks
// are global. A while after the last effect or tune has ended the device is
// closed, so that silence costs nothing; the next sound opens it again. Only regular files of a sane size are read, and read whole
// before SDL sees them, so a pipe or a device named as a sound never blocks.
class CSdlSoundSystem : public QObject, public CSoundSystem {
    Q_OBJECT

public:
    explicit CSdlSoundSystem(std::string dataDirectory, QObject* parent = nullptr);
    ~CSdlSoundSystem() override;
    CSdlSoundSystem(const CSdlSoundSystem&) = delete;
    CSdlSoundSystem& operator=(const CSdlSoundSystem&) = delete;

    // A wave that is missing, not a regular file or over 8 MiB plays the
    // default beep.
    void PlaySoundFile(const std::string& name) override;
    // False for a file that is missing, not a regular file, over 4 MiB, or
    // a broken MIDI file. That is announced as well, after the call, as
    // MUSIC_NOTIFY_UNPLAYABLE: a tune that does not start when the first
    // round is dealt, or when it is looped, is told like one that cannot
    // play. Without an audio device nothing is announced.
    bool StartMusic(const std::string& name) override;
    // Stops whatever tune plays; the name is not checked.
    void StopMusic(const std::string& name) override;
    void SetMusicNotifyHandler(std::function<void(int code)> handler) override;

    // Loads SDL's audio unless done; false when it cannot be, and every call
    // is a no-op.
    bool IsOpen();
    // The device is open: something plays, or did so a moment ago.
    bool DeviceOpen() const { return m_deviceOpen; }
    // A tune is being played (or its end is still to be told).
    bool TunePlaying() const { return m_tuneHooked; }

private:
    using Clock = std::chrono::steady_clock;

    static void MixTune(void* target, unsigned char* stream, int bytes);
    void PostTuneEnd(unsigned play);
    static void EffectFinished(int channel);
    // Opens the device again when silence closed it; false if it will not.
    bool Wake();
    bool OpenDevice();
    void CloseWhenSilent();
    void CloseIfSilent();
    void Deliver(unsigned play, Clock::time_point endedAt);
    // Announces the tune unplayable unless another is started meanwhile.
    bool RefuseTune();
    std::string Resolve(const std::string& name) const;
    Mix_Chunk* Chunk(const std::string& path);
    Mix_Chunk* DefaultBeep();
    bool OpenAudio();

    std::string m_dataDirectory;
    bool m_tried = false;
    bool m_open = false;
    bool m_deviceOpen = false;
    QTimer m_silence;
    // The format the effects were converted to when they were loaded.
    int m_rate = 0;
    int m_channels = 0;
    unsigned short m_format = 0;
    std::map<std::string, Mix_Chunk*> m_chunks;
    Mix_Chunk* m_beep = nullptr;
    // The last tune started, rendered or being rendered.
    std::shared_ptr<CTuneRenderer> m_tune;
    // Mixed in on the audio thread while hooked. The position is in the
    // tune's samples, 32.32 fixed point; the step is one device frame.
    bool m_tuneHooked = false;
    bool m_tuneAnnounced = false;
    unsigned m_tunePlay = 0;
    std::uint64_t m_tunePosition = 0;
    std::uint64_t m_tuneStep = 0;
    Clock::time_point m_musicStarted;
    std::function<void(int)> m_notify;
    // Counts the plays.
    unsigned m_play = 0;
    // The play still owed a notice, 0 once stopped. The end of any other play
    // was overtaken by a stop or a new start and is reported as aborted.
    unsigned m_livePlay = 0;
};
