#pragma once

#include "shell/CardTableView.h"
#include "shell/GameTable.h"
#include "zim/TabuloEngine.h"

// Zim's table: places the piles, paints, and turns the mouse into moves of
// the round engine it owns.
class CTabuloView : public CCardTableView, public CGameTable {
public:
    CTabuloView(CViewHost& host, CTabuloDoc& doc, const CStringTable& strings, CFrameState& frame,
                CGameDialogs& dialogs, CSuitChooser chooseSuit);

    // CGameTable
    CView& View() override { return *this; }
    // First showing of the table: places the piles and deals the first round.
    void OnInitialUpdate() override;
    // Zim's own commands; false for an id that is not the table's.
    bool OnCommand(int id) override;
    void OnMusicNotify(int code) override { m_engine.OnMusicNotify(code); }
    void RequestStop() override { m_engine.StopRequested = true; }
    void NewRound() override;
    void QuietRestart() override;
    void RepaintTable() override { RepaintAll(); }

    void OnPaint(CDrawContext& dc) override;
    void OnSize(int width, int height) override;
    void OnLButtonDown(int flags, int x, int y) override;
    void OnMouseMove(int flags, int x, int y) override;
    void OnLButtonUp(int flags, int x, int y) override;
    void OnRButtonDown(int flags, int x, int y) override;
    void OnRButtonUp(int flags, int x, int y) override;
    void OnKeyDown(int key) override;
    void OnInputDropped() override { RefusedWhileBusy(); }

    void PlacePiles();
    int HitTestHand(int x, int y) const;


    CTabuloEngine& Engine() { return m_engine; }
    // True only while the whole table is repainted.
    bool PanelsForced() const { return m_forcePanels; }
    // A card is held with the right button.
    bool RightDragging() const { return m_heldButton == MK_RBUTTON; }

protected:
    CRect PanelArea() const override;

private:
    void PaintSeatPanel(CDrawContext& dc, int seat);
    // Picks up the card under the mouse with `button`: it leaves the hand
    // and follows the mouse until that button is let go.
    void PickUp(int card, int x, int y, bool layoutHand, int button);
    // The button holding a card is let go: the mouse is released; returns the card.
    int LetGo();
    // A command takes over the table while the person holds a card: the
    // card goes back into the hand first, so no deal or pass takes it from
    // under the mouse.
    void ReturnHeldCard();
    // Input while something runs is dropped (a click during a deal hurries it).
    bool RefusedWhileBusy();
    bool PersonsTurn() const;

    CTabuloDoc& m_doc;
    CFrameState& m_frame;
    CTabuloEngine m_engine;
    CRect m_client;
    // The piles are placed and the cards made: the table can be painted.
    bool m_prepared = false;
    int m_savedCovered = 0;
    // The card a press picked up, and the button holding it (0: none).
    int m_held = 0;
    int m_heldButton = 0;
};
