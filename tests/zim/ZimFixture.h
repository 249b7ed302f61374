#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/HeadlessViewHost.h"
#include "shell/FrameState.h"
#include "shell/GameCommands.h"
#include "shell/ScriptedGameDialogs.h"
#include "zim/ZimDoc.h"
#include "zim/ZimView.h"

// A Zim table without a window: scripted platform, glides off unless a test
// turns them on, and helpers to set up hands and piles card by card. Each
// test keeps its settings files in a folder of its own, so tests that write
// them can run side by side.
class ZimTable : public ::testing::Test {
protected:
    ZimTable();
    ~ZimTable() override;

    // A fresh document and table, as at a new program start.
    void Rebuild();
    // Deals the first round as the program does when the window first shows.
    void Start();
    // Clears hands and piles and puts the named cards in place; the rest go
    // to the draw pile. Cards are named like "H9", "KA", "PB", "X7"
    // (Herz, Karo, Pik, Kreuz; 7 8 9 Z B D K A).
    void Arrange(const std::vector<std::vector<std::string>>& hands, const std::string& top);
    void SetPlaying(int seat, bool plays, bool computer = true);

    // Every card left on the draw pile goes to the seat: nothing is left to
    // draw, not even after a refill.
    void GiveDrawPileTo(int seat);
    // Only the named cards stay on the draw pile; the others go under the
    // discard pile's top card.
    void KeepOnDrawPile(const std::vector<std::string>& names);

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
    // A menu or toolbar command, as the main window routes it.
    void RunCommand(int id);

    std::vector<int> Hand(int seat) const;
    std::string Messages() const;
    bool Played(const std::string& sound) const;
    // Sounds and message boxes in the order they came; a box reads
    // "box: " and its text.
    std::vector<std::string> Timeline() const;
    void ClearRecords();

    // The test's own settings folder, ending in '/'.
    std::string settingsFolder;
    CHeadlessPlatform platform;
    CHeadlessViewHost host;
    CFrameState frame;
    CScriptedGameDialogs dialogs;
    // The suits the person wishes after a jack, in order; Karo when none is left.
    std::deque<int> suits;
    int suitDialogs = 0;
    std::unique_ptr<CZimDoc> doc;
    std::unique_ptr<CZimView> view;
    // The view's round engine.
    CZimEngine* engine = nullptr;
    std::unique_ptr<CGameCommands> commands;

private:
    // For each box: how many sounds had played before it, and its text.
    std::vector<std::pair<std::size_t, std::string>> m_boxes;
};

// Card number of a short name such as "H9" (Herz nine) or "XB" (Kreuz jack).
int CardNamed(const std::string& name);
std::vector<int> CardsNamed(const std::vector<std::string>& names);
// The German text of a message number.
std::string ZimText(int id);
// A message box as Timeline shows it.
std::string Box(int id);
