#pragma once

#include "shell/Ranking.h"

// The end of a game, in every program: the results dialog with the seats in
// order of their scores, then the question whether to enter them into the
// ranking list, which on Yes is updated and shown. The scores are left as
// they are; the game resets them afterwards.
void ShowGameResults(const CRankingServices& services, const CSeatScores& seats);
