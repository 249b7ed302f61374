/*
 * Forwards sound calls to a sound system created from a shared module, which is opened on a
 * background thread or, failing that, on the first request to play. Loaded() joins both paths: it
 * waits for the thread, looks up the factory and builds the system. If that yields no system,
 * later calls do nothing and StartMusic returns false.
 */
#include "platform/qt/DeferredSoundSystem.h"

#include "platform/qt/SoundModule.h"

// POSIX
#include <dlfcn.h>
// Std
#include <cstdio>

namespace {
// dlerror() belongs to the thread that called dlopen: the reason is taken there.
void* OpenModule(const std::string& path, std::string& error)
{
    // RTLD_NOW makes an unresolved function fail here, not at its first call.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* reason = dlerror();
        error = reason != nullptr ? reason : path;
    }
    return module;
}
} // namespace

CDeferredSoundSystem::CDeferredSoundSystem(std::string modulePath, std::string dataDirectory)
    : m_modulePath(std::move(modulePath)), m_dataDirectory(std::move(dataDirectory))
{
}

CDeferredSoundSystem::~CDeferredSoundSystem()
{
    // Destroying a joinable std::thread terminates the program, and the thread still writes to
    // members.
    if (m_loader.joinable())
        m_loader.join();
    // The module stays loaded: SDL's threads and exit handlers live in it.
    m_system.reset();
}

void CDeferredSoundSystem::LoadInBackground()
{
    if (m_tried || m_loader.joinable())
        return;
    // The thread fills m_module and m_error without a lock, so read them only after join().
    m_loader = std::thread([this] { m_module = OpenModule(m_modulePath, m_error); });
}

CSoundSystem* CDeferredSoundSystem::Loaded()
{
    if (m_tried)
        return m_system.get();
    // Set before the attempt, so a failure is remembered and not retried on every sound.
    m_tried = true;
    if (m_loader.joinable())
        m_loader.join();
    else
        m_module = OpenModule(m_modulePath, m_error);
    if (m_module == nullptr)
        std::fprintf(stderr, "no sound: %s\n", m_error.c_str());
    auto make = m_module != nullptr
                    ? reinterpret_cast<CSoundSystem* (*)(const char*)>(dlsym(m_module, kSoundModuleEntry))
                    : nullptr;
    if (make != nullptr)
        m_system.reset(make(m_dataDirectory.c_str()));
    if (m_system && m_notify)
        m_system->SetMusicNotifyHandler(m_notify);
    return m_system.get();
}

void CDeferredSoundSystem::PlaySoundFile(const std::string& name)
{
    if (CSoundSystem* system = Loaded())
        system->PlaySoundFile(name);
}

bool CDeferredSoundSystem::StartMusic(const std::string& name)
{
    CSoundSystem* system = Loaded();
    return system != nullptr && system->StartMusic(name);
}

void CDeferredSoundSystem::StopMusic(const std::string& name)
{
    // Nothing plays before the module is loaded: no need to load it now.
    if (m_system)
        m_system->StopMusic(name);
}

void CDeferredSoundSystem::SetMusicNotifyHandler(std::function<void(int code)> handler)
{
    // Kept even without a system: Loaded() passes it on once one exists.
    m_notify = std::move(handler);
    if (m_system)
        m_system->SetMusicNotifyHandler(m_notify);
}
