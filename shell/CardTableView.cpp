/*
 * Shows the engine's moves on the screen and lets a person play with the keys. Marks() works out
 * afresh which cards are lifted or in focus, from the hand, the rules and the keyboard state;
 * SyncMarks() compares that with m_shownMarks and repaints what differs. Key handlers therefore
 * only change the focus fields, and OnKeyDown() syncs once at its end. The round must be set
 * before keys arrive, because Busy() goes through m_round.
 */
#include "shell/CardTableView.h"

#include <algorithm>

#include "cards/Card.h"
#include "cards/CardPile.h"
#include "platform/Keys.h"
#include "platform/Platform.h"
#include "shell/GameDoc.h"
#include "shell/RoundFlow.h"

CCardTableView::CCardTableView(CViewHost& host, CGameDoc& doc, CMoveVerb verb, int yourTurnText)
    : CView(host), m_document(doc), m_yourTurnText(yourTurnText), m_roundLog(doc, verb)
{
    m_roundLog.onNotice = [this](const std::string& text) {
        m_document.platform.SetStatusText(0, text);
        m_document.platform.UpdateStatusBar();
    };
    m_roundLog.onNoticeEnd = [this] {
        // m_round is null until SetRound() is called; the pane is emptied in that case.
        m_document.platform.SetStatusText(0, m_round != nullptr ? m_round->FirstPaneText() : std::string());
        m_document.platform.UpdateStatusBar();
    };
}

void CCardTableView::ShowMove(CCard& card, int x, int y)
{
    card.MoveTo(*this, x, y);
}

// In a hurry the card jumps to its place instead of gliding. RefusedWhileBusy() sets that state
// during a deal and DealDone() ends it.
void CCardTableView::ShowGlide(CCard& card, int x, int y, int speed)
{
    if (m_hurry)
        card.MoveTo(*this, x, y);
    else
        card.Glide(*this, x, y, speed);
}

void CCardTableView::PaintPile(const CCardPile& pile)
{
    pile.Invalidate(*this);
}

void CCardTableView::PaintPanels()
{
    Invalidate(PanelArea(), false);
    UpdateWindow();
}

// The marks are synced before the window is updated, so their areas are invalidated in time for
// the same update.
void CCardTableView::PaintAll()
{
    InvalidateAll(true);
    SyncMarks();
    UpdateWindow();
}

// Marks() is empty during a deal, so the lifted cards and the focus can first appear here.
void CCardTableView::DealDone()
{
    m_hurry = false;
    SyncMarks();
}

CColor CCardTableView::BackgroundColor() const
{
    return m_document.Common().BackgroundColor;
}

bool CCardTableView::RefusedWhileBusy()
{
    if (!Busy())
        return false;
    // Nothing is kept for later; a click or key while cards are dealt
    // only speeds the deal up.
    if (Dealing())
        m_hurry = true;
    return true;
}

// ---- the marks --------------------------------------------------------------

int CCardTableView::SeatToPlay() const
{
    return m_document.Current().Computer == 0 ? m_document.CurrentSeat : -1;
}

// Needs a hand with at least one card, since the clamp's upper bound would otherwise be -1. If the
// focus was on index 4 of five cards and that card has gone, the index becomes 3, the new last
// card.
int CCardTableView::FocusIndex(const CCardList& hand) const
{
    int index = hand.IndexOf(m_focusCard);
    return index >= 0 ? index : std::clamp(m_focusIndex, 0, hand.GetCount() - 1);
}

std::vector<CHandMark> CCardTableView::Marks() const
{
    bool lift = m_document.Play.ShowPlayable != 0;
    // m_prepared is tested before Dealing(), so the round is not asked before the table's first
    // showing.
    if ((!lift && !m_keyboard) || !m_prepared || Dealing())
        return {};
    int seat = SeatToPlay();
    if (seat < 0)
        return {};
    const CCardList& hand = m_document.Seat(seat).hand;
    if (hand.GetCount() == 0)
        return {};
    // Without the keyboard this is 0, which matches no card in the hand, as card numbers start at
    // 1.
    int focused = m_keyboard ? hand.GetAt(FocusIndex(hand)) : 0;
    int moving = MovingCard();
    std::vector<CHandMark> marks;
    hand.ForEach([&](int number) {
        if (number == moving)
            return;
        const CCard& card = m_document.Card(number);
        CHandMark mark{number, card.x, card.y, card.Width(1), lift && MayPlay(number), number == focused};
        if (mark.lifted || mark.focused)
            marks.push_back(mark);
    });
    return marks;
}

int CCardTableView::FocusedCard() const
{
    for (const CHandMark& mark : Marks()) {
        if (mark.focused)
            return mark.card;
    }
    return 0;
}

// The order follows Marks(), which walks the hand from its first card.
std::vector<int> CCardTableView::LiftedCards() const
{
    std::vector<int> lifted;
    for (const CHandMark& mark : Marks()) {
        if (mark.lifted)
            lifted.push_back(mark.card);
    }
    return lifted;
}

// Any repaint may follow a change in the hand or the turn, so the marks are checked along with it.
void CCardTableView::Invalidate(const CRect& rect, bool erase)
{
    CView::Invalidate(rect, erase);
    SyncMarks();
}

void CCardTableView::SyncMarks()
{
    std::vector<CHandMark> marks = Marks();
    if (marks == m_shownMarks)
        return;
    int left = PanelArea().right;
    // The base class's Invalidate is called on purpose: the override calls SyncMarks() again, and
    // with m_shownMarks not yet updated that would recurse without end. Old areas are repainted to
    // remove marks, new ones to show them.
    for (const CHandMark& mark : m_shownMarks)
        CView::Invalidate(mark.Area(left), false);
    for (const CHandMark& mark : marks)
        CView::Invalidate(mark.Area(left), false);
    m_shownMarks = std::move(marks);
}

// A lifted card is only drawn higher; its stored position does not change. Outlines wait until all
// the hands are drawn, so that no neighbouring card covers them.
void CCardTableView::PaintHands(CDrawContext& dc)
{
    std::vector<CHandMark> marks = Marks();
    int moving = MovingCard();
    auto markOf = [&](int number) -> const CHandMark* {
        for (const CHandMark& mark : marks) {
            if (mark.card == number)
                return &mark;
        }
        return nullptr;
    };
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        m_document.Seat(seat).hand.ForEach([&](int number) {
            // The moving card is drawn once, above everything, by the game.
            if (number == moving)
                return;
            const CCard& card = m_document.Card(number);
            const CHandMark* mark = markOf(number);
            if (mark != nullptr && mark->lifted)
                dc.DrawImage(card.ShownImage(), card.x, mark->Drawn().top, card.Width(1));
            else
                card.Draw(dc);
        });
    }
    for (const CHandMark& mark : marks) {
        if (mark.focused)
            mark.PaintOutline(dc, PanelArea().right);
    }
}

// ---- the keys ---------------------------------------------------------------

void CCardTableView::OnKeyDown(int key)
{
    // F2 is the new-game command and answers as the menu does, busy or not.
    if (key == VK_F2) {
        // The handler is optional; without one F2 does nothing.
        if (m_newGameKey)
            m_newGameKey();
        return;
    }
    if (RefusedWhileBusy())
        return;
    // Escape comes before the test for a moving card, because it is the key that must still work
    // while the mouse holds one.
    if (key == VK_ESCAPE) {
        CancelHeld();
        EndKeyboardPlay();
        return;
    }
    // The mouse holds a card: the other keys wait until it is let go.
    if (MovingCard() != 0)
        return;
    switch (key) {
    case VK_LEFT:
    case VK_BACKTAB:
        WalkFocus(-1);
        break;
    case VK_RIGHT:
    case VK_TAB:
        WalkFocus(1);
        break;
    case VK_HOME:
    case VK_END:
        FocusEnd(key == VK_END);
        break;
    case VK_RETURN:
    case VK_SPACE:
        ConfirmKey();
        break;
    case 'D':
        m_keyboard = true;
        DrawAndFocus();
        break;
    case 'N':
        m_keyboard = true;
        PassKey();
        break;
    default:
        break;
    }
    // One sync covers whatever the key changed: the focus, the keyboard state or the hand.
    SyncMarks();
}

void CCardTableView::EndKeyboardPlay()
{
    m_keyboard = false;
    SyncMarks();
}

void CCardTableView::WalkFocus(int step)
{
    int seat = SeatToPlay();
    // The first key only shows where the focus is.
    bool shown = m_keyboard;
    m_keyboard = true;
    if (seat < 0 || !shown)
        return;
    const CCardList& hand = m_document.Seat(seat).hand;
    int count = hand.GetCount();
    if (count == 0)
        return;
    // Adding count keeps the sum from going negative, so the walk wraps: with five cards, one step
    // left from index 0 gives (0 - 1 + 5) % 5 = 4.
    m_focusIndex = (FocusIndex(hand) + step + count) % count;
    m_focusCard = hand.GetAt(m_focusIndex);
}

// Unlike WalkFocus(), this moves the focus even when it was hidden before.
void CCardTableView::FocusEnd(bool last)
{
    m_keyboard = true;
    int seat = SeatToPlay();
    if (seat < 0)
        return;
    const CCardList& hand = m_document.Seat(seat).hand;
    if (hand.GetCount() == 0)
        return;
    m_focusIndex = last ? hand.GetCount() - 1 : 0;
    m_focusCard = hand.GetAt(m_focusIndex);
}

void CCardTableView::ConfirmKey()
{
    int card = FocusedCard();
    if (card == 0) {
        // Nothing was in focus yet: it shows first, so no card is played
        // unseen.
        m_keyboard = true;
        return;
    }
    // A card in focus comes from Marks(), which is empty without a seat to play, so the seat needs
    // no test here. The index is stored before the card is played: once it has left the hand,
    // FocusIndex() falls back to that place.
    int seat = SeatToPlay();
    m_focusIndex = m_document.Seat(seat).hand.IndexOf(card);
    m_focusCard = card;
    PlayCard(card);
}

void CCardTableView::DrawAndFocus()
{
    int seat = SeatToPlay();
    if (seat < 0)
        return;
    // The hand is noted before the draw so that the new card can be told by its absence from the
    // list. If nothing was drawn the focus stays; if several cards came, the last in hand order
    // gets it.
    std::vector<int> before;
    m_document.Seat(seat).hand.ForEach([&](int number) { before.push_back(number); });
    // The seat found above is used afterwards too, so the same hand is compared even if the draw
    // moves the turn on.
    DrawKey();
    // The focus goes to the card just drawn, ready to be laid.
    const CCardList& hand = m_document.Seat(seat).hand;
    hand.ForEach([&](int number) {
        if (std::find(before.begin(), before.end(), number) == before.end()) {
            m_focusCard = number;
            m_focusIndex = hand.IndexOf(number);
        }
    });
}
