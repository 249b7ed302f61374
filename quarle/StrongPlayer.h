#pragma once

#include <atomic>
#include <functional>

#include "quarle/QuarleSimulation.h"
#include "shell/CardMask.h"

class CQuarleDoc;

// What the seat whose turn it is knows of the round: its own hand, the
// tricks played (the won pile and the running trick), the sizes of the other
// hands, the named hitting rank and trump. Nothing else of the document goes
// in, so the strong player cannot peek; it is a plain value, searched on any
// thread.
struct CQuarleSeatView {
    int seat = 0;
    // The round as the seat sees it: other hands empty.
    CQuarleSim round;
    CCardMask unseen = 0;
    std::array<int, SEAT_COUNT> handSizes{};
};

// `trick` is the running trick, as the engine keeps it.
CQuarleSeatView SeatView(const CQuarleDoc& doc, const CTrick& trick);

// How the strong player searches.
struct CQuarleSearch {
    // Deals of the unseen cards played out per move.
    int samples = 200;
    // Test-only: deals the unseen cards as they truly lie (the ceiling).
    std::function<CHiddenDeal(CStrongRandom&)> truth;
    // Set from another thread to end the search early.
    const std::atomic<bool>* cancel = nullptr;
};

namespace quarle {

// The strong player's card, hitting rank and trump: each allowed choice
// played out over deals of the unseen cards, the one with the best average
// margin of its seat's points over the others' kept.
int StrongCard(const CQuarleSeatView& view, CStrongRandom& random, const CQuarleSearch& search = {});
int StrongHittingRank(const CQuarleSeatView& view, CStrongRandom& random, const CQuarleSearch& search = {});
int StrongTrump(const CQuarleSeatView& view, CStrongRandom& random, const CQuarleSearch& search = {});

} // namespace quarle
