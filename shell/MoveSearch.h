#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "cards/Player.h"
#include "shell/StrongRandom.h"

// The seat's points less the others' average at a round's end: what the
// strong player makes as large as it can.
inline double PointsMargin(const std::array<int, SEAT_COUNT>& gains, int seat, const std::array<bool, SEAT_COUNT>& playing)
{
    int others = 0;
    int theirs = 0;
    for (int other = 0; other < SEAT_COUNT; ++other) {
        if (other != seat && playing[other]) {
            ++others;
            theirs += gains[other];
        }
    }
    return gains[seat] - (others > 0 ? static_cast<double>(theirs) / others : 0.0);
}

// Plays each move out over the same sampled worlds and the same draws and
// returns the index of the best average: `deal(random)` makes a world of the
// cards the seat cannot see, `apply(world, move, random)` plays the move and
// the round to its end, `value(world)` scores it for the seat. The first of
// equals wins, so the normal player's move, put first, keeps its place when
// nothing is better; a cancelled search answers 0.
template <typename TDeal, typename TApply, typename TValue>
int BestMove(std::size_t moves, int samples, CStrongRandom& random, const std::atomic<bool>* cancel, TDeal deal,
             TApply apply, TValue value)
{
    if (moves < 2)
        return 0;
    std::vector<double> totals(moves, 0.0);
    for (int sample = 0; sample < samples; ++sample) {
        if (cancel != nullptr && cancel->load(std::memory_order_relaxed))
            return 0;
        auto world = deal(random);
        std::uint64_t draws = random.Next();
        for (std::size_t index = 0; index < moves; ++index) {
            auto line = world;
            CStrongRandom lineRandom(draws);
            apply(line, index, lineRandom);
            totals[index] += value(line);
        }
    }
    std::size_t best = 0;
    for (std::size_t index = 1; index < moves; ++index) {
        if (totals[index] > totals[best])
            best = index;
    }
    return static_cast<int>(best);
}

// Adds a move unless it is there already.
inline void AddMove(std::vector<int>& moves, int move)
{
    for (int known : moves) {
        if (known == move)
            return;
    }
    moves.push_back(move);
}
