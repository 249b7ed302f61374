/*
 * Checks which cards a player's decision proves absent from the hand, given the top card, the
 * rules, the hand size and the choice. A table pins the exact set for single decisions. A random
 * test then lets ChooseCard decide for known hands and demands that RuledOutByChoice never names a
 * held card. The table notices a set that is too small or too large; the random test notices only
 * cards wrongly included.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "cards/CardList.h"
#include "drommel/ChoiceClues.h"
#include "drommel/ComputerChoice.h"
#include "drommel/DrommelCard.h"
#include "drommel/TurnRules.h"
#include "tests/support/CardNames.h"

using namespace drommel;

namespace {

CDrommelRules RulesOf(int rules)
{
    return CDrommelRules{.RuleEndRoundWhenOut = false,
                         .RuleSpadeNineLocks = (rules & 1) != 0,
                         .RuleClubNinePenalty = (rules & 2) != 0,
                         .RuleRedSuitNineWild = (rules & 4) != 0};
}

std::string NamesOf(CCardMask cards)
{
    std::vector<int> numbers;
    // Clearing the lowest set bit on each pass lists the cards in ascending number, the order in
    // which the expected texts are written. An empty mask gives an empty list.
    for (; cards != 0; cards &= cards - 1)
        numbers.push_back(LowestCard(cards));
    return CardNames(numbers);
}

// What one decision of the normal player shows: rules as bits (1 lock,
// 2 club nine penalty, 4 red nines wild), the choice "" for a draw.
TEST(DrommelChoiceClues, ADecisionRulesOutWhatWouldHaveBeenLaidFirst)
{
    struct Case {
        const char* why;
        int rules;
        const char* top;
        int handSize;
        const char* choice;
        const char* ruledOut; // sorted by card number
    };
    // The card on the pile is missing from the lists, since nobody can hold it. On H7 the ten is
    // the suit's last choice before its nine, so laying HZ excludes H8, HB, HD, HK and HA but says
    // nothing of H9. Hand size matters on a club nine with the penalty: four cards may draw while
    // holding clubs, so only the red nines are excluded, while three cards would have paid with
    // any match.
    const Case cases[] = {
        {"a draw: nothing that matches", 4, "H7", 4, "", "K7 K9 H8 H9 HZ HB HD HK HA P7 X7"},
        {"a draw without wild nines: the other red nine is no match", 0, "H7", 4, "", "K7 H8 H9 HZ HB HD HK HA P7 X7"},
        {"the ace is shed first", 4, "H7", 4, "HA", ""},
        {"a jack: no dearer card of the suit", 4, "H7", 4, "HB", "HD HK HA"},
        {"a ten: none of the suit but the nine", 4, "H7", 4, "HZ", "H8 HB HD HK HA"},
        {"another suit's seven: no card of the suit, no lower seven", 4, "H7", 4, "X7",
         "K7 H8 HZ HB HD HK HA P7"},
        {"the suit's nine: no card of the suit, none of the rank", 4, "HZ", 4, "H9", "KZ H7 H8 HB HD HK HA PZ XZ"},
        {"the hearts nine as a wild card", 4, "PZ", 4, "H9", "KZ HZ P7 P8 P9 PB PD PK PA XZ"},
        {"the diamonds nine as a wild card: nor the hearts nine", 4, "PZ", 4, "K9",
         "KZ H9 HZ P7 P8 P9 PB PD PK PA XZ"},
        {"on a black nine the lowest nine goes", 4, "P9", 4, "H9", "K9 P7 P8 PZ PB PD PK PA"},
        {"on a red nine: the suit's dearer cards", 4, "H9", 4, "XK", "XA"},
        {"on a red nine a nine is the lowest card, alone in its suit", 4, "H9", 4, "P9",
         "K7 K8 K9 KZ KB KD KK KA H7 H8 HZ HB HD HK HA P7 P8 PZ PB PD PK PA"},
        {"the locked pile drawn on: no red nine", 1, "P9", 4, "", "K9 H9"},
        {"the locked pile opened by the diamonds nine: no hearts nine", 1, "P9", 4, "K9", "H9"},
        {"the club nine dodged by drawing with four cards: no red nine", 6, "X9", 4, "", "K9 H9"},
        {"the club nine with three cards: nothing that matches", 6, "X9", 3, "",
         "K9 H9 P9 X7 X8 XZ XB XD XK XA"},
        {"the club nine paid for with a club", 6, "X9", 3, "XZ", "K9 H9 X7 X8 XB XD XK XA"},
        {"the club nine without the penalty: an ordinary nine", 4, "X9", 4, "", "K9 H9 P9 X7 X8 XZ XB XD XK XA"},
    };
    for (const Case& c : cases) {
        CDrommelTurn turn{.top = CardNamed(c.top), .rules = RulesOf(c.rules)};
        // A draw needs its own value here, because CardNamed would turn "" into card 0.
        int choice = c.choice[0] == '\0' ? DRAW_INSTEAD : CardNamed(c.choice);
        EXPECT_EQ(NamesOf(RuledOutByChoice(turn, c.handSize, choice)), c.ruledOut) << c.why;
    }
}

// Whatever the hand, the rules and the top card, the normal player's choice
// never rules out a card the hand holds.
TEST(DrommelChoiceClues, NeverRulesOutACardHeld)
{
    // The fixed seed repeats the same generator sequence on every run, so a failing trial can be
    // reproduced with the same standard library.
    std::mt19937 random(22);
    for (int trial = 0; trial < 200000; ++trial) {
        std::vector<int> deck;
        for (int card = 1; card < CARD_COUNT; ++card)
            deck.push_back(card);
        std::shuffle(deck.begin(), deck.end(), random);
        // The top card and the hand come from different places of one shuffled deck, so no card
        // occurs twice. The remainder by 8 reaches all eight combinations of the three rule bits.
        CDrommelTurn turn{.top = deck[0], .rules = RulesOf(static_cast<int>(random() % 8))};
        int size = 1 + static_cast<int>(random() % 8);
        CCardList hand;
        CCardMask held = 0;
        for (int index = 1; index <= size; ++index) {
            hand.InsertSorted(deck[index]);
            // The mask mirrors the hand, so that a single AND finds any overlap with the excluded
            // cards.
            held |= CardBit(deck[index]);
        }
        int choice = ChooseCard(hand, turn);
        CCardMask ruledOut = RuledOutByChoice(turn, size, choice);
        ASSERT_EQ(ruledOut & held, 0u) << "top " << CardName(turn.top) << " hand " << NamesOf(held) << " choice "
                                       << CardName(choice) << " rules out " << NamesOf(ruledOut & held);
    }
}

} // namespace
