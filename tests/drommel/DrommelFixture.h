#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drommel/DrommelDoc.h"
#include "drommel/DrommelView.h"
#include "tests/support/CardNames.h"
#include "tests/support/HeadlessTable.h"

// A Drommel table without a window, with helpers to set up hands and piles
// card by card. Cards are named as in tests/support/CardNames.h ("H9").
class CDrommelTable : public CTableOf<CDrommelDoc, CDrommelView> {
public:
    CDrommelTable();

    // Clears hands and piles and puts the named cards in place, hands as
    // text ("H9 XK"), seat 0 first, computer seats' cards face down; the
    // rest go to the draw pile. Seat 0 is to move.
    void Arrange(const std::vector<std::string>& hands, const std::string& top);

    Spot DrawPileSpot() const { return Middle(doc->DrawPile); }
    Spot DiscardSpot() const { return Middle(doc->DiscardPile); }
    static Spot TableSpot() { return {450, 470}; }
    void ClickDrawPile() { LeftClick(DrawPileSpot(), DrawPileSpot()); }
    // The person lays `card` with the left button; true when it was taken.
    bool Lay(const std::string& card);

    // The seat's hand as text.
    std::string Hand(int seat) const { return HandNames(seat); }
    std::string Top() const { return CardName(doc->DiscardPile.Top()); }
    std::string Status() const { return platform.StatusText(1); }

protected:
    std::unique_ptr<CDrommelView> MakeView() override;
    CNamedPiles Piles() const override;
};

class DrommelTable : public ::testing::Test, public CDrommelTable {};

// The text of a message number (German 1000 + offset, English 5000 + offset).
std::string DrommelText(int id);
