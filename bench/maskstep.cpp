// The chain's per-operator mask step on a 24-megapixel 16-bit picture: the blend by the mask and
// the copy into the mask image, each beside memcpy of the same bytes measured in the same run
// (counter per_memcpy).
#include "BenchReference.h"

#include "engine/image/MP_DisplayConvert.h"
#include "engine/operators/geometry/MP_MaskPlanes.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr int W = 6000;
constexpr int H = 4000;
constexpr std::size_t kPixels = static_cast<std::size_t>(W) * H;

struct Images {
    std::vector<std::uint16_t> before, image, mask;
    Images() : before(3 * kPixels), image(3 * kPixels), mask(kPixels)
    {
        std::mt19937 rng(5);
        for (std::size_t i = 0; i < before.size(); ++i) {
            before[i] = static_cast<std::uint16_t>(rng());
            image[i] = static_cast<std::uint16_t>(rng());
        }
        for (auto& m : mask)
            m = static_cast<std::uint16_t>(rng());
    }
};

Images& images()
{
    static Images im;
    return im;
}

// Times the step and a memcpy of the image's bytes alternately; reports the median ratio.
template <class F>
void measure(benchmark::State& state, F&& step)
{
    Images& im = images();
    std::vector<double> ratios;
    for (auto _ : state) {
        const double t = benchref::timed(step);
        benchmark::ClobberMemory();
        const double copy = benchref::timed(
            [&] { std::memcpy(im.before.data(), im.image.data(), im.image.size() * sizeof(std::uint16_t)); });
        benchmark::ClobberMemory();
        ratios.push_back(t / copy);
    }
    state.counters["per_memcpy"] = benchref::median(ratios);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 6 * static_cast<int64_t>(kPixels));
}

void BM_MaskBlend(benchmark::State& state)
{
    Images& im = images();
    measure(state, [&] { MP_MT_BlendRGB16ByMask(W, H, im.before.data(), im.image.data(), im.mask.data()); });
}
BENCHMARK(BM_MaskBlend)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MaskCopy(benchmark::State& state)
{
    Images& im = images();
    measure(state, [&] { MP_MT_CopyRGB16(im.image.data(), im.before.data(), W, H); });
}
BENCHMARK(BM_MaskCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MaskStep(benchmark::State& state)
{
    Images& im = images();
    measure(state, [&] {
        MP_MT_BlendRGB16ByMask(W, H, im.before.data(), im.image.data(), im.mask.data());
        MP_MT_CopyRGB16(im.image.data(), im.before.data(), W, H);
    });
}
BENCHMARK(BM_MaskStep)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
