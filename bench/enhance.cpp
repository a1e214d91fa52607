// Edge enhancers and gradient sharpening on the 24-megapixel 16-bit picture of the operator
// benchmarks at their catalogue defaults, with one worker and with all of them, through the
// executor (which completes the kernel shape as the program does).
#include "bench/BenchEnhance.h"
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLManager.h"

#include <QThread>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

using namespace benchenhance;

// Arguments: key index, workers (0: all).
void BM_Enhance(benchmark::State& state)
{
    const int key = static_cast<int>(state.range(0));
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    for (auto _ : state) {
        MP_Params p = record(key);
        state.SetIterationTime(benchref::timed([&] {
            OpenCLManager::getInstance()->executeKernel(kKeys[key], W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1,
                                                        0.0f, 1.0f, false, false);
        }));
    }
    state.SetLabel(std::string(kKeys[key]) + " workers " + std::to_string(workers));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 6 * static_cast<std::int64_t>(W) * H);
}
BENCHMARK(BM_Enhance)->ArgsProduct({{0, 1, 2, 3}, {1, 0}})->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();
