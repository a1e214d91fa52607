// Our box blur, bilinear downscale and area average beside OpenCV's on the same 24-megapixel
// 16-bit RGB image, in one run, like for like: the same thread count on both sides (argument:
// 1 or 0 = every core), destination and scratch allocated before the timing on both sides, and
// each time also as a ratio to one memcpy of the image in the same run (counter per_memcpy).
// Built only when OpenCV is installed (scripts/install-bench-deps.sh).

#include "bench/BenchNoise.h"
#include "bench/BenchReference.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_BoxBlur.h"
#include "engine/image/MP_Resample.h"

#include <QThread>
#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

std::vector<std::uint16_t>& image()
{
    static std::vector<std::uint16_t> v = MP_BenchNoise16(static_cast<std::size_t>(kWidth) * kHeight * 3);
    return v;
}

void setBytes(benchmark::State& state, std::size_t bytesPerRun)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytesPerRun));
}

// The thread count of the benchmark for our side, or with opencv set for OpenCV's.
int workersOf(const benchmark::State& state, bool opencv = false)
{
    const int n = benchref::workersOf(state.range(0), QThread::idealThreadCount());
    if (opencv)
        cv::setNumThreads(n);
    else
        MP_SettingsSetWorkersAndScreen(n, 0, 0);
    return n;
}

// Runs f per iteration beside one memcpy of the source image; manual time is f's.
template <class F>
void measure(benchmark::State& state, F&& f)
{
    auto& src = image();
    std::vector<std::uint16_t> copy(src.size());
    std::vector<double> ratios;
    for (auto _ : state) {
        const double c = benchref::timed([&] { std::memcpy(copy.data(), src.data(), src.size() * 2); });
        const double t = benchref::timed(f);
        benchmark::ClobberMemory();
        state.SetIterationTime(t);
        ratios.push_back(t / c);
    }
    state.counters["per_memcpy"] = benchref::median(ratios);
    state.SetLabel("threads " + std::to_string(benchref::workersOf(state.range(0), QThread::idealThreadCount())));
}

// Box blur radius 50 (window 101), one pass: reads the image and writes it twice (row pass
// into the scratch, column pass into the destination).
void BM_BoxBlur50_Ours(benchmark::State& state)
{
    workersOf(state);
    auto& src = image();
    std::vector<std::uint16_t> dst(src.size()), scratch(src.size());
    MP_MT_BlurRGB16KernelSizeWithBuffer(50, 1, kWidth, kHeight, src.data(), dst.data(), 6, 6, scratch.data());
    measure(state, [&] {
        MP_MT_BlurRGB16KernelSizeWithBuffer(50, 1, kWidth, kHeight, src.data(), dst.data(), 6, 6, scratch.data());
    });
    setBytes(state, 4 * src.size() * sizeof(std::uint16_t));
}
BENCHMARK(BM_BoxBlur50_Ours)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_BoxBlur50_OpenCV(benchmark::State& state)
{
    workersOf(state, true);
    cv::Mat src(kHeight, kWidth, CV_16UC3, image().data());
    cv::Mat dst(kHeight, kWidth, CV_16UC3);
    cv::blur(src, dst, cv::Size(101, 101), cv::Point(-1, -1), cv::BORDER_REFLECT);
    measure(state, [&] { cv::blur(src, dst, cv::Size(101, 101), cv::Point(-1, -1), cv::BORDER_REFLECT); });
    setBytes(state, 2 * image().size() * sizeof(std::uint16_t));
}
BENCHMARK(BM_BoxBlur50_OpenCV)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime();

using ResampleFn = int (*)(float, float, float, float, float, float, float, float, float, const std::uint16_t*,
                           std::uint16_t*);

void ours(benchmark::State& state, ResampleFn fn, int factor)
{
    workersOf(state);
    auto& src = image();
    const int dw = kWidth / factor, dh = kHeight / factor;
    std::vector<std::uint16_t> dst(static_cast<std::size_t>(dw) * dh * 3);
    auto run = [&] {
        fn(float(dw), float(dh), float(dw), kWidth, kHeight, 0, 0, kWidth, kHeight, src.data(), dst.data());
    };
    run();
    measure(state, run);
    setBytes(state, (src.size() + dst.size()) * sizeof(std::uint16_t));
}

void theirs(benchmark::State& state, int interpolation, int factor)
{
    workersOf(state, true);
    cv::Mat src(kHeight, kWidth, CV_16UC3, image().data());
    cv::Mat dst(kHeight / factor, kWidth / factor, CV_16UC3);
    auto run = [&] { cv::resize(src, dst, dst.size(), 0, 0, interpolation); };
    run();
    measure(state, run);
    setBytes(state, (image().size() + dst.total() * 3) * sizeof(std::uint16_t));
}

void BM_BilinearDown3_Ours(benchmark::State& state) { ours(state, MP_MT_ResampleRGB16Bilinear, 3); }
void BM_BilinearDown3_OpenCV(benchmark::State& state) { theirs(state, cv::INTER_LINEAR, 3); }
void BM_AreaDown4_Ours(benchmark::State& state) { ours(state, MP_MT_ResampleRGB16AreaAverage, 4); }
void BM_AreaDown4_OpenCV(benchmark::State& state) { theirs(state, cv::INTER_AREA, 4); }
BENCHMARK(BM_BilinearDown3_Ours)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_BilinearDown3_OpenCV)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_AreaDown4_Ours)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_AreaDown4_OpenCV)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

BENCHMARK_MAIN();
