// Circular-kernel denoise, local contour, colour contrast and chroma balance on the 24-megapixel
// 16-bit picture of the operator benchmarks, with one worker and with all of them. Every case
// reports its time beside a plain copy of the picture; where OpenCV is built in, colour-cloud and
// banding denoise also run beside cv::bilateralFilter (diameter 25, CV_32FC3, conversion outside
// the timing), and banding denoise beside ffmpeg's deband filter where ffmpeg is installed.
#include "bench/BenchOperatorPicture.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLManager.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#ifdef MP_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

using Images = MP_BenchImages;
Images& images() { return MP_BenchOperatorImages(); }

struct Case {
    const char* key;
    float radius;  // p[0][0]
    float strength;
};

// The catalogue defaults, and the two smoothing operators at a small radius too.
const Case kCases[] = {{"MP_calcPixelColorClouds", 0.5f, 0.5f},      {"MP_calcPixelColorClouds", 0.05f, 0.5f},
                       {"MP_calcPixelDeNoiseBanding", 1.0f, 0.5f},   {"MP_calcPixelDeNoiseBanding", 0.05f, 0.5f},
                       {"MP_calcPixelDeNoiseColor", 1.0f, 1.0f},     {"MP_calcPixelLocalContour", 0.2f, 0.75f},
                       {"MP_calcPixelColorContrast", 0.5f, 0.5f},    {"MP_calcPixelBalanceChroma", 0.5f, 0.49f}};

MP_Params record(const Case& c) { return MP_BenchDenoiseRecord(c.radius, c.strength); }

// Through the executor, which completes the kernel shape as the program does.
double runOurs(const Case& c)
{
    Images& im = images();
    MP_Params p = record(c);
    const auto t0 = std::chrono::steady_clock::now();
    OpenCLManager::getInstance()->executeKernel(c.key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f,
                                                false, false);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double copySeconds()
{
    Images& im = images();
    const auto t0 = std::chrono::steady_clock::now();
    std::memcpy(im.dst.data(), im.src.data(), im.src.size() * sizeof(std::uint16_t));
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Arguments: case index, workers (0: all). Counter per_copy: engine time / copy time.
void BM_Circular(benchmark::State& state)
{
    const Case& c = kCases[state.range(0)];
    const int workers = state.range(1) == 0 ? QThread::idealThreadCount() : static_cast<int>(state.range(1));
    images();
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    double ours = 0.0, copy = 0.0;
    for (auto _ : state) {
        const double t = runOurs(c);
        ours += t;
        copy += copySeconds();
        state.SetIterationTime(t);
    }
    state.counters["per_copy"] = copy > 0.0 ? ours / copy : 0.0;
    state.SetLabel(std::string(c.key) + " radius " + std::to_string(c.radius) + " workers " + std::to_string(workers));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 6 * static_cast<std::int64_t>(W) * H);
}
BENCHMARK(BM_Circular)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

#ifdef MP_BENCH_OPENCV
// cv::bilateralFilter of diameter 25 on the picture as CV_32FC3 (0..1), all workers on both
// sides. Counter opencv_per_engine: OpenCV time / engine time.
void BM_CircularVersusOpenCV(benchmark::State& state)
{
    const Case& c = kCases[state.range(0)];
    Images& im = images();
    const int workers = QThread::idealThreadCount();
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    cv::setNumThreads(workers);
    cv::Mat src16(H, W, CV_16UC3, im.src.data());
    cv::Mat src, dst;
    src16.convertTo(src, CV_32FC3, 1.0 / 65535.0);
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        const double engine = runOurs(c);
        const auto t0 = std::chrono::steady_clock::now();
        cv::bilateralFilter(src, dst, 25, 0.1, 8.0);
        theirs += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ours += engine;
        state.SetIterationTime(engine);
    }
    state.counters["opencv_per_engine"] = ours > 0.0 ? theirs / ours : 0.0;
    state.SetLabel(std::string(c.key) + " radius " + std::to_string(c.radius));
}
BENCHMARK(BM_CircularVersusOpenCV)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
#endif

double secondsOf(const std::string& command)
{
    const auto t0 = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0)
        return -1.0;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// ffmpeg's deband on the same picture (converted to planar 16-bit, which the filter needs);
// the run without the filter (reading, conversion, process start) is measured once and taken
// off. Counter ffmpeg_per_engine: ffmpeg time / engine time.
void BM_BandingVersusFFmpeg(benchmark::State& state)
{
    if (std::system("ffmpeg -hide_banner -version > /dev/null 2>&1") != 0) {
        state.SkipWithError("ffmpeg is not installed");
        return;
    }
    const Case& c = kCases[state.range(0)];
    Images& im = images();
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 1920, 1080);
    QTemporaryDir dir;
    const std::string raw = QDir(dir.path()).filePath(QStringLiteral("picture.raw")).toStdString();
    {
        std::FILE* f = std::fopen(raw.c_str(), "wb");
        std::fwrite(im.src.data(), sizeof(std::uint16_t), im.src.size(), f);
        std::fclose(f);
    }
    const std::string input = "ffmpeg -v error -nostdin -f rawvideo -pix_fmt rgb48le -s " + std::to_string(W) + "x"
                              + std::to_string(H) + " -i '" + raw + "' ";
    const double base = secondsOf(input + "-vf format=gbrp16le -f null -");
    const std::string withDeband = input + "-vf \"format=gbrp16le,deband\" -f null -";
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        const double engine = runOurs(c);
        const double ff = secondsOf(withDeband) - base;
        if (ff < -base) {
            state.SkipWithError("ffmpeg failed");
            return;
        }
        ours += engine;
        theirs += ff;
        state.SetIterationTime(engine);
    }
    state.counters["ffmpeg_per_engine"] = ours > 0.0 ? theirs / ours : 0.0;
    state.SetLabel(std::string(c.key) + " radius " + std::to_string(c.radius));
}
BENCHMARK(BM_BandingVersusFFmpeg)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();
