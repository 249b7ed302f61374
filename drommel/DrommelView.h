#pragma once

#include "drommel/DrommelEngine.h"
#include "shell/CardTableView.h"

// Drommel's table: places the piles, paints, and turns the mouse and the
// keys into moves of the round engine it owns. Only the person whose turn it
// is plays, and only while nothing else is under way.
class CDrommelView : public CCardTableView {
public:
    CDrommelView(CViewHost& host, CDrommelDoc& doc, const CStringTable& strings, CFrameState& frame,
                 CGameDialogs& dialogs);

    // CGameTable
    // First showing of the table: places the piles, deals the first round
    // and starts the music.
    void OnInitialUpdate() override;
    // Drommel has no commands of its own; the shared ones are the shell's.
    bool OnCommand(int) override { return false; }
    void OnMusicNotify(int code) override { m_engine.OnMusicNotify(code); }
    void RequestStop() override { m_engine.StopRequested = true; }
    void NewRound() override { m_engine.NewRound(); }
    void QuietRestart() override { m_engine.QuietRestart(); }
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

    // Both piles where the window's size puts them, with their cards.
    void PlacePiles();
    // The card of a hand under the point, or 0.
    int HitTestHand(int x, int y) const;

    CDrommelEngine& Engine() { return m_engine; }
    // The mouse button that holds a card, or 0.
    int HeldBy() const { return m_heldBy; }

protected:
    CRect PanelArea() const override;
    bool Busy() const override { return m_engine.Busy(); }
    bool Dealing() const override { return m_engine.Dealing(); }
    int MovingCard() const override { return m_engine.MovingCard(); }
    bool MayPlay(int card) const override { return m_engine.Verdict(card).legal; }
    void PlayCard(int card) override;
    // D ends the turn at the draw pile.
    void DrawKey() override;
    void CancelHeld() override;

private:
    void PaintSeatPanel(CDrawContext& dc, int seat);
    // The person to move may take this card of theirs now.
    bool MayPickUp(int card) const;
    // The card leaves the hand and follows the mouse.
    void PickUp(int card, int x, int y, int button);
    // Lets go of the held card: true when there was one.
    bool Release(int button);
    // The held card goes back into the hand.
    void DropBack(int card, bool withSound);
    // The rules' check with its messages, then the card laid; false when refused.
    bool QuickLay(int card);

    CDrommelDoc& m_doc;
    CDrommelEngine m_engine;
    CRect m_client;
    int m_savedCovered = 0;
    int m_heldBy = 0;
};
