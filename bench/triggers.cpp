// One refresh of the post-processing stage at the 1-megapixel working size: the stack run, the
// result pixmap and the view, as a slider change in the post-processing dock causes it. The stack
// is a shipped preset; an empty stack beside it shows the refresh's own share.

#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "mainwindow/HDRMainWindow.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessing.h"

#include <QtCore/QDir>
#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kSide = 1000;

struct SScene {
    SScene()
    {
        window = std::make_unique<HDRMainWindow>(QString(), QString());
        series.m_iWidth = series.m_iPreviewWidth = kSide;
        series.m_iHeight = series.m_iPreviewHeight = kSide;
        series.Allocate();
        for (int i = 0; i < kSide * kSide * 3; ++i)
            series.m_pImage[i] = series.m_pPreviewImage[i] = uint16_t((i * 2654435761u) >> 16);
        window->m_pExposureSeries = &series;
        window->updateDockWidgets(4);
    }
    ~SScene()
    {
        window->m_pCurrentPostProcessing = nullptr;
        window->m_pExposureSeries = nullptr;
        window.reset();
        CPostProcessing::FreeResultBuffers();
    }
    void run(benchmark::State &state, CPostProcessing &stack)
    {
        window->postProcessingDock()->applyPostProcessing(&stack);
        window->m_pCurrentPostProcessing = &stack;
        COptions::instance()->m_bRealtimeMode = true;
        COptions::instance()->m_bPreviewMode = true;
        for (auto _ : state) {
            stack.m_bChanged = true;
            window->updateCurrentPostProcessing();
        }
        state.counters["operators"] = double(stack.m_vecOperators.size());
        state.counters["MP/s"] =
            benchmark::Counter(double(state.iterations()) * kSide * kSide / 1e6, benchmark::Counter::kIsRate);
    }

    std::unique_ptr<HDRMainWindow> window;
    CExposureSeries series;
};

SScene &scene()
{
    static SScene s;
    return s;
}

void BM_RefreshShippedPreset(benchmark::State &state)
{
    CPostProcessing stack;
    stack.SetFilePath(QStringLiteral(MP_SOURCE_DIR "/resources/settings/tavrelpp_v3_natural_01.ini"));
    stack.Load();
    scene().run(state, stack);
}

void BM_RefreshEmptyStack(benchmark::State &state)
{
    CPostProcessing stack;
    scene().run(state, stack);
}

BENCHMARK(BM_RefreshShippedPreset)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RefreshEmptyStack)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the program does: its folder is current, where "settings/" holds the system presets.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
