// Tonal and colour operators on a 24-megapixel 16-bit picture beside a plain copy of it, and the 3D LUT application
// side by side with ffmpeg's lut3d filter (trilinear) on the same picture and table.
#include "bench/BenchOperatorPicture.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Startup.h"
#include "engine/operators/colour/MP_LUT3D.h"

#include <QDir>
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

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

using Images = MP_BenchImages;
Images& images() { return MP_BenchOperatorImages(); }

void setBytes(benchmark::State& state)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 6 * static_cast<int64_t>(W) * H);
}

struct Operator {
    const char* key;
    std::vector<std::pair<int, std::vector<float>>> rows;
    int layerRow;
};

const std::vector<float> kCurve = {0.0f, 0.05f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.85f, 1.0f, 0.97f};

const std::vector<Operator>& operators()
{
    static const std::vector<Operator> ops = {
        {"MP_calcPixelExposureValue", {{0, {0.6f}}, {1, {0.5f}}}, 2},
        {"MP_calcPixelExposureValue", {{0, {0.3f}}, {1, {0.5f}}}, 2},  // darkening: restretch
        {"MP_calcPixelBalanceShadowLight", {{0, {0.5f}}, {1, {0.5f}}}, 2},
        {"MP_calcPixelBalanceRGBShadowLight", {{0, {0.5f}}, {1, {0.4f}}, {2, {0.5f}}, {3, {0.6f}}, {4, {0.5f}}, {5, {0.5f}}}, 6},
        {"MP_calcPixelmanualbwpoint", {{0, {0.1f}}, {1, {0.8f}}}, 2},
        {"MP_calcPixelautomaticbwpoint", {}, 0},
        {"MP_calcPixelManualRGBpoint", {{0, {0.1f}}, {1, {0.8f}}, {2, {0.0f}}, {3, {0.9f}}, {4, {0.2f}}, {5, {1.0f}}}, 6},
        {"MP_calcPixelpercentbwpoint", {{0, {0.2f}}, {1, {0.5f}}, {2, {0.9f}}}, 3},
        {"MP_calcPixelbwpoint", {}, -1},
        {"MP_calcPixelGradationLagrange", {{0, kCurve}}, 1},
        {"MP_calcPixelLogGradationLagrange", {{0, kCurve}}, 1},
        {"MP_calcPixelAdjustLuminance",
         {{0, {0.15f}}, {1, {0.25f}}, {2, {0.35f}}, {3, {0.45f}}, {4, {0.55f}}, {5, {0.65f}}, {6, {0.75f}}, {7, {0.9f}}},
         8},
        {"MP_calcPixelColorGradation", {{0, kCurve}, {1, kCurve}, {2, kCurve}}, 3},
        {"MP_calcPixelLogColorGradation", {{0, kCurve}, {1, kCurve}, {2, kCurve}}, 3},
        // Saturation, grey and colour filter (index 14 on).
        {"MP_calcPixelGreyscale", {{0, {0.7f}}, {1, {0.4f}}, {2, {0.5f}}, {3, {0.6f}}, {4, {0.3f}}, {5, {0.5f}}}, 6},
        {"MP_calcPixelColorFilter", {{0, {0.2f}}, {1, {0.3f}}, {2, {0.4f}}}, 3},
        {"MP_calcPixelColorIntensity", {{0, {0.7f}}, {1, kCurve}}, 2},
        {"MP_calcPixelColorVibrance", {{0, {0.7f}}, {1, kCurve}}, 2},
        {"MP_calcPixelSmartColorVibrance", {{0, {0.3f}}, {1, kCurve}}, 2},
        // Light and shadow.
        {"MP_calcPixelLightShadow", {{0, {0.8f}}, {1, {0.1f}}, {2, {0.3f}}, {3, {0.7f}}}, 4},
        {"MP_calcPixelColorLightShadow", {{0, {0.7f}}, {1, {0.3f}}}, 2},
        // Brightness, contrast, gamma and highlights.
        {"MP_calcPixelBasicTools", {{0, {0.6f}}, {1, {0.6f}}, {2, {0.4f}}, {3, kCurve}}, 4},
        {"MP_calcPixelHighlightRecover", {{0, {0.7f}}, {1, {0.5f}}, {2, {1.0f}}}, 3},
        {"MP_calcPixelHighlightProtect", {{0, {0.495f}}, {1, {0.5f}}, {2, {0.5f}}}, 3},
        // Blend-in, mixing and RGB transforms.
        {"MP_calcPixelOriginalBlend", {{0, {0.7f}}, {1, kCurve}}, 2},
        {"MP_calcPixelColorMix", {{0, {0.4f}}, {1, {0.0f, 0.0f, 0.9f, 0.7f, 0.3f}}}, 2},
        {"MP_calcPixelColorTemperature", {{0, {0.6f}}, {1, kCurve}}, 2},
        {"MP_calcPixelRGBTransform",
         {{0, {0.1f}}, {1, {0.4f}}, {2, {0.9f}}, {3, {0.0f}}, {4, {0.5f}}, {5, {1.0f}}, {6, {0.05f}}, {7, {0.6f}}, {8, {0.95f}}},
         9},
        {"MP_calcPixelWeighedRGB", {{0, {0.2f}}, {1, {0.2f}}, {2, {0.2f}}}, 3},
        // HSL, channel operators, palette and balance, white balance and film looks, tint and red eyes.
        {"MP_calcPixelHSL", {{0, {0.6f}}, {1, {0.7f}}, {2, {0.45f}}, {3, kCurve}}, 4},
        {"MP_calcPixelAdjustHSL", {{0, {0.7f}}, {1, {0.6f}}, {2, {0.4f}}, {3, {0.3f}}, {4, {0.0f, 0.0f, 0.8f, 0.5f, 0.2f}}}, 5},
        {"MP_calcPixelNegative", {}, 0},
        {"MP_calcPixelSepia", {{0, kCurve}, {1, {0.0f, 0.0f, 0.9f, 0.8f, 0.6f}}}, 2},
        {"MP_calcPixelGammaColor", {{0, {0.3f}}, {1, {0.6f}}, {2, {0.8f}}}, 3},
        {"MP_calcPixelSigmoidColor", {{0, {0.4f}}, {1, {0.3f}}, {2, {0.5f}}, {3, {0.6f}}, {4, {0.6f}}, {5, {0.2f}}}, 6},
        {"MP_calcPixelColorPalette",
         {{0, {0.7f}}, {1, {0.4f}}, {2, {0.6f}}, {3, {0.3f}}, {4, {0.8f}}, {5, {0.5f}}, {6, {0.2f}}, {7, {0.6f}}},
         8},
        {"MP_calcPixelColorSpectrum",
         {{0, {0.7f}}, {1, {0.4f}}, {2, {0.6f}}, {3, {0.3f}}, {4, {0.8f}}, {5, {0.5f}}, {6, {0.2f}}, {7, {0.6f}}},
         8},
        {"MP_calcPixelColorBalance", {{0, {0.7f}}, {1, {0.4f}}, {2, {0.55f}}}, 3},
        {"MP_calcPixelColorExchange", {{0, {0.3f}}, {1, {0.2f}}, {2, {0.6f}}}, 3},
        {"MP_calcPixelWhitebalance", {{0, {0.0f, 0.0f, 0.9f, 0.7f, 0.6f}}}, 1},
        {"MP_calcPixelBleachBypass", {{0, {0.4f}}, {1, {0.5f}}, {2, kCurve}}, 3},
        {"MP_calcPixelSinCity", {{0, kCurve}, {1, {0.0f, 0.0f, 0.43f, 0.2f, 0.2f}}}, 2},
        {"MP_calcPixelInvSinCity", {{0, kCurve}, {1, {0.0f, 0.0f, 0.43f, 0.2f, 0.2f}}}, 2},
        {"MP_calcPixelColorTint", {{0, {0.4f}}, {1, kCurve}}, 2},
        {"MP_calcPixelRedEyes", {{0, {0.7f}}}, 1},
    };
    return ops;
}

constexpr int kFirstTonalOperator = 14;

// The memory floor: one plain copy of the picture, best of five, in seconds.
double copySeconds()
{
    static const double seconds = [] {
        Images& im = images();
        double best = 1e9;
        for (int i = 0; i < 5; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            std::memcpy(im.dst.data(), im.src.data(), im.src.size() * sizeof(std::uint16_t));
            benchmark::ClobberMemory();
            best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
        return best;
    }();
    return seconds;
}

void BM_ImageCopy(benchmark::State& state)
{
    Images& im = images();
    for (auto _ : state) {
        std::memcpy(im.dst.data(), im.src.data(), im.src.size() * sizeof(std::uint16_t));
        benchmark::ClobberMemory();
    }
    setBytes(state);
}
BENCHMARK(BM_ImageCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

// Argument 0: operator index; argument 1: 0 plain, 1 full epilogue (multiply at 80 % in an area);
// argument 2: workers (0: all). Counter x_copy: time per run over the time of a plain copy.
void BM_ColourOperator(benchmark::State& state)
{
    Images& im = images();
    const Operator& op = operators()[static_cast<std::size_t>(state.range(0))];
    const bool full = state.range(1) != 0;
    const int workers = state.range(2) > 0 ? static_cast<int>(state.range(2)) : QThread::idealThreadCount();
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    state.SetLabel(std::string(op.key + 12) + (full ? " blended" : "") + " workers " + std::to_string(workers));
    auto runOnce = [&] {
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
        MP_ExecuteKernelOnCPU(op.key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
    };
    runOnce();  // the first run allocates the scratch buffer; that is not what is measured
    double seconds = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        runOnce();
        benchmark::ClobberMemory();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    setBytes(state);
    state.counters["x_copy"] = seconds / static_cast<double>(state.iterations()) / copySeconds();
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 1920, 1080);
}

void operatorArgs(benchmark::internal::Benchmark* b)
{
    for (int i = 0; i < static_cast<int>(operators().size()); ++i)
        b->Args({i, 0, 0});
    b->Args({0, 1, 0});
    b->Args({4, 1, 0});
    b->Args({9, 1, 0});
    for (int i = kFirstTonalOperator; i < static_cast<int>(operators().size()); ++i)
        b->Args({i, 1, 0});
    // Highlight recovery and the weighed channels (serial histograms) on one worker as well.
    for (int i = kFirstTonalOperator; i < static_cast<int>(operators().size()); ++i) {
        const std::string key = operators()[static_cast<std::size_t>(i)].key;
        if (key == "MP_calcPixelHighlightRecover" || key == "MP_calcPixelWeighedRGB") {
            b->Args({i, 0, 1});
            b->Args({i, 1, 1});
        }
    }
}
BENCHMARK(BM_ColourOperator)->Apply(operatorArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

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
    const std::vector<float> lut = makeCube(33);
    for (auto _ : state) {
        state.PauseTiming();
        im.dst = im.src;
        state.ResumeTiming();
        MP_calcLUTtoImage(W, H, 33, lut.data(), 0, im.dst.data());
        benchmark::ClobberMemory();
    }
    setBytes(state);
}
BENCHMARK(BM_LUT3DApply)->Unit(benchmark::kMillisecond)->UseRealTime();

double secondsOf(const std::string& command)
{
    const auto t0 = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0)
        return -1.0;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// ffmpeg reads the raw picture and runs lut3d (trilinear) with the same table; its time without
// the filter (decoding the raw file, process start) is measured once and taken off. Counters:
// engine and ffmpeg milliseconds and ffmpeg / engine.
void BM_LUT3DVersusFFmpeg(benchmark::State& state)
{
    if (std::system("ffmpeg -hide_banner -version > /dev/null 2>&1") != 0) {
        state.SkipWithError("ffmpeg is not installed");
        return;
    }
    Images& im = images();
    const std::vector<float> lut = makeCube(33);
    QTemporaryDir dir;
    const std::string raw = QDir(dir.path()).filePath(QStringLiteral("picture.raw")).toStdString();
    const std::string cube = QDir(dir.path()).filePath(QStringLiteral("table.cube")).toStdString();
    {
        std::FILE* f = std::fopen(raw.c_str(), "wb");
        std::fwrite(im.src.data(), sizeof(std::uint16_t), im.src.size(), f);  // little-endian rgb48
        std::fclose(f);
        std::FILE* c = std::fopen(cube.c_str(), "w");
        std::fprintf(c, "LUT_3D_SIZE 33\n");
        for (std::size_t i = 0; i < lut.size(); i += 3)
            std::fprintf(c, "%.6f %.6f %.6f\n", lut[i], lut[i + 1], lut[i + 2]);
        std::fclose(c);
    }
    const std::string input = "ffmpeg -v error -nostdin -f rawvideo -pix_fmt rgb48le -s " + std::to_string(W) + "x"
                              + std::to_string(H) + " -i '" + raw + "' ";
    const std::string withLut = input + "-vf \"lut3d=file='" + cube + "':interp=trilinear\" -f null -";
    const std::string without = input + "-vf null -f null -";
    const double base = secondsOf(without);
    double engineSum = 0.0, ffmpegSum = 0.0;
    for (auto _ : state) {
        im.dst = im.src;
        const auto t0 = std::chrono::steady_clock::now();
        MP_calcLUTtoImage(W, H, 33, lut.data(), 0, im.dst.data());
        const double engine = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const double ff = secondsOf(withLut) - base;
        if (ff < -base) {
            state.SkipWithError("ffmpeg failed");
            return;
        }
        engineSum += engine;
        ffmpegSum += ff;
        state.SetIterationTime(engine);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = engineSum / n * 1000.0;
    state.counters["ffmpeg_ms"] = ffmpegSum / n * 1000.0;
    state.counters["ffmpeg_per_engine"] = engineSum > 0.0 ? ffmpegSum / engineSum : 0.0;
}
BENCHMARK(BM_LUT3DVersusFFmpeg)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

// The re-exposure (one table lookup per channel) beside a plain copy of the same picture: the
// ratio shows what the table costs above moving the memory.
void BM_ReExposePicture(benchmark::State& state)
{
    Images& im = images();
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.8f;
    for (auto _ : state) {
        MP_ExecuteKernelOnCPU("MP_calcPixelReExposePicture", W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f,
                              1.0f);
        benchmark::ClobberMemory();
    }
    setBytes(state);
}
BENCHMARK(BM_ReExposePicture)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SyntheticExposePicture(benchmark::State& state)
{
    Images& im = images();
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.p[0][0] = 0.8f;
    for (auto _ : state) {
        MP_ExecuteKernelOnCPU("MP_calcPixelSyntheticExposePicture", W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1,
                              0.0f, 1.0f);
        benchmark::ClobberMemory();
    }
    setBytes(state);
}
BENCHMARK(BM_SyntheticExposePicture)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainCopy(benchmark::State& state)
{
    Images& im = images();
    for (auto _ : state) {
        std::memcpy(im.dst.data(), im.src.data(), im.src.size() * sizeof(std::uint16_t));
        benchmark::ClobberMemory();
    }
    setBytes(state);
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
