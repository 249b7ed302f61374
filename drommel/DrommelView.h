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
    // Drommel has no commands of its own; the shared ones are the shell's.
    bool OnCommand(int) override { return false; }

    void OnPaint(CDrawContext& dc) override;
    void OnLButtonDown(int flags, int x, int y) override;
    void OnLButtonUp(int flags, int x, int y) override;
    // A double click lays the card as the right button does.
    void OnLButtonDblClk(int flags, int x, int y) override;
    void OnRButtonDown(int flags, int x, int y) override;
    void OnRButtonUp(int flags, int x, int y) override;

    // Both piles where the window's size puts them, with their cards.
    void PlacePiles() override;

    CDrommelEngine& Engine() { return m_engine; }

protected:
    // The first deal runs as one sequence: nothing restarts it halfway.
    void StartFirstRound() override;
    bool MayPlay(int card) const override { return m_engine.Verdict(card).legal; }
    void PlayCard(int card) override;
    // D ends the turn at the draw pile.
    void DrawKey() override;
    void CancelHeld() override;

private:
    // The person to move may take this card of theirs now.
    bool MayPickUp(int card) const;
    // The rules' check with its messages, then the card laid; false when refused.
    bool QuickLay(int card);

    CDrommelDoc& m_doc;
    CDrommelEngine m_engine;
};
