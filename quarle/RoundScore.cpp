/*
 * Turns the trick counts of one round into points per seat, with a bonus for a sole best seat.
 */
#include "quarle/RoundScore.h"

CRoundScore ScoreRound(const std::array<int, QUARLE_SEAT_COUNT>& tricks, bool ruleTrickPoints)
{
    CRoundScore score;
    int best = 0;
    for (int seat = 0; seat < QUARLE_SEAT_COUNT; ++seat) {
        int won = tricks[seat];
        if (won > best) {
            // More tricks undo an earlier tie: 3, 3, 5, 0 gives seat 2 a bonus of 50, while 5, 5,
            // 2, 0 stays tied.
            score.RoundTied = false;
            score.RoundWinner = seat;
            best = won;
        } else if (won == best && won > 0) {
            score.RoundTied = true;
        }
        score.Points[seat] = ruleTrickPoints ? POINTS_PER_TRICK * won : 0;
    }
    // With no tricks at all best is 0, so seat 0 stands as winner with a bonus of 0.
    if (!score.RoundTied) {
        score.Bonus = BONUS_PER_TRICK * best;
        score.Points[score.RoundWinner] += score.Bonus;
    }
    return score;
}
