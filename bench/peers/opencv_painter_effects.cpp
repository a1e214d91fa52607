// The selective painter's effect pass over the whole 24-megapixel picture, one slot at full mask,
// beside OpenCV peers of the same work, one worker and all of them, reported as engine time /
// peer time:
// - Blur (box passes of total size max(W, H) / 10 over the picture, then the blend) beside two
//   cv::blur passes of the same box size on CV_16UC3;
// - Contrast beside cv::Mat::convertTo with alpha 2 and beta -32767;
// - ColorIntensity beside cv::addWeighted of the picture and its grey mean (made beforehand);
// - Beauty (luminance, three box passes, the per-pixel gain) beside cv::boxFilter of the
//   luminance plane plus the per-pixel cv::divide and cv::multiply.
// The engine's side includes the copy of the picture into the result that every call makes.
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "bench/peers/PeerRatio.h"
#include "dormant/engine/MP_PainterEffects.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"

#include <QThread>
#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

struct Case {
    const char* name;
    int slot;
    const char* peer;
};

const Case kCases[] = {
    {"Blur", SP_BLUR, "2 x blur"},
    {"Contrast", SP_CONTRAST, "convertTo"},
    {"ColorIntensity", SP_COLORINTENSITY, "addWeighted"},
    {"Beauty", SP_BEAUTY, "boxFilter + divide + multiply"},
};

// Arguments: case index, workers (0: all).
void BM_PainterEffectsVersusOpenCV(benchmark::State& state)
{
    const Case& c = kCases[state.range(0)];
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    MP_UI_SetVerbose(0);
    MP_FillScalarTables();
    cv::setNumThreads(workers);

    std::vector<std::uint16_t> unprocessed(im.src.rbegin(), im.src.rend());
    std::vector<std::uint16_t> mask(static_cast<std::size_t>(W) * H, 65535);
    SPEffectData d{};
    d.brush_x = -1;
    d.brush_y = -1;
    d.width = W;
    d.height = H;
    d.mask_width = W;
    d.mask_height = H;
    d.unprocessed = unprocessed.data();
    d.processed = im.src.data();
    d.result = im.dst.data();
    d.effect_mask[c.slot] = mask.data();
    d.effect_active[c.slot] = 1;
    d.effect_strength[c.slot] = 1.0f;
    MP_UI_CalcSPEffects(&d, SP_FLAG_EFFECTS);  // the scratch plane grows once, as in the painter

    const cv::Mat picture(H, W, CV_16UC3, im.src.data());
    cv::Mat out, tmp, grey, lum, lumBlur, ratio, grey3;
    // Peer inputs made beforehand: the per-pixel grey mean (three channels) and the luminance.
    cv::cvtColor(picture, grey, cv::COLOR_RGB2GRAY);
    cv::cvtColor(grey, grey3, cv::COLOR_GRAY2RGB);
    grey.convertTo(lum, CV_32F, 1.0 / 65535.0);
    const int box = 2 * ((W > H ? W : H) / 10 / 2) + 1;
    const int k = (W > H ? W : H) / 50;

    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        const double engine = benchref::timed([&] { MP_UI_CalcSPEffects(&d, SP_FLAG_EFFECTS); });
        double peer = 0.0;
        switch (c.slot) {
        case SP_BLUR:
            peer = benchref::timed([&] {
                cv::blur(picture, tmp, cv::Size(box, box));
                cv::blur(tmp, out, cv::Size(box, box));
            });
            break;
        case SP_CONTRAST:
            peer = benchref::timed([&] { picture.convertTo(out, CV_16UC3, 2.0, -32767.0); });
            break;
        case SP_COLORINTENSITY:
            peer = benchref::timed([&] { cv::addWeighted(picture, 3.0, grey3, -2.0, 0.0, out); });
            break;
        default:
            peer = benchref::timed([&] {
                cv::boxFilter(lum, lumBlur, -1, cv::Size(2 * k + 1, 2 * k + 1));
                cv::divide(lum, lumBlur + 0.001, ratio);
                cv::multiply(lum, ratio, out);
            });
            break;
        }
        ours += engine;
        theirs += peer;
        state.SetIterationTime(engine);
    }
    MP_FreeSPScratchPlane();
    MP_BenchPeerCounters(state, ours, theirs, std::string(c.name) + " vs " + c.peer + ", workers "
                                                   + std::to_string(workers));
}
BENCHMARK(BM_PainterEffectsVersusOpenCV)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(kCases)) - 1, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

} // namespace

BENCHMARK_MAIN();
