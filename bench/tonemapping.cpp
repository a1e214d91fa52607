// The ten local tone-mapping operators on a 24-megapixel 16-bit picture at radius sliders 0.1
// and 0.5 (one of them also on a single worker), through the executor as the program runs them.
// The peers (OpenCV's bilateral filter and Reinhard tone mapping) are in peers/opencv_peers.cpp.
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/core/OpenCLManager.h"
#include "engine/operators/tonemapping/MP_ToneMapFramework.h"

#include <QThread>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int W = 6000;
constexpr int H = 4000;

struct Images {
    std::vector<std::uint16_t> src, dst;
    Images() : src(3 * static_cast<std::size_t>(W) * H), dst(src.size())
    {
        std::mt19937 rng(7);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                std::uint16_t* p = &src[3 * (static_cast<std::size_t>(y) * W + x)];
                const unsigned n = rng() & 0x7ff;
                p[0] = static_cast<std::uint16_t>(std::min(65535u, static_cast<unsigned>(x) * 60000u / W + n));
                p[1] = static_cast<std::uint16_t>(std::min(65535u, static_cast<unsigned>(y) * 60000u / H + n));
                p[2] = static_cast<std::uint16_t>(std::min(65535u, 20000u + n * 8));
            }
    }
};

Images& images()
{
    static Images im;
    return im;
}

// Samples the walk visits for a pixel away from the borders.
double walkSamples(const MP_Params& p)
{
    const MP_ToneMap::MP_JobBlock& j = MP_ToneMap::g_job;
    if (j.radius <= 1)
        return 9.0;
    double n = 0.0;
    for (int ky = -j.radius; ky <= j.radius; ky += j.loopstep) {
        const int hw = std::min<int>(p.lx[500 + ky], j.weightReach);
        n += 2 * hw / j.loopstep + 1;
    }
    return n;
}

void runOperator(benchmark::State& state, const char* key, float radius, int workers)
{
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    MP_SettingsApplyStartValues();
    MP_UI_SetVerbose(0);
    MP_FillScalarTables();
    Images& im = images();
    MP_Params p;
    for (auto _ : state) {
        MP_InitParamsFromSettings(&p, 1.0f);
        p.p[0][0] = radius;
        p.p[1][0] = 0.6f;
        p.p[2][0] = 0.4f;
        const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
        std::copy(curve, curve + 12, p.p[5]);
        p.p[6][1] = 100.0f;
        OpenCLManager::getInstance()->executeKernel(key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f,
                                                    false, false);
        benchmark::DoNotOptimize(im.dst.data());
    }
    state.counters["neighbours"] = walkSamples(p);
    state.counters["radius"] = MP_ToneMap::g_job.radius;
    state.counters["step"] = MP_ToneMap::g_job.loopstep;
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * W * H);
}

const char* const kKeys[] = {"MP_calcPixelTMmeandiff", "MP_calcPixelTMmeanlog",      "MP_calcPixelTMmeanlin",
                             "MP_calcPixelTMmeanexp",  "MP_calcPixelTMfattal",       "MP_calcPixelTMintense",
                             "MP_calcPixelTMgradlum",  "MP_calcPixelTMconstgradlum", "MP_calcPixelTMsigmoid",
                             "MP_calcPixelTMlummeangrad"};

int registerAll()
{
    const int workers = QThread::idealThreadCount();
    for (const char* key : kKeys)
        for (float radius : {0.1f, 0.5f}) {
            const std::string name = std::string(key + 12) + "/radius" + (radius < 0.3f ? "0.1" : "0.5");
            benchmark::RegisterBenchmark(name.c_str(), runOperator, key, radius, workers)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->Iterations(1);
        }
    benchmark::RegisterBenchmark("TMmeanlin/radius0.1/1worker", runOperator, "MP_calcPixelTMmeanlin", 0.1f, 1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    return 0;
}

const int kRegistered = registerAll();

} // namespace

BENCHMARK_MAIN();
