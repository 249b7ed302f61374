/*
 * Plays rounds by computer under several rule sets, replays their record and requires the same
 * table each time. The tables are compared through Snapshot, so a difference in state shows up
 * only if Snapshot lists that state.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ReplayRoundTrip.h"
#include "zim/ZimDoc.h"
#include "zim/ZimEngine.h"
#include "zim/ZimReplay.h"
#include "zim/ZimSelfPlay.h"

namespace {

struct ReplayCase {
    const char* name;
    std::vector<std::pair<std::string, int>> rules;
    std::vector<int> seats;
};

std::vector<std::string> Snapshot(const CZimDoc& doc)
{
    // The shared snapshot is extended by the values that Zim keeps besides the cards. A new value
    // of this kind in the document belongs here too, or a replay could lose it unnoticed.
    return TableSnapshot(doc, {&doc.DiscardPile},
                         {{"cards to draw", doc.PendingDraws},
                          {"wish", doc.WishedSuit},
                          {"seven active", doc.SevenActive},
                          {"eight served", doc.EightServed},
                          {"first jack free", doc.FirstJackFree},
                          {"drawn this click", doc.DrawnThisClick}});
}

TEST(ZimReplay, ReplayingTheRecordGivesTheTablePlayed)
{
    // Seven cards for four seats use 28 of the 32; with one turned up, 3 are left to draw, so the
    // draw pile soon runs short.
    const ReplayCase cases[] = {
        {"defaults", {}, {}},
        {"lay after draw, eight on eight", {{"RuleLayAfterDraw", 1}, {"RuleEightOnEight", 1}}, {}},
        {"eight skips", {{"RuleEightOnEight", 0}, {"RuleJackAlways", 0}}, {}},
        {"first jack, end when out, three seats",
         {{"RuleAnythingOnFirstJack", 1}, {"RuleEndRoundWhenOut", 1}, {"CardsPerPlayer", 7}},
         {0, 1, 3}},
        {"two seats, crowded", {{"CardsPerPlayer", 7}, {"RuleJackAlways", 1}}, {0, 2}},
        {"four seats, crowded, lay after draw", {{"CardsPerPlayer", 7}, {"RuleLayAfterDraw", 1}}, {}},
    };
    for (const ReplayCase& c : cases) {
        CZimSelfPlayOptions options;
        options.request.rounds = 200;
        options.request.seed = 11;
        options.request.rules = c.rules;
        options.request.seats = c.seats;
        int passes = 0;
        CRoundTripResult result = CheckRoundTrip<CZimDoc>(
            options, RunZimSelfPlay, Snapshot,
            [&](CZimDoc& doc) { return std::make_unique<CZimReplay>(doc, passes); }, 4);
        EXPECT_EQ(result.fault, "") << c.name;
        // An empty fault would also result from comparing nothing, hence the lower bound.
        EXPECT_GT(result.compared, 500) << c.name;
    }
}

} // namespace
