#pragma once

#include <iosfwd>
#include <string>

// What --selfplay asks for: rounds with the computer at all four seats, from
// a seed (the simulated clock's start in seconds), and where to write the
// game record (none when null).
struct CSelfPlayRequest {
    long rounds = 1;
    long seed = 0;
    std::ostream* record = nullptr;
};

struct CSelfPlayResult {
    long rounds = 0;
    long games = 0;
    std::string names[4];
    int scores[4] = {0, 0, 0, 0};
    double seconds = 0;
};

// Prints each seat's score and, last, the rounds per second.
void PrintSelfPlay(const CSelfPlayResult& result, std::ostream& out);
