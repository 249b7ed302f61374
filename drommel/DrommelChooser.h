#pragma once

class CDrommelDoc;

// Chooses for the computer's seats in place of the normal player (the
// strong level); each answer is one the normal player could give.
class CDrommelChooser {
public:
    virtual ~CDrommelChooser() = default;
    // As drommel::ChooseCard for the current seat: the card or DRAW_INSTEAD.
    virtual int ChooseCard(const CDrommelDoc& doc) = 0;
    // A round is dealt: what was seen of the last one is over.
    virtual void RoundBegins() {}
};
