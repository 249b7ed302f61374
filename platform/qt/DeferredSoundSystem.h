#pragma once

// Std
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/SoundSystem.h"

// The sound system of the sound module, loaded when first needed. Most of
// the libraries a program would load and relocate before its first window
// serve only sound (SDL, FluidSynth and theirs); here they come later, read
// in on a thread of their own while the start screen shows. Without the
// module every call does nothing, as without an audio device.
class CDeferredSoundSystem : public CSoundSystem {
public:
    CDeferredSoundSystem(std::string modulePath, std::string dataDirectory);
    ~CDeferredSoundSystem() override;
    CDeferredSoundSystem(const CDeferredSoundSystem&) = delete;
    CDeferredSoundSystem& operator=(const CDeferredSoundSystem&) = delete;

    // Reads the module in on another thread; the first sound waits for it.
    void LoadInBackground();

    void PlaySoundFile(const std::string& name) override;
    bool StartMusic(const std::string& name) override;
    void StopMusic(const std::string& name) override;
    void SetMusicNotifyHandler(std::function<void(int code)> handler) override;

private:
    // The loaded system, made on this (the UI) thread; null without one.
    CSoundSystem* Loaded();

    std::string m_modulePath;
    std::string m_dataDirectory;
    std::thread m_loader;
    // The module's handle once read in; null when it could not be.
    void* m_module = nullptr;
    std::string m_error;
    bool m_tried = false;
    std::unique_ptr<CSoundSystem> m_system;
    std::function<void(int)> m_notify;
};
