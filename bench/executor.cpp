// The kernel executor's own cost per run (record completion, device choice, CPU dispatch) for a
// small and a 24-megapixel image, a striped device run's bookkeeping, and the shared row
// workers (radial weights, luminance plane).
#include "engine/core/MP_Classifiers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_RowWorkers.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLManager.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// Clamps the reported thread count into 1..64: an unknown count (0) gives 1, and 128 gives 64.
int workers()
{
    const unsigned hw = std::thread::hardware_concurrency();
    return hw == 0 ? 1 : (hw > 64 ? 64 : static_cast<int>(hw));
}

// The global set-up runs once per process; every call silences verbose output again, so each
// benchmark can call it first whatever ran before.
void setUp()
{
    static bool done = false;
    if (!done) {
        MP_SettingsSetWorkersAndScreen(workers(), 1920, 1080);
        MP_SettingsApplyStartValues();
        MP_FillScalarTables();
        done = true;
    }
    MP_UI_SetVerbose(0);
}

// Has the driver signature but leaves the pixels alone and reports 0.
int noOpDriver(int, int, unsigned short*, unsigned short*, int, int, MP_Params*) { return 0; }

// An operator that is active with a zero record and may use a device, with a driver that does
// nothing, so only the executor's work is timed.
const char* timedKey()
{
    // The search runs only on the first call, and the found key is cached for later calls; if no
    // entry qualifies, the key stays empty.
    static std::string key;
    if (key.empty()) {
        MP_Params p{};
        p.previewscalingfactor = 1.0f;
        // The same record the benchmarks pass, so the chosen key is active for the record that is
        // later timed.
        p.p[0][0] = 1.0f;
        for (int i = 0; i < MP_KernelDispatchTableSize; ++i) {
            MP_KernelDispatchEntry& e = MP_KernelDispatchTable[i];
            // Takes the first entry with no lead driver that is active, may run on a device, works
            // in stripes and has a radius of exactly 500 for this record.
            if (!e.driverWithLead && MP_IsKernelActive(e.key, &p) && !MP_IsCPUOnlyKernel(e.key)
                && !MP_IsWholeImageKernel(e.key) && MP_GetKernelRadius(e.key, &p) == 500) {
                // Overwrites the driver in the global table, so for the rest of the process this
                // key does nothing whichever benchmark runs it.
                e.driver = noOpDriver;
                key = e.key;
                break;
            }
        }
    }
    return key.c_str();
}

// Stripe buffer creation, stripe execution and release all return at once, so a striped run times
// only the executor's planning, scratch buffer and copies.
class NullDevice : public OpenCLManager {
public:
    int createStripeBuffers(int, const char*, int, int, int, int) override { return 0; }
    int executeStripe(const unsigned short*, int, int, int, unsigned short*, MP_Params*, int) override { return 0; }
    void releaseStripeBuffers() override {}
};

void BM_ExecuteKernelCPU(benchmark::State& state)
{
    setUp();
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    // One buffer serves as both source and destination, filled with 1000 in every channel.
    std::vector<unsigned short> img(3 * static_cast<std::size_t>(w) * h, 1000);
    MP_Params p{};
    p.previewscalingfactor = 1.0f;
    p.p[0][0] = 1.0f;
    const char* key = timedKey();
    OpenCLManager* m = OpenCLManager::getInstance();
    for (auto _ : state)
        benchmark::DoNotOptimize(m->executeKernel(key, w, h, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 0.0f, true, true));
    // Drops the singleton after the loop, so the next user of getInstance starts from a fresh
    // instance.
    OpenCLManager::deleteInstance();
}
BENCHMARK(BM_ExecuteKernelCPU)->Args({64, 48})->Args({6000, 4000})->Unit(benchmark::kMicrosecond);

// The striped run of a 24-megapixel image on a device that does nothing: scratch buffer,
// stripe plan and the final copy.
void BM_ExecuteKernelStriped(benchmark::State& state)
{
    setUp();
    const int w = 6000, h = 4000;
    std::vector<unsigned short> src(3 * static_cast<std::size_t>(w) * h, 1000), dst(src.size());
    MP_Params p{};
    p.previewscalingfactor = 1.0f;
    p.p[0][0] = 1.0f;
    // Sets a 200 MiB allocation limit for the GPU mode before the runs (one 24-megapixel buffer is
    // 144,000,000 bytes) and resets it to 0.0 afterwards.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 200.0 * 1024 * 1024);
    NullDevice device;
    const char* key = timedKey();
    for (auto _ : state)
        benchmark::DoNotOptimize(device.executeKernel(key, w, h, src.data(), dst.data(), 6, 6, &p, -1, 0.0f, 0.0f, true, true));
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
}
BENCHMARK(BM_ExecuteKernelStriped)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RadialKernelWeights(benchmark::State& state)
{
    setUp();
    const int r = static_cast<int>(state.range(0));
    for (auto _ : state) {
        MP_MT_CalcRadialKernelWeights(r, r + 1);
        // Reads the centre of the weight table (row 500, column 500) so the computed table counts
        // as used.
        benchmark::DoNotOptimize(MP_RadialWeightTable[500 * MP_RADIAL_TABLE_SIDE + 500]);
    }
    // Counts (2r + 3)^2 weights per run: r = 10 gives 23 x 23 = 529.
    state.SetItemsProcessed(state.iterations() * (2 * r + 3) * (2 * r + 3));
}
BENCHMARK(BM_RadialKernelWeights)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_LuminancePlane(benchmark::State& state)
{
    setUp();
    const int w = 6000, h = 4000;
    std::vector<std::uint16_t> src(3 * static_cast<std::size_t>(w) * h), grey(static_cast<std::size_t>(w) * h);
    for (std::size_t i = 0; i < src.size(); ++i)
        src[i] = static_cast<std::uint16_t>(i * 2654435761u >> 16);
    MP_Params p{};
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    for (auto _ : state) {
        MP_MT_CalcLuminancePlane(w, h, src.data(), grey.data(), &p);
        benchmark::ClobberMemory();
    }
    // Counts 3wh source values plus wh grey values at 2 bytes each: 4 x 24,000,000 x 2 =
    // 192,000,000 bytes per run.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(src.size() + grey.size()) * 2);
}
BENCHMARK(BM_LuminancePlane)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
