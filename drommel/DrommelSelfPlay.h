#pragma once

#include <functional>
#include <iosfwd>
#include <string>

class CDrommelEngine;

struct CDrommelSelfPlayOptions {
    long rounds = 1;
    long seed = 0;
    // Lets a caller change rules and seats before the first deal.
    std::function<void(CDrommelEngine&)> configure;
    // Called at every computer pause: before each card laid, before a draw
    // and after it.
    std::function<void(CDrommelEngine&)> afterMove;
    // Where the game is written as it is played; nothing when null.
    std::ostream* record = nullptr;
};

struct CDrommelSelfPlayResult {
    long rounds = 0;
    long games = 0;
    std::string names[4];
    int scores[4] = {0, 0, 0, 0};
    double seconds = 0;
};

// Plays rounds with the computer at all four seats, without window, sound,
// glides, drawing or real waiting; the clock is simulated from the seed on,
// so the same seed replays the same games.
CDrommelSelfPlayResult RunDrommelSelfPlay(const CDrommelSelfPlayOptions& options);
// Prints each seat's score and, last, the rounds per second.
void PrintDrommelSelfPlay(const CDrommelSelfPlayResult& result, std::ostream& out);
