#include "quarle/QuarleView.h"

#include <string>

#include "cards/CardStyle.h"
#include "platform/Platform.h"
#include "quarle/QuarleCommands.h"
#include "quarle/QuarleDoc.h"
#include "quarle/QuarleSound.h"
#include "quarle/QuarleTexts.h"

namespace {

constexpr CColor RED{255, 0, 0};
constexpr CColor YELLOW{255, 255, 0};
constexpr CColor WHITE{255, 255, 255};
constexpr int PANEL_WIDTH = 100;
constexpr int SEAT_HEIGHT = 100;
constexpr int TRICK_PLACE_X = 380;
constexpr int TRICK_COUNT_X = 460;
constexpr int HALF_CARD_WIDTH = 35;
constexpr int HALF_CARD_HEIGHT = 48;

bool Inside(const CCardPile& pile, int x, int y)
{
    return pile.HitTest(x, y) != 0;
}

} // namespace

CQuarleView::CQuarleView(CViewHost& host, CQuarleDoc& doc, const CStringTable& strings, CFrameState& frame,
                         CGameDialogs& dialogs, CNamer namer)
    : CCardTableView(host, doc, CMoveVerb::Plays),
      m_doc(doc),
      m_engine(doc, strings, frame, dialogs, std::move(namer), *this)
{
    m_engine.record.SetListener(&RoundLog());
}

void CQuarleView::OnInitialUpdate()
{
    m_client = GetClientRect();
    PlacePiles();
    for (int number = 0; number < CARD_COUNT; ++number)
        m_doc.Card(number).CreateSurface();
    m_prepared = true;
    // The table shows before the first card moves.
    RepaintAll();
    m_engine.StartFirstRound();
}

void CQuarleView::OfferComputerTurn()
{
    if (!m_engine.Busy() && m_doc.Current().Computer != 0)
        m_engine.ComputerTurn();
}

void CQuarleView::OnSize(int, int)
{
    m_client = GetClientRect();
    if (!m_client.IsEmpty())
        PlacePiles();
}

CRect CQuarleView::PanelArea() const
{
    return {0, 0, PANEL_WIDTH, GetClientRect().bottom};
}

void CQuarleView::PlacePiles()
{
    CCardPile& draw = m_doc.DrawPile;
    CCardPile& won = m_doc.WonPile;
    draw.x = m_client.right - CARD_WIDTH - 10;
    draw.y = m_client.bottom - 2 * CARD_HEIGHT - 70;
    won.x = m_client.right - CARD_WIDTH - 10;
    won.y = m_client.bottom - CARD_HEIGHT - 50;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        m_doc.TrickPlaces[seat].x = TRICK_PLACE_X;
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
    m_client = GetClientRect();
    CColor table = m_doc.settings.BackgroundColor;
    dc.FillRect(m_client, table);
    if (!m_prepared)
        return;
    int moving = m_engine.MovingCard();
    if (dc.Touches(PanelArea())) {
        for (int seat = 0; seat < SEAT_COUNT; ++seat)
            PaintSeatPanel(dc, seat);
    }
    PaintHands(dc);
    m_doc.DrawPile.Draw(dc);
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

void CQuarleView::PaintSeatPanel(CDrawContext& dc, int seat)
{
    const CPlayer& player = m_doc.Seat(seat);
    CColor table = m_doc.settings.BackgroundColor;
    int top = SEAT_HEIGHT * seat;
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

int CQuarleView::HitTestHand(int x, int y) const
{
    int hit = 0;
    for (int number = 1; number < CARD_COUNT; ++number) {
        const CCard& card = m_doc.Card(number);
        if (card.inHand != 0 && card.HitTest(x, y))
            hit = number;
    }
    return hit;
}

int CQuarleView::PlayableCardAt(int x, int y) const
{
    int hit = HitTestHand(x, y);
    if (hit == 0 || m_doc.Card(hit).owner != m_doc.CurrentSeat || m_doc.Current().Computer != 0)
        return 0;
    return hit;
}

bool CQuarleView::PressForNaming()
{
    if (m_doc.HittingRank == 0) {
        if (m_engine.AwaitsHumanNaming())
            m_engine.HumanNameHittingRank();
        return true;
    }
    return !m_engine.NamingDone();
}

void CQuarleView::PickUp(int number, int x, int y)
{
    CCard& card = m_doc.Card(number);
    SetCapture();
    m_savedCovered = card.covered;
    card.covered = 0;
    m_engine.SetMovingCard(number);
    m_engine.LayoutHand(card.owner, false);
    card.MoveTo(*this, x - HALF_CARD_WIDTH, y - HALF_CARD_HEIGHT);
}

void CQuarleView::ReturnHeldCard()
{
    int held = m_leftCard != 0 ? m_leftCard : m_rightCard;
    if (held == 0)
        return;
    m_leftCard = 0;
    m_rightCard = 0;
    ReleaseCapture();
    CCard& card = m_doc.Card(held);
    card.covered = m_savedCovered;
    m_engine.LayoutHand(card.owner, true);
    m_engine.SetMovingCard(0);
}

void CQuarleView::NewRound()
{
    ReturnHeldCard();
    m_engine.NewGame();
}

void CQuarleView::QuietRestart()
{
    ReturnHeldCard();
    m_engine.QuietRestart();
}

// Input comes only while nothing runs, and one button at a time holds a card.
void CQuarleView::OnLButtonDown(int, int x, int y)
{
    EndKeyboardPlay();
    if (RefusedWhileBusy() || m_leftCard != 0 || m_rightCard != 0)
        return;
    if (PressForNaming())
        return;
    int card = PlayableCardAt(x, y);
    if (card == 0)
        return;
    m_leftCard = card;
    PickUp(card, x, y);
}

void CQuarleView::OnMouseMove(int flags, int x, int y)
{
    int held = flags == MK_LBUTTON ? m_leftCard : flags == MK_RBUTTON ? m_rightCard : 0;
    if (held > 0)
        m_doc.Card(held).MoveTo(*this, x - HALF_CARD_WIDTH, y - HALF_CARD_HEIGHT);
}

void CQuarleView::OnLButtonUp(int, int x, int y)
{
    int card = m_leftCard;
    if (card == 0)
        return;
    m_leftCard = 0;
    ReleaseCapture();
    if (Inside(m_doc.TrickPlaces[m_doc.CurrentSeat], x, y) && m_engine.IsLegal(card)) {
        m_engine.PlayCard(card, false);
    } else {
        DropOutsideTrickPlace(card);
    }
    m_engine.SetMovingCard(0);
}

void CQuarleView::DropOutsideTrickPlace(int number)
{
    CCard& card = m_doc.Card(number);
    card.covered = m_savedCovered;
    m_doc.PlaySound(SOUND_BACK);
    card.ReturnHome(*this, m_doc.settings.AnimateCards, m_doc.settings.CardSpeed);
    m_engine.LayoutHand(card.owner, true);
}

void CQuarleView::OnRButtonDown(int, int x, int y)
{
    EndKeyboardPlay();
    if (RefusedWhileBusy() || m_leftCard != 0 || m_rightCard != 0)
        return;
    if (PressForNaming())
        return;
    int card = PlayableCardAt(x, y);
    // A refused card says why at once and stays in the hand.
    if (card == 0 || !m_engine.IsLegal(card))
        return;
    m_rightCard = card;
    PickUp(card, x, y);
}

void CQuarleView::OnRButtonUp(int, int, int)
{
    int card = m_rightCard;
    if (card == 0)
        return;
    m_rightCard = 0;
    ReleaseCapture();
    if (m_doc.Card(card).owner == m_doc.CurrentSeat)
        m_engine.PlayCard(card, true);
    m_engine.SetMovingCard(0);
}

void CQuarleView::BackToHand(int number)
{
    CCard& card = m_doc.Card(number);
    card.covered = m_savedCovered;
    card.ReturnHome(*this, m_doc.settings.AnimateCards, m_doc.settings.CardSpeed);
    m_engine.LayoutHand(card.owner, true);
}

void CQuarleView::OnLButtonDblClk(int, int x, int y)
{
    if (RefusedWhileBusy() || m_rightCard != 0 || !m_engine.NamingDone())
        return;
    int card = m_leftCard;
    if (card != 0) {
        // The double click's own press picked the card up.
        m_leftCard = 0;
        ReleaseCapture();
        if (m_engine.IsLegal(card))
            m_engine.PlayCard(card, true);
        else
            BackToHand(card);
        m_engine.SetMovingCard(0);
        return;
    }
    card = PlayableCardAt(x, y);
    if (card != 0)
        PlayCard(card);
}

int CQuarleView::SeatToPlay() const
{
    if (!m_engine.NamingDone() || m_doc.Current().Computer != 0)
        return -1;
    return m_doc.CurrentSeat;
}

void CQuarleView::PlayCard(int card)
{
    if (m_leftCard != 0 || m_rightCard != 0 || m_doc.Card(card).owner != m_doc.CurrentSeat)
        return;
    // A refused card says why and stays in the hand.
    if (m_engine.IsLegal(card))
        m_engine.PlayCard(card, true);
}

void CQuarleView::ConfirmKey()
{
    if (m_leftCard == 0 && m_rightCard == 0 && PressForNaming())
        return;
    CCardTableView::ConfirmKey();
}

void CQuarleView::CancelHeld()
{
    int card = m_leftCard != 0 ? m_leftCard : m_rightCard;
    if (card == 0)
        return;
    m_leftCard = 0;
    m_rightCard = 0;
    ReleaseCapture();
    BackToHand(card);
    m_engine.SetMovingCard(0);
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
