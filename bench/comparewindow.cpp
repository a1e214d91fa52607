// One pan step of the compare window (update 16): the split main view of a 1200 x 800 visible part
// of a 24-megapixel processed picture beside a 6-megapixel original, with one worker and with all
// of them; beside cv::resize (nearest neighbour) of the matching regions of both pictures' 8-bit
// versions into the two halves of a 1200 x 800 picture, where OpenCV is built in, as the ratio
// peer time / window time.
#include "bench/BenchReference.h"
#include "bench/BenchWidgetsMain.h"
#include "engine/core/MP_Settings.h"
#include "tools/CSRCompareWindow.h"
#include "tools/compare/SuReControls.h"
#include "tools/compare/SuReImage.h"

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

constexpr int kWidth = 6000, kHeight = 4000;
constexpr int kOriginalWidth = 3000, kOriginalHeight = 2000;
constexpr int kViewWidth = 1200, kViewHeight = 800;

std::vector<std::uint16_t> picture(int w, int h)
{
    std::vector<std::uint16_t> pixels(std::size_t(w) * std::size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint16_t *p = &pixels[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3];
            p[0] = std::uint16_t(x * 10);
            p[1] = std::uint16_t(y * 16);
            p[2] = std::uint16_t((x ^ y) * 7);
        }
    return pixels;
}

using benchref::timed;

// Argument: workers (0: all).
void BM_ComparePanStep(benchmark::State &state)
{
    const int workers = state.range(0) == 0 ? QThread::idealThreadCount() : int(state.range(0));
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    static const std::vector<std::uint16_t> processed = picture(kWidth, kHeight);
    static const std::vector<std::uint16_t> original = picture(kOriginalWidth, kOriginalHeight);

    CSRCompareWindow window;
    window.m_Data.original = original.data();
    window.m_Data.originalWidth = kOriginalWidth;
    window.m_Data.originalHeight = kOriginalHeight;
    window.m_Data.processed = processed.data();
    window.m_Data.processedWidth = kWidth;
    window.m_Data.processedHeight = kHeight;
    window.m_Data.centreX = window.m_Data.centreY = 0.5f;
    window.TopControls()->ResetState();
    CSuRe_Image *image = window.Image();
    image->Init();
    image->resize(kViewWidth + 12, kViewHeight + 12);
    image->UpdateView(62);

#ifdef MP_BENCH_OPENCV
    cv::setNumThreads(workers);
    cv::Mat eight, originalEight;
    cv::Mat(kHeight, kWidth, CV_16UC3, const_cast<std::uint16_t *>(processed.data()))
        .convertTo(eight, CV_8UC3, 1.0 / 257.0);
    cv::Mat(kOriginalHeight, kOriginalWidth, CV_16UC3, const_cast<std::uint16_t *>(original.data()))
        .convertTo(originalEight, CV_8UC3, 1.0 / 257.0);
    cv::Mat view(kViewHeight, kViewWidth, CV_8UC3);
#endif
    double ours = 0.0, peer = 0.0;
    int step = 0;
    for (auto _ : state) {
        // Panning by a few pixels back and forth, as a drag moves the view.
        const double cx = 0.5 + ((step++ & 1) ? 8.0 : -8.0) / kWidth;
        const double engine = timed([&] {
            image->SetCentre(cx, 0.5);
            image->UpdateView(CSuRe_Image::eMAIN);
        });
        ours += engine;
#ifdef MP_BENCH_OPENCV
        peer += timed([&] {
            const int half = kViewWidth / 2;
            const int left = int(cx * kWidth) - half, top = kHeight / 2 - kViewHeight / 2;
            const cv::Rect processedRegion(left, top, half, kViewHeight);
            const cv::Rect originalRegion(left + half, top, half, kViewHeight);
            const auto scaled = [](const cv::Rect &r) {
                return cv::Rect(r.x / 2, r.y / 2, r.width / 2, r.height / 2);
            };
            cv::Mat leftHalf = view(cv::Rect(0, 0, half, kViewHeight));
            cv::Mat rightHalf = view(cv::Rect(half, 0, half, kViewHeight));
            cv::resize(eight(processedRegion), leftHalf, leftHalf.size(), 0, 0, cv::INTER_NEAREST);
            cv::resize(originalEight(scaled(originalRegion)), rightHalf, rightHalf.size(), 0, 0, cv::INTER_NEAREST);
        });
#endif
        state.SetIterationTime(engine);
    }
    const double n = double(state.iterations());
    state.counters["window_ms"] = n > 0 ? ours / n * 1000.0 : 0.0;
#ifdef MP_BENCH_OPENCV
    state.counters["opencv_ms"] = n > 0 ? peer / n * 1000.0 : 0.0;
    state.counters["opencv_per_window"] = ours > 0.0 ? peer / ours : 0.0;
#else
    (void)peer;
#endif
    state.SetLabel("workers " + std::to_string(workers));
}
BENCHMARK(BM_ComparePanStep)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return RunWidgetBenchmarks(argc, argv); }
