// The selective painter's effect pass on the 24-megapixel picture, one worker and all of them:
// one brush-square call (radius 100 pixels) with all fifteen effect slots on, in milliseconds,
// as the painter makes it for every brush position; and single slots over the whole picture
// beside a copy of the same picture on the same workers (counter engine_per_copy). The OpenCV
// comparison is bench/peers/opencv_painter_effects.cpp.
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "dormant/engine/MP_PainterEffects.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"

#include <QThread>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

struct Case {
    const char* name;
    int slot;  // -1: all fifteen in a brush square
};

const Case kCases[] = {
    {"brush square, all slots", -1}, {"Blur", SP_BLUR},       {"Contrast", SP_CONTRAST},
    {"ColorIntensity", SP_COLORINTENSITY}, {"Beauty", SP_BEAUTY}, {"Sharpen", SP_SHARPEN},
};

// Arguments: case index, workers (0: all).
void BM_PainterEffects(benchmark::State& state)
{
    const Case& c = kCases[state.range(0)];
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    MP_UI_SetVerbose(0);
    MP_FillScalarTables();
    std::vector<std::uint16_t> unprocessed(im.src.rbegin(), im.src.rend());
    std::vector<std::uint16_t> mask(static_cast<std::size_t>(W) * H);
    for (std::size_t i = 0; i < mask.size(); ++i)
        mask[i] = im.src[3 * i + 1];

    SPEffectData d{};
    d.width = W;
    d.height = H;
    d.mask_width = W;
    d.mask_height = H;
    d.unprocessed = unprocessed.data();
    d.processed = im.src.data();
    d.result = im.dst.data();
    d.brush_x = -1;
    d.brush_y = -1;
    for (int k = 0; k < SP_EFFECT_SLOTS; ++k) {
        if (c.slot >= 0 && k != c.slot)
            continue;
        d.effect_mask[k] = mask.data();
        d.effect_active[k] = 1;
        d.effect_strength[k] = 0.6f;
    }
    if (c.slot < 0) {
        d.brush_x = W / 2;
        d.brush_y = H / 2;
        d.brush_radius = 100.0f / 707.0f + 1e-6f;
    }
    MP_UI_CalcSPEffects(&d, SP_FLAG_EFFECTS);  // the scratch plane grows once, as in the painter

    double ours = 0.0, copies = 0.0;
    for (auto _ : state) {
        const double engine = benchref::timed([&] { MP_UI_CalcSPEffects(&d, SP_FLAG_EFFECTS); });
        ours += engine;
        if (c.slot >= 0)
            copies += benchref::timedCopy(im.src.data(), im.dst.data(), static_cast<std::size_t>(W) * 6, H);
        state.SetIterationTime(engine);
    }
    if (c.slot >= 0)
        benchref::peerCounters(state, ours, copies, "copy");
    else
        state.counters["engine_ms"] = ours / static_cast<double>(state.iterations()) * 1000.0;
    MP_FreeSPScratchPlane();
    state.SetLabel(std::string(c.name) + ", workers " + std::to_string(workers));
}
BENCHMARK(BM_PainterEffects)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(kCases)) - 1, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

} // namespace

BENCHMARK_MAIN();
