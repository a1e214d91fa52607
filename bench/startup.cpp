// Engine start-up: the RGB-to-HSV table (2,097,152 entries) that dominates it, by worker count,
// and the whole start-up with the host's worker count.

#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Startup.h"
#include "engine/core/MP_StartupTables.h"

#include <QThread>
#include <benchmark/benchmark.h>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

void BM_InitRGBToHSVTable(benchmark::State& state)
{
    MP_SettingsSetWorkersAndScreen(static_cast<int>(state.range(0)), 1920, 1080);
    for (auto _ : state) {
        MP_InitRGBToHSVTable();
        benchmark::DoNotOptimize(MP_RGBToHSVTable[123456]);
    }
    state.SetItemsProcessed(state.iterations() * MP_RGBTOHSV_LEVELS * MP_RGBTOHSV_LEVELS * MP_RGBTOHSV_LEVELS);
}
BENCHMARK(BM_InitRGBToHSVTable)->Arg(1)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UIInit(benchmark::State& state)
{
    const int workers = QThread::idealThreadCount();
    for (auto _ : state) {
        // Start-up prints a few lines each time; keep them out of the report.
        std::fflush(stdout);
        const int saved = dup(1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        const int r = MP_UI_Init("/textures/", workers, 1920, 1080);
        std::fflush(stdout);
        dup2(saved, 1);
        close(null);
        close(saved);
        benchmark::DoNotOptimize(r);
    }
    MP_UI_Release();
}
BENCHMARK(BM_UIInit)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
