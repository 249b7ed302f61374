#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CardNames.h"
#include "drommel/DrommelDoc.h"
#include "drommel/DrommelView.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/HeadlessViewHost.h"
#include "shell/FrameState.h"
#include "shell/GameCommands.h"
#include "shell/ScriptedGameDialogs.h"

// A Drommel table without a window: scripted platform, glides off unless a
// test turns them on, and helpers to set up hands and piles card by card.
// Each test keeps its settings files in a folder of its own.
class DrommelTable : public ::testing::Test {
protected:
    DrommelTable();
    ~DrommelTable() override;

    // A fresh document and table, as at a new program start.
    void Rebuild();
    // Deals the first round as the program does when the window first shows.
    void Start();
    // Clears hands and piles and puts the named cards in place, hands as
    // text ("H9 XK"), seat 0 first, computer seats' cards face down; the
    // rest go to the draw pile. Seat 0 is to move. Cards are named like "H9", "KA", "PB", "X7" (Herz, Karo, Pik,
    // Kreuz; 7 8 9 Z B D K A).
    void Arrange(const std::vector<std::string>& hands, const std::string& top);
    void SetPlaying(int seat, bool plays, bool computer = true);
    // Every card left on the draw pile goes to the seat.
    void GiveDrawPileTo(int seat);
    // Only the named cards stay on the draw pile; the others go under the
    // discard pile's top card.
    void KeepOnDrawPile(const std::string& names);

    // Mouse positions: the visible part of a card in a hand, the piles, and
    // a spot of bare table.
    struct Spot {
        int x;
        int y;
    };
    Spot At(const std::string& card) const;
    Spot DrawPileSpot() const;
    Spot DiscardSpot() const;
    static Spot TableSpot() { return {450, 470}; }
    // A press with the left button at `from` and its release at `to`.
    void LeftClick(Spot from, Spot to);
    void RightClick(Spot spot);
    void ClickDrawPile() { LeftClick(DrawPileSpot(), DrawPileSpot()); }
    // The person lays `card` with the left button; true when it was taken.
    bool Lay(const std::string& card);
    // A menu or toolbar command, as the main window routes it.
    void RunCommand(int id) { commands->OnCommand(id); }

    // The seat's hand as text.
    std::string Hand(int seat) const;
    std::string Top() const { return NameOfCard(doc->DiscardPile.Top()); }
    std::string Status() const { return platform.StatusText(1); }
    bool Played(const std::string& sound) const;
    // Sounds and message boxes in the order they came; a box reads
    // "box: " and its text.
    std::vector<std::string> Timeline() const;
    void ClearRecords();
    void SetScores(const std::vector<int>& scores);
    std::vector<int> Scores() const;

    std::string settingsFolder;
    CHeadlessPlatform platform;
    CHeadlessViewHost host;
    CFrameState frame;
    CScriptedGameDialogs dialogs;
    // The dialogs the table is built with; a test may put its own in place
    // before Rebuild.
    CGameDialogs* gameDialogs = &dialogs;
    std::unique_ptr<CDrommelDoc> doc;
    std::unique_ptr<CDrommelView> view;
    // The view's round engine.
    CDrommelEngine* engine = nullptr;
    std::unique_ptr<CGameCommands> commands;

private:
    // For each box: how many sounds had played before it, and its text.
    std::vector<std::pair<std::size_t, std::string>> m_boxes;
};

// The text of a message number (German 1000 + offset, English 5000 + offset).
std::string DrommelText(int id);
// A message box as Timeline shows it.
std::string Box(int id);
