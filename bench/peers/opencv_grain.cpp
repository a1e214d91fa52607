// Film grain on the 24-megapixel 16-bit picture at the defaults, one worker and all, beside OpenCV
// doing comparable work on the same picture: the position-hash grain beside cv::randn of a noise
// plane, cv::blur and cv::add; the fractal grain beside a pyramid of cv::randu planes enlarged
// with cv::resize (linear) and summed; the analog grain beside cv::filter2D of a sparse impulse
// plane with a 64 x 64 grain kernel. Counters: engine_per_peer, and engine_per_memcpy and
// peer_per_memcpy (each time over a plain memcpy of the picture in the same iteration).
#include "bench/BenchOperatorPicture.h"
#include "bench/peers/PeerRatio.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"

#include <QThread>
#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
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
    std::vector<float> sliders;
    int maskRow;
    int layerRow;
};

const std::vector<Case>& cases()
{
    static const std::vector<Case> c = {
        {"MP_calcPixelAddGrain", "randn + blur + add", {0.5f, 0.1f}, 2, 3},
        {"MP_calcPixelFractalGrain", "randu pyramid + resize + add", {0.125f, 0.5f, 0.5125f}, 3, 4},
        {"MP_calcPixelAnalogGrain", "filter2D of sparse impulses", {0.0f, 0.125f, 0.251f, 0.5f}, 4, 6},
    };
    return c;
}

// Slot 900 holds a 64 x 64 soft dot; the peer's kernel is the same dot.
cv::Mat grainKernel()
{
    cv::Mat k(64, 64, CV_32F);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float dx = x - 31.5f, dy = y - 31.5f, d = dx * dx + dy * dy;
            k.at<float>(y, x) = d < 400.0f ? 1.0f - d / 400.0f : 0.0f;
        }
    return k;
}

void fillGrainSlot(const cv::Mat& k)
{
    if (MP_GetTextureSlot(900).pixels)
        return;
    auto* dot = static_cast<std::uint16_t*>(std::malloc(64 * 64 * 6));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            for (int c = 0; c < 3; ++c)
                dot[3 * (y * 64 + x) + c] = static_cast<std::uint16_t>(65535.0f * k.at<float>(y, x));
    MP_UI_SetTexture(900, 64, 64, dot, 6);
}

struct Peer {
    cv::Mat src, noise, blurred, out, kernel, impulses, sum, level, up;
    Peer() : kernel(grainKernel())
    {
        MP_BenchImages& im = MP_BenchOperatorImages();
        src = cv::Mat(H, W, CV_16UC3, im.src.data());
        // One impulse per 2r x 2r cell of the finest layer (r about 1.4 pixels at the defaults).
        impulses = cv::Mat::zeros(H, W, CV_32F);
        cv::RNG rng(7);
        for (int y = 1; y < H; y += 3)
            for (int x = 1; x < W; x += 3)
                impulses.at<float>(y, x) = static_cast<float>(rng.uniform(-1.0, 1.0));
    }
    void run(const std::string& key)
    {
        if (key == "MP_calcPixelAddGrain") {
            noise.create(H, W, CV_16SC1);
            cv::randn(noise, 0.0, 3000.0);
            cv::blur(noise, blurred, cv::Size(3, 3));
            cv::Mat grain3;
            cv::merge(std::vector<cv::Mat>{blurred, blurred, blurred}, grain3);
            cv::add(src, grain3, out, cv::noArray(), CV_16U);
        } else if (key == "MP_calcPixelFractalGrain") {
            // 26 levels, the smallest 1/26 of the picture, each enlarged to the next and summed.
            sum = cv::Mat::zeros(H / 26, W / 26, CV_16SC1);
            for (int d = 25; d >= 0; --d) {
                level.create(H / (d + 1), W / (d + 1), CV_16SC1);
                cv::randu(level, -1000, 1000);
                cv::resize(sum, up, level.size(), 0.0, 0.0, cv::INTER_LINEAR);
                cv::add(up, level, sum);
            }
            cv::Mat grain3;
            cv::merge(std::vector<cv::Mat>{sum, sum, sum}, grain3);
            cv::add(src, grain3, out, cv::noArray(), CV_16U);
        } else {
            cv::Mat scaled;
            cv::resize(kernel, scaled, cv::Size(3, 3), 0.0, 0.0, cv::INTER_AREA);
            cv::filter2D(impulses, sum, -1, scaled);
            cv::Mat grain16, grain3;
            sum.convertTo(grain16, CV_16SC1, 2000.0);
            cv::merge(std::vector<cv::Mat>{grain16, grain16, grain16}, grain3);
            cv::add(src, grain3, out, cv::noArray(), CV_16U);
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
void BM_GrainVersusOpenCV(benchmark::State& state)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    const Case& c = cases()[static_cast<std::size_t>(state.range(0))];
    const int workers = state.range(1) == 0 ? QThread::idealThreadCount() : static_cast<int>(state.range(1));
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    MP_UI_SetVideoFrameIndex(0);
    cv::setNumThreads(workers);
    Peer& pr = peer();
    fillGrainSlot(pr.kernel);
    double ours = 0.0, theirs = 0.0, copies = 0.0;
    for (auto _ : state) {
        MP_Params p;
        MP_InitParamsFromSettings(&p, 1.0f);
        p.width = W;
        p.height = H;
        for (std::size_t i = 0; i < c.sliders.size(); ++i)
            p.p[i][0] = c.sliders[i];
        for (int k = 0; k < 6; ++k) {
            p.p[c.maskRow][2 * k] = 0.2f * static_cast<float>(k);
            p.p[c.maskRow][2 * k + 1] = 1.0f;
        }
        if (c.layerRow == 6)
            p.p[5][2] = p.p[5][3] = p.p[5][4] = 1.0f;
        p.p[c.layerRow][1] = 100.0f;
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

void caseArgs(benchmark::internal::Benchmark* b)
{
    for (int workers : {0, 1})
        for (int i = 0; i < static_cast<int>(cases().size()); ++i)
            b->Args({i, workers});
}
BENCHMARK(BM_GrainVersusOpenCV)->Apply(caseArgs)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
