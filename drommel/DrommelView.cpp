/*
 * Turns mouse presses, double clicks and keys into draws and lays at the round engine it owns, and
 * paints the discard pile with the carried card above it. A press picks a card up; the release
 * takes it back with LetGo, then lays it or returns it inside RunSequence. Handlers that let a
 * card go finish by clearing the engine's moving card, which OnPaint reads.
 */
#include "drommel/DrommelView.h"

#include "cards/CardStyle.h"
#include "drommel/DrommelDoc.h"
#include "drommel/DrommelSound.h"
#include "drommel/DrommelTexts.h"
#include "platform/Platform.h"

using namespace drommel;

CDrommelView::CDrommelView(CViewHost& host, CDrommelDoc& doc, const CStringTable& strings, CFrameState& frame,
                           CGameDialogs& dialogs)
    : CCardTableView(host, doc, CMoveVerb::Lays, TEXT_YOUR_TURN), m_doc(doc),
      m_engine(doc, strings, frame, dialogs, *this)
{
    // The engine is a member and so is built after the base class, which can therefore be given it
    // only here.
    SetRound(m_engine);
    CGameRecord record;
    record.SetListener(&RoundLog());
    m_engine.record = record;
}

void CDrommelView::StartFirstRound()
{
    m_engine.RunSequence([this] { m_engine.StartFirstRound(); });
}

void CDrommelView::PlacePiles()
{
    CCardPile& draw = m_doc.DrawPile;
    CCardPile& discard = m_doc.DiscardPile;
    // With right 480 and bottom 430 the draw pile lands at 399, 168 and the discard pile 116
    // lower, at 399, 284.
    draw.x = m_client.right - 81;
    draw.y = m_client.bottom - 262;
    discard.x = m_client.right - 81;
    discard.y = m_client.bottom - 146;
    // The cards on the piles move with them; painting moves none.
    for (int number : draw.Cards())
        m_doc.Card(number).SetPosition(draw.x, draw.y);
    for (int number : discard.Cards())
        m_doc.Card(number).SetPosition(discard.x, discard.y);
    // OnPaint draws card 0 in place of a missing top card, so it needs the discard pile's position
    // too.
    m_doc.Card(0).SetPosition(discard.x, discard.y);
}

void CDrommelView::OnPaint(CDrawContext& dc)
{
    if (!PaintTable(dc))
        return;
    int moving = m_engine.MovingCard();
    int top = m_doc.DiscardPile.Top();
    // A moving card that is also the pile's top is skipped here, so that it is painted once and
    // last.
    if (top != moving)
        m_doc.Card(top > 0 ? top : 0).Draw(dc);
    if (moving > 0)
        m_doc.Card(moving).Draw(dc);
}

bool CDrommelView::MayPickUp(int card) const
{
    return card > 0 && m_doc.Card(card).owner == m_doc.CurrentSeat && m_doc.Current().Computer == 0;
}

void CDrommelView::OnLButtonDown(int, int x, int y)
{
    if (!AcceptPress() || m_doc.Current().Computer != 0)
        return;
    int hit = HitTestHand(x, y);
    // The hand is tested first: where a card of it covers the draw pile, the press means the card.
    if (hit == 0 && m_doc.DrawPile.HitTest(x, y) != 0)
        m_engine.PersonDraws();
    else if (MayPickUp(hit))
        PickUp(hit, x, y, MK_LBUTTON);
}

void CDrommelView::OnLButtonUp(int, int x, int y)
{
    int held = LetGo(MK_LBUTTON);
    if (held == 0)
        return;
    m_engine.RunSequence([&] {
        // The rules are asked only for a drop on the discard pile; a card let go elsewhere goes
        // back without a refusal message.
        if (m_doc.DiscardPile.HitTest(x, y) != 0 && m_engine.CanLay(held) != 0) {
            m_engine.LayCard(held, 0);
            // Leaves only the lambda, so the moving card is still cleared below.
            return;
        }
        PutBack(held);
    });
    m_engine.SetMovingCard(0);
}

void CDrommelView::OnRButtonDown(int, int x, int y)
{
    if (!AcceptPress())
        return;
    int hit = HitTestHand(x, y);
    if (!MayPickUp(hit))
        return;
    bool allowed = false;
    // The right button has the rules checked at the press, because its release lays the card
    // wherever the pointer is.
    m_engine.RunSequence([&] { allowed = m_engine.CanLay(hit) != 0; });
    if (allowed)
        PickUp(hit, x, y, MK_RBUTTON);
}

void CDrommelView::OnRButtonUp(int, int, int)
{
    int held = LetGo(MK_RBUTTON);
    if (held == 0)
        return;
    // The rules are not asked again, only whether the card still belongs to the seat to move.
    if (m_doc.Card(held).owner == m_doc.CurrentSeat)
        m_engine.RunSequence([&] { m_engine.LayCard(held, 1); });
    m_engine.SetMovingCard(0);
}

void CDrommelView::OnLButtonDblClk(int, int x, int y)
{
    if (RefusedWhileBusy() || m_doc.Current().Computer != 0 || HeldBy() == MK_RBUTTON)
        return;
    // The double click's own press picked the card up.
    int held = LetGo(MK_LBUTTON);
    if (held <= 0) {
        PlayCard(HitTestHand(x, y));
        return;
    }
    m_engine.RunSequence([&] {
        if (!QuickLay(held))
            ReturnToHand(held);
    });
    m_engine.SetMovingCard(0);
}

void CDrommelView::PlayCard(int card)
{
    if (HeldBy() != 0 || !MayPickUp(card))
        return;
    // A refusal needs no return to the hand, since the card was never picked up.
    m_engine.RunSequence([&] { QuickLay(card); });
    m_engine.SetMovingCard(0);
}

bool CDrommelView::QuickLay(int card)
{
    if (m_engine.CanLay(card) == 0)
        return false;
    m_engine.LayCard(card, 1);
    return true;
}

void CDrommelView::DrawKey()
{
    if (HeldBy() == 0 && m_doc.Current().Computer == 0)
        m_engine.PersonDraws();
}

void CDrommelView::CancelHeld()
{
    // Passing HeldBy() lets the card go whichever button holds it.
    int held = LetGo(HeldBy());
    if (held == 0)
        return;
    m_engine.RunSequence([&] { PutBack(held); });
    m_engine.SetMovingCard(0);
}
