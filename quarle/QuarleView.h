#pragma once

#include "quarle/QuarleEngine.h"
#include "shell/CardTableView.h"

// Quarle's table: places the piles, paints, and turns the mouse and the keys
// into moves of the round engine it owns. A card is played by dragging it
// onto the seat's trick place, by a click with the right button, a double
// click or Enter; a click or Enter while the person is to name the hitting
// rank opens that dialog.
class CQuarleView : public CCardTableView {
public:
    CQuarleView(CViewHost& host, CQuarleDoc& doc, const CStringTable& strings, CFrameState& frame,
                CGameDialogs& dialogs, CNamer namer);

    // CGameTable
    // Quarle's own commands: the person's naming; false for any other id.
    bool OnCommand(int id) override;

    void OnPaint(CDrawContext& dc) override;
    void OnLButtonDown(int flags, int x, int y) override;
    void OnLButtonUp(int flags, int x, int y) override;
    // A double click plays the card as the right button does.
    void OnLButtonDblClk(int flags, int x, int y) override;
    void OnRButtonDown(int flags, int x, int y) override;
    void OnRButtonUp(int flags, int x, int y) override;

    // Piles, trick places and the cards lying on piles to the table's size.
    void PlacePiles() override;

    CQuarleEngine& Engine() { return m_engine; }
    // The card held with the right button, 0 if none.
    int RightCard() const { return HeldBy() == MK_RBUTTON ? HeldCard() : 0; }

protected:
    // Cards are played once both are named.
    int SeatToPlay() const override;
    bool MayPlay(int card) const override { return m_engine.Allows(card); }
    void PlayCard(int card) override;
    // Enter names the hitting rank while the person is to name it.
    void ConfirmKey() override;
    void CancelHeld() override;

private:
    // A card of the person whose turn it is, or 0.
    int PlayableCardAt(int x, int y) const;
    // Opens the naming dialog when the person is to name; true if the
    // press was for the naming and goes no further.
    bool PressForNaming();

    CQuarleDoc& m_doc;
    CQuarleEngine m_engine;
};
