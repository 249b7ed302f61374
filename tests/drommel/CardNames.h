#pragma once

#include <string>

class CCardList;

// Cards as text: suit K (Karo), H (Herz), P (Pik), X (Kreuz), then rank
// 7 8 9 Z B D K A, so "H9" is the nine of hearts and "KK" the king of
// diamonds. "" stands for no card (0).
int CardNamed(const std::string& name);
std::string NameOfCard(int card);
// Fills hand from names separated by blanks, keeping it sorted as a hand is.
void Deal(CCardList& hand, const std::string& names);
std::string NamesOf(const CCardList& hand);
