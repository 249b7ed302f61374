#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

// What --selfplay asks for: rounds with the computer at all four seats, from
// a seed (the simulated clock's start in seconds), and where to write the
// game record (none when null).
struct CSelfPlayRequest {
    long rounds = 1;
    long seed = 0;
    std::ostream* record = nullptr;
    // Settings that change play, by the names the record's rules line uses,
    // each within its range; the last of a name counts. The rest keep their
    // defaults.
    std::vector<std::pair<std::string, int>> rules;
    // The seats that play, seat 0 among them; empty: all four.
    std::vector<int> seats;
    // The seats the strong player plays.
    std::vector<int> strong;
};

struct CSelfPlayResult {
    long rounds = 0;
    long games = 0;
    std::string names[4];
    int scores[4] = {0, 0, 0, 0};
    // Games each seat won (a tie on top counts for each), and its points
    // over all rounds.
    long wins[4] = {0, 0, 0, 0};
    long points[4] = {0, 0, 0, 0};
    double seconds = 0;
};

// A game's self-play: the request and two hooks on the game's engine.
template <typename TEngine>
struct CSelfPlayOptions {
    CSelfPlayRequest request;
    // Lets a caller change rules and seats before the first deal (after the
    // request's own).
    std::function<void(TEngine&)> configure;
    // Called at every pause of the computer; each game says where it pauses.
    std::function<void(TEngine&)> afterMove;
};

// The request's strong seats, one bit a seat.
unsigned StrongSeatMask(const CSelfPlayRequest& request);

// Prints each seat's score, games won and points per round and, last, the
// rounds per second.
void PrintSelfPlay(const CSelfPlayResult& result, std::ostream& out);
