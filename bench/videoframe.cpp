// Video frame operations: the ring filter by mode and ring length, the before/after split, and the
// heat map of the overlay rows.

#include "bench/BenchNoise.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_Overlay.h"
#include "engine/image/MP_VideoFrame.h"

#include <QThread>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

// Three 16-bit values per pixel, so a 960 x 540 frame is 1,555,200 values. The count is widened to
// size_t before the multiply, so large frames do not overflow int.
std::vector<std::uint16_t> noise(int w, int h, std::uint32_t seed)
{
    return MP_BenchNoise16(static_cast<std::size_t>(w) * h * 3, seed);
}

// Each frame is seeded 100 + k, so no two frames in the ring are equal. The output buffer is
// seeded 7. framePointers is filled only after frames is complete and holds each frame's buffer
// address, so frames must not change size afterwards.
struct Ring {
    int w, h;
    std::vector<std::vector<std::uint16_t>> frames;
    std::vector<std::uint16_t*> framePointers;
    std::vector<std::uint16_t> out;
    Ring(int width, int height, int count) : w(width), h(height), out(noise(width, height, 7))
    {
        for (int k = 0; k < count; ++k)
            frames.push_back(noise(w, h, 100u + static_cast<std::uint32_t>(k)));
        for (auto& f : frames)
            framePointers.push_back(f.data());
    }
};

// 960 x 540 frames, 25 in the ring; argument: mode.
void BM_RingFilter(benchmark::State& state)
{
    // The worker count is set before every run, so each mode sees the same thread pool.
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 0, 0);
    // A static ring is built once, on the first mode's call and before its timing loop. All eleven
    // modes share it, and its setup is never timed.
    static Ring ring(960, 540, 25);
    const int mode = static_cast<int>(state.range(0));
    for (auto _ : state) {
        MP_MT_CalcVideoFrameRingFilter(ring.framePointers.data(), ring.out.data(), ring.w, ring.h, 0, 25, mode);
        // Keeps the writes to ring.out from being dropped as unused.
        benchmark::ClobberMemory();
    }
    // Counts pixels, not values: 960 x 540 = 518,400 items per pass.
    state.SetItemsProcessed(state.iterations() * ring.w * ring.h);
}
// Runs modes 1 to 11, one benchmark each.
BENCHMARK(BM_RingFilter)->DenseRange(1, 11)->Unit(benchmark::kMillisecond);

// The longest ring: 1,000 small frames; argument: mode.
void BM_RingFilterThousandFrames(benchmark::State& state)
{
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 0, 0);
    // 1,000 frames of 160 x 90 x 3 values at 2 bytes is 86,400 bytes each, about 86 MB in all. The
    // buffers are built once, as in BM_RingFilter.
    static Ring ring(160, 90, 1000);
    const int mode = static_cast<int>(state.range(0));
    for (auto _ : state) {
        MP_MT_CalcVideoFrameRingFilter(ring.framePointers.data(), ring.out.data(), ring.w, ring.h, 0, 1000, mode);
        benchmark::ClobberMemory();
    }
}
// Only modes 1, 8 and 11 are run on the long ring.
BENCHMARK(BM_RingFilterThousandFrames)->Arg(1)->Arg(8)->Arg(11)->Unit(benchmark::kMillisecond);

void BM_SplitView(benchmark::State& state)
{
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 0, 0);
    const int w = 1920, h = 1080;
    const auto before = noise(w, h, 1);
    auto frame = noise(w, h, 2);
    const int mode = static_cast<int>(state.range(0));
    for (auto _ : state) {
        MP_MT_CalcVideoSplitView(before.data(), frame.data(), w, h, mode);
        benchmark::ClobberMemory();
    }
}
// Runs modes 1 and 2.
BENCHMARK(BM_SplitView)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_HeatMapRows(benchmark::State& state)
{
    const int w = 1920, h = 1080;
    const auto image = noise(w, h, 3);
    std::vector<std::uint16_t> out(image.size());
    OverlayObject rec{w, h, image.data(), nullptr, nullptr, out.data(), nullptr};
    for (auto _ : state) {
        // Passes rows 0 to h, the whole image in one call. No worker count is set in this
        // benchmark.
        MP_CalcFalseColorHeatmap(&rec, 0, h);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HeatMapRows)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
