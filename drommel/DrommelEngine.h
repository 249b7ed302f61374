#pragma once

#include <functional>
#include <string>

#include "drommel/DrommelTurn.h"
#include "drommel/DrommelVerdict.h"
#include "shell/GameRecord.h"

class CCard;
class CCardPile;
struct CFrameState;
class CDrommelDoc;
class CGameDialogs;
class CStringTable;
class CTableScreen;

// Drommel's round: dealing, the turn rules with the nines, the computer
// seats and scoring, on the document. Reaches the table only through the
// screen, and the person through the platform (sounds, boxes, status, waits)
// and the dialogs. A turn is any number of lays, ended by a draw.
class CDrommelEngine {
public:
    CDrommelEngine(CDrommelDoc& doc, const CStringTable& strings, CFrameState& frame, CGameDialogs& dialogs,
                   CTableScreen& screen);

    // The first deal of the run: every card onto the draw pile, a new round
    // and the music.
    void StartFirstRound();
    void OnMusicNotify(int code);

    // Round flow.
    void NewRound();
    void CollectCards();
    void DealCards();
    // Moves `card` from the draw pile onto the discard pile; -1: a random one.
    void TurnUpCard(int card);
    // Everything under the discard pile's top card goes back to the draw pile.
    void RefillDrawPile();
    // Lays the seat's hand out, leaving the moving card where it is unless
    // `includeMoving`; nothing while nobody looks.
    void LayoutHand(int seat, bool includeMoving)
    {
        if (m_watched)
            PlaceHand(seat, includeMoving);
    }
    // Passes the turn and repaints the seat panels.
    void NextSeat();
    // Deals again at once without glides, as after a change of settings.
    void QuietRestart();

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
    void ComputerTurn()
    {
        if (m_inComputerTurns)
            m_computerTurnDue = true;
        else
            PlayComputerTurns();
    }
    // The card the current seat lays next, or -1 to draw.
    int ChooseCard() const;

    // Scoring.
    void SeatFinished(int seat);
    void EndRound();
    void EndGame();

    // Something is under way (the computer's turns, a glide, a message): the
    // table takes no input and restarting commands wait.
    bool Busy() const;
    // Cards are collected or dealt.
    bool Dealing() const { return m_dealing; }
    // Runs an action of the person's or a restart as one sequence: Busy for
    // its whole length, however deep it goes.
    void RunSequence(const std::function<void()>& action);

    const std::string& Text(int germanId) const;
    CDrommelDoc& Document() { return m_doc; }
    const CDrommelDoc& Document() const { return m_doc; }
    // The card that moves above the others (dealt, drawn, dragged); 0: none.
    int MovingCard() const { return m_movingCard; }
    void SetMovingCard(int card) { m_movingCard = card; }
    // Self-play writes the game here; by default nothing is written.
    void SetRecord(CGameRecord record) { m_record = record; }
    // Writes the record's first two lines: the game and its rules.
    void BeginRecord();

    // Rounds begun since start; self-play counts its rounds by it.
    long RoundsStarted = 0;
    // No round is begun past this many (0: no limit); StopRequested is set instead.
    long RoundLimit = 0;
    // Set to leave every running computer turn at its next step.
    bool StopRequested = false;
    // Told of every lay before it happens: the seat and the card.
    std::function<void(int seat, int card)> onLay;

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
    // With sounds off (always in self-play) nothing is asked of the document.
    void PlaySound(int slot);
    void PlaceHand(int seat, bool includeMoving);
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
    void GlideOrMove(CCard& card, int x, int y);
    void RepaintPile(const CCardPile& pile);
    void RepaintPanels();
    void SetStatus(int pane, int germanId);
    void ClubNineDeduction(int seat);
    void TurnEnds(bool drew);
    void PlayComputerTurns();
    void ComputerTurnOnce(const CDrommelRules& rules);
    void RecordDeal();

    CDrommelDoc& m_doc;
    const CStringTable& m_strings;
    CFrameState& m_frame;
    CGameDialogs& m_dialogs;
    CTableScreen& m_screen;
    // Whether anyone looks at the screen; a screen never changes its mind,
    // and asking it is a virtual call at every lay and draw.
    const bool m_watched;
    CGameRecord m_record;
    int m_movingCard = 0;
    int m_sequenceDepth = 0;
    bool m_dealing = false;
    bool m_inComputerTurns = false;
    bool m_computerTurnDue = false;
    // Turns ended in a row without a lay or a drawn card; a lap of them ends
    // the round.
    int m_idleTurns = 0;
    // The exhausted draw pile is announced once a round.
    bool m_exhaustionShown = false;
};
