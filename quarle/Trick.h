#pragma once

#include <array>

#include "quarle/QuarleCard.h"

// The cards of the current trick in the order they were played, each with
// the seat that played it. At most one card per seat.
class CTrick {
public:
    struct Play {
        int seat;
        int card;
    };

    // Throws std::out_of_range when every seat has played already.
    void Add(int seat, int card);
    void Clear() { m_count = 0; }

    int Count() const { return m_count; }
    bool Empty() const { return m_count == 0; }
    // 0 <= index < Count(); throws std::out_of_range otherwise.
    const Play& At(int index) const;
    // The card played just before the seat now to move; NO_CARD when it leads.
    int LastCard() const { return m_count == 0 ? NO_CARD : m_plays[m_count - 1].card; }

    const Play* begin() const { return m_plays.data(); }
    const Play* end() const { return m_plays.data() + m_count; }

private:
    std::array<Play, QUARLE_SEAT_COUNT> m_plays{};
    int m_count = 0;
};
