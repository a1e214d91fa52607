// Geometry operators beside their OpenCV peers on the 24-megapixel 16-bit picture, one worker and
// all of them, reported as engine time / peer time:
// - Rotate and Horizon beside cv::warpAffine (bilinear, CV_16UC3) with a rotation about the centre;
// - Perspective and Trapez beside cv::warpPerspective with a keystone;
// - Magnet, Twirl, Airbag and LensCorrection beside cv::remap with the operator's own mapping,
//   read back outside the timing from a run over a coordinate picture;
// - Offset, the mirrors and one Dissolve pass beside a plain copy on the same workers.
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "bench/peers/PeerMapping.h"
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

enum Peer { Affine, Perspective, Remap, Copy };

struct Case {
    const char* key;
    int layerRow;
    std::vector<std::vector<float>> rows;
    Peer peer;
};

// Settings that move every pixel (the defaults of Offset and the mirrors would be identities).
const Case kCases[] = {
    {"MP_calcPixelRotate", 4, {{0.49f}, {0.5f}, {0.0f}, {0.5f, 0.5f}}, Affine},
    {"MP_calcPixelHorizon", 3, {{0.3f}, {0.0f}, {0.5f, 0.5f}}, Affine},
    {"MP_calcPixelPerspective", 4, {{0.2f}, {0.8f}, {0.1f}, {0.5f, 0.5f}}, Perspective},
    {"MP_calcPixelTrapez", 4, {{0.2f}, {0.7f}, {0.4f}, {0.6f}}, Perspective},
    {"MP_calcPixelMagnet", 4, {{0.9f}, {0.6f}, {0.1f}, {0.4f, 0.6f}}, Remap},
    {"MP_calcPixelTwirl", 4, {{0.6f}, {0.9f}, {0.1f}, {0.4f, 0.6f}}, Remap},
    {"MP_calcPixelAirbag", 3, {{0.6f}, {0.1f}, {0.4f, 0.6f}}, Remap},
    {"MP_calcPixelLensCorrection", 2, {{0.2f}, {0.4f, 0.6f}}, Remap},
    {"MP_calcPixelOffset", 2, {{0.8f}, {0.3f}}, Copy},
    {"MP_calcPixelHorMirror", 2, {{0.1f}, {0.4f, 0.5f}}, Copy},
    {"MP_calcPixelVerMirror", 2, {{0.9f}, {0.5f, 0.6f}}, Copy},
    // "Durchgänge" 0: one pass.
    {"MP_calcPixelDissolve", 3, {{0.0f}, {0.5f}, {0.25f}}, Copy},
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
    p.p[c.layerRow][0] = 0.0f;
    p.p[c.layerRow][1] = 100.0f;
    return p;
}

void mappingOf(const Case& c, cv::Mat& mapX, cv::Mat& mapY)
{
    MP_BenchMappingOf(c.key, record(c), W, H, mapX, mapY);
}

// Arguments: case index, workers (0: all).
void BM_GeometryVersusOpenCV(benchmark::State& state)
{
    const Case& c = kCases[state.range(0)];
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    cv::setNumThreads(workers);
    const cv::Mat src(H, W, CV_16UC3, im.src.data());
    cv::Mat out(H, W, CV_16UC3);
    cv::Mat mapX, mapY;
    if (c.peer == Remap)
        mappingOf(c, mapX, mapY);
    const cv::Point2f centre(W * 0.5f, H * 0.5f);
    const cv::Mat rotation = cv::getRotationMatrix2D(centre, 3.6, 1.0 / 0.9995);
    const cv::Point2f from[4] = {{0, 0}, {W - 1.0f, 0}, {W - 1.0f, H - 1.0f}, {0, H - 1.0f}};
    const cv::Point2f to[4] = {{W * 0.1f, 0}, {W * 0.9f, 0}, {W - 1.0f, H - 1.0f}, {0, H - 1.0f}};
    const cv::Mat keystone = cv::getPerspectiveTransform(from, to);
    std::vector<std::uint16_t> copy(im.src.size());

    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        MP_Params p = record(c);
        const double engine = benchref::timed(
            [&] { MP_ExecuteKernelOnCPU(c.key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f); });
        double peer = 0.0;
        switch (c.peer) {
        case Affine:
            peer = benchref::timed([&] { cv::warpAffine(src, out, rotation, out.size(), cv::INTER_LINEAR); });
            break;
        case Perspective:
            peer = benchref::timed([&] { cv::warpPerspective(src, out, keystone, out.size(), cv::INTER_LINEAR); });
            break;
        case Remap:
            peer = benchref::timed([&] { cv::remap(src, out, mapX, mapY, cv::INTER_LINEAR); });
            break;
        case Copy:
            peer = benchref::timedCopy(im.src.data(), copy.data(), static_cast<std::size_t>(W) * 6, H);
            break;
        }
        ours += engine;
        theirs += peer;
        state.SetIterationTime(engine);
    }
    static const char* const kPeerNames[] = {"warpAffine", "warpPerspective", "remap", "copy"};
    MP_BenchPeerCounters(state, ours, theirs,
                         std::string(c.key) + " vs " + kPeerNames[c.peer] + ", workers " + std::to_string(workers));
}
BENCHMARK(BM_GeometryVersusOpenCV)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(kCases)) - 1, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);

} // namespace

BENCHMARK_MAIN();
