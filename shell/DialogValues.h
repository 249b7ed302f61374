#pragma once

#include <array>
#include <string>

// What the players dialog edits, copied in before it opens and taken back
// only after OK.

struct CPlayersValues {
    std::array<std::string, 4> names;
    // Index 0 is the person's seat; the dialog offers no switches for it.
    std::array<int, 4> plays{1, 1, 1, 1};
    std::array<int, 4> computer{0, 1, 1, 1};
};
