// One preview update of the crop window: a 1500 x 780 letterboxed preview of a 24-megapixel 16-bit
// picture (the crop in colour, the rest grey), with one worker and with all of them, beside
// cv::resize (nearest neighbour) of the picture's 8-bit version to the same size plus
// cv::cvtColor to grey, where OpenCV is built in, as the ratio peer time / window time.
#include "engine/core/MP_Settings.h"
#include "bench/BenchPictureShell.h"
#include "bench/BenchReference.h"
#include "bench/BenchWidgetsMain.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "tools/CCropWindow.h"
#include "tools/crop/CropLabel.h"

#include <QThread>
#include <QtWidgets/QApplication>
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

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kPreviewWidth = 1500;
constexpr int kPreviewHeight = 780;

using PictureShell = CBenchPictureShell<kWidth, kHeight>;

using benchref::timed;

// Argument: workers (0: all).
void BM_CropPreviewUpdate(benchmark::State &state)
{
    const int workers = state.range(0) == 0 ? QThread::idealThreadCount() : int(state.range(0));
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    static PictureShell shell;
    CCropWindow window(&shell);
    double ours = 0.0, peer = 0.0;
    // The measuring runs inside the open window, as the window updates on every mouse move.
    GUI::SetModalHandler([&](QDialog &) {
        const int m = window.HandleUnit();
        window.CropLabel()->setFixedSize(kPreviewWidth + 4 * m, kPreviewHeight + 4 * m);
        window.UpdatePreview(0);
#ifdef MP_BENCH_OPENCV
        cv::setNumThreads(workers);
        const cv::Mat source(kHeight, kWidth, CV_16UC3, shell.m_Pixels.data());
        cv::Mat eight, small, grey;
        source.convertTo(eight, CV_8UC3, 1.0 / 257.0);
#endif
        for (auto _ : state) {
            const double engine = timed([&] { window.UpdatePreview(0); });
            ours += engine;
#ifdef MP_BENCH_OPENCV
            peer += timed([&] {
                cv::resize(eight, small, cv::Size(kPreviewWidth, kPreviewHeight), 0, 0, cv::INTER_NEAREST);
                cv::cvtColor(small, grey, cv::COLOR_RGB2GRAY);
            });
#endif
            state.SetIterationTime(engine);
        }
        window.OnReject();
    });
    window.Show(eCROPMODE_EXPOSURE_SERIES);
    GUI::SetModalHandler(nullptr);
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
BENCHMARK(BM_CropPreviewUpdate)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return RunWidgetBenchmarks(argc, argv); }
