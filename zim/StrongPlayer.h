#pragma once

#include <atomic>
#include <functional>

#include "shell/CardMask.h"
#include "zim/HandClue.h"
#include "zim/ZimSimulation.h"

class CZimDoc;
class CZimMoveMemory;

// What the seat whose turn it is knows of the round: its own hand, the
// discard pile, the sizes of the other hands and of the draw pile, the state
// of the turn. Nothing else of the document goes in, so the strong player
// cannot peek; it is a plain value, searched on any thread.
struct CZimSeatView {
    CZimSettings rules;
    CZimCardFacts cards;
    int seat = 0;
    // The round as the seat sees it: other hands and the draw pile empty.
    CZimSim round;
    CCardMask unseen = 0;
    std::array<int, SEAT_COUNT> handSizes{};
    // What the moves seen tell of the other hands.
    std::array<CZimHandClue, SEAT_COUNT> clues{};
    // The game's scores so far, of the seats that play it.
    std::array<int, SEAT_COUNT> scores{};
    std::array<bool, SEAT_COUNT> plays{};
};

// The current seat's view, with what `memory` remembers of the round.
CZimSeatView SeatView(const CZimDoc& doc, const CZimMoveMemory* memory = nullptr);
// What every seat sees: the view without the current seat's hand.
CZimSeatView TableView(const CZimDoc& doc);

// How the strong player searches.
struct CZimSearch {
    // Deals of the unseen cards played out per move.
    int samples = 800;
    // Test-only: deals the unseen cards as they truly lie (a player that
    // peeks, for the ceiling of what play can reach); empty: sampled.
    std::function<CHiddenDeal(CStrongRandom&)> truth;
    // Set from another thread to end the search early (its answer then is
    // the normal player's).
    const std::atomic<bool>* cancel = nullptr;
};

namespace zim {

// The strong player's move where the normal player would call ChooseCard:
// each allowed move played out over deals of the unseen cards, the one with
// the best average value kept: the margin of its seat's points over the
// others' at the round's end and, where the round ends the game, winning it.
int StrongCard(const CZimSeatView& view, CStrongRandom& random, const CZimSearch& search = {});
// The suit to wish after the jack just laid.
int StrongWish(const CZimSeatView& view, CStrongRandom& random, const CZimSearch& search = {});

} // namespace zim
