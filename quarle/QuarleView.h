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
    // First showing of the table: places the piles and deals the first round.
    void OnInitialUpdate() override;
    // Quarle's own commands: the person's naming; false for any other id.
    bool OnCommand(int id) override;
    void OnMusicNotify(int code) override { m_engine.OnMusicNotify(code); }
    void RequestStop() override { m_engine.StopRequested = true; }
    // The new-game command starts the game afresh.
    void NewRound() override;
    void QuietRestart() override;
    void OfferComputerTurn() override;

    void OnPaint(CDrawContext& dc) override;
    void OnSize(int width, int height) override;
    void OnLButtonDown(int flags, int x, int y) override;
    void OnMouseMove(int flags, int x, int y) override;
    void OnLButtonUp(int flags, int x, int y) override;
    // A double click plays the card as the right button does.
    void OnLButtonDblClk(int flags, int x, int y) override;
    void OnRButtonDown(int flags, int x, int y) override;
    void OnRButtonUp(int flags, int x, int y) override;

    // Piles, trick places and the cards lying on piles to the table's size.
    void PlacePiles();
    int HitTestHand(int x, int y) const;

    CQuarleEngine& Engine() { return m_engine; }
    // The card held with the right button, 0 if none.
    int RightCard() const { return m_rightCard; }

protected:
    CRect PanelArea() const override;
    bool Busy() const override { return m_engine.Busy(); }
    bool Dealing() const override { return m_engine.Dealing(); }
    int MovingCard() const override { return m_engine.MovingCard(); }
    // Cards are played once both are named.
    int SeatToPlay() const override;
    bool MayPlay(int card) const override { return m_engine.Allows(card); }
    void PlayCard(int card) override;
    // Enter names the hitting rank while the person is to name it.
    void ConfirmKey() override;
    void CancelHeld() override;

private:
    void PaintSeatPanel(CDrawContext& dc, int seat);
    // A card of the person whose turn it is, or 0.
    int PlayableCardAt(int x, int y) const;
    // Opens the naming dialog when the person is to name; true if the
    // press was for the naming and goes no further.
    bool PressForNaming();
    // Picks up the card: it leaves the hand and follows the mouse.
    void PickUp(int card, int x, int y);
    void DropOutsideTrickPlace(int card);
    // The card goes back to its place in the hand, without a sound.
    void BackToHand(int card);
    // A command takes over the table while the person holds a card: the
    // card goes back into the hand first, so no deal or naming takes it from
    // under the mouse.
    void ReturnHeldCard();

    CQuarleDoc& m_doc;
    CQuarleEngine m_engine;
    CRect m_client;
    int m_savedCovered = 0;
    // The card held with the left button.
    int m_leftCard = 0;
    int m_rightCard = 0;
};
