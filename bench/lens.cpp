// Lens operators (focus and bokehs included) on the 24-megapixel 16-bit picture at their catalogue defaults, one worker and
// all: each iteration times a plain memcpy of the picture, then the operator; the time is the
// operator's and per_memcpy the median of the paired ratios. The peers (OpenCV) are in
// peers/opencv_lens.cpp.
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"

#include <QThread>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

// rows lists (row, values) pairs that are copied into p.p[row][0], p.p[row][1] and so on. layerRow
// is the row that record() afterwards sets to 0 and 100.
struct Operator {
    const char* key;
    std::vector<std::pair<int, std::vector<float>>> rows;
    int layerRow;
};

// Twelve values as pairs: the first entries step 0, 0.2 and so on up to 1.0, and the second
// entries are all 1.0.
const std::vector<float> kFlat = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

// Built once. Its 14 entries are indexed by the first benchmark argument.
const std::vector<Operator>& operators()
{
    static const std::vector<Operator> ops = {
        {"MP_calcPixelVignette",
         {{0, {0.45f}}, {1, {0.1f}}, {2, {0.5f}}, {3, {0.5f, 0.5f}}, {4, {0.0f, 0.0f, 1.0f, 1.0f, 1.0f}}}, 5},
        {"MP_calcPixelCenterLight", {{0, {0.6f}}, {1, {0.4f}}, {2, {0.5f}}, {3, {0.5f, 0.5f}}}, 4},
        {"MP_calcPixelTiltShift", {{0, {0.35f}}, {1, {0.5f}}, {2, {0.5f}}, {3, {0.1f, 0.4f, 0.9f, 0.6f}}}, 4},
        {"MP_calcPixelTiltColor",
         {{0, {0.5f}}, {1, {0.5f}}, {2, {0.1f, 0.4f, 0.9f, 0.6f}}, {3, {0.0f, 0.0f, 0.9f, 0.8f, 0.45f}}}, 4},
        {"MP_calcPixelTiltGamma", {{0, {0.25f}}, {1, {0.5f}}, {2, {0.1f, 1.0f, 0.9f, 1.0f}}}, 3},
        {"MP_calcPixelChromaticZoom", {{0, {0.6f}}, {1, {0.45f}}, {2, {0.55f}}, {4, {0.5f, 0.5f}}}, 5},
        {"MP_calcPixelDirBlur", {{0, {0.8f}}, {1, {0.4f, 0.55f, 0.6f, 0.45f}}, {2, kFlat}}, 3},
        {"MP_calcPixelHorBlur", {{0, {0.0f}}, {1, {0.4f, 0.5f, 0.6f, 0.5f}}, {2, kFlat}}, 3},
        {"MP_calcPixelVerBlur", {{0, {0.0f}}, {1, {0.5f, 0.4f, 0.5f, 0.6f}}, {2, kFlat}}, 3},
        {"MP_calcPixelDirSharpen", {{0, {0.5f}}, {1, {0.4f, 0.55f, 0.6f, 0.45f}}, {2, kFlat}}, 3},
        {"MP_calcPixelRadialBlur", {{0, {0.3f}}, {1, {0.55f}}}, 2},
        {"MP_calcPixelFocus", {{0, {0.75f}}, {1, {0.5f}}, {2, {0.5f, 0.5f}}}, 3},
        {"MP_calcPixelBokehBlur", {{0, {0.0f}}, {1, {0.5f}}, {2, {0.5f}}, {3, {0.25f}}, {4, {0.5f}}, {5, {0.5f}}}, 6},
        {"MP_calcPixelBokehLight", {{0, {0.0f}}, {1, {0.5f}}, {2, {0.5f}}, {3, {0.625f}}, {4, {0.5f}}, {5, {0.5f}}}, 6},
    };
    return ops;
}

// The bokeh shape slots hold a 64 x 64 disc, as the shipped shapes are.
void fillShapeSlots()
{
    // Slots 68 and 660 are filled only if they are empty, so the disc is made once per process and
    // any picture already there is kept.
    for (int slot : {68, 660}) {
        if (MP_GetTextureSlot(slot).pixels)
            continue;
        // Three uint16 per pixel, 6 bytes each. The buffer is handed to MP_UI_SetTexture and is
        // not freed here.
        auto* disc = static_cast<std::uint16_t*>(std::malloc(64 * 64 * 6));
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const float dx = x - 31.5f, dy = y - 31.5f;
                // Everything within radius 28 of (31.5, 31.5) is white. Pixel (31, 31) is about
                // 0.7 away and lights, while (0, 0) gives 1984 > 784 and stays 0.
                const std::uint16_t v = dx * dx + dy * dy < 28.0f * 28.0f ? 65535 : 0;
                for (int c = 0; c < 3; ++c)
                    disc[3 * (y * 64 + x) + c] = v;
            }
        MP_UI_SetTexture(slot, 64, 64, disc, 6);
    }
}

// Starts from the settings' record and writes the operator's rows, then the layerRow pair, so
// those two values win over any row entry in the same place. The kernel shape for 175 is filled
// last.
MP_Params record(const Operator& op)
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = W;
    p.height = H;
    for (const auto& [row, values] : op.rows)
        for (std::size_t i = 0; i < values.size(); ++i)
            p.p[row][i] = values[i];
    p.p[op.layerRow][0] = 0.0f;
    p.p[op.layerRow][1] = 100.0f;
    // The tilt-shift kernel shape of its radius slider, as the execution manager fills it.
    MP_calcKernelShape(175, &p);
    return p;
}

// Argument 0: operator index; 1: workers (0 = every core).
void BM_LensOperator(benchmark::State& state)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    const Operator& op = operators()[static_cast<std::size_t>(state.range(0))];
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    // op.key + 12 skips the 12 characters of "MP_calcPixel", giving labels such as "Vignette
    // workers 8".
    state.SetLabel(std::string(op.key + 12) + " workers " + std::to_string(workers));
    fillShapeSlots();
    MP_Params p = record(op);
    auto run = [&] {
        // Each call works on a fresh copy, so every run starts from the same record.
        MP_Params q = p;
        MP_ExecuteKernelOnCPU(op.key, W, H, im.src.data(), im.dst.data(), 6, 6, &q, -1, 0.0f, 1.0f);
    };
    // One run before timing, so it stays outside the measured pairs.
    run();
    benchref::timeBesideCopy(
        state, [&] { std::memcpy(im.dst.data(), im.src.data(), im.src.size() * sizeof(std::uint16_t)); }, run);
    // Counts 12 bytes per pixel: 6 read and 6 written.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 12 * static_cast<int64_t>(W) * H);
    // Restores all cores for the next benchmark.
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 1920, 1080);
}

// Registers every operator on all cores first, then each on one worker: 28 runs.
void operatorArgs(benchmark::internal::Benchmark* b)
{
    for (int workers : {0, 1})
        for (int i = 0; i < static_cast<int>(operators().size()); ++i)
            b->Args({i, workers});
}
BENCHMARK(BM_LensOperator)->Apply(operatorArgs)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
