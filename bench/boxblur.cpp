// Box blurs of a 24-megapixel RGB16 image (radius 50, one and three passes; with its own and
// with the caller's scratch image) and of a 16-bit plane of the same size, on the task pool.

#include "bench/BenchNoise.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_BoxBlur.h"

#include <QThread>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

// 6000 × 4000 is 24 megapixels.
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

std::vector<std::uint16_t> noise(std::size_t n) { return MP_BenchNoise16(n); }

void BM_BlurRGB16Radius50(benchmark::State& state)
{
    // Every benchmark here uses all cores before it fills its buffers.
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 0, 0);
    const int passes = static_cast<int>(state.range(0));
    // Three samples per pixel give 72,000,000 samples, or 144 MB.
    const auto src = noise(static_cast<std::size_t>(kWidth) * kHeight * 3);
    std::vector<std::uint16_t> dst(src.size());
    for (auto _ : state) {
        // The kernel size grows with the passes: 50 for one pass and 150 for three.
        MP_MT_BlurRGB16KernelSize(50 * passes, passes, kWidth, kHeight, src.data(), dst.data(), 6, 6);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    // Bytes are counted once per pass. Three passes count 3 × 144 MB per iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * passes *
                            static_cast<std::int64_t>(src.size() * sizeof(std::uint16_t)));
}
BENCHMARK(BM_BlurRGB16Radius50)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with the caller's scratch image: no fresh 144 MB to fault in on every call.
void BM_BlurRGB16Radius50WithBuffer(benchmark::State& state)
{
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 0, 0);
    const auto src = noise(static_cast<std::size_t>(kWidth) * kHeight * 3);
    std::vector<std::uint16_t> dst(src.size()), scratch(src.size());
    for (auto _ : state) {
        // The scratch image is allocated and first touched outside the loop, then reused on each
        // call.
        MP_MT_BlurRGB16KernelSizeWithBuffer(50, 1, kWidth, kHeight, src.data(), dst.data(), 6, 6, scratch.data());
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(src.size() * sizeof(std::uint16_t)));
}
BENCHMARK(BM_BlurRGB16Radius50WithBuffer)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BlurGrey16Radius50(benchmark::State& state)
{
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 0, 0);
    // One plane is 24,000,000 samples, or 48 MB.
    const auto src = noise(static_cast<std::size_t>(kWidth) * kHeight);
    std::vector<std::uint16_t> dst(src.size());
    for (auto _ : state) {
        MP_MT_BlurUnsignedShortBufferKernelSize(50, 1, kWidth, kHeight, src.data(), dst.data(), 2, 2);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(src.size() * sizeof(std::uint16_t)));
}
BENCHMARK(BM_BlurGrey16Radius50)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
