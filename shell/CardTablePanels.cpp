// The table's first showing, its size, and the seat panels on its left.
#include "shell/CardTableView.h"

#include "cards/CardStyle.h"
#include "platform/Language.h"
#include "shell/GameDoc.h"
#include "shell/RoundFlow.h"

namespace {

constexpr CColor RED{255, 0, 0};
constexpr CColor YELLOW{255, 255, 0};
constexpr CColor WHITE{255, 255, 255};
constexpr int PANEL_WIDTH = 100;
constexpr int SEAT_HEIGHT = 100;
// Every program has the word under a seat's score here.
constexpr int POINTS_TEXT = 64;

} // namespace

// The order matters: the client area is read before the piles are placed, and m_prepared is set
// before the repaint, since PaintTable() stops after the background without it. The first round
// starts last.
void CCardTableView::OnInitialUpdate()
{
    m_client = GetClientRect();
    PlacePiles();
    for (int number = 0; number < CARD_COUNT; ++number)
        m_document.Card(number).CreateSurface();
    m_prepared = true;
    // The table shows before the first card moves.
    RepaintAll();
    StartFirstRound();
}

void CCardTableView::StartFirstRound()
{
    m_round->StartFirstRound();
}

void CCardTableView::KeepGameIn(const std::string& path)
{
    m_round->KeepGameIn(path);
}

void CCardTableView::OnMusicNotify(int code)
{
    m_round->OnMusicNotify(code);
}

// Only raises a flag on the round; NewRound() lowers it again.
void CCardTableView::RequestStop()
{
    m_round->StopRequested = true;
}

void CCardTableView::NewRound()
{
    // A round stopped for this new game is over; the new one plays on.
    m_round->StopRequested = false;
    ReturnHeldCard();
    m_round->RestartKeptGame();
    m_round->NewGame();
}

// Unlike NewRound(), this leaves StopRequested as it is.
void CCardTableView::QuietRestart()
{
    ReturnHeldCard();
    m_round->RestartKeptGame();
    m_round->QuietRestart();
}

// Does nothing while the round is busy or when a person is to move.
void CCardTableView::OfferComputerTurn()
{
    if (!m_round->Busy() && m_document.Current().Computer != 0)
        m_round->ComputerTurn();
}

// The arguments are ignored and the client area is read afresh. An empty area leaves the piles
// where they were.
void CCardTableView::OnSize(int, int)
{
    m_client = GetClientRect();
    if (!m_client.IsEmpty())
        PlacePiles();
}

bool CCardTableView::Busy() const
{
    return m_round->Busy();
}

bool CCardTableView::Dealing() const
{
    return m_round->Dealing();
}

int CCardTableView::MovingCard() const
{
    return m_round->MovingCard();
}

CRect CCardTableView::PanelArea() const
{
    return {0, 0, PANEL_WIDTH, GetClientRect().bottom};
}

// The background is filled even before the cards exist. The seat panels are skipped when the
// painting does not reach them, and the draw pile comes after the hands, so it lies on top where
// they overlap.
bool CCardTableView::PaintTable(CDrawContext& dc)
{
    m_client = GetClientRect();
    dc.FillRect(m_client, m_document.Common().BackgroundColor);
    if (!m_prepared)
        return false;
    if (dc.Touches(PanelArea())) {
        for (int seat = 0; seat < SEAT_COUNT; ++seat)
            PaintSeatPanel(dc, seat);
    }
    PaintHands(dc);
    m_document.DrawPile.Draw(dc);
    return true;
}

// Each seat has a band 100 high: seat 2 starts at 200, with its name at 210, score at 230, the
// word under it at 250 and the turn line at 280. A seat that does not play gets only the turn
// line.
void CCardTableView::PaintSeatPanel(CDrawContext& dc, int seat)
{
    const CPlayer& player = m_document.Seat(seat);
    CColor table = m_document.Common().BackgroundColor;
    int top = SEAT_HEIGHT * seat;
    // Long names are cut to the panel; the file keeps them whole.
    constexpr int width = PANEL_WIDTH - 2;
    if (player.Plays != 0) {
        dc.DrawLabel(1, top + 10, player.Name, RED, table, width);
        dc.DrawLabel(1, top + 30, std::to_string(player.Score), YELLOW, table, width);
        dc.DrawLabel(1, top + 50, m_round->Text(LANGUAGE_GERMAN + POINTS_TEXT), YELLOW, table, width);
    }
    std::string turn = seat == m_document.CurrentSeat ? m_round->Text(m_yourTurnText) : std::string(9, ' ');
    dc.DrawLabel(1, top + 80, turn, WHITE, table, width);
}

// The loop runs on after a hit, so where cards overlap the highest number wins: with 5 and 9 under
// the point the answer is 9. It starts at 1 because 0 means no card. Cards in any seat's hand
// count.
int CCardTableView::HitTestHand(int x, int y) const
{
    int hit = 0;
    for (int number = 1; number < CARD_COUNT; ++number) {
        const CCard& card = m_document.Card(number);
        if (card.inHand != 0 && card.HitTest(x, y))
            hit = number;
    }
    return hit;
}
