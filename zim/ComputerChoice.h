#pragma once

class CZimDoc;

namespace zim {

// How a computer seat picks its move, from the document alone.

// Result of ChooseCard besides a card number.
constexpr int CHOICE_DRAW = -1;
constexpr int CHOICE_PASS_EIGHT = -2;

// First card of the current seat's hand matching suit and rank (0 = any), or -1.
int FindInHand(const CZimDoc& doc, int suit, int rank);
// The card to lay, CHOICE_DRAW, or CHOICE_PASS_EIGHT.
int ChooseCard(const CZimDoc& doc);
// The suit the current seat holds most of (ties to Herz, Karo, Kreuz, Pik).
int MostHeldSuit(const CZimDoc& doc);

} // namespace zim
