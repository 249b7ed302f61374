#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/Language.h"

// The settings every game has. A game's settings record derives from it and
// adds its rules; the defaults come from the game's settings table.
struct CCommonSettings {
    int PointsToWin = 0;
    int CardsPerPlayer = 0;
    int ComputerMoveTime = 0;
    int CardSpeed = 0;
    int AnimateCards = 0;
    int SoundOn = 0;
    int MusicOn = 0;
    std::string MidiFile;
    int CardBack = 1;
    CColor BackgroundColor;
    int LanguageBase = LANGUAGE_GERMAN;

    bool operator==(const CCommonSettings&) const = default;
};
