// The course of a round: collecting, dealing, laying out hands and handing
// the naming to the right seat.
#include "quarle/QuarleEngine.h"

#include <vector>

#include "cards/CardStyle.h"
#include "platform/Platform.h"
#include "quarle/QuarleDoc.h"
#include "quarle/QuarleSound.h"
#include "quarle/QuarleTexts.h"
#include "shell/BusyScope.h"
#include "shell/TableScreen.h"

void CQuarleEngine::NewRound()
{
    StartRound();
    BeginNaming();
}

// Everything of a new round up to the naming: collecting, dealing and the
// seat that is to name.
void CQuarleEngine::StartRound()
{
    ++RoundsStarted;
    if (RoundLimit > 0 && RoundsStarted > RoundLimit)
        StopRequested = true;
    if (StopRequested)
        return;
    CBusyScope busy(m_frame);
    m_dealing = true;
    CollectTrick();
    CollectCards();
    m_doc.HittingRank = 0;
    m_doc.TrumpSuit = 0;
    ResetTrick();
    ShowChoices();
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        CPlayer& player = m_doc.Seat(seat);
        player.InRound = player.Plays;
        player.Tricks = 0;
    }
    // The trick counts at naught are seen before the deal.
    m_screen.RepaintAll();
    ReturnWonPile();
    RecordRoundStart();
    DealCards();
    m_dealing = false;
    m_screen.DealDone();
    ShowChoices();
    SetStatus(0, TEXT_READY);
    m_screen.RepaintAll();
    ChooseStartingSeat();
}

// The last round's winner names, after a tie the seat that took the last
// trick; a seat that no longer plays hands it on to the next that does.
void CQuarleEngine::ChooseStartingSeat()
{
    int seat = RoundTied ? m_doc.CurrentSeat : RoundWinner;
    m_doc.CurrentSeat = m_doc.PlayingSeatFrom(seat);
    m_screen.RepaintPanels();
}

void CQuarleEngine::BeginNaming()
{
    if (StopRequested)
        return;
    if (m_doc.Current().Computer != 0) {
        ComputerNameHittingRank();
        return;
    }
    // The person names after a click on the table; the first pane says so.
    SetStatus(0, m_doc.Current().Name + " " + Text(TEXT_NAME_HITTING_RANK));
}

void CQuarleEngine::ReturnWonPile()
{
    while (m_doc.WonPile.CardCount() > 0) {
        int number = m_doc.WonPile.DrawRandom();
        m_doc.Card(number).SetPosition(m_doc.DrawPile.x, m_doc.DrawPile.y);
        m_doc.DrawPile.Push(number);
    }
    // Shown empty once they are empty: repainting paints at once.
    m_screen.RepaintPile(m_doc.WonPile);
    for (const CCardPile& place : m_doc.TrickPlaces)
        m_screen.RepaintPile(place);
}

void CQuarleEngine::CollectCards()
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
            m_doc.DrawPile.Push(number);
            m_doc.TakeFromSeat(number);
            if (left > 1)
                LayoutHand(seat, false);
            MoveCard(card, m_doc.DrawPile.x, m_doc.DrawPile.y);
            card.SetPosition(m_doc.DrawPile.x, m_doc.DrawPile.y);
            // The card is in the pile now: the pile shows its back again.
            m_movingCard = 0;
            m_screen.RepaintPile(m_doc.DrawPile);
        }
    }
    m_movingCard = 0;
    SetStatus(0, TEXT_READY);
}

void CQuarleEngine::DealCards()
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
            card.ShowBack(player.Computer != 0 ? 1 : 0);
            m_doc.GiveToSeat(number, seat);
            // Each card glides in and the hand makes room for it; without
            // glides the hand is laid out once it is complete.
            if (m_doc.settings.AnimateCards != 0) {
                m_screen.GlideCard(card, player.HandX, player.HandY, m_doc.settings.CardSpeed);
                LayoutHand(seat, true);
            }
        }
        LayoutHand(seat, true);
        m_screen.RepaintPile(m_doc.WonPile);
        for (const CCardPile& place : m_doc.TrickPlaces)
            m_screen.RepaintPile(place);
        if (record.Active()) {
            std::vector<int> hand;
            player.hand.ForEach([&](int held) { hand.push_back(held); });
            record.Event("deal", {seat}, hand);
        }
    }
    m_movingCard = 0;
}

void CQuarleEngine::LayoutWatchedHand(int seat, bool includeMoving)
{
    CPlayer& player = m_doc.Seat(seat);
    bool skipMoving = !includeMoving && m_movingCard > 0 && m_doc.Card(m_movingCard).owner == seat;
    int laidOut = player.hand.GetCount() - (skipMoving ? 1 : 0);
    int slot = 0;
    player.hand.ForEach([&](int number) {
        if (skipMoving && number == m_movingCard)
            return;
        CCard& card = m_doc.Card(number);
        // Every card but the last lies under the next one.
        int covered = slot < laidOut - 1 ? 1 : 0;
        int x = player.HandX + COVERED_WIDTH * slot;
        ++slot;
        card.homeX = x;
        card.homeY = player.HandY;
        // A card already lying as it should needs no repaint.
        if (card.x == x && card.y == player.HandY && card.covered == covered)
            return;
        card.covered = covered;
        m_screen.MoveCard(card, x, player.HandY);
    });
}

void CQuarleEngine::RecordRoundStart()
{
    if (!record.Active())
        return;
    record.Event("round", {static_cast<int>(RoundsStarted)});
    std::vector<int> seats;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (m_doc.Seat(seat).Plays != 0)
            seats.push_back(seat);
    }
    record.Event("seats", {}, seats);
}
