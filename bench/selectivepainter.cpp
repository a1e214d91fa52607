// The selective painter window on the 24-megapixel picture, one worker and all of them, in
// milliseconds: one pointer move while painting (brush at the pixel, one stroke, the result
// recomputed in the brush square), and one whole-picture recomputation with all fifteen effect
// masks painted. The engine's peers are in bench/painter.cpp and bench/painter_effects.cpp.
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "bench/BenchWidgetsMain.h"
#include "dormant/selectivepainter/SePa_MaskContainer.h"
#include "dormant/selectivepainter/SePa_PaintControls.h"
#include "dormant/selectivepainter/SePa_Painter.h"
#include "dormant/selectivepainter/SePa_Window.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"
#include "gui/ShellServices.h"

#include <QThread>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

// Answers the painter's two image requests with fixed W x H sizes: the post-processed picture is
// the shared operator picture, and the HDR picture is a copy owned by this shell.
class CPainterBenchShell : public IShellServices {
public:
    // Reverse iterators give a copy in reversed sample order, so the HDR picture has the same size
    // but different content; with three samples per pixel, this also mirrors the pixel order and
    // swaps the first and third channels.
    CPainterBenchShell() : m_Merged(MP_BenchOperatorImages().src.rbegin(), MP_BenchOperatorImages().src.rend()) {}
    uint16_t *getPostProcessedImage(int *width, int *height) const override
    {
        *width = W;
        *height = H;
        return MP_BenchOperatorImages().src.data();
    }
    uint16_t *getHDRImage(int *width, int *height) const override
    {
        *width = W;
        *height = H;
        // The method is const, which makes m_Merged const here, so the cast is needed to return a
        // writable pointer.
        return const_cast<uint16_t *>(m_Merged.data());
    }
    std::vector<std::uint16_t> m_Merged;
};

// Member order matters: shell is constructed before the window that receives its address and
// destroyed after it.
struct SOpenPainter {
    CPainterBenchShell shell;
    CSelectivePainter window{&shell};
};

// One window for every case: opening it computes the whole picture once.
SOpenPainter &Painter()
{
    // Created on first use and never reset, so both cases share one window and its mask state; the
    // masks painted by the whole-picture case stay painted afterwards.
    static std::unique_ptr<SOpenPainter> open;
    if (!open) {
        // Output is silenced and the scalar tables filled before the window is constructed,
        // because construction already computes the whole picture.
        MP_UI_SetVerbose(0);
        MP_FillScalarTables();
        open = std::make_unique<SOpenPainter>();
    }
    return *open;
}

void BM_PaintingPointerMove(benchmark::State &state)
{
    // Arguments 1 and 0 are resolved by benchref::workersOf against the ideal thread count; the
    // label reports the resolved number.
    const int workers = benchref::workersOf(state.range(0), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    SOpenPainter &p = Painter();
    CSePa_MaskContainer &masks = *p.window.GetMaskContainer();
    CSePa_Painter &painter = *p.window.GetPainter();
    // Selects the contrast mask, puts the painter in add mode and presses the button before
    // timing, so every iteration paints.
    masks.OnSelectMask(CSePa_MaskDescription(0, SP_CONTRAST));
    painter.SetActive(eSPM_ADD, -1);
    painter.SetButtonState(1);
    int step = 0;
    for (auto _ : state) {
        // Far enough from the last stroke to paint every time.
        const QPoint pixel(1000 + (step % 400) * 10, 2000);
        ++step;
        // Under UseManualTime, only the brush update, the stroke and the recomputation inside this
        // lambda count toward the reported time.
        const double ms = benchref::timed([&] {
            painter.UpdateBrush(pixel, pixel);
            painter.PaintStroke();
            painter.CalcResult(painter.GetPaintRequest());
        });
        state.SetIterationTime(ms);
    }
    // Reports the brush diameter of the last request, which sets the size of the recomputed
    // square.
    state.counters["diameter_px"] = painter.GetPaintRequest().m_iDiameter;
    state.SetLabel("workers " + std::to_string(workers));
}
BENCHMARK(BM_PaintingPointerMove)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void BM_WholePictureAllEffectMasks(benchmark::State &state)
{
    const int workers = benchref::workersOf(state.range(0), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    SOpenPainter &p = Painter();
    CSePa_MaskContainer &masks = *p.window.GetMaskContainer();
    CSePa_Painter &painter = *p.window.GetPainter();
    const std::vector<std::uint16_t> &picture = MP_BenchOperatorImages().src;
    // Fills every effect slot's mask from the picture's second channel (sample 3*i+1), then
    // activates it at intensity 0.6, so all masks contribute to the result.
    for (int slot = 0; slot < SP_EFFECT_SLOTS; ++slot) {
        const CSePa_MaskDescription d(0, slot);
        masks.OnSelectMask(d);
        TSePa_MaskBuffer &mask = masks.GetSelectedMask();
        for (std::size_t i = 0, n = mask.PixelCount(); i < n; ++i)
            mask.Pixels()[i] = picture[3 * i + 1];
        masks.GetState(d).m_bActive = true;
        masks.GetState(d).m_fIntensity = 0.6f;
    }
    // With no paint mode and a default request, CalcResult is measured as a whole-picture
    // recomputation.
    painter.SetActive(eSPM_NONE, -1);
    for (auto _ : state)
        state.SetIterationTime(benchref::timed([&] { painter.CalcResult(SSePa_PaintRequest()); }));
    state.SetLabel("workers " + std::to_string(workers));
}
BENCHMARK(BM_WholePictureAllEffectMasks)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // The widget benchmark runner handles startup and runs the cases registered above.
    return RunWidgetBenchmarks(argc, argv);
}
