// The series analysis and the content-based significance check of the removal on five
// 24-megapixel exposures: the master's window search, then per exposure the luminance and detail
// planes, the sharpness in the chosen rectangle and the mean luminance; and the removal's content
// measure per exposure. Both sample every fifth row and column at this size.
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/core/MP_TaskPool.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/operators/geometry/MP_MaskPlanes.h"
#include "mainwindow/HDRMainWindow.h"

#include <QtCore/QThread>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kExposures = 5;
// 6000 x 4000 = 24,000,000 pixels per exposure.
constexpr std::size_t kPixels = std::size_t(kWidth) * kHeight;

// images and weights hold one entry per exposure; lum and mask are single scratch planes that
// every call to planes() overwrites.
struct SSeries {
    std::vector<std::vector<std::uint16_t>> images;
    std::vector<std::vector<std::uint16_t>> weights;
    std::vector<std::uint16_t> lum, mask;
};

// Five exposures one stop apart of a textured scene, with weight maps that favour mid-tones.
SSeries &series()
{
    // Generated once; main calls series() before the benchmarks start, so none of them times this
    // roughly 120-megapixel setup.
    static SSeries s = [] {
        SSeries r;
        r.lum.resize(kPixels);
        r.mask.resize(kPixels);
        std::uint32_t seed = 99;
        for (int e = 0; e < kExposures; ++e) {
            std::vector<std::uint16_t> image(kPixels * 3);
            std::vector<std::uint16_t> weight(kPixels);
            // Gains 0.25, 0.5, 1, 2 and 4 for exposures 0 to 4, each twice the one before.
            const double gain = double(1 << e) / 4.0;
            for (std::size_t i = 0; i < kPixels; ++i) {
                seed = seed * 1664525u + 1013904223u;
                const std::size_t x = i % kWidth, y = i / kWidth;
                // A diagonal ramp repeating every 9000 plus generator noise from 0 to 4095; the
                // largest scene value, 13094, times gain 4 gives 52376.
                const double scene = double((x * 7 + y * 3) % 9000) + double(seed >> 20);
                const auto v = std::uint16_t(std::min(65535.0, scene * gain));
                // Grey pixels: all three channels get the same value.
                image[3 * i] = image[3 * i + 1] = image[3 * i + 2] = v;
                // Triangular weight peaking at mid-grey: v = 0 or 65535 gives 1, v near 32767
                // gives 65535, and v = 16384 gives about 32768.
                weight[i] = std::uint16_t(1 + 65534 * (1.0 - std::abs(v / 32767.5 - 1.0)));
            }
            r.images.push_back(std::move(image));
            r.weights.push_back(std::move(weight));
        }
        return r;
    }();
    return s;
}

// Zeroes every field first, so any parameter not set below is 0 rather than garbage.
MP_Params planeParams()
{
    MP_Params p;
    std::memset(&p, 0, sizeof(p));
    p.loopstep = 1;
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = 2.0f;
    return p;
}

// The luminance must be computed first, because the detail mask is derived from s.lum; the mask is
// split into MP_BandsPerThread bands per thread.
void planes(const std::uint16_t *image, SSeries &s, const MP_Params &p)
{
    MP_MT_CalcGrey16Luminance(image, nullptr, s.lum.data(), kWidth, kHeight, &p);
    MP_MT_CalcGrey16DetailMask(0.25f, 0.0f, 1.0f, 1, MP_BandsPerThread * MP_UI_GetThreadCount(), kWidth, kHeight,
                               s.lum.data(), s.mask.data(), &p);
}

void BM_SeriesAnalysisFiveExposures(benchmark::State &state)
{
    SSeries &s = series();
    const MP_Params p = planeParams();
    for (auto _ : state) {
        // The window search starts from the whole picture; the values after the call bound every
        // exposure's sharpness measure.
        int x1 = 0, x2 = kWidth, y1 = 0, y2 = kHeight;
        // The master is exposure 2, the one with gain 1.
        planes(s.images[2].data(), s, p);
        HDRMainWindow::mostDetailedRect(s.mask.data(), kWidth, kHeight, x1, x2, y1, y2);
        double sum = 0.0;
        for (int e = 0; e < kExposures; ++e) {
            // Planes are recomputed per exposure, overwriting the master's mask, so each sharpness
            // measure uses that exposure's own detail mask within the master's rectangle.
            planes(s.images[std::size_t(e)].data(), s, p);
            sum += HDRMainWindow::measureSharpness(s.images[std::size_t(e)].data(), s.mask.data(), kWidth, kHeight, x1,
                                                   x2, y1, y2);
            sum += MP_MT_GetAverageLuminance(float(kWidth), float(kHeight), s.images[std::size_t(e)].data());
        }
        benchmark::DoNotOptimize(sum);
    }
    // kIsIterationInvariantRate multiplies by the iteration count and divides by the time; each
    // iteration covers 24e6 x 5 x 1e-6 = 120 megapixels.
    state.counters["megapixels_per_s"] =
        benchmark::Counter(double(kPixels) * kExposures * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ContentSignificanceFiveExposures(benchmark::State &state)
{
    SSeries &s = series();
    for (auto _ : state) {
        double sum = 0.0;
        for (int e = 0; e < kExposures; ++e)
            sum += HDRMainWindow::contentSignificance(s.images[std::size_t(e)].data(),
                                                      s.weights[std::size_t(e)].data(), kWidth, kHeight);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["megapixels_per_s"] =
        benchmark::Counter(double(kPixels) * kExposures * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

// The weight-based check beside it: one 64-bit sum per weight map.
void BM_WeightMeanFiveExposures(benchmark::State &state)
{
    SSeries &s = series();
    for (auto _ : state) {
        double sum = 0.0;
        for (int e = 0; e < kExposures; ++e)
            sum += HDRMainWindow::planeMean(s.weights[std::size_t(e)].data(), kWidth, kHeight);
        benchmark::DoNotOptimize(sum);
    }
}

// Three fixed iterations: each one processes five full 24-megapixel exposures.
BENCHMARK(BM_SeriesAnalysisFiveExposures)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ContentSignificanceFiveExposures)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WeightMeanFiveExposures)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Settings, start values and scalar tables are set up before any benchmark runs, and the
    // series is built here, so the first case times no setup.
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 1920, 1080);
    MP_SettingsApplyStartValues();
    MP_UI_SetVerbose(0);
    MP_FillScalarTables();
    series();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
