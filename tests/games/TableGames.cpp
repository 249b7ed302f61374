// The three programs as the tests over all of them see them.
#include "tests/games/TableGames.h"

#include "tests/drommel/DrommelFixture.h"
#include "tests/quarle/QuarleFixture.h"
#include "tests/zim/ZimFixture.h"
#include "zim/ZimCommands.h"

const std::vector<CTableGame>& TableGames()
{
    static const std::vector<CTableGame> games = {
        {
            .name = "Zim",
            .make = [] { return std::make_unique<CZimTable>(); },
            // Passing the turn waits for the computer as a restart does; the
            // person has drawn, so it would otherwise pass.
            .tableGuarded = {ID_NEXT_PLAYER, ID_NEXT_PLAYER_EN},
            .armTableGuarded = [](CHeadlessTable& table) { table.Document().Current().HasDrawn = 1; },
            .busyText = 1137,
            .backs = {130, 196, 197, 198},
            .restartZeroesSittingOut = false,
            .lastRoundStart = {"Runde 1", "Es spielen: Peter, Frank, Tina, Linda", "Peter bekommt 5 Karten"},
        },
        {
            .name = "Quarle",
            .make = [] { return std::make_unique<CQuarleTable>(); },
            .busyText = 1100,
            .backs = {197, 138, 139, 140},
            .restartZeroesSittingOut = true,
            .lastRoundStart = {"Runde 1", "Es spielen: Peter, Frank, Tina, Linda", "Peter bekommt 6 Karten"},
        },
        {
            .name = "Drommel",
            .make = [] { return std::make_unique<CDrommelTable>(); },
            .busyText = 1100,
            .backs = {197, 138, 139, 140},
            .restartZeroesSittingOut = false,
            .lastRoundStart = {"Runde 1", "Es spielen: Peter, Frank, Tina, Linda", "Peter bekommt 5 Karten"},
        },
    };
    return games;
}
