// One preview rebuild of the stencil painter: a 24-megapixel 16-bit picture with 50 corrections
// and the variation view (the copy, the stencil list, the variation picture and the display
// conversion of both previews), with one worker and with all of them, beside OpenCV where it is
// built in: a copy, 50 masked circle copies, a grey conversion, a box blur, a min-max
// normalisation and the conversion to BGRA, as the ratio peer time / rebuild time.
#include "bench/BenchPictureShell.h"
#include "bench/BenchReference.h"
#include "bench/BenchWidgetsMain.h"
#include "engine/core/MP_Settings.h"
#include "gui/Modal.h"
#include "tools/CStencilPainter.h"
#include "tools/stencil/StencilLabel.h"

#include <QThread>
#include <QtWidgets/QPushButton>
#include <benchmark/benchmark.h>

#ifdef MP_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kStencils = 50;

using PictureShell = CBenchPictureShell<kWidth, kHeight>;

using benchref::timed;

SStencilRecord StencilAt(int k)
{
    SStencilRecord d;
    d.bAutoSource = false;
    d.fRadius = 0.01f + 0.0006f * float(k);
    d.dTargetX = 0.1 + 0.016 * k;
    d.dTargetY = 0.2 + 0.012 * k;
    d.dSourceX = 0.9 - 0.016 * k;
    d.dSourceY = 0.8 - 0.012 * k;
    return d;
}

// Argument: workers (0: all).
void BM_StencilPreviewRebuild(benchmark::State &state)
{
    const int workers = state.range(0) == 0 ? QThread::idealThreadCount() : int(state.range(0));
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    static PictureShell shell;
    CStencilPainter painter;
    double ours = 0.0, peer = 0.0;
    GUI::SetModalHandler([&](QDialog &) {
        CStencilLabel *view = painter.View();
        for (int k = 0; k < kStencils; ++k)
            view->Stencil(k)->SetRecord(StencilAt(k));
        painter.VariationButton()->setChecked(true);
#ifdef MP_BENCH_OPENCV
        cv::setNumThreads(workers);
        const cv::Mat source(kHeight, kWidth, CV_16UC3, shell.m_Pixels.data());
        cv::Mat work, grey, blurred, normalised, bgra, mask(kHeight, kWidth, CV_8UC1);
        const int shorter = std::min(kWidth, kHeight);
#endif
        for (auto _ : state) {
            const double engine = timed([&] {
                painter.OnCreatePixmap();
                benchmark::DoNotOptimize(painter.GetPixmap(0));
            });
            ours += engine;
#ifdef MP_BENCH_OPENCV
            peer += timed([&] {
                source.copyTo(work);
                for (int k = 0; k < kStencils; ++k) {
                    const SStencilRecord d = StencilAt(k);
                    const int r = int(d.fRadius * float(shorter));
                    const cv::Rect from(int(d.dSourceX * kWidth) - r, int(d.dSourceY * kHeight) - r, 2 * r, 2 * r);
                    const cv::Rect to(int(d.dTargetX * kWidth) - r, int(d.dTargetY * kHeight) - r, 2 * r, 2 * r);
                    cv::Mat disc = mask(cv::Rect(0, 0, 2 * r, 2 * r));
                    disc.setTo(0);
                    cv::circle(disc, cv::Point(r, r), r, cv::Scalar(255), cv::FILLED);
                    source(from).copyTo(work(to), disc);
                }
                cv::cvtColor(work, grey, cv::COLOR_BGR2GRAY);
                cv::blur(grey, blurred, cv::Size(9, 9));
                cv::normalize(blurred, normalised, 0, 65535, cv::NORM_MINMAX);
                cv::cvtColor(normalised, bgra, cv::COLOR_GRAY2BGRA);
            });
#endif
            state.SetIterationTime(engine);
        }
        painter.reject();
    });
    painter.Show(shell.m_Pixels.data(), kWidth, kHeight);
    GUI::SetModalHandler(nullptr);
    const double n = double(state.iterations());
    state.counters["rebuild_ms"] = n > 0 ? ours / n * 1000.0 : 0.0;
#ifdef MP_BENCH_OPENCV
    state.counters["opencv_ms"] = n > 0 ? peer / n * 1000.0 : 0.0;
    state.counters["opencv_per_rebuild"] = ours > 0.0 ? peer / ours : 0.0;
#else
    (void)peer;
#endif
    state.SetLabel("workers " + std::to_string(workers));
}
BENCHMARK(BM_StencilPreviewRebuild)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return RunWidgetBenchmarks(argc, argv); }
