#pragma once

#include <functional>
#include <string>

// What a naming dialog shows: which choice, the prompt ("Peter darf
// bestimmen, ..."), the preselected rank (6-13) or suit (1-4), and whether
// the person only looks at the computer's choice.
struct CNamingRequest {
    enum class CWhat { HittingRank, Trump };

    CWhat what = CWhat::HittingRank;
    std::string prompt;
    int preselected = 0;
    bool readOnly = false;
    int languageBase = 0;
    // The deck the table shows, for the words of the radio buttons.
    bool bavarian = false;
};

// Shows the dialog and answers the value of the radio checked at OK; any
// other way of closing it keeps the preselection.
using CNamer = std::function<int(const CNamingRequest&)>;
