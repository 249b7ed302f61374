#pragma once

// How the table is played and shown, the same in every program. Kept in a
// file of their own, so the program's settings file keeps its lines.
struct CPlaySettings {
    // The cards the rules allow are lifted while it is the person's turn.
    int ShowPlayable = 0;
    // The table grows with the window, keeping its proportions.
    int ScaleTable = 1;
    // The game in progress is resumed when the program starts.
    int ResumeAtStart = 1;
    // The computer's seats: 0 the normal player, 1 the strong one.
    int ComputerLevel = 0;

    bool operator==(const CPlaySettings&) const = default;
};
