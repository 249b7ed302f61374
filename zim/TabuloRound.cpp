// The course of a round: collecting, dealing, turning up, refilling and
// laying out hands.
#include "zim/TabuloView.h"

#include "cards/CardStyle.h"
#include "platform/Platform.h"
#include "zim/TabuloDoc.h"
#include "zim/ZimResources.h"

void CTabuloView::NewRound()
{
    // A RoundLimit of 0 means no limit. With a limit of 3 the fourth call raises StopRequested,
    // yet goes on to deal.
    ++RoundsStarted;
    if (RoundLimit > 0 && RoundsStarted > RoundLimit)
        StopRequested = true;
    m_passesWithoutCards = 0;
    // Hands go back to the draw pile first and the discards follow below, so dealing starts from
    // the full pack.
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
    m_doc.DiscardPile.Invalidate(*this);
    m_doc.DiscardPile.hasCards = 0;
    // DrawCard sets this to 0 when nothing is left to draw and then gives out no card until it is
    // 1 again.
    m_doc.DrawPile.hasCards = 1;
    while (m_doc.DiscardPile.cardCount > 0) {
        int card = m_doc.DiscardPile.DrawRandom();
        m_doc.Card(card).SetPosition(m_doc.DrawPile.x, m_doc.DrawPile.y);
        m_doc.DrawPile.Push(card);
    }
    // Set before dealing, because an eight turned up by DealCards passes the turn on from this
    // seat.
    m_doc.CurrentSeat = 0;
    DealCards();
    ShowStatus();
    m_doc.DrawPile.Invalidate(*this);
    SetStatus(0, 1090);
    ForcePanels = 1;
    InvalidateAll(true);
    UpdateWindow();
    ForcePanels = 0;
}

void CTabuloView::CollectCards()
{
    SetStatus(0, 1089);
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        CPlayer& player = m_doc.Seat(seat);
        while (player.hand.GetCount() > 0) {
            int left = player.hand.GetCount();
            // Taking the last card leaves the others in their slots; LayoutHand only has to open
            // the new last one.
            int number = player.hand.GetAt(left - 1);
            CCard& card = m_doc.Card(number);
            DraggedCard = number;
            card.covered = 0;
            card.owner = -1;
            card.ShowBack(0);
            card.inHand = 0;
            m_doc.DrawPile.Push(number);
            player.RemoveFromHand(number);
            if (left > 1)
                LayoutHand(seat, false);
            MoveCard(number, m_doc.DrawPile.x, m_doc.DrawPile.y);
            card.SetPosition(m_doc.DrawPile.x, m_doc.DrawPile.y);
        }
    }
    DraggedCard = 0;
    SetStatus(0, 1090);
}

void CTabuloView::DealCards()
{
    SetStatus(0, 1088);
    m_doc.PlaySound(SOUND_DEAL);
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        CPlayer& player = m_doc.Seat(seat);
        if (player.Plays == 0)
            continue;
        // Each seat gets its whole hand at once. Four seats with 5 cards use 20 of the 32, and a
        // pile that runs out earlier ends the seat's share without a message.
        for (int dealt = 0; dealt < m_doc.settings.CardsPerPlayer; ++dealt) {
            int number = m_doc.DrawPile.DrawRandom();
            if (number < 0)
                break;
            CCard& card = m_doc.Card(number);
            DraggedCard = number;
            if (player.Computer != 0)
                card.ShowBack(1);
            card.owner = seat;
            card.inHand = 1;
            player.AddToHand(number);
            if (m_doc.settings.AnimateCards != 0)
                card.Glide(*this, player.HandX, player.HandY, m_doc.settings.CardSpeed);
            int count = player.hand.GetCount();
            int position = 0;
            player.hand.ForEach([&](int held) {
                CCard& card = m_doc.Card(held);
                card.SetPosition(player.HandX + COVERED_WIDTH * position, player.HandY);
                card.covered = position < count - 1 ? 1 : 0;
                ++position;
            });
            LayoutHand(seat, true);
            m_doc.DiscardPile.Invalidate(*this);
        }
    }
    TurnUpCard(-1);
    DraggedCard = 0;
}

// With -1 a random card opens the round and its seven or eight takes effect at once. With a number
// that card is taken out of the draw pile, as RefillDrawPile does to put the old top back without
// a seven or eight counting twice.
void CTabuloView::TurnUpCard(int requested)
{
    int number = requested == -1 ? m_doc.DrawPile.DrawRandom() : m_doc.DrawPile.Remove(requested);
    if (number == -1) {
        m_doc.platform.MessageBox(Text(1101));
        return;
    }
    DraggedCard = number;
    CCard& card = m_doc.Card(number);
    card.SetPosition(m_doc.DiscardPile.x, m_doc.DiscardPile.y);
    m_doc.DiscardPile.Push(number);
    m_doc.DiscardPile.Invalidate(*this);
    if (requested == -1) {
        if (card.rank == RANK_SEVEN) {
            m_doc.PendingDraws = 2;
            m_doc.SevenActive = 1;
            ShowStatus();
        } else if (card.rank == RANK_EIGHT && m_doc.settings.RuleEightOnEight == 0) {
            m_doc.platform.MessageBox(Text(1139));
            // Marked as served first, or NextSeat would skip again: seat 0 misses its turn and
            // seat 1 begins, not seat 2.
            m_doc.EightServed = 1;
            m_doc.NextSeat(*this);
            if (m_doc.Current().Computer != 0)
                ComputerTurn();
        }
    }
    if (card.rank == RANK_JACK && m_doc.settings.RuleAnythingOnFirstJack != 0)
        m_doc.FirstJackFree = 1;
}

void CTabuloView::RefillDrawPile()
{
    // The old top must be remembered, since the loop empties the pile with it. If it was the only
    // card, it goes back and the draw pile stays empty, which DrawCard checks for.
    int top = m_doc.DiscardPile.Top();
    while (m_doc.DiscardPile.cardCount > 0) {
        int number = m_doc.DiscardPile.DrawRandom();
        m_doc.Card(number).SetPosition(m_doc.DrawPile.x, m_doc.DrawPile.y);
        m_doc.DrawPile.Push(number);
    }
    // An empty discard pile has no card to keep on top.
    if (top > 0)
        TurnUpCard(top);
}

void CTabuloView::LayoutHand(int seat, bool includeDragged)
{
    CPlayer& player = m_doc.Seat(seat);
    const CCardList& hand = player.hand;
    int count = hand.GetCount();
    if (count == 0)
        return;
    int last = hand.GetAt(count - 1);
    // With the last card lifted out, the one before it becomes the open end of the hand.
    if (!includeDragged && last == DraggedCard)
        last = hand.GetAt(count - 2);
    int slot = 0;
    // Slots are counted only for cards laid out, so the gap closes. For a hand 4, 9, 12 with 9
    // dragged, 4 takes slot 0 and 12 slot 1.
    hand.ForEach([&](int number) {
        if (!includeDragged && number == DraggedCard)
            return;
        CCard& card = m_doc.Card(number);
        int covered = number == last ? 0 : 1;
        int x = player.HandX + COVERED_WIDTH * slot;
        ++slot;
        // A card already lying as it should needs no repaint.
        if (card.x == x && card.y == player.HandY && card.covered == covered)
            return;
        card.covered = covered;
        card.MoveTo(*this, x, player.HandY);
    });
}
