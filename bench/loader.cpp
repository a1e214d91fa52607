// Loading a 24-megapixel 16-bit TIFF and a JPEG into 16-bit full-size and preview buffers, against
// FreeImage's bare decode of the same files. The counter "convert/decode" is the time spent after
// decoding (conversion and preview) over the decode time; "out/in" the decoder program's read over
// the in-process one.

#include "document/ConvertFiBitmap.h"
#include "document/ImageLoader.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/image/MP_Resample.h"
#include "gui/OutOfProcessDecode.h"

#include <FreeImage.h>
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include <malloc.h>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

struct SFiles {
    QTemporaryDir dir;
    QString tiff;
    QString jpeg;

    SFiles()
    {
        tiff = dir.path() + QStringLiteral("/Reihe 24 MP.tif");
        jpeg = dir.path() + QStringLiteral("/Reihe 24 MP.jpg");
        FIBITMAP *b16 = FreeImage_AllocateT(FIT_RGB16, kWidth, kHeight);
        FIBITMAP *b8 = FreeImage_Allocate(kWidth, kHeight, 24);
        std::uint32_t s = 12345;
        for (int y = 0; y < kHeight; ++y) {
            auto *row16 = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b16, y));
            BYTE *row8 = FreeImage_GetScanLine(b8, y);
            for (int x = 0; x < kWidth; ++x) {
                s = s * 1664525u + 1013904223u;
                // A smooth picture with some noise, as a photograph has.
                const auto v = std::uint16_t((x * 9 + y * 7) + (s >> 26));
                row16[x].red = v;
                row16[x].green = std::uint16_t(v / 2 + 9000);
                row16[x].blue = std::uint16_t(65535 - v);
                // The grain of a camera picture: at quality 90 the JPEG is about 7 MB, as a
                // camera's is, not a few hundred kB of smooth gradient that decodes unusually fast.
                row8[x * 3 + 0] = BYTE(std::min(255, (v >> 8) + int((s >> 16) & 31)));
                row8[x * 3 + 1] = BYTE(std::min(255, (v >> 9) + 30 + int((s >> 20) & 31)));
                row8[x * 3 + 2] = BYTE(std::max(0, 255 - (v >> 8) - int((s >> 24) & 31)));
            }
        }
        FreeImage_Save(FIF_TIFF, b16, QFile::encodeName(tiff).constData(), TIFF_NONE);
        FreeImage_Save(FIF_JPEG, b8, QFile::encodeName(jpeg).constData(), 90);
        FreeImage_Unload(b16);
        FreeImage_Unload(b8);
    }
};

SFiles &files()
{
    static SFiles f;
    return f;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : 0.5 * (v[v.size() / 2 - 1] + v[v.size() / 2]);
}

double secondsSince(std::chrono::steady_clock::time_point t)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

void runBareDecode(benchmark::State &state, const QString &path, FREE_IMAGE_FORMAT fif, int flags)
{
    const QByteArray name = QFile::encodeName(path);
    for (auto _ : state) {
        FIBITMAP *b = FreeImage_Load(fif, name.constData(), flags);
        // A decode that fails is fast and measures nothing.
        if (!b || FreeImage_GetWidth(b) != unsigned(kWidth) || FreeImage_GetHeight(b) != unsigned(kHeight)) {
            FreeImage_Unload(b);
            state.SkipWithError("FreeImage_Load did not decode the picture");
            return;
        }
        benchmark::DoNotOptimize(b);
        FreeImage_Unload(b);
    }
    // The file read and the decoded picture written.
    const std::int64_t decoded = std::int64_t(kWidth) * kHeight * (FreeImage_GetFIFFromFilename(name.constData()) == FIF_JPEG ? 3 : 6);
    state.SetBytesProcessed(state.iterations() * (QFile(path).size() + decoded));
}

// The loader's decode, then the conversion into the full-size buffer and the resampled preview.
void runLoad(benchmark::State &state, const QString &path)
{
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 0, 0);
    std::vector<std::uint16_t> full(std::size_t(kWidth) * kHeight * 3);
    float pw = 0, ph = 0, scale = 0;
    MP_CalcSizeForMegapixels(float(kWidth), float(kHeight), 1.0f, &pw, &ph, &scale);
    std::vector<std::uint16_t> preview(std::size_t(pw) * std::size_t(ph) * 3);
    double decode = 0, convert = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        CImageLoader loader;
        loader.AddFile(path, true);
        loader.Run();
        FIBITMAP *b = loader.m_Results.value(0);
        decode += secondsSince(t0);
        if (!b) {
            state.SkipWithError("the loader did not decode the picture");
            return;
        }
        auto t1 = std::chrono::steady_clock::now();
        ConvertFiBitmapToRGB48(b, full.data(), true);
        FreeImage_Unload(b);
        MP_MT_ResampleRGB16(pw, ph, pw, float(kWidth), float(kHeight), 0, 0, float(kWidth), float(kHeight), full.data(),
                            preview.data());
        convert += secondsSince(t1);
    }
    state.counters["convert/decode"] = decode > 0 ? convert / decode : 0;
}

// The decoder program's read of a file against FreeImage_Load of it in this process, alternating
// run by run, each bitmap unloaded before the next read. Argument 0: glibc's default allocator
// (FreeImage_Load's bitmap on fresh pages every time); 1: the program's allocator set-up
// (MP_ConfigureAllocator: freed bitmaps stay warm in the heap). A large picture of the decoder
// stays in the block it was decoded in, kept mapped on both sides, under either set-up.
// "out/in" is the median of the paired ratios; in_ms and out_ms the medians of the times.
void runOutOfProcessVsInProcess(benchmark::State &state, const QString &path, FREE_IMAGE_FORMAT fif, int flags)
{
    const bool programAllocator = state.range(0) != 0;
    if (programAllocator)
        MP_ConfigureAllocator();
    state.SetLabel(programAllocator ? "program allocator" : "glibc defaults");
    const QByteArray name = QFile::encodeName(path);
    std::vector<double> in, out, ratios;
    {
        // Both sides must give the same picture, or the ratio means nothing.
        FIBITMAP *a = FreeImage_Load(fif, name.constData(), flags);
        FIBITMAP *b = DecodeOutOfProcess(path, fif, flags);
        const bool same = a && b && FreeImage_GetPitch(a) == FreeImage_GetPitch(b) &&
                          FreeImage_GetHeight(a) == FreeImage_GetHeight(b) &&
                          std::memcmp(FreeImage_GetBits(a), FreeImage_GetBits(b),
                                      std::size_t(FreeImage_GetPitch(a)) * FreeImage_GetHeight(a)) == 0;
        FreeImage_Unload(a);
        FreeImage_Unload(b);
        if (!same) {
            state.SkipWithError("the decoder program's picture differs from FreeImage_Load's");
            return;
        }
    }
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        FIBITMAP *a = FreeImage_Load(fif, name.constData(), flags);
        in.push_back(secondsSince(t0));
        FreeImage_Unload(a);
        auto t1 = std::chrono::steady_clock::now();
        FIBITMAP *b = DecodeOutOfProcess(path, fif, flags);
        out.push_back(secondsSince(t1));
        if (!a || !b)
            state.SkipWithError("a decode read nothing");
        FreeImage_Unload(b);
        ratios.push_back(out.back() / in.back());
    }
    if (programAllocator) {
        // Back to glibc's defaults for the benchmarks after this one.
        mallopt(M_MMAP_MAX, 65536);
        mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    }
    state.counters["in_ms"] = median(in) * 1000.0;
    state.counters["out_ms"] = median(out) * 1000.0;
    state.counters["out/in"] = median(ratios);
}

void BM_TiffOutOfProcessVsInProcess(benchmark::State &state)
{
    runOutOfProcessVsInProcess(state, files().tiff, FIF_TIFF, 0);
}
BENCHMARK(BM_TiffOutOfProcessVsInProcess)->Arg(0)->Arg(1)->Iterations(15)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_JpegOutOfProcessVsInProcess(benchmark::State &state)
{
    runOutOfProcessVsInProcess(state, files().jpeg, FIF_JPEG, JPEG_ACCURATE | JPEG_EXIFROTATE);
}
BENCHMARK(BM_JpegOutOfProcessVsInProcess)->Arg(0)->Arg(1)->Iterations(15)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TiffBareDecode(benchmark::State &state) { runBareDecode(state, files().tiff, FIF_TIFF, 0); }
BENCHMARK(BM_TiffBareDecode)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TiffLoadTo16Bit(benchmark::State &state) { runLoad(state, files().tiff); }
BENCHMARK(BM_TiffLoadTo16Bit)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_JpegBareDecode(benchmark::State &state) { runBareDecode(state, files().jpeg, FIF_JPEG, JPEG_ACCURATE | JPEG_EXIFROTATE); }
BENCHMARK(BM_JpegBareDecode)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_JpegLoadTo16Bit(benchmark::State &state) { runLoad(state, files().jpeg); }
BENCHMARK(BM_JpegLoadTo16Bit)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // The engine transfers run on the task pool from the application's thread.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
