// The exposure pre-pass and the RAW geometry beside their OpenCV peers on the 24-megapixel 16-bit
// picture, one worker and all of them, reported as engine time / peer time:
// - the pre-pass (smoothing, shadow curve, gains, two matrices) beside a plain copy and beside
//   cv::transform with one 3 x 3 matrix;
// - the RAW geometry (rotation 5 degrees, lens 0.6, auto-fit on) beside cv::remap (bilinear,
//   CV_16UC3) with the operator's own mapping, read back outside the timing from a run over a
//   coordinate picture.
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "bench/peers/PeerMapping.h"
#include "bench/peers/PeerRatio.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"

#include <QThread>
#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

// The pre-pass record loads kToXYZ into row 3 and kToRGB into row 4, nine values each in row-major
// order, while the transform peer multiplies by kToXYZ alone.
const float kToXYZ[9] = {0.4124f, 0.3576f, 0.1805f, 0.2126f, 0.7152f, 0.0722f, 0.0193f, 0.1192f, 0.9505f};
const float kToRGB[9] = {3.2406f, -1.5372f, -0.4986f, -0.9689f, 1.8758f, 0.0415f, 0.0557f, -0.2040f, 1.0570f};

// Built anew in each iteration, so every timed engine run starts from the same values.
MP_Params prePassRecord()
{
    MP_Params p;
    // The settings-derived defaults come first, and the size and slider rows below then overwrite
    // them.
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = W;
    p.height = H;
    p.p[0][0] = 0.6f;
    p.p[1][0] = 1.0f;
    p.p[2][0] = 0.9f;
    p.p[2][1] = 1.0f;
    p.p[2][2] = 1.1f;
    for (int k = 0; k < 9; ++k) {
        p.p[3][k] = kToXYZ[k];
        p.p[4][k] = kToRGB[k];
    }
    return p;
}

MP_Params geometryRecord()
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = W;
    p.height = H;
    p.p[0][0] = 0.6f;
    p.p[1][0] = p.p[2][0] = 0.5f;
    // 0.5 + 5 / 40 = 0.625.
    p.p[3][0] = 0.5f + 5.0f / 40.0f;  // 5 degrees
    p.p[4][0] = 0.0f;
    p.p[5][0] = p.p[6][0] = p.p[6][1] = p.p[7][0] = p.p[7][1] = 0.5f;
    p.p[8][0] = 1.0f;
    for (int k = 0; k < 4; ++k)
        p.p[9][k] = 0.5f;
    return p;
}

// Arguments: peer (0 copy, 1 cv::transform), workers (0: all).
void BM_PrePassVersusOpenCV(benchmark::State& state)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    // A second argument of 0 asks for every ideal thread, and 1 keeps a single worker.
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    // Switched on only around this loop and switched off after it, so benchmarks that run later
    // start with the mode off.
    MP_UI_SetPanoramaMode(1);
    // OpenCV gets the same thread count as the engine, so both sides of the ratio run with equal
    // parallelism.
    cv::setNumThreads(workers);
    // The header wraps the engine's input buffer without copying, so both sides read the same
    // pixels.
    const cv::Mat src(H, W, CV_16UC3, im.src.data());
    cv::Mat out(H, W, CV_16UC3);
    // The header points at the constant array without copying, and cv::Mat's constructor takes a
    // non-const data pointer, hence the const_cast.
    const cv::Mat m(3, 3, CV_32FC1, const_cast<float*>(kToXYZ));
    std::vector<std::uint16_t> copy(im.src.size());
    const bool transform = state.range(0) == 1;
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        MP_Params p = prePassRecord();
        const double engine = benchref::timed([&] {
            MP_ExecuteKernelOnCPU("MP_calcPixelCombinedPrePass", W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1,
                                  0.0f, 1.0f);
        });
        const double peer = transform ? benchref::timed([&] { cv::transform(src, out, m); })
                                      : benchref::timedCopy(im.src.data(), copy.data(), static_cast<std::size_t>(W) * 6, H);
        ours += engine;
        theirs += peer;
        // Only the engine time becomes the reported iteration time, and the peer time is only
        // summed for the ratio counters.
        state.SetIterationTime(engine);
    }
    MP_UI_SetPanoramaMode(0);
    MP_BenchPeerCounters(state, ours, theirs,
                         std::string("CombinedPrePass vs ") + (transform ? "transform" : "copy") + ", workers " +
                             std::to_string(workers));
}
// This gives four runs, copy and transform, each with one worker and with all of them, two
// iterations apiece.
BENCHMARK(BM_PrePassVersusOpenCV)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);

void geometryMapping(cv::Mat& mapX, cv::Mat& mapY)
{
    MP_BenchMappingOf("MP_calcPixelRAWGeometry", geometryRecord(), W, H, mapX, mapY);
}

// Argument: workers (0: all).
void BM_RAWGeometryVersusRemap(benchmark::State& state)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    // Here the worker count is the first and only argument.
    const int workers = benchref::workersOf(state.range(0), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    cv::setNumThreads(workers);
    const cv::Mat src(H, W, CV_16UC3, im.src.data());
    cv::Mat out(H, W, CV_16UC3);
    cv::Mat mapX, mapY;
    // The mapping is read back once before the loop, so its engine run stays out of both timings.
    geometryMapping(mapX, mapY);
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        MP_Params p = geometryRecord();
        const double engine = benchref::timed([&] {
            MP_ExecuteKernelOnCPU("MP_calcPixelRAWGeometry", W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f,
                                  1.0f);
        });
        const double peer = benchref::timed([&] { cv::remap(src, out, mapX, mapY, cv::INTER_LINEAR); });
        ours += engine;
        theirs += peer;
        state.SetIterationTime(engine);
    }
    MP_BenchPeerCounters(state, ours, theirs, "RAWGeometry vs remap, workers " + std::to_string(workers));
}
// Two runs, one worker and then all of them, two iterations each.
BENCHMARK(BM_RAWGeometryVersusRemap)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

} // namespace

BENCHMARK_MAIN();
