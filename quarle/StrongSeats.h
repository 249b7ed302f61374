#pragma once

#include <array>
#include <functional>

#include "quarle/QuarleChooser.h"
#include "quarle/StrongPlayer.h"
#include "shell/SearchRunner.h"
#include "shell/StrongRandom.h"

// The strong player at the seats that play strong; the others play as the
// normal player does. Each strong seat draws from its own stream.
class CQuarleStrongSeats final : public CQuarleChooser {
public:
    CQuarleStrongSeats(unsigned strongSeats, long gameSeed, CSearchRunner runner = {});
    // The strong seats asked anew at every decision, as a setting may change.
    CQuarleStrongSeats(std::function<unsigned()> strongSeats, long gameSeed, CSearchRunner runner = {});

    int ChooseCard(const CQuarleDoc& doc, const CTrick& trick) override;
    int ChooseHittingRank(const CQuarleDoc& doc) override;
    int ChooseTrump(const CQuarleDoc& doc) override;

    // Test-only: how the search deals the unseen cards.
    CQuarleSearch search;

private:
    bool Strong(int seat) const { return (m_seats() >> seat & 1U) != 0; }
    // The strong decision `decide` for the current seat, or `normal`.
    template <typename TDecide>
    int Decide(const CQuarleDoc& doc, const CTrick& trick, int normal, TDecide decide);

    std::function<unsigned()> m_seats;
    std::array<CStrongRandom, SEAT_COUNT> m_random;
    CSearchRunner m_runner;
};
