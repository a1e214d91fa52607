// Retinex (RGB and luminance, one and five scales) and the iterative tone mapping on a
// 24-megapixel 16-bit picture through the CPU dispatcher. Peers where OpenCV is installed:
// cv::GaussianBlur of one 32-bit float plane at the same widths as the Retinex scales (the part
// of Retinex a peer can match) and cv::createTonemapMantiuk on the picture as 32-bit float.
// While SoftDetail and SoftContrast are stand-ins that leave the picture as it is, the
// iterative cases measure the four base passes, the mask and the copy only, and say so.
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/operators/tonemapping/MP_Retinex.h"

#include <QThread>
#include <benchmark/benchmark.h>

#ifdef MP_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>
#endif

#include <cstdint>
#include <string>

namespace {

using benchref::timed;

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

MP_BenchImages& images() { return MP_BenchOperatorImages(); }

void setUp()
{
    images();
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 1920, 1080);
    MP_SettingsApplyStartValues();
    MP_UI_SetVerbose(0);
    MP_FillScalarTables();
}

MP_Params record(float row0)
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = W;
    p.height = H;
    p.p[0][0] = row0;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.25f;
    for (int i = 0; i < 6; ++i) {
        p.p[5][2 * i] = 0.2f * static_cast<float>(i);
        p.p[5][2 * i + 1] = 1.0f;
    }
    p.p[6][0] = 0.0f;
    p.p[6][1] = 100.0f;
    return p;
}

double runOurs(const char* key, float row0)
{
    MP_BenchImages& im = images();
    MP_Params p = record(row0);
    return timed([&] { MP_ExecuteKernelOnCPU(key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f); });
}

// Times the engine (reported as the iteration time) and, where OpenCV is installed, the peer;
// the peer's time is reported beside the engine's and as their ratio.
template <class Ours, class Peer>
void measure(benchmark::State& state, const char* peerName, Ours ours, Peer peer)
{
    double engine = 0.0, other = 0.0;
    for (auto _ : state) {
        const double t = ours();
        engine += t;
#ifdef MP_BENCH_OPENCV
        other += timed(peer);
#else
        (void)peer;
#endif
        state.SetIterationTime(t);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = engine / n * 1000.0;
#ifdef MP_BENCH_OPENCV
    state.counters[std::string(peerName) + "_ms"] = other / n * 1000.0;
    state.counters[std::string(peerName) + "_per_engine"] = engine > 0.0 ? other / engine : 0.0;
#else
    (void)peerName;
    (void)other;
#endif
}

const char* const kRetinexKeys[] = {"MP_calcPixelRetinex", "MP_calcPixelLumRetinex"};

// Arguments: key index, scale count (1 or 5).
void BM_Retinex(benchmark::State& state)
{
    setUp();
    const char* key = kRetinexKeys[state.range(0)];
    const int scales = static_cast<int>(state.range(1));
    const float row0 = scales == 1 ? 0.0f : 1.0f;
#ifdef MP_BENCH_OPENCV
    cv::setNumThreads(QThread::idealThreadCount());
    float sigma[5];
    MP_CalcRetinexScales(scales, MP_RetinexLargestScale(W, H), sigma);
    cv::Mat plane(H, W, CV_32FC1), blurred(H, W, CV_32FC1);
    cv::randu(plane, 1.0f, 257.0f);
#endif
    measure(state, "opencv_blur", [&] { return runOurs(key, row0); }, [&] {
#ifdef MP_BENCH_OPENCV
        for (int k = 0; k < scales; ++k)
            cv::GaussianBlur(plane, blurred, cv::Size(0, 0), sigma[k], sigma[k], cv::BORDER_REPLICATE);
#endif
    });
    state.SetLabel(std::string(key + 12) + " scales " + std::to_string(scales));
}
BENCHMARK(BM_Retinex)->ArgsProduct({{0, 1}, {1, 5}})->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

const char* const kIterKeys[] = {"MP_calcPixelTMitercontrast", "MP_calcPixelTMiterbrillance"};

// Argument: key index.
void BM_IterativeBasePassesOnly(benchmark::State& state)
{
    setUp();
    const char* key = kIterKeys[state.range(0)];
#ifdef MP_BENCH_OPENCV
    cv::setNumThreads(QThread::idealThreadCount());
    const cv::Mat src16(H, W, CV_16UC3, images().src.data());
    cv::Mat src32, mapped;
    src16.convertTo(src32, CV_32FC3, 1.0 / 65535.0);
    cv::Ptr<cv::TonemapMantiuk> mantiuk = cv::createTonemapMantiuk();
#endif
    measure(state, "mantiuk", [&] { return runOurs(key, 0.02f); }, [&] {
#ifdef MP_BENCH_OPENCV
        mantiuk->process(src32, mapped);
#endif
    });
    state.SetLabel(std::string(key + 12) + " (finishing passes are stand-ins)");
}
BENCHMARK(BM_IterativeBasePassesOnly)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();
