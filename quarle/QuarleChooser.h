#pragma once

class CQuarleDoc;
class CTrick;

// Chooses for the computer's seats in place of the normal player (the
// strong level); each answer is one the normal player could give.
class CQuarleChooser {
public:
    virtual ~CQuarleChooser() = default;
    // The current seat's card into the running trick.
    virtual int ChooseCard(const CQuarleDoc& doc, const CTrick& trick) = 0;
    // The current seat names the hitting rank, or trump.
    virtual int ChooseHittingRank(const CQuarleDoc& doc) = 0;
    virtual int ChooseTrump(const CQuarleDoc& doc) = 0;
};
