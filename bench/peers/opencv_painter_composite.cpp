// The selective painter's composite and texture masks over the whole 24-megapixel picture beside
// OpenCV peers of the same work, one worker and all of them, reported as engine time / peer time:
// - the composite mask with tiling beside cv::remap (INTER_LINEAR, BORDER_WRAP) of the composite
//   picture through the same zoom, plus cv::addWeighted of the warped picture into the picture;
// - the texture mask at qualities 0 and 4 beside cv::Sobel in both directions of the luminance
//   plane plus cv::remap (INTER_LINEAR, BORDER_WRAP) of the texture tiled over the picture.
// The maps are made beforehand; the engine's side includes the copy of the picture into the
// result and, for textures, the luminance, blur, gradient, tables and normal map of every call.
#include "bench/BenchPainterComposite.h"
#include "bench/BenchReference.h"
#include "bench/peers/PeerRatio.h"
#include "engine/core/MP_StartupTables.h"

#include <QThread>
#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <string>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

struct Case {
    const char* name;
    int quality;  // -1: the composite mask
    const char* peer;
};

const Case kCases[] = {
    {"composite, tiling", -1, "remap + addWeighted"},
    {"texture, quality 0", 0, "Sobel + remap"},
    {"texture, quality 4", 4, "Sobel + remap"},
};

// Arguments: case index, workers (0: all).
void BM_PainterCompositeVersusOpenCV(benchmark::State& state)
{
    const Case& c = kCases[state.range(0)];
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    MP_UI_SetVerbose(0);
    MP_FillScalarTables();
    cv::setNumThreads(workers);
    MP_BenchPainterComposite rec(im, c.quality);
    rec.run();  // the scratch plane grows once, as in the painter

    const cv::Mat picture(H, W, CV_16UC3, im.src.data());
    cv::Mat mapX(H, W, CV_32FC1), mapY(H, W, CV_32FC1), source, warped, out, grey, gx, gy;
    if (c.quality < 0) {
        // The composite's zoom 0.8: a magnification of 1 / 0.8^5 around the centre.
        source = cv::Mat(H, W, CV_16UC3, rec.picture.data());
        const float z = 1.0f / std::pow(0.8f, 5.0f);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                mapX.at<float>(y, x) = ((static_cast<float>(x) / W - 0.5f) * z + 0.5f) * W;
                mapY.at<float>(y, x) = ((static_cast<float>(y) / H - 0.5f) * z + 0.5f) * H;
            }
    } else {
        source = cv::Mat(MP_BenchPainterComposite::kTexture, MP_BenchPainterComposite::kTexture, CV_8UC3,
                         MP_GetTextureData(MP_BenchPainterComposite::kSlot));
        const float k = static_cast<float>(MP_BenchPainterComposite::kTexture) / W * std::pow(4.0f, 1.1f);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                mapX.at<float>(y, x) = (static_cast<float>(x) - W / 2.0f) * k;
                mapY.at<float>(y, x) = (static_cast<float>(y) - H / 2.0f) * k;
            }
        cv::cvtColor(picture, grey, cv::COLOR_RGB2GRAY);
    }

    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        const double engine = benchref::timed([&] { rec.run(); });
        double peer = 0.0;
        if (c.quality < 0) {
            peer = benchref::timed([&] {
                cv::remap(source, warped, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_WRAP);
                cv::addWeighted(picture, 0.2, warped, 0.8, 0.0, out);
            });
        } else {
            peer = benchref::timed([&] {
                cv::Sobel(grey, gx, CV_32F, 1, 0);
                cv::Sobel(grey, gy, CV_32F, 0, 1);
                cv::remap(source, warped, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_WRAP);
            });
        }
        ours += engine;
        theirs += peer;
        state.SetIterationTime(engine);
    }
    MP_FreeSPScratchPlane();
    MP_BenchPeerCounters(state, ours, theirs, std::string(c.name) + " vs " + c.peer + ", workers "
                                                   + std::to_string(workers));
}
BENCHMARK(BM_PainterCompositeVersusOpenCV)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(kCases)) - 1, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

} // namespace

BENCHMARK_MAIN();
