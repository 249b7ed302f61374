#pragma once

#include <array>

#include "cards/Player.h"
#include "drommel/DrommelTurn.h"
#include "shell/CardMask.h"

class CDrommelDoc;

// What the moves of one seat have shown of its hand. A card drawn since may
// be anything, so what was shown before holds for all but those cards; each
// set holds the one before it.
struct CHandClues {
    // Cards the hand holds none of.
    CCardMask absent = 0;
    // Cards the hand holds none of but for the card drawn last, while
    // `drawnSince` > 0.
    CCardMask absentButLast = 0;
    // Cards the hand holds none of but for `drawnSince` cards drawn.
    CCardMask absentButDrawn = 0;
    int drawnSince = 0;

    bool operator==(const CHandClues&) const = default;
};

// What every seat's decisions have shown this round, kept as they are made.
// Only the normal computer player's decisions show anything for certain: the
// rules never oblige a seat to lay, and a person or a strong seat may draw
// for any reason. Reads nothing a seat cannot see.
class CDrommelClues {
public:
    // A new round: nothing is known.
    void Clear() { m_seats = {}; }
    // The seat to move in `doc` decided `choice` (a card or DRAW_INSTEAD),
    // playing as the normal player when `normalPlayer`.
    void Decided(const CDrommelDoc& doc, int choice, bool normalPlayer);
    // The same from what the decision is made on.
    void Decided(int seat, const CDrommelTurn& turn, int handSize, bool cardComes, int choice, bool normalPlayer);

    const std::array<CHandClues, SEAT_COUNT>& Seats() const { return m_seats; }

    bool operator==(const CDrommelClues&) const = default;

private:
    std::array<CHandClues, SEAT_COUNT> m_seats{};
};
