// The device kernels of the HD luminance denoise and sharpen, the U2HD sharpen, colour clouds and
// banding on the OpenCL CPU device (PoCL), each beside its CPU driver with all workers, on the
// 24-megapixel picture; reported as device time / CPU time. The executor picks stripes or the
// whole picture as it would for the device.
#include "bench/BenchOperatorPicture.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLManager.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <chrono>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

struct Case {
    const char* key;
    float row0;  // strength (HD) or radius (circular)
    float row1;  // quality (HD) or strength (circular)
};
// Catalogue-like settings: HD quality 0.223 (K 2, L 3), U2HD 0.195 (L 10), circular radius
// 0.05 at psf 1 (r 12 at the multiplier 0.5).
const Case kCases[] = {{"MP_calcPixelDeNoiseLumHD", 0.5f, 0.223f},
                       {"MP_calcPixelHDLumSharpen", 0.5f, 0.223f},
                       {"MP_calcPixelU2HDLumSharpen", 0.5f, 0.195f},
                       {"MP_calcPixelColorClouds", 0.05f, 0.5f},
                       {"MP_calcPixelDeNoiseBanding", 0.05f, 0.5f}};

double seconds(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

OpenCLManager* device()
{
    static bool tried = false, ready = false;
    OpenCLManager* m = OpenCLManager::getInstance();
    if (!tried) {
        tried = true;
        ready = m->loadLibrary() && m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) == 0
                && MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > 0.0 && m->init(MP_CALCMODE_OPENCL_CPU) == 0;
    }
    return ready ? m : nullptr;
}

void BM_DenoiseKernelDeviceVersusCpu(benchmark::State& state)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    OpenCLManager* m = device();
    if (!m) {
        state.SkipWithError("no OpenCL CPU device");
        return;
    }
    const Case& c = kCases[state.range(0)];
    double onDevice = 0.0, onCpu = 0.0;
    for (auto _ : state) {
        for (int mode : {MP_CALCMODE_OPENCL_CPU, MP_CALCMODE_CPU}) {
            MP_UI_SetCalcForceMode(mode);
            MP_Params p = MP_BenchDenoiseRecord(c.row0, c.row1);
            const auto t0 = std::chrono::steady_clock::now();
            m->executeKernel(c.key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f, true, true);
            (mode == MP_CALCMODE_CPU ? onCpu : onDevice) += seconds(t0);
        }
        state.SetIterationTime(onDevice);
    }
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    const double n = static_cast<double>(state.iterations());
    state.counters["device_ms"] = onDevice / n * 1000.0;
    state.counters["cpu_ms"] = onCpu / n * 1000.0;
    state.counters["device_per_cpu"] = onCpu > 0.0 ? onDevice / onCpu : 0.0;
    state.SetLabel(c.key);
}
BENCHMARK(BM_DenoiseKernelDeviceVersusCpu)
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    OpenCLManager::deleteInstance();
    return 0;
}
