// The course of a round: collecting, dealing, turning up, refilling and
// laying out hands.
#include "drommel/DrommelEngine.h"

#include <vector>

#include "cards/CardStyle.h"
#include "drommel/DrommelDoc.h"
#include "drommel/DrommelSound.h"
#include "drommel/DrommelTexts.h"
#include "platform/Platform.h"
#include "shell/TableScreen.h"

void CDrommelEngine::NewRound()
{
    CSequence sequence(*this);
    if (RoundLimit > 0 && RoundsStarted >= RoundLimit) {
        StopRequested = true;
        return;
    }
    ++RoundsStarted;
    m_idleTurns = 0;
    m_exhaustionShown = false;
    m_dealing = true;
    CollectCards();
    // Seats that do not play stay out, also when a round ended with them in.
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        m_doc.Seat(seat).InRound = m_doc.Seat(seat).Plays;
    m_doc.DrawPile.hasCards = 1;
    while (m_doc.DiscardPile.CardCount() > 0) {
        int card = m_doc.DiscardPile.DrawRandom();
        m_doc.Card(card).SetPosition(m_doc.DrawPile.x, m_doc.DrawPile.y);
        m_doc.DrawPile.Push(card);
    }
    // Shown empty once it is empty: repainting paints at once.
    RepaintPile(m_doc.DiscardPile);
    m_doc.CurrentSeat = 0;
    DealCards();
    ShowNineStatus();
    SetStatus(0, TEXT_READY);
    m_screen.RepaintAll();
}

void CDrommelEngine::CollectCards()
{
    SetStatus(0, TEXT_COLLECTING);
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        CPlayer& player = m_doc.Seat(seat);
        while (player.hand.GetCount() > 0) {
            int left = player.hand.GetCount();
            int number = player.hand.GetAt(left - 1);
            CCard& card = m_doc.Card(number);
            m_movingCard = number;
            card.covered = 0;
            card.ShowBack(0);
            // Face up where it lies, repainted whole before the hand closes up.
            m_screen.MoveCard(card, card.x, card.y);
            m_doc.TakeFromSeat(number);
            m_doc.DrawPile.Push(number);
            if (left > 1)
                LayoutHand(seat, false);
            MoveCard(card, m_doc.DrawPile.x, m_doc.DrawPile.y);
            card.SetPosition(m_doc.DrawPile.x, m_doc.DrawPile.y);
            // The card is in the pile now: the pile shows its back again.
            m_movingCard = 0;
            RepaintPile(m_doc.DrawPile);
        }
    }
    m_movingCard = 0;
    SetStatus(0, TEXT_READY);
}

void CDrommelEngine::DealCards()
{
    SetStatus(0, TEXT_DEALING);
    PlaySound(SOUND_DEAL);
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        CPlayer& player = m_doc.Seat(seat);
        if (player.Plays == 0)
            continue;
        for (int dealt = 0; dealt < m_doc.settings.CardsPerPlayer; ++dealt) {
            int number = m_doc.DrawPile.DrawRandom();
            if (number < 0)
                break;
            CCard& card = m_doc.Card(number);
            m_movingCard = number;
            if (player.Computer != 0)
                card.ShowBack(1);
            m_doc.GiveToSeat(number, seat);
            if (m_doc.settings.AnimateCards != 0)
                m_screen.GlideCard(card, player.HandX, player.HandY, m_doc.settings.CardSpeed);
            // Sorted in, the card takes its place in the row; the cards after it move up.
            LayoutHand(seat, true);
            RepaintPile(m_doc.DiscardPile);
        }
    }
    RecordDeal();
    // The first card is turned up without a glide.
    m_dealing = false;
    m_screen.DealDone();
    TurnUpCard(-1);
    m_movingCard = 0;
}

void CDrommelEngine::RecordDeal()
{
    if (!m_record.Active())
        return;
    std::vector<int> seats;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (m_doc.Seat(seat).Plays != 0)
            seats.push_back(seat);
    }
    m_record.Event("round", {static_cast<int>(RoundsStarted)});
    m_record.Event("seats", {}, seats);
    for (int seat : seats) {
        std::vector<int> hand;
        m_doc.Seat(seat).hand.ForEach([&](int card) { hand.push_back(card); });
        m_record.Event("deal", {seat}, hand);
    }
}

void CDrommelEngine::TurnUpCard(int requested)
{
    int number = requested == -1 ? m_doc.DrawPile.DrawRandom() : m_doc.DrawPile.Remove(requested);
    if (number < 0) {
        m_doc.platform.MessageBox(Text(TEXT_ALL_CARDS_OUT));
        return;
    }
    if (requested == -1)
        m_record.Event("up", {number});
    CCard& card = m_doc.Card(number);
    card.SetPosition(m_doc.DiscardPile.x, m_doc.DiscardPile.y);
    m_doc.DiscardPile.Push(number);
    RepaintPile(m_doc.DiscardPile);
}

void CDrommelEngine::RefillDrawPile()
{
    int top = m_doc.DiscardPile.Top();
    while (m_doc.DiscardPile.CardCount() > 0) {
        int number = m_doc.DiscardPile.DrawRandom();
        m_doc.Card(number).SetPosition(m_doc.DrawPile.x, m_doc.DrawPile.y);
        m_doc.DrawPile.Push(number);
    }
    // An empty discard pile has no card to keep on top; none is turned up.
    if (top > 0) {
        m_record.Event("refill", {top});
        TurnUpCard(top);
    }
}

void CDrommelEngine::PlaceHand(int seat, bool includeMoving)
{
    CPlayer& player = m_doc.Seat(seat);
    int slot = 0;
    auto place = [&](int number, int covered) {
        CCard& card = m_doc.Card(number);
        int x = player.HandX + COVERED_WIDTH * slot;
        ++slot;
        card.homeX = x;
        card.homeY = player.HandY;
        // A card already lying as it should needs no repaint.
        if (card.x == x && card.y == player.HandY && card.covered == covered)
            return;
        card.covered = covered;
        m_screen.MoveCard(card, x, player.HandY);
    };
    // Each card is placed once the next one is seen: only the last one shows whole.
    int previous = 0;
    player.hand.ForEach([&](int number) {
        if (!includeMoving && number == m_movingCard)
            return;
        if (previous != 0)
            place(previous, 1);
        previous = number;
    });
    if (previous != 0)
        place(previous, 0);
}
