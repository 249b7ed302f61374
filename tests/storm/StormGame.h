#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Qt
#include <QPoint>

#include "tests/support/CardCensus.h"

struct CGameProgram;
class CGameDoc;
class CGameTable;

// What an input storm needs to know of one game besides its window.
struct CStormGame {
    const char* name;
    const CGameProgram& (*program)();
    // Every card's place, the one the game moves just now among them; the
    // game's own rules about them add their faults.
    std::function<CCardCensus(const CGameDoc& doc, CGameTable& table)> census;
    // A round runs that the person must not play into (deal, computer turn).
    std::function<bool(CGameTable& table)> busy;
    // Where a person would click: their own cards and the piles.
    std::function<std::vector<QPoint>(const CGameDoc& doc)> spots;
};

const std::vector<CStormGame>& StormGames();

inline void PrintTo(const CStormGame& game, std::ostream* out)
{
    *out << game.name;
}
