// The panorama view and the thumbnail views at the screen size of a 4K display, with the
// previews and the polar remap that run per mouse move or per texture operator.

#include "engine/core/MP_Settings.h"
#include "engine/image/MP_Panorama.h"
#include "engine/image/MP_PreviewRender.h"
#include "engine/image/MP_ViewRender.h"

#include <QThread>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

// A 3840 x 2160 screen: the panorama viewer is about twice as wide as high, both sides rounded
// down to multiples of 32; the thumbnail view fills the screen.
constexpr int kScreenWidth = 3840;
// The panorama source below is exactly twice as wide as high (8192 x 4096), with three 16-bit
// samples per pixel.
constexpr int kScreenHeight = 2160;
constexpr int kPanoViewWidth = 3840;
constexpr int kPanoViewHeight = 1920;
constexpr int kPanoWidth = 8192;
constexpr int kPanoHeight = 4096;
constexpr int kPhotoWidth = 6000;
constexpr int kPhotoHeight = 4000;

// Builds w x h pixels of three 16-bit samples each from a 32-bit linear congruential generator;
// each sample takes the upper 16 bits of the state, and the same seed always gives the same
// picture.
std::vector<std::uint16_t> noise(int w, int h, std::uint32_t seed)
{
    // The product is taken in size_t, so the element count never overflows int for any sizes
    // passed.
    std::vector<std::uint16_t> v(static_cast<std::size_t>(w) * h * 3);
    for (auto& x : v) {
        seed = seed * 1664525u + 1013904223u;
        x = static_cast<std::uint16_t>(seed >> 16);
    }
    return v;
}

const std::vector<std::uint16_t>& panorama()
{
    // Built once, on the first call, and kept for the whole run, so each benchmark pays for
    // generation before its timed loop and never inside it.
    static const auto v = noise(kPanoWidth, kPanoHeight, 7);
    return v;
}

const std::vector<std::uint16_t>& photo()
{
    static const auto v = noise(kPhotoWidth, kPhotoHeight, 9);
    return v;
}

// Worker count and screen size are global settings, so every benchmark sets them again before its
// loop rather than relying on an earlier one.
void useAllWorkers() { MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), kScreenWidth, kScreenHeight); }

// Arg: pitch in hundredths of a radian (0 on the horizon, 120 near the pole with many exact blocks).
void BM_PanoramaView(benchmark::State& state)
{
    useAllWorkers();
    const auto& pano = panorama();
    std::vector<std::uint32_t> view(static_cast<std::size_t>(kPanoViewWidth) * kPanoViewHeight);
    // The argument is in hundredths of a radian, so 120 gives a pitch of 1.2.
    const float pitch = static_cast<float>(state.range(0)) * 0.01f;
    float yaw = 0.0f;
    for (auto _ : state) {
        MP_UI_CalcPanoramaView(yaw, pitch, 1.0f, kPanoViewWidth, kPanoViewHeight, kPanoViewWidth, kPanoWidth,
                               kPanoHeight, pano.data(), view.data());
        // Advancing the yaw by 0.01 per iteration makes each frame a different view, as during a
        // drag.
        yaw += 0.01f;
        // Together with ClobberMemory, this keeps the compiler from discarding the writes to the
        // view as unused.
        benchmark::DoNotOptimize(view.data());
        benchmark::ClobberMemory();
    }
    // Items are output pixels: 3840 x 1920 = 7,372,800 per iteration.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(view.size()));
}
BENCHMARK(BM_PanoramaView)->Arg(0)->Arg(120)->Unit(benchmark::kMillisecond)->UseRealTime();

// Arg: 0 plain, 1 gamma, 2 clip marks.
void BM_ThumbnailViewRGB16(benchmark::State& state)
{
    useAllWorkers();
    const auto& src = photo();
    std::vector<std::uint32_t> view(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
    const int variant = static_cast<int>(state.range(0));
    // Clip marks are a global switch: only variant 2 turns them on, and the call after the loop
    // turns them off so later cases run plain.
    MP_UI_SetShowLimits(variant == 2 ? 1 : 0);
    for (auto _ : state) {
        // The source rectangle starts at 0,0 and is 6000 wide and 3600 high (0.9 x 4000), so the
        // 6000 x 4000 photo is never read to its last rows; the last argument enables gamma for
        // variant 1 only.
        MP_UI_CalcARGB32ViewFromRGB16(kScreenWidth, kScreenHeight, kScreenWidth, kPhotoWidth, kPhotoHeight, 0, 0,
                                      kPhotoWidth, kPhotoHeight * 0.9f, src.data(), view.data(), variant == 1);
        benchmark::DoNotOptimize(view.data());
        benchmark::ClobberMemory();
    }
    MP_UI_SetShowLimits(0);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(view.size()));
}
BENCHMARK(BM_ThumbnailViewRGB16)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CompareView(benchmark::State& state)
{
    useAllWorkers();
    const auto& src = photo();
    std::vector<std::uint32_t> view(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
    for (auto _ : state) {
        // The same photo is passed as both compared images.
        MP_UI_CalcCompareView(kScreenWidth, kScreenHeight, view.data(), kPhotoWidth, kPhotoHeight, src.data(),
                              src.data(), 1, 0, 0.3f, 0.0f, 0.6f, 1.0f, 0, 0.2f, 0.8f, 3, 1);
        benchmark::DoNotOptimize(view.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(view.size()));
}
BENCHMARK(BM_CompareView)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PolarDistortion(benchmark::State& state)
{
    useAllWorkers();
    constexpr int w = 2048, h = 2048;
    auto img = noise(w, h, 3);
    for (auto _ : state) {
        // Input and output are the same buffer, so each iteration remaps the previous iteration's
        // result rather than the original noise.
        MP_MT_CalcPolarDistortion(w, h, img.data(), img.data(), 0.6f, 0.3f, 0.0f, 0.5f, 0.5f, 1);
        benchmark::DoNotOptimize(img.data());
        benchmark::ClobberMemory();
    }
    // Items are 2048 x 2048 = 4,194,304 pixels per iteration.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(w) * h);
}
BENCHMARK(BM_PolarDistortion)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
