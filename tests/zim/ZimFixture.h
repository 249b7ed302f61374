#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/testing/ScriptedPlatform.h"
#include "platform/testing/ScriptedViewHost.h"
#include "shell/FrameState.h"
#include "zim/ScriptedZimDialogs.h"
#include "zim/TabuloDoc.h"
#include "zim/TabuloView.h"

// A Zim table without a window: scripted platform, glides off unless a test
// turns them on, and helpers to set up hands and piles card by card.
class ZimTable : public ::testing::Test {
protected:
    ZimTable();

    // A fresh document and table, as at a new program start.
    void Rebuild();
    // Deals the first round as the program does when the window first shows.
    void Start();
    // Clears hands and piles and puts the named cards in place; the rest go
    // to the draw pile. Cards are named like "H9", "KA", "PB", "X7"
    // (Herz, Karo, Pik, Kreuz; 7 8 9 Z B D K A).
    void Arrange(const std::vector<std::vector<std::string>>& hands, const std::string& top);
    void SetPlaying(int seat, bool plays, bool computer = true);

    std::vector<int> Hand(int seat) const;
    std::string Messages() const;
    bool Played(const std::string& sound) const;
    void ClearRecords();

    CScriptedPlatform platform;
    CScriptedViewHost host;
    CFrameState frame;
    CScriptedZimDialogs dialogs;
    std::unique_ptr<CTabuloDoc> doc;
    std::unique_ptr<CTabuloView> view;
};

// Card number of a short name such as "H9" (Herz nine) or "XB" (Kreuz jack).
int CardNamed(const std::string& name);
std::vector<int> CardsNamed(const std::vector<std::string>& names);
// The German text of a message number.
std::string ZimText(int id);
