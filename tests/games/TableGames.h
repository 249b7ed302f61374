#pragma once

#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/HeadlessTable.h"

// One program as the tests over all three see it: how its table is made, the
// ids of its menus, and where it truly differs from the others.
struct CTableGame {
    const char* name;
    std::function<std::unique_ptr<CHeadlessTable>()> make;

    // The table's own commands that also wait for the computer (Zim: next
    // player), and what makes them do something when nothing runs.
    std::vector<int> tableGuarded;
    std::function<void(CHeadlessTable&)> armTableGuarded;
    // The text refusing a restart while the computer moves.
    int busyText;
    // The back image of each card back 1 to 4.
    std::array<int, 4> backs;
    // A new game zeroes the scores of seats sitting out too, not only of the
    // playing ones.
    bool restartZeroesSittingOut;
    // The first lines the last round shows after the first deal.
    std::vector<std::string> lastRoundStart;

    // Play with the keys. Each case sets up the table and names the card
    // the person then plays; `laid` says whether the rules take it.
    struct CPlayCase {
        const char* why;
        std::function<int(CHeadlessTable&)> arrange;
        bool laid;
    };
    std::vector<CPlayCase> playCases;
    // Sets up a turn of the person with cards in hand to walk, the focus
    // not shown yet; the hand's cards to expect, in order.
    std::function<std::vector<int>(CHeadlessTable&)> arrangeWalk;
    // What the rules allow of the person's card just now.
    std::function<bool(CHeadlessTable&, int card)> mayPlay;
    // Before each of the person's turns in a game played with the keys
    // alone: what the person must do before playing a card (Quarle: name by
    // Enter); true when it did something.
    std::function<bool(CHeadlessTable&)> beforeCard;
    // The game has a draw pile (D) or a next player (N) to end a turn
    // without a card.
    bool drawsOrPasses;
    // Rounds a keyboard game plays, and the person's turns at the most.
    int keyboardRounds;
    int keyboardTurns;
};

inline void PrintTo(const CTableGame& game, std::ostream* out)
{
    *out << game.name;
}

const std::vector<CTableGame>& TableGames();
