#pragma once

#include <string>

#include "platform/Clock.h"
#include "platform/SoundSystem.h"

enum class CBoxKind { Ok, YesNoQuestion };
enum class CAnswer { Ok, Yes, No };

// The services the game code takes from the desktop, besides its window.
class CPlatform {
public:
    virtual ~CPlatform() = default;

    virtual CClock& Clock() = 0;
    virtual CSoundSystem& Sound() = 0;

    // Keeps the program responsive (everything is dispatched) and returns
    // when `milliseconds` have passed; never spins the processor.
    virtual void Wait(int milliseconds) = 0;
    // Modal box titled with the program's title.
    virtual CAnswer MessageBox(const std::string& text, CBoxKind kind = CBoxKind::Ok) = 0;
    // False while a box would be neither seen, recorded nor answered from a
    // queue, so a caller may skip building its text: self-play spends most
    // of its time on texts nobody reads otherwise.
    virtual bool ShowsMessages() const { return true; }
    virtual void SetStatusText(int pane, const std::string& text) = 0;
    virtual void UpdateStatusBar() = 0;
    // Per-user folder for the settings and ranking files, ending in '/'.
    virtual std::string SettingsDirectory() = 0;
    // "DEU" for German, another language's code, or "" when none is set.
    virtual std::string SystemLanguage() = 0;
};
