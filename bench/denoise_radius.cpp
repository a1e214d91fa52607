// Variance, iterative, gap-fill, flatten and detail-recovery denoise on the 24-megapixel 16-bit
// picture, with one worker and with all of them, as a ratio to a banded copy of the picture on
// the same workers (bench/peers/opencv_denoise_radius.cpp has them beside OpenCV).
#include "bench/BenchRadiusDenoise.h"
#include "bench/BenchReference.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Arguments: case index, workers (0: all). Counter per_copy: engine time / copy time.
void BM_RadiusDenoise(benchmark::State& state)
{
    const MP_BenchRadiusCase& c = MP_BenchRadiusCases[state.range(0)];
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    double ours = 0.0, copy = 0.0;
    for (auto _ : state) {
        const double t = MP_BenchRadiusRun(c);
        ours += t;
        copy += benchref::timedCopy(im.src.data(), im.dst.data(), 6 * static_cast<std::size_t>(MP_BENCH_WIDTH),
                                    MP_BENCH_HEIGHT);
        state.SetIterationTime(t);
    }
    state.counters["per_copy"] = copy > 0.0 ? ours / copy : 0.0;
    state.SetLabel(std::string(c.key) + " row0 " + std::to_string(c.row0) + " workers " + std::to_string(workers));
}
BENCHMARK(BM_RadiusDenoise)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
