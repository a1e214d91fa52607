// Gaussian smoothing and aura at their defaults beside cv::GaussianBlur of the 24-megapixel
// 16-bit picture (CV_16UC3), one worker and all of them, reported as engine time / peer time.
// The peer's sigma is that of the operator's blur: P box passes of radius r have the variance
// P x r (r + 1) / 3 per direction.
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "bench/peers/PeerRatio.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/sharpen/MP_GaussSmooth.h"

#include <QThread>
#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

struct Case {
    const char* key;
    std::vector<float> sliders;  // catalogue defaults
    int layerRow;
};

const Case kCases[] = {
    {"MP_calcPixelGaussSmooth", {0.1f}, 1},
    {"MP_calcPixelGaussAura", {0.2f, 0.5f, 0.0f}, 3},
};

MP_Params recordOf(const Case& c)
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = W;
    p.height = H;
    for (std::size_t r = 0; r < c.sliders.size(); ++r)
        p.p[r][0] = c.sliders[r];
    p.p[c.layerRow][0] = 0.0f;
    p.p[c.layerRow][1] = 100.0f;
    return p;
}

// Arguments: case index, workers (0: all).
void BM_GaussVersusOpenCVGaussianBlur(benchmark::State& state)
{
    const Case& c = kCases[state.range(0)];
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    cv::setNumThreads(workers);
    const int r = MP_GaussBlurSize(W, H, c.sliders[0]) / 4;
    const double sigma = std::sqrt(4.0 * r * (r + 1) / 3.0);
    cv::Mat src(H, W, CV_16UC3, im.src.data()), out(H, W, CV_16UC3);

    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        MP_Params p = recordOf(c);
        const double engine = benchref::timed(
            [&] { MP_ExecuteKernelOnCPU(c.key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f); });
        const double peer =
            benchref::timed([&] { cv::GaussianBlur(src, out, cv::Size(0, 0), sigma, sigma, cv::BORDER_REPLICATE); });
        ours += engine;
        theirs += peer;
        state.SetIterationTime(engine);
    }
    char s[32];
    std::snprintf(s, sizeof s, "%.1f", sigma);
    MP_BenchPeerCounters(state, ours, theirs,
                         std::string(c.key) + " (4 x r " + std::to_string(r) + ") vs cv::GaussianBlur sigma " + s +
                             ", workers " + std::to_string(workers));
}
BENCHMARK(BM_GaussVersusOpenCVGaussianBlur)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(kCases)) - 1, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
