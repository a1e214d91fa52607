// Film grain on the 24-megapixel 16-bit picture at the catalogue defaults, one worker and all:
// each iteration times a plain memcpy of the picture, then the operator; the time is the
// operator's and per_memcpy the median of the paired ratios. BM_GrainVideoSeeding times the
// seeding of video frame 100,000 against frame 0 on a small picture (frame_per_still). The peers
// (OpenCV) are in peers/opencv_grain.cpp.
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"

#include <QThread>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

struct Operator {
    const char* key;
    std::vector<float> sliders;  // rows 0.. of the sliders
    int maskRow;
    int layerRow;
};

const std::vector<Operator>& operators()
{
    static const std::vector<Operator> ops = {
        {"MP_calcPixelAddGrain", {0.5f, 0.1f}, 2, 3},
        {"MP_calcPixelFractalGrain", {0.125f, 0.5f, 0.5125f}, 3, 4},
        {"MP_calcPixelFractalHSVGrain", {0.125f, 0.5f, 0.5125f}, 3, 4},
        {"MP_calcPixelAnalogGrain", {0.0f, 0.125f, 0.251f, 0.5f}, 4, 6},
        {"MP_calcPixelAnalogHSVGrain", {0.0f, 0.125f, 0.251f, 0.5f}, 4, 6},
    };
    return ops;
}

// Slot 900 holds a 64 x 64 soft dot, as the shipped grain pictures are.
void fillGrainSlot()
{
    if (MP_GetTextureSlot(900).pixels)
        return;
    auto* dot = static_cast<std::uint16_t*>(std::malloc(64 * 64 * 6));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float dx = x - 31.5f, dy = y - 31.5f, d = dx * dx + dy * dy;
            const std::uint16_t v = d < 20.0f * 20.0f ? static_cast<std::uint16_t>(65535.0f * (1.0f - d / 400.0f)) : 0;
            for (int c = 0; c < 3; ++c)
                dot[3 * (y * 64 + x) + c] = v;
        }
    MP_UI_SetTexture(900, 64, 64, dot, 6);
}

MP_Params record(const Operator& op, int width, int height)
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = width;
    p.height = height;
    for (std::size_t i = 0; i < op.sliders.size(); ++i)
        p.p[i][0] = op.sliders[i];
    for (int k = 0; k < 6; ++k) {
        p.p[op.maskRow][2 * k] = 0.2f * static_cast<float>(k);
        p.p[op.maskRow][2 * k + 1] = 1.0f;
    }
    if (op.layerRow == 6)  // the analog tint
        p.p[5][2] = p.p[5][3] = p.p[5][4] = 1.0f;
    p.p[op.layerRow][0] = 0.0f;
    p.p[op.layerRow][1] = 100.0f;
    return p;
}

// Argument 0: operator index; 1: workers (0 = every core).
void BM_GrainOperator(benchmark::State& state)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    const Operator& op = operators()[static_cast<std::size_t>(state.range(0))];
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    MP_UI_SetVideoFrameIndex(0);
    state.SetLabel(std::string(op.key + 12) + " workers " + std::to_string(workers));
    fillGrainSlot();
    const MP_Params p = record(op, W, H);
    auto run = [&] {
        MP_Params q = p;
        MP_ExecuteKernelOnCPU(op.key, W, H, im.src.data(), im.dst.data(), 6, 6, &q, -1, 0.0f, 1.0f);
    };
    run();
    benchref::timeBesideCopy(
        state, [&] { std::memcpy(im.dst.data(), im.src.data(), im.src.size() * sizeof(std::uint16_t)); }, run);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 12 * static_cast<int64_t>(W) * H);
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 1920, 1080);
}

void operatorArgs(benchmark::internal::Benchmark* b)
{
    for (int workers : {0, 1})
        for (int i = 0; i < static_cast<int>(operators().size()); ++i)
            b->Args({i, workers});
}
BENCHMARK(BM_GrainOperator)->Apply(operatorArgs)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The fractal grain (seeding with the discarded draws and eight streams) on a 64 x 64 picture at
// video frame 100,000 and at frame 0: the cost of advancing the generator by the frame index.
void BM_GrainVideoSeeding(benchmark::State& state)
{
    const int side = 64;
    std::vector<std::uint16_t> src(static_cast<std::size_t>(side) * side * 3, 30000), dst(src.size());
    const Operator& op = operators()[1];
    const MP_Params p = record(op, side, side);
    auto run = [&](int frame) {
        MP_UI_SetVideoFrameIndex(frame);
        MP_UI_SetVideoFrameRate(30.0f);
        MP_Params q = p;
        return benchref::timed([&] {
            MP_ExecuteKernelOnCPU(op.key, side, side, src.data(), dst.data(), 6, 6, &q, -1, 0.0f, 1.0f);
        });
    };
    std::vector<double> ratios;
    for (auto _ : state) {
        const double still = run(0);
        const double frame = run(100000);
        state.SetIterationTime(frame);
        ratios.push_back(frame / still);
    }
    MP_UI_SetVideoFrameIndex(0);
    state.counters["frame_per_still"] = benchref::median(ratios);
}
BENCHMARK(BM_GrainVideoSeeding)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace

BENCHMARK_MAIN();
