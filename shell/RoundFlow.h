#pragma once

#include <initializer_list>

#include <memory>
#include <string>
#include <vector>

#include "shell/GameDoc.h"
#include "shell/GameRecord.h"
#include "shell/GameReplay.h"
#include "shell/KeptGameWriter.h"
#include "shell/TableScreen.h"

class CCard;
class CCardPile;
struct CFrameState;
class CGameDialogs;
class CStringTable;

// What every game's round does alike: collecting and dealing, the texts and
// status panes, the busy state, the first round and the tune, and the end of
// a round and of a game. A game's engine derives from it and brings its
// rules. Self-play runs through here millions of times, so nothing on the way
// of a card calls a virtual function unless somebody looks at the table.
class CRoundFlow {
public:
    CRoundFlow(CGameDoc& doc, const CStringTable& strings, CFrameState& frame, CGameDialogs& dialogs,
               CTableScreen& screen);
    virtual ~CRoundFlow() = default;
    CRoundFlow(const CRoundFlow&) = delete;
    CRoundFlow& operator=(const CRoundFlow&) = delete;

    // The first deal of the run: every card onto the draw pile, a new round
    // and the music.
    void StartFirstRound();
    // Collects, deals and starts a round.
    virtual void NewRound() = 0;
    // The round of a new game; scores are reset by the caller.
    virtual void NewGame() { NewRound(); }
    // The computer plays the seat whose turn it is.
    virtual void ComputerTurn() = 0;
    // Deals again at once without glides, as after a change of settings.
    virtual void QuietRestart();
    // The tune has played through: it starts again.
    void OnMusicNotify(int code);
    // The game in progress is kept at `path` while it is played and resumed
    // from there at the first round (the desktop program only).
    void KeepGameIn(const std::string& path);
    // A new game begins: the kept game's file holds its header alone.
    void RestartKeptGame();

    const std::string& Text(int germanId) const;
    // What the round last put in the first status pane, for when a notice
    // over it ends.
    const std::string& FirstPaneText() const { return m_firstPaneText; }
    // Something runs that the person must not play into: cards are dealt or
    // collected, a computer seat plays, a pause or a message waits.
    bool Busy() const;
    // What the window shares with the table (busy and thinking flags).
    CFrameState& Frame() { return m_frame; }
    // Cards are collected or dealt.
    bool Dealing() const { return m_dealing; }
    // The card that moves above the others (dealt, drawn, dragged); 0: none.
    int MovingCard() const { return m_movingCard; }
    void SetMovingCard(int card) { m_movingCard = card; }

    // Lays the seat's hand out in a row, each card under the next, leaving
    // the moving card where it is unless `includeMoving`. Only positions on
    // screen change, so without anybody looking it costs one test.
    void LayoutHand(int seat, bool includeMoving)
    {
        if (m_watched)
            LayoutWatchedHand(seat, includeMoving);
    }

    // Rounds begun since start; self-play counts its rounds by it.
    long RoundsStarted = 0;
    // No round is begun past this many (0: no limit); StopRequested is set instead.
    long RoundLimit = 0;
    // Set to leave every running sequence at its next step; no round begins after it.
    bool StopRequested = false;
    // What happens, for another program to read; silent without a stream.
    CGameRecord record;
    // The seats the strong player plays, one bit a seat, for the record.
    unsigned StrongSeats = 0;

protected:
    // Counts a new round and writes its first lines; false when no round may
    // begin (the run is stopping or has played its rounds).
    bool BeginRound();
    // Every hand back onto the draw pile, card by card.
    void CollectCards();
    // Deals the playing seats their cards from the draw pile, card by card,
    // and writes each hand.
    void DealCards();
    // Every card of `pile` goes onto the draw pile, in the order drawn; the
    // number of cards that went.
    int ReturnToDrawPile(CCardPile& pile);
    // The draw pile is spent: the cards under the discard pile's top card go
    // back onto it. The top card, which the game turns up again, when cards
    // came back; 0 when there were none.
    int RefillFrom(CCardPile& discardPile);
    // With sounds off (always in self-play) nothing is asked of the document.
    void PlaySound(int slot)
    {
        if (m_settings.SoundOn != 0)
            m_game.PlaySound(slot);
    }
    // Glides the card to x, y when glides are on, else puts it there.
    void GlideOrMove(CCard& card, int x, int y);
    // Status panes are written only while somebody looks.
    void SetStatus(int pane, int germanId);
    void SetStatus(int pane, const std::string& text);
    // The seat laid its last card and gains `gain`; the panels show it before
    // any message that follows.
    void SeatWentOut(int seat, int gain);
    // Writes the scores, ends the game when a playing seat reached the target
    // (the panels show the scores before the results), and deals again.
    void FinishRound();
    void EndGame();

    // A computer turn that hands the turn to another computer seat asks for
    // its turn while the running one plays: it is only noted (true), and
    // played when the running one has finished, so that a long chain of
    // computer seats, rounds included, never deepens the stack.
    bool ComputerTurnNoted()
    {
        if (!m_inComputerTurns)
            return false;
        m_computerTurnDue = true;
        return true;
    }
    // Plays computer turns one by one while they are asked for.
    template <typename TTurnOnce>
    void PlayComputerTurns(TTurnOnce turnOnce)
    {
        m_inComputerTurns = true;
        do {
            m_computerTurnDue = false;
            turnOnce();
        } while (m_computerTurnDue && !StopRequested && m_game.Current().Computer != 0);
        m_computerTurnDue = false;
        m_inComputerTurns = false;
    }

    // What the game does before its first round.
    virtual void BeforeFirstRound() {}
    // The game's replay of its record on the document; null: the game is not resumed.
    virtual std::unique_ptr<CGameReplay> MakeReplay() { return nullptr; }
    // After a replay: shows the table as the replay left it and goes on,
    // dealing when the round was over, the computer moving when its turn.
    virtual void ContinueResumed(CReplayStop) {}
    // After a replay: each card shows its face or back as its seat shows
    // them, a card in no hand lies on the pile of `piles` that holds it (else
    // on the draw pile), and every hand is laid out.
    void LayOutReplayedCards(std::initializer_list<const CCardPile*> piles);
    // Repaints what a gliding card passed over while dealing (only while
    // somebody looks).
    virtual void RepaintDealtOver() {}

    CGameDoc& m_game;
    CCommonSettings& m_settings;
    const CStringTable& m_strings;
    CFrameState& m_frame;
    CGameDialogs& m_dialogs;
    CTableScreen& m_screen;
    std::string m_firstPaneText;
    // Whether anyone looks at the screen; a screen never changes its mind.
    const bool m_watched;
    int m_movingCard = 0;
    bool m_dealing = false;

private:
    bool m_inComputerTurns = false;
    bool m_computerTurnDue = false;
    std::string m_keptPath;
    CKeptGameWriter m_kept;

    void LayoutWatchedHand(int seat, bool includeMoving);
    // Replays the kept game and goes on with it; false when there is none to resume.
    bool ResumeKeptGame();
    std::vector<std::string> KeptHeader(const char* game) const;
    void KeptGameDamaged();
    void RecordSeats();
    void RecordHand(int seat);
};
