#pragma once

#include <string>

#include "cards/CardList.h"

// The number of seats at every table.
constexpr int SEAT_COUNT = 4;

// One seat at the table. Seat 0 is the person at the keyboard.
class CPlayer {
public:
    CPlayer() = default;
    CPlayer(const CPlayer&) = delete;
    CPlayer& operator=(const CPlayer&) = delete;

    // Keeps the hand in ascending card order.
    void AddToHand(int card) { hand.InsertSorted(card); }
    // Throws std::out_of_range when the seat does not hold the card.
    void RemoveFromHand(int card);

    CCardList hand;
    int HandX = 100;
    int HandY = 10;
    int SeatIndex = 0;
    std::string Name;
    int Plays = 1;
    int InRound = 1;
    int Computer = 0;
    int HasDrawn = 0;
    int Tricks = 0;
    int Score = 0;
};
