// The wax and foil reliefs and the kaleidoscope beside OpenCV on the 24-megapixel 16-bit picture,
// one worker and all of them, reported as engine time / peer time:
// - WaxPaint and Plastics at their defaults beside cv::filter2D of the float luminance plane with
//   a square kernel of the walk's size (2r + 1);
// - Kaleidoskop at its default (6 corners) beside N - 1 runs of cv::remap (bilinear, wrapped) with
//   a turn about the centre.
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "bench/peers/PeerRatio.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"

#include <QThread>
#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <string>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

// One operator's slider record: row0 goes to p[0][0] and row1 to p[1][0], px and py are placed by
// record() according to layerRow, and column 1 of layerRow is set to 100.
struct Case {
    const char* key;
    float row0, row1, px, py;
    int layerRow;
};
const Case kCases[] = {{"MP_calcPixelWaxPaint", 0.5f, 0.5f, 0.4f, 0.4f, 3},
                       {"MP_calcPixelPlastics", 0.5f, 0.6f, 0.75f, 0.25f, 3},
                       {"MP_calcPixelKaleidoskop", 0.25f, 0.5f, 0.0f, 0.5f, 5}};

MP_Params record(const Case& c)
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = W;
    p.height = H;
    p.p[0][0] = c.row0;
    p.p[1][0] = c.row1;
    // With layerRow 3, px and py share row 2 as columns 0 and 1. Otherwise they take column 0 of
    // rows 2 and 3, and row 4 gets 0.5 in both of its first columns.
    if (c.layerRow == 3) {
        p.p[2][0] = c.px;
        p.p[2][1] = c.py;
    } else {
        p.p[2][0] = c.px;
        p.p[3][0] = c.py;
        p.p[4][0] = p.p[4][1] = 0.5f;
    }
    p.p[c.layerRow][1] = 100.0f;
    return p;
}

// Arguments: case, workers (0: all).
void BM_ArtisticVersusOpenCV(benchmark::State& state)
{
    // The first benchmark argument picks the case, 0 to 2, and only the kaleidoscope case has
    // layerRow 5, so that row alone tells the two peers apart.
    const Case& c = kCases[state.range(0)];
    const bool kaleidoscope = c.layerRow == 5;
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    cv::setNumThreads(workers);

    // Wraps the engine's source buffer without copying, so the peer reads the same pixels as the
    // engine.
    const cv::Mat src(H, W, CV_16UC3, im.src.data());
    cv::Mat plane, filtered, mapX, mapY;
    cv::Mat pingPong[2] = {cv::Mat(H, W, CV_16UC3), cv::Mat(H, W, CV_16UC3)};
    // Walk radius from the first slider: 0.5 * 50 gives r = 25 and a 51 x 51 kernel for WaxPaint
    // and Plastics. The kernel is built for the kaleidoscope too, but only filter2D uses it.
    const int r = static_cast<int>(c.row0 * 50.0f);
    const cv::Mat kernel = cv::Mat::ones(2 * r + 1, 2 * r + 1, CV_32F) / static_cast<float>((2 * r + 1) * (2 * r + 1));
    int passes = 0;
    if (kaleidoscope) {
        // Corner count from the first slider, minus one pass: 0.25 * 13 + 3.05 + 0.001 = 6.301
        // truncates to 6 corners, so 5 passes, each turning by -2π / 6.
        passes = static_cast<int>(c.row0 * 13.0f + 3.05f + 0.001f) - 1;
        mapX.create(H, W, CV_32F);
        mapY.create(H, W, CV_32F);
        const float a = -6.2831853f / static_cast<float>(passes + 1);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // Each map entry is the source position for a destination pixel, rotated about the
                // picture centre by the angle a.
                const float ex = x - W * 0.5f, ey = y - H * 0.5f;
                mapX.at<float>(y, x) = W * 0.5f + ex * std::cos(a) - ey * std::sin(a);
                mapY.at<float>(y, x) = H * 0.5f + ex * std::sin(a) + ey * std::cos(a);
            }
    } else {
        // The luminance plane is built once, outside the timing, and scaled to 0..1 so filter2D
        // works on floats.
        cv::Mat grey;
        cv::cvtColor(src, grey, cv::COLOR_RGB2GRAY);
        grey.convertTo(plane, CV_32F, 1.0 / 65535.0);
    }

    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        // The record is rebuilt every iteration so that MP_calcKernelShape always starts from the
        // same sliders.
        MP_Params p = record(c);
        if (!kaleidoscope)
            MP_calcKernelShape(r, &p);
        const double engine = benchref::timed(
            [&] { MP_ExecuteKernelOnCPU(c.key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f); });
        double peer = 0.0;
        if (kaleidoscope) {
            peer = benchref::timed([&] {
                // Pass 0 reads the picture, and pass i reads the buffer written by pass i - 1.
                // With 5 passes the writes alternate between buffers 0, 1, 0, 1, 0.
                for (int i = 0; i < passes; ++i)
                    cv::remap(i == 0 ? src : pingPong[(i - 1) & 1], pingPong[i & 1], mapX, mapY, cv::INTER_LINEAR,
                              cv::BORDER_WRAP);
            });
        } else {
            peer = benchref::timed([&] { cv::filter2D(plane, filtered, CV_32F, kernel); });
        }
        ours += engine;
        theirs += peer;
        // Only the engine's time drives the manual iteration time; the peer's time reaches the
        // report through the counters alone.
        state.SetIterationTime(engine);
    }
    MP_BenchPeerCounters(state, ours, theirs,
                         std::string(c.key) + (kaleidoscope ? " vs remap x (N - 1)" : " vs filter2D") + ", workers " +
                             std::to_string(workers));
}
// Three cases times the worker settings {1, all} give six runs, each of a single iteration.
BENCHMARK(BM_ArtisticVersusOpenCV)
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
