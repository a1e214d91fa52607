// The selection picture of a colour layer's wheel (one selection weight for every wheel pixel of
// an n x n picture) at the view side of a 3840-pixel screen, n = 456; it is rebuilt on every
// wheel update while the user drags the range. With one worker and with all of them.
#include "bench/BenchWidgetsMain.h"
#include "dormant/colourmodule/ColorControls.h"
#include "dormant/colourmodule/ColorLayer.h"
#include "dormant/colourmodule/ColorModuleDialog.h"
#include "dormant/colourmodule/ColorWheelView.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"
#include "gui/ShellServices.h"

#include <QThread>
#include <QtGui/QColor>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

// A small post-processed picture: the dialog needs one, the wheel does not read it.
class CBenchShell : public IShellServices {
public:
    CBenchShell() : m_Pixels(std::size_t(64) * 48 * 3, 30000) {}
    uint16_t *getPostProcessedImage(int *width, int *height) const override
    {
        *width = 64;
        *height = 48;
        return const_cast<std::uint16_t *>(m_Pixels.data());
    }

private:
    std::vector<std::uint16_t> m_Pixels;
};

// Argument: workers (0: all).
void BM_ColourWheelSelection(benchmark::State &state)
{
    MP_InitRGBToHSVTable();
    const int workers = state.range(0) == 0 ? QThread::idealThreadCount() : int(state.range(0));
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    CBenchShell shell;
    CColorModule dialog;
    dialog.show();
    ColorModule::CColorControls *list = dialog.m_pColorControls;
    list->AddLayer();
    ColorModule::SLayerSettings &s = list->GetLayer(0)->m_Settings;
    s.SetSrcColor(QColor::fromHsv(200, 180, 220), QPointF(0.5, 0.5));
    s.m_bActive = true;
    auto *view = new ColorModule::CColorImage(list->GetLayer(0));
    view->resize(456, 456);
    if (!view->UpdateColorImage()) {
        state.SkipWithError("no wheel picture");
        return;
    }
    float nudge = 0.0f;
    for (auto _ : state) {
        // A moved range each time, as a drag gives.
        nudge = nudge > 0.3f ? 0.0f : nudge + 0.01f;
        s.m_fSrcHueMin = 0.5f + nudge;
        s.m_fSrcHueMax = 0.6f + nudge;
        benchmark::DoNotOptimize(view->UpdateSelectionImage(s.m_fSrcVal));
    }
    state.counters["n"] = 456;
    dialog.hide();
}

} // namespace

BENCHMARK(BM_ColourWheelSelection)->Arg(1)->Arg(0)->ArgName("workers")->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv) { return RunWidgetBenchmarks(argc, argv); }
