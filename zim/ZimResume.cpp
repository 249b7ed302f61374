// A kept game resumed: the replay rebuilds it, the table shows it.
#include "zim/ZimEngine.h"

#include "shell/TableScreen.h"
#include "zim/ZimDoc.h"
#include "zim/ZimReplay.h"

std::unique_ptr<CGameReplay> CZimEngine::MakeReplay()
{
    return std::make_unique<CZimReplay>(m_doc, m_passesWithoutCards);
}

void CZimEngine::ContinueResumed(CReplayStop stop)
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
    for (int number : m_doc.DiscardPile.Cards())
        m_doc.Card(number).SetPosition(m_doc.DiscardPile.x, m_doc.DiscardPile.y);
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        LayoutHand(seat, true);
    ShowStatus();
    m_screen.RepaintAll();
    if (m_doc.Current().Computer != 0)
        ComputerTurn();
}
