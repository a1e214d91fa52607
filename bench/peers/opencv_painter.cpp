// The selective painter's engine beside OpenCV peers on 24-megapixel planes, one worker and all of
// them, reported as engine time / peer time:
// - the mask display beside cv::LUT on the high byte plus cv::merge into four channels;
// - paste 1, 2, 3 beside cv::max, cv::min, cv::absdiff on CV_16UC1;
// - the brush shape (rays and region, sizes 0.05 and 0.5) beside cv::floodFill (fixed range, mask
//   only) plus cv::boxFilter on a 1414 x 1414 window;
// - a click on a cached prepared copy beside cv::absdiff plus cv::threshold on the luminance plane;
// - the preparation (normalised colour and its blur) beside two cv::blur passes on CV_16UC3.
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "bench/peers/PeerRatio.h"
#include "dormant/engine/MP_PainterBrush.h"
#include "dormant/engine/MP_PainterMasks.h"
#include "dormant/engine/MP_PainterPick.h"
#include "engine/core/MP_NeighbourSettings.h"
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
constexpr int B = MP_SP_BRUSH_SIZE;

enum Kind { Display, Paste, Shape, Click, Prepare };

struct Case {
    const char* name;
    Kind kind;
    int arg;     // paste operation or brush type
    float size;  // brush size
    const char* peer;
};

const Case kCases[] = {
    {"display", Display, 0, 0.0f, "LUT + merge"},
    {"paste max", Paste, 1, 0.0f, "max"},
    {"paste min", Paste, 2, 0.0f, "min"},
    {"paste difference", Paste, 3, 0.0f, "absdiff"},
    {"rays 0.05", Shape, 1, 0.05f, "floodFill + boxFilter"},
    {"rays 0.5", Shape, 1, 0.5f, "floodFill + boxFilter"},
    {"region 0.05", Shape, 2, 0.05f, "floodFill + boxFilter"},
    {"region 0.5", Shape, 2, 0.5f, "floodFill + boxFilter"},
    {"cached click", Click, 0, 0.0f, "absdiff + threshold"},
    {"preparation", Prepare, 1, 0.0f, "2 x blur"},
};

// The picture's luminance (R + 2G + B) / 4, the mask and comparison plane of the cases.
std::vector<std::uint16_t> lumPlane(const std::vector<std::uint16_t>& rgb)
{
    std::vector<std::uint16_t> plane(static_cast<std::size_t>(W) * H);
    for (std::size_t i = 0; i < plane.size(); ++i)
        plane[i] = static_cast<std::uint16_t>((rgb[3 * i] + 2 * rgb[3 * i + 1] + rgb[3 * i + 2]) >> 2);
    return plane;
}

// Arguments: case index, workers (0: all).
void BM_PainterVersusOpenCV(benchmark::State& state)
{
    const Case& c = kCases[state.range(0)];
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    MP_UI_SetVerbose(0);
    cv::setNumThreads(workers);

    const std::vector<std::uint16_t> lum = lumPlane(im.src);
    std::vector<std::uint16_t> other(lum.rbegin(), lum.rend());
    std::vector<std::uint16_t> target(lum.size());
    std::vector<std::uint32_t> display(lum.size());
    const cv::Mat lumMat(H, W, CV_16UC1, const_cast<std::uint16_t*>(lum.data()));
    const cv::Mat otherMat(H, W, CV_16UC1, other.data());
    const cv::Mat picture(H, W, CV_16UC3, im.src.data());
    cv::Mat out, tmp, high, grey;
    cv::Mat lut(1, 256, CV_8UC1);
    for (int i = 0; i < 256; ++i)
        lut.at<std::uint8_t>(i) = static_cast<std::uint8_t>(i);
    // The brush window around the picture's centre, and its 8-bit copy for the flood fill.
    const cv::Rect window(W / 2 - B / 2, H / 2 - B / 2, B, B);
    const cv::Mat window16 = picture(window).clone();
    cv::Mat window8, fillMask;
    window16.convertTo(window8, CV_8UC3, 1.0 / 256.0);
    if (c.kind == Click) {
        MP_UI_ReleaseCreateMaskBuffer();
        MP_UI_CreateMaskAtPos(0, 0, W / 2, H / 2, W, H, target.data(), im.src.data(), 0.3f);
    }

    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        double engine = 0.0, peer = 0.0;
        switch (c.kind) {
        case Display:
            engine = benchref::timed([&] {
                MP_MT_CalcSPGrey16ToARGB32(W, H, 0, 0, W, H, W, H, lum.data(), display.data(), 1, 1.0f, 255, 128, 64);
            });
            peer = benchref::timed([&] {
                lumMat.convertTo(high, CV_8U, 1.0 / 256.0);
                cv::LUT(high, lut, grey);
                const std::vector<cv::Mat> planes = {grey, grey, grey, grey};
                cv::merge(planes, out);
            });
            break;
        case Paste:
            target = lum;
            engine = benchref::timed([&] { MP_MT_CalcSPGrey16PasteBoolean(c.arg, W, H, other.data(), target.data()); });
            peer = benchref::timed([&] {
                if (c.arg == 1)
                    cv::max(lumMat, otherMat, out);
                else if (c.arg == 2)
                    cv::min(lumMat, otherMat, out);
                else
                    cv::absdiff(lumMat, otherMat, out);
            });
            break;
        case Shape:
            engine = benchref::timed([&] {
                MP_UI_CalcSPBrushShape(c.arg, W / 2, H / 2, W, H, im.src.data(), c.size, 1.0f, 0.3f, 0.3f);
            });
            peer = benchref::timed([&] {
                fillMask = cv::Mat::zeros(B + 2, B + 2, CV_8UC1);
                cv::floodFill(window8, fillMask, cv::Point(B / 2, B / 2), cv::Scalar(), nullptr, cv::Scalar(8, 8, 8),
                              cv::Scalar(8, 8, 8), 4 | cv::FLOODFILL_FIXED_RANGE | cv::FLOODFILL_MASK_ONLY | (255 << 8));
                cv::boxFilter(window16, out, -1, cv::Size(9, 9));
            });
            break;
        case Click:
            engine = benchref::timed(
                [&] { MP_UI_CreateMaskAtPos(0, 0, W / 2, H / 2, W, H, target.data(), im.src.data(), 0.3f); });
            peer = benchref::timed([&] {
                cv::absdiff(lumMat, cv::Scalar(lum[static_cast<std::size_t>(H / 2) * W + W / 2]), tmp);
                cv::threshold(tmp, out, 1474.0, 65535.0, cv::THRESH_BINARY_INV);
            });
            break;
        case Prepare:
            MP_UI_ReleaseCreateMaskBuffer();
            engine = benchref::timed([&] { MP_UI_AllocCreateMaskBuffer(W, H, im.src.data(), c.arg); });
            peer = benchref::timed([&] {
                cv::blur(picture, tmp, cv::Size(7, 7));
                cv::blur(tmp, out, cv::Size(7, 7));
            });
            break;
        }
        ours += engine;
        theirs += peer;
        state.SetIterationTime(engine);
    }
    MP_UI_ReleaseCreateMaskBuffer();
    MP_BenchPeerCounters(state, ours, theirs,
                         std::string(c.name) + " vs " + c.peer + ", workers " + std::to_string(workers));
}
BENCHMARK(BM_PainterVersusOpenCV)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(kCases)) - 1, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

} // namespace

BENCHMARK_MAIN();
