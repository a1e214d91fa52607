// Brush drawing, baroque painting, brush strokes, watercolour strokes, chalk and hatching on the
// 24-megapixel 16-bit picture at their catalogue defaults, one worker and all of them. The two
// region painters stand beside cv::pyrMeanShiftFiltering on the 8-bit picture (a region
// flattening of its own kind), reported as engine time / peer time; the stroke, chalk and
// hatching operators have no peer and report milliseconds per megapixel. The texture slots hold
// bench-made pictures of the stated formats.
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
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

double seconds(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

enum Op { Painting, Oelbild, Brush, Aqua, Chalk, Hatching };
const char* const kKeys[] = {"MP_calcPixelPainting",       "MP_calcPixelOelbild",    "MP_calcPixelPaintbrush",
                             "MP_calcPixelAquaPaintbrush", "MP_calcPixelChalkPaint", "MP_calcPixelHatching"};

// Fills texture slots 440 and 770 with square 16-bit RGB pictures, 64 and 128 pixels a side, that
// hold only green. It also fills slot 510 with a 512 × 512 8-bit RGB grain picture.
void fillSlots()
{
    // Refilled before every run: an operator run may empty slots it was not told to keep.
    for (int slot : {440, 770}) {
        const int n = slot == 440 ? 64 : 128;
        auto* px = static_cast<std::uint16_t*>(std::malloc(static_cast<std::size_t>(n) * n * 6));
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Green falls linearly with distance from the centre and reaches zero at 1 / 2.2 ≈
                // 0.45 of the side, so the corners stay black. For example, at x = y = 32 of a 64
                // side, dx = dy ≈ 0.0078, the distance is ≈ 0.011 and v ≈ 0.976.
                const float dx = (x + 0.5f) / n - 0.5f, dy = (y + 0.5f) / n - 0.5f;
                const float v = std::fmax(0.0f, 1.0f - 2.2f * std::sqrt(dx * dx + dy * dy));
                std::uint16_t* p = px + 3 * (static_cast<std::size_t>(y) * n + x);
                p[0] = p[2] = 0;
                p[1] = static_cast<std::uint16_t>(v * 65535.0f);
            }
        // The slot's previous buffer is freed before the new one is handed over. px is not freed
        // here, so the next fillSlots frees it through this same lookup.
        std::free(MP_GetTextureData(slot));
        MP_UI_SetTexture(slot, n, n, px, 6);
    }
    auto* grain = static_cast<std::uint8_t*>(std::malloc(512 * 512 * 3));
    for (int i = 0; i < 512 * 512 * 3; ++i)
        grain[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 24);
    std::free(MP_GetTextureData(510));
    MP_UI_SetTexture(510, 512, 512, grain, 3);
}

MP_Params defaults(Op op)
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = W;
    p.height = H;
    // Writes the listed values into column 0 of rows 0, 1, 2 and so on, one value per row.
    auto set = [&](std::initializer_list<float> v) {
        int i = 0;
        for (float f : v)
            p.p[i++][0] = f;
    };
    // In every case, column 1 of the first row past those set otherwise gets 100. For Brush that
    // row is 7; for Hatching it is 4.
    switch (op) {
    case Painting:
        set({0.5f, 0.5f});
        p.p[2][1] = 100.0f;
        break;
    case Oelbild:
        set({0.2f, 0.5f, 0.3f});
        p.p[3][0] = p.p[3][1] = 0.2f;
        p.p[4][1] = 100.0f;
        break;
    case Brush:
        set({0.0f, 0.5f, 0.4f, 0.6f, 0.5f, 0.5f});
        p.p[6][0] = 0.6f;
        p.p[6][1] = 0.4f;
        p.p[7][1] = 100.0f;
        break;
    case Aqua:
        set({0.0f, 0.5f, 0.748f, 0.75f, 0.5f, 0.25f, 0.5f});
        p.p[7][1] = 100.0f;
        break;
    case Chalk:
        set({0.0f, 0.75f, 0.5f, 1.0f, 0.0f});
        p.p[5][2] = 0.05f;
        p.p[5][3] = 0.25f;
        p.p[5][4] = 0.2f;
        p.p[6][1] = 100.0f;
        break;
    case Hatching:
        set({0.495f, 0.7f, 0.28f, 0.5f});
        p.p[4][1] = 100.0f;
        break;
    }
    return p;
}

double runEngine(Op op, int* rc = nullptr)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    MP_Params p = defaults(op);
    // Only executeKernel is inside the timed span, because the parameters are built before t0. rc
    // receives the kernel's result only when a pointer is given.
    const auto t0 = std::chrono::steady_clock::now();
    const int r = OpenCLManager::getInstance()->executeKernel(kKeys[op], W, H, im.src.data(), im.dst.data(), 6, 6, &p,
                                                              -1, 0.0f, 1.0f, false, false);
    if (rc)
        *rc = r;
    return seconds(t0);
}

int setWorkers(benchmark::State& state)
{
    // A range(1) of 0 means every core that QThread reports; any other value is taken as the
    // worker count for both the engine and OpenCV.
    const int workers = state.range(1) == 0 ? QThread::idealThreadCount() : static_cast<int>(state.range(1));
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    cv::setNumThreads(workers);
    MP_BenchOperatorImages();  // engine start-up empties the texture slots: fill them after it
    fillSlots();
    return workers;
}

// Arguments: operator (the two region painters), workers (0: all).
void BM_RegionPaintingVersusMeanShift(benchmark::State& state)
{
    const Op op = static_cast<Op>(state.range(0));
    const int workers = setWorkers(state);
    MP_BenchImages& im = MP_BenchOperatorImages();
    // The 8-bit peer input keeps the high byte of each 16-bit sample. It is built before the loop
    // so that the conversion stays out of both timings.
    cv::Mat pic8(H, W, CV_8UC3);
    for (std::size_t i = 0; i < im.src.size(); ++i)
        pic8.data[i] = static_cast<std::uint8_t>(im.src[i] >> 8);
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        const double engine = runEngine(op);
        const auto t0 = std::chrono::steady_clock::now();
        cv::Mat out;
        // The spatial window radius is 10 and the colour window radius is 20.
        cv::pyrMeanShiftFiltering(pic8, out, 10, 20);
        theirs += seconds(t0);
        ours += engine;
        // The manual time reports only the engine's time; the peer's time reaches only the
        // counters below.
        state.SetIterationTime(engine);
    }
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = ours / n * 1000.0;
    state.counters["peer_ms"] = theirs / n * 1000.0;
    // A ratio above 1 means the engine took longer than the peer. When the peer time is zero the
    // ratio is reported as 0 rather than dividing.
    state.counters["engine_per_peer"] = theirs > 0.0 ? ours / theirs : 0.0;
    state.SetLabel(std::string(kKeys[op]) + " workers " + std::to_string(workers));
}
BENCHMARK(BM_RegionPaintingVersusMeanShift)
    ->ArgsProduct({{Painting, Oelbild}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// Arguments: operator (strokes, watercolour, chalk, hatching), workers (0: all).
void BM_StrokesAlone(benchmark::State& state)
{
    const Op op = static_cast<Op>(state.range(0));
    const int workers = setWorkers(state);
    double ours = 0.0;
    for (auto _ : state) {
        // The refill happens before runEngine starts its clock, so it is not counted in the engine
        // time.
        fillSlots();
        int rc = 0;
        const double engine = runEngine(op, &rc);
        // A nonzero kernel result marks the benchmark as failed and leaves the loop, so no time is
        // recorded for that run.
        if (rc != 0) {
            state.SkipWithError(("result " + std::to_string(rc)).c_str());
            break;
        }
        ours += engine;
        state.SetIterationTime(engine);
    }
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    const double n = static_cast<double>(state.iterations());
    // The time is divided by the picture's megapixels. For example, 1.2 s on 24 megapixels gives
    // 1200 / 24 = 50 ms per megapixel.
    state.counters["ms_per_megapixel"] = ours / n * 1000.0 / (static_cast<double>(W) * H / 1e6);
    state.SetLabel(std::string(kKeys[op]) + " workers " + std::to_string(workers));
}
// Each operator runs once per worker setting, and the manual time comes from runEngine alone.
BENCHMARK(BM_StrokesAlone)
    ->ArgsProduct({{Brush, Aqua, Chalk, Hatching}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
