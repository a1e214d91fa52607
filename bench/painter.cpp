// The selective painter's engine on the 24-megapixel picture, one worker and all of them, each
// beside a copy of the same picture on the same workers measured in the same run
// (counter engine_per_copy): the mask display, paste 1, the brush shape (rays and region, sizes
// 0.05 and 0.5), the brush's add stroke and blur, a click on a cached prepared copy and the
// preparation itself. The OpenCV comparison is bench/peers/opencv_painter.cpp.
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "dormant/engine/MP_PainterBrush.h"
#include "dormant/engine/MP_PainterMasks.h"
#include "dormant/engine/MP_PainterPick.h"
#include "engine/core/MP_NeighbourSettings.h"
#include "engine/core/MP_Settings.h"

#include <QThread>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

enum Kind { Display, Paste, Shape, Stroke, BrushBlur, Click, Prepare };

struct Case {
    const char* name;
    Kind kind;
    int arg;  // brush type or preparation type
    float size;
};

const Case kCases[] = {
    {"display", Display, 0, 0.0f},       {"paste max", Paste, 1, 0.0f},     {"rays 0.05", Shape, 1, 0.05f},
    {"rays 0.5", Shape, 1, 0.5f},        {"region 0.05", Shape, 2, 0.05f},  {"region 0.5", Shape, 2, 0.5f},
    {"add stroke 0.5", Stroke, 2, 0.5f}, {"brush blur 0.5", BrushBlur, 2, 0.5f}, {"cached click", Click, 0, 0.0f},
    {"preparation colour", Prepare, 1, 0.0f},
};

// Arguments: case index, workers (0: all).
void BM_Painter(benchmark::State& state)
{
    const Case& c = kCases[state.range(0)];
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    MP_UI_SetVerbose(0);
    std::vector<std::uint16_t> mask(static_cast<std::size_t>(W) * H), other(mask.size());
    for (std::size_t i = 0; i < mask.size(); ++i) {
        mask[i] = im.src[3 * i];
        other[i] = im.src[3 * i + 1];
    }
    std::vector<std::uint32_t> display(mask.size());
    if (c.kind == Stroke || c.kind == BrushBlur)
        MP_UI_CalcSPBrushShape(c.arg, W / 2, H / 2, W, H, im.src.data(), c.size, 1.0f, 0.3f, 0.3f);
    if (c.kind == Click) {
        MP_UI_ReleaseCreateMaskBuffer();
        MP_UI_CreateMaskAtPos(0, 0, W / 2, H / 2, W, H, mask.data(), im.src.data(), 0.3f);
    }

    double ours = 0.0, copies = 0.0;
    for (auto _ : state) {
        if (c.kind == Prepare)
            MP_UI_ReleaseCreateMaskBuffer();
        const double engine = benchref::timed([&] {
            switch (c.kind) {
            case Display:
                MP_MT_CalcSPGrey16ToARGB32(W, H, 0, 0, W, H, W, H, mask.data(), display.data(), 1, 1.0f, 255, 128, 64);
                break;
            case Paste:
                MP_MT_CalcSPGrey16PasteBoolean(c.arg, W, H, other.data(), mask.data());
                break;
            case Shape:
                MP_UI_CalcSPBrushShape(c.arg, W / 2, H / 2, W, H, im.src.data(), c.size, 1.0f, 0.3f, 0.3f);
                break;
            case Stroke:
                MP_UI_CalcSPBrushAdd(W / 2, H / 2, W, H, mask.data());
                break;
            case BrushBlur:
                MP_UI_CalcSPBrushBlur(W / 2, H / 2, W, H, mask.data());
                break;
            case Click:
                MP_UI_CreateMaskAtPos(0, 0, W / 2, H / 2, W, H, mask.data(), im.src.data(), 0.3f);
                break;
            case Prepare:
                MP_UI_AllocCreateMaskBuffer(W, H, im.src.data(), c.arg);
                break;
            }
        });
        copies += benchref::timedCopy(im.src.data(), im.dst.data(), static_cast<std::size_t>(W) * 6, H);
        ours += engine;
        state.SetIterationTime(engine);
    }
    MP_UI_ReleaseCreateMaskBuffer();
    benchref::peerCounters(state, ours, copies, "copy");
    state.SetLabel(std::string(c.name) + ", workers " + std::to_string(workers));
}
BENCHMARK(BM_Painter)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(kCases)) - 1, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

} // namespace

BENCHMARK_MAIN();
