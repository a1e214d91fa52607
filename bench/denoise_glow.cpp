// Colour and sky smoothing, image bloom and neon light on the 24-megapixel 16-bit picture at
// their defaults, with one worker and with all of them, as a ratio to a banded copy of the
// picture on the same workers (bench/peers/opencv_denoise_glow.cpp has them beside OpenCV).
#include "bench/BenchGlowDenoise.h"
#include "bench/BenchReference.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Arguments: case index, workers (0: all). Counter per_copy: engine time / copy time.
void BM_GlowDenoise(benchmark::State& state)
{
    const int index = static_cast<int>(state.range(0));
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    double ours = 0.0, copy = 0.0;
    for (auto _ : state) {
        const double t = MP_BenchGlowRun(index);
        ours += t;
        copy += benchref::timedCopy(im.src.data(), im.dst.data(), 6 * static_cast<std::size_t>(MP_BENCH_WIDTH),
                                    MP_BENCH_HEIGHT);
        state.SetIterationTime(t);
    }
    state.counters["per_copy"] = copy > 0.0 ? ours / copy : 0.0;
    state.SetLabel(std::string(MP_BenchGlowCases[index].key) + " workers " + std::to_string(workers));
}
BENCHMARK(BM_GlowDenoise)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
