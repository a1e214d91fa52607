// The edge-field operators (Kirlian glow, fire, smoke, soft and fluid Kirlian) on the
// 24-megapixel 16-bit picture of the operator benchmarks, one worker and all of them, at their
// catalogue defaults; beside them the pre-passes they run (smoothing, local contrast) timed
// alone, their own edge-field stage (luminance, edge pass, blur) and a banded copy. There is
// no close peer.
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_BoxBlur.h"
#include "engine/operators/artistic/MP_Kirlian.h"

#include <QThread>
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

struct Case {
    const char* key;   // null: the edge-field stage alone
    const char* label;
    std::vector<float> sliders;
    float colour[3];
    int layerRow;
};

const Case kCases[] = {
    {"MP_calcPixelKirlian", "Kirlian", {0.4f, 0.5f, 0.35f, 1.0f, 1.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f}, 8},
    {"MP_calcPixelFire", "Fire", {0.25f, 0.5f, 0.4f, 0.5f, 0.5f, 0.5f, 0.0f}, {0.7f, 0.22f, 0.05f}, 8},
    {"MP_calcPixelSmoke", "Smoke", {0.25f, 0.5f, 0.75f, 0.5f, 0.4f, 0.7f, 0.0f}, {0.1f, 0.1f, 0.1f}, 8},
    {"MP_calcPixelSoftKirlian", "SoftKirlian", {0.4f, 0.495f, 0.25f}, {0, 0, 0}, 3},
    {"MP_calcPixelFluidKirlian", "FluidKirlian", {0.35f, 0.748f, 0.95f}, {0, 0, 0}, 3},
    // Kirlian's smoothing pre-pass and the fire and smoke local-contrast pre-pass, alone.
    {"MP_calcPixelImageSmooth", "Kirlian pre-pass (smoothing)", {0.1f, 0.4f}, {0, 0, 0}, 3},
    {"MP_calcPixelLocalContrast", "fire and smoke pre-pass (local contrast)", {0.2f, 0.0f}, {0, 0, 0}, 3},
    {nullptr, "edge-field stage (luminance, edge pass, blur G = 10)", {}, {0, 0, 0}, 0},
};

MP_Params record(const Case& c)
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = W;
    p.height = H;
    p.unit_kernel_multiplier = 0.5f;
    for (std::size_t r = 0; r < c.sliders.size(); ++r)
        p.p[r][0] = c.sliders[r];
    if (c.layerRow == 8) {
        p.p[7][2] = c.colour[0];
        p.p[7][3] = c.colour[1];
        p.p[7][4] = c.colour[2];
    } else if (c.layerRow == 3 && c.sliders.size() == 2) {
        for (int i = 0; i < 6; ++i) {
            p.p[2][2 * i] = 0.2f * static_cast<float>(i);
            p.p[2][2 * i + 1] = 1.0f;
        }
    }
    p.p[c.layerRow][1] = 100.0f;
    // The profiles as the operators see them: Kirlian's smoothing makes its own for radius
    // 50 x u, everything else reads the executor's for 25 x u.
    const bool smoothing = c.key && std::strcmp(c.key, "MP_calcPixelImageSmooth") == 0;
    MP_calcKernelShape(smoothing ? 25 : 12, &p);
    return p;
}

void edgeStage(MP_Params* p, std::vector<float>& lum, std::vector<std::uint16_t>& edges)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    MP_Kirlian::MP_KirlianEdgeField(p, W, H, 12, im.src.data(), lum.data(), edges.data());
    MP_MT_BlurRGB16Glow(50, 5, W, H, edges.data(), edges.data(), 6, 6);
}

// Arguments: case index, workers (0: all).
void BM_Kirlian(benchmark::State& state)
{
    const Case& c = kCases[state.range(0)];
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    std::vector<std::uint16_t> copy(im.src.size());
    std::vector<float> lum;
    std::vector<std::uint16_t> edges;
    if (!c.key) {
        lum.resize(static_cast<std::size_t>(W) * H);
        edges.resize(im.src.size());
    }
    double ours = 0.0, reference = 0.0;
    for (auto _ : state) {
        MP_Params p = record(c);
        const double t = benchref::timed([&] {
            if (c.key)
                MP_ExecuteKernelOnCPU(c.key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
            else
                edgeStage(&p, lum, edges);
        });
        ours += t;
        reference += benchref::timedCopy(im.src.data(), copy.data(), static_cast<std::size_t>(W) * 6, H);
        state.SetIterationTime(t);
    }
    benchref::peerCounters(state, ours, reference, "copy");
    state.SetLabel(std::string(c.label) + ", workers " + std::to_string(workers));
}
BENCHMARK(BM_Kirlian)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(kCases)) - 1, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
