/*
 * Checks how cards are numbered, how a trick stores what is played, and how EvaluateTrick finds
 * the holder of a trick. The evaluation is tested with hand-picked tricks, then on the standing it
 * keeps for later cards, and last against a second, plainer ranking over random tricks. The order
 * of strength is the trump's hitting card, the first hitting card, the highest trump, then the
 * highest plain card.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <vector>

#include "QuarleCards.h"
#include "quarle/QuarleCard.h"
#include "quarle/Trick.h"
#include "quarle/TrickStanding.h"

namespace {

// The expected values fit blocks of eight: suit block (card - 1) / 8 and rank 6 + (card - 1) % 8.
// Card 31 gives block 3, the last suit, and rank 6 + 6 = 12.
TEST(QuarleCard, NumbersRunByBlockOfSuitFromSevenToAce)
{
    EXPECT_EQ(QuarleSuit(1), SUIT_KARO);
    EXPECT_EQ(QuarleRank(1), 6);
    EXPECT_EQ(QuarleSuit(31), SUIT_KREUZ);
    EXPECT_EQ(QuarleRank(31), 12);
    EXPECT_EQ(QuarleSuit(16), SUIT_HERZ);
    EXPECT_EQ(QuarleRank(16), 13);
    EXPECT_EQ(QuarleSuit(17), SUIT_PIK);
    EXPECT_EQ(QuarleRank(17), 6);
    // The round trip over the whole deck shows that suit and rank together lead back to the one
    // card they came from.
    for (int card = 1; card <= 32; ++card)
        EXPECT_EQ(QuarleCardNumber(QuarleSuit(card), QuarleRank(card)), card);
}

// The rows cover the four combinations: HB is both, PB only a hitting card, H7 only a trump, and
// PA neither, which alone makes it plain.
TEST(QuarleCard, TheHittingCardOfTheTrumpSuitIsBothAndNeverPlain)
{
    const int hitting = RankNamed('B');
    const int trump = SuitNamed('H');
    EXPECT_TRUE(IsTrump(CardNamed("HB"), trump));
    EXPECT_TRUE(IsHittingCard(CardNamed("HB"), hitting));
    EXPECT_FALSE(IsPlain(CardNamed("HB"), hitting, trump));
    EXPECT_FALSE(IsPlain(CardNamed("PB"), hitting, trump));
    EXPECT_FALSE(IsPlain(CardNamed("H7"), hitting, trump));
    EXPECT_TRUE(IsPlain(CardNamed("PA"), hitting, trump));
    // Before the trump is named no card is a trump.
    EXPECT_FALSE(IsTrump(CardNamed("H7"), 0));
}

TEST(Trick, KeepsPlayOrderAndRefusesAFifthCard)
{
    CTrick trick;
    EXPECT_EQ(trick.LastCard(), NO_CARD);
    trick.Add(3, CardNamed("KA"));
    trick.Add(0, CardNamed("H7"));
    EXPECT_EQ(trick.Count(), 2);
    // At counts by play order, not by seat: index 0 is the leader, here seat 3.
    EXPECT_EQ(trick.At(0).seat, 3);
    EXPECT_EQ(trick.LastCard(), CardNamed("H7"));
    EXPECT_THROW(trick.At(2), std::out_of_range);
    trick.Add(1, CardNamed("P7"));
    trick.Add(2, CardNamed("X7"));
    EXPECT_THROW(trick.Add(2, CardNamed("X8")), std::out_of_range);
    // The refused Add must leave the four cards as they were.
    EXPECT_EQ(trick.Count(), 4);
    trick.Clear();
    EXPECT_TRUE(trick.Empty());
}

// "cards in play order -> winning seat", the first card led by seat 0
// unless the row says otherwise.
struct WinnerCase {
    const char* why;
    char hitting;
    char trump;
    const char* cards;
    // A seat number, not a place in the cards; -1 when nobody holds the trick.
    int winner;
    // Checked beside the winner because the right seat can come from the wrong rule: in "HB XB KB
    // PB" seat 0 would also win as the first hitting card.
    CTrickCase decidedBy;
    // One seat for each card, in play order. With {0, 1, 3} the third card belongs to seat 3,
    // though its index is 2.
    std::vector<int> seats = {};
};

// Lets a failed check print the whole row, so the trick can be read from the test output.
std::ostream& operator<<(std::ostream& out, const WinnerCase& c)
{
    return out << c.why << ": " << c.cards << " (hitting " << c.hitting << ", trump " << c.trump << ")";
}

TEST(EvaluateTrick, StrengthGoesTrumpHittingCardFirstHittingCardHighestTrumpHighestPlain)
{
    using enum CTrickCase;
    // In the first row PB is the first hitting card, so seat 1 wins: HA is only a trump and KB
    // comes too late. In "PA X7 KK" no card is a trump or a hitting card, and X7 wins because its
    // suit ranks above that of PA, whatever the ranks.
    const WinnerCase cases[] = {
        {.why = "first hitting card over a later ace of trumps", .hitting = 'B', .trump = 'H', .cards = "KA PB HA KB",
         .winner = 1, .decidedBy = FirstHittingCard},
        {.why = "trump's hitting card after another hitting card", .hitting = 'B', .trump = 'H', .cards = "PB HB",
         .winner = 1, .decidedBy = TrumpHittingCard},
        {.why = "trump's hitting card led holds against later ones", .hitting = 'B', .trump = 'H', .cards = "HB XB KB PB",
         .winner = 0, .decidedBy = TrumpHittingCard},
        {.why = "trump's hitting card over trumps and a hitting card", .hitting = 'B', .trump = 'H',
         .cards = "HA XB H7 HB", .winner = 3, .decidedBy = TrumpHittingCard},
        {.why = "highest trump; a plain card after it cannot win", .hitting = 'B', .trump = 'H', .cards = "KA H8 HZ X7",
         .winner = 2, .decidedBy = HighestTrump},
        {.why = "a lower trump does not beat a higher one", .hitting = 'B', .trump = 'H', .cards = "HK H8",
         .winner = 0, .decidedBy = HighestTrump},
        {.why = "a hitting card beats a trump played before it", .hitting = 'B', .trump = 'H', .cards = "HA KB",
         .winner = 1, .decidedBy = FirstHittingCard},
        {.why = "a trump after a hitting card cannot win", .hitting = 'B', .trump = 'H', .cards = "KB HA",
         .winner = 0, .decidedBy = FirstHittingCard},
        {.why = "the seven of trumps beats any plain card", .hitting = 'B', .trump = 'H', .cards = "XA H7",
         .winner = 1, .decidedBy = HighestTrump},
        {.why = "plain: highest suit wins, the suit led counts for nothing", .hitting = 'B', .trump = 'H',
         .cards = "PA X7 KK", .winner = 1, .decidedBy = HighestPlain},
        {.why = "plain: within a suit the higher rank", .hitting = 'B', .trump = 'H', .cards = "P9 PA P8",
         .winner = 1, .decidedBy = HighestPlain},
        {.why = "plain: a lower suit's ace loses", .hitting = 'B', .trump = 'X', .cards = "H7 KA", .winner = 0,
         .decidedBy = HighestPlain},
        {.why = "one card holds the trick", .hitting = '7', .trump = 'K', .cards = "HA", .winner = 0,
         .decidedBy = HighestPlain},
        {.why = "seats follow round the table from the leader", .hitting = '7', .trump = 'K', .cards = "H8 HA X8",
         .winner = 2, .decidedBy = HighestPlain, .seats = {3, 0, 2}},
        {.why = "a seat left empty is skipped", .hitting = '7', .trump = 'K', .cards = "H8 HA XA", .winner = 3,
         .decidedBy = HighestPlain, .seats = {0, 1, 3}},
        {.why = "nothing played, nobody holds it", .hitting = '7', .trump = 'K', .cards = "", .winner = -1,
         .decidedBy = None},
    };
    for (const WinnerCase& c : cases) {
        CTrick trick = c.seats.empty() ? TrickOf(c.cards) : TrickOf(c.cards, c.seats);
        CTrickStanding standing = EvaluateTrick(trick, RankNamed(c.hitting), SuitNamed(c.trump));
        EXPECT_EQ(standing.TrickWinner, c.winner) << c;
        EXPECT_EQ(standing.DecidedBy, c.decidedBy) << c;
    }
}

TEST(EvaluateTrick, KeepsWhatALaterCardHasToBeat)
{
    const int hitting = RankNamed('B');
    const int trump = SuitNamed('H');
    // The trump is P here, so that H8 counts as plain. It also stays best after KA, since suit is
    // compared before rank.
    CTrickStanding plain = EvaluateTrick(TrickOf("KK H8 KA"), hitting, SuitNamed('P'));
    EXPECT_FALSE(plain.HitInTrick);
    // 0 means no trump yet; it lies below the lowest rank, 6.
    EXPECT_EQ(plain.TopTrumpRank, 0);
    EXPECT_EQ(plain.BestPlainSuit, SUIT_HERZ);
    EXPECT_EQ(plain.BestPlainRank, RankNamed('8'));

    // The best plain card stays as it was when the first trump came.
    CTrickStanding trumped = EvaluateTrick(TrickOf("K9 HZ XA"), hitting, trump);
    EXPECT_EQ(trumped.TopTrumpRank, RankNamed('Z'));
    EXPECT_EQ(trumped.BestPlainSuit, SUIT_KARO);
    EXPECT_EQ(trumped.BestPlainRank, RankNamed('9'));

    // After a hitting card higher trumps no longer count.
    CTrickStanding hit = EvaluateTrick(TrickOf("H8 KB HA"), hitting, trump);
    EXPECT_TRUE(hit.HitInTrick);
    // TopTrumpRank stops at the hitting card: HA lies in the trick, yet the rank is still that of
    // H8. It is therefore not always the highest trump played once HitInTrick is set.
    EXPECT_EQ(hit.TopTrumpRank, RankNamed('8'));
}

// The order of strength written out plainly, card by card over the whole
// trick, to hold the step-by-step evaluation against.
struct Expected {
    // Place in play order, not a seat; the caller turns it into one through the trick.
    int winnerIndex;
    CTrickCase decidedBy;
};

// Each pass runs over the whole trick before the next weaker kind is tried. Needs at least one
// card, because an empty list would fall through to index 0.
Expected StrongestCard(const std::vector<int>& cards, int hitting, int trump)
{
    // Goes first because this card wins from any place: in "PB HB" with trump H the next pass
    // would stop at PB.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (IsHittingCard(cards[i], hitting) && IsTrump(cards[i], trump))
            return {static_cast<int>(i), CTrickCase::TrumpHittingCard};
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (IsHittingCard(cards[i], hitting))
            return {static_cast<int>(i), CTrickCase::FirstHittingCard};
    }
    // -1 until a trump turns up, which also guards the rank lookup below from a bad index. Hitting
    // cards have already returned, so only ordinary trumps compete, and rank alone decides.
    int best = -1;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (IsTrump(cards[i], trump) && (best < 0 || QuarleRank(cards[i]) > QuarleRank(cards[best])))
            best = static_cast<int>(i);
    }
    if (best >= 0)
        return {best, CTrickCase::HighestTrump};
    // Card numbers run by suit, then rank: the highest number is the best plain card.
    auto top = std::max_element(cards.begin(), cards.end());
    // Only plain cards get this far, so comparing bare numbers is enough.
    return {static_cast<int>(top - cards.begin()), CTrickCase::HighestPlain};
}

TEST(EvaluateTrick, AgreesWithTheOrderOfStrengthOnEveryPrefixOfRandomTricks)
{
    // The fixed seed repeats the same tricks on each run with one standard library; another
    // library may shuffle differently.
    std::mt19937 random(1996);
    std::vector<int> deck;
    for (int card = 1; card <= 32; ++card)
        deck.push_back(card);
    for (int round = 0; round < 20000; ++round) {
        std::shuffle(deck.begin(), deck.end(), random);
        // The ranges are the ranks 6 to 13 and the suits 1 to 4, so a trump is always named.
        int hitting = std::uniform_int_distribution(6, 13)(random);
        int trump = std::uniform_int_distribution(1, 4)(random);
        int leader = std::uniform_int_distribution(0, 3)(random);
        CTrick trick;
        std::vector<int> cards;
        for (int i = 0; i < QUARLE_SEAT_COUNT; ++i) {
            // Wraps round the table: leader 2 gives the seats 2, 3, 0, 1.
            int seat = (leader + i) % QUARLE_SEAT_COUNT;
            trick.Add(seat, deck[i]);
            cards.push_back(deck[i]);
            // Evaluated after each card, not just the fourth, so tricks of one to four cards are
            // all compared: 80000 in total.
            CTrickStanding standing = EvaluateTrick(trick, hitting, trump);
            Expected expected = StrongestCard(cards, hitting, trump);
            // ASSERT ends the test at the first mismatch, which keeps one error from filling the
            // output thousands of times.
            ASSERT_EQ(standing.TrickWinner, trick.At(expected.winnerIndex).seat)
                << "hitting " << hitting << " trump " << trump << " cards " << CardNames(cards);
            ASSERT_EQ(standing.DecidedBy, expected.decidedBy);
        }
    }
}

} // namespace
