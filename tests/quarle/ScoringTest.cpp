/*
 * Checks ScoreRound against a table of trick counts. Each row runs with trick points on and off;
 * the switch may change only the points, while winner, tie and bonus must stay the same.
 */
#include <gtest/gtest.h>

#include <array>

#include "quarle/RoundScore.h"

namespace {

// Tricks of seats 0 to 3 -> the round's outcome and each seat's points,
// with "Stichpunkte" on and off.
struct ScoreCase {
    const char* why;
    std::array<int, QUARLE_SEAT_COUNT> tricks;
    // With a shared best this is the first of the best seats, so {0, 2, 0, 2} gives 1. With no
    // tricks at all it is 0.
    int winner;
    // Stays false when nobody took a trick, although all the counts are equal.
    bool tied;
    // Ten times the winner's tricks, or 0 after a tie.
    int bonus;
    std::array<int, QUARLE_SEAT_COUNT> withTrickPoints;
    std::array<int, QUARLE_SEAT_COUNT> withoutTrickPoints;
};

TEST(ScoreRound, TheSoleBestSeatEarnsTenPerTrickOnTopOfFivePerTrick)
{
    // For {3, 1, 1, 1} seat 0 gets 3 * 5 + 3 * 10 = 45 and the others 5 each; without trick points
    // only the bonus of 30 is left.
    const ScoreCase cases[] = {
        {.why = "clear winner", .tricks = {3, 1, 1, 1}, .winner = 0, .tied = false, .bonus = 30,
         .withTrickPoints = {45, 5, 5, 5}, .withoutTrickPoints = {30, 0, 0, 0}},
        {.why = "best shared by the first two seats: no bonus", .tricks = {2, 2, 1, 1}, .winner = 0, .tied = true,
         .bonus = 0, .withTrickPoints = {10, 10, 5, 5}, .withoutTrickPoints = {0, 0, 0, 0}},
        {.why = "best shared with a seat in between", .tricks = {2, 1, 2, 1}, .winner = 0, .tied = true, .bonus = 0,
         .withTrickPoints = {10, 5, 10, 5}, .withoutTrickPoints = {0, 0, 0, 0}},
        {.why = "an early tie of lower counts is cleared by a higher one", .tricks = {1, 1, 3, 1}, .winner = 2,
         .tied = false, .bonus = 30, .withTrickPoints = {5, 5, 45, 5}, .withoutTrickPoints = {0, 0, 30, 0}},
        {.why = "the last seat wins", .tricks = {1, 0, 1, 4}, .winner = 3, .tied = false, .bonus = 40,
         .withTrickPoints = {5, 0, 5, 60}, .withoutTrickPoints = {0, 0, 0, 40}},
        {.why = "seat left empty, three seats tie", .tricks = {1, 1, 0, 1}, .winner = 0, .tied = true, .bonus = 0,
         .withTrickPoints = {5, 5, 0, 5}, .withoutTrickPoints = {0, 0, 0, 0}},
        {.why = "two seats, two tricks each", .tricks = {0, 2, 0, 2}, .winner = 1, .tied = true, .bonus = 0,
         .withTrickPoints = {0, 10, 0, 10}, .withoutTrickPoints = {0, 0, 0, 0}},
        {.why = "no tricks at all: nothing to give", .tricks = {0, 0, 0, 0}, .winner = 0, .tied = false, .bonus = 0,
         .withTrickPoints = {0, 0, 0, 0}, .withoutTrickPoints = {0, 0, 0, 0}},
    };
    for (const ScoreCase& c : cases) {
        for (bool trickPoints : {true, false}) {
            CRoundScore score = ScoreRound(c.tricks, trickPoints);
            EXPECT_EQ(score.RoundWinner, c.winner) << c.why;
            EXPECT_EQ(score.RoundTied, c.tied) << c.why;
            EXPECT_EQ(score.Bonus, c.bonus) << c.why;
            EXPECT_EQ(score.Points, trickPoints ? c.withTrickPoints : c.withoutTrickPoints)
                << c.why << (trickPoints ? " with" : " without") << " trick points";
        }
    }
}

} // namespace
