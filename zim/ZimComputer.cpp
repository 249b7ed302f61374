// Turns of the seats the computer plays.
#include "zim/ZimEngine.h"

#include "platform/Platform.h"
#include "shell/FrameState.h"
#include "zim/ComputerChoice.h"
#include "zim/ZimChooser.h"
#include "shell/TableScreen.h"
#include "zim/ZimDoc.h"
#include "zim/ZimTexts.h"
#include "zim/ZimResources.h"

using namespace zim;

namespace {
constexpr int FORCED_DRAW_PAUSE_MS = 300;
}

// TurnPassed and ComputerTurnOnce call this while the earlier turn is still on the stack, so a
// turn starts here only when ComputerTurnNoted answers false.
void CZimEngine::ComputerTurn()
{
    if (!ComputerTurnNoted())
        PlayComputerTurns([this] { ComputerTurnOnce(); });
}

void CZimEngine::ComputerTurnOnce()
{
    m_frame.ComputerBusy = 1;
    m_doc.platform.Wait(m_doc.settings.ComputerMoveTime);
    // When a stop came during the wait, CHOICE_DRAW is just a filler: the check below returns
    // before it is acted on.
    int choice = StopRequested ? CHOICE_DRAW : Choose();
    // Stopped before or while it chose (a new game, closing): no move.
    if (StopRequested) {
        m_frame.ComputerBusy = 0;
        return;
    }
    if (choice >= 0) {
        LayCard(choice, 1);
    } else {
        bool laid = false;
        if (choice == CHOICE_PASS_EIGHT) {
            // The eight is used up by this seat, so the next one does not have to miss its turn as
            // well.
            m_doc.EightServed = 1;
            m_doc.PlaySound(SOUND_MISS_TURN);
        } else {
            ComputerDraws();
            if (m_doc.settings.RuleLayAfterDraw != 0 && !StopRequested) {
                m_doc.platform.Wait(m_doc.settings.ComputerMoveTime);
                // Chosen afresh with the drawn card in hand. An answer below zero now means
                // passing, not drawing again.
                int second = Choose();
                if (second >= 0 && !StopRequested) {
                    LayCard(second, 1);
                    laid = true;
                }
            }
        }
        m_movingCard = 0;
        m_doc.platform.Wait(m_doc.settings.ComputerMoveTime);
        // Reached after a second-try lay too; CZimReplay copies this through m_clearSevenAtRest.
        m_doc.SevenActive = 0;
        if (!laid)
            TurnPassed(choice == CHOICE_PASS_EIGHT ? "skip" : "pass");
        else if (m_doc.Current().Computer != 0)
            ComputerTurn();
    }
    m_movingCard = 0;
    m_frame.ComputerBusy = 0;
}

int CZimEngine::Choose()
{
    return chooser != nullptr ? chooser->ChooseCard(m_doc) : ChooseCard(m_doc);
}

void CZimEngine::ComputerDraws()
{
    if (m_doc.PendingDraws == 0) {
        DrawCard(1);
        LayoutHand(m_doc.CurrentSeat, true);
        return;
    }
    // DrawCard lets the seat off its draws once nothing is left to draw.
    while (m_doc.PendingDraws > 0 && !StopRequested) {
        DrawCard(1);
        LayoutHand(m_doc.CurrentSeat, true);
        m_doc.platform.Wait(FORCED_DRAW_PAUSE_MS);
    }
}

void CZimEngine::TurnPassed(const char* event)
{
    // Recorded before NextSeat, while CurrentSeat still names the seat that passes. A round that
    // ends here hands the turn to nobody.
    record.Event(event, {m_doc.CurrentSeat});
    if (m_doc.DrawPile.hasCards == 0 && ExhaustedRoundOver())
        return;
    NextSeat();
    if (m_doc.Current().Computer != 0)
        ComputerTurn();
}

// With the draw pile spent, a full lap of seats that could only pass ends the
// round without points.
bool CZimEngine::ExhaustedRoundOver()
{
    ++m_passesWithoutCards;
    int inRound = 0;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (m_doc.Seat(seat).InRound != 0 && m_doc.Seat(seat).Plays != 0)
            ++inRound;
    }
    // With three seats still in the round, the first two passes return false and the third ends
    // it.
    if (m_passesWithoutCards < inRound)
        return false;
    m_doc.platform.MessageBox(Text(TEXT_ALL_CARDS_OUT));
    EndRound();
    return true;
}
