// The soft operators at their defaults beside the work of their plane blur in OpenCV, on the
// 24-megapixel 16-bit picture, one worker and all of them, reported as engine time / peer time.
// The peer is cv::blur of one 16-bit plane with the operator's box (radius k / n), pass count
// and clamped border, plus a plain copy of the picture for the per-pixel pass.
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "bench/peers/PeerRatio.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/sharpen/MP_SoftContrastDetail.h"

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

struct Case {
    const char* key;
    std::vector<float> sliders;
    int curveRow, layerRow;
    float sizeFactor;  // the blur size factor a at the defaults
    int passes;
};

const Case kCases[] = {
    {"MP_calcPixelSoftContrast", {0.75f, 0.375f}, 2, 3, 0.75f * 0.25f, 2},
    {"MP_calcPixelSoftDetail", {0.40f, 0.75f}, 2, 3, 0.40f * 0.25f + 0.01f, 2},
    {"MP_calcPixelSoftRGBContrast", {0.5f, 0.5f}, 2, 3, 0.5f * 0.025f + 0.005f, 2},
    {"MP_calcPixelLuminanceContrast", {0.5f, 0.5f, 0.5f}, 3, 4, (0.5f + 0.001f) * 0.25f, 3},
    {"MP_calcPixelSoftBorderlight", {0.75f, 0.05f, 0.25f, 0.25f, 0.25f, 0.25f}, 6, 7, 0.75f * 0.25f + 0.05f, 2},
};

// Arguments: case index, workers (0: all).
void BM_SoftVersusOpenCVBlur(benchmark::State& state)
{
    const Case& c = kCases[state.range(0)];
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    cv::setNumThreads(workers);
    const int r = MP_SoftKernelSize(W, H, c.sizeFactor) / c.passes;
    cv::Mat plane(H, W, CV_16SC1), tmp(H, W, CV_16SC1);
    cv::randu(plane, 0, 32767);
    std::vector<std::uint16_t> copy(im.src.size());

    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        MP_Params p = MP_BenchSliderRecord(c.sliders, c.curveRow, c.layerRow);
        const double engine = benchref::timed(
            [&] { MP_ExecuteKernelOnCPU(c.key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f); });
        double peer = benchref::timed([&] {
            for (int i = 0; i < c.passes; ++i)
                cv::blur(i % 2 ? tmp : plane, i % 2 ? plane : tmp, cv::Size(2 * r + 1, 2 * r + 1), cv::Point(-1, -1),
                         cv::BORDER_REPLICATE);
        });
        peer += benchref::timedCopy(im.src.data(), copy.data(), static_cast<std::size_t>(W) * 6, H);
        ours += engine;
        theirs += peer;
        state.SetIterationTime(engine);
    }
    MP_BenchPeerCounters(state, ours, theirs,
                         std::string(c.key) + " vs cv::blur r " + std::to_string(r) + " x " +
                             std::to_string(c.passes) + " + copy, workers " + std::to_string(workers));
}
BENCHMARK(BM_SoftVersusOpenCVBlur)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(kCases)) - 1, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
