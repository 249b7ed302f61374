/*
 * Looks up a fixed bonus; any other count gives 0.
 */
#include "shell/GoingOutBonus.h"

int GoingOutBonus(int seatsInRound)
{
    switch (seatsInRound) {
    case 2:
        return 10;
    case 3:
        return 20;
    case 4:
        return 50;
    default:
        return 0;
    }
}
