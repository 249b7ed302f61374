#pragma once

#include <functional>
#include <string>

#include "shell/RoundFlow.h"
#include "zim/LayVerdict.h"

struct CFrameState;
class CGameDialogs;
class CStringTable;
class CTableScreen;
class CZimChooser;
class CZimDoc;

// Asks the person which suit to wish after a jack: 1 Karo, 2 Herz, 3 Kreuz,
// 4 Pik (anything else counts as Karo).
using CSuitChooser = std::function<int(int languageBase)>;

// Zim's round: dealing, the turn rules, the computer seats and scoring, on
// the document. Reaches the table only through the screen, and the person
// through the platform (sounds, boxes, status, waits) and the dialogs.
class CZimEngine final : public CRoundFlow {
public:
    CZimEngine(CZimDoc& doc, const CStringTable& strings, CFrameState& frame, CGameDialogs& dialogs,
               CSuitChooser chooseSuit, CTableScreen& screen);

    // Round flow.
    void NewRound() override;
    void TurnUpCard(int card);
    void RefillDrawPile();
    // Passes the turn and repaints the seat panels.
    void NextSeat();

    // Turn rules: whether the current seat may lay `card` (with the sound and
    // message of a refusal), laying it (gliding when `glide`), drawing.
    int CanLay(int card);
    // The rules' answer alone, without sound or message.
    CLayVerdict Verdict(int card) const;
    void LayCard(int card, int glide);
    int DrawCard(int toHand);
    void ChooseWish();
    // The wish or the draws owed, in the status pane and as the wish's sound.
    // Called several times a turn; with nobody looking and no sound (as in
    // self-play) it costs one test.
    void ShowStatus()
    {
        if (m_watched || m_settings.SoundOn != 0)
            ShowStatusNow();
    }
    void OnNextPlayer();
    // The person drew and may not lay after drawing: the turn passes.
    void EndTurnAfterDraw();
    // The card glides back into the current seat's hand.
    void MoveBackToHand(int card);

    // Computer seats.
    void ComputerTurn() override;

    // Scoring.
    void SeatFinished(int seat);

    CZimDoc& Document() { return m_doc; }
    // Told of every lay before it happens: the seat and the card.
    std::function<void(int seat, int card)> onLay;
    // Chooses for the computer seats instead of the normal player; null: the normal player.
    CZimChooser* chooser = nullptr;

private:
    void DealCards();
    void MoveCard(int card, int x, int y);
    void BeforeFirstRound() override;
    void RepaintDealtOver() override;
    std::unique_ptr<CGameReplay> MakeReplay() override;
    void ContinueResumed(CReplayStop stop) override;
    // The seat ends its turn without laying: "pass", or "skip" for an eight.
    void TurnPassed(const char* event);
    void EndRound();
    void ShowLoserMessage();
    bool ExhaustedRoundOver();
    void ComputerTurnOnce();
    // The computer's card for the seat whose turn it is, at its level.
    int Choose();
    void ComputerDraws();
    void Warn(int germanId);
    void ShowStatusNow();

    CZimDoc& m_doc;
    CSuitChooser m_chooseSuit;
    // Seats that passed in a row without laying while the draw pile is spent.
    int m_passesWithoutCards = 0;
};
