// Our box blur, bilinear downscale and area average beside OpenCV's on the same 24-megapixel
// 16-bit RGB image, in one run, like for like: the same thread count on both sides (argument:
// 1 or 0 = every core), destination and scratch allocated before the timing on both sides, and
// each time also as a ratio to one memcpy of the image in the same run (counter per_memcpy).
// Also our colour space conversion and an exposure's quarter turn, our HSL and palette operators
// beside OpenCV's HSV round trip, and our local tone mapping beside OpenCV's bilateral filter and
// Reinhard tone mapping. Built only when OpenCV is installed (scripts/install-bench-deps.sh).

#include "bench/BenchNoise.h"
#include "bench/BenchReference.h"
#include "bench/BenchToneMap.h"
#include "document/Exposure.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Cpu.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/image/MP_BoxBlur.h"
#include "engine/image/MP_Resample.h"

#include <QThread>
#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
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

// One read and one write of the image per run.
void setBytes(benchmark::State& state) { setBytes(state, 2 * image().size() * sizeof(std::uint16_t)); }

// The thread count of the benchmark for our side, or with opencv set for OpenCV's. The heap is
// set up as the program sets it up at start, so that work memory freed by one run is warm for the
// next, for OpenCV's buffers as for ours.
int workersOf(const benchmark::State& state, bool opencv = false)
{
    static const bool allocatorReady = (MP_ConfigureAllocator(), true);
    (void)allocatorReady;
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

// Box blur radius 50 (window 101), one pass: the row results stay in a ring of rows in the
// cache, so the image is read once and the destination written once; the scratch the call
// is handed stays untouched.
void BM_BoxBlur50_Ours(benchmark::State& state)
{
    workersOf(state);
    auto& src = image();
    std::vector<std::uint16_t> dst(src.size()), scratch(src.size());
    MP_MT_BlurRGB16KernelSizeWithBuffer(50, 1, kWidth, kHeight, src.data(), dst.data(), 6, 6, scratch.data());
    measure(state, [&] {
        MP_MT_BlurRGB16KernelSizeWithBuffer(50, 1, kWidth, kHeight, src.data(), dst.data(), 6, 6, scratch.data());
    });
    setBytes(state);
}
BENCHMARK(BM_BoxBlur50_Ours)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime();

// The same on the baseline vector path, as on a processor without AVX2.
void BM_BoxBlur50_OursBaseline(benchmark::State& state)
{
    MP_CpuSetVectorLimit(0);
    BM_BoxBlur50_Ours(state);
    MP_CpuSetVectorLimit(MP_VECTOR_LIMIT_ALL);
}
BENCHMARK(BM_BoxBlur50_OursBaseline)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime();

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

void ours(benchmark::State& state, ResampleFn fn, int dw, int dh)
{
    workersOf(state);
    auto& src = image();
    std::vector<std::uint16_t> dst(static_cast<std::size_t>(dw) * dh * 3);
    auto run = [&] {
        fn(float(dw), float(dh), float(dw), kWidth, kHeight, 0, 0, kWidth, kHeight, src.data(), dst.data());
    };
    run();
    measure(state, run);
    setBytes(state, (src.size() + dst.size()) * sizeof(std::uint16_t));
}

void theirs(benchmark::State& state, int interpolation, int dw, int dh)
{
    workersOf(state, true);
    cv::Mat src(kHeight, kWidth, CV_16UC3, image().data());
    cv::Mat dst(dh, dw, CV_16UC3);
    auto run = [&] { cv::resize(src, dst, dst.size(), 0, 0, interpolation); };
    run();
    measure(state, run);
    setBytes(state, (image().size() + dst.total() * 3) * sizeof(std::uint16_t));
}

void BM_BilinearDown3_Ours(benchmark::State& state) { ours(state, MP_MT_ResampleRGB16Bilinear, kWidth / 3, kHeight / 3); }
void BM_BilinearDown3_OpenCV(benchmark::State& state) { theirs(state, cv::INTER_LINEAR, kWidth / 3, kHeight / 3); }
void BM_AreaDown4_Ours(benchmark::State& state) { ours(state, MP_MT_ResampleRGB16AreaAverage, kWidth / 4, kHeight / 4); }
void BM_AreaDown4_OpenCV(benchmark::State& state) { theirs(state, cv::INTER_AREA, kWidth / 4, kHeight / 4); }
// A screen-sized view: 3.125 source pixels a target pixel, fractional weights.
void BM_AreaToScreen_Ours(benchmark::State& state) { ours(state, MP_MT_ResampleRGB16AreaAverage, 1920, 1280); }
void BM_AreaToScreen_OpenCV(benchmark::State& state) { theirs(state, cv::INTER_AREA, 1920, 1280); }
BENCHMARK(BM_BilinearDown3_Ours)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_BilinearDown3_OpenCV)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_AreaDown4_Ours)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_AreaDown4_OpenCV)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_AreaToScreen_Ours)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_AreaToScreen_OpenCV)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_AreaDown4_OursBaseline(benchmark::State& state)
{
    MP_CpuSetVectorLimit(0);
    ours(state, MP_MT_ResampleRGB16AreaAverage, kWidth / 4, kHeight / 4);
    MP_CpuSetVectorLimit(MP_VECTOR_LIMIT_ALL);
}
BENCHMARK(BM_AreaDown4_OursBaseline)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime();


// The colour space conversion (two fixed-point 3 x 3 stages) beside cv::transform with the
// product matrix.
constexpr float kAdobeToXYZ[9] = {0.6097559f, 0.2052401f, 0.1492240f, 0.3111242f, 0.6256560f,
                                  0.0632197f, 0.0194811f, 0.0608902f, 0.7448387f};
constexpr float kXYZToSRGB[9] = {3.133856f, -1.616867f, -0.4906146f, -0.9787684f, 1.916142f,
                                 0.033454f,  0.0719453f, -0.2289914f, 1.405243f};

void BM_ColorSpaceConversion_Ours(benchmark::State& state)
{
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 0, 0);
    auto& src = image();
    std::vector<std::uint16_t> dst(src.size());
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    for (int k = 0; k < 9; ++k) {
        p.p[3][k] = kAdobeToXYZ[k];
        p.p[4][k] = kXYZToSRGB[k];
    }
    for (auto _ : state) {
        MP_calcPixelColorSpaceConversion(kWidth, kHeight, src.data(), dst.data(), 6, 6, &p);
        benchmark::DoNotOptimize(dst.data());
    }
    setBytes(state);
}
BENCHMARK(BM_ColorSpaceConversion_Ours)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ColorSpaceConversion_OpenCV(benchmark::State& state)
{
    cv::setNumThreads(QThread::idealThreadCount());
    cv::Mat src(kHeight, kWidth, CV_16UC3, image().data());
    cv::Mat dst(kHeight, kWidth, CV_16UC3);
    const cv::Mat a(3, 3, CV_32F, const_cast<float*>(kAdobeToXYZ));
    const cv::Mat b(3, 3, CV_32F, const_cast<float*>(kXYZToSRGB));
    const cv::Mat m = b * a;
    for (auto _ : state) {
        cv::transform(src, dst, m);
        benchmark::DoNotOptimize(dst.data);
    }
    setBytes(state);
}
BENCHMARK(BM_ColorSpaceConversion_OpenCV)->Unit(benchmark::kMillisecond)->UseRealTime();

// A quarter turn of an exposure's four planes (full and preview image, full and preview ghost
// map) beside cv::rotate of the same four planes.
constexpr int kPreviewWidth = 1224;
constexpr int kPreviewHeight = 816;

void BM_QuarterTurn_Ours(benchmark::State& state)
{
    CExposure e;
    e.m_iWidth = kWidth;
    e.m_iHeight = kHeight;
    e.m_iPreviewWidth = kPreviewWidth;
    e.m_iPreviewHeight = kPreviewHeight;
    if (!e.Allocate()) {
        state.SkipWithError("out of memory");
        return;
    }
    std::memcpy(e.m_pImage, image().data(), image().size() * sizeof(std::uint16_t));
    for (auto _ : state) {
        e.RotateRight();
        benchmark::DoNotOptimize(e.m_pImage);
    }
    setBytes(state);
}
BENCHMARK(BM_QuarterTurn_Ours)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_QuarterTurn_OpenCV(benchmark::State& state)
{
    cv::setNumThreads(QThread::idealThreadCount());
    cv::Mat image16(kHeight, kWidth, CV_16UC3, image().data()), image16r;
    cv::Mat ghost(kHeight, kWidth, CV_16S, cv::Scalar(0)), ghostr;
    cv::Mat preview(kPreviewHeight, kPreviewWidth, CV_16UC3, cv::Scalar(0, 0, 0)), previewr;
    cv::Mat previewGhost(kPreviewHeight, kPreviewWidth, CV_16S, cv::Scalar(0)), previewGhostr;
    for (auto _ : state) {
        cv::rotate(image16, image16r, cv::ROTATE_90_CLOCKWISE);
        cv::rotate(ghost, ghostr, cv::ROTATE_90_CLOCKWISE);
        cv::rotate(preview, previewr, cv::ROTATE_90_CLOCKWISE);
        cv::rotate(previewGhost, previewGhostr, cv::ROTATE_90_CLOCKWISE);
        benchmark::DoNotOptimize(image16r.data);
    }
    setBytes(state);
}
BENCHMARK(BM_QuarterTurn_OpenCV)->Unit(benchmark::kMillisecond)->UseRealTime();
// Local tone mapping beside the peers. Our walk visits the samples of the loop-step grid inside
// the kernel shape; the bilateral window is sized to visit about as many per pixel.
double seconds(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Runs meanlin at the radius slider and returns the samples its walk visits per inner pixel.
double runToneMap(float radius, std::vector<std::uint16_t>& dst)
{
    MP_Params p;
    MP_BenchRunToneMap("MP_calcPixelTMmeanlin", radius, kWidth, kHeight, image().data(), dst.data(), p);
    return MP_BenchToneMapSamples(p);
}

// Pixels of OpenCV's bilateral window of diameter d (a disc of radius d / 2).
double bilateralSamples(int d)
{
    const int r = d / 2;
    double n = 0.0;
    for (int i = -r; i <= r; ++i)
        for (int j = -r; j <= r; ++j)
            n += std::sqrt(double(i * i + j * j)) <= r ? 1.0 : 0.0;
    return n;
}

cv::Mat& floatImage()
{
    static cv::Mat f = [] {
        cv::Mat m;
        cv::Mat(kHeight, kWidth, CV_16UC3, image().data()).convertTo(m, CV_32FC3, 1.0 / 65535.0);
        return m;
    }();
    return f;
}

void prepareToneMapPeers()
{
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 1920, 1080);
    MP_SettingsApplyStartValues();
    MP_UI_SetVerbose(0);
    MP_FillScalarTables();
    cv::setNumThreads(QThread::idealThreadCount());
}

void toneMapVsBilateral(benchmark::State& state, float radius)
{
    prepareToneMapPeers();
    std::vector<std::uint16_t> dst(image().size());
    cv::Mat out;
    double ours = 0.0, theirs = 0.0, ourSamples = 0.0, cvSamples = 0.0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        ourSamples = runToneMap(radius, dst);
        ours += seconds(t0);
        // The odd diameter whose disc is closest to our sample count.
        int d = 1;
        while (std::abs(bilateralSamples(d + 2) - ourSamples) < std::abs(bilateralSamples(d) - ourSamples))
            d += 2;
        cvSamples = bilateralSamples(d);
        t0 = std::chrono::steady_clock::now();
        cv::bilateralFilter(floatImage(), out, d, 0.1, d / 2.0);
        theirs += seconds(t0);
        benchmark::DoNotOptimize(out.data);
    }
    state.counters["our_samples"] = ourSamples;
    state.counters["bilateral_samples"] = cvSamples;
    state.counters["ours_s"] = ours / state.iterations();
    state.counters["bilateral_s"] = theirs / state.iterations();
    state.counters["ours_per_bilateral"] = ours / theirs;
}

void toneMapVsReinhard(benchmark::State& state, float radius)
{
    prepareToneMapPeers();
    std::vector<std::uint16_t> dst(image().size());
    cv::Ptr<cv::TonemapReinhard> reinhard = cv::createTonemapReinhard(1.0f, 0.0f, 0.5f, 0.5f);
    cv::Mat out;
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        runToneMap(radius, dst);
        ours += seconds(t0);
        t0 = std::chrono::steady_clock::now();
        reinhard->process(floatImage(), out);
        theirs += seconds(t0);
        benchmark::DoNotOptimize(out.data);
    }
    state.counters["ours_s"] = ours / state.iterations();
    state.counters["reinhard_s"] = theirs / state.iterations();
    state.counters["ours_per_reinhard"] = ours / theirs;
}

BENCHMARK_CAPTURE(toneMapVsBilateral, radius0_1, 0.1f)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(toneMapVsBilateral, radius0_5, 0.5f)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(toneMapVsReinhard, radius0_1, 0.1f)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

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
