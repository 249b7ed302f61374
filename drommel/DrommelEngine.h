#pragma once

#include <functional>
#include <string>

#include "drommel/DrommelTurn.h"
#include "drommel/DrommelVerdict.h"
#include "shell/RoundFlow.h"

class CCard;
class CCardPile;
class CDrommelChooser;
struct CFrameState;
class CDrommelDoc;
class CGameDialogs;
class CStringTable;
class CTableScreen;

// Drommel's round: dealing, the turn rules with the nines, the computer
// seats and scoring, on the document. Reaches the table only through the
// screen, and the person through the platform (sounds, boxes, status, waits)
// and the dialogs. A turn is any number of lays, ended by a draw.
class CDrommelEngine final : public CRoundFlow {
public:
    CDrommelEngine(CDrommelDoc& doc, const CStringTable& strings, CFrameState& frame, CGameDialogs& dialogs,
                   CTableScreen& screen);

    // Round flow.
    void NewRound() override;
    // Moves `card` from the draw pile onto the discard pile; -1: a random one.
    void TurnUpCard(int card);
    // Everything under the discard pile's top card goes back to the draw pile.
    void RefillDrawPile();
    // Passes the turn and repaints the seat panels.
    void NextSeat();

    // Turn rules: whether the current seat may lay `card` (with the sound and
    // message of a refusal), laying it (gliding from the hand when `glide`),
    // drawing one card (gliding into the hand when `toHand`; 1 when a card
    // came).
    int CanLay(int card);
    // The rules' answer alone, without sound or message.
    CDrommelVerdict Verdict(int card) const;
    void LayCard(int card, int glide);
    int DrawCard(int toHand);
    // The person ends the turn at the draw pile: a card if there is one,
    // then the next seat.
    void PersonDraws();
    // The second status pane: the nine on top that threatens or locks.
    void ShowNineStatus();

    // Computer seats. Within the running loop of computer decisions a request
    // only says that the loop goes on.
    void ComputerTurn() override
    {
        if (!ComputerTurnNoted())
            RunComputerTurns();
    }
    // The card the current seat lays next, or -1 to draw.
    int ChooseCard() const;

    // Scoring.
    void SeatFinished(int seat);
    void EndRound();

    // Runs an action of the person's or a restart as one sequence: Busy for
    // its whole length, however deep it goes.
    void RunSequence(const std::function<void()>& action);

    CDrommelDoc& Document() { return m_doc; }
    const CDrommelDoc& Document() const { return m_doc; }
    // Writes the record's first two lines: the game and its rules.
    void BeginRecord();

    // Told of every lay before it happens: the seat and the card.
    std::function<void(int seat, int card)> onLay;
    // Chooses for the computer seats instead of the normal player; null: the normal player.
    CDrommelChooser* chooser = nullptr;

private:
    // Raises the busy flag for as long as any sequence runs; sequences nest
    // (the person's draw hands over to the computer's turns).
    class CSequence {
    public:
        explicit CSequence(CDrommelEngine& engine);
        ~CSequence();
        CSequence(const CSequence&) = delete;
        CSequence& operator=(const CSequence&) = delete;

    private:
        CDrommelEngine& m_engine;
    };

    // The caller asks first whether anyone looks.
    void ShowNineStatus(const CDrommelTurn& turn);
    // LayCard on the turn as it stands, which the computer has just read.
    void LayCard(int card, int glide, const CDrommelTurn& before);
    // Moves and repaints, only while someone looks: on a table nobody sees
    // where a card lies matters to no one; the piles and hands are what the
    // game goes by.
    void MoveCard(CCard& card, int x, int y)
    {
        if (m_watched)
            GlideOrMove(card, x, y);
    }
    void DealCards();
    void RepaintDealtOver() override;
    std::unique_ptr<CGameReplay> MakeReplay() override;
    void ContinueResumed(CReplayStop stop) override;
    void ClubNineDeduction(int seat);
    void TurnEnds(bool drew);
    void RunComputerTurns();
    void ComputerTurnOnce(const CDrommelRules& rules);

    CDrommelDoc& m_doc;
    int m_sequenceDepth = 0;
    // Turns ended in a row without a lay or a drawn card; a lap of them ends
    // the round.
    int m_idleTurns = 0;
    // The exhausted draw pile is announced once a round.
    bool m_exhaustionShown = false;
};
