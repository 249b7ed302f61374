// Points for going out, the end of a round and of a game.
#include "drommel/DrommelEngine.h"

#include "drommel/DrommelDoc.h"
#include "drommel/DrommelSound.h"
#include "drommel/GoingOut.h"
#include "platform/Platform.h"
#include "shell/MessageTexts.h"

using namespace drommel;

// Settles a seat whose last card is laid. The gain is booked first; then the verdict either ends
// the round, with or without naming a loser, or passes the turn on.
void CDrommelEngine::SeatFinished(int seat)
{
    CGoingOut out = ScoreGoingOut(seat, m_doc.Seats(), m_doc.Rules());
    SeatWentOut(seat, out.gain);
    switch (out.next) {
    case CRoundAfterOut::LastSeatLoses:
        PlaySound(SOUND_LOSER);
        // The sound plays in either case; only the message depends on the platform.
        if (m_doc.platform.ShowsMessages())
            m_doc.platform.MessageBox(
                LoserMessage(m_strings, m_doc.settings.LanguageBase, m_doc.Seat(out.loser).Name));
        EndRound();
        break;
    case CRoundAfterOut::Ends:
        EndRound();
        break;
    case CRoundAfterOut::GoesOn:
        NextSeat();
        if (m_doc.Current().Computer != 0)
            ComputerTurn();
        break;
    }
}

void CDrommelEngine::EndRound()
{
    // Reset first, so FinishRound already runs with seat 0 as the current one.
    m_doc.CurrentSeat = 0;
    FinishRound();
}
