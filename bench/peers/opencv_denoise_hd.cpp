// The HD luminance denoise at its catalogue default (strength 0.3, quality 0.223: patch radius 2,
// search radius 3) beside cv::fastNlMeansDenoising (template window 5, search window 7) at equal
// PSNR, on a 24-megapixel 16-bit picture: smooth areas, hard edges and fine texture with Gaussian
// noise to 26 dB. OpenCV's h is searched so that its PSNR meets the engine's (the
// engine's result is fixed by its rules); both run in the same iterations, one after the other,
// with one worker and with all of them on both sides.
// Counters: medians and minima of each side in milliseconds, engine_per_peer of the medians and of
// the minima, each side's processor time (all threads; steady under load), the PSNR of the noisy
// input, of the engine's and of OpenCV's result, OpenCV's h.
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/photo.hpp>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;
constexpr double kInputPSNR = 26.0;

using Samples = std::vector<std::uint16_t>;

// Gradients, discs and bars with hard edges, and a fine ripple in part of the picture.
Samples cleanPicture(int w, int h)
{
    Samples v(3 * static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double fx = static_cast<double>(x) / w, fy = static_cast<double>(y) / h;
            double c[3] = {0.15 + 0.6 * fx, 0.2 + 0.5 * fy, 0.55 - 0.3 * fx * fy};
            const int cx = x % 600 - 300, cy = y % 500 - 250;
            if (cx * cx + cy * cy < 150 * 150) {
                c[0] = 0.85;
                c[1] *= 0.5;
            }
            if ((x / 40) % 7 == 0 && y > h / 2) {
                c[2] = 0.1;
                c[1] = 0.9;
            }
            if (x < w / 3 && y < h / 3) {
                const double ripple = 0.08 * std::sin(0.9 * x) * std::sin(0.7 * y);
                for (double& ch : c)
                    ch += ripple;
            }
            for (int k = 0; k < 3; ++k)
                v[3 * (static_cast<std::size_t>(y) * w + x) + k] =
                    static_cast<std::uint16_t>(std::lround(std::clamp(c[k], 0.0, 1.0) * 65535.0));
        }
    return v;
}

Samples noisy(const Samples& clean)
{
    const double sigma = 65535.0 * std::pow(10.0, -kInputPSNR / 20.0);
    std::mt19937 rng(26);
    std::normal_distribution<double> n(0.0, sigma);
    Samples v(clean.size());
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = static_cast<std::uint16_t>(std::lround(std::clamp(clean[i] + n(rng), 0.0, 65535.0)));
    return v;
}

double psnr(const std::uint16_t* a, const std::uint16_t* b, std::size_t n)
{
    double se = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double d = static_cast<double>(a[i]) - b[i];
        se += d * d;
    }
    return 10.0 * std::log10(65535.0 * 65535.0 / (se / static_cast<double>(n)));
}

struct Pictures {
    Samples clean, input, ours, theirs;
    Pictures() : clean(cleanPicture(W, H)), input(noisy(clean)), ours(input.size()), theirs(input.size()) {}
};

Pictures& pictures()
{
    MP_BenchOperatorImages();  // the engine set up as the program has it
    static Pictures p;
    return p;
}

// Seconds of processor time of the whole process, every thread: the work done, whatever the load.
double processCpu()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

double runOurs(const Samples& in, Samples& out, int w, int h)
{
    MP_Params p = MP_BenchDenoiseRecord(0.3f, 0.223f);
    p.width = w;
    p.height = h;
    Samples src = in;
    return benchref::timed(
        [&] { MP_ExecuteKernelOnCPU("MP_calcPixelDeNoiseLumHD", w, h, src.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f); });
}

double runTheirs(const Samples& in, Samples& out, int w, int h, float hv)
{
    const cv::Mat src(h, w, CV_16UC3, const_cast<std::uint16_t*>(in.data()));
    cv::Mat dst(h, w, CV_16UC3, out.data());
    const std::vector<float> hs = {hv};
    return benchref::timed([&] { cv::fastNlMeansDenoising(src, dst, hs, 5, 7, cv::NORM_L1); });
}

// OpenCV's h whose PSNR meets the engine's on the whole picture: h grows in steps of 1.5 from 300 until
// the PSNR reaches the engine's, then bisection between the last two steps. Where OpenCV's PSNR
// peaks below the engine's, the h of its peak.
float matchedH(Pictures& p)
{
    runOurs(p.input, p.ours, W, H);
    const std::size_t n = p.clean.size();
    const double target = psnr(p.ours.data(), p.clean.data(), n);
    auto at = [&](float hv) {
        runTheirs(p.input, p.theirs, W, H, hv);
        return psnr(p.theirs.data(), p.clean.data(), n);
    };
    float lo = 300.0f, best = lo;
    double bestPSNR = at(lo);
    for (float hi = lo * 1.5f; hi < 200000.0f; lo = hi, hi *= 1.5f) {
        const double q = at(hi);
        if (q >= target) {
            for (int i = 0; i < 6; ++i) {
                const float mid = 0.5f * (lo + hi);
                (at(mid) < target ? lo : hi) = mid;
            }
            return hi;
        }
        if (q < bestPSNR)
            break;
        bestPSNR = q;
        best = hi;
    }
    return best;
}

// Arguments: workers (0: all).
void BM_LumHDVersusOpenCVAtEqualPSNR(benchmark::State& state)
{
    Pictures& p = pictures();
    const int workers = benchref::workersOf(state.range(0), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 1920, 1080);
    cv::setNumThreads(QThread::idealThreadCount());
    static const float h = matchedH(p);
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    cv::setNumThreads(workers);
    std::vector<double> ours, theirs;
    double oursCpu = 0.0, theirsCpu = 0.0;
    for (auto _ : state) {
        const double c0 = processCpu();
        const double engine = runOurs(p.input, p.ours, W, H);
        const double c1 = processCpu();
        theirs.push_back(runTheirs(p.input, p.theirs, W, H, h));
        const double c2 = processCpu();
        ours.push_back(engine);
        oursCpu += c1 - c0;
        theirsCpu += c2 - c1;
        state.SetIterationTime(engine);
    }
    const std::size_t n = p.clean.size();
    const double oursMedian = benchref::median(ours), theirsMedian = benchref::median(theirs);
    const double oursMin = *std::min_element(ours.begin(), ours.end());
    const double theirsMin = *std::min_element(theirs.begin(), theirs.end());
    state.counters["engine_median_ms"] = oursMedian * 1000.0;
    state.counters["engine_min_ms"] = oursMin * 1000.0;
    state.counters["peer_median_ms"] = theirsMedian * 1000.0;
    state.counters["peer_min_ms"] = theirsMin * 1000.0;
    state.counters["engine_per_peer_median"] = oursMedian / theirsMedian;
    state.counters["engine_per_peer_min"] = oursMin / theirsMin;
    state.counters["engine_cpu_ms"] = oursCpu / static_cast<double>(ours.size()) * 1000.0;
    state.counters["peer_cpu_ms"] = theirsCpu / static_cast<double>(theirs.size()) * 1000.0;
    state.counters["psnr_input"] = psnr(p.input.data(), p.clean.data(), n);
    state.counters["psnr_engine"] = psnr(p.ours.data(), p.clean.data(), n);
    state.counters["psnr_peer"] = psnr(p.theirs.data(), p.clean.data(), n);
    state.counters["peer_h"] = h;
    state.SetLabel("MP_calcPixelDeNoiseLumHD default vs fastNlMeansDenoising 5/7, workers " + std::to_string(workers));
}
BENCHMARK(BM_LumHDVersusOpenCVAtEqualPSNR)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

} // namespace

BENCHMARK_MAIN();
