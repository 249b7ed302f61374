#include "zim/ZimView.h"

#include "cards/CardStyle.h"
#include "platform/Platform.h"
#include "zim/LayVerdict.h"
#include "shell/BusyScope.h"
#include "zim/ZimDoc.h"
#include "zim/ZimResources.h"
#include "zim/ZimTexts.h"

namespace {

constexpr CColor RED{255, 0, 0};
constexpr CColor YELLOW{255, 255, 0};
constexpr CColor WHITE{255, 255, 255};
constexpr int PANEL_WIDTH = 100;
constexpr int HALF_CARD_WIDTH = 35;
constexpr int HALF_CARD_HEIGHT = 48;

} // namespace

CZimView::CZimView(CViewHost& host, CZimDoc& doc, const CStringTable& strings, CFrameState& frame,
                         CGameDialogs& dialogs, CSuitChooser chooseSuit)
    : CCardTableView(host, doc, CMoveVerb::Lays),
      m_doc(doc),
      m_frame(frame),
      m_engine(doc, strings, frame, dialogs, std::move(chooseSuit), *this)
{
    m_engine.record.SetListener(&RoundLog());
}

void CZimView::OnInitialUpdate()
{
    m_client = GetClientRect();
    PlacePiles();
    for (int number = 0; number < CARD_COUNT; ++number)
        m_doc.Card(number).CreateSurface();
    m_doc.DrawPile.CreateSurface();
    m_doc.DiscardPile.CreateSurface();
    m_prepared = true;
    // The table shows before the first card moves.
    RepaintAll();
    m_engine.StartFirstRound();
}

void CZimView::OfferComputerTurn()
{
    if (!m_engine.Busy() && m_doc.Current().Computer != 0)
        m_engine.ComputerTurn();
}

void CZimView::OnSize(int, int)
{
    m_client = GetClientRect();
    if (m_client.Width() > 0 && m_client.Height() > 0)
        PlacePiles();
}

CRect CZimView::PanelArea() const
{
    return {0, 0, PANEL_WIDTH, GetClientRect().bottom};
}

void CZimView::PlacePiles()
{
    m_doc.DrawPile.x = m_client.right - 81;
    m_doc.DrawPile.y = m_client.bottom - 262;
    m_doc.DiscardPile.x = m_client.right - 81;
    m_doc.DiscardPile.y = m_client.bottom - 146;
    for (int number = 1; number < CARD_COUNT; ++number) {
        CCard& card = m_doc.Card(number);
        if (card.owner == -1)
            card.SetPosition(m_doc.DrawPile.x, m_doc.DrawPile.y);
    }
}

void CZimView::OnPaint(CDrawContext& dc)
{
    m_client = GetClientRect();
    dc.FillRect(m_client, m_doc.settings.BackgroundColor);
    if (!m_prepared)
        return;
    int moving = m_engine.MovingCard();
    if (dc.Touches(PanelArea())) {
        for (int seat = 0; seat < SEAT_COUNT; ++seat)
            PaintSeatPanel(dc, seat);
    }
    PaintHands(dc);
    m_doc.DrawPile.Draw(dc);
    int top = m_doc.DiscardPile.Top();
    CCard& shown = m_doc.Card(top > 0 ? top : 0);
    shown.SetPosition(m_doc.DiscardPile.x, m_doc.DiscardPile.y);
    if (top != moving)
        shown.Draw(dc);
    if (moving > 0)
        m_doc.Card(moving).Draw(dc);
}

void CZimView::PaintSeatPanel(CDrawContext& dc, int seat)
{
    const CPlayer& player = m_doc.Seat(seat);
    CColor table = m_doc.settings.BackgroundColor;
    int top = 100 * seat;
    // Long names are cut to the panel; the file keeps them whole.
    constexpr int width = PANEL_WIDTH - 2;
    if (player.Plays != 0) {
        dc.DrawLabel(1, top + 10, player.Name, RED, table, width);
        dc.DrawLabel(1, top + 30, std::to_string(player.Score), YELLOW, table, width);
        dc.DrawLabel(1, top + 50, m_engine.Text(TEXT_POINTS), YELLOW, table, width);
    }
    std::string turn = seat == m_doc.CurrentSeat ? m_engine.Text(TEXT_YOUR_TURN) : std::string(9, ' ');
    dc.DrawLabel(1, top + 80, turn, WHITE, table, width);
}

int CZimView::HitTestHand(int x, int y) const
{
    int hit = 0;
    for (int number = 1; number < CARD_COUNT; ++number) {
        const CCard& card = m_doc.Card(number);
        if (card.inHand != 0 && card.HitTest(x, y))
            hit = number;
    }
    return hit;
}

void CZimView::PickUp(int number, int x, int y, bool layoutHand, int button)
{
    CCard& card = m_doc.Card(number);
    SetCapture();
    m_held = number;
    m_heldButton = button;
    m_savedCovered = card.covered;
    card.covered = 0;
    if (layoutHand)
        m_engine.LayoutHand(card.owner, false);
    card.MoveTo(*this, x - HALF_CARD_WIDTH, y - HALF_CARD_HEIGHT);
}

int CZimView::LetGo()
{
    int card = m_held;
    ReleaseCapture();
    m_held = 0;
    m_heldButton = 0;
    return card;
}

void CZimView::ReturnHeldCard()
{
    if (m_heldButton == 0)
        return;
    CCard& card = m_doc.Card(LetGo());
    card.covered = m_savedCovered;
    m_engine.LayoutHand(card.owner, true);
    m_engine.SetMovingCard(0);
}

void CZimView::NewRound()
{
    ReturnHeldCard();
    m_engine.NewRound();
}

void CZimView::QuietRestart()
{
    ReturnHeldCard();
    m_engine.QuietRestart();
}

bool CZimView::PersonsTurn() const
{
    return m_doc.Current().Computer == 0;
}

void CZimView::OnLButtonDown(int, int x, int y)
{
    EndKeyboardPlay();
    if (RefusedWhileBusy() || m_heldButton != 0 || !PersonsTurn())
        return;
    // The person's moves run as the computer's do: no command restarts the
    // round under a card that glides or a message that waits.
    CBusyScope busy(m_frame);
    m_doc.DrawnThisClick = 0;
    m_engine.SetMovingCard(HitTestHand(x, y));
    int accepted = 1;
    if (m_engine.MovingCard() == 0 && m_doc.DrawPile.HitTest(x, y) != 0 && m_doc.DrawPile.hasCards == 1)
        accepted = m_engine.DrawCard(0);
    int dragged = m_engine.MovingCard();
    if (dragged <= 0 || accepted == 0 || m_doc.Card(dragged).owner != m_doc.CurrentSeat) {
        m_engine.SetMovingCard(0);
        return;
    }
    PickUp(dragged, x, y, m_doc.DrawnThisClick == 0, MK_LBUTTON);
}

void CZimView::OnMouseMove(int flags, int x, int y)
{
    bool onlyLeft = flags == MK_LBUTTON;
    bool onlyRight = flags == MK_RBUTTON;
    if ((onlyLeft || onlyRight) && m_held > 0)
        m_doc.Card(m_held).MoveTo(*this, x - HALF_CARD_WIDTH, y - HALF_CARD_HEIGHT);
}

void CZimView::OnLButtonUp(int, int x, int y)
{
    if (m_heldButton != MK_LBUTTON)
        return;
    CBusyScope busy(m_frame);
    int dragged = LetGo();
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
    card.covered = m_savedCovered;
    if (m_doc.DrawnThisClick == 0) {
        m_doc.PlaySound(SOUND_BACK);
        card.ReturnHome(*this, m_doc.settings.AnimateCards, m_doc.settings.CardSpeed);
    } else if (m_doc.settings.AnimateCards != 0) {
        card.Glide(*this, m_doc.Current().HandX, m_doc.Current().HandY, m_doc.settings.CardSpeed);
    }
    m_engine.LayoutHand(card.owner, true);
    m_engine.SetMovingCard(0);
    if (m_doc.settings.RuleLayAfterDraw == 0 && m_doc.DrawnThisClick == 1 && m_doc.PendingDraws == 0)
        m_engine.EndTurnAfterDraw();
}

void CZimView::OnRButtonDown(int, int x, int y)
{
    EndKeyboardPlay();
    if (RefusedWhileBusy() || m_heldButton != 0 || !PersonsTurn())
        return;
    CBusyScope busy(m_frame);
    // A card drawn with an earlier click is no longer "just drawn".
    m_doc.DrawnThisClick = 0;
    int hit = HitTestHand(x, y);
    if (hit == 0 || m_doc.Card(hit).owner != m_doc.CurrentSeat)
        return;
    m_engine.SetMovingCard(hit);
    if (m_engine.CanLay(hit) == 0) {
        m_engine.SetMovingCard(0);
        return;
    }
    PickUp(hit, x, y, true, MK_RBUTTON);
}

void CZimView::OnRButtonUp(int, int, int)
{
    if (m_heldButton != MK_RBUTTON)
        return;
    CBusyScope busy(m_frame);
    int held = LetGo();
    if (m_engine.CanLay(held) != 0) {
        m_engine.LayCard(held, 1);
    } else {
        CCard& card = m_doc.Card(held);
        card.covered = m_savedCovered;
        card.ReturnHome(*this, m_doc.settings.AnimateCards, m_doc.settings.CardSpeed);
        m_engine.LayoutHand(card.owner, true);
    }
    m_engine.SetMovingCard(0);
}

void CZimView::OnLButtonDblClk(int, int x, int y)
{
    if (RefusedWhileBusy() || !PersonsTurn())
        return;
    bool held = m_heldButton == MK_LBUTTON;
    // A card drawn with this very press stays with its click.
    if ((held && m_doc.DrawnThisClick != 0) || (!held && m_heldButton != 0))
        return;
    int card = held ? LetGo() : HitTestHand(x, y);
    if (held)
        m_doc.Card(card).covered = m_savedCovered;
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
    turn.drawnThisClick = false;
    const CCard& laid = m_doc.Card(card);
    return JudgeLay(turn, m_doc.settings, laid.suit, laid.rank).legal;
}

void CZimView::PlayCard(int card)
{
    if (m_heldButton == 0 && PersonsTurn())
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
    if (m_heldButton != 0 || !PersonsTurn() || m_doc.DrawPile.hasCards != 1)
        return;
    m_doc.DrawnThisClick = 0;
    m_engine.SetMovingCard(0);
    if (m_engine.DrawCard(1) == 0 || m_engine.MovingCard() <= 0)
        return;
    m_engine.LayoutHand(m_doc.CurrentSeat, true);
    m_engine.SetMovingCard(0);
    if (m_doc.settings.RuleLayAfterDraw == 0 && m_doc.DrawnThisClick == 1 && m_doc.PendingDraws == 0)
        m_engine.EndTurnAfterDraw();
}

void CZimView::CancelHeld()
{
    if (m_heldButton == MK_LBUTTON) {
        DropBack(LetGo());
        return;
    }
    if (m_heldButton != MK_RBUTTON)
        return;
    CCard& card = m_doc.Card(LetGo());
    card.covered = m_savedCovered;
    card.ReturnHome(*this, m_doc.settings.AnimateCards, m_doc.settings.CardSpeed);
    m_engine.LayoutHand(card.owner, true);
    m_engine.SetMovingCard(0);
}
