// The twelve composite operators on the 24-megapixel 16-bit picture of the operator benchmarks at
// their catalogue defaults, one worker and all of them, each beside a banded copy of the picture.
// Their OpenCV peers are in peers/opencv_composite.cpp.
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Settings.h"

#include <QThread>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

// One operator run: key names the kernel, the first layerRow sliders go to column 0 of rows 0 up
// to layerRow - 1, and slider entries left out of an initialiser are zero.
struct Case {
    const char* key;
    int layerRow;
    float sliders[8];
};
const Case kCases[] = {
    {"MP_calcPixelPolfilter", 3, {0.5f, 0.75f, 0.75f}},
    {"MP_calcPixelPastell", 3, {0.75f, 0.5f, 0.5f}},
    {"MP_calcPixelBWcorrection", 8, {0.6f, 0.5f, 0.5f, 0.4f, 0.6f, 0.5f, 0.5f, 0.5f}},
    {"MP_calcPixelToneCalibrate", 7, {0.6f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f}},
    {"MP_calcPixelAutoRGBTransform", 2, {0.15f, 0.5f}},
    {"MP_calcPixelWeighedBW", 1, {0.3f}},
    {"MP_calcPixelHalfWeighedBW", 1, {0.3f}},
    {"MP_calcPixelReduceFog", 1, {0.5f}},
    {"MP_calcPixelFlattenLuminance", 4, {0.75f, 0.2f, 0.5f}},
    {"MP_calcPixelHistogramEqualize", 1, {0.5f}},
    {"MP_calcPixelDynamicLuminance", 2, {0.7f, 0.0f}},
    {"MP_calcPixelDoubleDynamicLuminance", 2, {0.7f, 0.0f}},
};

// Arguments: case index, workers (0: all).
void BM_Composite(benchmark::State& state)
{
    // state.range(0) comes from the dense range below, so it always lies within kCases.
    const Case& c = kCases[state.range(0)];
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    // Allocated once outside the loop, so the reference pass times only the copy into it.
    std::vector<std::uint16_t> copy(im.src.size());
    double ours = 0.0, reference = 0.0;
    for (auto _ : state) {
        // Params are rebuilt every iteration, so no run sees values another run left behind.
        MP_Params p;
        MP_InitParamsFromSettings(&p, 1.0f);
        p.width = W;
        p.height = H;
        // The r < 8 bound keeps reads inside sliders; MP_calcPixelBWcorrection, with layerRow 8,
        // fills rows 0 to 7.
        for (int r = 0; r < c.layerRow && r < 8; ++r)
            p.p[r][0] = c.sliders[r];
        if (c.layerRow == 4)
            p.p[3][2] = p.p[3][3] = p.p[3][4] = 0.15f;
        if (c.layerRow == 7)
            p.p[6][2] = p.p[6][3] = p.p[6][4] = 0.5f;
        // Column 1 of the row just past the sliders gets 100 in every case.
        p.p[c.layerRow][1] = 100.0f;
        const double t = benchref::timed(
            [&] { MP_ExecuteKernelOnCPU(c.key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f); });
        ours += t;
        // Each row is W * 6 bytes: three 16-bit channels per pixel.
        reference += benchref::timedCopy(im.src.data(), copy.data(), static_cast<std::size_t>(W) * 6, H);
        // Only the kernel time counts as the iteration time; the copy goes into the counters
        // alone.
        state.SetIterationTime(t);
    }
    benchref::peerCounters(state, ours, reference, "copy");
    state.SetLabel(std::string(c.key) + ", workers " + std::to_string(workers));
}
// Twelve cases times workers {1, 0} gives 24 runs of one iteration each.
BENCHMARK(BM_Composite)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(kCases)) - 1, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
