#pragma once

#include <array>
#include <functional>

#include "drommel/DrommelChooser.h"
#include "drommel/HandClues.h"
#include "drommel/StrongPlayer.h"
#include "shell/SearchRunner.h"
#include "shell/StrongRandom.h"

// The strong player at the seats that play strong; the others play as the
// normal player does. Each strong seat draws from its own stream.
class CDrommelStrongSeats final : public CDrommelChooser {
public:
    CDrommelStrongSeats(unsigned strongSeats, long gameSeed, CSearchRunner runner = {});
    // The strong seats asked anew at every decision, as a setting may change.
    CDrommelStrongSeats(std::function<unsigned()> strongSeats, long gameSeed, CSearchRunner runner = {});

    int ChooseCard(const CDrommelDoc& doc) override;
    void RoundBegins() override { m_clues.Clear(); }

    // What the decisions of the round have shown so far.
    const CDrommelClues& Clues() const { return m_clues; }
    // Test-only: how the search deals the unseen cards.
    CDrommelSearch search;

private:
    bool Strong(int seat) const { return (m_seats() >> seat & 1U) != 0; }

    std::function<unsigned()> m_seats;
    // Every computer seat's decisions pass here, so all are seen.
    CDrommelClues m_clues;
    std::array<CStrongRandom, SEAT_COUNT> m_random;
    CSearchRunner m_runner;
};
