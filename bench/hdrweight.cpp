// The HDR weight operators on a 24-megapixel 16-bit exposure, run as the program runs them
// (through the executor, on the CPU): the per-pixel members beside a plain pass that reads the
// RGB16 picture and writes a Grey16 plane (the memory-bandwidth floor), the windowed members at
// radius 25 (compare with BM_Bilateral51Lum_OpenCV of bench_opencv_peers).

#include "bench/BenchNoise.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/core/MP_TaskPool.h"
#include "engine/core/OpenCLManager.h"

#include <QThread>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

// The exposure is 6000 x 4000 = 24,000,000 pixels stored as interleaved RGB16, so image() holds
// 72,000,000 values.
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// The noise picture is built on the first call, and every later call returns the same vector, so
// all benchmarks read identical input.
std::vector<std::uint16_t>& image()
{
    static std::vector<std::uint16_t> v = MP_BenchNoise16(static_cast<std::size_t>(kWidth) * kHeight * 3);
    return v;
}

void setup()
{
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 1920, 1080);
    MP_SettingsApplyStartValues();
    MP_UI_SetVerbose(0);
    // Radius 25 from p[0][0] = 0.5 at preview scale 1.
    MP_UI_SetUnitKernelMultiplier(1.0f);
    MP_FillScalarTables();
}

// Counts 8 bytes per pixel: 6 read from the RGB16 source and 2 written to the Grey16 plane. Each
// iteration therefore moves 192,000,000 bytes.
void setBytes(benchmark::State& state)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 8 * static_cast<std::int64_t>(kWidth)
                            * kHeight);
}

// Carries both buffers to plainRows through TaskFuncParams::job.
struct PlainJob {
    const std::uint16_t* src;
    std::uint16_t* dst;
};

// Treats rows y0 up to y1 as one flat pixel range, so rows 10 to 20 give indices 60,000 to
// 120,000. The three channels sum to at most 196,605, and the shift by 2 brings that to at most
// 49,151, so the result always fits a uint16.
void plainRows(TaskFuncParams tp)
{
    const PlainJob& j = *static_cast<const PlainJob*>(tp.job);
    const std::size_t first = static_cast<std::size_t>(kWidth) * tp.y0, end = static_cast<std::size_t>(kWidth) * tp.y1;
    for (std::size_t i = first; i < end; ++i)
        j.dst[i] = static_cast<std::uint16_t>((j.src[3 * i] + j.src[3 * i + 1] + j.src[3 * i + 2]) >> 2);
}

void BM_ReadRGB16WriteGrey16(benchmark::State& state)
{
    setup();
    std::vector<std::uint16_t> dst(static_cast<std::size_t>(kWidth) * kHeight);
    PlainJob job{image().data(), dst.data()};
    // Zero-initialised, so every field other than x1 and job starts at zero; plainRows reads only
    // job, y0 and y1 from what it is handed.
    TaskFuncParams tp{};
    tp.x1 = kWidth;
    tp.job = &job;
    for (auto _ : state) {
        MP_MT_RunRowPasses(plainRows, &tp, kHeight, MP_WorkerCount(), nullptr, nullptr);
        benchmark::DoNotOptimize(dst.data());
    }
    setBytes(state);
}
BENCHMARK(BM_ReadRGB16WriteGrey16)->Unit(benchmark::kMillisecond)->UseRealTime();

// Runs the operator named by key through the executor, with RGB16 in and Grey16 out. The record is
// rebuilt inside the loop, so each run starts from the settings' values plus these slider
// overrides, and that build is part of the timed work. kernel is 0 for the per-pixel members and
// 0.5 for the windowed ones.
void weightMap(benchmark::State& state, const char* key, float kernel)
{
    setup();
    std::vector<std::uint16_t> dst(static_cast<std::size_t>(kWidth) * kHeight);
    for (auto _ : state) {
        MP_Params p;
        MP_InitParamsFromSettings(&p, 1.0f);
        p.p[0][0] = kernel;
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.5f;
        p.p[3][0] = 0.5f;
        p.p[5][0] = 1.0f;
        // The 6 and the 2 match the three-uint16 source pixel and the one-uint16 plane that dst is
        // sized for. A non-zero result marks the benchmark as failed.
        const int r = OpenCLManager::getInstance()->executeKernel(key, kWidth, kHeight, image().data(), dst.data(), 6,
                                                                  2, &p, -1, 0.0f, 1.0f, false, false);
        if (r != 0)
            state.SkipWithError("operator failed");
        benchmark::DoNotOptimize(dst.data());
    }
    setBytes(state);
}

// Registers BM_<name> and builds the operator key by literal concatenation:
// HDR_PER_PIXEL(HDRaverage) runs "MP_calcPixelHDRaverage" at kernel 0.
#define HDR_PER_PIXEL(name)                                                                                 \
    void BM_##name(benchmark::State& state) { weightMap(state, "MP_calcPixel" #name, 0.0f); }               \
    BENCHMARK(BM_##name)->Unit(benchmark::kMillisecond)->UseRealTime();
// Uses the same key scheme with kernel 0.5 and the suffix _K25, and holds each benchmark to a
// single iteration.
#define HDR_WINDOWED(name)                                                                                  \
    void BM_##name##_K25(benchmark::State& state) { weightMap(state, "MP_calcPixel" #name, 0.5f); }         \
    BENCHMARK(BM_##name##_K25)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

HDR_PER_PIXEL(HDRaverage)
HDR_PER_PIXEL(FastHDRentropy)
HDR_PER_PIXEL(FastHDRmaxentropy)
HDR_PER_PIXEL(FastHDRabsdist)
HDR_PER_PIXEL(FastHDRrgbabsdist)
HDR_PER_PIXEL(FastHDRdistance)
HDR_PER_PIXEL(FastHDRrgrbgb)
HDR_WINDOWED(HDRlinear)
HDR_WINDOWED(HDRlumrgb)
HDR_WINDOWED(HDRloglinear)
HDR_WINDOWED(HDRquadriclinear)
HDR_WINDOWED(HDRsatlig)
HDR_WINDOWED(HDRlumentropy)
HDR_WINDOWED(HDRdetail)
HDR_WINDOWED(HDRrgbdetail)

} // namespace

BENCHMARK_MAIN();
