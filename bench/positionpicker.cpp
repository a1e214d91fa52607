// Position picker view at the picker's label size, by mode, drawn over a scaled source picture.

#include "bench/BenchNoise.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_PositionPicker.h"

#include <QThread>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

// A 1600 x 1067 RGB16 source is scaled into a 300 x 200 view.
constexpr int kSourceWidth = 1600;
constexpr int kSourceHeight = 1067;
constexpr int kViewWidth = 300;
constexpr int kViewHeight = 200;

const std::vector<std::uint16_t>& sourcePicture()
{
    // The noise is built on the first call and reused by every picker mode.
    static const std::vector<std::uint16_t> src = MP_BenchNoise16(static_cast<std::size_t>(kSourceWidth) * kSourceHeight * 3, 99);
    return src;
}

// Argument: picker kind 0 point, 1 line, 2 triangle, 3 curve, 4 colour wheel.
void BM_PositionPickerView(benchmark::State& state)
{
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 0, 0);
    // mode != 4 is true for the four geometric pickers. Exactly one of the mode == flags is true
    // for each mode.
    const int mode = static_cast<int>(state.range(0));
    const float geometry[12] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 0.9f};
    std::vector<std::uint32_t> out(static_cast<std::size_t>(kViewWidth) * kViewHeight);
    const auto& src = sourcePicture();
    for (auto _ : state) {
        MP_UI_DrawPositionPickerView(kSourceWidth, kSourceHeight, src.data(), kViewWidth, kViewHeight, out.data(),
                                     geometry, 0x2E00, 0x2E00, 0x2E00, true, mode != 4, mode == 0, mode == 1,
                                     mode == 2, mode == 3, mode == 4, 0, 5, true);
        // These two calls keep the drawing into out from being optimised away as unused.
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
// One run per picker kind, 0 to 4, timed in microseconds.
BENCHMARK(BM_PositionPickerView)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
