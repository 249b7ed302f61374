// A kept game resumed: the replay rebuilds it, the table shows it.
#include "quarle/QuarleEngine.h"

#include "quarle/QuarleDoc.h"
#include "quarle/QuarleReplay.h"
#include "shell/TableScreen.h"

std::unique_ptr<CGameReplay> CQuarleEngine::MakeReplay()
{
    return std::make_unique<CQuarleReplay>(m_doc, CQuarleReplayState{m_trick, m_standing, RoundWinner, RoundTied});
}

void CQuarleEngine::ContinueResumed(CReplayStop stop)
{
    if (stop == CReplayStop::RoundOver) {
        NewRound();
        return;
    }
    for (int number = 1; number < CARD_COUNT; ++number) {
        CCard& card = m_doc.Card(number);
        card.covered = 0;
        card.ShowBack(card.owner >= 0 && m_doc.Seat(card.owner).Computer != 0 ? 1 : 0);
        if (card.owner < 0)
            card.SetPosition(m_doc.DrawPile.x, m_doc.DrawPile.y);
    }
    for (int number : m_doc.WonPile.Cards())
        m_doc.Card(number).SetPosition(m_doc.WonPile.x, m_doc.WonPile.y);
    for (const CCardPile& place : m_doc.TrickPlaces) {
        for (int number : place.Cards())
            m_doc.Card(number).SetPosition(place.x, place.y);
    }
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        LayoutHand(seat, true);
    ShowChoices();
    m_screen.RepaintAll();
    if (!NamingDone()) {
        BeginNaming();
        return;
    }
    if (m_doc.Current().Computer != 0)
        ComputerTurn();
}
