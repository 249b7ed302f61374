#pragma once

// What the shared commands ask of a game's table.
class CGameTable {
public:
    virtual ~CGameTable() = default;

    // Collects, deals and starts a round.
    virtual void NewRound() = 0;
    // Deals again at once without glides, as after a change of settings.
    virtual void QuietRestart() = 0;
    // Repaints the whole table now, seat panels included.
    virtual void RepaintTable() = 0;
};
