// Reflection at its catalogue default on the 24-megapixel 16-bit picture, one worker and all of
// them, beside cv::remap (bilinear, CV_16UC3) with the mirror map of the same rows precomputed
// outside the timing: rows above the horizon map to themselves, rows below to
// Hy - k H (d + 0.3 b d² wave), the still wave of video time 0. Reported as engine / peer time.
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "bench/peers/PeerRatio.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"

#include <QThread>
#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

// "Intensität" 0.5, "Winkel" 0.25, "Brechung" 0.25, horizon at half height.
MP_Params record()
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = W;
    p.height = H;
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.25f;
    p.p[2][0] = 0.25f;
    p.p[3][0] = 0.5f, p.p[3][1] = 0.5f;
    p.p[4][0] = 0.0f, p.p[4][1] = 100.0f;
    return p;
}

void mirrorMap(cv::Mat& mapX, cv::Mat& mapY)
{
    constexpr float kPi = 3.14159265f;
    const float h = static_cast<float>(H), hy = 0.5f * h, k = 2.0f * 0.25f + 0.5f, b = 0.25f;
    mapX.create(H, W, CV_32FC1);
    mapY.create(H, W, CV_32FC1);
    for (int y = 0; y < H; ++y) {
        const float fy = static_cast<float>(y);
        float ys = fy;
        if (fy >= hy) {
            const float d = (fy - hy) / h;
            const float wave = std::sin(67.735207f * kPi * b * fy / h) + std::cos(91.563248f * kPi * b * fy / h);
            ys = std::clamp(hy - k * h * (d + 0.3f * b * d * d * wave), 0.0f, h - 1.0f);
        }
        float* mx = mapX.ptr<float>(y);
        float* my = mapY.ptr<float>(y);
        for (int x = 0; x < W; ++x) {
            mx[x] = static_cast<float>(x);
            my[x] = ys;
        }
    }
}

// Argument: workers (0: all).
void BM_ReflectionVersusRemap(benchmark::State& state)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(0), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    cv::setNumThreads(workers);
    const cv::Mat src(H, W, CV_16UC3, im.src.data());
    cv::Mat out(H, W, CV_16UC3);
    cv::Mat mapX, mapY;
    mirrorMap(mapX, mapY);
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        MP_Params p = record();
        const double engine = benchref::timed([&] {
            MP_ExecuteKernelOnCPU("MP_calcPixelReflection", W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f,
                                  1.0f);
        });
        const double peer = benchref::timed([&] { cv::remap(src, out, mapX, mapY, cv::INTER_LINEAR); });
        ours += engine;
        theirs += peer;
        state.SetIterationTime(engine);
    }
    MP_BenchPeerCounters(state, ours, theirs, "Reflection vs remap, workers " + std::to_string(workers));
}
BENCHMARK(BM_ReflectionVersusRemap)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

} // namespace

BENCHMARK_MAIN();
