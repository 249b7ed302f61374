#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "shell/KeptGameReplay.h"
#include "shell/SelfPlayTable.h"
#include "tests/support/ReplayCheck.h"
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
    return TableSnapshot(doc, {&doc.DiscardPile},
                         {{"cards to draw", doc.PendingDraws},
                          {"wish", doc.WishedSuit},
                          {"seven active", doc.SevenActive},
                          {"eight served", doc.EightServed},
                          {"first jack free", doc.FirstJackFree},
                          {"drawn this click", doc.DrawnThisClick}});
}

// A table seen while playing, and the record up to then.
struct Seen {
    std::size_t recordSize;
    std::vector<std::string> table;
};

// Plays with the computer at every seat, keeping the table at every few lays
// (a seat about to lay stands at its turn's start unless it drew first);
// then replays the record up to each of those moments: wherever it ends at
// a turn's start, the replayed table must be the one played, in every card
// and every effect.
TEST(ZimReplay, ReplayingTheRecordGivesTheTablePlayed)
{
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
        std::ostringstream record;
        CZimSelfPlayOptions options;
        options.request.rounds = 200;
        options.request.seed = 11;
        options.request.record = &record;
        options.request.rules = c.rules;
        options.request.seats = c.seats;
        std::vector<Seen> seen;
        long lays = 0;
        options.configure = [&](CZimEngine& engine) {
            engine.onLay = [&](int, int) {
                if (++lays % 4 == 0)
                    seen.push_back({record.str().size(), Snapshot(engine.Document())});
            };
        };
        RunZimSelfPlay(options);

        CSelfPlayTable table(1);
        CZimDoc replayed(table.platform);
        PrepareForSelfPlay(replayed, options.request);
        replayed.CreateCards();
        int passes = 0;
        CZimReplay replay(replayed, passes);
        long compared = 0;
        for (const Seen& moment : seen) {
            std::vector<std::string> events = CurrentGameEvents(record.str().substr(0, moment.recordSize));
            CKeptReplay outcome = ReplayKeptRecord(events, replay);
            ASSERT_NE(outcome.verdict, CKeptVerdict::Damaged) << c.name << ": " << outcome.fault;
            if (outcome.verdict != CKeptVerdict::Resumable || outcome.linesUsed != events.size() ||
                outcome.stop != CReplayStop::Turn)
                continue;
            ++compared;
            ASSERT_EQ(FirstDifference(moment.table, Snapshot(replayed)), "")
                << c.name << ", after " << events.size() << " events";
        }
        EXPECT_GT(compared, 500) << c.name;
    }
}

} // namespace
