// Photo styles and the composite operators' row workers on the 24-megapixel 16-bit picture of the
// operator benchmarks, one worker and all of them, each beside a banded copy of the picture.
// Indian Summer runs at its catalogue defaults; Dragan and Cross run their frames with the
// chained operators that are built (the others pass their input on as stand-ins).
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/texture/MP_CompositeWorkers.h"

#include <QThread>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

// Column 0 of every row below layerRow is set to 0.5. The layer row gets 0 in column 0 and 100 in
// column 1. For layerRow 5, rows 0 to 4 hold 0.5.
MP_Params styleRecord(int layerRow)
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = W;
    p.height = H;
    p.unit_kernel_multiplier = 1.0f;
    for (int r = 0; r < layerRow; ++r)
        p.p[r][0] = 0.5f;
    p.p[layerRow][0] = 0.0f;
    p.p[layerRow][1] = 100.0f;
    return p;
}

// Up to six slider values, which BM_PhotoStyle copies over the 0.5 defaults of the rows below
// layerRow.
struct StyleCase {
    const char* key;
    int layerRow;
    float sliders[6];
};
const StyleCase kStyles[] = {
    {"MP_calcPixelStyleIndianSummer", 5, {0.60f, 0.55f, 0.65f, 0.0f, 0.0f, 0.0f}},
    {"MP_calcPixelStyleDragan", 4, {0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f}},
    {"MP_calcPixelStyleCross", 6, {0.5f, 0.5f, 0.5f, 0.55f, 0.20f, 0.30f}},
};

// Arguments: style index, workers (0: all).
void BM_PhotoStyle(benchmark::State& state)
{
    const StyleCase& c = kStyles[state.range(0)];
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    std::vector<std::uint16_t> copy(im.src.size());
    double ours = 0.0, reference = 0.0;
    for (auto _ : state) {
        MP_Params p = styleRecord(c.layerRow);
        // The copy stops at the layer row or the sixth slider, whichever comes first. Indian
        // Summer (layer row 5) takes sliders 0 to 4, so its two trailing zeros replace 0.5. Dragan
        // takes 0 to 3, and Cross takes all six.
        for (int r = 0; r < c.layerRow && r < 6; ++r)
            p.p[r][0] = c.sliders[r];
        const double t = benchref::timed(
            [&] { MP_ExecuteKernelOnCPU(c.key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f); });
        ours += t;
        // The reference copy is timed in the same iteration: W x 6 bytes per row (three 16-bit
        // channels) over H rows.
        reference += benchref::timedCopy(im.src.data(), copy.data(), static_cast<std::size_t>(W) * 6, H);
        state.SetIterationTime(t);
    }
    benchref::peerCounters(state, ours, reference, "copy");
    state.SetLabel(std::string(c.key) + ", workers " + std::to_string(workers));
}
BENCHMARK(BM_PhotoStyle)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(kStyles)) - 1, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// Labels only. Index k here matches the fns[] entry and the branches on k below.
const char* const kWorkers[] = {"MP_TaskOpacityMixInt", "MP_TaskChannelHistogram (8 tasks)", "MP_TaskPastellTone",
                                "MP_TaskFlattenLuminancePlanes", "MP_TaskFlattenLuminanceMix"};

// Arguments: worker index, workers (0: all).
void BM_CompositeWorker(benchmark::State& state)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    // These are static, so they persist across runs of this benchmark. Each run resizes or
    // reassigns them before use.
    static MP_Operators::MP_JobBlock job;
    static std::vector<std::uint16_t> processed, grey, flat;
    static std::vector<std::int32_t> histograms;
    processed.resize(im.src.size());
    grey.resize(static_cast<std::size_t>(W) * H);
    // flat is refilled with 40000 on every run, because worker 3 writes into it as its
    // destination.
    flat.assign(grey.size(), 40000);
    // Room for eight histograms of 65536 entries each, one per task in the label of worker 1.
    histograms.resize(8 * 65536);
    MP_Params p = styleRecord(1);
    // The block is reset before it is filled, so no field set for another worker index carries
    // over.
    job = MP_Operators::MP_JobBlock{};
    job.width = W;
    job.height = H;
    job.src = im.src.data();
    job.dst = im.dst.data();
    job.aux = processed.data();
    job.opacity = 0.4f;
    job.pastell_strength = 0.6f;
    job.histogram_block = histograms.data();
    job.grey16_plane = grey.data();
    job.flatten_exponent = 0.8f;
    const long k = state.range(0);
    if (k == 3)
        job.dst = flat.data();
    if (k == 4) {
        job.aux = flat.data();
        // Worker 4 blends against the flat plane, and its band table is computed here, outside
        // timing.
        MP_CalcLuminanceBandTable(0.45f, 0.8f, 0.5f);
    }
    const MP_TaskFunc fns[] = {MP_TaskOpacityMixInt, nullptr, MP_TaskPastellTone, MP_TaskFlattenLuminancePlanes,
                               MP_TaskFlattenLuminanceMix};
    const TaskFuncParams tp = MP_Operators::MP_JobTask(&job, &p);
    std::vector<std::uint16_t> copy(im.src.size());
    double ours = 0.0, reference = 0.0;
    for (auto _ : state) {
        const double t = benchref::timed([&] {
            if (k == 1)
                MP_MT_CountChannelHistograms(&job, &p);
            else
                MP_MT_RunRowPasses(fns[k], &tp, H, workers, nullptr, nullptr);
        });
        ours += t;
        reference += benchref::timedCopy(im.src.data(), copy.data(), static_cast<std::size_t>(W) * 6, H);
        state.SetIterationTime(t);
    }
    benchref::peerCounters(state, ours, reference, "copy");
    state.SetLabel(std::string(kWorkers[k]) + ", workers " + std::to_string(workers));
}
BENCHMARK(BM_CompositeWorker)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(kWorkers)) - 1, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
