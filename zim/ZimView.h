#pragma once

#include "shell/CardTableView.h"
#include "zim/ZimEngine.h"

// Zim's table: places the piles, paints, and turns the mouse and the keys
// into moves of the round engine it owns.
class CZimView : public CCardTableView {
public:
    CZimView(CViewHost& host, CZimDoc& doc, const CStringTable& strings, CFrameState& frame,
                CGameDialogs& dialogs, CSuitChooser chooseSuit);

    // CGameTable
    // First showing of the table: places the piles and deals the first round.
    void OnInitialUpdate() override;
    // Zim's own commands; false for an id that is not the table's.
    bool OnCommand(int id) override;
    void OnMusicNotify(int code) override { m_engine.OnMusicNotify(code); }
    void RequestStop() override { m_engine.StopRequested = true; }
    void NewRound() override;
    void QuietRestart() override;
    void OfferComputerTurn() override;

    void OnPaint(CDrawContext& dc) override;
    void OnSize(int width, int height) override;
    void OnLButtonDown(int flags, int x, int y) override;
    void OnMouseMove(int flags, int x, int y) override;
    void OnLButtonUp(int flags, int x, int y) override;
    // A double click lays the card as the right button does.
    void OnLButtonDblClk(int flags, int x, int y) override;
    void OnRButtonDown(int flags, int x, int y) override;
    void OnRButtonUp(int flags, int x, int y) override;

    void PlacePiles();
    int HitTestHand(int x, int y) const;

    CZimEngine& Engine() { return m_engine; }
    // A card is held with the right button.
    bool RightDragging() const { return m_heldButton == MK_RBUTTON; }

protected:
    CRect PanelArea() const override;
    bool Busy() const override { return m_engine.Busy(); }
    bool Dealing() const override { return m_engine.Dealing(); }
    int MovingCard() const override { return m_engine.MovingCard(); }
    bool MayPlay(int card) const override;
    void PlayCard(int card) override;
    void DrawKey() override;
    void PassKey() override { m_engine.OnNextPlayer(); }
    void CancelHeld() override;

private:
    void PaintSeatPanel(CDrawContext& dc, int seat);
    // Picks up the card under the mouse with `button`: it leaves the hand
    // and follows the mouse until that button is let go.
    void PickUp(int card, int x, int y, bool layoutHand, int button);
    // The button holding a card is let go: the mouse is released; returns the card.
    int LetGo();
    // The left button let go of its card away from the discard pile.
    void DropBack(int card);
    // The rules' check with its messages, then the card laid; false when refused.
    bool QuickLay(int card);
    // A command takes over the table while the person holds a card: the
    // card goes back into the hand first, so no deal or pass takes it from
    // under the mouse.
    void ReturnHeldCard();
    bool PersonsTurn() const;

    CZimDoc& m_doc;
    CFrameState& m_frame;
    CZimEngine m_engine;
    CRect m_client;
    int m_savedCovered = 0;
    // The card a press picked up, and the button holding it (0: none).
    int m_held = 0;
    int m_heldButton = 0;
};
