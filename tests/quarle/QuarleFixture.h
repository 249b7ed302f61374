#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/HeadlessViewHost.h"
#include "quarle/NamingRequest.h"
#include "quarle/QuarleDoc.h"
#include "quarle/QuarleView.h"
#include "shell/FrameState.h"
#include "shell/GameCommands.h"
#include "shell/ScriptedGameDialogs.h"

// A Quarle table without a window: scripted platform, glides off unless a
// test turns them on, a scripted person answering the naming dialogs, and
// helpers to set up hands card by card. Cards are named as in QuarleCards.h
// ("HZ": the ten of Herz). Each test keeps its settings files in a folder of
// its own.
class QuarleTable : public ::testing::Test {
protected:
    QuarleTable();
    ~QuarleTable() override;

    // A fresh document and table, as at a new program start; `configure`
    // sees the document before its cards are made.
    void Rebuild(const std::function<void(CQuarleDoc&)>& configure = nullptr);
    // Deals the first round as the program does when the window first shows.
    void Start();
    void SetPlaying(int seat, bool plays, bool computer);
    // Every seat played by a person, so nothing moves on its own.
    void AllPeople();
    // Empties hands, trick places and piles, gives each seat its named cards
    // ("K7 HZ XA"), names hitting rank and trump ('Z', 'H') and hands the
    // turn to `current`; the rest of the cards go to the draw pile.
    void Arrange(const std::vector<std::string>& hands, char hitting, char trump, int current = 0);

    // Mouse positions: the visible part of a card in a hand, a seat's trick
    // place, and bare table.
    struct Spot {
        int x;
        int y;
    };
    Spot At(const std::string& card) const;
    Spot TrickPlace(int seat) const;
    static Spot TableSpot() { return {250, 470}; }
    // A press with the left button at `from`, a move and the release at `to`.
    void Drag(Spot from, Spot to);
    void DragToTrickPlace(const std::string& card);
    void RightClick(Spot spot);
    void RightClick(const std::string& card) { RightClick(At(card)); }
    // A menu or toolbar command, as the main window routes it.
    void RunCommand(int id);

    // A seat's hand and a trick's cards as names: "K7 HZ XA".
    std::string Hand(int seat) const;
    std::string TrickPlaces() const;
    // Sounds and message boxes in the order they came; a box reads
    // "box: " and its text.
    std::vector<std::string> Timeline() const;
    std::string Status(int pane) const { return platform.StatusText(pane); }
    void ClearRecords();

    std::string settingsFolder;
    CHeadlessPlatform platform;
    CHeadlessViewHost host;
    CFrameState frame;
    CScriptedGameDialogs dialogs;
    // What the person picks in the next naming dialogs; with none left the
    // dialog is closed with Escape and keeps its preselection.
    std::deque<int> namings;
    std::vector<CNamingRequest> namingRequests;
    std::unique_ptr<CQuarleDoc> doc;
    std::unique_ptr<CQuarleView> view;
    // The view's round engine.
    CQuarleEngine* engine = nullptr;
    std::unique_ptr<CGameCommands> commands;

private:
    // For each box: how many sounds had played before it, and its text.
    std::vector<std::pair<std::size_t, std::string>> m_boxes;
};

// The German text of a message number, and a message box as Timeline shows it.
std::string QuarleText(int id);
std::string Box(int id);
std::string Box(const std::string& text);
