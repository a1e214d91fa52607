// Pop-art, psychedelic, solarisation, frame, halftone, ageing and polygons on the 24-megapixel
// 16-bit picture, one worker and all of them:
// - Popart, Psycho, ColorSolarize and Border beside a plain copy on the same workers;
// - Halftone, Aging (its grain steps are stand-ins for now) and Polygonize at its default and at
//   "Feinheit" 1 with "Auflösen" 1 alone.
// The overlays and the local black and white are measured beside OpenCV in
// peers/opencv_artistic4.cpp.
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "bench/peers/PeerRatio.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Settings.h"

#include <QThread>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

// label is appended to the run's label, which tells apart the two Polygonize cases that share a
// key.
struct Case {
    const char* key;
    std::vector<std::vector<float>> rows;
    int layerRow;
    const char* label;
};

// Six (x, y) pairs, x from 0 to 1 in steps of 0.2, with every y at 1.0. They fill row 3 of the
// Psycho record.
const std::vector<float> kCurveOne = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

// Catalogue defaults.
const Case kCopyCases[] = {
    {"MP_calcPixelPopart", {{0.12f}, {0.5f}, {0.5f}, {0.0f}, {1.0f}}, 5, "default"},
    {"MP_calcPixelPsycho", {{0.5f}, {0.5f}, {0.25f}, kCurveOne}, 4, "default"},
    {"MP_calcPixelColorSolarize", {{0.2f}}, 1, "default"},
    {"MP_calcPixelBorder", {{0.4f}, {0.05f}, {0.0f, 0.0f, 1.0f, 1.0f, 1.0f}}, 3, "default"},
};
// The two Polygonize entries differ only in row 1 (0.505 against 1.0) and row 6 (0 against 1).
// Their layer row is 8, just after their eight rows.
const Case kAloneCases[] = {
    {"MP_calcPixelHalftone", {{0.49f}, {0.5f}, {0.5f}}, 3, "default"},
    {"MP_calcPixelAging", {{0.5f}, {0.5f}, {0.0f, 0.0f, 0.7f, 0.5f, 0.2f}}, 3, "default, grain stand-ins"},
    {"MP_calcPixelPolygonize",
     {{0.0f}, {0.505f}, {0.5f}, {1.0f}, {0.25f}, {0.0f}, {0.0f}, {0.0f, 0.0f, 0.1f, 0.1f, 0.1f}},
     8,
     "default"},
    {"MP_calcPixelPolygonize",
     {{0.0f}, {1.0f}, {0.5f}, {1.0f}, {0.25f}, {0.0f}, {1.0f}, {0.0f, 0.0f, 0.1f, 0.1f, 0.1f}},
     8,
     "Feinheit 1, Aufloesen 1"},
};

// Overwrites width, height and the listed values on top of the settings defaults, then sets the
// layer row's second value to 100.
MP_Params record(const Case& c)
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = W;
    p.height = H;
    for (std::size_t r = 0; r < c.rows.size(); ++r)
        for (std::size_t k = 0; k < c.rows[r].size(); ++k)
            p.p[r][k] = c.rows[r][k];
    p.p[c.layerRow][1] = 100.0f;
    return p;
}

// Arguments: case, workers (0: all).
void BM_ArtisticIVVersusCopy(benchmark::State& state)
{
    // Argument values 0 to 3 cover the four entries of each table.
    const Case& c = kCopyCases[state.range(0)];
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    std::vector<std::uint16_t> copy(im.src.size());
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        MP_Params p = record(c);
        const double engine = benchref::timed(
            [&] { MP_ExecuteKernelOnCPU(c.key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f); });
        ours += engine;
        // A plain copy of the same bytes on the same workers, timed separately; it only feeds the
        // ratio.
        theirs += benchref::timedCopy(im.src.data(), copy.data(), static_cast<std::size_t>(W) * 6, H);
        state.SetIterationTime(engine);
    }
    MP_BenchPeerCounters(state, ours, theirs, std::string(c.key) + " vs copy, workers " + std::to_string(workers));
}
// Eight runs: four cases, each with one worker and with all of them.
BENCHMARK(BM_ArtisticIVVersusCopy)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);

void BM_ArtisticIVAlone(benchmark::State& state)
{
    const Case& c = kAloneCases[state.range(0)];
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    for (auto _ : state) {
        MP_Params p = record(c);
        state.SetIterationTime(benchref::timed(
            [&] { MP_ExecuteKernelOnCPU(c.key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f); }));
    }
    // The label carries the case's own label, so the two Polygonize runs can be told apart.
    state.SetLabel(std::string(c.key) + " " + c.label + ", workers " + std::to_string(workers));
}
BENCHMARK(BM_ArtisticIVAlone)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
