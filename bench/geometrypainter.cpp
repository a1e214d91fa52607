// One canvas update of the geometry painter: a 1500 x 800 canvas on a 24-megapixel 16-bit picture
// with eight shapes overlaid (display mode "all"), with one worker and with all of them, beside
// OpenCV where it is built in: cv::resize (bilinear) of the picture to the canvas plus eight
// cv::ellipse masks softened by cv::GaussianBlur and blended with cv::addWeighted, as the ratio
// peer time / canvas time.
#include "bench/BenchPictureShell.h"
#include "bench/BenchReference.h"
#include "bench/BenchWidgetsMain.h"
#include "engine/core/MP_Settings.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "tools/CGeometryPainter.h"
#include "tools/geometry/GeometryControls.h"
#include "tools/geometry/GeometryLabel.h"

#include <QThread>
#include <QtGui/QCursor>
#include <QtGui/QEnterEvent>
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
constexpr int kCanvasWidth = 1500;
constexpr int kCanvasHeight = 800;
constexpr int kShapes = 8;

using PictureShell = CBenchPictureShell<kWidth, kHeight>;

using benchref::timed;

// Argument: workers (0: all).
void BM_GeometryCanvasUpdate(benchmark::State &state)
{
    // An argument of 0 means every thread the platform reports; 1 runs a single worker.
    const int workers = state.range(0) == 0 ? QThread::idealThreadCount() : int(state.range(0));
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    // The picture shell is static, so it is built once and shared by both worker counts.
    static PictureShell shell;
    CGeometryPainter painter;
    CGeometryLabel *canvas = painter.Canvas();
    canvas->setFixedSize(kCanvasWidth, kCanvasHeight);
    double ours = 0.0, peer = 0.0;
    // Show runs modally, so the whole timed loop runs inside this handler, which the dialog calls
    // once it is up; reject at the end lets Show return.
    GUI::SetModalHandler([&](QDialog &) {
        // Moves the cursor over the painter and sends it an enter event at (10, 10), so it acts as
        // if the mouse were inside.
        QCursor::setPos(painter.mapToGlobal(QPoint(10, 10)));
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), painter.mapToGlobal(QPointF(10, 10)));
        QApplication::sendEvent(&painter, &enter);
        // Display mode 2 makes all the shapes below take part in the update.
        painter.BottomControls()->OnDisplayGeometriesChanged(2);
        for (int k = 0; k < kShapes; ++k) {
            CGeometry *shape = canvas->Shape(k);
            // Even shapes are set up with true and odd ones with false; shape 7 has half-width
            // 0.15 and centre (0.8, 0.65).
            shape->InitNew(k % 2 == 0);
            SGeometryShape &s = shape->Shape();
            s.SetValue(SGeometryShape::eHALF_WIDTH, 0.08f + 0.01f * float(k));
            s.SetValue(SGeometryShape::eHALF_HEIGHT, 0.1f);
            s.SetValue(SGeometryShape::eCENTER_X, 0.1f + 0.1f * float(k));
            s.SetValue(SGeometryShape::eCENTER_Y, 0.3f + 0.05f * float(k));
        }
        // One untimed update before the loop, so the first timed update is not the first ever.
        canvas->UpdatePreview();
#ifdef MP_BENCH_OPENCV
        cv::setNumThreads(workers);
        const cv::Mat source(kHeight, kWidth, CV_16UC3, shell.m_Pixels.data());
        // The peer's target is 12 rows short of the canvas: t = 788, and 788 x 6000 / 4000 = 1182,
        // so 1182 x 788.
        const int t = kCanvasHeight - 12;
        const cv::Size fitted(t * kWidth / kHeight, t);
        cv::Mat small, mask(fitted, CV_8UC1), soft, overlay, blended;
#endif
        for (auto _ : state) {
            // Only the canvas update is the iteration time; the OpenCV time is summed separately
            // for the counters.
            const double engine = timed([&] { canvas->UpdatePreview(); });
            ours += engine;
#ifdef MP_BENCH_OPENCV
            peer += timed([&] {
                cv::resize(source, small, fitted, 0, 0, cv::INTER_LINEAR);
                mask.setTo(0);
                for (int k = 0; k < kShapes; ++k) {
                    const cv::Point centre(int(float(fitted.width) * (0.1f + 0.1f * float(k))),
                                           int(float(fitted.height) * (0.3f + 0.05f * float(k))));
                    const cv::Size axes(int(float(fitted.width) * (0.08f + 0.01f * float(k))),
                                        int(float(fitted.height) * 0.1f));
                    cv::ellipse(mask, centre, axes, 0.0, 0.0, 360.0, cv::Scalar(255), cv::FILLED);
                }
                // With sigma 0, OpenCV derives sigma from the 31 x 31 kernel size.
                cv::GaussianBlur(mask, soft, cv::Size(31, 31), 0.0);
                cv::cvtColor(soft, overlay, cv::COLOR_GRAY2BGR);
                // Multiplying by 257 maps the 8-bit range 0..255 onto 0..65535, matching the
                // 16-bit resized picture.
                overlay.convertTo(overlay, CV_16UC3, 257.0);
                cv::addWeighted(small, 0.5, overlay, 0.5, 0.0, blended);
            });
#endif
            state.SetIterationTime(engine);
        }
        painter.reject();
    });
    static HDRPositionPicker picker(HDRPositionPicker::eGeometry, QStringLiteral("Geo"), nullptr, -1);
    painter.Show(&picker, QStringLiteral("Bench"));
    // Clears the handler, so later modal dialogs in the process are not driven by this benchmark.
    GUI::SetModalHandler(nullptr);
    const double n = double(state.iterations());
    // The n > 0 and ours > 0 guards give 0 instead of a division by zero when nothing ran.
    state.counters["canvas_ms"] = n > 0 ? ours / n * 1000.0 : 0.0;
#ifdef MP_BENCH_OPENCV
    state.counters["opencv_ms"] = n > 0 ? peer / n * 1000.0 : 0.0;
    // A ratio above 1 means OpenCV took longer than the canvas update.
    state.counters["opencv_per_canvas"] = ours > 0.0 ? peer / ours : 0.0;
#else
    (void)peer;
#endif
    state.SetLabel("workers " + std::to_string(workers));
}
// Runs with one worker and then with all of them, using the time each iteration sets by hand.
BENCHMARK(BM_GeometryCanvasUpdate)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return RunWidgetBenchmarks(argc, argv); }
