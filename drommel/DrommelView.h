#pragma once

#include "drommel/DrommelEngine.h"
#include "shell/CardTableView.h"
#include "shell/GameTable.h"

// Drommel's table: places the piles, paints, and turns the mouse into moves
// of the round engine it owns. Only the person whose turn it is plays with
// the mouse, and only while nothing else is under way.
class CDrommelView : public CCardTableView, public CGameTable {
public:
    CDrommelView(CViewHost& host, CDrommelDoc& doc, const CStringTable& strings, CFrameState& frame,
                 CGameDialogs& dialogs);

    // CGameTable
    CView& View() override { return *this; }
    // First showing of the table: places the piles, deals the first round
    // and starts the music.
    void OnInitialUpdate() override;
    // Drommel has no commands of its own; the shared ones are the shell's.
    bool OnCommand(int) override { return false; }
    void OnMusicNotify(int code) override { m_engine.OnMusicNotify(code); }
    void RequestStop() override { m_engine.StopRequested = true; }
    void NewRound() override { m_engine.NewRound(); }
    void QuietRestart() override { m_engine.QuietRestart(); }
    void RepaintTable() override { RepaintAll(); }
    void OfferComputerTurn() override;

    void OnPaint(CDrawContext& dc) override;
    void OnSize(int width, int height) override;
    void OnLButtonDown(int flags, int x, int y) override;
    void OnMouseMove(int flags, int x, int y) override;
    void OnLButtonUp(int flags, int x, int y) override;
    void OnRButtonDown(int flags, int x, int y) override;
    void OnRButtonUp(int flags, int x, int y) override;
    void OnKeyDown(int key) override;
    void OnInputDropped() override { RefusedWhileBusy(); }

    // Both piles where the window's size puts them, with their cards.
    void PlacePiles();
    // The card of a hand under the point, or 0.
    int HitTestHand(int x, int y) const;

    CDrommelEngine& Engine() { return m_engine; }
    // The mouse button that holds a card, or 0.
    int HeldBy() const { return m_heldBy; }

protected:
    CRect PanelArea() const override;

private:
    void PaintSeatPanel(CDrawContext& dc, int seat);
    // The person to move may take this card of theirs now.
    bool MayPickUp(int card) const;
    // The card leaves the hand and follows the mouse.
    void PickUp(int card, int x, int y, int button);
    // Lets go of the held card: true when there was one.
    bool Release(int button);
    // Input while something runs is dropped (a click during a deal hurries it).
    bool RefusedWhileBusy();

    CDrommelDoc& m_doc;
    CDrommelEngine m_engine;
    CRect m_client;
    // The piles are placed and the cards made: the table can be painted.
    bool m_prepared = false;
    int m_savedCovered = 0;
    int m_heldBy = 0;
};
