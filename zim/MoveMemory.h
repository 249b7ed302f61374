#pragma once

#include <array>

#include "cards/Player.h"
#include "shell/CardMask.h"
#include "zim/HandClue.h"

class CZimDoc;

// What the moves of a round tell of the hands, as every seat at the table
// sees them: kept from the decisions of the computer's seats and from the
// discard pile, never from a hidden card. Cards that went back to the draw
// pile in a refill were in no hand then; a seat of the normal player holds
// none of the cards it would have laid before the one it chose (its rules
// of thumb are fixed and known), and after drawing none it would have laid.
class CZimMoveMemory {
public:
    // Forgets the round before.
    void RoundBegins();
    // Before a computer seat decides: what the discard pile shows happened
    // since the last decision (refills, cards laid by the person).
    void Catch(const CZimDoc& doc);
    // The current seat chose `choice` (as zim::ChooseCard answers);
    // `normal`: it plays as the normal player, so the choice tells what it
    // does not hold.
    void Decided(const CZimDoc& doc, int choice, bool normal);

    const CZimHandClue& Clue(int seat) const { return m_clues[seat]; }

private:
    void LaidUnannounced(const CZimDoc& doc, CCardMask cards);

    std::array<CZimHandClue, SEAT_COUNT> m_clues{};
    // Hand sizes as the last decision left them.
    std::array<int, SEAT_COUNT> m_sizes{};
    CCardMask m_onPile = 0;
};
