#pragma once

#include <array>
#include <functional>
#include <optional>

#include "shell/SearchRunner.h"
#include "shell/StrongRandom.h"
#include "zim/MoveMemory.h"
#include "zim/StrongPlayer.h"
#include "zim/ZimChooser.h"

// The strong player at the seats that play strong; the others, and every
// seat while no seat is strong, play as the normal player does. Each strong
// seat draws from its own stream.
class CZimStrongSeats final : public CZimChooser {
public:
    CZimStrongSeats(unsigned strongSeats, long gameSeed, CSearchRunner runner = {});
    // The strong seats asked anew at every decision, as a setting may change.
    CZimStrongSeats(std::function<unsigned()> strongSeats, long gameSeed, CSearchRunner runner = {});

    int ChooseCard(const CZimDoc& doc) override;
    int ChooseWish(const CZimDoc& doc) override;
    void RoundBegins() override { m_memory.RoundBegins(); }

    // Test-only: how the search deals the unseen cards.
    CZimSearch search;

private:
    // The normal player's choice, or for a strong seat the search's, made
    // by `decide` on what the seat sees.
    template <typename TDecide>
    int Decide(const CZimDoc& doc, int normal, TDecide decide);
    bool Strong(int seat) const { return (m_seats() >> seat & 1U) != 0; }

    std::function<unsigned()> m_seats;
    std::array<CStrongRandom, SEAT_COUNT> m_random;
    CSearchRunner m_runner;
    // What the round's moves told every seat.
    CZimMoveMemory m_memory;
};
