#pragma once

#include <array>
#include <functional>
#include <string>

#include "quarle/NamingRequest.h"
#include "quarle/Trick.h"
#include "quarle/TrickStanding.h"
#include "shell/RoundFlow.h"

class CCard;
struct CFrameState;
class CGameDialogs;
class CQuarleChooser;
class CQuarleDoc;
class CStringTable;

// Quarle's round: dealing, naming the hitting rank and trump, the tricks,
// the computer seats and scoring, on the document. Reaches the table only
// through the screen, and the person through the platform (sounds, boxes,
// status, waits), the dialogs and the namer.
//
// Everything that waits or glides runs under the frame's busy flag: the
// computer's turns, dealing and collecting, the pause after a trick. The
// table takes no input while it is set and the restarting commands refuse.
class CQuarleEngine final : public CRoundFlow {
public:
    CQuarleEngine(CQuarleDoc& doc, const CStringTable& strings, CFrameState& frame, CGameDialogs& dialogs,
                  CNamer namer, CTableScreen& screen);

    // Round flow. NewRound collects, deals and starts the naming.
    void NewRound() override;
    // "New game": the first seat names again, whatever the last round was.
    void NewGame() override;
    // Deals again at once without glides, as after a change of settings.
    void QuietRestart() override;
    // Passes the turn and repaints the seat panels.
    void NextSeat();

    // Naming. The person's seat waits for a click on the table before it
    // names the hitting rank; the trump follows at once.
    void HumanNameHittingRank();
    void ComputerNameHittingRank();
    void HumanNameTrump();
    void ComputerNameTrump();
    // Status panes 1 and 2: the hitting rank and the trump. Asked after
    // every card, so without anybody looking it costs one test.
    void ShowChoices()
    {
        if (m_watched)
            ShowChangedChoices();
    }
    // The person at the current seat is to name the hitting rank, and
    // nothing else is running.
    bool AwaitsHumanNaming() const;
    // Both named: cards may be played.
    bool NamingDone() const;

    // Tricks. IsLegal answers for the current seat and shows the rule's
    // message when it refuses; Allows is the rule alone.
    bool IsLegal(int card);
    bool Allows(int card) const;
    // Plays the card for the current seat, gliding from where it lies when
    // `glide`, and drives the game on to the next turn.
    void PlayCard(int card, bool glide);
    // Takes the card into the trick; true when that completed the trick,
    // which is then finished and collected.
    bool EvaluateTrick(int card);
    void CollectTrick();
    void SeatOutOfCards();
    // The cards of the current trick in play order, and who holds it.
    const CTrick& Trick() const { return m_trick; }
    const CTrickStanding& Standing() const { return m_standing; }
    // Forgets the trick under way, once its cards have left the trick places.
    void ResetTrick();

    // Computer seats: the think time, then a card, as a loop. Asked for
    // again by every computer card while the loop runs, which then only
    // notes that a turn is due.
    void ComputerTurn() override
    {
        if (!ComputerTurnNoted())
            RunComputerTurns();
    }
    // The card the current seat's computer plays now.
    int ChooseCard() const;

    // Scoring.
    void EndRound();

    CQuarleDoc& Document() { return m_doc; }
    const CQuarleDoc& Document() const { return m_doc; }

    // The last round's best seat, and whether that best was shared; the
    // next round is named by the winner, after a tie by the last trick's.
    int RoundWinner = 0;
    bool RoundTied = false;

    // Told of every card before it is played: the seat and the card.
    std::function<void(int seat, int card)> onPlay;
    // Told of a trick's winner before the trick is collected.
    std::function<void(int seat)> onTrickWon;
    // Chooses for the computer seats instead of the normal player; null: the normal player.
    CQuarleChooser* chooser = nullptr;
    // Told when a round's bonus is given, before the scores are written and a
    // game's end resets them.
    std::function<void()> onRoundScored;

private:
    void StartRound();
    void BeginNaming();
    void ChooseStartingSeat();
    void ReturnWonPile();
    void BeforeFirstRound() override;
    void RepaintDealtOver() override;
    std::unique_ptr<CGameReplay> MakeReplay() override;
    void ContinueResumed(CReplayStop stop) override;
    void AfterHittingRank();
    void AfterTrump();
    void FinishTrick();
    void RunComputerTurns();
    void ComputerTurnOnce();
    // Writes panes 1 and 2 when what they show has changed.
    void ShowChangedChoices();
    // Some seat is a person's: a computer's naming is shown to be confirmed.
    bool PersonAtTable() const;
    int Name(CNamingRequest::CWhat what, int textId, int preselected, bool readOnly);

    CQuarleDoc& m_doc;
    CNamer m_namer;
    CTrick m_trick;
    CTrickStanding m_standing;
    // The deck setting the last deal was made under; a change is announced.
    int m_deckSetting = 0;
    // What panes 1 and 2 show (rank, trump, deck, language), so an unchanged
    // choice is not written again after every card.
    std::array<int, 4> m_shownChoices{-1, -1, -1, -1};
};
