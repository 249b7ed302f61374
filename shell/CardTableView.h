#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Rect.h"
#include "platform/View.h"
#include "shell/GameTable.h"
#include "shell/HandMark.h"
#include "shell/MoveWords.h"
#include "shell/RoundLog.h"
#include "shell/TableScreen.h"

class CCardList;
class CGameDoc;

// A game's table in a window: the screen its engine moves cards on, and
// what every table does alike: the keyboard's focus walking the person's
// hand, playing, drawing and passing by key, the playable cards lifted, and
// the moves of the last round. The game paints it, says where its seat
// panels lie, what its rules allow and what playing, drawing and passing
// are in it.
class CCardTableView : public CView, public CTableScreen, public CGameTable {
public:
    CCardTableView(CViewHost& host, CGameDoc& doc, CMoveVerb verb);

    // CTableScreen
    void DealDone() override;

    // CView
    bool GlidesHurried() const override { return m_hurry; }
    // Also repaints the marks of the hand when they change with it.
    void Invalidate(const CRect& rect, bool erase) override;
    // Left/Right (Tab, Shift+Tab) walk the hand, Home and End go to its
    // ends, Enter or Space plays the card in focus, D draws, N passes,
    // Escape lets go of a held card and hides the focus, F2 asks for a new
    // game. Dropped while something runs.
    void OnKeyDown(int key) override;
    void OnInputDropped() override { RefusedWhileBusy(); }
    CColor BackgroundColor() const override;

    // CGameTable
    CView& View() override { return *this; }
    void RepaintTable() override { RepaintAll(); }
    std::vector<std::string> LastRound(int languageBase) const override { return m_roundLog.Lines(languageBase); }
    void SetNewGameKey(std::function<void()> handler) override { m_newGameKey = std::move(handler); }

    // The card the keyboard's focus is on, 0 while none shows.
    int FocusedCard() const;
    // The cards shown lifted as playable, in hand order.
    std::vector<int> LiftedCards() const;
    // The marks of the hand the person plays from, as painted now.
    std::vector<CHandMark> Marks() const;
    CRoundLog& RoundLog() { return m_roundLog; }

protected:
    // CTableScreen: the moves and repaints the engine asks for.
    void ShowMove(CCard& card, int x, int y) override;
    void ShowGlide(CCard& card, int x, int y, int speed) override;
    void PaintPile(const CCardPile& pile) override;
    void PaintPanels() override;
    void PaintAll() override;

    // Where the seat panels are painted.
    virtual CRect PanelArea() const = 0;
    // Something runs that the person must not play into: a deal, a computer
    // turn, a pause or a message.
    virtual bool Busy() const = 0;
    virtual bool Dealing() const = 0;
    // The card that moves above the others, 0 for none.
    virtual int MovingCard() const = 0;
    // The seat whose hand the person plays from now, or -1 (a computer's
    // turn, or nothing to play yet). By default the seat to move when a
    // person plays it.
    virtual int SeatToPlay() const;
    // What the rules say of the card now, without sound or message.
    virtual bool MayPlay(int card) const = 0;
    // Plays the card of the hand as a click with the right button does:
    // the rules' check with its messages, then the move.
    virtual void PlayCard(int card) = 0;
    // D: draws where the game has a draw pile.
    virtual void DrawKey() {}
    // N: passes where the game has a next player.
    virtual void PassKey() {}
    // Enter or Space: by default the card in focus is played.
    virtual void ConfirmKey();
    // Escape: a card held with the mouse goes back into the hand.
    virtual void CancelHeld() {}

    // Input while something runs is dropped; a click or key while cards are
    // dealt only speeds the deal up.
    bool RefusedWhileBusy();
    // The mouse is used: the focus hides until the next key.
    void EndKeyboardPlay();
    // Every hand, the playable cards raised, then the focus's outline.
    void PaintHands(CDrawContext& dc);

    // The piles are placed and the cards made: the table can be painted.
    bool m_prepared = false;

private:
    // Repaints where the marks changed since they were last painted.
    void SyncMarks();
    void WalkFocus(int step);
    // The first or the last card of the hand.
    void FocusEnd(bool last);
    void DrawAndFocus();
    int FocusIndex(const CCardList& hand) const;

    CGameDoc& m_document;
    CRoundLog m_roundLog;
    bool m_hurry = false;
    // The person plays with the keys: the focus shows on their turns.
    bool m_keyboard = false;
    // The card in focus; when it left the hand, the one now at its place.
    int m_focusCard = 0;
    int m_focusIndex = 0;
    std::vector<CHandMark> m_shownMarks;
    std::function<void()> m_newGameKey;
};
