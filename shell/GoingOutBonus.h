#pragma once

// The bonus for laying the last card, by the seats still in the round
// (the finishing seat included): 10 for two, 20 for three, 50 for four.
int GoingOutBonus(int seatsInRound);
