// Composite operators on the 24-megapixel 16-bit picture, one worker and all, each beside OpenCV
// doing the comparable work in the same iteration: the weighed black and white point beside
// convertTo with scale and offset; the histogram equalisation beside cv::equalizeHist on the 8-bit
// luminance plus a LUT pass; the automatic RGB transform beside N passes of per-channel cv::pow on
// the float picture; the polariser and the fog reduction beside cv::createCLAHE on the 16-bit
// luminance; the luminance flattening beside a 7 x 7 cv::blur of the absolute-deviation plane.
// Counter engine_per_peer: the engine's time as a multiple of the peer's.
#include "bench/BenchOperatorPicture.h"
#include "bench/peers/PeerRatio.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"

#include <QThread>
#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

double seconds(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

struct Case {
    const char* key;
    const char* peer;
    int layerRow;
    float sliders[4];
};
const Case kCases[] = {
    {"MP_calcPixelWeighedBW", "convertTo scale + offset", 1, {0.3f}},
    {"MP_calcPixelHistogramEqualize", "equalizeHist on 8-bit luminance + LUT", 1, {0.5f}},
    {"MP_calcPixelAutoRGBTransform", "N x per-channel pow", 2, {0.15f, 0.5f}},
    {"MP_calcPixelPolfilter", "CLAHE on 16-bit luminance", 3, {0.5f, 0.75f, 0.75f}},
    {"MP_calcPixelReduceFog", "CLAHE on 16-bit luminance", 1, {0.5f}},
    {"MP_calcPixelFlattenLuminance", "7 x 7 blur of the absolute-deviation plane", 4, {0.75f, 0.2f, 0.5f}},
};

struct Peer {
    cv::Mat src, srcF, lum16, lum8, out, tmp;
    std::vector<cv::Mat> channels;
    Peer()
    {
        MP_BenchImages& im = MP_BenchOperatorImages();
        src = cv::Mat(H, W, CV_16UC3, im.src.data());
        src.convertTo(srcF, CV_32FC3, 1.0 / 65535.0);
        cv::cvtColor(src, lum16, cv::COLOR_RGB2GRAY);
        lum16.convertTo(lum8, CV_8U, 1.0 / 257.0);
    }
    void run(int k)
    {
        switch (k) {
        case 0:
            src.convertTo(out, CV_16UC3, 1.0 / 0.73, -0.135 * 65535.0 / 0.73);
            break;
        case 1: {
            cv::Mat eq;
            cv::equalizeHist(lum8, eq);
            cv::Mat lut(1, 256, CV_8U);
            for (int i = 0; i < 256; ++i)
                lut.at<std::uint8_t>(i) = static_cast<std::uint8_t>(i);
            cv::Mat src8;
            src.convertTo(src8, CV_8UC3, 1.0 / 257.0);
            cv::LUT(src8, lut, out);
            benchmark::DoNotOptimize(eq.data);
            break;
        }
        case 2:
            cv::split(srcF, channels);
            for (int n = 0; n < 8; ++n)
                for (cv::Mat& c : channels)
                    cv::pow(c, 0.9, tmp);
            out = tmp;
            break;
        case 3:
        case 4: {
            cv::Ptr<cv::CLAHE> clahe = cv::createCLAHE(2.0, cv::Size(8, 8));
            clahe->apply(lum16, out);
            break;
        }
        default: {
            cv::Mat mean, dev;
            cv::blur(lum16, mean, cv::Size(7, 7));
            cv::absdiff(lum16, mean, dev);
            cv::blur(dev, out, cv::Size(7, 7));
            break;
        }
        }
        benchmark::DoNotOptimize(out.data);
    }
};

Peer& peer()
{
    static Peer p;
    return p;
}

// Arguments: case index, workers (0: all).
void BM_CompositeVersusOpenCV(benchmark::State& state)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    const Case& c = kCases[state.range(0)];
    const int workers = state.range(1) == 0 ? QThread::idealThreadCount() : static_cast<int>(state.range(1));
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    cv::setNumThreads(workers);
    Peer& pr = peer();
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        MP_Params p;
        MP_InitParamsFromSettings(&p, 1.0f);
        p.width = W;
        p.height = H;
        for (int r = 0; r < c.layerRow && r < 4; ++r)
            p.p[r][0] = c.sliders[r];
        if (c.layerRow == 4)
            p.p[3][2] = p.p[3][3] = p.p[3][4] = 0.15f;
        p.p[c.layerRow][1] = 100.0f;
        auto t0 = std::chrono::steady_clock::now();
        MP_ExecuteKernelOnCPU(c.key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
        const double t = seconds(t0);
        ours += t;
        t0 = std::chrono::steady_clock::now();
        pr.run(static_cast<int>(state.range(0)));
        theirs += seconds(t0);
        state.SetIterationTime(t);
    }
    MP_BenchPeerCounters(state, ours, theirs, std::string(c.key) + " vs " + c.peer + ", workers " + std::to_string(workers));
}
BENCHMARK(BM_CompositeVersusOpenCV)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(kCases)) - 1, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
