// Abstract painting, cubes, ornament, warp rays, photo mosaics and bubbles on the 24-megapixel
// picture with one worker and with all of them. Pointilize beside as many 3 x 3 cv::dilate
// passes of a 16-bit plane as it runs colour passes; Warp at its default and at full length
// beside a plain copy (cv::Mat::copyTo), and on the OpenCL CPU device beside its CPU driver; the
// others alone, as time per megapixel. The textures they read are made here.
#include "bench/BenchOperatorPicture.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLManager.h"

#include <QThread>
#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

double seconds(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Builds a w x h picture of three 16-bit channels, 6 bytes per pixel, from f(x, y, channel), and
// hands it to the engine's texture slot.
void texture(int slot, int w, int h, const std::function<std::uint16_t(int, int, int)>& f)
{
    auto* px = static_cast<std::uint16_t*>(std::malloc(static_cast<std::size_t>(w) * h * 6));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                px[3 * (static_cast<std::size_t>(y) * w + x) + c] = f(x, y, c);
    MP_UI_SetTexture(slot, w, h, px, 6);
}

void makeTextures()
{
    // Every benchmark run calls this, and the static flag makes the textures only on the first
    // call in the process.
    static bool done = false;
    if (done)
        return;
    done = true;
    // Slot 3: red is 0 wherever (x + 2y) % 7 == 0, and otherwise every channel is 30000 + (97x +
    // 31y) % 20000. For example, x = 1, y = 3 gives red 0, because 7 % 7 == 0.
    texture(3, 512, 512, [](int x, int y, int c) -> std::uint16_t {
        return c == 0 && (x + 2 * y) % 7 == 0 ? 0 : static_cast<std::uint16_t>(30000 + (x * 97 + y * 31) % 20000);
    });
    // Slots 40 to 45 all get the same 128 x 128 disc, 20000 + 8 r² inside radius 64 and 0 outside.
    // Near the rim r² = 4095 gives 52760, which still fits 16 bits.
    for (int s = 40; s < 46; ++s)
        texture(s, 128, 128, [](int x, int y, int) -> std::uint16_t {
            const int dx = x - 64, dy = y - 64, r2 = dx * dx + dy * dy;
            return r2 < 64 * 64 ? static_cast<std::uint16_t>(20000 + r2 * 8) : 0;
        });
    // Slots 540 to 542 get 64-pixel cells stepping by 1700 in a 6 x 6 grid, plus a diagonal ramp.
    // The ramp is shifted by 40 per channel and by the slot number s, so the three slots differ.
    for (int s = 540; s < 543; ++s)
        texture(s, 384, 384, [s](int x, int y, int c) -> std::uint16_t {
            return static_cast<std::uint16_t>(((x / 64) * 6 + (y / 64)) * 1700 + ((x + y + c * 40 + s) % 64) * 200);
        });
}

// The enum values are the first benchmark argument and index kKeys. Warp and WarpLong share one
// key and differ only in the first slider of defaults().
enum Op { Pointilize, Warp, WarpLong, Cubify, Ornament, Foto, Theme, Bubble, Air, Soap };
const char* const kKeys[] = {"MP_calcPixelPointilize", "MP_calcPixelWarp",       "MP_calcPixelWarp",
                             "MP_calcPixelCubify",     "MP_calcPixelOrnament",   "MP_calcPixelFotoMosaik",
                             "MP_calcPixelThemeMosaik", "MP_calcPixelBubble",    "MP_calcPixelAirBubbles",
                             "MP_calcPixelSoapBubbles"};

MP_Params defaults(Op op)
{
    switch (op) {
    case Pointilize:
        return MP_BenchSliderRecord({0.505f, 0.0f}, 5, 2);
    case Warp:
    case WarpLong: {
        // WarpLong sets the first slider to 1.0 and Warp to 0.5. Both get 0.8 as the second slider
        // and 0.5 in both columns of row 2.
        MP_Params p = MP_BenchSliderRecord({op == WarpLong ? 1.0f : 0.5f, 0.8f}, 3, 4);
        p.p[2][0] = p.p[2][1] = 0.5f;
        return p;
    }
    case Cubify:
        return MP_BenchSliderRecord({0.43f, 0.0f, 0.125f}, 3, 4);
    case Ornament: {
        MP_Params p = MP_BenchSliderRecord({0.5f, 0.4f, 0.35f, 0.75f, 0.5f, 0.5f, 0.5f}, 10, 8);
        p.p[7][2] = p.p[7][3] = p.p[7][4] = 1.0f;
        return p;
    }
    case Foto:
        return MP_BenchSliderRecord({0.75f, 0.56f, 0.5f}, 5, 3);
    case Theme:
        return MP_BenchSliderRecord({0.0f, 0.75f, 0.5f}, 5, 3);
    case Bubble: {
        MP_Params p = MP_BenchSliderRecord({0.25f, 0.5f}, 5, 3);
        p.p[2][0] = 0.65f;
        p.p[2][1] = 0.35f;
        return p;
    }
    case Air:
    case Soap: {
        MP_Params p = op == Air ? MP_BenchSliderRecord({0.495f, 0.495f, 0.3f, 0.1f}, 7, 5)
                                : MP_BenchSliderRecord({0.495f, 0.8f, 0.5f, 1.0f}, 7, 5);
        p.p[4][0] = p.p[4][1] = 0.5f;
        return p;
    }
    }
    // Reached only for a value outside the enum, since every listed case returns inside the
    // switch.
    return MP_BenchSliderRecord({}, 5, 4);
}

// The peer of an operator, or null where none is measured.
std::function<void()> peer(Op op)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    if (op == Pointilize) {
        // Matches Pointilize's first slider of 0.505: 0.505 * 49 + 1 = 25.745, which truncates to
        // 25 dilate passes.
        const int passes = static_cast<int>(0.505f * 49.0f + 1.0f);
        return [passes] {
            // The constant plane is made once, on the first call. The clone inside the timed call
            // counts toward the peer's time, and the result is discarded.
            static cv::Mat plane(H, W, CV_16UC1, cv::Scalar(1000));
            cv::Mat a = plane.clone(), b;
            const cv::Mat k = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
            for (int i = 0; i < passes; ++i) {
                cv::dilate(a, b, k);
                std::swap(a, b);
            }
        };
    }
    if (op == Warp || op == WarpLong) {
        const cv::Mat src16(H, W, CV_16UC3, im.src.data());
        // The picture is wrapped without a copy when the peer is built, and each call copies it
        // into a fresh matrix.
        return [src16] {
            cv::Mat out;
            src16.copyTo(out);
        };
    }
    // A null peer makes BM_ArtisticThree skip the peer timing and leave out the peer_ms and
    // engine_per_peer counters.
    return nullptr;
}

// Arguments: operator, workers (0: all).
void BM_ArtisticThree(benchmark::State& state)
{
    const Op op = static_cast<Op>(state.range(0));
    MP_BenchImages& im = MP_BenchOperatorImages();
    makeTextures();
    const int workers = state.range(1) == 0 ? QThread::idealThreadCount() : static_cast<int>(state.range(1));
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    // Forces the CPU path around the loop; the mode is reset to MP_CALCMODE_NONE after the loop.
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
        ours += engine;
        if (other) {
            t0 = std::chrono::steady_clock::now();
            other();
            theirs += seconds(t0);
        }
        state.SetIterationTime(engine);
    }
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = ours / n * 1000.0;
    // The engine's mean time divided by the picture size in megapixels: for example, 240 ms over
    // 24 megapixels gives 10.
    state.counters["ms_per_megapixel"] = ours / n * 1000.0 / (static_cast<double>(W) * H / 1e6);
    if (other) {
        state.counters["peer_ms"] = theirs / n * 1000.0;
        state.counters["engine_per_peer"] = theirs > 0.0 ? ours / theirs : 0.0;
    }
    state.SetLabel(std::string(kKeys[op]) + (op == WarpLong ? " length 1" : "") + " workers " + std::to_string(workers));
}
// Ten operators times the worker settings {1, all} give twenty runs, each of one iteration.
BENCHMARK(BM_ArtisticThree)
    ->ArgsProduct({{Pointilize, Warp, WarpLong, Cubify, Ornament, Foto, Theme, Bubble, Air, Soap}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// Warp on the OpenCL CPU device beside its CPU driver with all workers.
void BM_WarpDeviceVersusCpu(benchmark::State& state)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    OpenCLManager* m = OpenCLManager::getInstance();
    // The three steps run in order and stop at the first failure, which skips the benchmark with
    // an error instead of timing it.
    if (!m->loadLibrary() || m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) != 0 || m->init(MP_CALCMODE_OPENCL_CPU) != 0) {
        state.SkipWithError("no OpenCL CPU device");
        return;
    }
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 1920, 1080);
    double device = 0.0, cpu = 0.0;
    for (auto _ : state) {
        // Each iteration runs the OpenCL CPU device first and then the CPU driver, on the same
        // defaults and buffers, each timed into its own total.
        for (int mode : {MP_CALCMODE_OPENCL_CPU, MP_CALCMODE_CPU}) {
            MP_UI_SetCalcForceMode(mode);
            MP_Params p = defaults(Warp);
            const auto t0 = std::chrono::steady_clock::now();
            m->executeKernel(kKeys[Warp], W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f, true, true);
            (mode == MP_CALCMODE_CPU ? cpu : device) += seconds(t0);
        }
        state.SetIterationTime(device);
    }
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    const double n = static_cast<double>(state.iterations());
    state.counters["device_ms"] = device / n * 1000.0;
    state.counters["cpu_ms"] = cpu / n * 1000.0;
    // A value below 1 means the device was faster than the CPU driver, and 0 stands in when the
    // CPU time is zero.
    state.counters["device_per_cpu"] = cpu > 0.0 ? device / cpu : 0.0;
}
BENCHMARK(BM_WarpDeviceVersusCpu)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();
