// Lens operators on the 24-megapixel 16-bit picture at their defaults, one worker and all, beside
// OpenCV doing comparable work on the same picture: the vignette beside cv::multiply with a radial
// float mask, the centre light beside cv::pow on the float picture, tilt shift beside cv::blur of
// its radius plus cv::addWeighted, the row and column blurs beside cv::blur with a 1-D box, the
// directional blur beside cv::filter2D with a line kernel of its span, the radial blur beside
// cv::warpPolar, a cv::blur along the angle and the inverse warp, the chromatic correction beside
// three cv::remap calls, the bokehs beside two cv::filter2D runs (weight x colour and weight) with
// their disc on the reduced picture, and the focus beside cv::bilateralFilter on a crop.
// Counters: engine_per_peer, and engine_per_memcpy and peer_per_memcpy (each time over a plain
// memcpy of the picture in the same iteration).
#include "bench/BenchOperatorPicture.h"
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

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

double seconds(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

const float kFlat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

struct Case {
    const char* key;
    const char* peer;
    std::function<void(MP_Params&)> rows;
    int layerRow;
};

void line(MP_Params& p, int row, float x1, float y1, float x2, float y2)
{
    p.p[row][0] = x1;
    p.p[row][1] = y1;
    p.p[row][2] = x2;
    p.p[row][3] = y2;
}

// The bokehs' defaults with "Leuchten" l.
void bokehRows(MP_Params& p, float l)
{
    const float d[6] = {0.0f, 0.5f, 0.5f, l, 0.5f, 0.5f};
    for (int r = 0; r < 6; ++r)
        p.p[r][0] = d[r];
}

// The shape slots hold a 64 x 64 disc, as the shipped shapes are; the peer's kernel is that disc.
void fillShapeSlots()
{
    for (int slot : {68, 660}) {
        if (MP_GetTextureSlot(slot).pixels)
            continue;
        auto* disc = static_cast<std::uint16_t*>(std::malloc(64 * 64 * 6));
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const float dx = x - 31.5f, dy = y - 31.5f;
                const std::uint16_t v = dx * dx + dy * dy < 28.0f * 28.0f ? 65535 : 0;
                for (int c = 0; c < 3; ++c)
                    disc[3 * (y * 64 + x) + c] = v;
            }
        MP_UI_SetTexture(slot, 64, 64, disc, 6);
    }
}

const std::vector<Case>& cases()
{
    static const std::vector<Case> c = {
        {"MP_calcPixelVignette", "multiply by a radial mask",
         [](MP_Params& p) {
             p.p[0][0] = 0.45f;
             p.p[1][0] = 0.1f;
             p.p[2][0] = 0.5f;
             p.p[3][0] = p.p[3][1] = 0.5f;
             p.p[4][2] = p.p[4][3] = p.p[4][4] = 1.0f;
         },
         5},
        {"MP_calcPixelCenterLight", "pow",
         [](MP_Params& p) {
             p.p[0][0] = 0.6f;
             p.p[1][0] = 0.4f;
             p.p[2][0] = 0.5f;
             p.p[3][0] = p.p[3][1] = 0.5f;
         },
         4},
        {"MP_calcPixelTiltShift", "blur + addWeighted",
         [](MP_Params& p) {
             p.p[0][0] = 0.35f;
             p.p[1][0] = 0.5f;
             p.p[2][0] = 0.5f;
             line(p, 3, 0.1f, 0.4f, 0.9f, 0.6f);
         },
         4},
        {"MP_calcPixelHorBlur", "blur 1-D row box",
         [](MP_Params& p) {
             line(p, 1, 0.4f, 0.5f, 0.6f, 0.5f);
             std::memcpy(p.p[2], kFlat, sizeof kFlat);
         },
         3},
        {"MP_calcPixelVerBlur", "blur 1-D column box",
         [](MP_Params& p) {
             line(p, 1, 0.5f, 0.4f, 0.5f, 0.6f);
             std::memcpy(p.p[2], kFlat, sizeof kFlat);
         },
         3},
        {"MP_calcPixelDirBlur", "filter2D line kernel",
         [](MP_Params& p) {
             p.p[0][0] = 0.8f;
             line(p, 1, 0.4f, 0.55f, 0.6f, 0.45f);
             std::memcpy(p.p[2], kFlat, sizeof kFlat);
         },
         3},
        {"MP_calcPixelRadialBlur", "warpPolar + blur + inverse warp",
         [](MP_Params& p) {
             p.p[0][0] = 0.3f;
             p.p[1][0] = 0.55f;
         },
         2},
        {"MP_calcPixelBokehBlur", "resize + filter2D of weight x colour and weight",
         [](MP_Params& p) { bokehRows(p, 0.25f); },
         6},
        {"MP_calcPixelBokehLight", "resize + filter2D of weight x colour and weight",
         [](MP_Params& p) { bokehRows(p, 0.625f); },
         6},
        {"MP_calcPixelChromaticZoom", "three remaps",
         [](MP_Params& p) {
             p.p[0][0] = 0.6f;
             p.p[1][0] = 0.45f;
             p.p[2][0] = 0.55f;
             p.p[4][0] = p.p[4][1] = 0.5f;
         },
         5},
    };
    return c;
}

// The peer's work for case i on the 16-bit picture (the float picture where it computes in floats).
struct Peer {
    cv::Mat src, srcF, mask, out, tmp, mapX, mapY;
    Peer()
    {
        MP_BenchImages& im = MP_BenchOperatorImages();
        src = cv::Mat(H, W, CV_16UC3, im.src.data());
        src.convertTo(srcF, CV_32FC3, 1.0 / 65535.0);
        mask.create(H, W, CV_32FC3);
        mapX.create(H, W, CV_32FC1);
        mapY.create(H, W, CV_32FC1);
        const float m = static_cast<float>(std::min(W, H));
        for (int y = 0; y < H; ++y) {
            auto* row = mask.ptr<cv::Vec3f>(y);
            auto* mx = mapX.ptr<float>(y);
            auto* my = mapY.ptr<float>(y);
            for (int x = 0; x < W; ++x) {
                const float dx = (x - W * 0.5f) / m, dy = (y - H * 0.5f) / m;
                const float f = 1.0f / (1.0f + 2.0f * (dx * dx + dy * dy));
                row[x] = cv::Vec3f(f, f, f);
                mx[x] = (x - W * 0.5f) * 0.999f + W * 0.5f;
                my[x] = (y - H * 0.5f) * 0.999f + H * 0.5f;
            }
        }
    }
    void run(const std::string& key)
    {
        if (key == "MP_calcPixelVignette") {
            cv::multiply(srcF, mask, out);
        } else if (key == "MP_calcPixelCenterLight") {
            cv::pow(srcF, 0.8, out);
        } else if (key == "MP_calcPixelTiltShift") {
            const int r = 175;
            cv::blur(src, tmp, cv::Size(2 * r + 1, 2 * r + 1));
            cv::addWeighted(src, 0.5, tmp, 0.5, 0.0, out);
        } else if (key == "MP_calcPixelHorBlur") {
            const int r = static_cast<int>(W * 0.2f * 0.125f);
            cv::blur(src, out, cv::Size(2 * r + 1, 1));
        } else if (key == "MP_calcPixelVerBlur") {
            const int r = static_cast<int>(H * 0.2f * 0.125f);
            cv::blur(src, out, cv::Size(1, 2 * r + 1));
        } else if (key == "MP_calcPixelDirBlur") {
            // The span: a quarter of the line, at most 500 samples.
            const float dx = W * 0.2f * 0.25f, dy = -H * 0.1f * 0.25f;
            const int n = std::max(1, std::min(500, static_cast<int>(std::sqrt(dx * dx + dy * dy))));
            const int side = 2 * static_cast<int>(std::max(std::fabs(dx), std::fabs(dy)) * 0.5f) + 1;
            cv::Mat k = cv::Mat::zeros(side, side, CV_32F);
            for (int s = 0; s < n; ++s) {
                const float t = static_cast<float>(s) / static_cast<float>(n) - 0.5f;
                const int kx = std::min(side - 1, std::max(0, static_cast<int>(side / 2 + t * dx)));
                const int ky = std::min(side - 1, std::max(0, static_cast<int>(side / 2 + t * dy)));
                k.at<float>(ky, kx) += 1.0f / static_cast<float>(n);
            }
            cv::filter2D(src, out, -1, k);
        } else if (key == "MP_calcPixelRadialBlur") {
            const cv::Point2f centre(W * 0.5f, H * 0.5f);
            const double radius = std::sqrt(W * W + H * H) * 0.5;
            cv::warpPolar(src, tmp, cv::Size(), centre, radius, cv::INTER_LINEAR | cv::WARP_POLAR_LINEAR);
            cv::blur(tmp, tmp, cv::Size(1, 61));
            cv::warpPolar(tmp, out, src.size(), centre, radius,
                          cv::INTER_LINEAR | cv::WARP_POLAR_LINEAR | cv::WARP_INVERSE_MAP);
        } else if (key == "MP_calcPixelBokehBlur" || key == "MP_calcPixelBokehLight") {
            // The reduced picture (v = 0.4), the brightness weight, the disc scaled to D = 64 x u
            // reduced pixels (u = 1 at the defaults), two filters and the division, scaled back.
            const double exponent = key == "MP_calcPixelBokehBlur" ? 0.5 : 5.0;
            cv::resize(srcF, tmp, cv::Size(), 0.4, 0.4, cv::INTER_AREA);
            cv::Mat grey, weight, weighted, sumW, sumC;
            cv::cvtColor(tmp, grey, cv::COLOR_RGB2GRAY);
            cv::pow(grey, exponent, weight);
            cv::Mat weight3;
            cv::merge(std::vector<cv::Mat>{weight, weight, weight}, weight3);
            cv::multiply(tmp, weight3, weighted);
            cv::Mat k = cv::Mat::zeros(64, 64, CV_32F);
            cv::circle(k, cv::Point(32, 32), 28, cv::Scalar(1.0), cv::FILLED);
            cv::filter2D(weighted, sumC, -1, k);
            cv::filter2D(weight3, sumW, -1, k);
            cv::divide(sumC, sumW + cv::Scalar::all(1e-6), tmp);
            cv::resize(tmp, out, src.size(), 0.0, 0.0, cv::INTER_LINEAR);
        } else {
            for (int c = 0; c < 3; ++c)
                cv::remap(src, out, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_CONSTANT);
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
void BM_LensVersusOpenCV(benchmark::State& state)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    const Case& c = cases()[static_cast<std::size_t>(state.range(0))];
    const int workers = state.range(1) == 0 ? QThread::idealThreadCount() : static_cast<int>(state.range(1));
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    cv::setNumThreads(workers);
    Peer& pr = peer();
    fillShapeSlots();
    double ours = 0.0, theirs = 0.0, copies = 0.0;
    for (auto _ : state) {
        MP_Params p;
        MP_InitParamsFromSettings(&p, 1.0f);
        p.width = W;
        p.height = H;
        c.rows(p);
        p.p[c.layerRow][1] = 100.0f;
        MP_calcKernelShape(175, &p);
        auto t0 = std::chrono::steady_clock::now();
        std::memcpy(im.dst.data(), im.src.data(), im.src.size() * sizeof(std::uint16_t));
        benchmark::DoNotOptimize(im.dst.data());
        copies += seconds(t0);
        t0 = std::chrono::steady_clock::now();
        MP_ExecuteKernelOnCPU(c.key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
        ours += seconds(t0);
        t0 = std::chrono::steady_clock::now();
        pr.run(c.key);
        theirs += seconds(t0);
    }
    MP_BenchPeerCounters(state, ours, theirs,
                         std::string(c.key + 12) + " / " + c.peer + " workers " + std::to_string(workers));
    state.counters["engine_per_memcpy"] = copies > 0.0 ? ours / copies : 0.0;
    state.counters["peer_per_memcpy"] = copies > 0.0 ? theirs / copies : 0.0;
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 1920, 1080);
}

// Focus at its default beside cv::bilateralFilter of the same diameter, both on a 256 x 192 crop
// of the picture (the bilateral filter of that diameter on the whole picture takes minutes).
void BM_FocusVersusBilateral(benchmark::State& state)
{
    constexpr int CW = 256, CH = 192;
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = state.range(0) == 0 ? QThread::idealThreadCount() : static_cast<int>(state.range(0));
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    cv::setNumThreads(workers);
    const cv::Mat whole(H, W, CV_16UC3, im.src.data());
    cv::Mat crop = whole(cv::Rect((W - CW) / 2, (H - CH) / 2, CW, CH)).clone(), cropF, peerOut;
    crop.convertTo(cropF, CV_32FC3, 1.0 / 65535.0);
    std::vector<std::uint16_t> out(static_cast<std::size_t>(CW) * CH * 3);
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = CW;
    p.height = CH;
    p.p[0][0] = 0.75f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = p.p[2][1] = 0.5f;
    p.p[3][1] = 100.0f;
    MP_calcKernelShape(375, &p);
    const int diameter = 2 * std::min(500, static_cast<int>(0.75f * 500.0f)) + 1;
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        MP_Params q = p;
        auto t0 = std::chrono::steady_clock::now();
        MP_ExecuteKernelOnCPU("MP_calcPixelFocus", CW, CH, reinterpret_cast<unsigned short*>(crop.data), out.data(), 6,
                              6, &q, -1, 0.0f, 1.0f);
        ours += seconds(t0);
        t0 = std::chrono::steady_clock::now();
        cv::bilateralFilter(cropF, peerOut, diameter, 0.25, diameter / 2.0);
        theirs += seconds(t0);
        benchmark::DoNotOptimize(peerOut.data);
    }
    MP_BenchPeerCounters(state, ours, theirs,
                         "Focus / bilateralFilter d " + std::to_string(diameter) + " crop workers " + std::to_string(workers));
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 1920, 1080);
}
BENCHMARK(BM_FocusVersusBilateral)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(2);

void caseArgs(benchmark::internal::Benchmark* b)
{
    for (int workers : {1, 0})
        for (int i = 0; i < static_cast<int>(cases().size()); ++i)
            b->Args({i, workers});
}

} // namespace

BENCHMARK(BM_LensVersusOpenCV)->Apply(caseArgs)->Unit(benchmark::kMillisecond)->Iterations(2);

BENCHMARK_MAIN();
