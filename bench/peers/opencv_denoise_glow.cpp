// Colour and sky smoothing, image bloom and neon light beside their OpenCV peers on the
// 24-megapixel picture, with one worker and with all of them on both sides: both smoothings
// beside cv::bilateralFilter of diameter 25 on the picture as CV_32FC3 (converted outside the
// timing), the bloom beside cv::blur of its radius on the 16-bit picture (its weights are nearly
// flat), the neon beside two cv::blur passes of half its blur size on a signed 16-bit plane.
// Counter engine_per_opencv: engine time / OpenCV time.
#include "bench/BenchGlowDenoise.h"
#include "bench/BenchReference.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <string>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

// Arguments: case index, workers (0: all).
void BM_GlowDenoiseVersusOpenCV(benchmark::State& state)
{
    const int index = static_cast<int>(state.range(0));
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    cv::setNumThreads(workers);
    const cv::Mat src16(H, W, CV_16UC3, im.src.data());
    cv::Mat srcF, plane(H, W, CV_16SC1, cv::Scalar(1000)), dst;
    if (index <= 1)
        src16.convertTo(srcF, CV_32FC3, 1.0 / 65535.0);
    const int r = MP_BenchGlowRadius(index);
    const int half = MP_BenchNeonBlurSize() / 2;
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        const double engine = MP_BenchGlowRun(index);
        theirs += benchref::timed([&] {
            if (index <= 1) {
                cv::bilateralFilter(srcF, dst, 25, 0.1, 12.0);
            } else if (index == 2) {
                cv::blur(src16, dst, cv::Size(2 * r + 1, 2 * r + 1));
            } else {
                cv::blur(plane, dst, cv::Size(2 * half + 1, 2 * half + 1));
                cv::blur(dst, dst, cv::Size(2 * half + 1, 2 * half + 1));
            }
        });
        ours += engine;
        state.SetIterationTime(engine);
    }
    benchref::peerCounters(state, ours, theirs, "opencv");
    state.SetLabel(std::string(MP_BenchGlowCases[index].key) + " workers " + std::to_string(workers));
}
BENCHMARK(BM_GlowDenoiseVersusOpenCV)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
