/*
 * Pins the suit, rank and point value of cards against their written names. A table samples the
 * blocks and ranks, the four named nines are compared with their texts, and a sum over the deck
 * covers the cards outside the table.
 */
#include <gtest/gtest.h>

#include "tests/support/CardNames.h"
#include "drommel/DrommelCard.h"

namespace {

struct CardCase {
    const char* why;
    std::string card;
    int suit;
    int rank;
    int points;
};

TEST(DrommelCard, SuitIsTheBlockAndPointsAreThisGamesOwn)
{
    // The rows include both ends of the numbering, K7 as card 1 and XA as card 32, where a block
    // or rank calculation off by one would show.
    const CardCase cases[] = {
        {"first card: seven of Karo", "K7", SUIT_DIAMONDS, RANK_SEVEN, 0},
        {"red nine, Karo", "K9", SUIT_DIAMONDS, RANK_NINE, 20},
        {"red nine, Herz", "H9", SUIT_HEARTS, RANK_NINE, 20},
        {"black nine, Pik: third block is spades", "P9", SUIT_SPADES, RANK_NINE, 10},
        {"black nine, Kreuz: fourth block is clubs", "X9", SUIT_CLUBS, RANK_NINE, 10},
        {"jack", "PB", SUIT_SPADES, RANK_JACK, 2},
        {"queen", "HD", SUIT_HEARTS, RANK_QUEEN, 3},
        {"king", "XK", SUIT_CLUBS, RANK_KING, 4},
        {"ace", "KA", SUIT_DIAMONDS, RANK_ACE, 11},
        {"eight counts nothing", "H8", SUIT_HEARTS, RANK_EIGHT, 0},
        {"ten counts nothing", "XZ", SUIT_CLUBS, RANK_TEN, 0},
        {"last card: ace of Kreuz", "XA", SUIT_CLUBS, RANK_ACE, 11},
    };
    for (const CardCase& c : cases) {
        int card = CardNamed(c.card);
        EXPECT_EQ(DrommelSuit(card), c.suit) << c.why;
        EXPECT_EQ(DrommelRank(card), c.rank) << c.why;
        EXPECT_EQ(DrommelCardPoints(card), c.points) << c.why;
    }
}

TEST(DrommelCard, TheNinesAreTheCardsOfTheirName)
{
    EXPECT_EQ(NINE_OF_DIAMONDS, CardNamed("K9"));
    EXPECT_EQ(NINE_OF_HEARTS, CardNamed("H9"));
    EXPECT_EQ(NINE_OF_SPADES, CardNamed("P9"));
    EXPECT_EQ(NINE_OF_CLUBS, CardNamed("X9"));
    // Runs over the whole deck so that a black nine, or a red card of another rank, cannot pass as
    // a red nine.
    for (int card = 1; card <= 32; ++card)
        EXPECT_EQ(IsRedNine(card), card == NINE_OF_DIAMONDS || card == NINE_OF_HEARTS) << CardName(card);
}

TEST(DrommelCard, WholeDeckIsWorth140)
{
    // Four of each face (2 + 3 + 4 + 11), two red nines at 20, two black at 10.
    int total = 0;
    for (int card = 1; card <= 32; ++card)
        total += DrommelCardPoints(card);
    // The table names only 12 cards; the total also reveals a single wrong value among the other
    // 20. Sevens, eights and tens add nothing, so the sum is 80 + 40 + 20 = 140.
    EXPECT_EQ(total, 4 * 20 + 2 * 20 + 2 * 10);
}

} // namespace
