/*
 * Deals the unseen cards at random while keeping each group of a hand away from the cards its clue
 * bars. DealWithClues orders the groups once, then lets TryDeal work through that order up to
 * eight times, each time from the full set of unseen cards. With no groups at all, or after eight
 * failures, DealHidden deals without clues.
 */
#include "zim/CluedDeal.h"

#include <algorithm>
#include <vector>

namespace {

struct CGroupToDeal {
    int seat = 0;
    int count = 0;
    CCardMask barred = 0;
};

// The groups of every seat, the most barred first, then each seat's cards
// in no group.
std::vector<CGroupToDeal> DealingOrder(const std::array<int, SEAT_COUNT>& sizes,
                                       const std::array<CZimHandClue, SEAT_COUNT>& clues)
{
    std::vector<CGroupToDeal> order;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        for (int index = 0; index < clues[seat].Groups(); ++index)
            order.push_back({seat, clues[seat].Group(index).count, clues[seat].Group(index).barred});
    }
    // A group with many barred cards has the fewest choices, so it picks before others use them
    // up. Ties stay in seat order.
    std::stable_sort(order.begin(), order.end(), [](const CGroupToDeal& a, const CGroupToDeal& b) {
        return CardsIn(a.barred) > CardsIn(b.barred);
    });
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        int loose = sizes[seat] - clues[seat].Grouped();
        if (loose > 0)
            order.push_back({seat, loose, 0});
    }
    return order;
}

bool TryDeal(CCardMask unseen, const std::vector<CGroupToDeal>& order, CStrongRandom& random, CHiddenDeal& deal)
{
    // Clears the hands a failed attempt left behind.
    deal = CHiddenDeal();
    for (const CGroupToDeal& group : order) {
        for (int dealt = 0; dealt < group.count; ++dealt) {
            CCardMask allowed = unseen & ~group.barred;
            if (allowed == 0)
                return false;
            int card = RandomCard(allowed, random);
            deal.hands[group.seat] |= CardBit(card);
            unseen &= ~CardBit(card);
        }
    }
    // Cards no group took are handed back as the rest.
    deal.rest = unseen;
    return true;
}

} // namespace

CHiddenDeal DealWithClues(CCardMask unseen, const std::array<int, SEAT_COUNT>& sizes,
                          const std::array<CZimHandClue, SEAT_COUNT>& clues, CStrongRandom& random)
{
    bool anyClue = false;
    for (const CZimHandClue& clue : clues)
        anyClue = anyClue || clue.Groups() > 0;
    if (!anyClue)
        return DealHidden(unseen, sizes, {}, random);
    std::vector<CGroupToDeal> order = DealingOrder(sizes, clues);
    CHiddenDeal deal;
    for (int attempt = 0; attempt < 8; ++attempt) {
        if (TryDeal(unseen, order, random, deal))
            return deal;
    }
    return DealHidden(unseen, sizes, {}, random);
}
