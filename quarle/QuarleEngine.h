#pragma once

#include <array>
#include <functional>
#include <string>

#include "quarle/NamingRequest.h"
#include "quarle/Trick.h"
#include "quarle/TrickStanding.h"
#include "shell/GameRecord.h"
#include "shell/TableScreen.h"

class CCard;
struct CFrameState;
class CGameDialogs;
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
class CQuarleEngine {
public:
    CQuarleEngine(CQuarleDoc& doc, const CStringTable& strings, CFrameState& frame, CGameDialogs& dialogs,
                  CNamer namer, CTableScreen& screen);

    // The first deal of the run: every card onto the draw pile, a new round
    // and the music.
    void StartFirstRound();
    void OnMusicNotify(int code);

    // Round flow. NewRound collects, deals and starts the naming.
    void NewRound();
    // "New game": the first seat names again, whatever the last round was.
    void NewGame();
    // Deals again at once without glides, as after a change of settings.
    void QuietRestart();
    void CollectCards();
    void DealCards();
    // Lays the seat's hand out, leaving the moving card where it is unless
    // `includeMoving`. Only positions on screen change, so without anybody
    // looking it costs one test.
    void LayoutHand(int seat, bool includeMoving)
    {
        if (m_screen.Watched())
            LayoutWatchedHand(seat, includeMoving);
    }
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
        if (m_screen.Watched())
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
    void ComputerTurn()
    {
        if (m_inComputerTurns)
            m_computerTurnDue = true;
        else
            RunComputerTurns();
    }
    // The card the current seat's computer plays now.
    int ChooseCard() const;

    // Scoring.
    void EndRound();
    void EndGame();

    // Something runs that the person must not play into: cards are dealt or
    // collected, a computer seat plays, a pause or a message waits.
    bool Busy() const;
    // Cards are collected or dealt.
    bool Dealing() const { return m_dealing; }
    const std::string& Text(int germanId) const;
    CQuarleDoc& Document() { return m_doc; }
    const CQuarleDoc& Document() const { return m_doc; }
    // The card that moves above the others (dealt, played, dragged); 0: none.
    int MovingCard() const { return m_movingCard; }
    void SetMovingCard(int card) { m_movingCard = card; }

    // The last round's best seat, and whether that best was shared; the
    // next round is named by the winner, after a tie by the last trick's.
    int RoundWinner = 0;
    bool RoundTied = false;

    // Rounds begun since start; self-play counts its rounds by it.
    long RoundsStarted = 0;
    // Headless play stops before this many rounds are exceeded (0: never).
    long RoundLimit = 0;
    // Set to leave every running sequence at its next step.
    bool StopRequested = false;
    // What happens, for another program to read; silent without a stream.
    CGameRecord record;

    // Told of every card before it is played: the seat and the card.
    std::function<void(int seat, int card)> onPlay;
    // Told of a trick's winner before the trick is collected.
    std::function<void(int seat)> onTrickWon;
    // Told when a round's bonus is given, before a game's end resets scores.
    std::function<void()> onRoundScored;

private:
    void StartRound();
    void BeginNaming();
    void ChooseStartingSeat();
    void ReturnWonPile();
    void AfterHittingRank();
    void AfterTrump();
    void FinishTrick();
    void RunComputerTurns();
    void ComputerTurnOnce();
    // Writes panes 1 and 2 when what they show has changed.
    void ShowChangedChoices();
    void LayoutWatchedHand(int seat, bool includeMoving);
    int Name(CNamingRequest::CWhat what, int textId, int preselected, bool readOnly);
    void MoveCard(CCard& card, int x, int y);
    // Status texts are built and shown only while somebody looks.
    void SetStatus(int pane, int germanId);
    void SetStatus(int pane, const std::string& text);
    void RecordRoundStart();
    void RecordScores();

    CQuarleDoc& m_doc;
    const CStringTable& m_strings;
    CFrameState& m_frame;
    CGameDialogs& m_dialogs;
    CNamer m_namer;
    CTableScreen& m_screen;
    CTrick m_trick;
    CTrickStanding m_standing;
    int m_movingCard = 0;
    bool m_dealing = false;
    bool m_inComputerTurns = false;
    bool m_computerTurnDue = false;
    // The deck setting the last deal was made under; a change is announced.
    int m_deckSetting = 0;
    // What panes 1 and 2 show (rank, trump, deck, language), so an unchanged
    // choice is not written again after every card.
    std::array<int, 4> m_shownChoices{-1, -1, -1, -1};
};
