#pragma once

#include <array>

// The words for the named hitting rank and trump, in the deck the table
// shows: the German-suited deck says Unter, Ober, Schellen, Gras and Eichel
// in both languages. All answers are German text numbers.

// Status pane 1: "Schlagkarte: ..." for rank 6-13, "not selected" for 0.
int HittingRankStatusText(int rank, bool bavarian);
// Status pane 2: "Trumpf ist: ..." for suit 1-4, "not selected" for 0.
int TrumpStatusText(int suit, bool bavarian);
// A radio button's word for rank 6-13 or suit 1-4.
int RankNameText(int rank, bool bavarian);
int SuitNameText(int suit, bool bavarian);

// The dialogs' radio buttons from top to bottom: every rank from seven to
// ace; the suits Herz, Karo, Kreuz, Pik.
inline constexpr std::array<int, 8> HITTING_RANK_RADIOS = {6, 7, 8, 9, 10, 11, 12, 13};
inline constexpr std::array<int, 4> TRUMP_RADIOS = {2, 1, 4, 3};
