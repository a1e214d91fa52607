// Circular-kernel smoothing, veiling glare and local contrast on the 24-megapixel 16-bit picture
// of the operator benchmarks, one worker and all of them, at the catalogue defaults and at
// radius 0.05, reported beside a banded copy of the picture.
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "bench/BenchSmooth.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Settings.h"

#include <QThread>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

const MP_BenchSmoothCase kCases[] = {
    {"MP_calcPixelChannelSmooth", 0.5f},  {"MP_calcPixelChannelSmooth", 0.05f}, {"MP_calcPixelImageSmooth", 0.5f},
    {"MP_calcPixelImageSmooth", 0.05f},   {"MP_calcPixelVeilingGlare", 0.75f},  {"MP_calcPixelVeilingGlare", 0.05f},
    {"MP_calcPixelLocalContrast", 0.5f},  {"MP_calcPixelMaskLocalContrast", 0.5f},
};

// Arguments: case index, workers (0: all).
void BM_Smooth(benchmark::State& state)
{
    const MP_BenchSmoothCase& c = kCases[state.range(0)];
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    std::vector<std::uint16_t> copy(im.src.size());
    double ours = 0.0, reference = 0.0;
    for (auto _ : state) {
        MP_Params p = MP_BenchSmoothRecord(c, W, H);
        const double t = benchref::timed(
            [&] { MP_ExecuteKernelOnCPU(c.key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f); });
        ours += t;
        reference += benchref::timedCopy(im.src.data(), copy.data(), static_cast<std::size_t>(W) * 6, H);
        state.SetIterationTime(t);
    }
    benchref::peerCounters(state, ours, reference, "copy");
    state.SetLabel(std::string(c.key) + " radius " + std::to_string(c.radius) + ", workers " + std::to_string(workers));
}
BENCHMARK(BM_Smooth)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(kCases)) - 1, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
