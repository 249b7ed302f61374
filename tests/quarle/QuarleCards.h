#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cards/CardList.h"
#include "quarle/Trick.h"

// Cards written as text: suit K H P X (Karo, Herz, Pik, Kreuz, suits 1 to
// 4), rank 7 8 9 Z B D K A (seven to ace). "HZ" is the ten of Herz.
int SuitNamed(char suit);
int RankNamed(char rank);
int CardNamed(std::string_view name);
// "-" for NO_CARD, so a failing row prints readably.
std::string CardName(int card);
// Names separated by blanks: "K8 HZ PK".
std::vector<int> CardsNamed(std::string_view names);
std::string CardNames(const std::vector<int>& cards);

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
