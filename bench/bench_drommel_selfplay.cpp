// Rounds of Drommel per second with the computer at all four seats; the goal
// is at least 100,000 on one core.
#include <benchmark/benchmark.h>

#include "drommel/DrommelDoc.h"
#include "drommel/DrommelEngine.h"
#include "drommel/DrommelSelfPlay.h"

namespace {

void BM_DrommelSelfPlayRounds(benchmark::State& state)
{
    long seed = 1;
    bool allRules = state.range(1) != 0;
    for (auto _ : state) {
        CDrommelSelfPlayOptions options;
        options.request.rounds = state.range(0);
        options.request.seed = seed++;
        if (allRules) {
            options.configure = [](CDrommelEngine& engine) {
                CDrommelSettings& settings = engine.Document().settings;
                settings.RuleSpadeNineLocks = 1;
                settings.RuleClubNinePenalty = 1;
            };
        }
        CSelfPlayResult result = RunSelfPlay(options);
        benchmark::DoNotOptimize(result.scores[0]);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["rounds_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)), benchmark::Counter::kIsRate);
}

} // namespace

// The default rules, then the lock and the deduction on as well.
BENCHMARK(BM_DrommelSelfPlayRounds)->Args({20000, 0})->Args({20000, 1})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
