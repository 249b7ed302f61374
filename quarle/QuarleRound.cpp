// The course of a round: collecting, dealing, laying out hands and handing
// the naming to the right seat.
#include "quarle/QuarleEngine.h"

#include "cards/CardStyle.h"
#include "platform/Platform.h"
#include "quarle/QuarleDoc.h"
#include "quarle/QuarleSound.h"
#include "quarle/QuarleTexts.h"
#include "shell/BusyScope.h"
#include "shell/TableScreen.h"

using namespace quarle;

void CQuarleEngine::NewRound()
{
    StartRound();
    BeginNaming();
}

// Everything of a new round up to the naming: collecting, dealing and the
// seat that is to name.
void CQuarleEngine::StartRound()
{
    if (!BeginRound())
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
    SetStatus(0, m_doc.Current().Name + " " + Text(TEXT_NAME_HITTING_RANK) + " " + Text(TEXT_NAMING_HINT));
}

void CQuarleEngine::ReturnWonPile()
{
    ReturnToDrawPile(m_doc.WonPile);
    // Shown empty once they are empty: repainting paints at once.
    RepaintDealtOver();
}

// A dealt card glides over the won pile and the trick places.
void CQuarleEngine::RepaintDealtOver()
{
    m_screen.RepaintPile(m_doc.WonPile);
    for (const CCardPile& place : m_doc.TrickPlaces)
        m_screen.RepaintPile(place);
}
