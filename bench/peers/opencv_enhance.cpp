// Edge enhancer and gradient sharpening beside OpenCV on the 24-megapixel picture, with one
// worker and with all of them, reported as engine time / OpenCV time: Enhance beside
// cv::detailEnhance on the 8-bit version of the picture (the only depth it takes), the gradient
// sharpening beside an unsharp mask of cv::GaussianBlur and cv::addWeighted on the same CV_16UC3
// picture. Conversions happen outside the timing.
#include "bench/BenchEnhance.h"
#include "bench/BenchReference.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLManager.h"

#include <QThread>
#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include <string>

namespace {

using namespace benchenhance;

// Arguments: 0 Enhance / detailEnhance, 1 gradient sharpening / unsharp mask; workers (0: all).
void BM_EnhanceVersusOpenCV(benchmark::State& state)
{
    const int which = static_cast<int>(state.range(0));
    const int key = which == 0 ? 0 : 3;
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(1), QThread::idealThreadCount());
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    cv::setNumThreads(workers);
    const cv::Mat picture16(H, W, CV_16UC3, im.src.data());
    cv::Mat picture8;
    picture16.convertTo(picture8, CV_8UC3, 1.0 / 257.0);
    cv::Mat blurred, out;
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        MP_Params p = record(key);
        const double engine = benchref::timed([&] {
            OpenCLManager::getInstance()->executeKernel(kKeys[key], W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1,
                                                        0.0f, 1.0f, false, false);
        });
        theirs += benchref::timed([&] {
            if (which == 0) {
                cv::detailEnhance(picture8, out);
            } else {
                cv::GaussianBlur(picture16, blurred, cv::Size(0, 0), 3.0);
                cv::addWeighted(picture16, 1.5, blurred, -0.5, 0.0, out);
            }
        });
        ours += engine;
        state.SetIterationTime(engine);
    }
    benchref::peerCounters(state, ours, theirs, "opencv");
    state.SetLabel(std::string(kKeys[key]) + (which == 0 ? " vs detailEnhance" : " vs unsharp mask") + " workers " +
                   std::to_string(workers));
}
BENCHMARK(BM_EnhanceVersusOpenCV)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
