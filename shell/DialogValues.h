#pragma once

#include <array>
#include <string>

// What the shared dialogs edit, copied in before they open and taken back
// only after OK.

struct CPlayersValues {
    std::array<std::string, 4> names;
    // Index 0 is the person's seat; the dialog offers no switches for it.
    std::array<int, 4> plays{1, 1, 1, 1};
    std::array<int, 4> computer{0, 1, 1, 1};
};

struct CSettingsValues {
    long PointsToWin = 200;
    int CardsPerPlayer = 5;
    int ComputerMoveTime = 400;
    int AnimateCards = 1;
    int CardSpeed = 40;
    // Quarle only.
    int ShowTrickWinner = 0;
    int BavarianDeck = 0;
    // The game's rule flags, in the order of its rules page.
    std::array<int, 5> rules{0, 0, 0, 0, 0};
    int SoundOn = 1;
    int MusicOn = 1;
    std::string MidiFile;
};
