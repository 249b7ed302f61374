/*
 * Works out what a seat gains by laying its last card and how the round continues. One pass over
 * the other seats adds up their cards and counts who is still in; that count then sets both the
 * bonus and the outcome.
 */
#include "drommel/GoingOut.h"

#include <array>

#include "drommel/DrommelCard.h"
#include "shell/GoingOutBonus.h"

namespace {

// Each card's worth, looked up: the hands left are counted whenever a seat
// goes out.
const std::array<int, CARD_COUNT> CARD_POINTS = [] {
    // Entry 0 stays at zero points, as card numbers start at 1.
    std::array<int, CARD_COUNT> points{};
    for (int card = 1; card < CARD_COUNT; ++card)
        points[card] = DrommelCardPoints(card);
    return points;
}();

CRoundAfterOut RoundAfterOut(int seatsInRound, const CDrommelRules& rules)
{
    if (seatsInRound == 2)
        return CRoundAfterOut::LastSeatLoses;
    // A seat playing alone has nobody to pass the turn to.
    if (seatsInRound <= 1 || (seatsInRound == 4 && rules.RuleEndRoundWhenOut))
        return CRoundAfterOut::Ends;
    return CRoundAfterOut::GoesOn;
}

} // namespace

int HandPoints(const CCardList& hand)
{
    int points = 0;
    // at() throws on a number outside the table instead of reading past it.
    hand.ForEach([&](int card) { points += CARD_POINTS.at(card); });
    return points;
}

CGoingOut ScoreGoingOut(int seat, std::span<const CPlayer> seats, const CDrommelRules& rules)
{
    CGoingOut out;
    // Starts at 1 for the seat going out, which the loop skips.
    int seatsInRound = 1;
    int lastOther = -1;
    for (int other = 0; other < static_cast<int>(seats.size()); ++other) {
        if (other == seat)
            continue;
        // Added before the InRound test, so the sum does not depend on that flag.
        out.gain += HandPoints(seats[other].hand);
        if (seats[other].InRound != 0) {
            ++seatsInRound;
            lastOther = other;
        }
    }
    out.gain += GoingOutBonus(seatsInRound);
    out.next = RoundAfterOut(seatsInRound, rules);
    // With a count of 2 exactly one other seat was in, so lastOther can only be that one.
    if (out.next == CRoundAfterOut::LastSeatLoses)
        out.loser = lastOther;
    return out;
}
