// The RAW module's two per-picture steps around each development, with one worker and with all:
// putting a 24-megapixel 16-bit result on screen (conversion to ARGB32, QImage, pixmap) beside
// cv::convertScaleAbs to 8 bits plus cv::cvtColor(COLOR_RGB2BGRA), and preparing a thumbnail from
// a 2000 x 1333 preview beside cv::resize(INTER_AREA) to 180 x 120, and drawing the histogram of a
// 24-megapixel picture beside cv::calcHist of the three channels and a luminance plane at 256 bins,
// where OpenCV is built in; the ratios are engine time / peer time.
#include "bench/BenchNoise.h"
#include "bench/BenchReference.h"
#include "bench/BenchWidgetsMain.h"
#include "document/SeriesUtils.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_Resample.h"
#include "raw/views/CRawModuleHistogramm.h"
#include "raw/views/CRawModuleHistogrammAera.h"
#include "raw/views/CRawModuleImage.h"

#include <QThread>
#include <benchmark/benchmark.h>

#ifdef MP_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using benchref::timed;

// Sums are turned into per-iteration milliseconds. For example, ours = 0.3 s over 3 iterations
// gives engine_ms 100. The ratio is engine over OpenCV time, and zero iterations or zero peer time
// report 0. Without OpenCV, only engine_ms and the label are set.
void counters(benchmark::State &state, double ours, double peer, int workers)
{
    const double n = double(state.iterations());
    state.counters["engine_ms"] = n > 0 ? ours / n * 1000.0 : 0.0;
#ifdef MP_BENCH_OPENCV
    state.counters["opencv_ms"] = n > 0 ? peer / n * 1000.0 : 0.0;
    state.counters["engine_per_opencv"] = peer > 0.0 ? ours / peer : 0.0;
#else
    (void)peer;
#endif
    state.SetLabel("workers " + std::to_string(workers));
}

// Argument: workers (0: all).
void BM_ShowPicture(benchmark::State &state)
{
    constexpr int kWidth = 6000, kHeight = 4000;
    // Argument 0 selects QThread::idealThreadCount().
    const int workers = state.range(0) == 0 ? QThread::idealThreadCount() : int(state.range(0));
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    // Static, so the noise is generated once per process and shared by the one-worker and
    // all-worker runs.
    static std::vector<std::uint16_t> pixels = MP_BenchNoise16(std::size_t(kWidth) * kHeight * 3);
    Helper::SImageRef picture;
    picture.Set(pixels.data(), QSize(kWidth, kHeight));
    CRawModuleImage view(nullptr);
    // One untimed call before the loop, so every timed call repeats the same call on a view that
    // has already shown this picture.
    view.ShowPicture(picture);
#ifdef MP_BENCH_OPENCV
    cv::setNumThreads(workers);
    // The Mat wraps the existing pixels without copying them.
    const cv::Mat source(kHeight, kWidth, CV_16UC3, pixels.data());
    cv::Mat eight, bgra;
#endif
    double ours = 0.0, peer = 0.0;
    for (auto _ : state) {
        const double engine = timed([&] { view.ShowPicture(picture); });
        ours += engine;
#ifdef MP_BENCH_OPENCV
        peer += timed([&] {
            // Scaling by 1/257 maps 65535 to 255, the 8-bit maximum.
            cv::convertScaleAbs(source, eight, 1.0 / 257.0);
            cv::cvtColor(eight, bgra, cv::COLOR_RGB2BGRA);
        });
#endif
        // Only the engine time drives the manual timing. The OpenCV time appears only in the
        // counters.
        state.SetIterationTime(engine);
    }
    counters(state, ours, peer, workers);
}
BENCHMARK(BM_ShowPicture)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

// Argument: workers (0: all).
void BM_ThumbnailPreparation(benchmark::State &state)
{
    constexpr int kWidth = 2000, kHeight = 1333;
    const int workers = state.range(0) == 0 ? QThread::idealThreadCount() : int(state.range(0));
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    static std::vector<std::uint16_t> preview = MP_BenchNoise16(std::size_t(kWidth) * kHeight * 3);
    std::vector<std::uint16_t> thumbnail(std::size_t(kWidth) * kHeight * 3);
#ifdef MP_BENCH_OPENCV
    cv::setNumThreads(workers);
    const cv::Mat source(kHeight, kWidth, CV_16UC3, preview.data());
    cv::Mat small;
#endif
    double ours = 0.0, peer = 0.0;
    for (auto _ : state) {
        const double engine = timed([&] {
            int w = 0, h = 0;
            // The thumbnail size is computed inside the timed block, so it counts toward the
            // engine time.
            CalcThumbnailSize(kWidth, kHeight, &w, &h);
            MP_MT_ResampleRGB16(float(w), float(h), float(w), float(kWidth), float(kHeight), 0.0f, 0.0f,
                                float(kWidth), float(kHeight), preview.data(), thumbnail.data());
            benchmark::DoNotOptimize(thumbnail.data());
        });
        ours += engine;
#ifdef MP_BENCH_OPENCV
        // The peer always resizes to a fixed 180 x 120.
        peer += timed([&] { cv::resize(source, small, cv::Size(180, 120), 0, 0, cv::INTER_AREA); });
#endif
        state.SetIterationTime(engine);
    }
    counters(state, ours, peer, workers);
}
BENCHMARK(BM_ThumbnailPreparation)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

// Argument: workers (0: all).
void BM_Histogram(benchmark::State &state)
{
    constexpr int kWidth = 6000, kHeight = 4000;
    const int workers = state.range(0) == 0 ? QThread::idealThreadCount() : int(state.range(0));
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    static std::vector<std::uint16_t> pixels = MP_BenchNoise16(std::size_t(kWidth) * kHeight * 3);
    // The histogram takes its size from the width and height that CRawModuleHistogrammAera
    // reports.
    CRawModuleHistogramm histogram(CRawModuleHistogrammAera::GetHistogramWidth(),
                                   CRawModuleHistogrammAera::GetHistogramHeight());
#ifdef MP_BENCH_OPENCV
    cv::setNumThreads(workers);
    const cv::Mat source(kHeight, kWidth, CV_16UC3, pixels.data());
    std::vector<cv::Mat> planes;
    cv::Mat luminance, hist[4];
    const int channels[] = {0};
    const int bins[] = {256};
    // 256 bins over [0, 65536) make each bin 256 values wide, so a value of 1000 falls into bin 3.
    const float range[] = {0.0f, 65536.0f};
    const float *ranges[] = {range};
#endif
    double ours = 0.0, peer = 0.0;
    for (auto _ : state) {
        const double engine = timed([&] { benchmark::DoNotOptimize(histogram.SetPicture(pixels.data(), kWidth, kHeight)); });
        ours += engine;
#ifdef MP_BENCH_OPENCV
        peer += timed([&] {
            cv::split(source, planes);
            // Luminance is 0.299 times plane 0 plus 0.587 times plane 1, then plus 0.114 times
            // plane 2, built in two addWeighted calls.
            cv::addWeighted(planes[0], 0.299, planes[1], 0.587, 0.0, luminance);
            cv::addWeighted(luminance, 1.0, planes[2], 0.114, 0.0, luminance);
            // cv::split refills planes with three channels each iteration, so after this push_back
            // it holds four: three channels and the luminance plane.
            planes.push_back(luminance);
            for (int k = 0; k < 4; ++k)
                cv::calcHist(&planes[size_t(k)], 1, channels, cv::Mat(), hist[k], 1, bins, ranges);
        });
#endif
        state.SetIterationTime(engine);
    }
    counters(state, ours, peer, workers);
}
BENCHMARK(BM_Histogram)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return RunWidgetBenchmarks(argc, argv); }
