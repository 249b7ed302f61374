#pragma once

#include <array>

#include "zim/ZimSettings.h"

// What Zim's turn rules look at when a card is to be laid: the card on top
// of the discard pile and the state of the turn.
struct CZimTurn {
    int topSuit = 0; // 0: the discard pile is empty
    int topRank = 0;
    int wishedSuit = 0;
    int pendingDraws = 0;
    bool sevenActive = false;
    bool eightServed = false;
    bool firstJackFree = false;
    // The seat drew in this very click, or drew at all this turn.
    bool drawnThisClick = false;
    bool hasDrawn = false;
};

// The rules' answer to a card. A refused card plays the "wrong" sound before
// each of its messages (German text numbers, in the order shown); a seven
// laid on a seven is greeted with its sound after the first message, also
// when another rule refuses it.
struct CLayVerdict {
    bool legal = true;
    std::array<int, 2> refusals{};
    bool sevenOnSeven = false;
    // The refused card glides back into the hand at once.
    bool backToHand = false;
};

CLayVerdict JudgeLay(const CZimTurn& turn, const CZimSettings& rules, int suit, int rank);
