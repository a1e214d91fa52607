// Camera-shake sharpening beside cv::filter2D of the luminance plane with a 51 x 51 kernel, the
// cost of one level's correlation at the largest radius, on the 24-megapixel picture; reported
// as engine time / OpenCV time, with one worker and with all of them.
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"

#include <QThread>
#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

const char* const kKeys[] = {"MP_calcPixelKernelSharpen", "MP_calcPixelKernelRGBSharpen"};

// Elapsed wall-clock seconds since t0 on the monotonic steady clock.
double seconds(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Arguments: key index, workers (0: all).
void BM_KernelSharpenVersusFilter2D(benchmark::State& state)
{
    const char* key = kKeys[state.range(0)];
    MP_BenchImages& im = MP_BenchOperatorImages();
    // An argument of 0 asks for every ideal thread.
    const int workers = state.range(1) == 0 ? QThread::idealThreadCount() : static_cast<int>(state.range(1));
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    cv::setNumThreads(workers);
    std::vector<std::uint16_t> lum(static_cast<std::size_t>(W) * H);
    for (std::size_t i = 0; i < lum.size(); ++i)
        lum[i] = static_cast<std::uint16_t>((im.src[3 * i] * 5 + im.src[3 * i + 1] * 9 + im.src[3 * i + 2] * 2) >> 4);
    const cv::Mat plane(H, W, CV_16UC1, lum.data());
    cv::Mat out(H, W, CV_32FC1);
    // Every weight is 1 / 2601, so the kernel sums to 1 and the output stays at the input's scale.
    const cv::Mat kernel(51, 51, CV_32FC1, cv::Scalar(1.0f / (51.0f * 51.0f)));
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        MP_Params p;
        MP_InitParamsFromSettings(&p, 1.0f);
        p.width = W;
        p.height = H;
        // Row i of the record takes rows[i] in its first column.
        const float rows[] = {0.5f, 0.0f, 0.5f, 0.499f, 0.4975f, 0.75f, 0.5f};
        for (int i = 0; i < 7; ++i)
            p.p[i][0] = rows[i];
        p.p[7][1] = 100.0f;
        auto t0 = std::chrono::steady_clock::now();
        MP_ExecuteKernelOnCPU(key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
        // The engine and filter2D get separate clock readings, and only the engine time becomes
        // the iteration time.
        const double engine = seconds(t0);
        t0 = std::chrono::steady_clock::now();
        cv::filter2D(plane, out, CV_32F, kernel);
        theirs += seconds(t0);
        ours += engine;
        state.SetIterationTime(engine);
    }
    // The ratio counters go under the "filter2d" tag, and the label then names the key and the
    // worker count.
    benchref::peerCounters(state, ours, theirs, "filter2d");
    state.SetLabel(std::string(key) + " workers " + std::to_string(workers));
}
// Two keys, each with one worker and with all of them, give four runs.
BENCHMARK(BM_KernelSharpenVersusFilter2D)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
