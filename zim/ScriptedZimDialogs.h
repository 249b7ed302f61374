#pragma once

#include <deque>

#include "zim/ZimDialogs.h"

// Dialogs answered from a script, for tests and headless play.
class CScriptedZimDialogs : public CZimDialogs {
public:
    int ChooseSuit(int) override
    {
        ++suitDialogs;
        if (suits.empty())
            return 1;
        int suit = suits.front();
        suits.pop_front();
        return suit;
    }
    void ShowGameResults() override { ++gameResults; }

    std::deque<int> suits;
    int suitDialogs = 0;
    int gameResults = 0;
};
