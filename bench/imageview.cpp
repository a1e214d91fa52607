// The central view painting a 24-megapixel picture: fitted, and panned at 100 % with the navigator
// shown, in paints per second, beside a plain scaled QPainter::drawPixmap of the same pixmap.

#include "engine/core/MP_Settings.h"
#include "bench/BenchWidgetsMain.h"
#include "gui/HDRSlider.h"
#include "mainwindow/HDRImagePreview.h"
#include "mainwindow/HDRPreviewLabel.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The source picture is 6000 x 4000 and the offscreen view 1600 x 1000. The fitted paints
// therefore scale the picture down, while the 100 % paints show only a window of it.
constexpr int kPictureWidth = 6000;
constexpr int kPictureHeight = 4000;
constexpr int kViewWidth = 1600;
constexpr int kViewHeight = 1000;

// Built once on first use and shared by all four benchmarks. Each pixel mixes its coordinates, so
// neighbouring areas differ: pixel (1, 2) becomes qRgb(7, 10, 9).
const QPixmap &picture()
{
    static const QPixmap pixmap = [] {
        QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
        for (int y = 0; y < kPictureHeight; ++y) {
            auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < kPictureWidth; ++x)
                row[x] = qRgb((x * 7) & 255, (y * 5) & 255, ((x ^ y) * 3) & 255);
        }
        return QPixmap::fromImage(image);
    }();
    return pixmap;
}

// Shows the view and runs pending events before the pixmap is handed over. Choosing the zoom is
// left to the caller.
std::unique_ptr<HDRImagePreview> makeView()
{
    auto view = std::make_unique<HDRImagePreview>();
    view->resize(kViewWidth, kViewHeight);
    view->show();
    QApplication::processEvents();
    view->showPixmap(picture());
    return view;
}

// kIsRate divides the iteration count by the elapsed time, so the counter reads paints per second.
void paintsPerSecond(benchmark::State &state)
{
    state.counters["paints/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ViewPaintFitted(benchmark::State &state)
{
    auto view = makeView();
    view->fitToScreen();
    _QPreviewLabel *label = view->m_pLabel;
    // The target has the label's own size, so each render() covers the whole label.
    QImage target(label->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        label->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    paintsPerSecond(state);
}

void BM_PlainDrawPixmapFitted(benchmark::State &state)
{
    auto view = makeView();
    view->fitToScreen();
    QImage target(view->m_pLabel->size(), QImage::Format_RGB32);
    const QPixmap &pixmap = picture();
    for (auto _ : state) {
        // The painter is opened and ended every iteration, so each paint is complete before the
        // image is kept live.
        QPainter painter(&target);
        // Smoothing is on only when the preview-smoothing setting equals 1.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, MP_UI_GetSmoothPreview() == 1);
        painter.drawPixmap(target.rect(), pixmap);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
    paintsPerSecond(state);
}

// 100 %: the label is the picture's size; every paint covers the visible part after one drag step.
void BM_ViewPaintPanningWithNavigator(benchmark::State &state)
{
    auto view = makeView();
    view->m_pZoomSlider->setValueSilent(100);
    view->resizeLabel(false);
    _QPreviewLabel *label = view->m_pLabel;
    // The press at (800, 500), the middle of the 1600 x 1000 view, starts the drag that cursorDrag
    // then moves.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(800, 500), QPointF(800, 500), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &press);
    QScrollBar *h = view->m_pScrollArea->horizontalScrollBar();
    QScrollBar *v = view->m_pScrollArea->verticalScrollBar();
    QImage target(kViewWidth, kViewHeight, QImage::Format_RGB32);
    int step = 0;
    for (auto _ : state) {
        // step runs from 1 to 99 and wraps back to 0. At 99 the offset is (3960, 2475), and both
        // 3960 + 1600 and 2475 + 1000 stay inside 6000 x 4000.
        step = (step + 1) % 100;
        view->cursorDrag(step * 40, step * 25, 0, 0);
        // The visible rectangle is read from the scroll bars after each drag step, so only the
        // on-screen part is rendered.
        const QRect visible(h->value(), v->value(), kViewWidth, kViewHeight);
        label->render(&target, QPoint(), QRegion(visible));
        benchmark::DoNotOptimize(target.constBits());
    }
    // Checked after timing: if the navigator never appeared, the run is reported as an error.
    if (!label->isNavigatorShown())
        state.SkipWithError("navigator not shown");
    paintsPerSecond(state);
}

void BM_PlainDrawPixmapPanning(benchmark::State &state)
{
    const QPixmap &pixmap = picture();
    QImage target(kViewWidth, kViewHeight, QImage::Format_RGB32);
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 100;
        QPainter painter(&target);
        // Copies the same offsets as the view's drag steps, unscaled.
        painter.drawPixmap(QRect(0, 0, kViewWidth, kViewHeight), pixmap,
                           QRect(step * 40, step * 25, kViewWidth, kViewHeight));
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
    paintsPerSecond(state);
}

// UseRealTime reports wall-clock time for all four paint benchmarks.
BENCHMARK(BM_ViewPaintFitted)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainDrawPixmapFitted)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ViewPaintPanningWithNavigator)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainDrawPixmapPanning)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) { return RunWidgetBenchmarks(argc, argv); }
