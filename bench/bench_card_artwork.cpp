// Start-up cost of the card bitmaps: every image of one program, as
// RenderCardArtwork makes them. Decks stay parsed between calls, so the
// benchmarks measure drawing; "ColdStart", run first, also reads the decks.

#include "quarle/QuarleDeck.h"
#include "zim/ZimDeck.h"
#include "cardart/CardArtwork.h"
#include "platform/qt/ImageTable.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>
#include <ctime>

namespace {

double ProcessCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

void RenderProgram(benchmark::State& state, const CCardStyle& style, bool bavarian)
{
    const qreal dpr = state.range(0) / 100.0;
    for (auto _ : state) {
        CImageTable table;
        RenderCardArtwork(table, style, bavarian, dpr);
        benchmark::DoNotOptimize(table.Size());
    }
}

void BM_Zim(benchmark::State& state) { RenderProgram(state, ZIM_CARDS, false); }
void BM_QuarleBavarian(benchmark::State& state) { RenderProgram(state, QUARLE_CARDS, true); }

// The argument is the pixel ratio in percent. CPU time counts the German
// deck's thread too.
BENCHMARK(BM_Zim)->Arg(100)->Arg(200)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuarleBavarian)->Arg(100)->Arg(200)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // What a program pays at its first start-up: decks read and parsed too.
    // CPU time counts both threads; on a busy machine it is the steadier figure.
    {
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = ProcessCpuMs();
        CImageTable table;
        RenderCardArtwork(table, QUARLE_CARDS, true, 1.0);
        std::printf("ColdStart/QuarleBavarian/dpr1: %.1f ms, %.1f ms CPU\n", timer.nsecsElapsed() / 1e6,
                    ProcessCpuMs() - cpuStart);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
