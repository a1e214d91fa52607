// Stencil retouch on a 24-megapixel picture: the best-match search at full size (stamp radius
// 0.01, quality 1) and reduced, a list of 50 stamps, and the stencil picture. The search beside
// cv::matchTemplate is in bench_opencv_stencil.

#include "bench/BenchOperatorPicture.h"
#include "engine/core/MP_NeighbourSettings.h"
#include "engine/operators/hdr/MP_Stencil.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int W = MP_BENCH_WIDTH, H = MP_BENCH_HEIGHT;

void BM_StencilFindBestMatch(benchmark::State& state)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    // Quality is set once, before the timed loop, so every iteration of both arguments searches at
    // quality 1.
    MP_SetStencilQuality(1);
    // range(0) is a percentage: Arg(100) gives scale 1.0 (full size) and Arg(25) gives 0.25.
    const float scale = static_cast<float>(state.range(0)) / 100.0f;
    const float tx = 0.43f, ty = 0.57f, r = 0.01f;
    float x = 0, y = 0;
    for (auto _ : state) {
        // The found position is written through &x and &y; DoNotOptimize keeps the returned value
        // so the call is not dropped.
        benchmark::DoNotOptimize(MP_StencilFindBestMatch(scale, 1, 0, &tx, &ty, &r, W, H, im.src.data(), &x, &y));
    }
}
BENCHMARK(BM_StencilFindBestMatch)->Arg(100)->Arg(25)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StencilApplyList50(benchmark::State& state)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    std::vector<float> tx, ty, r, sx, sy;
    // Fifty stamps along a diagonal: targets step by (0.016, 0.012) from (0.1, 0.2) while sources
    // step back from (0.9, 0.8), so stamp 49 has target (0.884, 0.788) and source (0.116, 0.212);
    // every radius is 0.01.
    for (int i = 0; i < 50; ++i) {
        tx.push_back(0.1f + 0.016f * i);
        ty.push_back(0.2f + 0.012f * i);
        sx.push_back(0.9f - 0.016f * i);
        sy.push_back(0.8f - 0.012f * i);
        r.push_back(0.01f);
    }
    for (auto _ : state) {
        MP_StencilApplyList(50, tx.data(), ty.data(), r.data(), sx.data(), sy.data(), W, H, im.dst.data(),
                            im.src.data());
        // ClobberMemory makes writes into the images count as observable, so the call is kept on
        // each iteration.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StencilApplyList50)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CreateStencilPicture(benchmark::State& state)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    for (auto _ : state) {
        MP_CreateStencilPicture(0.5f, W, H, im.src.data(), im.dst.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CreateStencilPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
