// Our box blur, bilinear downscale and area average beside OpenCV's on the same 24-megapixel
// 16-bit RGB image, in one run; our HSL and palette operators beside OpenCV's HSV round trip. Built only when OpenCV is installed (scripts/install-bench-deps.sh).

#include "bench/BenchNoise.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Params.h"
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

// HSV round trips: our two HSV operators (16-bit in and out, one pass each) beside OpenCV's
// cvtColor to HSV and back on CV_32FC3, with and without the conversions from and to 16 bits.

void runColourOperator(benchmark::State& state, const char* key, int sliders, int layerRow)
{
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 1920, 1080);
    auto& src = image();
    std::vector<std::uint16_t> dst(src.size());
    for (auto _ : state) {
        MP_Params p;
        MP_InitParamsFromSettings(&p, 1.0f);
        p.width = kWidth;
        p.height = kHeight;
        for (int r = 0; r < sliders; ++r)
            p.p[r][0] = 0.3f + 0.05f * static_cast<float>(r);
        p.p[layerRow][1] = 100.0f;
        MP_ExecuteKernelOnCPU(key, kWidth, kHeight, src.data(), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
        benchmark::DoNotOptimize(dst.data());
    }
    setBytes(state);
}

void BM_HSL_Ours(benchmark::State& state) { runColourOperator(state, "MP_calcPixelHSL", 3, 4); }
BENCHMARK(BM_HSL_Ours)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Palette_Ours(benchmark::State& state) { runColourOperator(state, "MP_calcPixelColorPalette", 8, 8); }
BENCHMARK(BM_Palette_Ours)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HsvRoundTrip32F_OpenCV(benchmark::State& state)
{
    cv::setNumThreads(QThread::idealThreadCount());
    cv::Mat src16(kHeight, kWidth, CV_16UC3, image().data());
    cv::Mat rgb, hsv;
    src16.convertTo(rgb, CV_32FC3, 1.0 / 65535.0);
    for (auto _ : state) {
        cv::cvtColor(rgb, hsv, cv::COLOR_RGB2HSV);
        cv::cvtColor(hsv, rgb, cv::COLOR_HSV2RGB);
        benchmark::DoNotOptimize(rgb.data);
    }
    setBytes(state);
}
BENCHMARK(BM_HsvRoundTrip32F_OpenCV)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HsvRoundTrip16U_OpenCV(benchmark::State& state)
{
    cv::setNumThreads(QThread::idealThreadCount());
    cv::Mat src16(kHeight, kWidth, CV_16UC3, image().data());
    cv::Mat dst16(kHeight, kWidth, CV_16UC3);
    cv::Mat rgb, hsv;
    for (auto _ : state) {
        src16.convertTo(rgb, CV_32FC3, 1.0 / 65535.0);
        cv::cvtColor(rgb, hsv, cv::COLOR_RGB2HSV);
        cv::cvtColor(hsv, rgb, cv::COLOR_HSV2RGB);
        rgb.convertTo(dst16, CV_16UC3, 65535.0);
        benchmark::DoNotOptimize(dst16.data);
    }
    setBytes(state);
}
BENCHMARK(BM_HsvRoundTrip16U_OpenCV)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
