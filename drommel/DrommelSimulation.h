#pragma once

#include <array>

#include "drommel/DrommelRules.h"
#include "drommel/DrommelTurn.h"
#include "shell/CardMask.h"

class CStrongRandom;

// A Drommel round reduced to what its rules and the normal computer player
// look at, so that the strong player can play it out thousands of times. Its
// steps follow the engine's (DrommelMoves.cpp, DrommelComputer.cpp,
// GoingOut.cpp); draws come from the player's own stream.
struct CDrommelSim {
    CDrommelRules rules;
    std::array<CCardMask, SEAT_COUNT> hands{};
    std::array<bool, SEAT_COUNT> inRound{};
    CCardMask drawPile = 0;
    // The discard pile under its top card: what a refill brings back.
    CCardMask underTop = 0;
    int top = 0;
    int current = 0;
    // Turns in a row that neither laid nor drew.
    int idleTurns = 0;
    // Points each seat gained (going out) or lost (the club nine) this round.
    std::array<int, SEAT_COUNT> gains{};
    bool over = false;
    // The seat that plays out by the longest run instead of the normal
    // player: the strong seat's own later turns, where the normal player's
    // choices would undersell its moves.
    int runSeat = -1;

    CDrommelTurn Turn() const { return CDrommelTurn{.top = top, .rules = rules}; }
    // The current seat's cards the rules allow now.
    CCardMask Legal() const;
    // The normal computer player's card, or drommel::DRAW_INSTEAD.
    int NormalChoice() const;
    // The normal player's choice where the pile takes its turn over, else
    // the card that starts the hand's longest run.
    int RunChoice() const;
    // A card laid (the seat decides again) or DRAW_INSTEAD (the turn ends).
    void Play(int choice, CStrongRandom& random);
    // The normal player for every seat (runSeat: RunChoice) until the round ends.
    void PlayOut(CStrongRandom& random);

private:
    void Lay(int card);
    void Draw(CStrongRandom& random);
    void TurnEnds(bool drew);
    void NextSeat();
    void SeatFinished(int seat);
    int SeatsInRound() const;
};
