// The course of a round: collecting, dealing, turning up, refilling and
// laying out hands.
#include "zim/ZimEngine.h"

#include "cards/CardStyle.h"
#include "platform/Platform.h"
#include "shell/FrameState.h"
#include "shell/TableScreen.h"
#include "zim/ZimChooser.h"
#include "zim/ZimDoc.h"
#include "zim/ZimTexts.h"
#include "zim/ZimResources.h"

using namespace zim;

void CZimEngine::NewRound()
{
    if (!BeginRound())
        return;
    if (chooser != nullptr)
        chooser->RoundBegins();
    m_passesWithoutCards = 0;
    // Closing and restarting wait while the cards move, as for the computer.
    int wasBusy = m_frame.ComputerBusy;
    m_frame.ComputerBusy = 1;
    m_dealing = true;
    CollectCards();
    m_doc.PendingDraws = 0;
    m_doc.WishedSuit = 0;
    m_doc.SevenActive = 0;
    m_doc.EightServed = 0;
    m_doc.DrawnThisClick = 0;
    m_doc.FirstJackFree = 0;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        CPlayer& player = m_doc.Seat(seat);
        if (player.Plays != 0)
            player.InRound = 1;
        player.HasDrawn = 0;
    }
    m_doc.DiscardPile.hasCards = 0;
    m_doc.DrawPile.hasCards = 1;
    ReturnToDrawPile(m_doc.DiscardPile);
    // Shown empty once it is empty: repainting paints at once.
    m_screen.RepaintPile(m_doc.DiscardPile);
    m_doc.CurrentSeat = 0;
    DealCards();
    m_frame.ComputerBusy = wasBusy;
    ShowStatus();
    m_screen.RepaintPile(m_doc.DrawPile);
    SetStatus(0, TEXT_READY);
    m_screen.RepaintAll();
}

void CZimEngine::DealCards()
{
    CRoundFlow::DealCards();
    // The first card is turned up without a glide, and may already start the
    // computer's turns.
    m_dealing = false;
    m_screen.DealDone();
    TurnUpCard(-1);
    m_movingCard = 0;
}

void CZimEngine::RepaintDealtOver()
{
    m_screen.RepaintPile(m_doc.DiscardPile);
}

void CZimEngine::TurnUpCard(int requested)
{
    int number = requested == -1 ? m_doc.DrawPile.DrawRandom() : m_doc.DrawPile.Remove(requested);
    if (number == -1) {
        m_doc.platform.MessageBox(Text(TEXT_ALL_CARDS_OUT));
        return;
    }
    m_movingCard = number;
    CCard& card = m_doc.Card(number);
    card.SetPosition(m_doc.DiscardPile.x, m_doc.DiscardPile.y);
    m_doc.DiscardPile.Push(number);
    m_screen.RepaintPile(m_doc.DiscardPile);
    record.Event(requested == -1 ? "up" : "refill", {number});
    // Only a card turned up at the deal has an effect; the top card a refill
    // keeps has had its effect already (a jack there leaves the wish standing).
    if (requested == -1) {
        if (card.rank == RANK_JACK && m_doc.settings.RuleAnythingOnFirstJack != 0)
            m_doc.FirstJackFree = 1;
        if (card.rank == RANK_SEVEN) {
            m_doc.PendingDraws = 2;
            m_doc.SevenActive = 1;
            ShowStatus();
        } else if (card.rank == RANK_EIGHT && m_doc.settings.RuleEightOnEight == 0) {
            m_doc.platform.MessageBox(Text(TEXT_FIRST_EIGHT_SKIPS));
            m_doc.EightServed = 1;
            NextSeat();
            if (m_doc.Current().Computer != 0)
                ComputerTurn();
        }
    }
}

void CZimEngine::RefillDrawPile()
{
    int top = RefillFrom(m_doc.DiscardPile);
    if (top > 0)
        TurnUpCard(top);
}

