/*
 * Plays games by self-play and checks that replaying their record brings back the same table. Each
 * case picks rules and seats; CheckRoundTrip is given the self-play run, Snapshot and a lambda
 * that builds the replay. Snapshot reduces the table to strings, so that a played and a replayed
 * table can be compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "quarle/QuarleDoc.h"
#include "quarle/QuarleEngine.h"
#include "quarle/QuarleReplay.h"
#include "quarle/QuarleSelfPlay.h"
#include "quarle/Trick.h"
#include "quarle/TrickStanding.h"
#include "tests/support/ReplayRoundTrip.h"

namespace {

struct ReplayCase {
    const char* name;
    std::vector<std::pair<std::string, int>> rules;
    // Left empty to keep the default seats.
    std::vector<int> seats;
};

std::vector<std::string> Snapshot(const CQuarleDoc& doc)
{
    std::vector<const CCardPile*> piles{&doc.WonPile};
    for (const CCardPile& place : doc.TrickPlaces)
        piles.push_back(&place);
    return TableSnapshot(doc, piles, {{"hitting rank", doc.HittingRank}, {"trump", doc.TrumpSuit}});
}

TEST(QuarleReplay, ReplayingTheRecordGivesTheTablePlayed)
{
    const ReplayCase cases[] = {
        {"defaults", {}, {}},
        {"trick points, trump on trump", {{"RuleTrickPoints", 1}, {"RuleTrumpOnTrump", 1}}, {}},
        {"three seats, four cards", {{"CardsPerPlayer", 4}}, {0, 1, 3}},
        {"two seats", {{"RuleTrickPoints", 0}}, {0, 2}},
    };
    for (const ReplayCase& c : cases) {
        CQuarleSelfPlayOptions options;
        options.request.rounds = 300;
        options.request.seed = 11;
        options.request.rules = c.rules;
        options.request.seats = c.seats;
        // Declared inside the loop, so each case gives its replay a fresh trick, standing and
        // round outcome.
        CTrick trick;
        CTrickStanding standing;
        int roundWinner = 0;
        bool roundTied = false;
        CRoundTripResult result = CheckRoundTrip<CQuarleDoc>(
            options, RunQuarleSelfPlay, Snapshot,
            [&](CQuarleDoc& doc) {
                return std::make_unique<CQuarleReplay>(doc,
                                                       CQuarleReplayState{trick, standing, roundWinner, roundTied});
            },
            4);
        EXPECT_EQ(result.fault, "") << c.name;
        // An empty fault alone would also fit a run that compared next to nothing.
        EXPECT_GT(result.compared, 500) << c.name;
    }
}

} // namespace
