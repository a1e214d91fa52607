// The selective painter's composite and texture masks over the whole 24-megapixel picture, one
// worker and all of them: one composite mask with tiling, and one texture mask at qualities 0
// and 4 (relief, tables, normal map and the lit texture), each beside a copy of the same picture
// on the same workers (counter engine_per_copy). The OpenCV comparison is
// bench/peers/opencv_painter_composite.cpp.
#include "bench/BenchPainterComposite.h"
#include "bench/BenchReference.h"
#include "engine/core/MP_StartupTables.h"

#include <QThread>
#include <benchmark/benchmark.h>

#include <string>

namespace {

struct Case {
    const char* name;
    int quality;  // -1: the composite mask
};

const Case kCases[] = {{"composite, tiling", -1}, {"texture, quality 0", 0}, {"texture, quality 4", 4}};

// Arguments: case index, workers (0: all).
void BM_PainterComposite(benchmark::State& state)
{
    const Case& c = kCases[state.range(0)];
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    MP_UI_SetVerbose(0);
    MP_FillScalarTables();
    MP_BenchPainterComposite rec(im, c.quality);
    rec.run();  // the scratch plane grows once, as in the painter

    double ours = 0.0, copies = 0.0;
    for (auto _ : state) {
        const double engine = benchref::timed([&] { rec.run(); });
        ours += engine;
        copies += benchref::timedCopy(im.src.data(), im.dst.data(), static_cast<std::size_t>(MP_BENCH_WIDTH) * 6,
                                      MP_BENCH_HEIGHT);
        state.SetIterationTime(engine);
    }
    benchref::peerCounters(state, ours, copies, "copy");
    MP_FreeSPScratchPlane();
    state.SetLabel(std::string(c.name) + ", workers " + std::to_string(workers));
}
BENCHMARK(BM_PainterComposite)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(kCases)) - 1, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

} // namespace

BENCHMARK_MAIN();
