// Points for going out, the end of a round and of a game.
#include "drommel/DrommelEngine.h"

#include "drommel/DrommelDoc.h"
#include "drommel/DrommelMessages.h"
#include "drommel/DrommelSound.h"
#include "drommel/GoingOut.h"
#include "platform/Platform.h"
#include "shell/GameDialogs.h"
#include "shell/TableScreen.h"

void CDrommelEngine::SeatFinished(int seat)
{
    CGoingOut out = ScoreGoingOut(seat, m_doc.Seats(), m_doc.Rules());
    CPlayer& player = m_doc.Seat(seat);
    player.Score += out.gain;
    player.InRound = 0;
    m_record.Event("out", {seat});
    m_record.Event("gain", {seat, out.gain});
    switch (out.next) {
    case CRoundAfterOut::LastSeatLoses:
        PlaySound(SOUND_LOSER);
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
    m_record.Event("score", {m_doc.Seat(0).Score, m_doc.Seat(1).Score, m_doc.Seat(2).Score, m_doc.Seat(3).Score});
    m_doc.CurrentSeat = 0;
    for (const CPlayer& player : m_doc.Seats()) {
        if (player.Plays != 0 && player.Score >= m_doc.settings.PointsToWin) {
            EndGame();
            break;
        }
    }
    RepaintPanels();
    NewRound();
}

void CDrommelEngine::EndGame()
{
    m_dialogs.ShowGameResults();
    m_doc.ResetScores();
    m_record.Event("gameover", {});
}
