#pragma once

class CZimDoc;

// Chooses for the computer's seats in place of the normal player (the
// strong level); each answer is one the normal player could give.
class CZimChooser {
public:
    virtual ~CZimChooser() = default;
    // As zim::ChooseCard: the card, CHOICE_DRAW or CHOICE_PASS_EIGHT.
    virtual int ChooseCard(const CZimDoc& doc) = 0;
    // As zim::MostHeldSuit, after the current seat laid a jack.
    virtual int ChooseWish(const CZimDoc& doc) = 0;
    // A new round is about to be dealt.
    virtual void RoundBegins() {}
};
