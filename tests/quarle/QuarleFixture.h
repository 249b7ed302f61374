#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "quarle/NamingRequest.h"
#include "quarle/QuarleDoc.h"
#include "quarle/QuarleView.h"
#include "tests/support/CardNames.h"
#include "tests/support/HeadlessTable.h"

// A Quarle table without a window, a scripted person answering the naming
// dialogs, and helpers to set up hands card by card. Cards are named as in
// tests/support/CardNames.h ("HZ": the ten of Herz).
class CQuarleTable : public CTableOf<CQuarleDoc, CQuarleView> {
public:
    CQuarleTable();

    // Empties hands, trick places and piles, gives each seat its named cards
    // ("K7 HZ XA"), names hitting rank and trump ('Z', 'H') and hands the
    // turn to `current`; the rest of the cards go to the draw pile.
    void Arrange(const std::vector<std::string>& hands, char hitting, char trump, int current = 0);

    // A seat's trick place, and bare table.
    Spot TrickPlace(int seat) const { return Middle(doc->TrickPlaces.at(seat)); }
    static Spot TableSpot() { return {250, 470}; }
    void Drag(Spot from, Spot to) { LeftClick(from, to); }
    void DragToTrickPlace(const std::string& card) { Drag(At(card), TrickPlace(doc->CurrentSeat)); }
    using CHeadlessTable::RightClick;
    void RightClick(const std::string& card) { RightClick(At(card)); }

    // A seat's hand and the trick's cards as names: "K7 HZ XA".
    std::string Hand(int seat) const { return HandNames(seat); }
    std::string TrickPlaces() const;
    std::string Status(int pane) const { return platform.StatusText(pane); }
    void ClearRecords() override;
    int DialogsAsked() const override { return static_cast<int>(namingRequests.size()); }

    // What the person picks in the next naming dialogs; with none left the
    // dialog is closed with Escape and keeps its preselection.
    std::deque<int> namings;
    std::vector<CNamingRequest> namingRequests;

protected:
    std::unique_ptr<CQuarleView> MakeView() override;
    CNamedPiles Piles() const override;
};

class QuarleTable : public ::testing::Test, public CQuarleTable {};

// The German text of a message number.
std::string QuarleText(int id);
