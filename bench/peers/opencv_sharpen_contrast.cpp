// Sharpen, erosion, dilation, Doppler, artefact reduction and Floyd-Steinberg dithering beside
// their OpenCV peers on the 24-megapixel 16-bit picture, one worker and all of them, reported as
// engine time / peer time:
// - Sharpen at its default beside cv::filter2D with a 3 x 3 sharpening kernel (CV_16UC3);
// - Erode and Dilate at 25 % (three passes) beside three passes of cv::erode / cv::dilate 3 x 3;
// - Doppler at its default beside cv::bilateralFilter of diameter 7 (CV_32FC3, converted outside
//   the timing);
// - RemoveArtifacts and DitherFS at their defaults beside a plain copy (their diffusion passes
//   are sequential by nature).
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "bench/peers/PeerRatio.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"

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

enum Peer { Filter2D, Erode3, Dilate3, Bilateral, Copy };

struct Case {
    const char* key;
    std::vector<float> sliders;
    int curveRow;  // -1: none
    int layerRow;
    Peer peer;
};

const Case kCases[] = {
    {"MP_calcPixelSharpen", {0.5f}, 1, 2, Filter2D},
    {"MP_calcPixelErode", {0.25f, 0.75f}, 2, 3, Erode3},
    {"MP_calcPixelDilate", {0.25f, 0.75f}, 2, 3, Dilate3},
    {"MP_calcPixelDoppler", {0.223f, 0.3f}, 2, 3, Bilateral},
    {"MP_calcPixelRemoveArtifacts", {0.3f, 0.3f, 0.0f}, -1, 3, Copy},
    {"MP_calcPixelDitherFS", {0.5f}, -1, 1, Copy},
};

MP_Params record(const Case& c)
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = W;
    p.height = H;
    for (std::size_t r = 0; r < c.sliders.size(); ++r)
        p.p[r][0] = c.sliders[r];
    if (c.curveRow >= 0)
        for (int i = 0; i < 6; ++i) {
            p.p[c.curveRow][2 * i] = 0.2f * static_cast<float>(i);
            p.p[c.curveRow][2 * i + 1] = 1.0f;
        }
    p.p[c.layerRow][0] = 0.0f;
    p.p[c.layerRow][1] = 100.0f;
    return p;
}

// Arguments: case index, workers (0: all).
void BM_SharpenContrastVersusOpenCV(benchmark::State& state)
{
    const Case& c = kCases[state.range(0)];
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    cv::setNumThreads(workers);
    const cv::Mat src(H, W, CV_16UC3, im.src.data());
    cv::Mat out(H, W, CV_16UC3), tmp(H, W, CV_16UC3);
    cv::Mat srcF, outF;
    if (c.peer == Bilateral)
        src.convertTo(srcF, CV_32FC3, 1.0 / 65535.0);
    const cv::Mat sharpen = (cv::Mat_<float>(3, 3) << 0, -0.5f, 0, -0.5f, 3, -0.5f, 0, -0.5f, 0);
    const cv::Mat box = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
    std::vector<std::uint16_t> copy(im.src.size());

    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        MP_Params p = record(c);
        const double engine = benchref::timed(
            [&] { MP_ExecuteKernelOnCPU(c.key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f); });
        double peer = 0.0;
        switch (c.peer) {
        case Filter2D:
            peer = benchref::timed([&] { cv::filter2D(src, out, CV_16U, sharpen); });
            break;
        case Erode3:
        case Dilate3:
            peer = benchref::timed([&] {
                const int op = c.peer == Erode3 ? cv::MORPH_ERODE : cv::MORPH_DILATE;
                cv::morphologyEx(src, out, op, box);
                cv::morphologyEx(out, tmp, op, box);
                cv::morphologyEx(tmp, out, op, box);
            });
            break;
        case Bilateral:
            peer = benchref::timed([&] { cv::bilateralFilter(srcF, outF, 7, 0.1, 3.0); });
            break;
        case Copy:
            peer = benchref::timedCopy(im.src.data(), copy.data(), static_cast<std::size_t>(W) * 6, H);
            break;
        }
        ours += engine;
        theirs += peer;
        state.SetIterationTime(engine);
    }
    static const char* const kPeerNames[] = {"filter2D", "3 x erode", "3 x dilate", "bilateralFilter", "copy"};
    MP_BenchPeerCounters(state, ours, theirs,
                         std::string(c.key) + " vs " + kPeerNames[c.peer] + ", workers " + std::to_string(workers));
}
BENCHMARK(BM_SharpenContrastVersusOpenCV)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(kCases)) - 1, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
