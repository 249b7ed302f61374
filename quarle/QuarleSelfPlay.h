#pragma once

#include <functional>
#include <iosfwd>
#include <string>

class CQuarleEngine;

struct CQuarleSelfPlayOptions {
    long rounds = 1;
    long seed = 0;
    // Lets a caller change rules and seats before the first deal.
    std::function<void(CQuarleEngine&)> configure;
    // Called at every pause: before each computer card, after each trick and
    // between the cards of a trick being collected.
    std::function<void(CQuarleEngine&)> afterMove;
    // Where the game record goes; none without.
    std::ostream* record = nullptr;
};

struct CQuarleSelfPlayResult {
    long rounds = 0;
    long games = 0;
    std::string names[4];
    int scores[4] = {0, 0, 0, 0};
    double seconds = 0;
};

// Plays rounds with the computer at all four seats, without window, sound,
// glides, drawing or real waiting; the clock is simulated from the seed on,
// so the same seed replays the same games.
CQuarleSelfPlayResult RunQuarleSelfPlay(const CQuarleSelfPlayOptions& options);
// Prints each seat's score and, last, the rounds per second.
void PrintQuarleSelfPlay(const CQuarleSelfPlayResult& result, std::ostream& out);
