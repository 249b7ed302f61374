/*
 * Hands out the SDL sound system under an unmangled, exported name; a null folder becomes an empty
 * string.
 */
#include "platform/qt/SoundModule.h"

#include "platform/qt/SdlSoundSystem.h"

extern "C" __attribute__((visibility("default"))) CSoundSystem* TavoletteMakeSoundSystem(const char* dataDirectory)
{
    return new CSdlSoundSystem(dataDirectory != nullptr ? dataDirectory : "");
}
