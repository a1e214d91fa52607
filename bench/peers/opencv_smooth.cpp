// Circular-kernel smoothing and veiling glare beside cv::bilateralFilter (diameter 2r + 1, the
// picture as CV_32FC3 converted outside the timing), and local contrast beside cv::detailEnhance
// (8-bit, its only form), one worker and all of them, reported as engine time / peer time.
// The bilateral filter's cost grows with the square of the diameter, so the cases run on a crop
// of the 24-megapixel picture small enough that the peer finishes in seconds: 600 x 400 at
// radius 0.05 and 120 x 80 at the default radii.
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "bench/BenchSmooth.h"
#include "bench/peers/PeerRatio.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Settings.h"

#include <QThread>
#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Case {
    MP_BenchSmoothCase op;
    int width, height;
};

const Case kCases[] = {
    {{"MP_calcPixelChannelSmooth", 0.05f}, 600, 400}, {{"MP_calcPixelImageSmooth", 0.05f}, 600, 400},
    {{"MP_calcPixelVeilingGlare", 0.05f}, 600, 400},  {{"MP_calcPixelChannelSmooth", 0.5f}, 120, 80},
    {{"MP_calcPixelImageSmooth", 0.5f}, 120, 80},     {{"MP_calcPixelVeilingGlare", 0.75f}, 120, 80},
    {{"MP_calcPixelLocalContrast", 0.5f}, 600, 400},
};

// The top-left crop of the benchmark picture.
std::vector<std::uint16_t> crop(const std::vector<std::uint16_t>& src, int w, int h)
{
    std::vector<std::uint16_t> out(3 * static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        std::copy_n(src.begin() + 3 * static_cast<std::size_t>(y) * MP_BENCH_WIDTH, 3 * static_cast<std::size_t>(w),
                    out.begin() + 3 * static_cast<std::size_t>(y) * w);
    return out;
}

// Arguments: case index, workers (0: all).
void BM_SmoothVersusOpenCV(benchmark::State& state)
{
    const Case& c = kCases[state.range(0)];
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    cv::setNumThreads(workers);
    std::vector<std::uint16_t> src = crop(im.src, c.width, c.height), dst(src.size());
    const bool contrast = std::string(c.op.key) == "MP_calcPixelLocalContrast";
    const cv::Mat s16(c.height, c.width, CV_16UC3, src.data());
    cv::Mat in, out;
    if (contrast)
        s16.convertTo(in, CV_8UC3, 1.0 / 257.0);
    else
        s16.convertTo(in, CV_32FC3, 1.0 / 65535.0);
    MP_Params probe = MP_BenchSmoothRecord(c.op, c.width, c.height);
    const int r = MP_BenchSmoothRadius(probe);

    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        MP_Params p = MP_BenchSmoothRecord(c.op, c.width, c.height);
        const double engine = benchref::timed([&] {
            MP_ExecuteKernelOnCPU(c.op.key, c.width, c.height, src.data(), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
        });
        const double peer = benchref::timed([&] {
            if (contrast)
                cv::detailEnhance(in, out);
            else
                cv::bilateralFilter(in, out, 2 * r + 1, 0.05, static_cast<double>(r));
        });
        ours += engine;
        theirs += peer;
        state.SetIterationTime(engine);
    }
    MP_BenchPeerCounters(state, ours, theirs,
                         std::string(c.op.key) + (contrast ? " vs cv::detailEnhance" : " vs cv::bilateralFilter d ") +
                             (contrast ? std::string() : std::to_string(2 * r + 1)) + ", " +
                             std::to_string(c.width) + "x" + std::to_string(c.height) + ", workers " +
                             std::to_string(workers));
}
BENCHMARK(BM_SmoothVersusOpenCV)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(kCases)) - 1, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
