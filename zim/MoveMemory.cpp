#include "zim/MoveMemory.h"

#include "zim/StrongPlayer.h"
#include "zim/ZimDoc.h"

namespace {

CCardMask PileCards(const CZimDoc& doc)
{
    CCardMask cards = 0;
    for (int card : doc.DiscardPile.Cards())
        cards |= CardBit(card);
    return cards;
}

} // namespace

void CZimMoveMemory::RoundBegins()
{
    *this = CZimMoveMemory();
}

void CZimMoveMemory::Catch(const CZimDoc& doc)
{
    CCardMask pile = PileCards(doc);
    CCardMask refilled = m_onPile & ~pile;
    if (refilled != 0) {
        // They went back to the draw pile when a seat drew: no seat held
        // them then, and only cards drawn after may be among them.
        for (int seat = 0; seat < SEAT_COUNT; ++seat)
            m_clues[seat].Bar(refilled, m_sizes[seat]);
    }
    LaidUnannounced(doc, pile & ~m_onPile);
    m_onPile = pile;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        m_sizes[seat] = doc.Seat(seat).hand.GetCount();
        m_clues[seat].Fit(m_sizes[seat]);
    }
}

// Cards the chooser was not asked for came from the person's seat.
void CZimMoveMemory::LaidUnannounced(const CZimDoc& doc, CCardMask cards)
{
    int person = -1;
    int persons = 0;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (doc.Seat(seat).Plays != 0 && doc.Seat(seat).Computer == 0) {
            person = seat;
            ++persons;
        }
    }
    if (persons != 1)
        return;
    for (; cards != 0; cards &= cards - 1)
        m_clues[person].Lay(LowestCard(cards));
}

void CZimMoveMemory::Decided(const CZimDoc& doc, int choice, bool normal)
{
    int seat = doc.CurrentSeat;
    int size = doc.Seat(seat).hand.GetCount();
    if (normal) {
        CZimSeatView table = TableView(doc);
        table.round.rules = &table.rules;
        table.round.cards = &table.cards;
        CCardMask passed = table.round.PassedOver(choice);
        if (passed != 0)
            m_clues[seat].Bar(passed, size);
    }
    if (choice > 0) {
        m_clues[seat].Lay(choice);
        m_onPile |= CardBit(choice);
        --size;
    }
    m_sizes[seat] = size;
}
