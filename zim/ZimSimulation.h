#pragma once

#include <array>

#include "shell/CardMask.h"
#include "zim/LayVerdict.h"
#include "zim/ZimSettings.h"

class CStrongRandom;

// What every card number is in Zim: suit, rank and the points it counts.
struct CZimCardFacts {
    std::array<int, 33> suit{};
    std::array<int, 33> rank{};
    std::array<int, 33> points{};
};

// A Zim round reduced to what its rules and the normal computer player look
// at, so that the strong player can play it out thousands of times. Its
// steps follow the engine's (ZimTurn.cpp, ZimComputer.cpp, ZimScoring.cpp);
// draws come from the player's own stream.
struct CZimSim {
    const CZimSettings* rules = nullptr;
    const CZimCardFacts* cards = nullptr;

    std::array<CCardMask, SEAT_COUNT> hands{};
    std::array<bool, SEAT_COUNT> inRound{};
    CCardMask drawPile = 0;
    // The discard pile under its top card: what a refill brings back.
    CCardMask underTop = 0;
    int top = 0;
    int current = 0;
    int wishedSuit = 0;
    int pendingDraws = 0;
    bool sevenActive = false;
    bool eightServed = false;
    bool firstJackFree = false;
    bool drawnThisClick = false;
    bool hasDrawn = false;
    bool drawPileSpent = false;
    int passesWithoutCards = 0;
    // What each seat gained this round; the round is over when `over`.
    std::array<int, SEAT_COUNT> gains{};
    bool over = false;

    CZimTurn Turn() const;
    // The current seat's cards the rules allow now.
    CCardMask Legal() const;
    bool OnUnservedEight() const;

    // The normal computer player: the card, CHOICE_DRAW or CHOICE_PASS_EIGHT
    // (as zim::ChooseCard), and the suit it wishes (as zim::MostHeldSuit).
    int NormalChoice() const;
    int NormalWish() const;
    // The cards whose holding would have made the normal player choose other
    // than `choice` now: a seat of the normal player that chose it holds none.
    CCardMask PassedOver(int choice) const;

    // The current seat's turn, beginning with `choice` (as ChooseCard
    // returns it); after a draw the normal player chooses again.
    void PlayTurn(int choice, CStrongRandom& random);
    // After drawing with the rules letting it lay: `choice` a card or
    // CHOICE_DRAW to pass.
    void PlayAfterDraw(int choice);
    // The card onto the pile, up to the wish a jack asks for.
    void PutOnPile(int card);
    // The wish (0 for a card that asks none), then going out or the next seat.
    void EndLay(int wish);
    void Lay(int card);
    // The normal player for every seat until the round ends.
    void PlayOut(CStrongRandom& random);

private:
    void Draw(CStrongRandom& random);
    void DrawForTurn(CStrongRandom& random);
    void PassTurn();
    void NextSeat();
    void SeatFinished();
    int Find(CCardMask legal, int suit, int rank) const;
    int Shed(CCardMask legal, int suit) const;
};
