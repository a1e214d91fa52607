// The ten local tone-mapping operators on a 24-megapixel 16-bit picture at radius sliders 0.1
// and 0.5 (one of them also on a single worker), through the executor as the program runs them.
// The peers (OpenCV's bilateral filter and Reinhard tone mapping) are in peers/opencv_peers.cpp.
#include "bench/BenchNoise.h"
#include "bench/BenchToneMap.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"

#include <QThread>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// 6000 x 4000 is 24 million pixels; with three channels the picture holds 72,000,000 samples.
constexpr int W = 6000;
constexpr int H = 4000;

std::vector<std::uint16_t>& picture()
{
    // Built on the first call with seed 7 and shared, read-only, by every case.
    static std::vector<std::uint16_t> v = MP_BenchNoise16(static_cast<std::size_t>(W) * H * 3, 7);
    return v;
}

void runOperator(benchmark::State& state, const char* key, float radius, int workers)
{
    // The settings are applied again per case, because the cases differ in worker count; start
    // values come before the scalar tables are filled.
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    MP_SettingsApplyStartValues();
    MP_UI_SetVerbose(0);
    MP_FillScalarTables();
    // Allocated once, outside the timed loop.
    std::vector<std::uint16_t> dst(picture().size());
    MP_Params p;
    for (auto _ : state) {
        MP_BenchRunToneMap(key, radius, W, H, picture().data(), dst.data(), p);
        benchmark::DoNotOptimize(dst.data());
    }
    // Read after the loop, so these counters describe the last run's job.
    state.counters["neighbours"] = MP_BenchToneMapSamples(p);
    state.counters["radius"] = MP_ToneMap::g_job.radius;
    state.counters["step"] = MP_ToneMap::g_job.loopstep;
    // One item per pixel: 24 million per iteration.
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
            // Skipping 12 characters drops "MP_calcPixel": "MP_calcPixelTMmeanlog" at 0.1 becomes
            // "TMmeanlog/radius0.1".
            const std::string name = std::string(key + 12) + "/radius" + (radius < 0.3f ? "0.1" : "0.5");
            benchmark::RegisterBenchmark(name.c_str(), runOperator, key, radius, workers)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->Iterations(1);
        }
    // The single-worker case, to compare against the all-core TMmeanlin at the same radius.
    benchmark::RegisterBenchmark("TMmeanlin/radius0.1/1worker", runOperator, "MP_calcPixelTMmeanlin", 0.1f, 1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    return 0;
}

// Runs at static initialization, so every case is registered before BENCHMARK_MAIN parses the
// arguments.
const int kRegistered = registerAll();

} // namespace

BENCHMARK_MAIN();
