#pragma once

#include <vector>

#include "shell/StandingsView.h"

// Records what the end-of-game dialogs would have shown; for tests and
// headless play.
class CScriptedStandingsView : public CStandingsView {
public:
    struct Shown {
        CStandings standings;
        int languageBase;
    };

    void ShowResults(const CStandings& standings, int languageBase) override
    {
        results.push_back({standings, languageBase});
    }
    void ShowRanking(const CStandings& standings, int languageBase) override
    {
        rankings.push_back({standings, languageBase});
    }

    std::vector<Shown> results;
    std::vector<Shown> rankings;
};
