/*
 * Checks the computer's choice of a card, the hand searches beneath it and its naming of hitting
 * rank and trump. Written tables give cards by name: HandOf and TrickOf turn the names into a hand
 * and a trick, and CardName turns a chosen card back for the comparison. Random tests cut hands
 * from a shuffled deck of the numbers 1 to 32; there the choice is held against IsLegal and the
 * searches against a plain walk through the sorted hand. The generators have fixed seeds, so a
 * failing round comes back on the next run with the same standard library.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "QuarleCards.h"
#include "quarle/ComputerChoice.h"
#include "quarle/HandSearch.h"
#include "quarle/QuarleCard.h"
#include "quarle/TrickRules.h"

using namespace quarle;

namespace {

// "trick so far | hand -> card" with hitting rank Z (ten) and trump P
// unless the row says otherwise. The step letter starts each `why`.
struct ChoiceCase {
    const char* why;
    const char* trick;
    const char* hand;
    // Compared with the text CardName returns, so it must be spelled just as CardName writes it.
    const char* choice;
    // Rows set these last three only where they differ. Designated initializers must follow the
    // order of declaration, so moving a field here breaks the rows that name it.
    bool trumpOnTrump = true;
    char hitting = 'Z';
    char trump = 'P';
};

// Prints a failing row in the notation of the table. Rule, hitting rank and trump are not printed,
// which is why rows that change them say so in `why`.
std::ostream& operator<<(std::ostream& out, const ChoiceCase& c)
{
    return out << c.why << ": " << c.trick << " | " << c.hand << " -> " << c.choice;
}

// The letter in `why` names the step that has to decide the row. Many hands also hold a card that
// a later step would pick, so changing the order of the steps changes an expected card.
TEST(ChooseCard, TriesTheStepsInOrder)
{
    // Suits rank Karo, Herz, Pik, Kreuz, and a higher suit beats a lower one whatever the rank. In
    // "KK H8 KA" the best card is therefore H8: H9 beats it by rank and X7 by suit, while K7
    // loses. Three cards on the table make the player last, and only then does a cheap winner go
    // before a hitting card: "K7 H9 HZ" gives H9 there, but after just "KK H8" the hand "KZ H9"
    // gives KZ. On "PB" the hand "PZ PK" gives PK, because step A answers before step D would take
    // PZ.
    const ChoiceCase cases[] = {
        {.why = "A: the cheapest trump that beats the trump before", .trick = "PB", .hand = "K8 P9 PK", .choice = "PK"},
        {.why = "A: no trump beats it: the lowest trump", .trick = "PB", .hand = "K8 P9", .choice = "P9"},
        {.why = "A: no trump held: the first card", .trick = "PB", .hand = "K8 HA", .choice = "K8"},
        {.why = "A: no trump held: the first card, be it a hitting card", .trick = "PB", .hand = "HZ XA", .choice = "HZ"},
        {.why = "A: a hitting card holds the trick: the lowest trump", .trick = "KZ PA", .hand = "P7 PK",
         .choice = "P7"},
        {.why = "A: a hitting card after a high trump: the lowest trump, not a higher one", .trick = "PB KZ P8",
         .hand = "P9 PK", .choice = "P9"},
        {.why = "A: after the trump's hitting card: the lowest trump", .trick = "PZ", .hand = "P7 PK", .choice = "P7"},
        {.why = "A: a trump answers before the trump's hitting card is looked for", .trick = "PB",
         .hand = "PZ PK", .choice = "PK"},
        {.why = "A off with the rule: a hitting card instead", .trick = "PB", .hand = "K8 HZ PK", .choice = "HZ",
         .trumpOnTrump = false},

        {.why = "B: lead a hitting card", .trick = "", .hand = "K8 HZ P7 PK XA", .choice = "HZ"},
        {.why = "B: lead the hitting card of the lowest suit", .trick = "", .hand = "HZ PZ XZ", .choice = "HZ"},
        {.why = "B: lead the lowest plain card", .trick = "", .hand = "K8 P7 PK XA", .choice = "K8"},
        {.why = "B: only trumps: the lowest trump", .trick = "", .hand = "P7 PK", .choice = "P7"},
        {.why = "B: only trumps of another suit", .trick = "", .hand = "X8 XA", .choice = "X8", .trump = 'X'},

        {.why = "C: last: same suit, next higher rank", .trick = "KK H8 KA", .hand = "K7 H9 X7", .choice = "H9"},
        {.why = "C: last: a higher suit", .trick = "KK H8 KA", .hand = "K7 X7", .choice = "X7"},
        {.why = "C: last: a trump of a higher suit is taken too", .trick = "KK H8 KA", .hand = "K7 P8",
         .choice = "P8"},
        {.why = "C: last: a cheap winner before the trump's hitting card", .trick = "KK H8 KA", .hand = "H9 PZ",
         .choice = "H9"},
        {.why = "C: last: a cheap winner before a hitting card", .trick = "KK H8 KA", .hand = "K7 H9 HZ",
         .choice = "H9"},
        {.why = "C: last: a hitting card found that way", .trick = "KK H8 KA", .hand = "K7 HZ XD", .choice = "HZ"},
        {.why = "C: last: no plain card beats the best: the lowest trump", .trick = "K8 XA K9", .hand = "K7 P8",
         .choice = "P8"},
        {.why = "C: last, nothing wins: on to E, the lowest card", .trick = "K8 XA K9", .hand = "K7 H7",
         .choice = "K7"},

        {.why = "D: the trump's hitting card takes any trick", .trick = "KK", .hand = "KA PZ", .choice = "PZ"},
        {.why = "D: before another hitting card", .trick = "HA", .hand = "KZ PZ", .choice = "PZ"},
        {.why = "D: even over a hitting card in the trick", .trick = "KZ", .hand = "H7 PZ", .choice = "PZ"},

        {.why = "E: a hitting card first", .trick = "HA", .hand = "K8 KZ XA", .choice = "KZ"},
        {.why = "E: not yet last: a hitting card before a cheap winner", .trick = "KK H8", .hand = "KZ H9",
         .choice = "KZ"},
        {.why = "E: the cheapest plain card that beats", .trick = "HK", .hand = "HA P7", .choice = "HA"},
        {.why = "E: a higher suit beats", .trick = "HK", .hand = "K7 XA", .choice = "XA"},
        {.why = "E: plain winners only, trumps passed over", .trick = "HK", .hand = "P7 XA", .choice = "XA"},
        {.why = "E: no plain winner: the lowest trump", .trick = "XK", .hand = "K8 P9", .choice = "P9"},
        {.why = "E: a trump earlier: the cheapest higher trump", .trick = "PB K8", .hand = "K7 P9 PK", .choice = "PK"},
        {.why = "E: no higher trump: the lowest plain card", .trick = "PB K8", .hand = "K7 P9", .choice = "K7"},
        {.why = "E: no plain card: the lowest trump", .trick = "PB K8", .hand = "P8 P9", .choice = "P8"},
        {.why = "E: a trump just before, rule off", .trick = "PB", .hand = "K7 PK", .choice = "PK",
         .trumpOnTrump = false},

        {.why = "F: the lowest plain card", .trick = "KZ", .hand = "K9 HZ XB", .choice = "K9"},
        {.why = "F: no plain card: the lowest card that is no hitting card", .trick = "KZ", .hand = "HZ P7",
         .choice = "P7"},
        {.why = "F: only hitting cards: the first of them", .trick = "XZ", .hand = "KZ HZ", .choice = "KZ"},
        {.why = "F: a trump is thrown, not beaten with", .trick = "KZ XA", .hand = "P7 PK", .choice = "P7"},
    };
    for (const ChoiceCase& c : cases) {
        // A named variable, because card lists do not copy: the situation can only refer to this
        // hand, which has to outlive it.
        HandOf hand(c.hand);
        // No leader is passed to TrickOf, so the first card of the row belongs to seat 0, the
        // second to seat 1 and so on.
        CTurnSituation situation{.hand = hand.cards,
                                 .trick = TrickOf(c.trick),
                                 .HittingRank = RankNamed(c.hitting),
                                 .TrumpSuit = SuitNamed(c.trump),
                                 .RuleTrumpOnTrump = c.trumpOnTrump};
        // EXPECT rather than ASSERT, so one wrong row does not hide the result of the rows after
        // it.
        EXPECT_EQ(CardName(ChooseCard(situation)), c.choice) << c;
    }
}

// The table fixes chosen cases; this one asks only that the card is held and allowed, whichever
// step picked it. IsLegal refuses a card that is not in the hand, so one call covers both.
TEST(ChooseCard, AlwaysPlaysALegalCardOfItsHand)
{
    std::mt19937 random(1996);
    std::vector<int> deck;
    for (int card = 1; card <= 32; ++card)
        deck.push_back(card);
    for (int round = 0; round < 20000; ++round) {
        std::shuffle(deck.begin(), deck.end(), random);
        // At most one card fewer than there are seats, so the player still has a turn in this
        // trick. At least one card is held, as an empty hand has nothing legal to play and is
        // tested on its own.
        int played = std::uniform_int_distribution(0, QUARLE_SEAT_COUNT - 1)(random);
        int held = std::uniform_int_distribution(1, 6)(random);
        std::vector<int> trickCards(deck.begin(), deck.begin() + played);
        // The hand starts in the deck where the trick ends, so no card is in both. With 2 played
        // and 4 held, the trick takes positions 0 and 1 and the hand positions 2 to 5.
        std::vector<int> handCards(deck.begin() + played, deck.begin() + played + held);
        HandOf hand(handCards);
        // TrickOf reads names, so a trick of numbers is put together here, the index serving as
        // the seat.
        CTrick trick;
        for (int i = 0; i < played; ++i)
            trick.Add(i, trickCards[i]);
        // Initializers in braces are evaluated from left to right, so the three draws come in a
        // fixed order and the seed settles the whole situation.
        CTurnSituation situation{.hand = hand.cards,
                                 .trick = trick,
                                 .HittingRank = std::uniform_int_distribution(6, 13)(random),
                                 .TrumpSuit = std::uniform_int_distribution(1, 4)(random),
                                 .RuleTrumpOnTrump = std::uniform_int_distribution(0, 1)(random) == 1};

        int card = ChooseCard(situation);
        // ASSERT ends the test at the first illegal card instead of reporting up to 20000 rounds.
        ASSERT_TRUE(IsLegal(hand.cards, card, trick, situation.HittingRank, situation.TrumpSuit,
                            situation.RuleTrumpOnTrump))
            << CardNames(trickCards) << " | " << CardNames(handCards) << " -> " << CardName(card) << " (hitting "
            << situation.HittingRank << ", trump " << situation.TrumpSuit << ")";
    }
}

TEST(ChooseCard, AnEmptyHandHasNothingToPlay)
{
    HandOf hand("");
    // The rule is left at its default, as it has nothing to choose between in an empty hand. A
    // card already lies in the trick, so this is not the case of leading.
    EXPECT_EQ(ChooseCard({.hand = hand.cards, .trick = TrickOf("KA"), .HittingRank = 9, .TrumpSuit = 3}), NO_CARD);
}

// The searches the steps are built from, where a step's rows do not show
// them on their own.
TEST(HandSearch, BeatFromClimbsThroughTheHigherSuits)
{
    // With hitting rank Z and trump P only K7 and XA are plain. From the eight of Karo, K7 is too
    // low, so the search climbs to Herz, where any rank will do, and finds HZ. The plain search
    // passes over HZ and the trump P8 and ends at XA.
    HandOf hand("K7 HZ P8 XA");
    CHandSearch search(hand.cards, RankNamed('Z'), SuitNamed('P'));
    EXPECT_EQ(CardName(search.BeatFrom(RankNamed('8'), SUIT_KARO)), "HZ");
    // The given rank itself counts as found. To beat a card of the same suit a caller therefore
    // has to start one rank above it.
    EXPECT_EQ(CardName(search.BeatFrom(RankNamed('7'), SUIT_KARO)), "K7");
    EXPECT_EQ(CardName(search.PlainBeatFrom(RankNamed('8'), SUIT_KARO)), "XA");
    // Kreuz is the highest suit, so nothing is left to climb to and only the given rank or a
    // higher one can match.
    EXPECT_EQ(CardName(search.BeatFrom(RankNamed('A'), SUIT_KREUZ)), "XA");
    EXPECT_EQ(CardName(search.PlainBeatFrom(RankNamed('A'), SUIT_KREUZ)), "XA");
    EXPECT_EQ(CardName(search.BeatFrom(RankNamed('A'), SUIT_PIK)), "XA");
    HandOf low("K7 H8");
    // The search never turns back to a lower suit: H8 is below the nine, no card of a higher suit
    // is held, and K7 is not looked at.
    EXPECT_EQ(CHandSearch(low.cards, RankNamed('Z'), SuitNamed('P')).BeatFrom(RankNamed('9'), SUIT_HERZ), NO_CARD);
}

TEST(HandSearch, AnyMatchesEverySuitAndRank)
{
    HandOf hand("K7 HZ PZ XA");
    CHandSearch search(hand.cards, RankNamed('Z'), SuitNamed('P'));
    EXPECT_EQ(CardName(search.FindInHand(ANY_SUIT, ANY_RANK)), "K7");
    EXPECT_EQ(CardName(search.FindInHand(ANY_SUIT, RankNamed('Z'))), "HZ");
    EXPECT_EQ(CardName(search.FindInHand(SUIT_PIK, RankNamed('Z'))), "PZ");
    // Suit and rank must match in the same card. The hand has a Pik and an ace but no ace of Pik,
    // so the answer is no card, which CardName writes as "-".
    EXPECT_EQ(CardName(search.FindInHand(SUIT_PIK, RankNamed('A'))), "-");
    // PZ is the only trump held and lies below the rank asked for. XA is high enough but no trump,
    // so it does not help.
    EXPECT_EQ(CardName(search.LowestTrumpFrom(RankNamed('B'))), "-");
    EXPECT_EQ(CardName(search.LowestPlain()), "K7");
    EXPECT_EQ(CardName(search.LowestOfSuit(SUIT_KREUZ)), "XA");
}

// Every search against a walk through the sorted hand, on random hands and
// on every suit and rank a caller may pass, the "any" and out-of-range ones
// included.
TEST(HandSearch, FindsWhatAWalkThroughTheHandFinds)
{
    // The yardstick for every search below: the first card that matches, which in a sorted hand is
    // the lowest. Both returns must have the same type, or the lambda's return type cannot be
    // deduced.
    auto first = [](const std::vector<int>& hand, auto match) {
        for (int card : hand) {
            if (match(card))
                return card;
        }
        return NO_CARD;
    };
    std::mt19937 random(2024);
    std::vector<int> deck;
    for (int card = 1; card <= 32; ++card)
        deck.push_back(card);
    for (int round = 0; round < 300; ++round) {
        std::shuffle(deck.begin(), deck.end(), random);
        // Starts at 0, so empty hands are among the rounds and each search must then answer
        // NO_CARD.
        std::vector<int> cards(deck.begin(), deck.begin() + std::uniform_int_distribution(0, 10)(random));
        // HandOf sorts its own list on insertion. This vector must be in the same order, or
        // `first` would find some matching card and not the lowest.
        std::sort(cards.begin(), cards.end());
        HandOf hand(cards);
        int hitting = std::uniform_int_distribution(6, 13)(random);
        int trump = std::uniform_int_distribution(1, 4)(random);
        CHandSearch search(hand.cards, hitting, trump);
        auto plain = [&](int card) { return IsPlain(card, hitting, trump); };
        auto trumpOf = [&](int card) { return IsTrump(card, trump); };
        std::string why = CardNames(cards) + " hitting " + std::to_string(hitting) + " trump " + std::to_string(trump);
        ASSERT_EQ(search.LowestPlain(), first(cards, plain)) << why;
        ASSERT_EQ(search.LowestTrump(), first(cards, trumpOf)) << why;
        ASSERT_EQ(search.HoldsTrump(), first(cards, trumpOf) != NO_CARD) << why;
        // Suits run from 1 to 4 and the hitting ranks drawn above from 6 to 13; both loops go past
        // these at either end. That makes 7 times 15, or 105, pairs for each hand.
        for (int suit = -1; suit <= 5; ++suit) {
            // Compares the number as it stands, so a suit that no card has matches nothing here.
            // Only `exact` below treats ANY_SUIT and ANY_RANK as matching everything.
            auto ofSuit = [&](int card) { return QuarleSuit(card) == suit; };
            ASSERT_EQ(search.LowestOfSuit(suit), first(cards, ofSuit)) << why << " suit " << suit;
            for (int rank = 0; rank <= 14; ++rank) {
                auto from = [&](int card) { return QuarleRank(card) >= rank; };
                auto exact = [&](int card) {
                    return (suit == ANY_SUIT || QuarleSuit(card) == suit) && (rank == ANY_RANK || QuarleRank(card) == rank);
                };
                // What beating from a suit and rank means: first the given suit from that rank
                // upward, then the lowest counted card of the next higher suit that has one,
                // whatever its rank. For suit 0 or -1 the first part finds nothing and the loop
                // passes through all suits, giving the lowest counted card; for suit 5 neither
                // part finds any.
                auto beat = [&](auto counts) {
                    int found = first(cards, [&](int card) { return counts(card) && ofSuit(card) && from(card); });
                    // Stops at the first suit with a match, so a low suit goes before a higher one
                    // even when its card has the higher rank.
                    for (int higher = suit + 1; found == NO_CARD && higher <= SUIT_KREUZ; ++higher)
                        found = first(cards, [&](int card) { return counts(card) && QuarleSuit(card) == higher; });
                    return found;
                };
                std::string at = why + " suit " + std::to_string(suit) + " rank " + std::to_string(rank);
                ASSERT_EQ(search.FindInHand(suit, rank), first(cards, exact)) << at;
                ASSERT_EQ(search.LowestTrumpFrom(rank), first(cards, [&](int card) { return trumpOf(card) && from(card); }))
                    << at;
                // The same walk serves both searches: here every card counts, below only those
                // that are neither trump nor of the hitting rank.
                ASSERT_EQ(search.BeatFrom(rank, suit), beat([](int) { return true; })) << at;
                ASSERT_EQ(search.PlainBeatFrom(rank, suit), beat(plain)) << at;
            }
        }
    }
}

TEST(HandSearch, RefusesACardOutsideTheDeck)
{
    // HandOf puts numbers in unchecked, so the bad card reaches the search. 33 lies just above the
    // deck and 0 just below it, and the valid 3 beside the 33 shows that one bad card is enough.
    HandOf hand(std::vector<int>{3, 33});
    EXPECT_THROW(CHandSearch(hand.cards, 9, 1), std::out_of_range);
    HandOf none(std::vector<int>{0});
    EXPECT_THROW(CHandSearch(none.cards, 9, 1), std::out_of_range);
}

// "hand -> named"; among equal counts the lower rank or suit.
struct NamingCase {
    const char* why;
    const char* hand;
    // A rank letter in the first table below and a suit letter in the second.
    char named;
};

TEST(ComputerNameHittingRank, NamesTheRankHeldMostTiesToTheLower)
{
    // The order in the row must not matter. "KB HB KK HK K9 H9" holds three ranks twice each, and
    // the nine wins the tie although it is written last.
    const NamingCase cases[] = {
        {.why = "one each of six ranks: the lowest", .hand = "K8 HZ PB XD KK HA", .named = '8'},
        {.why = "two kings, two sevens: the seven", .hand = "KK HK P7 X7 XA", .named = '7'},
        {.why = "most held", .hand = "KD HD PD X7 XA", .named = 'D'},
        {.why = "most held though higher", .hand = "K7 HA PA", .named = 'A'},
        {.why = "three ranks tied", .hand = "KB HB KK HK K9 H9", .named = '9'},
    };
    for (const NamingCase& c : cases)
        EXPECT_EQ(ComputerNameHittingRank(HandOf(c.hand).cards), RankNamed(c.named)) << c.why;
}

TEST(ComputerNameTrump, NamesTheSuitHeldMostTiesToTheLower)
{
    // In the first row Herz and Pik have two cards each and Karo and Kreuz one, so the tie goes to
    // Herz as the lower suit. Neither function is told the other's answer, so a ten counts for its
    // suit like any card.
    const NamingCase cases[] = {
        {.why = "two Pik, two Herz, one Karo, one Kreuz: Herz", .hand = "K7 H8 HA P9 PD XZ", .named = 'H'},
        {.why = "one of each: Karo", .hand = "XA PA HA KA", .named = 'K'},
        {.why = "most held", .hand = "K7 X7 X8 X9", .named = 'X'},
        {.why = "hitting cards count with their suit", .hand = "K7 HZ HA PA", .named = 'H'},
    };
    // The temporary hand lives until the end of the whole expression, long enough for the call
    // that reads its list.
    for (const NamingCase& c : cases)
        EXPECT_EQ(ComputerNameTrump(HandOf(c.hand).cards), SuitNamed(c.named)) << c.why;
}

} // namespace
