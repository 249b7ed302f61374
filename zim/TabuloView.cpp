/*
 * Paints the table and turns mouse presses into moves for the seat on turn. A press puts a card
 * into DraggedCard, from the hand or by DrawCard, mouse moves carry it, and the release asks
 * CanLay and ends in LayCard or a return to the hand. DrawnThisClick and SavedCovered carry what
 * the release must know from the press. OnInitialUpdate needs the cards to exist, as it gives them
 * surfaces and fills the draw pile before the first NewRound.
 */
#include "zim/TabuloView.h"

#include "cards/CardStyle.h"
#include "platform/Language.h"
#include "platform/Platform.h"
#include "platform/StringTable.h"
#include "shell/FrameState.h"
#include "zim/TabuloDoc.h"
#include "zim/ZimResources.h"

namespace {

constexpr CColor RED{255, 0, 0};
constexpr CColor YELLOW{255, 255, 0};
constexpr CColor WHITE{255, 255, 255};
constexpr int PANEL_WIDTH = 100;
constexpr int HALF_CARD_WIDTH = 35;
constexpr int HALF_CARD_HEIGHT = 48;

} // namespace

CTabuloView::CTabuloView(CViewHost& host, CTabuloDoc& doc, const CStringTable& strings, CFrameState& frame,
                         CGameDialogs& dialogs, CSuitChooser chooseSuit)
    : CView(host), m_doc(doc), m_strings(strings), m_frame(frame), m_dialogs(dialogs),
      m_chooseSuit(std::move(chooseSuit))
{
}

std::string CTabuloView::Text(int germanId) const
{
    return m_strings.Load(InLanguage(germanId, m_doc.settings.LanguageBase));
}

void CTabuloView::SetStatus(int pane, int germanId)
{
    m_doc.platform.SetStatusText(pane, Text(germanId));
    m_doc.platform.UpdateStatusBar();
}

void CTabuloView::OnInitialUpdate()
{
    m_client = GetClientRect();
    m_doc.WishedSuit = 0;
    PlacePiles();
    for (int number = 0; number < CARD_COUNT; ++number)
        m_doc.Card(number).CreateSurface();
    m_doc.DrawPile.CreateSurface();
    m_doc.DiscardPile.CreateSurface();
    // Card 0 gets a surface but stays out of the pile, because it only stands in for an empty
    // discard pile.
    for (int number = 1; number < CARD_COUNT; ++number) {
        CCard& card = m_doc.Card(number);
        m_doc.DrawPile.Push(number);
        card.SetPosition(m_doc.DrawPile.x, m_doc.DrawPile.y);
        card.inHand = 0;
        card.owner = -1;
        card.covered = 0;
    }
    m_frame.ComputerBusy = 0;
    NewRound();
    if (m_doc.settings.MusicOn != 0)
        m_doc.platform.Sound().StartMusic(m_doc.settings.MidiFile);
}

void CTabuloView::OnMusicNotify(int code)
{
    // A tune that has played to its end starts over; any other code leaves the music as it is.
    if (code != MUSIC_NOTIFY_SUCCESSFUL)
        return;
    m_doc.platform.Sound().StopMusic(m_doc.settings.MidiFile);
    m_doc.platform.Sound().StartMusic(m_doc.settings.MidiFile);
}

void CTabuloView::OnSize(int, int)
{
    m_client = GetClientRect();
    if (m_client.Width() > 0 && m_client.Height() > 0)
        PlacePiles();
}

void CTabuloView::PlacePiles()
{
    // Measured from the bottom right corner: a client area of 640 by 400 puts the draw pile at
    // 559, 138 and the discard pile at 559, 254.
    m_doc.DrawPile.x = m_client.right - 81;
    m_doc.DrawPile.y = m_client.bottom - 262;
    m_doc.DiscardPile.x = m_client.right - 81;
    m_doc.DiscardPile.y = m_client.bottom - 146;
    for (int number = 1; number < CARD_COUNT; ++number) {
        CCard& card = m_doc.Card(number);
        // Discarded cards have owner -1 as well and land here; OnPaint moves the top one to the
        // discard pile before drawing it.
        if (card.owner == -1)
            card.SetPosition(m_doc.DrawPile.x, m_doc.DrawPile.y);
    }
}

void CTabuloView::OnPaint(CDrawContext& dc)
{
    m_client = GetClientRect();
    dc.FillRect(m_client, m_doc.settings.BackgroundColor);
    bool cardOverTable = DraggedCard > 0 && m_doc.Card(DraggedCard).x >= PANEL_WIDTH;
    if (!cardOverTable || ForcePanels != 0) {
        for (int seat = 0; seat < SEAT_COUNT; ++seat)
            PaintSeatPanel(dc, seat);
    }
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        m_doc.Seat(seat).hand.ForEach([&](int number) { m_doc.Card(number).Draw(dc); });
    }
    m_doc.DrawPile.Draw(dc);
    int top = m_doc.DiscardPile.Top();
    CCard& shown = m_doc.Card(top > 0 ? top : 0);
    shown.SetPosition(m_doc.DiscardPile.x, m_doc.DiscardPile.y);
    shown.Draw(dc);
    // Drawn last so that the held card lies over everything else.
    if (DraggedCard > 0)
        m_doc.Card(DraggedCard).Draw(dc);
}

void CTabuloView::PaintSeatPanel(CDrawContext& dc, int seat)
{
    const CPlayer& player = m_doc.Seat(seat);
    CColor table = m_doc.settings.BackgroundColor;
    // Seat 2 has its name at y 210, score at 230 and turn marker at 280, next to its hand at 210.
    int top = 100 * seat;
    if (player.Plays != 0) {
        dc.DrawText(1, top + 10, player.Name, RED, table);
        dc.DrawText(1, top + 30, std::to_string(player.Score), YELLOW, table);
        dc.DrawText(1, top + 50, Text(1064), YELLOW, table);
    }
    dc.DrawText(1, top + 80, seat == m_doc.CurrentSeat ? Text(1143) : std::string(9, ' '), WHITE, table);
}

int CTabuloView::HitTestHand(int x, int y) const
{
    int hit = 0;
    // Where several cards report a hit, the highest number wins; 0 can mean no hit because the
    // search starts at 1.
    for (int number = 1; number < CARD_COUNT; ++number) {
        const CCard& card = m_doc.Card(number);
        if (card.inHand != 0 && card.HitTest(x, y))
            hit = number;
    }
    return hit;
}

void CTabuloView::MoveCard(int card, int x, int y)
{
    if (m_doc.settings.AnimateCards != 0)
        m_doc.Card(card).Glide(*this, x, y, m_doc.settings.CardSpeed);
    else
        m_doc.Card(card).MoveTo(*this, x, y);
}

void CTabuloView::OnLButtonDown(int, int x, int y)
{
    if (RightDrag != 0)
        return;
    m_doc.DrawnThisClick = 0;
    DraggedCard = HitTestHand(x, y);
    int accepted = 1;
    // DrawCard puts the new card into DraggedCard, so the same press goes on to carry it under the
    // mouse.
    if (DraggedCard == 0 && m_doc.DrawPile.HitTest(x, y) != 0 && m_doc.DrawPile.hasCards == 1 &&
        m_doc.Current().Computer == 0) {
        accepted = DrawCard(0);
    }
    if (DraggedCard <= 0 || accepted == 0) {
        DraggedCard = 0;
        return;
    }
    CCard& card = m_doc.Card(DraggedCard);
    if (card.owner != m_doc.CurrentSeat || m_doc.Current().Computer != 0) {
        DraggedCard = 0;
        return;
    }
    SetCapture();
    SavedCovered = card.covered;
    card.covered = 0;
    if (m_doc.DrawnThisClick == 0)
        LayoutHand(card.owner, false);
    card.MoveTo(*this, x - HALF_CARD_WIDTH, y - HALF_CARD_HEIGHT);
}

void CTabuloView::OnMouseMove(int flags, int x, int y)
{
    // Flags must match exactly, so a second button or Ctrl held down stops the card from
    // following.
    bool onlyLeft = flags == MK_LBUTTON;
    bool onlyRight = flags == MK_RBUTTON;
    if ((onlyLeft || onlyRight) && DraggedCard > 0)
        m_doc.Card(DraggedCard).MoveTo(*this, x - HALF_CARD_WIDTH, y - HALF_CARD_HEIGHT);
}

void CTabuloView::OnLButtonUp(int, int x, int y)
{
    if (DraggedCard > 0 && RightDrag == 0) {
        ReleaseCapture();
        // The pile is tested first, so that a card dropped elsewhere brings up no warning.
        if (m_doc.DiscardPile.HitTest(x, y) != 0 && CanLay() != 0) {
            LayCard(0);
            DraggedCard = 0;
            return;
        }
        CCard& card = m_doc.Card(DraggedCard);
        card.covered = SavedCovered;
        if (m_doc.DrawnThisClick == 0) {
            m_doc.PlaySound(SOUND_BACK);
            card.ReturnHome(*this, m_doc.settings.AnimateCards, m_doc.settings.CardSpeed);
        } else if (m_doc.settings.AnimateCards != 0) {
            card.Glide(*this, m_doc.Current().HandX, m_doc.Current().HandY, m_doc.settings.CardSpeed);
        }
        LayoutHand(card.owner, true);
        DraggedCard = 0;
        // Under this rule drawing ends the turn once nothing is owed. After a seven the release of
        // the first card leaves 1 and the seat stays; the second leaves 0 and the turn passes.
        if (m_doc.settings.RuleLayAfterDraw == 0 && m_doc.DrawnThisClick == 1 && m_doc.PendingDraws == 0) {
            m_doc.SevenActive = 0;
            m_doc.NextSeat(*this);
            if (m_doc.Current().Computer != 0)
                ComputerTurn();
        }
    }
    if (RightDrag == 0)
        DraggedCard = 0;
}

void CTabuloView::OnRButtonDown(int, int x, int y)
{
    RightDrag = 1;
    int hit = HitTestHand(x, y);
    if (hit == 0 || m_doc.Card(hit).owner != m_doc.CurrentSeat || m_doc.Current().Computer != 0)
        return;
    DraggedCard = hit;
    // Judged at the press, so a card that may not be laid is not picked up.
    if (CanLay() == 0) {
        DraggedCard = 0;
        RightDrag = 0;
        return;
    }
    CCard& card = m_doc.Card(hit);
    SetCapture();
    SavedCovered = card.covered;
    card.covered = 0;
    LayoutHand(card.owner, false);
    card.MoveTo(*this, x - HALF_CARD_WIDTH, y - HALF_CARD_HEIGHT);
}

void CTabuloView::OnRButtonUp(int, int, int)
{
    // Where the button is let go does not matter: a legal card glides to the pile by itself.
    RightDrag = 0;
    if (DraggedCard > 0 && CanLay() != 0) {
        ReleaseCapture();
        LayCard(1);
    }
    DraggedCard = 0;
}

void CTabuloView::QuietRestart()
{
    ForcePanels = 1;
    int animate = m_doc.settings.AnimateCards;
    // MoveCard and DealCards read this setting, so the cards jump to their places; the person's
    // choice comes back after the deal.
    m_doc.settings.AnimateCards = 0;
    NewRound();
    m_doc.settings.AnimateCards = animate;
    InvalidateAll(true);
    UpdateWindow();
    ForcePanels = 0;
}

void CTabuloView::RepaintTable()
{
    // UpdateWindow paints within the call, so the flag has to be set before it and cleared after.
    ForcePanels = 1;
    InvalidateAll(true);
    UpdateWindow();
    ForcePanels = 0;
}
