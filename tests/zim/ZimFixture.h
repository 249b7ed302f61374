#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/CardNames.h"
#include "tests/support/HeadlessTable.h"
#include "zim/ZimDoc.h"
#include "zim/ZimView.h"

// A Zim table without a window, with helpers to set up hands and piles card
// by card. Cards are named as in tests/support/CardNames.h ("H9").
class CZimTable : public CTableOf<CZimDoc, CZimView> {
public:
    CZimTable();

    // Clears hands and piles and puts the named cards in place, face up,
    // seat 0 to move; the rest go to the draw pile.
    void Arrange(const std::vector<std::vector<std::string>>& hands, const std::string& top);

    Spot DrawPileSpot() const { return Middle(doc->DrawPile); }
    Spot DiscardSpot() const { return Middle(doc->DiscardPile); }
    static Spot TableSpot() { return {450, 470}; }

    // The seat's hand, in order.
    std::vector<int> Hand(int seat) const;
    int DialogsAsked() const override { return suitDialogs; }

    // The suits the person wishes after a jack, in order; Karo when none is left.
    std::deque<int> suits;
    int suitDialogs = 0;

protected:
    std::unique_ptr<CZimView> MakeView() override;
    CNamedPiles Piles() const override;
};

class ZimTable : public ::testing::Test, public CZimTable {};

// The German text of a message number.
std::string ZimText(int id);
