#pragma once

#include <array>

#include "quarle/QuarleCard.h"

constexpr int POINTS_PER_TRICK = 5;  // with "Stichpunkte" on
constexpr int BONUS_PER_TRICK = 10;  // for the round's sole best seat

// What one round earns each seat.
struct CRoundScore {
    // The seat with the most tricks; after a tie the first of them.
    int RoundWinner = 0;
    // Two or more seats share the most tricks: nobody gets the bonus.
    bool RoundTied = false;
    // The winner's bonus: its tricks times 10; 0 after a tie.
    int Bonus = 0;
    // Per seat: trick points and bonus together.
    std::array<int, QUARLE_SEAT_COUNT> Points{};
};

// From each seat's tricks in the round, seats 0 to 3.
CRoundScore ScoreRound(const std::array<int, QUARLE_SEAT_COUNT>& tricks, bool ruleTrickPoints);
