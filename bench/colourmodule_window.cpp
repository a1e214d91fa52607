// One update of the colour module after a layer value changed (flags 115: the result, the view's
// picture, the mask overlay, the wheels and the histogram) with 1 and 6 active layers on 2 and 24
// megapixels, with one worker and with all of them.
#include "bench/BenchWidgetsMain.h"
#include "dormant/colourmodule/ColorControls.h"
#include "dormant/colourmodule/ColorLayer.h"
#include "dormant/colourmodule/ColorModuleDialog.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"
#include "gui/ShellServices.h"

#include <QThread>
#include <QtGui/QColor>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

class CBenchShell : public IShellServices {
public:
    CBenchShell(int width, int height) : m_Width(width), m_Height(height), m_Pixels(std::size_t(width) * height * 3)
    {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const QColor c = QColor::fromHsv((x / 7) % 360, 80 + (y % 170), 90 + (x % 160));
                std::uint16_t *p = &m_Pixels[(std::size_t(y) * width + x) * 3];
                p[0] = std::uint16_t(c.red() * 257);
                p[1] = std::uint16_t(c.green() * 257);
                p[2] = std::uint16_t(c.blue() * 257);
            }
    }
    uint16_t *getPostProcessedImage(int *width, int *height) const override
    {
        *width = m_Width;
        *height = m_Height;
        return const_cast<std::uint16_t *>(m_Pixels.data());
    }

private:
    int m_Width, m_Height;
    std::vector<std::uint16_t> m_Pixels;
};

// Arguments: active layers, megapixels (2 or 24), workers (0: all).
void BM_ColourModuleUpdate(benchmark::State &state)
{
    MP_InitRGBToHSVTable();
    const int layers = int(state.range(0));
    const bool large = state.range(1) >= 24;
    const int workers = state.range(2) == 0 ? QThread::idealThreadCount() : int(state.range(2));
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    CBenchShell shell(large ? 6000 : 1732, large ? 4000 : 1155);
    CColorModule dialog;
    dialog.show();
    ColorModule::CColorControls *list = dialog.m_pColorControls;
    for (int i = 0; i < layers; ++i) {
        list->AddLayer();
        ColorModule::SLayerSettings &s = list->GetLayer(i)->m_Settings;
        s.SetSrcColor(QColor::fromHsv(i * 60, 200, 200), QPointF(0.5, 0.5));
        s.m_bActive = true;
        s.m_fDstHue = float(i) / 6.0f + 0.1f;
    }
    float nudge = 0.0f;
    for (auto _ : state) {
        // A changed value each time, as a released slider gives: nothing is skipped.
        nudge = nudge > 0.5f ? 0.0f : nudge + 0.01f;
        list->GetLayer(0)->m_Settings.m_fDstSat = 0.3f + nudge;
        dialog.OnUpdate(ColorModule::kUpdateLayerValue);
    }
    state.counters["megapixels"] = large ? 24 : 2;
    dialog.hide();
}

} // namespace

BENCHMARK(BM_ColourModuleUpdate)
    ->ArgsProduct({{1, 6}, {2, 24}, {1, 0}})
    ->ArgNames({"layers", "MP", "workers"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char **argv) { return RunWidgetBenchmarks(argc, argv); }
