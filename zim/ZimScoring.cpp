// Points for going out, the end of a round and of a game.
#include "zim/ZimEngine.h"

#include "platform/Platform.h"
#include "shell/GoingOutBonus.h"
#include "shell/MessageTexts.h"
#include "shell/TableScreen.h"
#include "zim/ZimDoc.h"
#include "zim/ZimTexts.h"
#include "zim/ZimResources.h"

using namespace zim;

void CZimEngine::SeatFinished(int seat)
{
    int inRound = 0;
    int points = 0;
    for (int other = 0; other < SEAT_COUNT; ++other) {
        const CPlayer& player = m_doc.Seat(other);
        if (player.InRound != 0)
            ++inRound;
        if (other == seat)
            continue;
        player.hand.ForEach([&](int number) { points += m_doc.Card(number).points; });
    }
    points += GoingOutBonus(inRound);
    m_doc.PlaySound(SOUND_ZIM);
    SeatWentOut(seat, points);

    if (inRound == 2) {
        ShowLoserMessage();
        EndRound();
    } else if (inRound <= 1 || (inRound == 4 && m_doc.settings.RuleEndRoundWhenOut != 0)) {
        // A seat playing alone has nobody left to pass the turn to.
        EndRound();
    } else {
        NextSeat();
        if (m_doc.Current().Computer != 0)
            ComputerTurn();
    }
}

void CZimEngine::ShowLoserMessage()
{
    int loser = -1;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (m_doc.Seat(seat).InRound != 0)
            loser = seat;
    }
    if (loser < 0)
        return;
    m_doc.PlaySound(SOUND_LOSER);
    // Nobody reads the box in self-play; it is still answered, as always.
    if (!m_screen.Watched()) {
        m_doc.platform.MessageBox({});
        return;
    }
    m_doc.platform.MessageBox(LoserMessage(m_strings, m_doc.settings.LanguageBase, m_doc.Seat(loser).Name));
}

void CZimEngine::EndRound()
{
    m_doc.CurrentSeat = 0;
    FinishRound();
}
