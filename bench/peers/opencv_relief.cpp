// Light tuner, photo reflector and soft relief at their defaults beside two cv::filter2D runs
// (the horizontal and the vertical weight kernel of the same size) on the float luminance
// plane; gradient HD sharpening and gradient softening beside the local-contrast run they
// contain. 24-megapixel 16-bit picture, one worker and all of them, as engine time / peer time.
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "bench/peers/PeerRatio.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"

#include <QThread>
#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The array index is the first benchmark argument, and the last two keys contain "Gradient", which
// picks the local-contrast peer instead of cv::filter2D.
const char* const kKeys[] = {"MP_calcPixelLightTuner", "MP_calcPixelAddReflector", "MP_calcPixelSoftRelief",
                             "MP_calcPixelGradientHDSharpen", "MP_calcPixelGradientSoften"};

// The catalogue defaults of a key and the kernel radius the executor shapes for it.
MP_Params recordOf(const std::string& k, int* radius)
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = MP_BENCH_WIDTH;
    p.height = MP_BENCH_HEIGHT;
    float r0 = 0.0f;
    if (k == "MP_calcPixelLightTuner") {
        p.p[0][0] = p.p[1][0] = 0.5f;
        p.p[2][0] = p.p[2][1] = 0.4f;
        p.p[3][1] = 100.0f;
        // 0.5 * 50 = 25 before scaling.
        r0 = 0.5f * 50.0f;
    } else if (k == "MP_calcPixelAddReflector") {
        p.p[0][0] = p.p[0][1] = 0.25f;
        p.p[1][2] = p.p[1][3] = 0.9f;
        p.p[1][4] = 0.6f;
        p.p[2][1] = 100.0f;
        r0 = 25.0f;
    } else if (k == "MP_calcPixelSoftRelief") {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.75f;
        p.p[2][0] = 0.35f;
        p.p[3][0] = 0.5f;
        p.p[4][0] = p.p[4][1] = 0.4f;
        p.p[5][2] = 0.47f;
        p.p[5][3] = 0.33f;
        p.p[5][4] = 0.16f;
        p.p[6][1] = 100.0f;
        r0 = 25.0f;
    } else {
        // Both gradient keys share this branch and its record.
        p.p[0][0] = 0.125f;
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.75f;
        // Six curve points at x = 0, 0.2, ..., 1.0, each with y = 1.0, stored as (x, y) pairs in
        // row 4.
        for (int i = 0; i < 6; ++i) {
            p.p[4][2 * i] = 0.2f * i;
            p.p[4][2 * i + 1] = 1.0f;
        }
        p.p[5][1] = 100.0f;
        r0 = 0.125f * 50.0f;
    }
    *radius = MP_max(1, static_cast<int>(r0 * p.previewscalingfactor * p.unit_kernel_multiplier));
    MP_calcKernelShape(*radius, &p);
    return p;
}

// The local contrast as the gradient operators call it.
MP_Params contrastRecord(const MP_Params& g, bool sharpen)
{
    MP_Params p = g;
    p.p[0][0] = 0.1f;
    // The kernel shape comes from a fixed 50 scaled by the same factors, not from the gradient
    // record's radius.
    MP_calcKernelShape(static_cast<int>(p.previewscalingfactor * 50.0f * p.unit_kernel_multiplier), &p);
    p.p[1][0] = sharpen ? 1.0f : 0.0f;
    // Copies the twelve curve values, six pairs, from the gradient record's row 4 into row 2 here.
    for (int i = 0; i < 12; ++i)
        p.p[2][i] = g.p[4][i];
    p.p[3][0] = 0.0f;
    p.p[3][1] = 100.0f;
    // Row 4 is cleared only after its curve has been copied out above.
    for (float& v : p.p[4])
        v = 0.0f;
    return p;
}

// Arguments: key index, workers (0: all).
void BM_ReliefVersusPeer(benchmark::State& state)
{
    const std::string key = kKeys[state.range(0)];
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    cv::setNumThreads(workers);
    const bool gradient = key.find("Gradient") != std::string::npos;
    int r = 1;
    // Called once before the loop only for its radius, and the returned record is discarded.
    recordOf(key, &r);
    cv::Mat lum;
    // The float luminance plane is built once outside the timing, scaled to 0..1 by 1/65535 and
    // then converted to gray in place.
    cv::Mat(MP_BENCH_HEIGHT, MP_BENCH_WIDTH, CV_16UC3, im.src.data()).convertTo(lum, CV_32FC3, 1.0 / 65535.0);
    cv::cvtColor(lum, lum, cv::COLOR_RGB2GRAY);
    cv::Mat kx(1, 2 * r + 1, CV_32F), ky(2 * r + 1, 1, CV_32F), out;
    // Each tap is k / r², antisymmetric and summing to zero; for r = 2 the taps are -0.5, -0.25,
    // 0, 0.25, 0.5.
    for (int k = -r; k <= r; ++k)
        kx.at<float>(0, k + r) = ky.at<float>(k + r, 0) = static_cast<float>(k) / static_cast<float>(r * r);

    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        // This call also rewrites r with the same radius.
        MP_Params p = recordOf(key, &r);
        const double engine = benchref::timed([&] {
            MP_ExecuteKernelOnCPU(key.c_str(), MP_BENCH_WIDTH, MP_BENCH_HEIGHT, im.src.data(), im.dst.data(), 6, 6, &p,
                                  -1, 0.0f, 1.0f);
        });
        // Built outside the timed lambda, so setting up the record stays out of the peer time.
        MP_Params lc = contrastRecord(p, key == "MP_calcPixelGradientHDSharpen");
        const double peer = benchref::timed([&] {
            if (gradient) {
                MP_ExecuteKernelOnCPU("MP_calcPixelLocalContrast", MP_BENCH_WIDTH, MP_BENCH_HEIGHT, im.src.data(),
                                      im.dst.data(), 6, 6, &lc, -1, 0.0f, 1.0f);
            } else {
                cv::filter2D(lum, out, CV_32F, kx);
                // This overwrites the horizontal result, since only the cost of the two passes is
                // measured.
                cv::filter2D(lum, out, CV_32F, ky);
            }
        });
        ours += engine;
        theirs += peer;
        state.SetIterationTime(engine);
    }
    MP_BenchPeerCounters(state, ours, theirs,
                         key + (gradient ? " vs its local contrast" : " vs 2 x cv::filter2D " + std::to_string(2 * r + 1)) +
                             ", workers " + std::to_string(workers));
}
// Five keys, each with one worker and with all of them, give ten runs of one iteration.
BENCHMARK(BM_ReliefVersusPeer)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(kKeys)) - 1, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
