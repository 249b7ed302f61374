/*
 * Deals unseen cards at random to the seats by drawing one at a time and starting over when a seat
 * runs out of cards it may hold.
 */
#include "shell/CardMask.h"

namespace {

bool TryDeal(CCardMask unseen, const std::array<int, SEAT_COUNT>& sizes,
             const std::array<CCardMask, SEAT_COUNT>& barred, CStrongRandom& random, CHiddenDeal& deal)
{
    deal = CHiddenDeal();
    // The seats most barred first, so that they still find cards they may hold.
    std::array<int, SEAT_COUNT> order{0, 1, 2, 3};
    // Insertion sort, descending; the strict comparison keeps equally barred seats in seat order.
    for (int i = 1; i < SEAT_COUNT; ++i) {
        for (int j = i; j > 0 && CardsIn(barred[order[j]]) > CardsIn(barred[order[j - 1]]); --j)
            std::swap(order[j], order[j - 1]);
    }
    for (int seat : order) {
        for (int dealt = 0; dealt < sizes[seat]; ++dealt) {
            CCardMask allowed = unseen & ~barred[seat];
            if (allowed == 0)
                return false;
            int card = RandomCard(allowed, random);
            deal.hands[seat] |= CardBit(card);
            // A dealt card leaves the set, so no card is dealt twice.
            unseen &= ~CardBit(card);
        }
    }
    deal.rest = unseen;
    return true;
}

} // namespace

CHiddenDeal DealHidden(CCardMask unseen, const std::array<int, SEAT_COUNT>& sizes,
                       const std::array<CCardMask, SEAT_COUNT>& barred, CStrongRandom& random)
{
    CHiddenDeal deal;
    for (int attempt = 0; attempt < 8; ++attempt) {
        if (TryDeal(unseen, sizes, barred, random, deal))
            return deal;
    }
    // With nothing barred this succeeds as long as the sizes add up to no more than the unseen
    // cards.
    TryDeal(unseen, sizes, {}, random, deal);
    return deal;
}
