#pragma once

#include <atomic>
#include <functional>

#include "drommel/DrommelSimulation.h"
#include "drommel/HandClues.h"
#include "shell/CardMask.h"

class CDrommelDoc;

// What the seat whose turn it is knows of the round: its own hand, the
// discard pile, the sizes of the other hands and of the draw pile, the
// rules, and what the others' decisions have shown of their hands. Nothing
// else of the document goes in, so the strong player cannot peek; it is a
// plain value, searched on any thread.
struct CDrommelSeatView {
    int seat = 0;
    // The round as the seat sees it: other hands and the draw pile empty.
    CDrommelSim round;
    CCardMask unseen = 0;
    std::array<int, SEAT_COUNT> handSizes{};
    std::array<CHandClues, SEAT_COUNT> clues{};
};

CDrommelSeatView SeatView(const CDrommelDoc& doc, const CDrommelClues& clues = {});

// How the strong player searches.
struct CDrommelSearch {
    // Deals of the unseen cards played out per move.
    int samples = 200;
    // Test-only: deals the unseen cards as they truly lie (the ceiling).
    std::function<CHiddenDeal(CStrongRandom&)> truth;
    // Set from another thread to end the search early.
    const std::atomic<bool>* cancel = nullptr;
};

namespace drommel {

// The strong player's card to lay, or DRAW_INSTEAD: each allowed move played
// out over deals of the unseen cards, the one with the best average margin of
// its seat's points over the others' kept.
int StrongCard(const CDrommelSeatView& view, CStrongRandom& random, const CDrommelSearch& search = {});

} // namespace drommel
