// Resampling of a 24-megapixel RGB16 image: bilinear downscale by 3 and area average by 4, on
// the task pool and on one thread.

#include "bench/BenchNoise.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_Resample.h"

#include <QThread>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// 6000 x 4000 x 3 = 72,000,000 samples, created once and shared by all four cases.
const std::vector<std::uint16_t>& sourceImage()
{
    static const std::vector<std::uint16_t> src = MP_BenchNoise16(static_cast<std::size_t>(kWidth) * kHeight * 3);
    return src;
}

using ResampleFn = int (*)(float, float, float, float, float, float, float, float, float, const std::uint16_t*,
                           std::uint16_t*);

// Sets the worker count (screen 0 x 0), then sizes the destination by integer division: factor 3
// gives 2000 x 1333, and factor 4 gives 1500 x 1000.
void runResample(benchmark::State& state, ResampleFn fn, int factor, int workers)
{
    MP_SettingsSetWorkersAndScreen(workers, 0, 0);
    const auto& src = sourceImage();
    const int dw = kWidth / factor, dh = kHeight / factor;
    std::vector<std::uint16_t> dst(static_cast<std::size_t>(dw) * dh * 3);
    for (auto _ : state) {
        // Passes the destination width, the destination height and the width again, then the
        // source size and the whole source rectangle from 0,0; the returned int is not checked.
        fn(static_cast<float>(dw), static_cast<float>(dh), static_cast<float>(dw), kWidth, kHeight, 0, 0, kWidth,
           kHeight, src.data(), dst.data());
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    // Throughput counts source bytes, 72,000,000 x 2 = 144,000,000 per iteration whatever the
    // factor, so the pool and one-thread cases compare directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(src.size() * sizeof(std::uint16_t)));
}

void BM_BilinearDown3Pool(benchmark::State& state)
{
    // The pool case pairs the MP_MT_ function with every worker; the one-thread case below pairs
    // the plain function with one worker.
    runResample(state, MP_MT_ResampleRGB16Bilinear, 3, QThread::idealThreadCount());
}
BENCHMARK(BM_BilinearDown3Pool)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BilinearDown3OneThread(benchmark::State& state)
{
    runResample(state, MP_ResampleRGB16Bilinear, 3, 1);
}
BENCHMARK(BM_BilinearDown3OneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AreaDown4Pool(benchmark::State& state)
{
    runResample(state, MP_MT_ResampleRGB16AreaAverage, 4, QThread::idealThreadCount());
}
BENCHMARK(BM_AreaDown4Pool)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AreaDown4OneThread(benchmark::State& state)
{
    runResample(state, MP_ResampleRGB16AreaAverage, 4, 1);
}
BENCHMARK(BM_AreaDown4OneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
