#pragma once

#include <array>

// Which pictures a program shows in the results dialog and of places 1 to 4 of the ranking
// list, by resource number. The winner's picture serves both dialogs.
struct CStandingsPictures {
    int results;
    std::array<int, 4> places;
};

// Logical size in pixels of the winner's picture and of the other places'.
constexpr int WINNER_PICTURE_SIZE = 150;
constexpr int PLACE_PICTURE_SIZE = 120;
