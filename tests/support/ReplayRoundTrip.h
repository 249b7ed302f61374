#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "shell/KeptGameReplay.h"
#include "shell/SelfPlayTable.h"
#include "tests/support/ReplayCheck.h"

struct CRoundTripResult {
    std::string fault;
    long compared = 0;
};

// Plays `options` with the computer at every seat, keeping the table at
// every `every`-th lay (a seat about to lay stands where its turn can be
// resumed unless it drew first); then replays the record up to each of those
// moments on a document of its own: wherever the record ends where a game
// can be resumed, the replayed table must be the one played. Only one
// document's cards exist at a time, so the replay comes after the play.
//   run(options): the game's self-play; snapshot(doc): its table as lines;
//   makeReplay(doc): its replay on a document.
template <typename TDoc, typename TEngine, typename TRun, typename TSnapshot, typename TMakeReplay>
CRoundTripResult CheckRoundTrip(CSelfPlayOptions<TEngine> options, TRun run, TSnapshot snapshot,
                                TMakeReplay makeReplay, int every)
{
    struct Seen {
        std::size_t recordSize;
        std::vector<std::string> table;
    };
    std::ostringstream record;
    options.request.record = &record;
    std::vector<Seen> seen;
    long lays = 0;
    options.configure = [&](TEngine& engine) {
        auto keep = [&](int, int) {
            if (++lays % every == 0)
                seen.push_back({record.str().size(), snapshot(engine.Document())});
        };
        if constexpr (requires { engine.onLay; })
            engine.onLay = keep;
        else
            engine.onPlay = keep;
    };
    run(options);

    CRoundTripResult result;
    CSelfPlayTable table(1);
    TDoc replayed(table.platform);
    PrepareForSelfPlay(replayed, options.request);
    replayed.CreateCards();
    auto replay = makeReplay(replayed);
    for (const Seen& moment : seen) {
        std::vector<std::string> events = CurrentGameEvents(record.str().substr(0, moment.recordSize));
        CKeptReplay outcome = ReplayKeptRecord(events, *replay);
        if (outcome.verdict == CKeptVerdict::Damaged) {
            result.fault = "the replay refused the record: " + outcome.fault;
            return result;
        }
        if (outcome.verdict != CKeptVerdict::Resumable || outcome.linesUsed != events.size() ||
            outcome.stop != CReplayStop::Turn)
            continue;
        ++result.compared;
        result.fault = FirstDifference(moment.table, snapshot(replayed));
        if (!result.fault.empty()) {
            result.fault += ", after " + std::to_string(events.size()) + " events";
            return result;
        }
    }
    return result;
}
