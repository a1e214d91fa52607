// Variance, iterative, gap-fill, flatten and detail-recovery denoise beside their OpenCV peers
// on the 24-megapixel picture, with one worker and with all of them on both sides: the variance
// beside cv::bilateralFilter of diameter 2r + 1 on the picture as CV_32FC3 (converted outside
// the timing), the iterative denoise beside the same filter at its radius, the gap fill beside
// cv::medianBlur (3 x 3), flatten and detail recovery beside cv::blur of the same radius.
// Counter engine_per_opencv: engine time / OpenCV time.
#include "bench/BenchRadiusDenoise.h"
#include "bench/BenchReference.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <string>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

// Arguments: case index, workers (0: all).
void BM_RadiusDenoiseVersusOpenCV(benchmark::State& state)
{
    const MP_BenchRadiusCase& c = MP_BenchRadiusCases[state.range(0)];
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    cv::setNumThreads(workers);
    const cv::Mat src16(H, W, CV_16UC3, im.src.data());
    cv::Mat srcF, dst;
    src16.convertTo(srcF, CV_32FC3, 1.0 / 65535.0);
    const std::string key = c.key;
    const int r = MP_BenchRadiusOf(c);
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        const double engine = MP_BenchRadiusRun(c);
        theirs += benchref::timed([&] {
            if (key.find("Gapfill") != std::string::npos)
                cv::medianBlur(src16, dst, 3);
            else if (key.find("Flatten") != std::string::npos || key.find("Recover") != std::string::npos)
                cv::blur(src16, dst, cv::Size(2 * r + 1, 2 * r + 1));
            else
                cv::bilateralFilter(srcF, dst, 2 * r + 1, 0.1, static_cast<double>(r));
        });
        ours += engine;
        state.SetIterationTime(engine);
    }
    state.counters["engine_per_opencv"] = theirs > 0.0 ? ours / theirs : 0.0;
    state.SetLabel(key + " row0 " + std::to_string(c.row0) + " r " + std::to_string(r) + " workers " +
                   std::to_string(workers));
}
BENCHMARK(BM_RadiusDenoiseVersusOpenCV)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
