#pragma once

#include <functional>
#include <string>
#include <vector>

class CView;

// A game's table as the shell drives it: the window shows its view, the
// shared commands restart its round, the menus reach its own commands.
class CGameTable {
public:
    virtual ~CGameTable() = default;

    virtual CView& View() = 0;
    // The first showing: piles placed, the first round dealt, music started.
    virtual void OnInitialUpdate() = 0;
    // The game's own commands; false for an id that is not the game's.
    virtual bool OnCommand(int id) = 0;
    // The background tune's end (played through, aborted, unplayable).
    virtual void OnMusicNotify(int code) = 0;
    // Leaves every running computer turn at its next step, as when closing.
    virtual void RequestStop() = 0;

    // Collects, deals and starts a round (also after a stop).
    virtual void NewRound() = 0;
    // Deals again at once without glides, as after a change of settings.
    virtual void QuietRestart() = 0;
    // Repaints the whole table now, seat panels included.
    virtual void RepaintTable() = 0;
    // The computer takes the turn if it plays the seat whose turn it is and
    // nothing else runs: how a table the computer plays alone goes on.
    virtual void OfferComputerTurn() = 0;

    // The moves of the last round in words, a line each.
    virtual std::vector<std::string> LastRound(int languageBase) const = 0;
    // The game in progress is kept at `path` and resumed from it at start.
    virtual void KeepGameIn(const std::string& path) = 0;
    // What F2 on the table does: the new-game command with its question.
    virtual void SetNewGameKey(std::function<void()> handler) = 0;
};
