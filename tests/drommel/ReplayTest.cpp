/*
 * Runs self-play under four rule sets, 200 rounds asked of each, and has the shared round-trip
 * check replay the record and compare table snapshots. A case passes with an empty fault and more
 * than 500 comparisons.
 */
#include <gtest/gtest.h>

#include <string>

#include "drommel/DrommelDoc.h"
#include "drommel/DrommelEngine.h"
#include "drommel/DrommelReplay.h"
#include "drommel/DrommelSelfPlay.h"
#include "tests/support/ReplayRoundTrip.h"

namespace {

struct ReplayCase {
    const char* name;
    std::vector<std::pair<std::string, int>> rules;
    std::vector<int> seats;
};

std::vector<std::string> Snapshot(const CDrommelDoc& doc)
{
    return TableSnapshot(doc, {&doc.DiscardPile}, {});
}

TEST(DrommelReplay, ReplayingTheRecordGivesTheTablePlayed)
{
    const ReplayCase cases[] = {
        {"defaults", {}, {}},
        {"spade nine locks, club nine deducts",
         {{"RuleSpadeNineLocks", 1}, {"RuleClubNinePenalty", 1}, {"RuleRedSuitNineWild", 1}},
         {}},
        {"end when out, three seats, crowded",
         {{"RuleEndRoundWhenOut", 1}, {"CardsPerPlayer", 9}, {"RuleSpadeNineLocks", 1}},
         {0, 2, 3}},
        {"two seats", {{"RuleClubNinePenalty", 1}}, {0, 1}},
    };
    for (const ReplayCase& c : cases) {
        CDrommelSelfPlayOptions options;
        options.request.rounds = 200;
        options.request.seed = 11;
        options.request.rules = c.rules;
        options.request.seats = c.seats;
        // Declared inside the loop, so each case starts from 0 and false. The factory lambda
        // captures both by reference, so they must outlive the CheckRoundTrip call.
        int idleTurns = 0;
        bool exhaustionShown = false;
        CRoundTripResult result = CheckRoundTrip<CDrommelDoc>(
            options, RunDrommelSelfPlay, Snapshot,
            [&](CDrommelDoc& doc) { return std::make_unique<CDrommelReplay>(doc, idleTurns, exhaustionShown); },
            4);
        EXPECT_EQ(result.fault, "") << c.name;
        // An empty fault alone would also come from a run that compared nothing, hence the floor.
        EXPECT_GT(result.compared, 500) << c.name;
    }
}

} // namespace
