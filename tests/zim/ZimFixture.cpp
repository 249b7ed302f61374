/*
 * Sets up a Zim table for tests without a window, taking suit choices from a queue and laying out
 * hands and piles that the test names.
 */
#include "ZimFixture.h"

#include "zim/ZimProgram.h"
#include "zim/ZimStrings.h"

std::string ZimText(int id)
{
    return ZimStrings().Load(id);
}

CZimTable::CZimTable() : CTableOf("zim", ZimStrings(), ZimFrame().commandIds, ZimFrame().commandTexts)
{
    Rebuild();
}

std::unique_ptr<CZimView> CZimTable::MakeView()
{
    // An empty queue answers 1 and still counts as a dialog, so suitDialogs tells how often the
    // view asked, not how many suits were used.
    auto chooseSuit = [this](int) {
        ++suitDialogs;
        if (suits.empty())
            return 1;
        int suit = suits.front();
        suits.pop_front();
        return suit;
    };
    return std::make_unique<CZimView>(host, *doc, ZimStrings(), frame, *gameDialogs, chooseSuit);
}

CNamedPiles CZimTable::Piles() const
{
    return {{"draw pile", &doc->DrawPile}, {"discard pile", &doc->DiscardPile}};
}

void CZimTable::Arrange(const std::vector<std::vector<std::string>>& hands, const std::string& top)
{
    ClearTable({&doc->DrawPile, &doc->DiscardPile});
    std::vector<std::string> named;
    for (const std::vector<std::string>& hand : hands) {
        // DealNamed gets one string for a hand: {"H9", "D7"} becomes "H9 D7 ".
        std::string names;
        for (const std::string& name : hand)
            names += name + " ";
        named.push_back(names);
    }
    DealNamed(named, false);
    int topCard = CardNamed(top);
    if (topCard > 0)
        doc->DiscardPile.Push(topCard);
    PileTheRest(doc->DrawPile, topCard);
    doc->DrawPile.hasCards = 1;
    // Resets the state of play, so that the first move does not depend on what Rebuild or an
    // earlier game left behind.
    doc->PendingDraws = 0;
    doc->WishedSuit = 0;
    doc->SevenActive = 0;
    doc->EightServed = 0;
    doc->FirstJackFree = 0;
    doc->DrawnThisClick = 0;
    doc->CurrentSeat = 0;
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        doc->Seat(seat).HasDrawn = 0;
    ClearRecords();
}

std::vector<int> CZimTable::Hand(int seat) const
{
    std::vector<int> cards;
    doc->Seat(seat).hand.ForEach([&](int card) { cards.push_back(card); });
    return cards;
}
