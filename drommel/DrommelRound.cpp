// The course of a round: collecting, dealing, turning up, refilling and
// laying out hands.
#include "drommel/DrommelEngine.h"

#include "cards/CardStyle.h"
#include "drommel/DrommelChooser.h"
#include "drommel/DrommelDoc.h"
#include "drommel/DrommelSound.h"
#include "drommel/DrommelTexts.h"
#include "platform/Platform.h"
#include "shell/TableScreen.h"

using namespace drommel;

void CDrommelEngine::NewRound()
{
    CSequence sequence(*this);
    if (!BeginRound())
        return;
    m_idleTurns = 0;
    m_exhaustionShown = false;
    m_dealing = true;
    CollectCards();
    // Seats that do not play stay out, also when a round ended with them in.
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        m_doc.Seat(seat).InRound = m_doc.Seat(seat).Plays;
    m_doc.DrawPile.hasCards = 1;
    ReturnToDrawPile(m_doc.DiscardPile);
    // Shown empty once it is empty: repainting paints at once.
    m_screen.RepaintPile(m_doc.DiscardPile);
    m_doc.CurrentSeat = 0;
    if (chooser != nullptr)
        chooser->RoundBegins();
    DealCards();
    ShowNineStatus();
    SetStatus(0, TEXT_READY);
    m_screen.RepaintAll();
}

void CDrommelEngine::DealCards()
{
    CRoundFlow::DealCards();
    // The first card is turned up without a glide.
    m_dealing = false;
    m_screen.DealDone();
    TurnUpCard(-1);
    m_movingCard = 0;
}

void CDrommelEngine::RepaintDealtOver()
{
    m_screen.RepaintPile(m_doc.DiscardPile);
}

void CDrommelEngine::TurnUpCard(int requested)
{
    int number = requested == -1 ? m_doc.DrawPile.DrawRandom() : m_doc.DrawPile.Remove(requested);
    if (number < 0) {
        m_doc.platform.MessageBox(Text(TEXT_ALL_CARDS_OUT));
        return;
    }
    if (requested == -1)
        record.Event("up", {number});
    CCard& card = m_doc.Card(number);
    card.SetPosition(m_doc.DiscardPile.x, m_doc.DiscardPile.y);
    m_doc.DiscardPile.Push(number);
    m_screen.RepaintPile(m_doc.DiscardPile);
}

void CDrommelEngine::RefillDrawPile()
{
    int top = RefillFrom(m_doc.DiscardPile);
    if (top > 0) {
        record.Event("refill", {top});
        TurnUpCard(top);
    }
}
