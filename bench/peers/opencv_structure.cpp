// The structure overlays beside cv::remap on the 24-megapixel 16-bit picture, one worker and all
// of them, reported as engine time / peer time. Every overlay samples a slot picture once or
// twice per pixel, so the peer is one bilinear remap of the CV_16UC3 picture through a
// precomputed map of the same size. Slot pictures are generated at the texture loader's sizes.
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "bench/peers/PeerRatio.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"

#include <QThread>
#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

// One overlay operator, with the texture slot it samples, that texture's width and height, and its
// bytes per pixel. fillSlot writes 16-bit RGB when bytesPerPixel is 6 and 8-bit RGB otherwise.
// defaults() sets column 1 of layerRow to 100.
struct Overlay {
    const char* key;
    int slot, width, height, bytesPerPixel;
    int layerRow;
};
// Each entry's index is the first benchmark argument, 0 to 7. Cloth has no branch of its own in
// defaults(), so it takes the final else rows.
const Overlay kOverlays[] = {
    {"MP_calcPixelStructureTone", 140, 128, 128, 6, 8},   {"MP_calcPixelStructureCloth", 4, 512, 512, 3, 4},
    {"MP_calcPixelStructureStone", 200, 512, 512, 3, 6},  {"MP_calcPixelStructureMetal", 25, 512, 512, 3, 5},
    {"MP_calcPixelStructureWave", 400, 1024, 1024, 3, 4}, {"MP_calcPixelStructurePuzzle", 33, 1024, 768, 3, 4},
    {"MP_calcPixelStructureDust", 61, 512, 512, 6, 6},    {"MP_calcPixelStructureLight", 110, 512, 512, 6, 6},
};

// A slot picture: soft waves, for the dust sheet round specks in every 128 x 128 cell.
void fillSlot(const Overlay& o)
{
    // n counts samples, three per pixel. The malloc doubles it into bytes for 16-bit slots. Wave
    // is 1024 x 1024 x 3 = 3,145,728 bytes at 8 bits; Tone is 128 x 128 x 3 = 49,152 samples, or
    // 98,304 bytes.
    const std::size_t n = static_cast<std::size_t>(o.width) * o.height * 3;
    void* px = std::malloc(n * (o.bytesPerPixel == 6 ? 2 : 1));
    for (int y = 0; y < o.height; ++y)
        for (int x = 0; x < o.width; ++x)
            for (int c = 0; c < 3; ++c) {
                const std::size_t i = (static_cast<std::size_t>(y) * o.width + x) * 3 + c;
                // sin times cos lies in [-1, 1], so v stays in [0, 1] before it is scaled to the
                // slot's full range.
                float v = 0.5f + 0.5f * std::sin(x * 0.05f + c) * std::cos(y * 0.07f);
                if (o.slot == 61)
                    v = std::fmin(1.0f, std::hypot(x % 128 - 64.0f, y % 128 - 64.0f) / 40.0f);
                if (o.bytesPerPixel == 6)
                    static_cast<std::uint16_t*>(px)[i] = static_cast<std::uint16_t>(v * 65535.0f);
                else
                    static_cast<std::uint8_t*>(px)[i] = static_cast<std::uint8_t>(v * 255.0f);
            }
    // The pixels are not freed here. BM_StructureVersusRemap releases the slot with
    // MP_UI_FreeTexture after its timed loop.
    MP_UI_SetTexture(o.slot, o.width, o.height, px, o.bytesPerPixel);  // the slot owns the pixels now
}

// The catalogue defaults of the overlay's rows.
void defaults(const Overlay& o, MP_Params& p)
{
    const std::string k = o.key;
    // rows writes column 0 of rows 0, 1, 2 and onward, in the order the list gives.
    auto rows = [&](std::initializer_list<float> v) {
        int r = 0;
        for (float f : v)
            p.p[r++][0] = f;
    };
    // curve fills a row's twelve columns with six points. x runs 0, 0.2, … 1.0 and y is always 1.
    auto curve = [&](int row) {
        for (int i = 0; i < 6; ++i) {
            p.p[row][2 * i] = 0.2f * i;
            p.p[row][2 * i + 1] = 1.0f;
        }
    };
    if (k == "MP_calcPixelStructureTone") {
        rows({0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.1f, 0.1f});
        curve(7);
    } else if (k == "MP_calcPixelStructureStone") {
        rows({0.0f, 0.25f, 0.5f, 0.25f, 0.0f, 0.5f});
        p.p[5][1] = 0.5f;
    } else if (k == "MP_calcPixelStructureMetal") {
        rows({0.0f, 0.1f, 0.5f, 0.25f, 0.75f});
        p.p[4][1] = 0.25f;
    } else if (k == "MP_calcPixelStructureWave") {
        rows({0.0f, 0.5f, 0.5f, 0.75f});
        p.p[3][1] = 0.25f;
    } else if (k == "MP_calcPixelStructurePuzzle") {
        rows({0.0f, 0.0f, 0.5f, 0.9f});
        p.p[3][1] = 0.1f;
    } else if (k == "MP_calcPixelStructureDust") {
        rows({0.0f, 0.4f, 0.25f, 0.9f, 0.5f, 0.5f});
        p.p[5][1] = 0.5f;
    } else if (k == "MP_calcPixelStructureLight") {
        rows({0.0f, 0.5f, 0.5f, 0.5f, 0.5f});
        p.p[4][1] = 0.5f;
        curve(5);
    } else {
        rows({0.0f, 0.1f, 0.5f, 0.25f});
    }
    // This is set after the per-overlay branch and is the same for all eight overlays.
    p.p[o.layerRow][1] = 100.0f;
}

// Arguments: overlay index; workers (0: all).
void BM_StructureVersusRemap(benchmark::State& state)
{
    const Overlay& o = kOverlays[state.range(0)];
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    // OpenCV gets the same worker count as the engine, so the worker argument compares like with
    // like.
    cv::setNumThreads(workers);
    // The texture must be in its slot before the first engine call reads it.
    fillSlot(o);
    const cv::Mat src(H, W, CV_16UC3, im.src.data());
    cv::Mat mapX(H, W, CV_32FC1), mapY(H, W, CV_32FC1), out;
    // The maps are built once, outside timing. Each pixel is displaced by at most 3 pixels along
    // sine and cosine waves, so remap reads scattered neighbours rather than making a straight
    // copy.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            mapX.at<float>(y, x) = x + 3.0f * std::sin(y * 0.01f);
            mapY.at<float>(y, x) = y + 3.0f * std::cos(x * 0.01f);
        }

    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        // The record is rebuilt every iteration. defaults() runs after MP_InitParamsFromSettings
        // and the size fields, so its values are the ones the kernel sees.
        MP_Params p;
        MP_InitParamsFromSettings(&p, 1.0f);
        p.width = W;
        p.height = H;
        defaults(o, p);
        const double engine = benchref::timed(
            [&] { MP_ExecuteKernelOnCPU(o.key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f); });
        const double peer = benchref::timed([&] { cv::remap(src, out, mapX, mapY, cv::INTER_LINEAR); });
        ours += engine;
        theirs += peer;
        // Only the engine time feeds the manual iteration time. The remap time reaches the report
        // only through the peer counters.
        state.SetIterationTime(engine);
    }
    // This pairs with fillSlot above. Each run loads its slot and frees it again.
    MP_UI_FreeTexture(o.slot);
    MP_BenchPeerCounters(state, ours, theirs,
                         std::string(o.key) + " vs remap (bilinear, 16UC3), workers " + std::to_string(workers));
}
// Eight overlays times the worker counts {1, all} gives 16 runs, each a single iteration.
BENCHMARK(BM_StructureVersusRemap)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
