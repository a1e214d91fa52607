// One update of the compare dock (the grey ramp and the split picture) with a 1000 x 700 picture
// label, on 24-megapixel 16-bit before and after pictures with the display gamma and the marking of
// the tones between the markers, with one worker and with all of them. Where OpenCV is built in,
// beside two cv::resize (nearest neighbour) of the pictures' 8-bit versions, cv::LUT on both for
// the gamma and a masked copyTo for the split, as the ratio peer time / dock time.
#include "bench/BenchReference.h"
#include "bench/BenchWidgetsMain.h"
#include "engine/core/MP_Settings.h"
#include "gui/ShellServices.h"
#include "tools/CCompareDockWidget.h"
#include "tools/compare/CompareLabel.h"

#include <QThread>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <benchmark/benchmark.h>

#ifdef MP_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kLabelWidth = 1000;
constexpr int kLabelHeight = 700;

class PictureShell : public IShellServices {
public:
    PictureShell() : m_Before(std::size_t(kWidth) * kHeight * 3), m_After(m_Before.size())
    {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                std::uint16_t *b = &m_Before[(std::size_t(y) * kWidth + x) * 3];
                std::uint16_t *a = &m_After[(std::size_t(y) * kWidth + x) * 3];
                b[0] = std::uint16_t(x * 10);
                b[1] = std::uint16_t(y * 16);
                b[2] = std::uint16_t((x ^ y) * 7);
                a[0] = std::uint16_t(65535 - b[0]);
                a[1] = std::uint16_t(b[1] / 2 + 9000);
                a[2] = std::uint16_t(b[2] ^ 0x5555);
            }
    }
    uint16_t *getMasterImage(int *width, int *height) const override { return picture(m_Before, width, height); }
    uint16_t *getHDRImage(int *width, int *height) const override { return picture(m_After, width, height); }
    std::vector<std::uint16_t> m_Before, m_After;

private:
    static uint16_t *picture(const std::vector<std::uint16_t> &pixels, int *width, int *height)
    {
        *width = kWidth;
        *height = kHeight;
        return const_cast<uint16_t *>(pixels.data());
    }
};

using benchref::timed;

// Argument: workers (0: all).
void BM_CompareDockUpdate(benchmark::State &state)
{
    const int workers = state.range(0) == 0 ? QThread::idealThreadCount() : int(state.range(0));
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    static PictureShell shell;
    static HDROptionsWindow *options = new HDROptionsWindow; // lives until the process ends
    options->m_pGammaViewCheckBox->setChecked(true);
    const float oldGamma = MP_UI_GetGamma();
    MP_UI_SetGamma(2.2f);

    CCompareDockWidget dock;
    dock.CompareLabel()->setFixedSize(kLabelWidth, kLabelHeight);
    dock.show();
    dock.UpdateDockGeometry(true);
    dock.LuminanceToggle()->setChecked(true);
    dock.LuminanceModeButton()->click(); // marking type 2: the tones between the markers
    if (dock.LuminanceType() != 2 || !dock.Refresh() ||
        dock.CompareLabel()->pixmap().size() != QSize(kLabelWidth, kLabelHeight)) {
        state.SkipWithError("the dock did not take its settings");
        return;
    }

    double ours = 0.0, peer = 0.0;
#ifdef MP_BENCH_OPENCV
    cv::setNumThreads(workers);
    cv::Mat before8, after8, beforeSmall, afterSmall;
    cv::Mat(kHeight, kWidth, CV_16UC3, shell.m_Before.data()).convertTo(before8, CV_8UC3, 1.0 / 257.0);
    cv::Mat(kHeight, kWidth, CV_16UC3, shell.m_After.data()).convertTo(after8, CV_8UC3, 1.0 / 257.0);
    cv::Mat lut(1, 256, CV_8U);
    for (int i = 0; i < 256; ++i)
        lut.at<std::uint8_t>(i) = cv::saturate_cast<std::uint8_t>(std::pow(i / 255.0, 2.2) * 255.0);
    // The fitted picture and the vertical split at its centre.
    const cv::Size fitted(kLabelWidth, kLabelWidth * kHeight / kWidth);
    cv::Mat mask(fitted, CV_8U, cv::Scalar(0));
    mask(cv::Rect(fitted.width / 2, 0, fitted.width - fitted.width / 2, fitted.height)).setTo(255);
#endif
    for (auto _ : state) {
        const double engine = timed([&] { dock.Refresh(); });
        ours += engine;
#ifdef MP_BENCH_OPENCV
        peer += timed([&] {
            cv::resize(before8, beforeSmall, fitted, 0, 0, cv::INTER_NEAREST);
            cv::resize(after8, afterSmall, fitted, 0, 0, cv::INTER_NEAREST);
            cv::LUT(beforeSmall, lut, beforeSmall);
            cv::LUT(afterSmall, lut, afterSmall);
            afterSmall.copyTo(beforeSmall, mask);
        });
#endif
        state.SetIterationTime(engine);
    }
    MP_UI_SetGamma(oldGamma);
    const double n = double(state.iterations());
    state.counters["dock_ms"] = n > 0 ? ours / n * 1000.0 : 0.0;
#ifdef MP_BENCH_OPENCV
    state.counters["opencv_ms"] = n > 0 ? peer / n * 1000.0 : 0.0;
    state.counters["opencv_per_dock"] = ours > 0.0 ? peer / ours : 0.0;
#else
    (void)peer;
#endif
    state.SetLabel("workers " + std::to_string(workers));
}
BENCHMARK(BM_CompareDockUpdate)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return RunWidgetBenchmarks(argc, argv); }
