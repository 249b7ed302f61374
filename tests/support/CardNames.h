#pragma once

#include <string>
#include <string_view>
#include <vector>

class CCardList;

// Cards written as text, the same in every game: suit K H P X (Karo, Herz,
// Pik, Kreuz: the blocks 1 to 4 of the numbering), then rank 7 8 9 Z B D K
// A, so "H9" is the nine of Herz (card 11) and "XA" the ace of Kreuz (32).
// A name that is none of these throws std::invalid_argument.

// "" stands for no card, 0.
int CardNamed(std::string_view name);
// "-" for no card or any number outside 1-32, so a failing row reads well.
std::string CardName(int card);
// Names apart by blanks, "K8 HZ PK", in the order written.
std::vector<int> CardsNamed(std::string_view names);
// The same sorted, as a hand lies.
std::vector<int> HandNamed(std::string_view names);
std::string CardNames(const std::vector<int>& cards);
// Fills a hand from names, kept sorted as a hand is.
void Deal(CCardList& hand, std::string_view names);
std::string NamesOf(const CCardList& hand);

// A suit letter's block, 1 to 4, and a rank letter's rank code, 6 to 13.
int SuitNamed(char suit);
int RankNamed(char rank);
