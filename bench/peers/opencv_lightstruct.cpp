// Light structures, micro structure and aberration correction on the 24-megapixel 16-bit picture,
// one worker and all, as engine time / peer time: Glow and the exposure fault at their defaults
// beside cv::warpAffine of the picture plus cv::blur of the aura size; the micro structure beside
// a plain copy of the picture; the aberration correction (CPU, and the OpenCL CPU device where
// one is installed) beside cv::bilateralFilter of diameter 2r + 1 on the picture as CV_32FC3.
#include "bench/BenchOperatorPicture.h"
#include "bench/peers/PeerRatio.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLManager.h"

#include <QThread>
#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Times three engine kernels against OpenCV or memcpy peers, summing engine seconds and peer
// seconds separately and handing both sums to MP_BenchPeerCounters for the ratio. useWorkers fixes
// one worker count for the engine and OpenCV before any timing. textures fills, once per process,
// the texture slots read by the light and micro-structure kernels. Each iteration builds a fresh
// MP_Params record outside the timed spans. The aberration case can instead route its kernel
// through the OpenCL CPU device, which it initialises before its loop and deletes after it.
constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

// Reads the monotonic steady clock, so wall-clock adjustments cannot distort a measured span.
double seconds(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

int useWorkers(const benchmark::State& state)
{
    // Argument 0 means all, the ideal thread count Qt reports; any other value is used as given.
    // The same n goes to the engine settings and to cv::setNumThreads, so both sides run on equal
    // workers.
    const int n = state.range(0) == 0 ? QThread::idealThreadCount() : static_cast<int>(state.range(0));
    MP_SettingsSetWorkersAndScreen(n, 1920, 1080);
    cv::setNumThreads(n);
    return n;
}

void picture(int slot, int w, int h)
{
    // Fills a w x h three-byte buffer with the top byte of a multiplicative hash of each index,
    // giving a repeatable texture without a file; for example, i = 1 gives 2654435761 >> 24 = 158.
    auto* px = static_cast<std::uint8_t*>(std::malloc(static_cast<std::size_t>(w) * h * 3));
    for (std::size_t i = 0; i < static_cast<std::size_t>(w) * h * 3; ++i)
        px[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 24);
    MP_UI_SetTexture(slot, w, h, px, 3);
}

void textures()
{
    // Each light and micro-structure run calls textures, but the static flag limits the uploads to
    // the first call.
    static bool done = false;
    if (done)
        return;
    done = true;
    picture(600, 1000, 1000);
    picture(680, 1024, 1024);
    for (int i = 0; i < 7; ++i)
        picture(1000 + i, 512, 512);
}

MP_Params lightRecord(bool glow)
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = W;
    p.height = H;
    // Glow sets rows 0 to 5 and both entries of row 6, while the exposure fault sets only the
    // first entry of rows 0 to 6; both then share rows 7 and 8.
    const float glowRows[] = {0.0f, 0.25f, 0.5f, 0.75f, 0.5f, 0.5f};
    const float faultRows[] = {0.0f, 0.0f, 0.0f, 0.4f, 0.1f, 0.5f, 0.5f};
    if (glow) {
        for (int i = 0; i < 6; ++i)
            p.p[i][0] = glowRows[i];
        p.p[6][0] = p.p[6][1] = 0.5f;
    } else {
        for (int i = 0; i < 7; ++i)
            p.p[i][0] = faultRows[i];
    }
    for (int i = 0; i < 6; ++i) {
        // Row 7 receives six (position, 1) pairs at positions 0, 0.2, up to 1.0; for example, i =
        // 3 sets p[7][6] = 0.6 and p[7][7] = 1.
        p.p[7][2 * i] = 0.2f * static_cast<float>(i);
        p.p[7][2 * i + 1] = 1.0f;
    }
    p.p[8][1] = 100.0f;
    return p;
}

// Arguments: workers (0: all), 0 Glow / 1 exposure fault.
void BM_LightStructureVersusWarpAndBlur(benchmark::State& state)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    useWorkers(state);
    textures();
    const bool glow = state.range(1) == 0;
    const char* key = glow ? "MP_calcPixelStructureGlow" : "MP_calcPixelFaultExposure";
    const cv::Mat src(H, W, CV_16UC3, im.src.data());
    cv::Mat warped, blurred;
    const cv::Mat m = cv::getRotationMatrix2D(cv::Point2f(W * 0.5f, H * 0.5f), 30.0, 1.0);
    // For the fault the factors multiply to 0.045 of the height. The blur side 2 aura + 1 is
    // always odd, so the box stays centred on each pixel.
    const int aura = glow ? static_cast<int>(H * 0.48f) : static_cast<int>(H * 0.3f * 0.5f * 3.0f * 0.1f);
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        MP_Params p = lightRecord(glow);
        auto t0 = std::chrono::steady_clock::now();
        MP_ExecuteKernelOnCPU(key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
        ours += seconds(t0);
        t0 = std::chrono::steady_clock::now();
        cv::warpAffine(src, warped, m, src.size());
        cv::blur(warped, blurred, cv::Size(2 * aura + 1, 2 * aura + 1));
        theirs += seconds(t0);
    }
    MP_BenchPeerCounters(state, ours, theirs, std::string(key) + " / warpAffine + blur");
}

// Arguments: workers (0: all).
void BM_MicroStructureVersusCopy(benchmark::State& state)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    useWorkers(state);
    textures();
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        MP_Params p;
        MP_InitParamsFromSettings(&p, 1.0f);
        for (int i = 1; i < 9; ++i)
            p.p[i][0] = 0.5f;
        p.p[9][1] = 100.0f;
        auto t0 = std::chrono::steady_clock::now();
        MP_ExecuteKernelOnCPU("MP_calcPixelAddMicroStructure", W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f,
                              1.0f);
        ours += seconds(t0);
        t0 = std::chrono::steady_clock::now();
        // Copies the 16-bit picture as element count times two bytes; DoNotOptimize keeps the copy
        // from being removed as dead work.
        std::memcpy(im.dst.data(), im.src.data(), im.src.size() * 2);
        benchmark::DoNotOptimize(im.dst.data());
        theirs += seconds(t0);
    }
    MP_BenchPeerCounters(state, ours, theirs, "micro structure / copy");
}

// Arguments: workers (0: all), 0 CPU / 1 OpenCL CPU device.
void BM_AberrationVersusBilateral(benchmark::State& state)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    useWorkers(state);
    const bool device = state.range(1) == 1;
    OpenCLManager* manager = OpenCLManager::getInstance();
    // The device needs its library loaded, its allocation limit set and the CPU device
    // initialised, in that order; a failed load or any nonzero result skips the configuration
    // instead of timing it.
    if (device && (!manager->loadLibrary() || manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) != 0
                   || manager->init(MP_CALCMODE_OPENCL_CPU) != 0)) {
        state.SkipWithError("no OpenCL CPU device");
        return;
    }
    const int r = 12;  // radius 0.4 x 30 at full scale
    cv::Mat src32;
    // The float copy is scaled to 0..1 before the loop, so the conversion is not timed and the
    // colour sigma of 0.1 is relative to the full range.
    cv::Mat(H, W, CV_16UC3, im.src.data()).convertTo(src32, CV_32FC3, 1.0 / 65535.0);
    cv::Mat out;
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        MP_Params p;
        MP_InitParamsFromSettings(&p, 1.0f);
        p.width = W;
        p.height = H;
        p.p[0][0] = 0.4f;
        p.p[1][0] = 0.5f;
        p.p[2][1] = 100.0f;
        auto t0 = std::chrono::steady_clock::now();
        if (device) {
            // The force mode is set only around this call and reset to none afterwards, so later
            // kernel calls are not forced onto the device.
            MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
            manager->executeKernel("MP_calcPixelChromaticAberration", W, H, im.src.data(), im.dst.data(), 6, 6, &p,
                                   -1, 0.0f, 1.0f, true, true);
            MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        } else {
            // The CPU path computes the kernel shape for radius r into the record inside the timed
            // span.
            MP_calcKernelShape(r, &p);
            MP_ExecuteKernelOnCPU("MP_calcPixelChromaticAberration", W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1,
                                  0.0f, 1.0f);
        }
        ours += seconds(t0);
        t0 = std::chrono::steady_clock::now();
        cv::bilateralFilter(src32, out, 2 * r + 1, 0.1, static_cast<double>(r));
        theirs += seconds(t0);
    }
    // Deletes the manager singleton only in the run that initialised it for the device.
    if (device)
        OpenCLManager::deleteInstance();
    MP_BenchPeerCounters(state, ours, theirs, device ? "aberration (OpenCL CPU) / bilateral" : "aberration / bilateral");
}

} // namespace

// The light structures run every worker and effect pair, while the OpenCL aberration runs only
// with all workers; each configuration performs one iteration.
BENCHMARK(BM_LightStructureVersusWarpAndBlur)->Args({1, 0})->Args({0, 0})->Args({1, 1})->Args({0, 1})
    ->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MicroStructureVersusCopy)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AberrationVersusBilateral)->Args({1, 0})->Args({0, 0})->Args({0, 1})->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK_MAIN();
