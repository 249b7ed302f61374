#pragma once

class CSoundSystem;

// The one entry of the sound module (libtavolette-sound.so), which holds SDL,
// SDL_mixer and FluidSynth so that a program loads them only for sound.
// Makes the sound system for the data folder; the caller owns it.
extern "C" CSoundSystem* TavoletteMakeSoundSystem(const char* dataDirectory);

inline constexpr const char* kSoundModuleEntry = "TavoletteMakeSoundSystem";
inline constexpr const char* kSoundModuleName = "libtavolette-sound.so";
