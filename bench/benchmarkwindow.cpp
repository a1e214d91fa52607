// The benchmark window's own cost per tick (copying the cut-out out of the wide picture and the
// display conversion) beside the frame time of each phase (record set-up and operator runs), on
// the CPU. The own cost should stay well below every phase's frame time.

#include "batch/HDRBenchmarkWindow.h"
#include "bench/BenchWidgetsMain.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/image/MP_DisplayConvert.h"

#include <QtCore/QThread>
#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kSize = HDRBenchmarkWindow::kSize;

HDRBenchmarkWindow &window()
{
    static HDRBenchmarkWindow *w = [] {
        MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 1920, 1080);
        MP_SettingsApplyStartValues();
        MP_FillScalarTables();
        MP_UI_SetVerbose(0);
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        auto *created = new HDRBenchmarkWindow();
        const QImage picture(QStringLiteral(":/images/Benchmark1.png"));
        created->m_WideImage =
            picture.scaledToHeight(kSize, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
        return created;
    }();
    return *w;
}

// What a tick costs besides the measured frame: the copy out of the wide picture and the display
// conversion.
void BM_TickOwnCost(benchmark::State &state)
{
    HDRBenchmarkWindow &w = window();
    int offset = 0;
    for (auto _ : state) {
        HDRBenchmarkWindow::fillWorkBuffer(w.m_WideImage, offset, w.m_pWorkBuffer.get());
        MP_MT_RGB16ToARGB32(kSize, kSize, w.m_pWorkBuffer.get(), w.m_pDisplayBuffer.get());
        benchmark::DoNotOptimize(w.m_pDisplayBuffer.get());
        benchmark::ClobberMemory();
        offset = (offset + 97) % 3072;
    }
    state.SetItemsProcessed(state.iterations() * kSize * kSize);
}
BENCHMARK(BM_TickOwnCost)->Unit(benchmark::kMillisecond)->UseRealTime();

// One frame of a phase (1..5 timed, 6 the untimed show with two operators), with the benchmark's
// engine settings, at the middle of the phase.
void BM_PhaseFrame(benchmark::State &state)
{
    HDRBenchmarkWindow &w = window();
    const int phase = int(state.range(0));
    const double t = phase == 6 ? 26000.0 : 5000.0 * (phase - 1) + 2500.0;
    MP_UI_SetUnitKernelMultiplier(0.25f);
    MP_UI_SetLoopstepMultiplier(0.45f);
    MP_UI_SetKernelExponent(3.5f);
    MP_UI_SetPreFilterFlags(0);
    HDRBenchmarkWindow::fillWorkBuffer(w.m_WideImage, 1536, w.m_pWorkBuffer.get());
    for (auto _ : state) {
        MP_Params params;
        HDRBenchmarkWindow::initParams(&params);
        w.runPhase(phase, t, &params);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSize * kSize);
}
BENCHMARK(BM_PhaseFrame)->DenseRange(1, 6)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) { return RunWidgetBenchmarks(argc, argv); }
