#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "shell/SearchRunner.h"
#include "tests/support/HeadlessTable.h"

// One program as the tests over all three see it: how its table is made, the
// ids of its menus, and where it truly differs from the others.
struct CTableGame {
    const char* name;
    std::function<std::unique_ptr<CHeadlessTable>()> make;

    // The table's own commands that also wait for the computer (Zim: next
    // player), and what makes them do something when nothing runs.
    std::vector<int> tableGuarded = {};
    std::function<void(CHeadlessTable&)> armTableGuarded = nullptr;
    // The text refusing a restart while the computer moves.
    int busyText;
    // The back image of each card back 1 to 4.
    std::array<int, 4> backs;
    // A new game zeroes the scores of seats sitting out too, not only of the
    // playing ones.
    bool restartZeroesSittingOut;
    // The first lines the last round shows after the first deal.
    std::vector<std::string> lastRoundStart;

    // Play with the keys and the mouse. Seats the people who play with
    // the keys, before the first deal.
    std::function<void(CHeadlessTable&)> seatPeople;
    // Each case sets up a turn of the person and names the card then
    // played; `laid` says whether the rules take it.
    struct CPlayCase {
        const char* why;
        std::function<int(CHeadlessTable&)> arrange;
        bool laid;
    };
    std::vector<CPlayCase> playCases;
    // The right button judges the card at its press and again at its
    // release, so a sound greeting the card comes twice (Zim).
    bool rightButtonJudgesTwice = false;
    // A turn of the person with three cards or more in hand.
    std::function<void(CHeadlessTable&)> arrangeHand;
    // A spot of bare table, and where a held card is dropped to play it.
    CHeadlessTable::Spot bareTable;
    std::function<CHeadlessTable::Spot(CHeadlessTable&)> dropSpot;
    // Keys the game has no use for (no draw pile, no next player).
    std::vector<int> idleKeys;
    // The computer's seat 1 is to move next, the person after it.
    std::function<void(CHeadlessTable&)> arrangeComputerTurn;
    // Every computer seat plays strong, searching through `runner`; what is
    // returned keeps the strong player alive.
    std::function<std::shared_ptr<void>(CHeadlessTable&, CSearchRunner runner)> playStrong;
    // What the rules allow of the person's card just now.
    std::function<bool(CHeadlessTable&, int card)> mayPlay;
    // A game played with the keys alone: its rules, what the person must do
    // before playing a card (Quarle: name by Enter; true when it did), the
    // text refusing a card (0: any), whether a turn can end without a card
    // (D, N), and how many rounds to play in at most so many turns.
    std::function<void(CHeadlessTable&)> keyboardRules = nullptr;
    std::function<bool(CHeadlessTable&)> beforeCard = nullptr;
    int refusalText = 0;
    bool drawsOrPasses = false;
    int keyboardRounds = 0;
    int keyboardTurns = 0;
};

inline void PrintTo(const CTableGame& game, std::ostream* out)
{
    *out << game.name;
}

const std::vector<CTableGame>& TableGames();

// A test over the three programs, each with a table of its own.
class TableGameTest : public ::testing::TestWithParam<CTableGame> {
protected:
    void SetUp() override { Fresh(); }
    // A new program start with nothing stored. The old card set must be
    // gone before a new one numbers itself.
    void Fresh()
    {
        m_table.reset();
        m_table = GetParam().make();
    }
    const CTableGame& Game() const { return GetParam(); }
    CHeadlessTable& T() { return *m_table; }
    CGameDoc& Doc() { return m_table->Document(); }

private:
    std::unique_ptr<CHeadlessTable> m_table;
};

inline std::string TableGameName(const ::testing::TestParamInfo<CTableGame>& row)
{
    return row.param.name;
}
