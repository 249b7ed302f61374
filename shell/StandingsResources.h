#pragma once

#include <array>

// The pictures of the results dialog and of places 1 to 4 of the ranking
// list, by resource number. The winner's picture serves both dialogs.
struct CStandingsPictures {
    int results;
    std::array<int, 4> places;
};

constexpr CStandingsPictures ZIM_STANDINGS_PICTURES{190, {190, 192, 193, 194}};
constexpr CStandingsPictures QUARLE_STANDINGS_PICTURES{196, {196, 135, 136, 137}};
constexpr CStandingsPictures DROMMEL_STANDINGS_PICTURES{196, {196, 135, 136, 137}};

// Logical size in pixels of the winner's picture and of the other places'.
constexpr int WINNER_PICTURE_SIZE = 150;
constexpr int PLACE_PICTURE_SIZE = 120;
