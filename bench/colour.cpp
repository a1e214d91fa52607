// Tonal and colour operators on a 24-megapixel 16-bit picture, each beside a memcpy of the same
// picture (counter per_memcpy: median of paired runs) and a banded copy on the same workers,
// on one core and on all;
// the first run in a fresh process beside warm runs; and the 3D LUT application beside ffmpeg's
// lut3d filter (trilinear, filter time only) on the same picture, table and thread count; the
// local white balance at two radii; the colour harmonic beside ffmpeg's lut3d with its table.
#include "bench/BenchOperatorPicture.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Startup.h"
#include "engine/core/MP_WarmUp.h"
#include "engine/operators/colour/MP_ColorHarmonic.h"
#include "engine/operators/colour/MP_LUT3D.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Cpu.h"
#include "bench/BenchReference.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

using Images = MP_BenchImages;
Images& images() { return MP_BenchOperatorImages(); }

int allCores() { return QThread::idealThreadCount(); }

void useWorkers(int n) { MP_SettingsSetWorkersAndScreen(n, 1920, 1080); }

// The reference: one memcpy of the picture on this thread, as a program copies an image.
double timedMemcpy()
{
    Images& im = images();
    return benchref::timed([&] { std::memcpy(im.dst.data(), im.src.data(), im.src.size() * sizeof(std::uint16_t)); });
}

// Bytes read and written per pixel: samplesMoved / 3 image passes of 6 bytes each.
void setBytes(benchmark::State& state, int imagePasses)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * imagePasses * 6 * static_cast<int64_t>(W) * H);
}

struct Operator {
    const char* key;
    std::vector<std::pair<int, std::vector<float>>> rows;
    int layerRow;
    int imagePasses;  // whole-picture reads and writes of 6 bytes per pixel
};

const std::vector<float> kCurve = {0.0f, 0.05f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.85f, 1.0f, 0.97f};

const std::vector<Operator>& operators()
{
    static const std::vector<Operator> ops = {
        {"MP_calcPixelExposureValue", {{0, {0.6f}}, {1, {0.5f}}}, 2, 2},
        {"MP_calcPixelExposureValue", {{0, {0.3f}}, {1, {0.5f}}}, 2, 3},  // darkening: restretch
        {"MP_calcPixelBalanceShadowLight", {{0, {0.5f}}, {1, {0.5f}}}, 2, 2},
        {"MP_calcPixelBalanceRGBShadowLight", {{0, {0.5f}}, {1, {0.4f}}, {2, {0.5f}}, {3, {0.6f}}, {4, {0.5f}}, {5, {0.5f}}}, 6, 2},
        {"MP_calcPixelmanualbwpoint", {{0, {0.1f}}, {1, {0.8f}}}, 2, 2},
        {"MP_calcPixelautomaticbwpoint", {}, 0, 2},
        {"MP_calcPixelManualRGBpoint", {{0, {0.1f}}, {1, {0.8f}}, {2, {0.0f}}, {3, {0.9f}}, {4, {0.2f}}, {5, {1.0f}}}, 6, 2},
        {"MP_calcPixelpercentbwpoint", {{0, {0.2f}}, {1, {0.5f}}, {2, {0.9f}}}, 3, 3},
        {"MP_calcPixelbwpoint", {}, -1, 2},
        {"MP_calcPixelGradationLagrange", {{0, kCurve}}, 1, 2},
        {"MP_calcPixelLogGradationLagrange", {{0, kCurve}}, 1, 2},
        {"MP_calcPixelAdjustLuminance",
         {{0, {0.15f}}, {1, {0.25f}}, {2, {0.35f}}, {3, {0.45f}}, {4, {0.55f}}, {5, {0.65f}}, {6, {0.75f}}, {7, {0.9f}}},
         8, 2},
        {"MP_calcPixelColorGradation", {{0, kCurve}, {1, kCurve}, {2, kCurve}}, 3, 2},
        {"MP_calcPixelLogColorGradation", {{0, kCurve}, {1, kCurve}, {2, kCurve}}, 3, 2},
        // Saturation, grey and colour filter (index 14 on).
        {"MP_calcPixelGreyscale", {{0, {0.7f}}, {1, {0.4f}}, {2, {0.5f}}, {3, {0.6f}}, {4, {0.3f}}, {5, {0.5f}}}, 6, 2},
        {"MP_calcPixelColorFilter", {{0, {0.2f}}, {1, {0.3f}}, {2, {0.4f}}}, 3, 2},
        {"MP_calcPixelColorIntensity", {{0, {0.7f}}, {1, kCurve}}, 2, 2},
        {"MP_calcPixelColorVibrance", {{0, {0.7f}}, {1, kCurve}}, 2, 2},
        {"MP_calcPixelSmartColorVibrance", {{0, {0.3f}}, {1, kCurve}}, 2, 2},
        // Light and shadow.
        {"MP_calcPixelLightShadow", {{0, {0.8f}}, {1, {0.1f}}, {2, {0.3f}}, {3, {0.7f}}}, 4, 2},
        {"MP_calcPixelColorLightShadow", {{0, {0.7f}}, {1, {0.3f}}}, 2, 2},
        // Brightness, contrast, gamma and highlights.
        {"MP_calcPixelBasicTools", {{0, {0.6f}}, {1, {0.6f}}, {2, {0.4f}}, {3, kCurve}}, 4, 2},
        {"MP_calcPixelHighlightRecover", {{0, {0.7f}}, {1, {0.5f}}, {2, {1.0f}}}, 3, 2},
        {"MP_calcPixelHighlightProtect", {{0, {0.495f}}, {1, {0.5f}}, {2, {0.5f}}}, 3, 2},
        // Blend-in, mixing and RGB transforms.
        {"MP_calcPixelOriginalBlend", {{0, {0.7f}}, {1, kCurve}}, 2, 2},
        {"MP_calcPixelColorMix", {{0, {0.4f}}, {1, {0.0f, 0.0f, 0.9f, 0.7f, 0.3f}}}, 2, 2},
        {"MP_calcPixelColorTemperature", {{0, {0.6f}}, {1, kCurve}}, 2, 2},
        {"MP_calcPixelRGBTransform",
         {{0, {0.1f}}, {1, {0.4f}}, {2, {0.9f}}, {3, {0.0f}}, {4, {0.5f}}, {5, {1.0f}}, {6, {0.05f}}, {7, {0.6f}}, {8, {0.95f}}},
         9, 2},
        {"MP_calcPixelWeighedRGB", {{0, {0.2f}}, {1, {0.2f}}, {2, {0.2f}}}, 3, 2},
        // HSL, channel operators, palette and balance, white balance and film looks, tint and red eyes.
        {"MP_calcPixelHSL", {{0, {0.6f}}, {1, {0.7f}}, {2, {0.45f}}, {3, kCurve}}, 4, 2},
        {"MP_calcPixelAdjustHSL", {{0, {0.7f}}, {1, {0.6f}}, {2, {0.4f}}, {3, {0.3f}}, {4, {0.0f, 0.0f, 0.8f, 0.5f, 0.2f}}}, 5, 2},
        {"MP_calcPixelNegative", {}, 0, 2},
        {"MP_calcPixelSepia", {{0, kCurve}, {1, {0.0f, 0.0f, 0.9f, 0.8f, 0.6f}}}, 2, 2},
        {"MP_calcPixelGammaColor", {{0, {0.3f}}, {1, {0.6f}}, {2, {0.8f}}}, 3, 2},
        {"MP_calcPixelSigmoidColor", {{0, {0.4f}}, {1, {0.3f}}, {2, {0.5f}}, {3, {0.6f}}, {4, {0.6f}}, {5, {0.2f}}}, 6, 2},
        {"MP_calcPixelColorPalette",
         {{0, {0.7f}}, {1, {0.4f}}, {2, {0.6f}}, {3, {0.3f}}, {4, {0.8f}}, {5, {0.5f}}, {6, {0.2f}}, {7, {0.6f}}},
         8, 2},
        {"MP_calcPixelColorSpectrum",
         {{0, {0.7f}}, {1, {0.4f}}, {2, {0.6f}}, {3, {0.3f}}, {4, {0.8f}}, {5, {0.5f}}, {6, {0.2f}}, {7, {0.6f}}},
         8, 2},
        {"MP_calcPixelColorBalance", {{0, {0.7f}}, {1, {0.4f}}, {2, {0.55f}}}, 3, 2},
        {"MP_calcPixelColorExchange", {{0, {0.3f}}, {1, {0.2f}}, {2, {0.6f}}}, 3, 2},
        {"MP_calcPixelWhitebalance", {{0, {0.0f, 0.0f, 0.9f, 0.7f, 0.6f}}}, 1, 2},
        {"MP_calcPixelBleachBypass", {{0, {0.4f}}, {1, {0.5f}}, {2, kCurve}}, 3, 2},
        {"MP_calcPixelSinCity", {{0, kCurve}, {1, {0.0f, 0.0f, 0.43f, 0.2f, 0.2f}}}, 2, 2},
        {"MP_calcPixelInvSinCity", {{0, kCurve}, {1, {0.0f, 0.0f, 0.43f, 0.2f, 0.2f}}}, 2, 2},
        {"MP_calcPixelColorTint", {{0, {0.4f}}, {1, kCurve}}, 2, 2},
        {"MP_calcPixelRedEyes", {{0, {0.7f}}}, 1, 2},
        // Re-exposure and synthetic exposure of the series (no layer row).
        {"MP_calcPixelReExposePicture", {{0, {0.5f}}, {1, {0.8f}}}, -1, 2},
        {"MP_calcPixelSyntheticExposePicture", {{0, {0.8f}}}, -1, 2},
        // Hue families (per_memcpy: the hue operators beside a plain copy).
        {"MP_calcPixelHueShift", {{0, {0.6f}}, {1, {0.45f}}, {2, {0.55f}}, {3, {0.4f}}, {4, {0.6f}}, {5, {0.5f}}}, 6, 2},
        {"MP_calcPixelHueExpose", {{0, {0.6f}}, {1, {0.45f}}, {2, {0.55f}}, {3, {0.4f}}, {4, {0.6f}}, {5, {0.5f}}}, 6, 2},
        // Colour space conversion, Adobe RGB to sRGB through XYZ (no layer row).
        {"MP_calcPixelColorSpaceConversion",
         {{3, {0.6097559f, 0.2052401f, 0.1492240f, 0.3111242f, 0.6256560f, 0.0632197f, 0.0194811f, 0.0608902f, 0.7448387f}},
          {4, {3.133856f, -1.616867f, -0.4906146f, -0.9787684f, 1.916142f, 0.033454f, 0.0719453f, -0.2289914f, 1.405243f}}},
         -1, 2},
    };
    return ops;
}

constexpr int kFirstTonalOperator = 14;

MP_Params recordOf(const Operator& op, bool full)
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = W;
    p.height = H;
    p.lummin = 0.05f;
    p.lummax = 0.9f;
    for (const auto& [row, values] : op.rows)
        for (std::size_t i = 0; i < values.size(); ++i)
            p.p[row][i] = values[i];
    if (op.layerRow >= 0) {
        p.p[op.layerRow][0] = full ? 3.0f : 0.0f;
        p.p[op.layerRow][1] = full ? 80.0f : 100.0f;
        if (full) {
            const float set[8] = {1.0f, 0.3f, 0.3f, 0.5f, 1.0f, 1.0f, 0.5f, 0.5f};
            for (int i = 0; i < 8; ++i)
                p.p[op.layerRow + 1][i] = set[i];
        }
    }
    return p;
}

void runOperator(const Operator& op, bool full)
{
    Images& im = images();
    MP_Params p = recordOf(op, full);
    MP_ExecuteKernelOnCPU(op.key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
}

// Argument 0: operator index; 1: 0 plain, 1 full epilogue (multiply at 80 % in an area);
// 2: workers (0 = every core). Each iteration copies the picture with one memcpy and in bands on
// the same workers, then runs the operator; the time is the operator's, per_memcpy and
// per_banded_copy the medians of the paired ratios.
void BM_ColourOperator(benchmark::State& state)
{
    Images& im = images();
    const Operator& op = operators()[static_cast<std::size_t>(state.range(0))];
    const bool full = state.range(1) != 0;
    const int workers = benchref::workersOf(state.range(2), allCores());
    useWorkers(workers);
    state.SetLabel(std::string(op.key + 12) + (full ? " blended" : "") + " workers " + std::to_string(workers));
    runOperator(op, full);  // warm: the process's first run is measured by BM_FirstRunInFreshProcess
    std::vector<double> ratios, banded;
    for (auto _ : state) {
        const double copy = timedMemcpy();
        const double bands = benchref::timedCopy(im.src.data(), im.dst.data(), 6 * static_cast<std::size_t>(W), H);
        const double t = benchref::timed([&] { runOperator(op, full); });
        benchmark::ClobberMemory();
        state.SetIterationTime(t);
        ratios.push_back(t / copy);
        banded.push_back(t / bands);
    }
    state.counters["per_memcpy"] = benchref::median(ratios);
    state.counters["per_banded_copy"] = benchref::median(banded);
    setBytes(state, op.imagePasses);
    useWorkers(allCores());
}

void operatorArgs(benchmark::internal::Benchmark* b)
{
    for (int workers : {0, 1}) {
        for (int i = 0; i < static_cast<int>(operators().size()); ++i)
            b->Args({i, 0, workers});
        for (int i = 0; i < kFirstTonalOperator; ++i)
            if (operators()[static_cast<std::size_t>(i)].layerRow >= 0 && (workers == 0 || i % 4 == 0 || i == 1))
                b->Args({i, 1, workers});
    }
    // The tonal and colour operators of the later families on the full path, on every core.
    for (int i = kFirstTonalOperator; i < static_cast<int>(operators().size()); ++i)
        if (operators()[static_cast<std::size_t>(i)].layerRow >= 0)
            b->Args({i, 1, 0});
}
BENCHMARK(BM_ColourOperator)->Apply(operatorArgs)->Unit(benchmark::kMillisecond)->UseManualTime();

long minorFaults()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

// Child side of BM_FirstRunInFreshProcess: the first run of an operator in this process, then the
// median of five warm runs, printed as "fresh <s> warm <s> faults <pages the first run maps>".
int freshChild(int index, bool full, int workers)
{
    const Operator& op = operators()[static_cast<std::size_t>(index)];
    images();
    // The engine start-up as the program runs it before any operator (its lines go nowhere).
    std::fflush(stdout);
    const int saved = dup(1);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    MP_UI_Init("/textures/", workers, 1920, 1080);
    std::fflush(stdout);
    dup2(saved, 1);
    close(null);
    close(saved);
    // The program shows its window and opens a picture long after the engine start; the
    // warm-up the start hands to the pool is done by then.
    MP_WaitForEngineWarmUp();
    const long faultsBefore = minorFaults();
    const double first = benchref::timed([&] { runOperator(op, full); });
    const long faults = minorFaults() - faultsBefore;
    std::vector<double> warm;
    for (int i = 0; i < 5; ++i)
        warm.push_back(benchref::timed([&] { runOperator(op, full); }));
    std::printf("fresh %.9f warm %.9f faults %ld\n", first, benchref::median(warm), faults);
    return 0;
}

// The first run of an operator in a fresh process (after the engine start-up, before any other
// operator: its buffers and tables not yet touched; the picture itself is made before) beside
// warm runs of the same process, one child process per iteration. Args: operator index, 0 plain
// or 1 blended, workers (0 = every core). Counters: fresh_ms and warm_ms (medians over the
// processes), fresh_per_warm (median of the per-process ratios) and its minimum, and
// first_run_pages: the pages the first run maps (faults and populated ranges; median), which a busy
// machine leaves alone.
void BM_FirstRunInFreshProcess(benchmark::State& state)
{
    const QString self = QStringLiteral("/proc/self/exe");
    const int workers = benchref::workersOf(state.range(2), allCores());
    std::vector<double> ratios, fresh, warm, faults;
    for (auto _ : state) {
        QProcess child;
        child.start(self, {QStringLiteral("--fresh-child=%1,%2,%3").arg(state.range(0)).arg(state.range(1)).arg(workers)});
        if (!child.waitForFinished(600000) || child.exitCode() != 0) {
            state.SkipWithError("the child process failed");
            return;
        }
        double f = 0.0, w = 0.0;
        long n = 0;
        const QByteArray out = child.readAllStandardOutput();
        const int at = out.indexOf("fresh ");
        if (at < 0 || std::sscanf(out.constData() + at, "fresh %lf warm %lf faults %ld", &f, &w, &n) != 3 || w <= 0.0) {
            state.SkipWithError("no timing from the child process");
            return;
        }
        fresh.push_back(f);
        warm.push_back(w);
        ratios.push_back(f / w);
        faults.push_back(static_cast<double>(n));
        state.SetIterationTime(f);
    }
    state.SetLabel(std::string(operators()[static_cast<std::size_t>(state.range(0))].key + 12)
                   + (state.range(1) ? " blended" : "") + " workers " + std::to_string(workers));
    state.counters["first_run_pages"] = benchref::median(faults);
    state.counters["fresh_ms"] = benchref::median(fresh) * 1000.0;
    state.counters["warm_ms"] = benchref::median(warm) * 1000.0;
    state.counters["fresh_per_warm"] = benchref::median(ratios);
    state.counters["fresh_per_warm_min"] = ratios.empty() ? 0.0 : *std::min_element(ratios.begin(), ratios.end());
}
BENCHMARK(BM_FirstRunInFreshProcess)
    ->Args({0, 0, 0})
    ->Args({9, 0, 0})
    ->Args({0, 1, 0})
    ->Args({0, 0, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// A 33-point cube that is far from the identity, so that every cell is interpolated.
std::vector<float> makeCube(int N)
{
    std::vector<float> lut(3 * static_cast<std::size_t>(N) * N * N);
    for (int b = 0; b < N; ++b)
        for (int g = 0; g < N; ++g)
            for (int r = 0; r < N; ++r) {
                const float x = static_cast<float>(r) / (N - 1), y = static_cast<float>(g) / (N - 1),
                            z = static_cast<float>(b) / (N - 1);
                float* o = &lut[3 * ((static_cast<std::size_t>(b) * N + g) * N + r)];
                o[0] = std::sqrt(x) * 0.9f + 0.05f * z;
                o[1] = y * y * 0.8f + 0.1f * x;
                o[2] = 0.5f + 0.5f * std::sin(3.0f * z) * (1.0f - 0.5f * y);
                for (int c = 0; c < 3; ++c)
                    o[c] = std::min(1.0f, std::max(0.0f, o[c]));
            }
    return lut;
}

void BM_LUT3DApply(benchmark::State& state)
{
    Images& im = images();
    const int workers = benchref::workersOf(state.range(0), allCores());
    useWorkers(workers);
    const std::vector<float> lut = makeCube(33);
    std::vector<double> ratios;
    for (auto _ : state) {
        const double copy = timedMemcpy();
        const double t = benchref::timed([&] { MP_calcLUTtoImage(W, H, 33, lut.data(), 0, im.dst.data()); });
        benchmark::ClobberMemory();
        state.SetIterationTime(t);
        ratios.push_back(t / copy);
    }
    state.SetLabel("workers " + std::to_string(workers));
    state.counters["per_memcpy"] = benchref::median(ratios);
    setBytes(state, 2);
    useWorkers(allCores());
}
BENCHMARK(BM_LUT3DApply)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();

// The application at other table sizes and on the baseline vector path. Arguments: N, workers
// (0 = every core), vector limit (0: baseline only, 1: wide paths allowed).
void BM_LUT3DApplyPaths(benchmark::State& state)
{
    Images& im = images();
    const int N = static_cast<int>(state.range(0));
    const int workers = benchref::workersOf(state.range(1), allCores());
    useWorkers(workers);
    MP_CpuSetVectorLimit(static_cast<int>(state.range(2)));
    const std::vector<float> lut = makeCube(N);
    std::vector<double> ratios;
    for (auto _ : state) {
        const double copy = timedMemcpy();
        const double t = benchref::timed([&] { MP_calcLUTtoImage(W, H, N, lut.data(), 0, im.dst.data()); });
        benchmark::ClobberMemory();
        state.SetIterationTime(t);
        ratios.push_back(t / copy);
    }
    state.SetLabel("N " + std::to_string(N) + ", workers " + std::to_string(workers) + ", vector limit " +
                   std::to_string(state.range(2)));
    state.counters["per_memcpy"] = benchref::median(ratios);
    setBytes(state, 2);
    MP_CpuSetVectorLimit(MP_VECTOR_LIMIT_ALL);
    useWorkers(allCores());
}
BENCHMARK(BM_LUT3DApplyPaths)
    ->Args({33, 0, 0})
    ->Args({33, 1, 0})
    ->Args({17, 0, 1})
    ->Args({65, 0, 1})
    ->Args({65, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// Seconds of every frame after the first of ffmpeg's bench filter around lut3d, from its log
// ("[bench @ ...] t:0.123456 avg:..."); empty when ffmpeg fails.
std::vector<double> ffmpegFilterSeconds(const QStringList& args)
{
    QProcess ff;
    ff.start(QStringLiteral("ffmpeg"), args);
    if (!ff.waitForFinished(600000) || ff.exitCode() != 0)
        return {};
    const QString log = QString::fromLocal8Bit(ff.readAllStandardError());
    static const QRegularExpression re(QStringLiteral("\\[bench @ [^\\]]*\\] t:([0-9.]+)"));
    std::vector<double> t;
    auto it = re.globalMatch(log);
    while (it.hasNext())
        t.push_back(it.next().captured(1).toDouble());
    if (!t.empty())
        t.erase(t.begin());
    return t;
}

// Writes the picture (little-endian rgb48) and the N-point table into dir and gives ffmpeg's
// arguments for lut3d alone (bench=start,lut3d,bench=stop) over five frames on `workers` threads.
QStringList ffmpegLut3dArgs(const QTemporaryDir& dir, const std::vector<float>& lut, int N, int workers)
{
    Images& im = images();
    const std::string raw = QDir(dir.path()).filePath(QStringLiteral("picture.raw")).toStdString();
    const std::string cube = QDir(dir.path()).filePath(QStringLiteral("table.cube")).toStdString();
    std::FILE* f = std::fopen(raw.c_str(), "wb");
    std::fwrite(im.src.data(), sizeof(std::uint16_t), im.src.size(), f);
    std::fclose(f);
    std::FILE* c = std::fopen(cube.c_str(), "w");
    std::fprintf(c, "LUT_3D_SIZE %d\n", N);
    for (std::size_t i = 0; i < lut.size(); i += 3)
        std::fprintf(c, "%.6f %.6f %.6f\n", lut[i], lut[i + 1], lut[i + 2]);
    std::fclose(c);
    return {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
            QStringLiteral("-v"), QStringLiteral("info"),
            QStringLiteral("-stream_loop"), QStringLiteral("4"),
            QStringLiteral("-f"), QStringLiteral("rawvideo"),
            QStringLiteral("-pix_fmt"), QStringLiteral("rgb48le"),
            QStringLiteral("-s"), QStringLiteral("%1x%2").arg(W).arg(H),
            QStringLiteral("-i"), QString::fromStdString(raw),
            QStringLiteral("-filter_threads"), QString::number(workers),
            QStringLiteral("-vf"),
            QStringLiteral("bench=start,lut3d=file='%1':interp=trilinear,bench=stop").arg(QString::fromStdString(cube)),
            QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")};
}

// Counters of an engine-beside-ffmpeg run: medians of both and ffmpeg / engine.
void reportVersusFFmpeg(benchmark::State& state, const std::vector<double>& engine, const std::vector<double>& ffmpeg,
                        int workers)
{
    const double e = benchref::median(engine), f = benchref::median(ffmpeg);
    state.SetLabel("workers " + std::to_string(workers));
    state.counters["engine_ms"] = e * 1000.0;
    state.counters["ffmpeg_ms"] = f * 1000.0;
    state.counters["ffmpeg_per_engine"] = e > 0.0 ? f / e : 0.0;
}

// ffmpeg's lut3d filter alone (bench=start,lut3d,bench=stop) over five frames of the same raw
// picture, the first frame left out, beside our application of the same table on the same
// thread count. Counters: medians of both, and ffmpeg / engine.
void BM_LUT3DVersusFFmpeg(benchmark::State& state)
{
    if (std::system("ffmpeg -hide_banner -version > /dev/null 2>&1") != 0) {
        state.SkipWithError("ffmpeg is not installed");
        return;
    }
    Images& im = images();
    const int workers = benchref::workersOf(state.range(0), allCores());
    useWorkers(workers);
    const std::vector<float> lut = makeCube(33);
    QTemporaryDir dir;
    const QStringList args = ffmpegLut3dArgs(dir, lut, 33, workers);
    std::vector<double> engine, ffmpeg;
    for (auto _ : state) {
        const std::vector<double> ff = ffmpegFilterSeconds(args);
        if (ff.empty()) {
            state.SkipWithError("ffmpeg failed or printed no bench times");
            return;
        }
        ffmpeg.insert(ffmpeg.end(), ff.begin(), ff.end());
        // As many warm runs of ours.
        for (std::size_t i = 0; i < ff.size(); ++i) {
            im.dst = im.src;
            engine.push_back(benchref::timed([&] { MP_calcLUTtoImage(W, H, 33, lut.data(), 0, im.dst.data()); }));
        }
        state.SetIterationTime(benchref::median(engine));
    }
    reportVersusFFmpeg(state, engine, ffmpeg, workers);
    useWorkers(allCores());
}
BENCHMARK(BM_LUT3DVersusFFmpeg)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

// The local white balance at radius 50 and 250 (argument 0) on one worker and on all (argument
// 1, 0 = every core), with the kernel rows the executor would store for the radius.
void BM_LocalWhiteBalance(benchmark::State& state)
{
    Images& im = images();
    const int radius = static_cast<int>(state.range(0));
    const int workers = benchref::workersOf(state.range(1), allCores());
    useWorkers(workers);
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.p[0][0] = static_cast<float>(radius) / 500.0f;
    p.p[1][0] = 0.6f;
    p.p[2][1] = 100.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.cpu_loopstep_mulitplier = MP_UI_GetLoopstepMultiplier();
    MP_calcKernelShape(radius, &p);
    std::vector<double> ratios;
    for (auto _ : state) {
        const double copy = timedMemcpy();
        const double t = benchref::timed([&] {
            MP_ExecuteKernelOnCPU("MP_calcPixelLocalWhitebalance", W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1,
                                  0.0f, 1.0f);
        });
        benchmark::ClobberMemory();
        state.SetIterationTime(t);
        ratios.push_back(t / copy);
    }
    state.SetLabel("radius " + std::to_string(radius) + " workers " + std::to_string(workers));
    state.counters["per_memcpy"] = benchref::median(ratios);
    useWorkers(allCores());
}
BENCHMARK(BM_LocalWhiteBalance)
    ->Args({50, 1})
    ->Args({50, 0})
    ->Args({250, 1})
    ->Args({250, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// The colour harmonic (table derived from a reference picture in slot 950, adjusted and applied)
// beside ffmpeg's lut3d filter applying the same adjusted 17-point table, as above.
void BM_ColorHarmonicVersusFFmpeg(benchmark::State& state)
{
    if (std::system("ffmpeg -hide_banner -version > /dev/null 2>&1") != 0) {
        state.SkipWithError("ffmpeg is not installed");
        return;
    }
    Images& im = images();
    const int workers = benchref::workersOf(state.range(0), allCores());
    useWorkers(workers);
    constexpr int RW = 1024, RH = 768, N = 17;
    const std::size_t refBytes = static_cast<std::size_t>(RW) * RH * 6;
    auto* ref = static_cast<std::uint16_t*>(std::malloc(refBytes));
    std::memcpy(ref, im.src.data(), refBytes);
    MP_UI_SetTexture(950, RW, RH, ref, 6);  // the slot owns the copy
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.p[1][0] = 1.0f;
    p.p[2][0] = p.p[3][0] = p.p[4][0] = 0.5f;
    p.p[5][0] = p.p[6][0] = 1.0f;
    p.p[7][1] = 100.0f;
    std::vector<float> derived(3 * N * N * N), adjusted(3 * N * N * N);
    MP_CalcColorSchemeLUT(ref, RW, RH, derived.data(), N, 2);
    MP_calcLUTtoLUTCalc(N, derived.data(), adjusted.data(), 1.0f, 0.5f, 0.5f, std::pow(0.5f, 0.75f), 0.5f, 0.5f,
                        0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    QTemporaryDir dir;
    const QStringList args = ffmpegLut3dArgs(dir, adjusted, N, workers);
    std::vector<double> engine, ffmpeg;
    for (auto _ : state) {
        const std::vector<double> ff = ffmpegFilterSeconds(args);
        if (ff.empty()) {
            state.SkipWithError("ffmpeg failed or printed no bench times");
            break;
        }
        ffmpeg.insert(ffmpeg.end(), ff.begin(), ff.end());
        for (std::size_t i = 0; i < ff.size(); ++i)
            engine.push_back(benchref::timed([&] {
                MP_ExecuteKernelOnCPU("MP_calcPixelColorHarmonic", W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1,
                                      0.0f, 1.0f);
            }));
        state.SetIterationTime(benchref::median(engine));
    }
    MP_UI_FreeTexture(950);
    if (engine.empty())
        return;
    reportVersusFFmpeg(state, engine, ffmpeg, workers);
    useWorkers(allCores());
}
BENCHMARK(BM_ColorHarmonicVersusFFmpeg)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

// The chain's LUT step with an empty stack and an active 33-point LUT: the adjusted table is
// derived with the area's default values and applied, beside ffmpeg's lut3d with the same table
// on the same picture and thread count. Counters as above.
void BM_LUTChainVersusFFmpeg(benchmark::State& state)
{
    if (std::system("ffmpeg -hide_banner -version > /dev/null 2>&1") != 0) {
        state.SkipWithError("ffmpeg is not installed");
        return;
    }
    Images& im = images();
    const int workers = benchref::workersOf(state.range(0), allCores());
    useWorkers(workers);
    const int N = 33;
    const std::vector<float> lut = makeCube(N);
    std::vector<float> adjusted(lut.size());
    QTemporaryDir dir;
    const QStringList args = ffmpegLut3dArgs(dir, lut, N, workers);
    std::vector<double> engine, ffmpeg;
    for (auto _ : state) {
        const std::vector<double> ff = ffmpegFilterSeconds(args);
        if (ff.empty()) {
            state.SkipWithError("ffmpeg failed or printed no bench times");
            return;
        }
        ffmpeg.insert(ffmpeg.end(), ff.begin(), ff.end());
        for (std::size_t i = 0; i < ff.size(); ++i) {
            im.dst = im.src;
            engine.push_back(benchref::timed([&] {
                MP_calcLUTtoLUTCalc(N, lut.data(), adjusted.data(), 1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                                    0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
                MP_calcLUTtoImage(W, H, N, adjusted.data(), 0, im.dst.data());
            }));
        }
        state.SetIterationTime(benchref::median(engine));
    }
    reportVersusFFmpeg(state, engine, ffmpeg, workers);
    useWorkers(allCores());
}
BENCHMARK(BM_LUTChainVersusFFmpeg)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        int index = 0, full = 0, workers = 0;
        if (std::sscanf(argv[i], "--fresh-child=%d,%d,%d", &index, &full, &workers) == 3 && index >= 0
            && index < static_cast<int>(operators().size()) && workers > 0)
            return freshChild(index, full != 0, workers);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
