// The classic 3 x 3 denoise operators on the 24-megapixel 16-bit picture of the operator
// benchmarks, with one worker and with all of them, each reported beside a plain copy of the
// picture (the memory floor) and, where OpenCV is built in, beside its 3 x 3 peer on the same
// CV_16UC3 picture (cv::medianBlur for the median, cv::blur for min-max and average), as
// ratios peer time / engine time.
#include "bench/BenchOperatorPicture.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"

#include <QThread>
#include <benchmark/benchmark.h>

#ifdef MP_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

MP_BenchImages& images() { return MP_BenchOperatorImages(); }

struct Case {
    const char* key;
    float strength;  // the catalogue default
    bool median;     // the peer: medianBlur, else blur
};

const Case kCases[] = {{"MP_calcPixelDeNoiseMedian", 0.5f, true},
                       {"MP_calcPixelDeNoiseMinMax", 0.5f, false},
                       {"MP_calcPixelDeNoiseAverage", 0.1f, false},
                       {"MP_calcPixelSubDeNoiseAverage", 0.5f, false}};

MP_Params record(const Case& c)
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = W;
    p.height = H;
    p.p[0][0] = c.strength;
    if (std::string(c.key) == "MP_calcPixelSubDeNoiseAverage") {
        p.p[1][0] = 0.7f;
        return p;
    }
    for (int i = 0; i < 6; ++i) {
        p.p[1][2 * i] = 0.2f * i;
        p.p[1][2 * i + 1] = 1.0f;
    }
    p.p[2][0] = 0.0f;
    p.p[2][1] = 100.0f;
    return p;
}

template <class F>
double timed(F&& f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double runOurs(const Case& c)
{
    MP_BenchImages& im = images();
    MP_Params p = record(c);
    return timed([&] { MP_ExecuteKernelOnCPU(c.key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f); });
}

double runCopy()
{
    MP_BenchImages& im = images();
    return timed([&] { std::memcpy(im.dst.data(), im.src.data(), im.src.size() * sizeof(std::uint16_t)); });
}

// Arguments: case index, workers (0: all).
void BM_ClassicDenoise(benchmark::State& state)
{
    const Case& c = kCases[state.range(0)];
    const int workers = state.range(1) == 0 ? QThread::idealThreadCount() : static_cast<int>(state.range(1));
    images();
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
#ifdef MP_BENCH_OPENCV
    cv::setNumThreads(workers);
    const cv::Mat src(H, W, CV_16UC3, images().src.data());
    cv::Mat dst(H, W, CV_16UC3);
#endif
    double ours = 0.0, copy = 0.0, peer = 0.0;
    for (auto _ : state) {
        const double engine = runOurs(c);
        ours += engine;
        copy += runCopy();
#ifdef MP_BENCH_OPENCV
        peer += timed([&] {
            if (c.median)
                cv::medianBlur(src, dst, 3);
            else
                cv::blur(src, dst, cv::Size(3, 3), cv::Point(-1, -1), cv::BORDER_REPLICATE);
        });
#endif
        state.SetIterationTime(engine);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = ours / n * 1000.0;
    state.counters["copy_per_engine"] = ours > 0.0 ? copy / ours : 0.0;
#ifdef MP_BENCH_OPENCV
    state.counters["opencv_ms"] = peer / n * 1000.0;
    state.counters["opencv_per_engine"] = ours > 0.0 ? peer / ours : 0.0;
#else
    (void)peer;
#endif
    state.SetLabel(std::string(c.key) + " workers " + std::to_string(workers));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 6 * static_cast<std::int64_t>(W) * H);
}
BENCHMARK(BM_ClassicDenoise)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);

} // namespace

BENCHMARK_MAIN();
