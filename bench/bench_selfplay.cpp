// Rounds per second of each game with the computer at all four seats, in
// process and without the program's start: for profiling the engines.
// bench/selfplay_bench.py measures the programs themselves against the goals.
#include <benchmark/benchmark.h>

#include "BenchGameSelfPlay.h"

namespace {

// One game's rounds from ever new seeds; the rules named in `rules` are on
// (set to 1) instead of their defaults.
template <typename TEngine>
void SelfPlayRounds(benchmark::State& state, CSelfPlayResult (*run)(const CSelfPlayOptions<TEngine>&),
                    std::vector<const char*> rules)
{
    long seed = 1;
    for (auto _ : state) {
        CSelfPlayOptions<TEngine> options;
        options.request.rounds = state.range(0);
        options.request.seed = seed++;
        for (const char* rule : rules)
            options.request.rules.emplace_back(rule, 1);
        CSelfPlayResult result = run(options);
        benchmark::DoNotOptimize(result.scores[0]);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["rounds_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)), benchmark::Counter::kIsRate);
}

} // namespace

// Every game with its default rules.
#define SELFPLAY_BENCHMARK(game, Title)                                                                       \
    BENCHMARK_CAPTURE(SelfPlayRounds, Title, Run##Title##SelfPlay, {})->Arg(20000)->Unit(benchmark::kMillisecond);
TAVOLETTE_GAMES(SELFPLAY_BENCHMARK)
#undef SELFPLAY_BENCHMARK
// Drommel with the lock and the deduction on as well.
BENCHMARK_CAPTURE(SelfPlayRounds, DrommelAllRules, RunDrommelSelfPlay,
                  {"RuleSpadeNineLocks", "RuleClubNinePenalty"})
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
