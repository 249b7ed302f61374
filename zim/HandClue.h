#pragma once

#include <array>

#include "shell/CardMask.h"

// Cards that came into a seat's hand before a move told of them: `count` of
// the seat's cards, none of them among `barred`.
struct CZimHeldGroup {
    int count = 0;
    CCardMask barred = 0;
};

// What the moves seen tell of the cards one seat holds: part of its hand in
// groups, oldest first; the cards in no group (drawn since) may be any. A
// fact bars the whole hand as it stands, so each group's barred cards hold
// every later group's; a card laid is taken from the oldest group it may
// belong to, which never rules out a hand the seat may hold.
class CZimHandClue {
public:
    static constexpr int MAX_GROUPS = 4;

    // The seat, holding `handSize` cards, holds none of `cards`.
    void Bar(CCardMask cards, int handSize);
    // The seat laid `card`.
    void Lay(int card);
    // The seat now holds `handSize` cards, laid ones unknown: as many
    // cards leave the oldest groups.
    void Fit(int handSize);

    int Groups() const { return m_used; }
    const CZimHeldGroup& Group(int index) const { return m_groups[index]; }
    int Grouped() const;

private:
    void TakeFromOldest(int cards);
    void RemoveEmpty();

    std::array<CZimHeldGroup, MAX_GROUPS> m_groups{};
    int m_used = 0;
};
