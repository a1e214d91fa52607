// HD luminance denoise and sharpen, their masked variants and the per-channel denoise on the 24-megapixel 16-bit picture of the operator
// benchmarks (smooth content with noise), with one worker and with all of them; where OpenCV is
// built in, beside cv::fastNlMeansDenoising on the same picture, reported as OpenCV time /
// engine time.
#include "bench/BenchOperatorPicture.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/denoise/MP_DenoiseHD.h"

#include <QThread>
#include <benchmark/benchmark.h>

#ifdef MP_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/photo.hpp>
#endif

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

using Images = MP_BenchImages;
Images& images() { return MP_BenchOperatorImages(); }

struct Case {
    const char* key;
    float strength;  // the catalogue default
    float quality;
    int searchWindow;  // OpenCV's search window for the same reach
};

const Case kCases[] = {{"MP_calcPixelDeNoiseLumHD", 0.3f, 0.223f, 7},
                       {"MP_calcPixelDeNoiseLumHD", 0.3f, 1.0f, 21},
                       {"MP_calcPixelDeNoiseLumUHD", 0.3f, 0.5f, 31},
                       {"MP_calcPixelHDLumSharpen", 0.5f, 0.223f, 7}};

MP_Params record(const Case& c) { return MP_BenchDenoiseRecord(c.strength, c.quality); }

double runOurs(const Case& c)
{
    Images& im = images();
    MP_Params p = record(c);
    const auto t0 = std::chrono::steady_clock::now();
    MP_ExecuteKernelOnCPU(c.key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Arguments: case index, workers (0: all).
void BM_LumHD(benchmark::State& state)
{
    const Case& c = kCases[state.range(0)];
    const int workers = state.range(1) == 0 ? QThread::idealThreadCount() : static_cast<int>(state.range(1));
    images();
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    for (auto _ : state)
        state.SetIterationTime(runOurs(c));
    state.SetLabel(std::string(c.key) + " quality " + std::to_string(c.quality) + " workers " + std::to_string(workers));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 6 * static_cast<std::int64_t>(W) * H);
}
BENCHMARK(BM_LumHD)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// The passes of one run at the catalogue default, timed one by one: the range and curve tables,
// the float copy, and the filter (the whole step less the other two). Arguments: workers (0: all).
void BM_LumHDPasses(benchmark::State& state)
{
    using namespace MP_DenoiseHD;
    Images& im = images();
    const int workers = state.range(0) == 0 ? QThread::idealThreadCount() : static_cast<int>(state.range(0));
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    MP_Params p = record(kCases[0]);
    const MP_LumFilterStep step{MP_LumMember::HD, false, 2, 3, 4};
    float* fs = reinterpret_cast<float*>(MP_GetBuffer(static_cast<std::size_t>(W) * H * 16u));
    int* distances = MP_AllocLumDistances(step, &p);
    if (!fs || !distances) {
        state.SkipWithError("no memory");
        MP_Free(distances);
        return;
    }
    double table = 0.0, conversion = 0.0, whole = 0.0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        g_HDJob.h = MP_RangeParameter(p.p[0][0], p.previewscalingfactor, 0.09f);
        g_HDJob.splinerow = 2;
        MP_RunTablePass(MP_TaskRangeLUTRowJob, &p, workers);
        auto t1 = std::chrono::steady_clock::now();
        g_HDJob.width = W;
        g_HDJob.height = H;
        g_HDJob.source = im.src.data();
        g_HDJob.fsource = fs;
        MP_RunConversionPass(MP_TaskRGB16ToFloatRGBL, &p, workers);
        auto t2 = std::chrono::steady_clock::now();
        MP_RunLumFilterStep(step, W, H, im.src.data(), im.dst.data(), fs, distances, &p);
        auto t3 = std::chrono::steady_clock::now();
        table += std::chrono::duration<double>(t1 - t0).count();
        conversion += std::chrono::duration<double>(t2 - t1).count();
        whole += std::chrono::duration<double>(t3 - t2).count();
        state.SetIterationTime(std::chrono::duration<double>(t3 - t2).count());
    }
    MP_Free(distances);
    const double n = static_cast<double>(state.iterations());
    state.counters["table_ms"] = table / n * 1000.0;
    state.counters["conversion_ms"] = conversion / n * 1000.0;
    state.counters["filter_ms"] = (whole - table - conversion) / n * 1000.0;
    state.SetLabel("MP_calcPixelDeNoiseLumHD default, workers " + std::to_string(workers));
}
BENCHMARK(BM_LumHDPasses)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

#ifdef MP_BENCH_OPENCV
// OpenCV's non-local means on the same picture as CV_16UC3 with NORM_L1, one h per channel,
// template window 5 and the search window of the case, all workers on both sides.
void BM_LumHDVersusOpenCV(benchmark::State& state)
{
    const Case& c = kCases[state.range(0)];
    Images& im = images();
    const int workers = QThread::idealThreadCount();
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    cv::setNumThreads(workers);
    const cv::Mat src(H, W, CV_16UC3, im.src.data());
    cv::Mat dst(H, W, CV_16UC3);
    const MP_Params p = record(c);
    const float h = MP_DenoiseHD::MP_RangeParameter(p.p[0][0], 1.0f, 0.09f) * 65535.0f;
    const std::vector<float> hs = {h, h, h};
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        const double engine = runOurs(c);
        const auto t0 = std::chrono::steady_clock::now();
        cv::fastNlMeansDenoising(src, dst, hs, 5, c.searchWindow, cv::NORM_L1);
        const double cvTime = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ours += engine;
        theirs += cvTime;
        state.SetIterationTime(engine);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = ours / n * 1000.0;
    state.counters["opencv_ms"] = theirs / n * 1000.0;
    state.counters["opencv_per_engine"] = ours > 0.0 ? theirs / ours : 0.0;
    state.SetLabel(std::string(c.key) + " quality " + std::to_string(c.quality));
}
BENCHMARK(BM_LumHDVersusOpenCV)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
#endif

// The masked operators at their catalogue defaults beside the plain filter they run first, so the
// ratio is the cost of the mask steps. Arguments: 0 masked denoise, 1 masked sharpen; workers.
MP_Params maskedRecord(float strength, float invert)
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = W;
    p.height = H;
    p.p[0][0] = strength;
    p.p[1][0] = 0.223f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.1f;
    p.p[4][0] = 0.5f;
    p.p[5][0] = invert;
    p.p[6][0] = 0.0f;
    for (int i = 0; i < 6; ++i) {
        p.p[7][2 * i] = 0.2f * i;
        p.p[7][2 * i + 1] = 1.0f;
    }
    p.p[8][1] = 100.0f;
    return p;
}

double timeKey(const char* key, MP_Params p)
{
    Images& im = images();
    const auto t0 = std::chrono::steady_clock::now();
    MP_ExecuteKernelOnCPU(key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_MaskedHD(benchmark::State& state)
{
    const bool sharpen = state.range(0) == 1;
    const int workers = state.range(1) == 0 ? QThread::idealThreadCount() : static_cast<int>(state.range(1));
    images();
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    const Case plainCase = sharpen ? kCases[3] : kCases[0];
    const char* key = sharpen ? "MP_calcPixelMaskHDLumSharpen" : "MP_calcPixelMaskDeNoiseLumHD";
    double masked = 0.0, plain = 0.0;
    for (auto _ : state) {
        const double t = timeKey(key, maskedRecord(sharpen ? 0.5f : 0.3f, sharpen ? 0.0f : 1.0f));
        plain += runOurs(plainCase);
        masked += t;
        state.SetIterationTime(t);
    }
    state.counters["masked_per_plain"] = plain > 0.0 ? masked / plain : 0.0;
    state.SetLabel(std::string(key) + " workers " + std::to_string(workers));
}
BENCHMARK(BM_MaskedHD)->ArgsProduct({{0, 1}, {1, 0}})->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The per-channel denoise at its defaults. Arguments: 0 HD, 1 UHD; workers.
struct ChromaCase {
    const char* key;
    float quality;
    int searchWindow;  // OpenCV's search window for the same reach
};
const ChromaCase kChroma[] = {{"MP_calcPixelDeNoiseHD", 0.223f, 7}, {"MP_calcPixelDeNoiseUHD", 0.5f, 31}};

MP_Params chromaRecord(const ChromaCase& c)
{
    return record({c.key, 0.3f, c.quality, c.searchWindow});
}

void BM_ChromaHD(benchmark::State& state)
{
    const ChromaCase& c = kChroma[state.range(0)];
    const int workers = state.range(1) == 0 ? QThread::idealThreadCount() : static_cast<int>(state.range(1));
    images();
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    for (auto _ : state)
        state.SetIterationTime(timeKey(c.key, chromaRecord(c)));
    state.SetLabel(std::string(c.key) + " workers " + std::to_string(workers));
}
BENCHMARK(BM_ChromaHD)->ArgsProduct({{0, 1}, {1, 0}})->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

#ifdef MP_BENCH_OPENCV
// OpenCV's non-local means on the same CV_16UC3 picture, NORM_L1, one h per channel (the
// per-channel range parameter), template window 5, search window 7 or 31; all workers.
void BM_ChromaHDVersusOpenCV(benchmark::State& state)
{
    const ChromaCase& c = kChroma[state.range(0)];
    Images& im = images();
    const int workers = QThread::idealThreadCount();
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    cv::setNumThreads(workers);
    const cv::Mat src(H, W, CV_16UC3, im.src.data());
    cv::Mat dst(H, W, CV_16UC3);
    const float h = MP_DenoiseHD::MP_RangeParameter(0.3f, 1.0f, 0.27f) * 65535.0f;
    const std::vector<float> hs = {h, h, h};
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        const double engine = timeKey(c.key, chromaRecord(c));
        const auto t0 = std::chrono::steady_clock::now();
        cv::fastNlMeansDenoising(src, dst, hs, 5, c.searchWindow, cv::NORM_L1);
        theirs += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ours += engine;
        state.SetIterationTime(engine);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = ours / n * 1000.0;
    state.counters["opencv_ms"] = theirs / n * 1000.0;
    state.counters["opencv_per_engine"] = ours > 0.0 ? theirs / ours : 0.0;
    state.SetLabel(c.key);
}
BENCHMARK(BM_ChromaHDVersusOpenCV)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
#endif

} // namespace

BENCHMARK_MAIN();
