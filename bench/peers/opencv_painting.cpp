// Painting and drawing on the 24-megapixel picture at their catalogue defaults, each beside an
// OpenCV peer doing comparable work, with one worker and with all of them; reported as engine
// time / peer time. Oil beside cv::blur of the same radius; the pencil drawings beside
// cv::pencilSketch and the comic style beside cv::stylization on the 8-bit picture (the depth
// those take); the light drawing beside cv::Sobel plus N - 1 two-pass cv::blur runs of its blur
// size; the pencil drawing on the OpenCL CPU device beside its CPU driver.
#include "bench/BenchOperatorPicture.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLManager.h"

#include <QThread>
#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

double seconds(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

enum Op { Oil, Pencil, ColorPencil, Light, Comic };
const char* const kKeys[] = {"MP_calcPixelOilpaint", "MP_calcPixelPencilPaint", "MP_calcPixelColorPencilPaint",
                             "MP_calcPixelLightPaint", "MP_calcPixelComicPaint"};

MP_Params defaults(Op op)
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = W;
    p.height = H;
    switch (op) {
    case Oil:
        p.p[0][0] = 0.25f;
        p.p[1][1] = 100.0f;
        break;
    case Pencil:
    case ColorPencil:
        p.p[0][0] = 0.75f;
        p.p[1][0] = 0.5f;
        for (int i = 0; i < 6; ++i) {
            p.p[2][2 * i] = 0.2f * i;
            p.p[2][2 * i + 1] = 1.0f;
        }
        p.p[3][1] = 100.0f;
        break;
    case Light: {
        const float s[5] = {0.75f, 0.25f, 0.5f, 0.223f, 0.0f};
        for (int i = 0; i < 5; ++i)
            p.p[i][0] = s[i];
        p.p[5][1] = 100.0f;
        break;
    }
    case Comic: {
        const float s[4] = {0.5f, 0.2f, 0.15f, 0.48f};
        for (int i = 0; i < 4; ++i)
            p.p[i][0] = s[i];
        p.p[4][2] = p.p[4][3] = p.p[4][4] = 0.01f;
        p.p[5][1] = 100.0f;
        break;
    }
    }
    return p;
}

cv::Mat picture8()
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    static cv::Mat m;
    if (m.empty()) {
        m.create(H, W, CV_8UC3);
        for (std::size_t i = 0; i < im.src.size(); ++i)
            m.data[i] = static_cast<std::uint8_t>(im.src[i] >> 8);
    }
    return m;
}

// Mean milliseconds of both sides and their ratio a / b.
void putRatio(benchmark::State& state, const std::string& a, double ta, const std::string& b, double tb)
{
    const double n = static_cast<double>(state.iterations());
    state.counters[a + "_ms"] = ta / n * 1000.0;
    state.counters[b + "_ms"] = tb / n * 1000.0;
    state.counters[a + "_per_" + b] = tb > 0.0 ? ta / tb : 0.0;
}

// The peer of each operator, run on the same picture.
std::function<void()> peer(Op op)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    const cv::Mat src16(H, W, CV_16UC3, im.src.data());
    switch (op) {
    case Oil: {
        // The engine's radius at the default: 0.25 x 500 x the unit multiplier.
        const int r = static_cast<int>(0.25f * 500.0f * MP_UI_GetUnitKernelMultiplier());
        return [src16, r] {
            cv::Mat out;
            cv::blur(src16, out, cv::Size(2 * r + 1, 2 * r + 1));
        };
    }
    case Pencil:
    case ColorPencil:
        return [op] {
            cv::Mat grey, colour;
            cv::pencilSketch(picture8(), grey, colour);
            (void)op;
        };
    case Comic:
        return [] {
            cv::Mat out;
            cv::stylization(picture8(), out);
        };
    case Light:
        return [src16] {
            const int steps = static_cast<int>(0.223f * 9.0f + 1.0f);
            cv::Mat gx, gy, b = src16.clone();
            cv::Sobel(src16, gx, CV_32F, 1, 0);
            cv::Sobel(src16, gy, CV_32F, 0, 1);
            for (int i = 0; i < steps - 1; ++i)
                for (int pass = 0; pass < 2; ++pass)
                    cv::blur(b, b, cv::Size(31, 31));
        };
    }
    return [] {};
}

// Arguments: operator, workers (0: all).
void BM_PaintingVersusOpenCV(benchmark::State& state)
{
    const Op op = static_cast<Op>(state.range(0));
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = state.range(1) == 0 ? QThread::idealThreadCount() : static_cast<int>(state.range(1));
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    cv::setNumThreads(workers);
    const std::function<void()> other = peer(op);
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        MP_Params p = defaults(op);
        auto t0 = std::chrono::steady_clock::now();
        OpenCLManager::getInstance()->executeKernel(kKeys[op], W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f,
                                                    1.0f, false, false);
        const double engine = seconds(t0);
        t0 = std::chrono::steady_clock::now();
        other();
        theirs += seconds(t0);
        ours += engine;
        state.SetIterationTime(engine);
    }
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    putRatio(state, "engine", ours, "peer", theirs);
    state.SetLabel(std::string(kKeys[op]) + " workers " + std::to_string(workers));
}
BENCHMARK(BM_PaintingVersusOpenCV)
    ->ArgsProduct({{Oil, Pencil, ColorPencil, Light, Comic}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// The pencil drawing on the OpenCL CPU device beside its CPU driver with all workers.
void BM_PencilDeviceVersusCpu(benchmark::State& state)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    OpenCLManager* m = OpenCLManager::getInstance();
    if (!m->loadLibrary() || m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) != 0 || m->init(MP_CALCMODE_OPENCL_CPU) != 0) {
        state.SkipWithError("no OpenCL CPU device");
        return;
    }
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 1920, 1080);
    double device = 0.0, cpu = 0.0;
    for (auto _ : state) {
        for (int mode : {MP_CALCMODE_OPENCL_CPU, MP_CALCMODE_CPU}) {
            MP_UI_SetCalcForceMode(mode);
            MP_Params p = defaults(Pencil);
            const auto t0 = std::chrono::steady_clock::now();
            m->executeKernel(kKeys[Pencil], W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f, true, true);
            (mode == MP_CALCMODE_CPU ? cpu : device) += seconds(t0);
        }
        state.SetIterationTime(device);
    }
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    putRatio(state, "device", device, "cpu", cpu);
}
BENCHMARK(BM_PencilDeviceVersusCpu)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();
