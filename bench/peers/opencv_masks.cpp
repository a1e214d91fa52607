// Mask operators and plane functions beside OpenCV peers on the 24-megapixel 16-bit picture, one
// worker and all of them, reported as engine time / peer time:
// - MaskLuminance, MaskColor, MaskDetail and MaskSkin at their catalogue defaults beside
//   cv::cvtColor to HSV plus cv::inRange (HSV wants 8-bit or float input: the float picture is
//   made outside the timing);
// - the normaliser beside cv::normalize (NORM_MINMAX, CV_16U);
// - one median pass beside cv::medianBlur (3 x 3, CV_16U);
// - the blend by mask beside a plain copy of the image on the same workers.
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "bench/peers/PeerRatio.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/geometry/MP_MaskPlanes.h"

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

enum Peer { HSVRange, Normalize, Median, Copy };

struct Case {
    const char* name;  // kernel key, or the plane function
    std::vector<std::vector<float>> rows;
    Peer peer;
};

const Case kCases[] = {
    {"MP_calcPixelMaskLuminance", {{0.5f}, {0.1f}, {0.5f}, {0.0f}, {0.0f}}, HSVRange},
    {"MP_calcPixelMaskColor", {{0.5f}, {0.1f}, {0.5f}, {0.0f}, {0.0f}, {0.0f, 0.0f, 0.5f, 0.5f, 0.5f}}, HSVRange},
    {"MP_calcPixelMaskDetail", {{0.5f}, {0.1f}, {0.5f}, {0.0f}, {0.0f}}, HSVRange},
    {"MP_calcPixelMaskSkin", {{0.5f}, {0.0f}, {0.0f}, {0.0f}}, HSVRange},
    {"MP_MT_NormalizeGrey16", {}, Normalize},
    {"MP_MT_MedianGrey16", {}, Median},
    {"MP_MT_BlendRGB16ByMask", {}, Copy},
};

MP_Params record(const Case& c)
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = W;
    p.height = H;
    for (std::size_t r = 0; r < c.rows.size(); ++r)
        for (std::size_t k = 0; k < c.rows[r].size(); ++k)
            p.p[r][k] = c.rows[r][k];
    return p;
}

// A plane of the picture's luminance, the plane functions' input.
std::vector<std::uint16_t> lumPlane(const std::vector<std::uint16_t>& rgb)
{
    std::vector<std::uint16_t> plane(static_cast<std::size_t>(W) * H);
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    MP_MT_CalcGrey16Luminance(rgb.data(), nullptr, plane.data(), W, H, &p);
    return plane;
}

// Arguments: case index, workers (0: all).
void BM_MasksVersusOpenCV(benchmark::State& state)
{
    const Case& c = kCases[state.range(0)];
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    cv::setNumThreads(workers);
    MP_AllocMaskBuffers(W, H);
    const std::vector<std::uint16_t> lum = lumPlane(im.src);
    std::vector<std::uint16_t> plane(lum.size());
    cv::Mat srcF, hsv, inRange, planeOut;
    if (c.peer == HSVRange)
        cv::Mat(H, W, CV_16UC3, im.src.data()).convertTo(srcF, CV_32FC3, 1.0 / 65535.0);
    const cv::Mat lumMat(H, W, CV_16UC1, const_cast<std::uint16_t*>(lum.data()));
    std::vector<std::uint16_t> copy(im.src.size());
    const std::string name = c.name;

    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        MP_Params p = record(c);
        plane = lum;
        double engine = 0.0;
        if (name == "MP_MT_NormalizeGrey16") {
            engine = benchref::timed([&] { MP_MT_NormalizeGrey16(plane.data(), W, H, &p); });
        } else if (name == "MP_MT_MedianGrey16") {
            engine = benchref::timed([&] { MP_MT_MedianGrey16(1, W, H, plane.data()); });
        } else if (name == "MP_MT_BlendRGB16ByMask") {
            engine = benchref::timed([&] { MP_MT_BlendRGB16ByMask(W, H, im.src.data(), im.dst.data(), lum.data()); });
        } else {
            engine = benchref::timed(
                [&] { MP_ExecuteKernelOnCPU(c.name, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f); });
        }
        double peer = 0.0;
        switch (c.peer) {
        case HSVRange:
            peer = benchref::timed([&] {
                cv::cvtColor(srcF, hsv, cv::COLOR_RGB2HSV);
                cv::inRange(hsv, cv::Scalar(0.0, 0.2, 0.2), cv::Scalar(50.0, 0.8, 1.0), inRange);
            });
            break;
        case Normalize:
            peer = benchref::timed([&] { cv::normalize(lumMat, planeOut, 0, 65532, cv::NORM_MINMAX, CV_16U); });
            break;
        case Median:
            peer = benchref::timed([&] { cv::medianBlur(lumMat, planeOut, 3); });
            break;
        case Copy:
            peer = benchref::timedCopy(im.src.data(), copy.data(), static_cast<std::size_t>(W) * 6, H);
            break;
        }
        ours += engine;
        theirs += peer;
        state.SetIterationTime(engine);
    }
    MP_FreeMaskBuffers();
    static const char* const kPeerNames[] = {"cvtColor HSV + inRange", "normalize", "medianBlur 3x3", "copy"};
    MP_BenchPeerCounters(state, ours, theirs,
                         name + " vs " + kPeerNames[c.peer] + ", workers " + std::to_string(workers));
}
BENCHMARK(BM_MasksVersusOpenCV)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(kCases)) - 1, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);

} // namespace

BENCHMARK_MAIN();
