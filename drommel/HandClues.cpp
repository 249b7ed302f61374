#include "drommel/HandClues.h"

#include <algorithm>

#include "drommel/ChoiceClues.h"
#include "drommel/ComputerChoice.h"
#include "drommel/DrommelDoc.h"

using namespace drommel;

void CDrommelClues::Decided(const CDrommelDoc& doc, int choice, bool normalPlayer)
{
    // A draw brings a card unless the draw pile is spent and no discard is
    // left under the top card to refill it.
    bool cardComes = doc.DrawPile.CardCount() > 0 || doc.DiscardPile.CardCount() > 1;
    Decided(doc.CurrentSeat, doc.Turn(), doc.Current().hand.GetCount(), cardComes, choice, normalPlayer);
}

void CDrommelClues::Decided(int seat, const CDrommelTurn& turn, int handSize, bool cardComes, int choice,
                            bool normalPlayer)
{
    CHandClues& clues = m_seats[seat];
    if (normalPlayer) {
        CCardMask ruledOut = RuledOutByChoice(turn, handSize, choice);
        clues.absent |= ruledOut;
        clues.absentButLast |= ruledOut;
        clues.absentButDrawn |= ruledOut;
    }
    if (choice == DRAW_INSTEAD) {
        if (cardComes) {
            clues.absentButLast = clues.absent;
            clues.absent = 0;
            ++clues.drawnSince;
        }
        return;
    }
    // A card laid that was shown absent before a draw is a card drawn since.
    CCardMask laid = CardBit(choice);
    if ((clues.absentButLast & laid) != 0)
        clues.absent = clues.absentButLast;
    if ((clues.absentButDrawn & ~clues.absent & laid) != 0 || (clues.absentButLast & laid) != 0)
        --clues.drawnSince;
    clues.drawnSince = std::min(clues.drawnSince, handSize - 1);
    if (clues.drawnSince == 0)
        clues.absent = clues.absentButLast = clues.absentButDrawn;
}
