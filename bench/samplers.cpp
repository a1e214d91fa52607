// Bilinear samplers on a 24-megapixel image: one million samples per iteration along a rotated
// grid, single thread, for the member forms the operators use most.

#include "engine/image/MP_Samplers.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kSide = 1000;  // kSide x kSide samples per iteration

// One static image per element type, so the 16-bit and 8-bit cases each get their own; for
// uint8_t, only the low byte of the generator's upper 16 bits survives the cast.
template <typename T>
const std::vector<T>& sourceImage()
{
    static const std::vector<T> src = [] {
        std::vector<T> v(static_cast<std::size_t>(kWidth) * kHeight * 3);
        std::uint32_t s = 12345;
        for (auto& x : v) {
            s = s * 1664525u + 1013904223u;
            x = static_cast<T>(s >> 16);
        }
        return v;
    }();
    return src;
}

// Visits a rotated kSide x kSide grid; `offset` moves it (negative for the wrap members).
template <typename F>
void rotatedGrid(float offset, F&& f)
{
    // The 0.3 radian rotation makes consecutive samples cross rows and columns instead of walking
    // memory in order.
    const float c = std::cos(0.3f), s = std::sin(0.3f);
    for (int j = 0; j < kSide; ++j)
        for (int i = 0; i < kSide; ++i) {
            // Samples are 2.7 pixels apart, so the grid spans about 2700 pixels on each side.
            const float u = static_cast<float>(i) * 2.7f, v = static_cast<float>(j) * 2.7f;
            // With offset 0, x stays within about 703 to 4076 and y within 0 to 3373, inside the
            // 6000 x 4000 image; with -9000, x runs from about -8297 to -4924 and y from -9000 to
            // -5627, so every sample needs wrapping.
            f(offset + u * c - v * s + 1500.0f, offset + u * s + v * c);
        }
}

void BM_RGB16BilinearShort(benchmark::State& state)
{
    const auto& src = sourceImage<std::uint16_t>();
    for (auto _ : state) {
        // The channel sum only feeds DoNotOptimize; unsigned wraparound on this total does no
        // harm.
        std::uint32_t acc = 0;
        rotatedGrid(0.0f, [&](float x, float y) {
            std::uint16_t r, g, b;
            MP_SampleRGB16BilinearShort(x, y, kWidth, kHeight, src.data(), &r, &g, &b);
            acc += r + g + b;
        });
        benchmark::DoNotOptimize(acc);
    }
    // Items are samples: 1000 x 1000 = 1,000,000 per iteration.
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
// Without UseRealTime, CPU time is reported; these cases run on the calling thread only.
BENCHMARK(BM_RGB16BilinearShort)->Unit(benchmark::kMillisecond);

void BM_RGB16Bilinear(benchmark::State& state)
{
    const auto& src = sourceImage<std::uint16_t>();
    for (auto _ : state) {
        float acc = 0.0f;
        rotatedGrid(0.0f, [&](float x, float y) {
            const MP_float3 v = MP_SampleRGB16Bilinear(x, y, kWidth, kHeight, src.data());
            acc += v.r + v.g + v.b;
        });
        benchmark::DoNotOptimize(acc);
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_RGB16Bilinear)->Unit(benchmark::kMillisecond);

void BM_RGB16BilinearWrapInt(benchmark::State& state)
{
    const auto& src = sourceImage<std::uint16_t>();
    for (auto _ : state) {
        int acc = 0;
        rotatedGrid(-9000.0f, [&](float x, float y) {
            int r, g, b;
            MP_SampleRGB16BilinearWrapInt(x, y, kWidth, kHeight, src.data(), &r, &g, &b);
            acc += r + g + b;
        });
        benchmark::DoNotOptimize(acc);
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_RGB16BilinearWrapInt)->Unit(benchmark::kMillisecond);

void BM_RGB24BilinearWrapFmod(benchmark::State& state)
{
    const auto& a = sourceImage<std::uint8_t>();
    for (auto _ : state) {
        // The accumulators restart at zero each iteration; the sampler adds into them through the
        // pointer, and the same image is passed for both inputs.
        MP_SampleAccumulators acc{0, 0, 0, 0, 0};
        rotatedGrid(-9000.0f, [&](float x, float y) { MP_SampleRGB24BilinearWrapFmod(x, y, kWidth, kHeight, a.data(), a.data(), &acc); });
        benchmark::DoNotOptimize(acc);
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_RGB24BilinearWrapFmod)->Unit(benchmark::kMillisecond);

void BM_RGB16NearestInt(benchmark::State& state)
{
    const auto& src = sourceImage<std::uint16_t>();
    for (auto _ : state) {
        int acc = 0;
        rotatedGrid(0.0f, [&](float x, float y) {
            int r, g, b;
            MP_SampleRGB16NearestInt(x, y, kWidth, kHeight, src.data(), &r, &g, &b);
            acc += r + g + b;
        });
        benchmark::DoNotOptimize(acc);
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_RGB16NearestInt)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
