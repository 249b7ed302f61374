// The course of a round: collecting, dealing, turning up, refilling and
// laying out hands.
#include "zim/ZimEngine.h"

#include <vector>

#include "cards/CardStyle.h"
#include "platform/Platform.h"
#include "shell/FrameState.h"
#include "shell/TableScreen.h"
#include "zim/ZimDoc.h"
#include "zim/ZimTexts.h"
#include "zim/ZimResources.h"

void CZimEngine::NewRound()
{
    ++RoundsStarted;
    if (RoundLimit > 0 && RoundsStarted > RoundLimit) {
        // Headless play has played its rounds: none is dealt beyond them.
        StopRequested = true;
        return;
    }
    record.Event("round", {static_cast<int>(RoundsStarted)});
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
    while (m_doc.DiscardPile.CardCount() > 0) {
        int card = m_doc.DiscardPile.DrawRandom();
        m_doc.Card(card).SetPosition(m_doc.DrawPile.x, m_doc.DrawPile.y);
        m_doc.DrawPile.Push(card);
    }
    // Shown empty once it is empty: repainting paints at once.
    m_screen.RepaintPile(m_doc.DiscardPile);
    m_doc.CurrentSeat = 0;
    RecordSeats();
    DealCards();
    m_frame.ComputerBusy = wasBusy;
    ShowStatus();
    m_screen.RepaintPile(m_doc.DrawPile);
    SetStatus(0, TEXT_READY);
    m_screen.RepaintAll();
}

void CZimEngine::CollectCards()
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
            MoveCard(number, m_doc.DrawPile.x, m_doc.DrawPile.y);
            card.SetPosition(m_doc.DrawPile.x, m_doc.DrawPile.y);
            // The card is in the pile now: the pile shows its back again.
            m_movingCard = 0;
            m_screen.RepaintPile(m_doc.DrawPile);
        }
    }
    SetStatus(0, TEXT_READY);
}

void CZimEngine::DealCards()
{
    SetStatus(0, TEXT_DEALING);
    m_doc.PlaySound(SOUND_DEAL);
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
            PlaceHand(seat);
            m_screen.RepaintPile(m_doc.DiscardPile);
        }
        RecordHand("deal", seat);
    }
    // The first card is turned up without a glide, and may already start the
    // computer's turns.
    m_dealing = false;
    m_screen.DealDone();
    TurnUpCard(-1);
    m_movingCard = 0;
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
    int top = m_doc.DiscardPile.Top();
    while (m_doc.DiscardPile.CardCount() > 0) {
        int number = m_doc.DiscardPile.DrawRandom();
        m_doc.Card(number).SetPosition(m_doc.DrawPile.x, m_doc.DrawPile.y);
        m_doc.DrawPile.Push(number);
    }
    // An empty discard pile has no card to keep on top.
    if (top > 0)
        TurnUpCard(top);
}

void CZimEngine::LayoutHand(int seat, bool includeMoving)
{
    if (!m_screen.Watched())
        return;
    CPlayer& player = m_doc.Seat(seat);
    const CCardList& hand = player.hand;
    int count = hand.GetCount();
    if (count == 0)
        return;
    int last = hand.GetAt(count - 1);
    if (!includeMoving && last == m_movingCard)
        last = hand.GetAt(count - 2);
    int slot = 0;
    hand.ForEach([&](int number) {
        if (!includeMoving && number == m_movingCard)
            return;
        CCard& card = m_doc.Card(number);
        int covered = number == last ? 0 : 1;
        int x = player.HandX + COVERED_WIDTH * slot;
        ++slot;
        // A card already lying as it should needs no repaint.
        if (card.x == x && card.y == player.HandY && card.covered == covered)
            return;
        card.covered = covered;
        m_screen.MoveCard(card, x, player.HandY);
    });
}

void CZimEngine::RecordSeats()
{
    if (!record.Active())
        return;
    std::vector<int> seats;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (m_doc.Seat(seat).Plays != 0)
            seats.push_back(seat);
    }
    record.Event("seats", {}, seats);
}

void CZimEngine::RecordHand(const char* event, int seat)
{
    if (!record.Active())
        return;
    std::vector<int> cards;
    m_doc.Seat(seat).hand.ForEach([&](int number) { cards.push_back(number); });
    record.Event(event, {seat}, cards);
}

void CZimEngine::PlaceHand(int seat)
{
    if (!m_screen.Watched())
        return;
    CPlayer& player = m_doc.Seat(seat);
    int count = player.hand.GetCount();
    int position = 0;
    player.hand.ForEach([&](int held) {
        CCard& card = m_doc.Card(held);
        int x = player.HandX + COVERED_WIDTH * position;
        int covered = position < count - 1 ? 1 : 0;
        // Every card whose place or cover changed is repainted where it was
        // and where it is now.
        if (card.x != x || card.y != player.HandY || card.covered != covered) {
            card.covered = covered;
            m_screen.MoveCard(card, x, player.HandY);
        }
        card.SetPosition(x, player.HandY);
        ++position;
    });
}
