/*
 * Paints the table and turns presses, keys and commands into calls on the round engine. A press
 * first serves the naming; only when hitting rank and trump are both named does it look for a card
 * of the person on turn. That card stays held from PickUp until LetGo, and the release either
 * plays it through the engine or puts it back. The engine refuses a card with a message, so the
 * handlers ask IsLegal only when a play is really meant. Painting reads the engine's moving card
 * to know what to draw on top.
 */
#include "quarle/QuarleView.h"

#include <string>

#include "cards/CardStyle.h"
#include "platform/Platform.h"
#include "quarle/QuarleCommands.h"
#include "quarle/QuarleDoc.h"
#include "quarle/QuarleSound.h"
#include "quarle/QuarleTexts.h"

using namespace quarle;

namespace {

constexpr CColor WHITE{255, 255, 255};
constexpr int SEAT_HEIGHT = 100;
constexpr int TRICK_PLACE_X = 380;
constexpr int TRICK_COUNT_X = 460;

bool Inside(const CCardPile& pile, int x, int y)
{
    return pile.HitTest(x, y) != 0;
}

} // namespace

CQuarleView::CQuarleView(CViewHost& host, CQuarleDoc& doc, const CStringTable& strings, CFrameState& frame,
                         CGameDialogs& dialogs, CNamer namer)
    : CCardTableView(host, doc, CMoveVerb::Plays, TEXT_YOUR_TURN),
      m_doc(doc),
      m_engine(doc, strings, frame, dialogs, std::move(namer), *this)
{
    // The base is constructed before m_engine exists, so the engine is handed over here rather
    // than through the base's constructor.
    SetRound(m_engine);
    m_engine.record.SetListener(&RoundLog());
}

void CQuarleView::PlacePiles()
{
    CCardPile& draw = m_doc.DrawPile;
    CCardPile& won = m_doc.WonPile;
    draw.x = m_client.right - CARD_WIDTH - 10;
    draw.y = m_client.bottom - 2 * CARD_HEIGHT - 70;
    won.x = m_client.right - CARD_WIDTH - 10;
    // The draw pile's lower edge is at bottom - CARD_HEIGHT - 70, so this leaves a gap of 20
    // between the piles whatever the card height.
    won.y = m_client.bottom - CARD_HEIGHT - 50;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        m_doc.TrickPlaces[seat].x = TRICK_PLACE_X;
        // Rows are 100 apart: seat 0 lies at y 10, seat 2 at y 210.
        m_doc.TrickPlaces[seat].y = SEAT_HEIGHT * seat + 10;
    }
    // The placeholder and the cards on the two piles lie where their pile
    // is, so painting never has to move a card.
    m_doc.Card(0).SetPosition(won.x, won.y);
    for (int number : draw.Cards())
        m_doc.Card(number).SetPosition(draw.x, draw.y);
    for (int number : won.Cards())
        m_doc.Card(number).SetPosition(won.x, won.y);
}

void CQuarleView::OnPaint(CDrawContext& dc)
{
    if (!PaintTable(dc))
        return;
    CColor table = m_doc.settings.BackgroundColor;
    // The moving card is left out of the piles below and drawn last, so that it passes over
    // everything else.
    int moving = m_engine.MovingCard();
    m_doc.WonPile.Draw(dc);
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (m_doc.Seat(seat).Plays == 0)
            continue;
        const CCardPile& place = m_doc.TrickPlaces[seat];
        place.Draw(dc);
        if (place.Top() > 0 && place.Top() != moving)
            m_doc.Card(place.Top()).Draw(dc);
    }
    int wonTop = m_doc.WonPile.Top();
    if (wonTop != moving)
        m_doc.Card(wonTop > 0 ? wonTop : 0).Draw(dc);
    m_doc.DrawPile.Draw(dc);
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        const CPlayer& player = m_doc.Seat(seat);
        if (player.Plays != 0)
            dc.DrawText(TRICK_COUNT_X, SEAT_HEIGHT * seat + 85, std::to_string(player.Tricks), WHITE, table);
    }
    if (moving > 0)
        m_doc.Card(moving).Draw(dc);
}

int CQuarleView::PlayableCardAt(int x, int y) const
{
    int hit = HitTestHand(x, y);
    // The answer is 0 also while a computer seat is on turn, so its cards cannot be picked up.
    if (hit == 0 || m_doc.Card(hit).owner != m_doc.CurrentSeat || m_doc.Current().Computer != 0)
        return 0;
    return hit;
}

bool CQuarleView::PressForNaming()
{
    if (m_doc.HittingRank == 0) {
        if (m_engine.AwaitsHumanNaming())
            m_engine.HumanNameHittingRank();
        // True also when it is not the person who names: the press is swallowed, as no card can be
        // played yet.
        return true;
    }
    // A named hitting rank with the trump still open stops the press too.
    return !m_engine.NamingDone();
}

// Input comes only while nothing runs, and one button at a time holds a card.
void CQuarleView::OnLButtonDown(int, int x, int y)
{
    if (!AcceptPress())
        return;
    if (PressForNaming())
        return;
    int card = PlayableCardAt(x, y);
    if (card != 0)
        PickUp(card, x, y, MK_LBUTTON);
}

void CQuarleView::OnLButtonUp(int, int x, int y)
{
    int card = LetGo(MK_LBUTTON);
    if (card == 0)
        return;
    // The place is tested first: IsLegal shows a box on refusal, which a card dropped elsewhere
    // should not cause.
    if (Inside(m_doc.TrickPlaces[m_doc.CurrentSeat], x, y) && m_engine.IsLegal(card)) {
        m_engine.PlayCard(card, false);
    } else {
        PutBack(card);
    }
    m_engine.SetMovingCard(0);
}

void CQuarleView::OnRButtonDown(int, int x, int y)
{
    if (!AcceptPress())
        return;
    if (PressForNaming())
        return;
    int card = PlayableCardAt(x, y);
    // A refused card says why at once and stays in the hand.
    if (card == 0 || !m_engine.IsLegal(card))
        return;
    PickUp(card, x, y, MK_RBUTTON);
}

void CQuarleView::OnRButtonUp(int, int, int)
{
    int card = LetGo(MK_RBUTTON);
    if (card == 0)
        return;
    // The rule was asked when the button went down, so only the owner is tested here; where the
    // button is released does not matter.
    if (m_doc.Card(card).owner == m_doc.CurrentSeat)
        m_engine.PlayCard(card, true);
    m_engine.SetMovingCard(0);
}

void CQuarleView::OnLButtonDblClk(int, int x, int y)
{
    if (RefusedWhileBusy() || HeldBy() == MK_RBUTTON || !m_engine.NamingDone())
        return;
    int card = LetGo(MK_LBUTTON);
    if (card != 0) {
        // The double click's own press picked the card up.
        if (m_engine.IsLegal(card)) {
            m_engine.PlayCard(card, true);
            m_engine.SetMovingCard(0);
        } else {
            ReturnToHand(card);
        }
        return;
    }
    // No card was held, so the one under the pointer is played; PlayCard asks for the rule.
    card = PlayableCardAt(x, y);
    if (card != 0)
        PlayCard(card);
}

int CQuarleView::SeatToPlay() const
{
    // With -1 no seat is open to play by hand: the naming is unfinished or a computer is on turn.
    if (!m_engine.NamingDone() || m_doc.Current().Computer != 0)
        return -1;
    return m_doc.CurrentSeat;
}

void CQuarleView::PlayCard(int card)
{
    if (HeldBy() != 0 || m_doc.Card(card).owner != m_doc.CurrentSeat)
        return;
    // A refused card says why and stays in the hand.
    if (m_engine.IsLegal(card))
        m_engine.PlayCard(card, true);
}

void CQuarleView::ConfirmKey()
{
    // With a card held, Enter skips the naming and goes to the base class.
    if (HeldBy() == 0 && PressForNaming())
        return;
    CCardTableView::ConfirmKey();
}

void CQuarleView::CancelHeld()
{
    // HeldBy names whichever button holds the card, so one call lets go of either.
    int card = LetGo(HeldBy());
    if (card != 0)
        ReturnToHand(card);
}

bool CQuarleView::OnCommand(int id)
{
    switch (id) {
    case ID_NAME_HITTING_RANK:
        ReturnHeldCard();
        m_engine.HumanNameHittingRank();
        return true;
    case ID_NAME_TRUMP:
        // The trump follows the hitting rank at once; there is never a
        // pause in which this could be asked for.
        if (!m_engine.Busy()) {
            ReturnHeldCard();
            m_engine.HumanNameTrump();
        }
        return true;
    default:
        return false;
    }
}
