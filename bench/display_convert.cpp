// Display conversion of a 24-megapixel RGB16 image against a plain copy of the same bytes.

#include "bench/BenchNoise.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_DisplayConvert.h"

#include <QThread>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// The picture is 6000 x 4000, so 24,000,000 pixels of three 16-bit channels each.
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// Built once on the first call as a function-local static and shared by both benchmarks, so the
// conversion and the copy read the same 72,000,000 values.
std::vector<std::uint16_t>& sourceImage()
{
    static std::vector<std::uint16_t> src = MP_BenchNoise16(static_cast<std::size_t>(kWidth) * kHeight * 3);
    return src;
}

void BM_RGB16ToARGB32(benchmark::State& state)
{
    // The conversion gets every thread the platform reports; the memcpy below runs on the calling
    // thread only.
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 0, 0);
    const auto& src = sourceImage();
    std::vector<std::uint32_t> dst(static_cast<std::size_t>(kWidth) * kHeight);
    for (auto _ : state) {
        MP_MT_RGB16ToARGB32(kWidth, kHeight, src.data(), dst.data());
        // DoNotOptimize and ClobberMemory keep the compiler from dropping the writes to dst, which
        // nothing else reads.
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    // Counts source bytes, 72,000,000 x 2 = 144,000,000 per iteration, the same figure as the
    // copy, so the two throughputs compare directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(src.size() * sizeof(std::uint16_t)));
}
BENCHMARK(BM_RGB16ToARGB32)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MemcpyRGB16(benchmark::State& state)
{
    const auto& src = sourceImage();
    std::vector<std::uint16_t> dst(src.size());
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size() * sizeof(std::uint16_t));
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(src.size() * sizeof(std::uint16_t)));
}
BENCHMARK(BM_MemcpyRGB16)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
