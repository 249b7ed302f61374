#pragma once

#include <functional>
#include <string>

#include "shell/GameRecord.h"
#include "zim/LayVerdict.h"

struct CFrameState;
class CGameDialogs;
class CStringTable;
class CTableScreen;
class CZimDoc;

// Asks the person which suit to wish after a jack: 1 Karo, 2 Herz, 3 Kreuz,
// 4 Pik (anything else counts as Karo).
using CSuitChooser = std::function<int(int languageBase)>;

// Zim's round: dealing, the turn rules, the computer seats and scoring, on
// the document. Reaches the table only through the screen, and the person
// through the platform (sounds, boxes, status, waits) and the dialogs.
class CZimEngine {
public:
    CZimEngine(CZimDoc& doc, const CStringTable& strings, CFrameState& frame, CGameDialogs& dialogs,
                  CSuitChooser chooseSuit, CTableScreen& screen);

    // The first deal of the run: every card onto the draw pile, a new round
    // and the music.
    void StartFirstRound();
    void OnMusicNotify(int code);

    // Round flow.
    void NewRound();
    void CollectCards();
    void DealCards();
    void TurnUpCard(int card);
    void RefillDrawPile();
    // Lays the seat's hand out, leaving the moving card where it is unless
    // `includeMoving`.
    void LayoutHand(int seat, bool includeMoving);
    // Lays the whole hand out where it belongs, as the cards' home places.
    void PlaceHand(int seat);
    // Passes the turn and repaints the seat panels.
    void NextSeat();
    // Deals again at once without glides, as after a change of settings.
    void QuietRestart();

    // Turn rules: whether the current seat may lay `card` (with the sound and
    // message of a refusal), laying it (gliding when `glide`), drawing.
    int CanLay(int card);
    // The rules' answer alone, without sound or message.
    CLayVerdict Verdict(int card) const;
    void LayCard(int card, int glide);
    int DrawCard(int toHand);
    void ChooseWish();
    void ShowStatus();
    void OnNextPlayer();
    // The person drew and may not lay after drawing: the turn passes.
    void EndTurnAfterDraw();
    // The card glides back into the current seat's hand.
    void MoveBackToHand(int card);

    // Computer seats.
    void ComputerTurn();

    // Scoring.
    void SeatFinished(int seat);
    void EndGame();

    std::string Text(int germanId) const;
    CZimDoc& Document() { return m_doc; }
    // Something runs that the person must not play into: cards are dealt or
    // collected, a computer seat plays, a pause or a message waits.
    bool Busy() const;
    // Cards are collected or dealt.
    bool Dealing() const { return m_dealing; }
    // The card that moves above the others (dealt, drawn, dragged); 0: none.
    int MovingCard() const { return m_movingCard; }
    void SetMovingCard(int card) { m_movingCard = card; }

    // Rounds begun since start; self-play counts its rounds by it.
    long RoundsStarted = 0;
    // Headless play stops once this many rounds were begun (0: never).
    long RoundLimit = 0;
    // Set to leave every running computer turn at its next step.
    bool StopRequested = false;
    // Told of every lay before it happens: the seat and the card.
    std::function<void(int seat, int card)> onLay;
    // Where the game's events are written, as they happen (by default nowhere).
    CGameRecord record;

private:
    void MoveCard(int card, int x, int y);
    // The seat ends its turn without laying: "pass", or "skip" for an eight.
    void TurnPassed(const char* event);
    void EndRound();
    void RecordSeats();
    void RecordHand(const char* event, int seat);
    void ShowLoserMessage();
    bool ExhaustedRoundOver();
    void ComputerTurnOnce();
    void ComputerDraws();
    void Warn(int germanId);
    void SetStatus(int pane, int germanId);

    CZimDoc& m_doc;
    const CStringTable& m_strings;
    CFrameState& m_frame;
    CGameDialogs& m_dialogs;
    CSuitChooser m_chooseSuit;
    CTableScreen& m_screen;
    int m_movingCard = 0;
    bool m_dealing = false;
    bool m_inComputerTurns = false;
    bool m_computerTurnDue = false;
    // Seats that passed in a row without laying while the draw pile is spent.
    int m_passesWithoutCards = 0;
};
