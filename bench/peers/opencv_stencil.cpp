// The stencil best-match search at full size on a 24-megapixel picture (stamp radius 0.01,
// quality 1) beside cv::matchTemplate with TM_SQDIFF of a patch of the same diameter over the
// same picture, timed in the same iterations; engine_per_peer is the ratio.

#include "bench/BenchOperatorPicture.h"
#include "bench/peers/PeerRatio.h"
#include "engine/core/MP_NeighbourSettings.h"
#include "engine/operators/hdr/MP_Stencil.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <chrono>

namespace {

constexpr int W = MP_BENCH_WIDTH, H = MP_BENCH_HEIGHT;

void BM_StencilSearchVsMatchTemplate(benchmark::State& state)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    MP_SetStencilQuality(1);
    const float tx = 0.43f, ty = 0.57f, r = 0.01f;
    const int radius = static_cast<int>(r * static_cast<float>(H));
    const int d = 2 * radius + 1;
    const cv::Mat picture(H, W, CV_16UC3, im.src.data());
    cv::Mat picture32;
    picture.convertTo(picture32, CV_32FC3);  // matchTemplate takes 8-bit or float pictures
    const cv::Mat patch = picture32(cv::Rect(static_cast<int>(tx * W) - radius, static_cast<int>(ty * H) - radius, d, d))
                              .clone();
    cv::Mat result;
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        float x = 0, y = 0;
        auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(MP_StencilFindBestMatch(1.0f, 1, 0, &tx, &ty, &r, W, H, im.src.data(), &x, &y));
        auto t1 = std::chrono::steady_clock::now();
        cv::matchTemplate(picture32, patch, result, cv::TM_SQDIFF);
        auto t2 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(result.data);
        ours += std::chrono::duration<double>(t1 - t0).count();
        theirs += std::chrono::duration<double>(t2 - t1).count();
    }
    MP_BenchPeerCounters(state, ours, theirs, "stencil search / matchTemplate TM_SQDIFF");
}
BENCHMARK(BM_StencilSearchVsMatchTemplate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace

BENCHMARK_MAIN();
