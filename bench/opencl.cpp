// OpenCL on the first CPU device (PoCL in CI): the program build, and a whole-image device run
// of a per-pixel kernel with and without the image crossing to the device, against the same
// work on the host.
#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLManager.h"
#include "engine/core/OpenCLProgramSource.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>
#include <vector>

namespace {

constexpr int W = 1024;
constexpr int H = 768;
// A kernel under a key that may use a device; the program's own kernels are replaced.
const char* const kKey = "MP_calcPixelColorSpaceConversion";

const char* const kKernels = R"CL(
MP_KERNEL(MP_calcPixelColorSpaceConversion)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)height)
        return;
    const size_t i = ((size_t)y * width + (size_t)x) * 3;
    for (int c = 0; c < 3; ++c)
        dst[i + c] = (unsigned short)(65535 - src[i + c]);
}
)CL";

// Sets up mode 2; false when no CPU device exists.
bool setUp(OpenCLManager* m)
{
    MP_UI_SetMaxPixelPerKernelPack(8192);
    OpenCL_SetTestKernels(QByteArray(kKernels));
    return m->loadLibrary() && m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) == 0 &&
           MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > 0.0 && m->init(MP_CALCMODE_OPENCL_CPU) == 0;
}

OpenCLManager* manager()
{
    static bool ready = false;
    static bool tried = false;
    OpenCLManager* m = OpenCLManager::getInstance();
    if (!tried) {
        tried = true;
        ready = setUp(m);
    }
    return ready ? m : nullptr;
}

std::vector<unsigned short>& image()
{
    static std::vector<unsigned short> img(static_cast<std::size_t>(W) * H * 3, 1234);
    return img;
}

void BM_ProgramBuild(benchmark::State& state)
{
    OpenCLManager* m = manager();
    if (!m) {
        state.SkipWithError("no OpenCL CPU device");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(m->init(MP_CALCMODE_OPENCL_CPU));
}

void BM_DeviceRunWithTransfers(benchmark::State& state)
{
    OpenCLManager* m = manager();
    if (!m) {
        state.SkipWithError("no OpenCL CPU device");
        return;
    }
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    auto& img = image();
    for (auto _ : state)
        m->executeWholeImage(kKey, W, H, img.data(), img.data(), 6, 6, &params, -1, 0, 0, true, true);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * W * H * 6);
}

void BM_DeviceRunInAChain(benchmark::State& state)
{
    OpenCLManager* m = manager();
    if (!m) {
        state.SkipWithError("no OpenCL CPU device");
        return;
    }
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    auto& img = image();
    m->executeWholeImage(kKey, W, H, img.data(), img.data(), 6, 6, &params, -1, 0, 0, true, false);
    for (auto _ : state)
        m->executeWholeImage(kKey, W, H, img.data(), img.data(), 6, 6, &params, -1, 0, 0, false, false);
    m->releaseChainBuffers();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * W * H * 6);
}

void BM_HostLoop(benchmark::State& state)
{
    auto& img = image();
    for (auto _ : state) {
        for (auto& v : img)
            v = static_cast<unsigned short>(65535 - v);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * W * H * 6);
}

BENCHMARK(BM_ProgramBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeviceRunWithTransfers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeviceRunInAChain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostLoop)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The set-up logs on standard output would drown the table: the table goes to standard
    // error, the logs to nowhere.
    std::fflush(stdout);
    const int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
        dup2(devNull, 1);
        close(devNull);
    }
    benchmark::ConsoleReporter reporter;
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    OpenCLManager::deleteInstance();
    return 0;
}
