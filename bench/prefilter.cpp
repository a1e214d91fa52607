// Pre-filter of a 24-megapixel RGB16 image on the task pool: normalisation alone, with the
// box blur, and with the detail-masked blur; and its box blur alone at radius 50.

#include "bench/BenchNoise.h"
#include "engine/core/MP_PreFilter.h"
#include "engine/core/MP_Settings.h"

#include <QThread>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

// 6000 x 4000 = 24,000,000 pixels, each with three 16-bit channels.
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

const std::vector<std::uint16_t>& sourceImage()
{
    static const std::vector<std::uint16_t> src = MP_BenchNoise16(static_cast<std::size_t>(kWidth) * kHeight * 3);
    return src;
}

void runPreFilter(benchmark::State& state, int flags)
{
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 0, 0);
    // The caller's flags are saved and restored after the loop, so one benchmark's flags do not
    // leak into the next.
    const int saved = MP_UI_GetPreFilterFlags();
    MP_UI_SetPreFilterFlags(flags);
    const auto& src = sourceImage();
    std::vector<std::uint16_t> guide(src.size());
    for (auto _ : state) {
        // The 0.25 is the factor the radius comment above BM_PreFilterNormaliseBlur multiplies in.
        MP_MT_PreFilter(0.25f, src.data(), guide.data(), kWidth, kHeight, 6, 6);
        benchmark::DoNotOptimize(guide.data());
        benchmark::ClobberMemory();
    }
    MP_UI_SetPreFilterFlags(saved);
    MP_free_TMcalcColmap();
    // Items are pixels, 24,000,000 per iteration, so the reported rate is pixels per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kWidth) * kHeight);
}

void BM_PreFilterNormalise(benchmark::State& state) { runPreFilter(state, 0x100); }
BENCHMARK(BM_PreFilterNormalise)->Unit(benchmark::kMillisecond)->UseRealTime();

// Radius 0.1 x 4000 x 0.25 = 100 over two passes.
void BM_PreFilterNormaliseBlur(benchmark::State& state) { runPreFilter(state, 0x100 | 0x8000 | 0x20); }
BENCHMARK(BM_PreFilterNormaliseBlur)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PreFilterMaskedBlur(benchmark::State& state) { runPreFilter(state, 0x100 | 0x8000 | 0x20 | 0x10000); }
BENCHMARK(BM_PreFilterMaskedBlur)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PreFilterBoxBlurRadius50(benchmark::State& state)
{
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 0, 0);
    const auto& src = sourceImage();
    std::vector<std::uint16_t> dst(src.size()), tmp(src.size());
    for (auto _ : state) {
        // Radius 50 over the whole source. tmp is a scratch buffer of the same size, and the
        // source is left unchanged.
        MP_MT_PreFilterBoxBlur(50, 1, kWidth, kHeight, src.data(), dst.data(), tmp.data());
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kWidth) * kHeight);
}
BENCHMARK(BM_PreFilterBoxBlurRadius50)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
