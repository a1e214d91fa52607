// The flag overlay and the local black and white beside OpenCV on the 24-megapixel 16-bit
// picture, one worker and all of them, reported as engine time / peer time:
// - Flags at its default beside cv::resize of a 1024 x 768 8-bit flag to the picture size plus
//   cv::addWeighted with the picture;
// - BlackWhite at its default beside cv::adaptiveThreshold (mean, the same block size) on the
//   8-bit luminance.
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "bench/peers/PeerRatio.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"

#include <QThread>
#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdlib>
#include <string>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;
constexpr int TW = 1024, TH = 768;

unsigned char* flagPixels()
{
    auto* px = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(TW) * TH * 3));
    for (int y = 0; y < TH; ++y)
        for (int x = 0; x < TW; ++x)
            for (int c = 0; c < 3; ++c)
                px[(static_cast<std::size_t>(y) * TW + x) * 3 + c] = static_cast<unsigned char>((x / 64 + y / 48 + c * 3) * 20);
    return px;
}

// Arguments: 0 flags, 1 black and white; workers (0: all).
void BM_ArtisticIVVersusOpenCV(benchmark::State& state)
{
    const bool flags = state.range(0) == 0;
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    cv::setNumThreads(workers);
    unsigned char* texture = flagPixels();
    const cv::Mat flag(TH, TW, CV_8UC3, texture);
    MP_UI_SetTexture(360, TW, TH, texture, 3);  // the slot owns the pixels now
    const cv::Mat src(H, W, CV_16UC3, im.src.data());
    cv::Mat src8, grey8, big, mixed, bw;
    src.convertTo(src8, CV_8UC3, 1.0 / 257.0);
    cv::cvtColor(src8, grey8, cv::COLOR_RGB2GRAY);
    const int radius = static_cast<int>(0.5f * 500.0f);

    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        MP_Params p;
        MP_InitParamsFromSettings(&p, 1.0f);
        p.width = W;
        p.height = H;
        if (flags) {
            p.p[1][0] = 0.25f;
            p.p[2][1] = 100.0f;
        } else {
            p.p[0][0] = 0.5f;
            p.p[1][0] = 0.5f;
            for (int i = 0; i < 6; ++i) {
                p.p[2][2 * i] = 0.2f * i;
                p.p[2][2 * i + 1] = 1.0f;
            }
            p.p[3][1] = 100.0f;
            MP_calcKernelShape(radius, &p);
        }
        const char* key = flags ? "MP_calcPixelFlags" : "MP_calcPixelBlackWhite";
        const double engine = benchref::timed(
            [&] { MP_ExecuteKernelOnCPU(key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f); });
        const double peer = flags ? benchref::timed([&] {
            cv::resize(flag, big, cv::Size(W, H), 0.0, 0.0, cv::INTER_LINEAR);
            cv::addWeighted(src8, 0.75, big, 0.25, 0.0, mixed);
        })
                                  : benchref::timed([&] {
                                        cv::adaptiveThreshold(grey8, bw, 255, cv::ADAPTIVE_THRESH_MEAN_C,
                                                              cv::THRESH_BINARY, 2 * radius + 1, 0.0);
                                    });
        ours += engine;
        theirs += peer;
        state.SetIterationTime(engine);
    }
    MP_UI_FreeTexture(360);
    MP_BenchPeerCounters(state, ours, theirs,
                         std::string(flags ? "MP_calcPixelFlags vs resize + addWeighted"
                                           : "MP_calcPixelBlackWhite vs adaptiveThreshold (mean)") +
                             ", workers " + std::to_string(workers));
}
BENCHMARK(BM_ArtisticIVVersusOpenCV)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
