// Our box blur, bilinear downscale and area average beside OpenCV's on the same 24-megapixel
// 16-bit RGB image, in one run. Built only when OpenCV is installed (scripts/install-bench-deps.sh).

#include "bench/BenchNoise.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_BoxBlur.h"
#include "engine/image/MP_Resample.h"

#include <QThread>
#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

std::vector<std::uint16_t>& image()
{
    static std::vector<std::uint16_t> v = MP_BenchNoise16(static_cast<std::size_t>(kWidth) * kHeight * 3);
    return v;
}

void setBytes(benchmark::State& state)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(image().size() * sizeof(std::uint16_t)));
}

void BM_BoxBlur50_Ours(benchmark::State& state)
{
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 0, 0);
    auto& src = image();
    std::vector<std::uint16_t> dst(src.size()), scratch(src.size());
    for (auto _ : state) {
        MP_MT_BlurRGB16KernelSizeWithBuffer(50, 1, kWidth, kHeight, src.data(), dst.data(), 6, 6, scratch.data());
        benchmark::DoNotOptimize(dst.data());
    }
    setBytes(state);
}
BENCHMARK(BM_BoxBlur50_Ours)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BoxBlur50_OpenCV(benchmark::State& state)
{
    cv::setNumThreads(QThread::idealThreadCount());
    cv::Mat src(kHeight, kWidth, CV_16UC3, image().data());
    cv::Mat dst(kHeight, kWidth, CV_16UC3);
    for (auto _ : state) {
        cv::blur(src, dst, cv::Size(101, 101), cv::Point(-1, -1), cv::BORDER_REFLECT);
        benchmark::DoNotOptimize(dst.data);
    }
    setBytes(state);
}
BENCHMARK(BM_BoxBlur50_OpenCV)->Unit(benchmark::kMillisecond)->UseRealTime();

using ResampleFn = int (*)(float, float, float, float, float, float, float, float, float, const std::uint16_t*,
                           std::uint16_t*);

void ours(benchmark::State& state, ResampleFn fn, int factor)
{
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 0, 0);
    auto& src = image();
    const int dw = kWidth / factor, dh = kHeight / factor;
    std::vector<std::uint16_t> dst(static_cast<std::size_t>(dw) * dh * 3);
    for (auto _ : state) {
        fn(float(dw), float(dh), float(dw), kWidth, kHeight, 0, 0, kWidth, kHeight, src.data(), dst.data());
        benchmark::DoNotOptimize(dst.data());
    }
    setBytes(state);
}

void theirs(benchmark::State& state, int interpolation, int factor)
{
    cv::setNumThreads(QThread::idealThreadCount());
    cv::Mat src(kHeight, kWidth, CV_16UC3, image().data());
    cv::Mat dst;
    for (auto _ : state) {
        cv::resize(src, dst, cv::Size(kWidth / factor, kHeight / factor), 0, 0, interpolation);
        benchmark::DoNotOptimize(dst.data);
    }
    setBytes(state);
}

void BM_BilinearDown3_Ours(benchmark::State& state) { ours(state, MP_MT_ResampleRGB16Bilinear, 3); }
void BM_BilinearDown3_OpenCV(benchmark::State& state) { theirs(state, cv::INTER_LINEAR, 3); }
void BM_AreaDown4_Ours(benchmark::State& state) { ours(state, MP_MT_ResampleRGB16AreaAverage, 4); }
void BM_AreaDown4_OpenCV(benchmark::State& state) { theirs(state, cv::INTER_AREA, 4); }
BENCHMARK(BM_BilinearDown3_Ours)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BilinearDown3_OpenCV)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AreaDown4_Ours)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AreaDown4_OpenCV)->Unit(benchmark::kMillisecond)->UseRealTime();

// The windowed HDR weight operators at radius 25 (bench_hdrweight) beside a bilateral filter of
// the same reach on the luminance plane.
void BM_Bilateral51Lum_OpenCV(benchmark::State& state)
{
    cv::setNumThreads(QThread::idealThreadCount());
    const auto& img = image();
    cv::Mat lum(kHeight, kWidth, CV_32F);
    for (int y = 0; y < kHeight; ++y) {
        float* row = lum.ptr<float>(y);
        for (int x = 0; x < kWidth; ++x) {
            const std::uint16_t* p = &img[3 * (static_cast<std::size_t>(y) * kWidth + x)];
            row[x] = (0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]) / 65535.0f;
        }
    }
    cv::Mat dst;
    for (auto _ : state) {
        cv::bilateralFilter(lum, dst, 51, 0.1, 25.0);
        benchmark::DoNotOptimize(dst.data);
    }
    setBytes(state);
}
BENCHMARK(BM_Bilateral51Lum_OpenCV)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();
