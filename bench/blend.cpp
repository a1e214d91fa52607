// Layer blending of a 24-megapixel image against a plain copy of the same image.
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerBlend.h"
#include "engine/core/MP_LayerMethod.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

// 6000 × 4000 pixels with three uint16 samples each is 72 million samples, or 144 MB per image.
constexpr int W = 6000;
constexpr int H = 4000;

struct Images {
    std::vector<std::uint16_t> src, res, dst;
    // The fixed seed 11 gives the same data on every run. src and res take alternate draws, and
    // dst starts zeroed.
    Images() : src(3 * static_cast<std::size_t>(W) * H), res(src.size()), dst(src.size())
    {
        std::mt19937 rng(11);
        for (std::size_t i = 0; i < src.size(); ++i) {
            src[i] = static_cast<std::uint16_t>(rng());
            res[i] = static_cast<std::uint16_t>(rng());
        }
    }
};

Images& images()
{
    // The images are built on the first call, which each benchmark makes before its timed loop.
    static Images im;
    return im;
}

void setBytes(benchmark::State& state)
{
    // 3 samples × 2 bytes × W × H is 144,000,000 bytes per iteration. The copy and the blends
    // count the same figure, so their throughputs compare directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 3 * 2 * static_cast<int64_t>(W) * H);
}

void BM_PlainCopy(benchmark::State& state)
{
    Images& im = images();
    for (auto _ : state) {
        std::memcpy(im.dst.data(), im.res.data(), im.res.size() * sizeof(std::uint16_t));
        benchmark::ClobberMemory();
    }
    setBytes(state);
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

// Argument: blend type; opacity 0.8 so that every pixel goes through the layer step.
void BM_BlendType(benchmark::State& state)
{
    Images& im = images();
    const int type = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // The nullptr passes no geometry record to the blend.
        MP_MT_BlendLayerImage(W, H, im.src.data(), im.res.data(), im.dst.data(), type, 0.8f, nullptr);
        benchmark::ClobberMemory();
    }
    setBytes(state);
}
BENCHMARK(BM_BlendType)
    ->Arg(MP_LAYER_NORMAL)
    ->Arg(MP_LAYER_MULTIPLY)
    ->Arg(MP_LAYER_SOFT_LIGHT)
    ->Arg(MP_LAYER_CUBIC)
    ->Arg(MP_LAYER_GREYS_DOMINATE)
    ->Arg(MP_LAYER_HSV_COLOR)
    ->Arg(MP_LAYER_HSL_LIGHTNESS)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Soft light with four selective areas, preparation included.
void BM_BlendWithGeometry(benchmark::State& state)
{
    Images& im = images();
    for (auto _ : state) {
        MP_Params p{};
        for (int s = 0; s < 4; ++s) {
            // Four sets of eight values fill p.p[6][0..31]. The first value is 2 for the fourth
            // set and 1 otherwise, and the seventh runs 0.2, 0.4, 0.6, 0.8.
            const float set[8] = {s == 3 ? 2.0f : 1.0f, 0.2f, 0.3f, 0.5f, 0.5f, 0.8f, 0.2f + 0.2f * s, 0.5f};
            for (int i = 0; i < 8; ++i)
                p.p[6][8 * s + i] = set[i];
        }
        // The preparation reads row 6 of the record and sits inside the timed loop, so its cost is
        // counted.
        MP_MT_PrepareGeometrySets(W, H, 6, &p);
        MP_MT_BlendLayerImage(W, H, im.src.data(), im.res.data(), im.dst.data(), MP_LAYER_SOFT_LIGHT, 0.8f, &p);
        benchmark::ClobberMemory();
    }
    setBytes(state);
}
BENCHMARK(BM_BlendWithGeometry)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
