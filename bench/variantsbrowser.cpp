// One frame of the variants browser's grid (calcView) on a 1920 x 1080 screen, with 13, 175 and
// 512 fully grown variants of 384 x 256 pictures, in milliseconds per frame. No peer: the grid
// drawing is the program's own.
#include "bench/BenchWidgetsMain.h"
#include "engine/core/MP_Settings.h"
#include "gui/HDRAlgorithmBrowser.h"

#include <QtCore/QByteArray>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kPictureWidth = 384;
constexpr int kPictureHeight = 256;

void BM_VariantsBrowserFrame(benchmark::State &state)
{
    const int count = int(state.range(0));
    MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
    std::vector<std::vector<std::uint8_t>> pictures(static_cast<std::size_t>(count));
    QStringList names;
    HDRAlgorithmBrowser browser;
    for (int i = 0; i < count; ++i) {
        auto &p = pictures[std::size_t(i)];
        p.resize(std::size_t(kPictureWidth) * kPictureHeight * 3);
        for (std::size_t k = 0; k < p.size(); ++k)
            p[k] = std::uint8_t((k * 7 + std::size_t(i) * 31) & 255);
        browser.setVariantImage(p.data(), i, kPictureWidth, kPictureHeight);
        browser.m_fGrowScale[i] = 1.0f;
        names << QStringLiteral("Variant %1").arg(i + 1);
    }
    browser.setVariantCount(count);
    browser.setVariantNames(names);
    browser.m_fFrameInterval = 16.66f;
    browser.m_pViewArea->m_LastPos = QPoint(browser.m_iViewWidth / 2, browser.m_iViewHeight / 2);
    for (auto _ : state)
        browser.calcView();
    state.counters["view_width"] = browser.m_iViewWidth;
    state.counters["columns"] = browser.m_iColumns;
}

BENCHMARK(BM_VariantsBrowserFrame)->Arg(13)->Arg(175)->Arg(512)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // The grid fills 90 % of the screen's width: the benchmark runs on a 1920 x 1080 screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + MP_BENCH_SCREENS_DIR "/screen_1920x1080.json");
    return RunWidgetBenchmarks(argc, argv);
}
