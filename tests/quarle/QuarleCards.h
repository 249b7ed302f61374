#pragma once

#include <string_view>
#include <vector>

#include "cards/CardList.h"
#include "quarle/Trick.h"
#include "tests/support/CardNames.h"

// A hand built from names. Card lists do not copy, so it is filled in place.
struct HandOf {
    explicit HandOf(std::string_view names);
    explicit HandOf(const std::vector<int>& numbers);
    CCardList cards;
};

// A trick from names in play order, led by `leader`, the next seats round
// the table playing after it.
CTrick TrickOf(std::string_view names, int leader = 0);
// The same with each card's seat given, for tables with a seat left empty.
CTrick TrickOf(std::string_view names, const std::vector<int>& seats);
