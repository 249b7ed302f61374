/*
 * Pins down when a card may be played, using rows of trick, hand, card and verdict, and what
 * counts as holding a suit. The rows come in near pairs that differ in one thing, such as the
 * order of the trick or the rule being off, so a failing row points to the condition that went
 * wrong. Names become cards through HandOf, TrickOf and CardNamed before IsLegal sees them.
 */
#include <gtest/gtest.h>

#include "QuarleCards.h"
#include "quarle/TrickRules.h"

namespace {

// "trick so far | hand -> card: legal?" with hitting rank B and trump H
// unless the row says otherwise.
struct LegalCase {
    const char* why;
    const char* trick;
    const char* hand;
    const char* card;
    bool legal;
    bool trumpOnTrump = true;
    char hitting = 'B';
    char trump = 'H';
};

// Leaves out the expected verdict, since EXPECT_EQ prints both values itself.
std::ostream& operator<<(std::ostream& out, const LegalCase& c)
{
    return out << c.why << ": " << c.trick << " | " << c.hand << " -> " << c.card;
}

TEST(IsLegal, OnlyTrumpOnTrumpRestrictsTheChoice)
{
    // Suit alone makes a trump: with hitting rank B and trump H, HB is one and KB is not. Only the
    // last card of the trick can ask for a trump. After "H8 K9" the hand "K7 H9" may play K7, as
    // K9 lies before it; after "K9 H8" it may not.
    const LegalCase cases[] = {
        {.why = "leading: anything", .trick = "", .hand = "K7 H9 XA", .card = "XA", .legal = true},
        {.why = "no duty to follow suit", .trick = "K9", .hand = "K7 H9 XA", .card = "XA", .legal = true},
        {.why = "no duty to follow suit with a trump", .trick = "K9", .hand = "K7 H9 XA", .card = "H9", .legal = true},
        {.why = "trump on trump", .trick = "H8", .hand = "K7 H9 XA", .card = "H9", .legal = true},
        {.why = "plain card on a trump while holding one", .trick = "H8", .hand = "K7 H9 XA", .card = "XA",
         .legal = false},
        {.why = "hitting card of another suit is no trump here", .trick = "H8", .hand = "KB H9", .card = "KB",
         .legal = false},
        {.why = "the trump's hitting card answers a trump", .trick = "H8", .hand = "K7 HB", .card = "HB", .legal = true},
        {.why = "the trump's hitting card counts as a trump held", .trick = "H8", .hand = "K7 HB", .card = "K7",
         .legal = false},
        {.why = "the trump's hitting card played before asks for a trump", .trick = "HB", .hand = "K7 H9",
         .card = "K7", .legal = false},
        {.why = "a hitting card of another suit before asks for nothing", .trick = "KB", .hand = "K7 H9",
         .card = "K7", .legal = true},
        {.why = "no trump held: anything on a trump", .trick = "H8", .hand = "K7 PB XA", .card = "XA", .legal = true},
        {.why = "only the card just before counts", .trick = "H8 K9", .hand = "K7 H9", .card = "K7", .legal = true},
        {.why = "a trump just before, whatever came first", .trick = "K9 H8", .hand = "K7 H9", .card = "K7",
         .legal = false},
        {.why = "rule off: anything on a trump", .trick = "H8", .hand = "K7 H9 XA", .card = "XA", .legal = true,
         .trumpOnTrump = false},
        {.why = "rule off: a hitting card on a trump", .trick = "H8", .hand = "KB H9", .card = "KB", .legal = true,
         .trumpOnTrump = false},
        {.why = "another trump suit", .trick = "X8", .hand = "K7 H9 XA", .card = "H9", .legal = false, .trump = 'X'},
        {.why = "a card not in the hand", .trick = "", .hand = "K7 H9", .card = "XA", .legal = false},
    };
    for (const LegalCase& c : cases) {
        HandOf hand(c.hand);
        bool legal = IsLegal(hand.cards, CardNamed(c.card), TrickOf(c.trick), RankNamed(c.hitting),
                             SuitNamed(c.trump), c.trumpOnTrump);
        EXPECT_EQ(legal, c.legal) << c;
    }
}

TEST(HoldsSuit, LooksAtSuitsOnly)
{
    // The hitting rank is not even passed in, so HB counts as Herz like any other card of that
    // suit.
    HandOf hand("K7 HB XA");
    EXPECT_TRUE(HoldsSuit(hand.cards, SuitNamed('H')));
    EXPECT_FALSE(HoldsSuit(hand.cards, SuitNamed('P')));
    // An empty hand holds no suit.
    EXPECT_FALSE(HoldsSuit(HandOf("").cards, SuitNamed('K')));
}

} // namespace
