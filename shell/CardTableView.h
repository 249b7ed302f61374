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
class CRoundFlow;

// A game's table in a window: the screen its engine moves cards on, and
// what every table does alike: the seat panels, the first showing, a card
// held with the mouse, the keyboard's focus walking the person's hand,
// playing, drawing and passing by key, the playable cards lifted, and the
// moves of the last round. The game places its piles, paints them, and says
// what its rules allow and what playing, drawing and passing are in it.
class CCardTableView : public CView, public CTableScreen, public CGameTable {
public:
    // `yourTurnText`: the game's text under the name of the seat to move.
    CCardTableView(CViewHost& host, CGameDoc& doc, CMoveVerb verb, int yourTurnText);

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
    void OnSize(int width, int height) override;
    // A held card follows the pointer while only its button is down.
    void OnMouseMove(int flags, int x, int y) override;

    // CGameTable
    CView& View() override { return *this; }
    // First showing of the table: places the piles, shows the table and
    // deals the first round.
    void OnInitialUpdate() override;
    void OnMusicNotify(int code) override;
    void RequestStop() override;
    // A held card goes back into the hand before the new game's round.
    void NewRound() override;
    void QuietRestart() override;
    void OfferComputerTurn() override;
    void RepaintTable() override { RepaintAll(); }
    std::vector<std::string> LastRound(int languageBase) const override { return m_roundLog.Lines(languageBase); }
    void SetNewGameKey(std::function<void()> handler) override { m_newGameKey = std::move(handler); }
    void KeepGameIn(const std::string& path) override;

    // The card the keyboard's focus is on, 0 while none shows.
    int FocusedCard() const;
    // The cards shown lifted as playable, in hand order.
    std::vector<int> LiftedCards() const;
    // The marks of the hand the person plays from, as painted now.
    std::vector<CHandMark> Marks() const;
    CRoundLog& RoundLog() { return m_roundLog; }
    // The card of a hand under the point, or 0.
    int HitTestHand(int x, int y) const;
    // The mouse button that holds a card, or 0, and that card.
    int HeldBy() const { return m_heldBy; }
    int HeldCard() const { return m_heldCard; }
    // Where the seat panels are painted.
    CRect PanelArea() const;

protected:
    // CTableScreen: the moves and repaints the engine asks for.
    void ShowMove(CCard& card, int x, int y) override;
    void ShowGlide(CCard& card, int x, int y, int speed) override;
    void PaintPile(const CCardPile& pile) override;
    void PaintPanels() override;
    void PaintAll() override;

    // The round engine the table shows; the game's view sets it once the
    // engine exists.
    void SetRound(CRoundFlow& round) { m_round = &round; }
    // Something runs that the person must not play into: a deal, a computer
    // turn, a pause or a message.
    bool Busy() const;
    bool Dealing() const;
    // The card that moves above the others, 0 for none.
    int MovingCard() const;
    // The piles where the window's size puts them, with their cards.
    virtual void PlacePiles() = 0;
    // Deals the first round (OnInitialUpdate's last step).
    virtual void StartFirstRound();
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
    // A mouse button is pressed: the focus hides; false when the press is
    // dropped because something runs or a card is held already.
    bool AcceptPress();
    // Every hand, the playable cards raised, then the focus's outline.
    void PaintHands(CDrawContext& dc);
    // The table's colour, the seat panels where the painting reaches them,
    // the hands and the draw pile; false while there are no cards to show.
    bool PaintTable(CDrawContext& dc);

    // The card is picked up with `button`: the pointer is captured, the card
    // moves above the others, leaves its hand's row (unless `closeHand` is
    // false) and lies under the pointer.
    void PickUp(int card, int x, int y, int button, bool closeHand = true);
    // The card under the pointer, as it follows it.
    void FollowPointer(int card, int x, int y);
    // The button lets go of its card: the pointer is released. The card, or
    // 0 when that button held none.
    int LetGo(int button);
    // The card let go goes back to its place in the hand, gliding when
    // glides are on, and no longer moves above the others.
    void ReturnToHand(int card);
    // How the card lay in the hand before it was picked up.
    void RestoreCover(int card);
    // The card let go away from where it may go: back into the hand, with
    // the sound of a card put back.
    void PutBack(int card);
    // A command takes over the table while the person holds a card: the card
    // goes back into the hand first, so no deal takes it from under the mouse.
    void ReturnHeldCard();

    // The piles are placed and the cards made: the table can be painted.
    bool m_prepared = false;
    CRect m_client;

private:
    // Repaints where the marks changed since they were last painted.
    void SyncMarks();
    void WalkFocus(int step);
    // The first or the last card of the hand.
    void FocusEnd(bool last);
    void DrawAndFocus();
    int FocusIndex(const CCardList& hand) const;

    void PaintSeatPanel(CDrawContext& dc, int seat);

    CGameDoc& m_document;
    CRoundFlow* m_round = nullptr;
    int m_yourTurnText;
    CRoundLog m_roundLog;
    // The button that holds a card with the mouse (0: none), and how that
    // card lay in its hand.
    int m_heldBy = 0;
    int m_heldCard = 0;
    int m_savedCovered = 0;
    bool m_hurry = false;
    // The person plays with the keys: the focus shows on their turns.
    bool m_keyboard = false;
    // The card in focus; when it left the hand, the one now at its place.
    int m_focusCard = 0;
    int m_focusIndex = 0;
    std::vector<CHandMark> m_shownMarks;
    std::function<void()> m_newGameKey;
};
