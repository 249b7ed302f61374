#pragma once

#include <array>

#include "quarle/Trick.h"
#include "quarle/TrickStanding.h"
#include "shell/CardMask.h"

// A Quarle round reduced to what its rules and the normal computer player
// look at, so that the strong player can play it out thousands of times.
// Its steps follow the engine's (QuarleNaming.cpp, QuarleTrick.cpp,
// QuarleScoring.cpp).
struct CQuarleSim {
    bool ruleTrumpOnTrump = true;
    bool ruleTrickPoints = true;
    std::array<CCardMask, SEAT_COUNT> hands{};
    std::array<bool, SEAT_COUNT> plays{};
    int current = 0;
    // 0 while not named yet.
    int hittingRank = 0;
    int trumpSuit = 0;
    CTrick trick;
    CTrickStanding standing;
    std::array<int, SEAT_COUNT> tricks{};
    bool over = false;

    // The current seat's cards the rules allow now.
    CCardMask Legal() const;
    // The normal computer player's card, hitting rank and trump.
    int NormalCard() const;
    int NormalHittingRank() const;
    int NormalTrump() const;

    // The current seat names the hitting rank; the next names trump as the
    // normal player does, and the seat after it leads.
    void NameHittingRank(int rank);
    // The current seat names trump; the next seat leads.
    void NameTrump(int suit);
    void Play(int card);
    // The normal player for every seat until the round ends.
    void PlayOut();
    // What the round earned each seat: trick points and the bonus.
    std::array<int, SEAT_COUNT> Points() const;

private:
    void NextSeat();
    int PlayingSeats() const;
};
