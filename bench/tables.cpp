// Builds of the shared 65,536-entry tables on the task pool, by worker count.

#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// Applies range(0) as the worker count; the screen size stays fixed at 1920x1080 so only the
// workers vary between runs.
void setWorkers(const benchmark::State& state)
{
    MP_SettingsSetWorkersAndScreen(static_cast<int>(state.range(0)), 1920, 1080);
}

// Registers the worker counts 1, 4, 8 and 16 as range(0) for every table benchmark, timed by wall
// clock because the fill is spread over worker threads.
void WorkerArgs(benchmark::internal::Benchmark* b)
{
    for (int w : {1, 4, 8, 16})
        b->Arg(w);
    b->Unit(benchmark::kMicrosecond)->UseRealTime();
}

void BM_CalcPowTable(benchmark::State& state)
{
    setWorkers(state);
    float x = 0.0f;
    for (auto _ : state) {
        x = x < 0.5f ? 0.7f : 0.3f;  // alternate so the cache never skips the fill
        MP_CalcPowTable(x);
        benchmark::DoNotOptimize(MP_PowTable[12345]);
    }
    // Each build counts as 65,536 items, so the items/s figure is table entries per second.
    state.SetItemsProcessed(state.iterations() * 65536);
}
BENCHMARK(BM_CalcPowTable)->Apply(WorkerArgs);

void BM_CalcInvPowTable(benchmark::State& state)
{
    setWorkers(state);
    float a = 0.0f;
    for (auto _ : state) {
        // The exponent alternates between 0.7 and 0.3 for the same reason as in the pow table,
        // while the first argument stays 2.2.
        a = a < 0.5f ? 0.7f : 0.3f;
        MP_CalcInvPowTable(2.2f, a);
        benchmark::DoNotOptimize(MP_InvPowTable[12345]);
    }
    state.SetItemsProcessed(state.iterations() * 65536);
}
BENCHMARK(BM_CalcInvPowTable)->Apply(WorkerArgs);

void BM_CalcCurveTable(benchmark::State& state)
{
    setWorkers(state);
    for (auto _ : state) {
        MP_CalcCurveTable(0.3f);
        benchmark::DoNotOptimize(MP_CurveTable[12345]);
    }
    state.SetItemsProcessed(state.iterations() * 65536);
}
BENCHMARK(BM_CalcCurveTable)->Apply(WorkerArgs);

void BM_SplineTableRow3(benchmark::State& state)
{
    setWorkers(state);
    MP_Params p;
    // All of p is zeroed first, so only the twelve values copied into the start of row 3 differ
    // from zero.
    std::memset(&p, 0, sizeof p);
    const float pts[12] = {0.0f, 0.05f, 0.15f, 0.1f, 0.35f, 0.3f, 0.6f, 0.75f, 0.85f, 0.9f, 1.0f, 0.95f};
    std::memcpy(p.p[3], pts, sizeof pts);
    TaskFuncParams tp{};
    tp.params = &p;
    for (auto _ : state) {
        // The worker count goes to MP_MT_RunTableParts directly, besides being set in the settings
        // by setWorkers.
        MP_MT_RunTableParts(MP_TaskSplineLUTRow3, &tp, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(MP_SplineTable[12345]);
    }
    state.SetItemsProcessed(state.iterations() * 65536);
}
BENCHMARK(BM_SplineTableRow3)->Apply(WorkerArgs);

void BM_SineLUT(benchmark::State& state)
{
    setWorkers(state);
    TaskFuncParams tp{};
    for (auto _ : state) {
        MP_MT_RunTableParts(MP_TaskSineLUT, &tp, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(MP_WorkTable[12345]);
    }
    state.SetItemsProcessed(state.iterations() * 65536);
}
BENCHMARK(BM_SineLUT)->Apply(WorkerArgs);

} // namespace

BENCHMARK_MAIN();
