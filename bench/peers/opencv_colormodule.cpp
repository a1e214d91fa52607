// One colour-module layer over the 24-megapixel picture beside an OpenCV peer of the same kind
// of work, one worker and all of them, reported as engine time / peer time: cv::cvtColor to
// HSV_FULL on CV_32FC3, cv::inRange for the selection and cv::cvtColor back. The conversion of
// the 16-bit picture to floats is made beforehand and not timed.
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "bench/peers/PeerRatio.h"
#include "dormant/engine/MP_ColorModule.h"
#include "engine/core/MP_Settings.h"

#include <QThread>
#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

// Argument: workers (0: all).
void BM_CMLayerVersusOpenCV(benchmark::State& state)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(0), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    MP_UI_SetVerbose(0);
    cv::setNumThreads(workers);

    MP_CMParams p;
    std::memset(&p, 0, sizeof(p));
    p.width = W;
    p.height = H;
    p.source = im.src.data();
    p.destination = im.dst.data();
    p.active[0] = 1;
    p.hue_min[0] = 0.95f;
    p.hue_max[0] = 0.17f;
    p.sat_min[0] = 0.2f;
    p.sat_max[0] = 1.0f;
    p.value[0] = 0.1f;
    p.softness[0] = 0.5f;
    p.dst_hue[0] = 0.6f;
    p.dst_sat[0] = 0.7f;
    p.dst_val[0] = 0.2f;
    p.sat_contrast[0] = 0.6f;
    p.val_contrast[0] = 0.5f;

    const cv::Mat picture(H, W, CV_16UC3, im.src.data());
    cv::Mat rgb, hsv, selection, back;
    picture.convertTo(rgb, CV_32FC3, 1.0 / 65535.0);

    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        const double engine = benchref::timed([&] { MP_UI_CalcCMEffects(&p); });
        const double peer = benchref::timed([&] {
            cv::cvtColor(rgb, hsv, cv::COLOR_RGB2HSV_FULL);
            cv::inRange(hsv, cv::Scalar(0.0, 0.2, 0.1), cv::Scalar(61.2, 1.0, 1.0), selection);
            cv::cvtColor(hsv, back, cv::COLOR_HSV2RGB_FULL);
        });
        ours += engine;
        theirs += peer;
        state.SetIterationTime(engine);
    }
    MP_BenchPeerCounters(state, ours, theirs,
                         "one layer vs cvtColor + inRange + cvtColor, workers " + std::to_string(workers));
}
BENCHMARK(BM_CMLayerVersusOpenCV)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
