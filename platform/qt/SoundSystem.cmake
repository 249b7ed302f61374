# Included by the platform_qt library; it links SDL2 and SDL2_mixer.
set(SOUND_SYSTEM_SOURCES
  SdlSoundSystem.cpp
  SdlSoundSystem.h
)
