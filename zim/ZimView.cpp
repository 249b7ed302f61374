/*
 * Turns presses, releases, double clicks and keys into draws and lays of the round engine, and
 * paints the table. A press finds the card and names it to the engine as the moving card; the
 * release takes it back through LetGo and either lays it or returns it to the hand. The moving
 * card and the document's DrawnThisClick link these steps, so both must be set before the engine
 * is asked to draw or judge.
 */
#include "zim/ZimView.h"

#include "cards/CardStyle.h"
#include "platform/Platform.h"
#include "zim/LayVerdict.h"
#include "shell/BusyScope.h"
#include "zim/ZimDoc.h"
#include "zim/ZimResources.h"
#include "zim/ZimTexts.h"

using namespace zim;

CZimView::CZimView(CViewHost& host, CZimDoc& doc, const CStringTable& strings, CFrameState& frame,
                         CGameDialogs& dialogs, CSuitChooser chooseSuit)
    : CCardTableView(host, doc, CMoveVerb::Lays, TEXT_YOUR_TURN),
      m_doc(doc),
      m_frame(frame),
      m_engine(doc, strings, frame, dialogs, std::move(chooseSuit), *this)
{
    // The base class is built before m_engine exists, so the engine is handed over here and not
    // through the base constructor.
    SetRound(m_engine);
    m_engine.record.SetListener(&RoundLog());
}

void CZimView::PlacePiles()
{
    // Both piles hang on the bottom right corner: a client area with right 480 and bottom 430 puts
    // the draw pile at 399, 168 and the discard pile at 399, 284.
    m_doc.DrawPile.x = m_client.right - 81;
    m_doc.DrawPile.y = m_client.bottom - 262;
    m_doc.DiscardPile.x = m_client.right - 81;
    m_doc.DiscardPile.y = m_client.bottom - 146;
    for (int number = 1; number < CARD_COUNT; ++number) {
        CCard& card = m_doc.Card(number);
        // Owner -1 marks the cards that move along with the draw pile; the others keep their
        // position here.
        if (card.owner == -1)
            card.SetPosition(m_doc.DrawPile.x, m_doc.DrawPile.y);
    }
}

void CZimView::OnPaint(CDrawContext& dc)
{
    if (!PaintTable(dc))
        return;
    int moving = m_engine.MovingCard();
    int top = m_doc.DiscardPile.Top();
    CCard& shown = m_doc.Card(top > 0 ? top : 0);
    shown.SetPosition(m_doc.DiscardPile.x, m_doc.DiscardPile.y);
    // A top card that is also the moving card is left to the last step, so it is drawn once and
    // above the rest.
    if (top != moving)
        shown.Draw(dc);
    if (moving > 0)
        m_doc.Card(moving).Draw(dc);
}

bool CZimView::PersonsTurn() const
{
    return m_doc.Current().Computer == 0;
}

void CZimView::OnLButtonDown(int, int x, int y)
{
    if (!AcceptPress() || !PersonsTurn())
        return;
    // The person's moves run as the computer's do: no command restarts the
    // round under a card that glides or a message that waits.
    CBusyScope busy(m_frame);
    // Cleared before a possible draw, so that a value from an earlier press cannot make DropBack
    // take a hand card for a drawn one.
    m_doc.DrawnThisClick = 0;
    m_engine.SetMovingCard(HitTestHand(x, y));
    int accepted = 1;
    if (m_engine.MovingCard() == 0 && m_doc.DrawPile.HitTest(x, y) != 0 && m_doc.DrawPile.hasCards == 1)
        accepted = m_engine.DrawCard(0);
    int dragged = m_engine.MovingCard();
    // No drag starts without a card, after a refused draw, or with a card of another seat. The
    // moving card is cleared because OnPaint would still draw it on top.
    if (dragged <= 0 || accepted == 0 || m_doc.Card(dragged).owner != m_doc.CurrentSeat) {
        m_engine.SetMovingCard(0);
        return;
    }
    PickUp(dragged, x, y, MK_LBUTTON, m_doc.DrawnThisClick == 0);
}

void CZimView::OnLButtonUp(int, int x, int y)
{
    int dragged = LetGo(MK_LBUTTON);
    if (dragged == 0)
        return;
    CBusyScope busy(m_frame);
    // The pile is tested first, so a card dropped elsewhere is not judged and causes no message
    // from the rules.
    if (m_doc.DiscardPile.HitTest(x, y) != 0 && m_engine.CanLay(dragged) != 0) {
        m_engine.LayCard(dragged, 0);
        m_engine.SetMovingCard(0);
        return;
    }
    DropBack(dragged);
}

void CZimView::DropBack(int dragged)
{
    CCard& card = m_doc.Card(dragged);
    RestoreCover(dragged);
    // A card from the hand goes back to its own place; one drawn by this press has none yet and
    // glides to the seat's hand position.
    if (m_doc.DrawnThisClick == 0) {
        m_doc.PlaySound(SOUND_BACK);
        card.ReturnHome(*this, m_doc.settings.AnimateCards, m_doc.settings.CardSpeed);
    } else if (m_doc.settings.AnimateCards != 0) {
        card.Glide(*this, m_doc.Current().HandX, m_doc.Current().HandY, m_doc.settings.CardSpeed);
    }
    m_engine.LayoutHand(card.owner, true);
    m_engine.SetMovingCard(0);
    // With RuleLayAfterDraw 0 and one card drawn, the turn ends here, but a PendingDraws of 2
    // keeps it open.
    if (m_doc.settings.RuleLayAfterDraw == 0 && m_doc.DrawnThisClick == 1 && m_doc.PendingDraws == 0)
        m_engine.EndTurnAfterDraw();
}

void CZimView::OnRButtonDown(int, int x, int y)
{
    if (!AcceptPress() || !PersonsTurn())
        return;
    CBusyScope busy(m_frame);
    // A card drawn with an earlier click is no longer "just drawn".
    m_doc.DrawnThisClick = 0;
    int hit = HitTestHand(x, y);
    if (hit == 0 || m_doc.Card(hit).owner != m_doc.CurrentSeat)
        return;
    m_engine.SetMovingCard(hit);
    // The rules are asked at the press, so a card that may not be laid is never picked up with the
    // right button.
    if (m_engine.CanLay(hit) == 0) {
        m_engine.SetMovingCard(0);
        return;
    }
    PickUp(hit, x, y, MK_RBUTTON);
}

void CZimView::OnRButtonUp(int, int, int)
{
    // The release position is ignored: the card is laid wherever the button comes up.
    int held = LetGo(MK_RBUTTON);
    if (held == 0)
        return;
    CBusyScope busy(m_frame);
    // Checked with its messages and sounds at the press; nothing has moved since.
    if (m_engine.Verdict(held).legal) {
        m_engine.LayCard(held, 1);
        m_engine.SetMovingCard(0);
    } else {
        ReturnToHand(held);
    }
}

void CZimView::OnLButtonDblClk(int, int x, int y)
{
    if (RefusedWhileBusy() || !PersonsTurn())
        return;
    bool held = HeldBy() == MK_LBUTTON;
    // A card drawn with this very press stays with its click.
    if ((held && m_doc.DrawnThisClick != 0) || (!held && HeldBy() != 0))
        return;
    int card = held ? LetGo(MK_LBUTTON) : HitTestHand(x, y);
    if (held)
        RestoreCover(card);
    // Only a held card has left its place, so a refused card that was merely hit needs no way
    // back.
    if (card == 0 || QuickLay(card) || !held)
        return;
    CCard& refused = m_doc.Card(card);
    refused.ReturnHome(*this, m_doc.settings.AnimateCards, m_doc.settings.CardSpeed);
    m_engine.LayoutHand(refused.owner, true);
}

bool CZimView::MayPlay(int card) const
{
    // The next click or key forgets a card drawn with an earlier one.
    CZimTurn turn = m_doc.Turn();
    // Cleared in the local turn only, as QuickLay does in the document, so the answer fits what
    // PlayCard would then do.
    turn.drawnThisClick = false;
    const CCard& laid = m_doc.Card(card);
    return JudgeLay(turn, m_doc.settings, laid.suit, laid.rank).legal;
}

void CZimView::PlayCard(int card)
{
    if (HeldBy() == 0 && PersonsTurn())
        QuickLay(card);
}

bool CZimView::QuickLay(int card)
{
    m_doc.DrawnThisClick = 0;
    if (m_doc.Card(card).owner != m_doc.CurrentSeat)
        return false;
    m_engine.SetMovingCard(card);
    bool laid = m_engine.CanLay(card) != 0;
    if (laid)
        m_engine.LayCard(card, 1);
    m_engine.SetMovingCard(0);
    return laid;
}

void CZimView::DrawKey()
{
    if (HeldBy() != 0 || !PersonsTurn() || m_doc.DrawPile.hasCards != 1)
        return;
    m_doc.DrawnThisClick = 0;
    m_engine.SetMovingCard(0);
    if (m_engine.DrawCard(1) == 0 || m_engine.MovingCard() <= 0)
        return;
    // There is no drag with the key, so the drawn card goes straight into the hand, followed by
    // the same end-of-turn test as in DropBack.
    m_engine.LayoutHand(m_doc.CurrentSeat, true);
    m_engine.SetMovingCard(0);
    if (m_doc.settings.RuleLayAfterDraw == 0 && m_doc.DrawnThisClick == 1 && m_doc.PendingDraws == 0)
        m_engine.EndTurnAfterDraw();
}

void CZimView::CancelHeld()
{
    // Going through DropBack lets a card drawn with this press still end the turn.
    if (HeldBy() == MK_LBUTTON) {
        DropBack(LetGo(MK_LBUTTON));
        return;
    }
    int card = LetGo(MK_RBUTTON);
    if (card != 0)
        ReturnToHand(card);
}
