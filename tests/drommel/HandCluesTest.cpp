/*
 * Feeds short histories of one seat's decisions to CDrommelClues and checks which cards its hand
 * is then known to lack. The clues come in three strengths: for the whole hand, for all but the
 * last card drawn, and for all but the cards drawn since. A draw rules out whatever would have
 * fitted the top card, but the card it brings is unknown, so the whole-hand clue shrinks while the
 * others stay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drommel/ComputerChoice.h"
#include "drommel/HandClues.h"
#include "tests/support/CardNames.h"

using namespace drommel;

namespace {

// Each pass takes the lowest set bit and clears it, so the names come in card order and an empty
// mask gives an empty text.
std::string NamesOf(CCardMask cards)
{
    std::vector<int> numbers;
    for (; cards != 0; cards &= cards - 1)
        numbers.push_back(LowestCard(cards));
    return CardNames(numbers);
}

// One decision of seat 1, with the default rules (red nines wild).
struct Step {
    // The hand size is the one before the decision, so a draw at 4 is followed by a step at 5.
    const char* top;
    int handSize;
    const char* choice; // "" draws
    bool cardComes = true;
    bool normalPlayer = true;
};

// Short histories of one seat and what they leave known of its hand.
TEST(DrommelHandClues, ADrawnCardMayBeAnything)
{
    // What a draw on the seven of hearts rules out.
    const char* const onHeartSeven = "K7 K9 H8 H9 HZ HB HD HK HA P7 X7";
    struct Case {
        const char* why;
        std::vector<Step> steps;
        const char* absent;
        const char* absentButLast;
        const char* absentButDrawn;
        int drawnSince;
    };
    // In the fifth case the draw on H7 ruled HA out for the older cards. When HA is laid next it
    // must be the drawn card, so nothing unknown is left and the count falls to 0. PA in the sixth
    // case was not ruled out, so the drawn card may still be in the hand.
    const Case cases[] = {
        {"a draw: all but the card drawn", {{"H7", 4, ""}}, "", onHeartSeven, onHeartSeven, 1},
        {"a draw that brought nothing: the whole hand",
         {{"H7", 4, "", false}},
         onHeartSeven,
         onHeartSeven,
         onHeartSeven,
         0},
        {"a strong seat's draw shows nothing", {{"H7", 4, "", true, false}}, "", "", "", 1},
        {"a card laid shows the dearer ones absent", {{"H7", 4, "HB"}}, "HD HK HA", "HD HK HA", "HD HK HA", 0},
        {"a card laid that was ruled out before was the card drawn",
         {{"H7", 4, ""}, {"HK", 5, "HA"}},
         onHeartSeven,
         onHeartSeven,
         onHeartSeven,
         0},
        {"a card laid that may be an older one leaves the drawn one loose",
         {{"H7", 4, ""}, {"PK", 5, "PA"}},
         "",
         onHeartSeven,
         onHeartSeven,
         1},
        {"a decision after the draw holds for every card",
         {{"H7", 4, ""}, {"H9", 5, "XD"}},
         "XK XA",
         "K7 K9 H8 H9 HZ HB HD HK HA P7 X7 XK XA",
         "K7 K9 H8 H9 HZ HB HD HK HA P7 X7 XK XA",
         1},
        {"two draws: the later clue holds for all but the last card, the earlier for all but two",
         {{"H7", 4, ""}, {"HA", 5, ""}},
         "",
         "K9 KA H7 H8 H9 HZ HB HD HK PA XA",
         "K7 K9 KA H7 H8 H9 HZ HB HD HK HA P7 PA X7 XA",
         2},
    };
    for (const Case& c : cases) {
        CDrommelClues clues;
        for (const Step& step : c.steps) {
            CDrommelTurn turn{.top = CardNamed(step.top), .rules = {}};
            int choice = step.choice[0] == '\0' ? DRAW_INSTEAD : CardNamed(step.choice);
            clues.Decided(1, turn, step.handSize, step.cardComes, choice, step.normalPlayer);
        }
        const CHandClues& seat = clues.Seats()[1];
        EXPECT_EQ(NamesOf(seat.absent), c.absent) << c.why;
        EXPECT_EQ(NamesOf(seat.absentButLast), c.absentButLast) << c.why;
        EXPECT_EQ(NamesOf(seat.absentButDrawn), c.absentButDrawn) << c.why;
        EXPECT_EQ(seat.drawnSince, c.drawnSince) << c.why;
        // A decision of seat 1 must leave the clues about the other seats untouched.
        for (int other : {0, 2, 3})
            EXPECT_EQ(clues.Seats()[other], CHandClues()) << c.why;
    }
}

} // namespace
