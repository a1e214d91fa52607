// Under water, posterize, the fractal, C64 and the foil's device kernel on the 24-megapixel
// 16-bit picture, one worker and all of them:
// - Posterize and UnderWater beside a plain copy on the same workers (the memory floor);
// - Mandelbrot and C64 at their defaults alone;
// - Plastics on the OpenCL CPU device (PoCL) beside its CPU driver with all workers.
// The wax and foil walks and the kaleidoscope are measured beside OpenCV in
// peers/opencv_artistic.cpp.
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "bench/peers/PeerRatio.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLManager.h"

#include <QCoreApplication>
#include <QThread>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Picture size taken from the build's bench macros.
constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

// key names the kernel; each entry of rows fills the start of the matching row of p.p; layerRow is
// the row whose second value record sets to 100.
struct Case {
    const char* key;
    std::vector<std::vector<float>> rows;
    int layerRow;
};

// Catalogue defaults.
const Case kCopyCases[] = {{"MP_calcPixelPosterize", {{0.48f}}, 1}, {"MP_calcPixelUnderWater", {{0.3f}}, 1}};
// Mandelbrot fills five rows, so its layer row is 5, the row just after them.
const Case kAloneCases[] = {
    {"MP_calcPixelMandelbrot", {{0.0241f}, {0.0f}, {0.25f}, {0.5f, 0.5f}, {0.0f, 0.0f, 0.5f, 0.7f, 0.7f}}, 5},
    {"MP_calcPixelC64", {{0.2222f}}, 1}};

// Starts from the current settings and then overwrites width, height and only the listed values;
// everything else keeps what MP_InitParamsFromSettings wrote. For Mandelbrot, p.p[4][0..4] gets
// five values and then p.p[5][1] = 100.
MP_Params record(const Case& c)
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = W;
    p.height = H;
    for (std::size_t r = 0; r < c.rows.size(); ++r)
        for (std::size_t k = 0; k < c.rows[r].size(); ++k)
            p.p[r][k] = c.rows[r][k];
    p.p[c.layerRow][1] = 100.0f;
    return p;
}

// Arguments: case, workers (0: all).
void BM_ArtisticVersusCopy(benchmark::State& state)
{
    // The first argument indexes the table; its values 0 and 1 cover both entries.
    const Case& c = kCopyCases[state.range(0)];
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    std::vector<std::uint16_t> copy(im.src.size());
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        // The record is rebuilt every iteration, so no iteration sees values the kernel may have
        // changed. Under manual time only the lambda counts.
        MP_Params p = record(c);
        const double engine = benchref::timed(
            [&] { MP_ExecuteKernelOnCPU(c.key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f); });
        ours += engine;
        // W * 6 bytes per row (three 16-bit channels) for H rows. The copy time only feeds the
        // ratio; the iteration time is the kernel's alone.
        theirs += benchref::timedCopy(im.src.data(), copy.data(), static_cast<std::size_t>(W) * 6, H);
        state.SetIterationTime(engine);
    }
    MP_BenchPeerCounters(state, ours, theirs, std::string(c.key) + " vs copy, workers " + std::to_string(workers));
}
// Four runs: each case with one worker and with all of them.
BENCHMARK(BM_ArtisticVersusCopy)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);

void BM_ArtisticAlone(benchmark::State& state)
{
    const Case& c = kAloneCases[state.range(0)];
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    for (auto _ : state) {
        MP_Params p = record(c);
        state.SetIterationTime(benchref::timed(
            [&] { MP_ExecuteKernelOnCPU(c.key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f); }));
    }
    state.SetLabel(std::string(c.key) + ", workers " + std::to_string(workers));
}
BENCHMARK(BM_ArtisticAlone)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

OpenCLManager* device()
{
    // Device setup is tried once per process. Later calls return the same manager or nullptr, and
    // a failed setup is not tried again.
    static bool tried = false, ready = false;
    OpenCLManager* m = OpenCLManager::getInstance();
    if (!tried) {
        tried = true;
        // Each step runs only if the one before succeeded. The comparisons treat a zero return as
        // success.
        ready = m->loadLibrary() && m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) == 0
                && MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > 0.0 && m->init(MP_CALCMODE_OPENCL_CPU) == 0;
    }
    return ready ? m : nullptr;
}

void BM_PlasticsDeviceVersusCpu(benchmark::State& state)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 1920, 1080);
    OpenCLManager* m = device();
    if (!m) {
        state.SkipWithError("no OpenCL CPU device");
        return;
    }
    const Case c{"MP_calcPixelPlastics", {{0.5f}, {0.6f}, {0.75f, 0.25f}}, 3};
    double onDevice = 0.0, onCpu = 0.0;
    for (auto _ : state) {
        double device = 0.0;
        // Every iteration runs the kernel on the device and then on the CPU driver through the
        // same manager, switching the forced mode. The record is rebuilt for each mode, so both
        // start from the same values.
        for (int mode : {MP_CALCMODE_OPENCL_CPU, MP_CALCMODE_CPU}) {
            MP_UI_SetCalcForceMode(mode);
            MP_Params p = record(c);
            const double t = benchref::timed([&] {
                m->executeKernel(c.key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f, true, true);
            });
            (mode == MP_CALCMODE_CPU ? onCpu : device) += t;
        }
        onDevice += device;
        state.SetIterationTime(device);
    }
    // Lifts the forced mode so later work is not pinned to either driver.
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    const double n = static_cast<double>(state.iterations());
    // Averages per iteration in milliseconds. The ratio is 0 when no CPU time was measured, which
    // avoids a division by zero.
    state.counters["device_ms"] = onDevice / n * 1000.0;
    state.counters["cpu_ms"] = onCpu / n * 1000.0;
    state.counters["device_per_cpu"] = onCpu > 0.0 ? onDevice / onCpu : 0.0;
    state.SetLabel("MP_calcPixelPlastics, PoCL vs CPU driver");
}
BENCHMARK(BM_PlasticsDeviceVersusCpu)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // The Qt application object lives for the whole run.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Drops the OpenCL singleton after every benchmark has finished.
    OpenCLManager::deleteInstance();
    return 0;
}
