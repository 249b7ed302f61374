#pragma once

#include "shell/Standings.h"

// The two modal dialogs of the end of a game: the results and the ranking
// list. Both return when the person has closed them.
class CStandingsView {
public:
    virtual ~CStandingsView() = default;

    virtual void ShowResults(const CStandings& standings, int languageBase) = 0;
    virtual void ShowRanking(const CStandings& standings, int languageBase) = 0;
};
