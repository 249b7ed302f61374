#pragma once

#include <functional>
#include <string>

#include "platform/View.h"
#include "shell/GameTable.h"

struct CFrameState;
class CGameDialogs;
class CStringTable;
class CTabuloDoc;

// Asks the person which suit to wish after a jack: 1 Karo, 2 Herz, 3 Kreuz,
// 4 Pik (anything else counts as Karo).
using CSuitChooser = std::function<int(int languageBase)>;

// Zim's table: places piles and hands, paints, takes the mouse, and carries
// out the round, the turn rules and the computer seats on the document.
class CTabuloView : public CView, public CGameTable {
public:
    CTabuloView(CViewHost& host, CTabuloDoc& doc, const CStringTable& strings, CFrameState& frame,
                CGameDialogs& dialogs, CSuitChooser chooseSuit);

    // First showing of the table: puts every card on the draw pile, deals the
    // first round and starts the music.
    void OnInitialUpdate();

    void OnPaint(CDrawContext& dc) override;
    void OnSize(int width, int height) override;
    void OnLButtonDown(int flags, int x, int y) override;
    void OnMouseMove(int flags, int x, int y) override;
    void OnLButtonUp(int flags, int x, int y) override;
    void OnRButtonDown(int flags, int x, int y) override;
    void OnRButtonUp(int flags, int x, int y) override;
    void OnMusicNotify(int code);

    // Round flow.
    void NewRound() override;
    void CollectCards();
    void DealCards();
    void TurnUpCard(int card);
    void RefillDrawPile();
    void LayoutHand(int seat, bool includeDragged);
    void PlacePiles();
    int HitTestHand(int x, int y) const;

    // Turn rules.
    int CanLay();
    void LayCard(int glide);
    int DrawCard(int toHand);
    void ChooseWish();
    void ShowStatus();
    void OnNextPlayer();

    // Computer seats.
    void ComputerTurn();

    // Scoring.
    void SeatFinished(int seat);
    void EndGame();

    // Zim's own commands; false for an id that is not the table's.
    bool OnCommand(int id);
    // Deals again at once without glides, as after a change of settings.
    void QuietRestart() override;
    void RepaintTable() override;

    std::string Text(int germanId) const;
    CTabuloDoc& Document() { return m_doc; }

    int DraggedCard = 0;
    int SavedCovered = 0;
    int ForcePanels = 0;
    int RightDrag = 0;
    // Rounds begun since start; self-play counts its rounds by it.
    long RoundsStarted = 0;
    // Headless play stops once this many rounds were begun (0: never).
    long RoundLimit = 0;
    // Set to leave every running computer turn at its next step.
    bool StopRequested = false;

private:
    void PaintSeatPanel(CDrawContext& dc, int seat);
    void MoveCard(int card, int x, int y);
    void MoveBackToHand(int card);
    void TurnPassed();
    void EndRound();
    void ShowLoserMessage();
    bool ExhaustedRoundOver();
    void ComputerTurnOnce();
    void ComputerDraws();
    void Warn(int germanId);
    void SetStatus(int pane, int germanId);

    CTabuloDoc& m_doc;
    const CStringTable& m_strings;
    CFrameState& m_frame;
    CGameDialogs& m_dialogs;
    CSuitChooser m_chooseSuit;
    CRect m_client;
    bool m_inComputerTurns = false;
    bool m_computerTurnDue = false;
    // Seats that passed in a row without laying while the draw pile is spent.
    int m_passesWithoutCards = 0;
};
