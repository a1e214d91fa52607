// Camera-shake sharpening on the 24-megapixel 16-bit picture of the operator benchmarks, with
// one worker and with all of them: the global and per-channel forms at their catalogue
// defaults, the local form at radius 1 and 5.
#include "bench/BenchOperatorPicture.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"

#include <QThread>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

struct Case {
    const char* key;
    float radius;  // row 0
};

// Local radius trunc(p x 9 + 1.05): 0 gives 1, 4/9 gives 5.
const Case kCases[] = {{"MP_calcPixelKernelSharpen", 0.5f},
                       {"MP_calcPixelKernelRGBSharpen", 0.5f},
                       {"MP_calcPixelLocalKernelSharpen", 0.0f},
                       {"MP_calcPixelLocalKernelSharpen", 4.0f / 9.0f}};

MP_Params record(const Case& c)
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = W;
    p.height = H;
    p.p[0][0] = c.radius;
    if (std::string(c.key) == "MP_calcPixelLocalKernelSharpen") {
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.75f;
        p.p[3][0] = 0.5f;
        p.p[4][1] = 100.0f;
    } else {
        const float rows[] = {0.5f, 0.0f, 0.5f, 0.499f, 0.4975f, 0.75f, 0.5f};
        for (int i = 0; i < 7; ++i)
            p.p[i][0] = rows[i];
        p.p[7][1] = 100.0f;
    }
    return p;
}

// Arguments: case index, workers (0: all).
void BM_KernelSharpen(benchmark::State& state)
{
    const Case& c = kCases[state.range(0)];
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = state.range(1) == 0 ? QThread::idealThreadCount() : static_cast<int>(state.range(1));
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    for (auto _ : state) {
        MP_Params p = record(c);
        const auto t0 = std::chrono::steady_clock::now();
        MP_ExecuteKernelOnCPU(c.key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    state.SetLabel(std::string(c.key) + " row0 " + std::to_string(c.radius) + " workers " + std::to_string(workers));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 6 * static_cast<std::int64_t>(W) * H);
}
BENCHMARK(BM_KernelSharpen)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
