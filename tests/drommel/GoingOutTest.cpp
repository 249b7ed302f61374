/*
 * Checks the points a seat wins by going out and what becomes of the round. Each row of a table is
 * turned into four players, handed to ScoreGoingOut with one rule option, and compared on gain,
 * next step and loser. A second test checks HandPoints, the card values behind the gain, by
 * itself.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "tests/support/CardNames.h"
#include "cards/Player.h"
#include "drommel/GoingOut.h"

namespace {

constexpr auto GOES_ON = CRoundAfterOut::GoesOn;
constexpr auto LAST_LOSES = CRoundAfterOut::LastSeatLoses;
constexpr auto ENDS = CRoundAfterOut::Ends;

// One row per situation: the four hands, which seats are still in the round
// ("1101": seat 2 is out or does not play), the seat going out, the option,
// and what that seat gains and what follows.
struct OutCase {
    const char* why;
    std::array<std::string, 4> hands;
    std::string inRound;
    int seat;
    bool endWhenOut;
    int gain;
    CRoundAfterOut next;
    // Stays -1 unless the round ends with a last seat that loses, so rows without a loser leave it
    // out.
    int loser = -1;
};

std::ostream& operator<<(std::ostream& out, const OutCase& c)
{
    return out << c.why << " (seat " << c.seat << ", in round " << c.inRound << ")";
}

TEST(DrommelGoingOut, SeatGainsTheOthersCardsPlusTheBonusForSeatsInTheRound)
{
    // Gains are written as card points plus bonus. In the first row H9 and K9 give 40, XA gives
    // 11, P7 and PZ nothing, and four seats in the round add 50, which makes 101. The bonus counts
    // the seat going out: three seats give 20, two give 10, one gives none. The option ends the
    // round only when all four were still in it.
    const OutCase cases[] = {
        {"four seats: +50, the round goes on", {"", "H9 K9", "XA P7", "PZ"}, "1111", 0, false, 40 + 11 + 50, GOES_ON},
        {"four seats, option on: +50 and the round ends quietly", {"", "H9 K9", "XA P7", "PZ"}, "1111", 0, true, 40 + 11 + 50,
         ENDS},
        {"second of four out: +20", {"", "PB", "", "HD XK"}, "0111", 2, false, 2 + 7 + 20, GOES_ON},
        {"second of four out, option on: goes on too", {"", "PB", "", "HD XK"}, "0111", 2, true, 2 + 7 + 20, GOES_ON},
        {"third of four out: +10, the last seat loses", {"", "", "P9 X9", ""}, "0011", 3, false, 20 + 10, LAST_LOSES, 2},
        {"three seats playing: +20, goes on", {"KA", "", "", "XD"}, "1101", 1, false, 11 + 3 + 20, GOES_ON},
        {"three seats playing, option on: goes on", {"KA", "", "", "XD"}, "1101", 1, true, 11 + 3 + 20, GOES_ON},
        {"two seats playing: +10 and the other loses", {"", "HK", "", ""}, "1100", 0, false, 4 + 10, LAST_LOSES, 1},
        {"two seats playing, option on: the other still loses", {"", "HK", "", ""}, "1100", 0, true, 4 + 10, LAST_LOSES, 1},
        {"seat playing alone: no bonus, the round ends", {"", "", "", ""}, "1000", 0, false, 0, ENDS},
        {"sevens, eights and tens are worth nothing", {"H7 P8 XZ", "", "", ""}, "1001", 3, false, 10, LAST_LOSES, 0},
        {"own flag already cleared: the seat still counts", {"HA", "", "", ""}, "1000", 3, false, 11 + 10, LAST_LOSES, 0},
    };
    for (const OutCase& c : cases) {
        // New players for each row, so no cards or flags are left from the row before.
        std::array<CPlayer, 4> seats;
        for (int seat = 0; seat < 4; ++seat) {
            Deal(seats[seat].hand, c.hands[seat]);
            // In the last row the seat going out is already marked as out, yet it must count as
            // the second seat and earn the 10.
            seats[seat].InRound = c.inRound.at(seat) == '1' ? 1 : 0;
        }
        CGoingOut out = ScoreGoingOut(c.seat, seats, CDrommelRules{.RuleEndRoundWhenOut = c.endWhenOut});
        EXPECT_EQ(out.gain, c.gain) << c;
        EXPECT_EQ(out.next, c.next) << c;
        EXPECT_EQ(out.loser, c.loser) << c;
    }
}

TEST(DrommelGoingOut, HandPointsAddTheCards)
{
    CCardList hand;
    // Red nines are worth 20 each; the black ones in the table above count 10.
    Deal(hand, "K9 H9");
    EXPECT_EQ(HandPoints(hand), 40);
    CCardList faces;
    Deal(faces, "PB PD PK PA P7");
    EXPECT_EQ(HandPoints(faces), 2 + 3 + 4 + 11);
    EXPECT_EQ(HandPoints(CCardList{}), 0);
}

} // namespace
