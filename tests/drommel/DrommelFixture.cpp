/*
 * Puts the tests' Drommel table into a known state and plays cards on it as a person would.
 * Arrange places the named cards and clears the records, after which Lay clicks a card onto the
 * discard pile and judges by that pile whether it was taken.
 */
#include "DrommelFixture.h"

#include "drommel/DrommelProgram.h"
#include "drommel/DrommelStrings.h"

std::string DrommelText(int id)
{
    return DrommelStrings().Load(id);
}

CDrommelTable::CDrommelTable() : CTableOf("drommel", DrommelStrings(), DrommelFrame().commandIds, DrommelFrame().commandTexts)
{
    // Called here because a base constructor could not reach the overrides of MakeView and Piles.
    Rebuild();
}

std::unique_ptr<CDrommelView> CDrommelTable::MakeView()
{
    return std::make_unique<CDrommelView>(host, *doc, DrommelStrings(), frame, *gameDialogs);
}

CNamedPiles CDrommelTable::Piles() const
{
    return {{"draw pile", &doc->DrawPile}, {"discard pile", &doc->DiscardPile}};
}

void CDrommelTable::Arrange(const std::vector<std::string>& hands, const std::string& top)
{
    ClearTable({&doc->DrawPile, &doc->DiscardPile});
    DealNamed(hands, true);
    int topCard = CardNamed(top);
    // An empty name gives no card, so the discard pile stays empty.
    if (topCard > 0) {
        doc->DiscardPile.Push(topCard);
        doc->Card(topCard).SetPosition(doc->DiscardPile.x, doc->DiscardPile.y);
    }
    PileTheRest(doc->DrawPile, topCard);
    doc->DrawPile.hasCards = 1;
    doc->CurrentSeat = 0;
    // The status line follows the top card, so it is shown only once the piles are in place.
    engine->ShowNineStatus();
    // Comes last, so that a test's timeline starts with its own first move.
    ClearRecords();
}

bool CDrommelTable::Lay(const std::string& card)
{
    int before = doc->DiscardPile.CardCount();
    LeftClick(At(card), DiscardSpot());
    // Both parts are needed: a refused card leaves the count as it was, and a round that ends
    // deals a new pile.
    return doc->DiscardPile.CardCount() > before && doc->DiscardPile.Top() == CardNamed(card);
}
