// The end of a round and of a game.
#include "quarle/QuarleEngine.h"

#include <array>

#include "platform/Platform.h"
#include "quarle/QuarleDoc.h"
#include "quarle/QuarleSound.h"
#include "quarle/QuarleTexts.h"
#include "quarle/RoundScore.h"
#include "shell/MessageTexts.h"

using namespace quarle;

// Lets ScoreRound judge the trick counts, then books the bonus and closes the round. A tie changes
// neither scores nor CurrentSeat, which ChooseStartingSeat uses for the next round.
void CQuarleEngine::EndRound()
{
    std::array<int, QUARLE_SEAT_COUNT> tricks{};
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        tricks[seat] = m_doc.Seat(seat).Tricks;
    CRoundScore outcome = ScoreRound(tricks, m_doc.settings.RuleTrickPoints != 0);
    RoundWinner = outcome.RoundWinner;
    RoundTied = outcome.RoundTied;
    bool showBox = m_doc.platform.ShowsMessages();
    if (RoundTied) {
        if (showBox)
            m_doc.platform.MessageBox(Text(TEXT_ROUND_TIED));
    } else {
        CPlayer& winner = m_doc.Seat(RoundWinner);
        m_doc.PlaySound(SOUND_ROUND_WON);
        if (showBox)
            m_doc.platform.MessageBox(
                JoinWords(JoinWords(JoinWords(winner.Name, Text(TEXT_ROUND_WINNER)), std::to_string(outcome.Bonus)),
                          Text(TEXT_POINTS)) +
                ".");
        winner.Score += outcome.Bonus;
        // The replay's Gain accepts this line only with the same seat and bonus that ScoreRound
        // gives it, so both sides must score alike.
        record.Event("gain", {RoundWinner, outcome.Bonus});
        m_doc.CurrentSeat = RoundWinner;
    }
    // Called with the bonus already in the score and before FinishRound; an empty callback is
    // skipped.
    if (onRoundScored)
        onRoundScored();
    FinishRound();
}
