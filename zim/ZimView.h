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
    // Zim's own commands; false for an id that is not the table's.
    bool OnCommand(int id) override;

    void OnPaint(CDrawContext& dc) override;
    void OnLButtonDown(int flags, int x, int y) override;
    void OnLButtonUp(int flags, int x, int y) override;
    // A double click lays the card as the right button does.
    void OnLButtonDblClk(int flags, int x, int y) override;
    void OnRButtonDown(int flags, int x, int y) override;
    void OnRButtonUp(int flags, int x, int y) override;

    void PlacePiles() override;

    CZimEngine& Engine() { return m_engine; }
    // A card is held with the right button.
    bool RightDragging() const { return HeldBy() == MK_RBUTTON; }

protected:
    bool MayPlay(int card) const override;
    void PlayCard(int card) override;
    void DrawKey() override;
    void PassKey() override { m_engine.OnNextPlayer(); }
    void CancelHeld() override;

private:
    // The left button let go of its card away from the discard pile.
    void DropBack(int card);
    // The rules' check with its messages, then the card laid; false when refused.
    bool QuickLay(int card);
    bool PersonsTurn() const;

    CZimDoc& m_doc;
    CFrameState& m_frame;
    CZimEngine m_engine;
};
