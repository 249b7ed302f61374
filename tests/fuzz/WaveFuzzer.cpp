// A sound effect as the sound system loads and plays it, on SDL's silent
// driver: what cannot be read plays the default beep instead. The wave
// decoder is SDL_mixer's; the bounded read and the fallback are ours.
#include "FuzzSupport.h"
#include "platform/qt/SdlSoundSystem.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    WriteInput(ScratchFolder() + "effect.wav", data, size);
    // Effects are kept once loaded: a new system for every input.
    CSdlSoundSystem sound(ScratchFolder());
    Require(sound.IsOpen(), "no sound, not even silent");
    sound.PlaySoundFile("effect.wav");
    QCoreApplication::processEvents();
    return 0;
}
