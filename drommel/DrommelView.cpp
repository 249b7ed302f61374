#include "drommel/DrommelView.h"

#include "cards/CardStyle.h"
#include "drommel/DrommelDoc.h"
#include "drommel/DrommelSound.h"
#include "drommel/DrommelTexts.h"
#include "platform/Platform.h"

namespace {

constexpr CColor RED{255, 0, 0};
constexpr CColor YELLOW{255, 255, 0};
constexpr CColor WHITE{255, 255, 255};
constexpr int PANEL_WIDTH = 100;
constexpr int HALF_CARD_WIDTH = 35;
constexpr int HALF_CARD_HEIGHT = 48;

} // namespace

CDrommelView::CDrommelView(CViewHost& host, CDrommelDoc& doc, const CStringTable& strings, CFrameState& frame,
                           CGameDialogs& dialogs)
    : CCardTableView(host, doc, CMoveVerb::Lays), m_doc(doc), m_engine(doc, strings, frame, dialogs, *this)
{
    CGameRecord record;
    record.SetListener(&RoundLog());
    m_engine.record = record;
}

void CDrommelView::OnInitialUpdate()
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
    m_engine.RunSequence([this] { m_engine.StartFirstRound(); });
}

void CDrommelView::OfferComputerTurn()
{
    if (!m_engine.Busy() && m_doc.Current().Computer != 0)
        m_engine.RunSequence([this] { m_engine.ComputerTurn(); });
}

void CDrommelView::OnSize(int, int)
{
    m_client = GetClientRect();
    if (m_client.Width() > 0 && m_client.Height() > 0)
        PlacePiles();
}

CRect CDrommelView::PanelArea() const
{
    return {0, 0, PANEL_WIDTH, GetClientRect().bottom};
}

void CDrommelView::PlacePiles()
{
    CCardPile& draw = m_doc.DrawPile;
    CCardPile& discard = m_doc.DiscardPile;
    draw.x = m_client.right - 81;
    draw.y = m_client.bottom - 262;
    discard.x = m_client.right - 81;
    discard.y = m_client.bottom - 146;
    // The cards on the piles move with them; painting moves none.
    for (int number : draw.Cards())
        m_doc.Card(number).SetPosition(draw.x, draw.y);
    for (int number : discard.Cards())
        m_doc.Card(number).SetPosition(discard.x, discard.y);
    m_doc.Card(0).SetPosition(discard.x, discard.y);
}

void CDrommelView::OnPaint(CDrawContext& dc)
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
    if (top != moving)
        m_doc.Card(top > 0 ? top : 0).Draw(dc);
    if (moving > 0)
        m_doc.Card(moving).Draw(dc);
}

void CDrommelView::PaintSeatPanel(CDrawContext& dc, int seat)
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
    std::string turn = seat == m_doc.CurrentSeat ? m_engine.Text(TEXT_YOUR_TURN) : std::string(8, ' ');
    dc.DrawLabel(1, top + 80, turn, WHITE, table, width);
}

int CDrommelView::HitTestHand(int x, int y) const
{
    int hit = 0;
    for (int number = 1; number < CARD_COUNT; ++number) {
        const CCard& card = m_doc.Card(number);
        if (card.inHand != 0 && card.HitTest(x, y))
            hit = number;
    }
    return hit;
}

bool CDrommelView::MayPickUp(int card) const
{
    return card > 0 && m_doc.Card(card).owner == m_doc.CurrentSeat && m_doc.Current().Computer == 0;
}

void CDrommelView::PickUp(int number, int x, int y, int button)
{
    CCard& card = m_doc.Card(number);
    SetCapture();
    m_heldBy = button;
    m_engine.SetMovingCard(number);
    m_savedCovered = card.covered;
    card.covered = 0;
    m_engine.LayoutHand(card.owner, false);
    card.MoveTo(*this, x - HALF_CARD_WIDTH, y - HALF_CARD_HEIGHT);
}

bool CDrommelView::Release(int button)
{
    if (m_heldBy != button)
        return false;
    ReleaseCapture();
    m_heldBy = 0;
    return true;
}

void CDrommelView::OnLButtonDown(int, int x, int y)
{
    EndKeyboardPlay();
    if (RefusedWhileBusy() || m_heldBy != 0 || m_doc.Current().Computer != 0)
        return;
    int hit = HitTestHand(x, y);
    if (hit == 0 && m_doc.DrawPile.HitTest(x, y) != 0)
        m_engine.PersonDraws();
    else if (MayPickUp(hit))
        PickUp(hit, x, y, MK_LBUTTON);
}

void CDrommelView::OnMouseMove(int flags, int x, int y)
{
    int held = m_engine.MovingCard();
    if (m_heldBy != 0 && held > 0 && (flags == MK_LBUTTON || flags == MK_RBUTTON))
        m_doc.Card(held).MoveTo(*this, x - HALF_CARD_WIDTH, y - HALF_CARD_HEIGHT);
}

void CDrommelView::OnLButtonUp(int, int x, int y)
{
    if (!Release(MK_LBUTTON))
        return;
    // Nothing is left to drop when a restart took the card meanwhile.
    int held = m_engine.MovingCard();
    if (held <= 0)
        return;
    m_engine.RunSequence([&] {
        if (m_doc.DiscardPile.HitTest(x, y) != 0 && m_engine.CanLay(held) != 0) {
            m_engine.LayCard(held, 0);
            return;
        }
        DropBack(held, true);
    });
    m_engine.SetMovingCard(0);
}

void CDrommelView::DropBack(int held, bool withSound)
{
    CCard& card = m_doc.Card(held);
    card.covered = m_savedCovered;
    if (withSound)
        m_doc.PlaySound(SOUND_BACK);
    card.ReturnHome(*this, m_doc.settings.AnimateCards, m_doc.settings.CardSpeed);
    m_engine.SetMovingCard(0);
    m_engine.LayoutHand(card.owner, true);
}

void CDrommelView::OnRButtonDown(int, int x, int y)
{
    EndKeyboardPlay();
    if (RefusedWhileBusy() || m_heldBy != 0)
        return;
    int hit = HitTestHand(x, y);
    if (!MayPickUp(hit))
        return;
    bool allowed = false;
    m_engine.RunSequence([&] { allowed = m_engine.CanLay(hit) != 0; });
    if (allowed)
        PickUp(hit, x, y, MK_RBUTTON);
}

void CDrommelView::OnRButtonUp(int, int, int)
{
    if (!Release(MK_RBUTTON))
        return;
    int held = m_engine.MovingCard();
    if (held > 0 && m_doc.Card(held).owner == m_doc.CurrentSeat)
        m_engine.RunSequence([&] { m_engine.LayCard(held, 1); });
    m_engine.SetMovingCard(0);
}

void CDrommelView::OnLButtonDblClk(int, int x, int y)
{
    if (RefusedWhileBusy() || m_doc.Current().Computer != 0 || m_heldBy == MK_RBUTTON)
        return;
    int held = m_heldBy == MK_LBUTTON ? m_engine.MovingCard() : 0;
    if (held <= 0) {
        PlayCard(HitTestHand(x, y));
        return;
    }
    // The double click's own press picked the card up.
    Release(MK_LBUTTON);
    m_engine.RunSequence([&] {
        if (!QuickLay(held))
            DropBack(held, false);
    });
    m_engine.SetMovingCard(0);
}

void CDrommelView::PlayCard(int card)
{
    if (m_heldBy != 0 || !MayPickUp(card))
        return;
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
    if (m_heldBy == 0 && m_doc.Current().Computer == 0)
        m_engine.PersonDraws();
}

void CDrommelView::CancelHeld()
{
    if (m_heldBy == 0)
        return;
    Release(m_heldBy);
    // Nothing is left to put back when a restart took the card meanwhile.
    int held = m_engine.MovingCard();
    if (held <= 0)
        return;
    m_engine.RunSequence([&] { DropBack(held, true); });
    m_engine.SetMovingCard(0);
}
