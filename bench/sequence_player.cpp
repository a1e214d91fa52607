// One tick of the sequence player for a 1920 x 1080 display: the frame state from the position and
// the blended picture of two 24-megapixel exposures with their weight and ghost maps.

#include "engine/image/MP_ViewRender.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kViewWidth = 1920;
constexpr int kViewHeight = 1080;

struct SExposure {
    std::vector<std::uint16_t> image, weight;
    std::vector<std::int16_t> ghost;
    explicit SExposure(int seed)
        : image(std::size_t(kWidth) * kHeight * 3), weight(std::size_t(kWidth) * kHeight),
          ghost(std::size_t(kWidth) * kHeight)
    {
        for (std::size_t i = 0; i < image.size(); ++i)
            image[i] = std::uint16_t((i * 2654435761u + unsigned(seed)) >> 16);
        std::fill(weight.begin(), weight.end(), std::uint16_t(40000 + seed));
    }
};

void BM_SequencePlayerTick(benchmark::State &state)
{
    static const SExposure a(1), b(2);
    std::vector<std::uint32_t> view(std::size_t(kViewWidth) * kViewHeight);
    const unsigned n = 8, range = n * 255 - 254;
    float position = 0.0f;
    for (auto _ : state) {
        // The frame state as the player derives it.
        position = position >= 1.0f ? 0.0f : position + 0.01f;
        const unsigned v = std::min(unsigned(float(range) * position), range);
        const float fraction = float(v % 255) / 256.0f;
        benchmark::DoNotOptimize(MP_UI_CalcSequencePlayerFrame(
            kWidth, kHeight, a.image.data(), a.weight.data(), a.ghost.data(), b.image.data(), b.weight.data(),
            b.ghost.data(), kViewWidth, kViewHeight, view.data(), fraction, 0.75f, 1, 1));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SequencePlayerTick)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
