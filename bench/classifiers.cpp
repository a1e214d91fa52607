// Per-key classifier lookups, as the executor and the post-processing chain make them before
// every operator run: each iteration asks about every operator key once.
#include "engine/core/MP_Classifiers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_KernelShape.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
// Keys copied out of the table, as callers hand over their own strings.
const std::vector<std::string>& keys()
{
    // The keys are copied into std::string once. Each lookup then gets a pointer that is not the
    // table's own.
    static const std::vector<std::string> k = [] {
        std::vector<std::string> v;
        for (int i = 0; i < MP_KernelDispatchTableSize; ++i)
            v.emplace_back(MP_KernelDispatchTable[i].key);
        return v;
    }();
    return k;
}

MP_Params* params()
{
    // The record is zeroed, then only the fields below are set. The static unique_ptr keeps it for
    // the whole process.
    static std::unique_ptr<MP_Params> p = [] {
        auto r = std::make_unique<MP_Params>();
        std::memset(r.get(), 0, sizeof(MP_Params));
        r->p[0][0] = 0.5f;
        r->previewscalingfactor = 1.0f;
        r->unit_kernel_multiplier = 1.0f;
        r->kernel_exponent = 4.0f;
        return r;
    }();
    return p.get();
}

template <typename F>
void overAllKeys(benchmark::State& state, F f)
{
    const auto& k = keys();
    for (auto _ : state)
        for (const std::string& key : k)
            benchmark::DoNotOptimize(f(key.c_str()));
    // Items are iterations times keys. For example, 2 iterations over 100 keys count 200.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(k.size()));
}
} // namespace

// Lambdas wrap the lookups that also take the shared params record. The others are passed
// directly.
static void BM_IsKernelActive(benchmark::State& s) { overAllKeys(s, [](const char* k) { return MP_IsKernelActive(k, params()); }); }
static void BM_IsWholeImageKernel(benchmark::State& s) { overAllKeys(s, MP_IsWholeImageKernel); }
static void BM_IsCPUOnlyKernel(benchmark::State& s) { overAllKeys(s, MP_IsCPUOnlyKernel); }
static void BM_IsMaskKernel(benchmark::State& s) { overAllKeys(s, MP_IsMaskKernel); }
static void BM_IsToneMappingKernel(benchmark::State& s) { overAllKeys(s, MP_IsToneMappingKernel); }
static void BM_GetKernelRadius(benchmark::State& s) { overAllKeys(s, [](const char* k) { return MP_GetKernelRadius(k, params()); }); }
static void BM_GetSplineRow(benchmark::State& s) { overAllKeys(s, MP_GetSplineRow); }
static void BM_GetGeometryRow(benchmark::State& s) { overAllKeys(s, MP_GetGeometryRow); }
static void BM_GetLoopstepFactor(benchmark::State& s) { overAllKeys(s, MP_GetLoopstepFactor); }
static void BM_GetPixelPerKernelPack(benchmark::State& s) { overAllKeys(s, [](const char* k) { return MP_GetPixelPerKernelPack(k, params()); }); }
static void BM_FindDispatchEntry(benchmark::State& s) { overAllKeys(s, MP_FindKernelDispatchEntry); }

// Everything the executor asks before one CPU run.
static void BM_ExecutorQuestions(benchmark::State& s)
{
    overAllKeys(s, [](const char* k) {
        // The answers are summed so that no call's result is unused.
        int sum = MP_IsKernelActive(k, params()) + MP_GetGeometryRow(k) + MP_GetSplineRow(k);
        sum += MP_GetKernelRadius(k, params()) + 2 * MP_IsCPUOnlyKernel(k) + MP_IsWholeImageKernel(k);
        // The loopstep factor is scaled by ten and truncated to join the integer sum.
        return sum + static_cast<int>(MP_GetLoopstepFactor(k) * 10.0f);
    });
}

// Every lookup is registered with the library's default settings.
BENCHMARK(BM_IsKernelActive);
BENCHMARK(BM_IsWholeImageKernel);
BENCHMARK(BM_IsCPUOnlyKernel);
BENCHMARK(BM_IsMaskKernel);
BENCHMARK(BM_IsToneMappingKernel);
BENCHMARK(BM_GetKernelRadius);
BENCHMARK(BM_GetSplineRow);
BENCHMARK(BM_GetGeometryRow);
BENCHMARK(BM_GetLoopstepFactor);
BENCHMARK(BM_GetPixelPerKernelPack);
BENCHMARK(BM_FindDispatchEntry);
BENCHMARK(BM_ExecutorQuestions);

BENCHMARK_MAIN();
