// Preset pictures as the presets dock renders them: the six shipped presets, one after the other,
// from a 1-megapixel preview result into the picture size of a 1920-pixel screen, with one worker
// and with all of them.

#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessing.h"
#include "presets/HDRPresetGroupBox.h"

#include <QtCore/QDir>
#include <QtCore/QThread>
#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>
#include <vector>

namespace {

// 1000 x 1000 is the 1-megapixel picture that every preset is rendered from.
constexpr int kSide = 1000;

struct SScene {
    // The scene is built once, before any benchmark runs. The full image and the preview are
    // allocated at the same size and filled with the same index-derived pattern. One preset box is
    // made per matching settings file.
    SScene()
    {
        catalogue = std::make_unique<HDRPostProcessingDockWidget>();
        series.m_iWidth = series.m_iPreviewWidth = kSide;
        series.m_iHeight = series.m_iPreviewHeight = kSide;
        series.Allocate();
        for (int i = 0; i < kSide * kSide * 3; ++i)
            series.m_pImage[i] = series.m_pPreviewImage[i] = uint16_t((i * 2654435761u) >> 16);
        const QDir settings(QStringLiteral(MP_SOURCE_DIR "/resources/settings"));
        // Files are taken in name order, so the boxes render in a fixed order. The presets counter
        // reports however many files match.
        for (const QString &name : settings.entryList({QStringLiteral("tavrelpp_v3_*.ini")}, QDir::Files, QDir::Name)) {
            auto box = std::make_unique<HDRPresetGroupBox>(nullptr, false);
            box->setPresetFile(settings.filePath(name));
            boxes.push_back(std::move(box));
        }
    }
    // Runs when main's scene goes out of scope, after all benchmarks.
    ~SScene() { CPostProcessing::FreeResultBuffers(); }

    std::unique_ptr<HDRPostProcessingDockWidget> catalogue;
    CExposureSeries series;
    std::vector<std::unique_ptr<HDRPresetGroupBox>> boxes;
};

// Points at main's scene only while the benchmarks run, and is null before and after.
SScene *g_pScene = nullptr;

void BM_PresetPictures(benchmark::State &state)
{
    // The argument is the worker count itself (1 or the ideal count), not 0 for all.
    MP_SettingsSetWorkersAndScreen(int(state.range(0)), 1920, 1080);
    for (auto _ : state)
        for (const auto &box : g_pScene->boxes)
            benchmark::DoNotOptimize(HDRPresetGroupBox::renderPreview(box->m_pPostProcessing, &g_pScene->series, box.get()));
    state.counters["presets"] = double(g_pScene->boxes.size());
    // Each iteration renders every box. kIsRate divides iterations times boxes by elapsed time to
    // give pictures per second.
    state.counters["pictures/s"] =
        benchmark::Counter(double(state.iterations()) * double(g_pScene->boxes.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PresetPictures)->Arg(1)->Arg(QThread::idealThreadCount())->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // An offscreen platform is used unless one is already set, so the widgets can be created
    // without a display.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 1920, 1080);
    // Declared after app, so the scene is destroyed before the QApplication.
    SScene scene;
    g_pScene = &scene;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Cleared before the scene is destroyed, so no pointer to it outlives it.
    g_pScene = nullptr;
    return 0;
}
