#pragma once

#include <functional>
#include <iosfwd>
#include <string>

class CTabuloEngine;

struct CSelfPlayOptions {
    long rounds = 1;
    long seed = 0;
    // Lets a caller change rules and seats before the first deal.
    std::function<void(CTabuloEngine&)> configure;
    // Called at every computer pause, i.e. between moves.
    std::function<void(CTabuloEngine&)> afterMove;
};

struct CSelfPlayResult {
    long rounds = 0;
    long games = 0;
    std::string names[4];
    int scores[4] = {0, 0, 0, 0};
    double seconds = 0;
};

// Plays rounds with the computer at all four seats, without window, sound,
// glides, drawing or real waiting; the clock is simulated from the seed on, so the
// same seed replays the same games.
CSelfPlayResult RunSelfPlay(const CSelfPlayOptions& options);
// Prints each seat's score and, last, the rounds per second.
void PrintSelfPlay(const CSelfPlayResult& result, std::ostream& out);
