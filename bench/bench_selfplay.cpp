// Rounds of Zim per second with the computer at all four seats; the goal is
// at least 100,000 on one core.
#include <benchmark/benchmark.h>

#include "zim/ZimSelfPlay.h"

static void BM_ZimSelfPlayRounds(benchmark::State& state)
{
    long seed = 1;
    for (auto _ : state) {
        CZimSelfPlayOptions options;
        options.request.rounds = state.range(0);
        options.request.seed = seed++;
        CSelfPlayResult result = RunSelfPlay(options);
        benchmark::DoNotOptimize(result.scores[0]);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["rounds_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ZimSelfPlayRounds)->Arg(20000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
