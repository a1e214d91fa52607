// The image writer on a 24-megapixel 16-bit picture beside FreeImage's bare save of the same,
// already filled bitmap: "ratio" is writer time / bare save time, so the conversion, the bottom-up
// fill and the thumbnail show as the part above 1.
#include "bench/BenchMainWindow.h"
#include "engine/core/MP_Buffers.h"
#include "engine/image/MP_FreeImageTransfer.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/ImageFileWriterDetail.h"

#include <FreeImage.h>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// Both globals are set by the callback in main; run() calls through g_pWindow and writes its files
// under g_strFolder.
HDRMainWindow *g_pWindow = nullptr;
QString g_strFolder;

// Built once. Each value is x * 8 + y * 4 plus the top 6 bits of a linear congruential sequence,
// and all three channels of a pixel share the same x and y. The largest value is 5999 * 8 + 3999 *
// 4 + 63 = 64,051, so nothing wraps.
const std::vector<std::uint16_t> &picture()
{
    static const std::vector<std::uint16_t> pixels = [] {
        std::vector<std::uint16_t> p(std::size_t(kWidth) * kHeight * 3);
        std::uint32_t seed = 12345;
        for (std::size_t i = 0; i < p.size(); ++i) {
            seed = seed * 1664525u + 1013904223u;
            const std::size_t px = i / 3;
            // A smooth picture with a little noise, as photographs are.
            p[i] = std::uint16_t((px % kWidth) * 8 + (px / kWidth) * 4 + (seed >> 26));
        }
        return p;
    }();
    return pixels;
}

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Times the writer's full path against FreeImage_Save of a bitmap that is filled once before the
// loop. The FreeImage type follows the format's depth: e8 gives a 24-bit FIT_BITMAP, e16 gives
// FIT_RGB16, and any other depth gives FIT_RGBF.
void run(benchmark::State &state, const char *ending, const SImageFormatSettings &settings)
{
    const QString path = g_strFolder + QStringLiteral("/bench") + QLatin1String(ending);
    const ImageWriter::SFormat *format = ImageWriter::FormatOf(path);
    const auto &pixels = picture();
    const FREE_IMAGE_TYPE type = format->depth == ImageWriter::EDepth::e8
                                     ? FIT_BITMAP
                                     : (format->depth == ImageWriter::EDepth::e16 ? FIT_RGB16 : FIT_RGBF);
    FIBITMAP *filled = FreeImage_AllocateT(type, kWidth, kHeight, type == FIT_BITMAP ? 24 : 0);
    if (type == FIT_BITMAP)
        ImageWriter::Fill8(filled, pixels.data(), kWidth, kHeight, false);
    else if (type == FIT_RGB16)
        ImageWriter::Fill16(filled, pixels.data(), kWidth, kHeight, false);
    else
        MP_MT_ConvertRGB16ToFIBitmapFloat(kWidth, kHeight, filled, pixels.data());
    // The bare save takes its flags from the writer's own SaveFlags for the same settings and
    // quality 100.
    const int flags = ImageWriter::SaveFlags(*format, settings, 100);
    // The bare file gets its name through WrittenPath, from a different stem than the writer's
    // path.
    const QByteArray bare =
        QFile::encodeName(ImageWriter::WrittenPath(g_strFolder + QStringLiteral("/bare") + QLatin1String(ending), *format));
    double writer = 0.0, plain = 0.0;
    // Each iteration runs the writer and then the bare save. Only the writer's time becomes the
    // iteration time, while both times are summed for the counters.
    for (auto _ : state) {
        auto t = std::chrono::steady_clock::now();
        g_pWindow->writeImageFile(settings, path, pixels.data(), 100, false, nullptr, kWidth, kHeight, nullptr);
        const double w = seconds(t);
        t = std::chrono::steady_clock::now();
        FreeImage_Save(FREE_IMAGE_FORMAT(format->fif), filled, bare.constData(), flags);
        const double b = seconds(t);
        writer += w;
        plain += b;
        state.SetIterationTime(w);
    }
    FreeImage_Unload(filled);
    // bare_s is the mean bare save time. ratio is total writer time over total bare time: 3.0 s
    // against 2.0 s gives 1.5. The ratio stays 0 if no bare time was measured.
    state.counters["bare_s"] = plain / double(state.iterations());
    state.counters["ratio"] = plain > 0.0 ? writer / plain : 0.0;
}

// The compression code is the settings' own value, passed to run() unchanged.
void BM_Write16BitTiffLzw(benchmark::State &state)
{
    SImageFormatSettings s;
    s.iTiffCompression = 3;
    run(state, ".tiff", s);
}
void BM_Write16BitPngLevel6(benchmark::State &state)
{
    SImageFormatSettings s;
    s.iPngCompression = 2;
    run(state, ".png", s);
}
// JPEG and EXR run with default settings; their depth comes from FormatOf on the path's ending.
void BM_WriteJpeg(benchmark::State &state) { run(state, ".jpg", SImageFormatSettings()); }
void BM_WriteExr(benchmark::State &state) { run(state, ".exr", SImageFormatSettings()); }

// The save alone through the writer's file path (a QSaveFile behind FreeImage's handle calls).
void BM_FiSaveJpegFilled(benchmark::State &state)
{
    const auto &pixels = picture();
    FIBITMAP *filled = FreeImage_AllocateT(FIT_BITMAP, kWidth, kHeight, 24);
    ImageWriter::Fill8(filled, pixels.data(), kWidth, kHeight, false);
    // The quality flag is built the way the writer builds it, from 100 and the default JPEG
    // quality.
    const int flags = ImageWriter::JpegQuality(100, SImageFormatSettings().fJpegQuality);
    for (auto _ : state)
        benchmark::DoNotOptimize(HDRMainWindow::fiSave(FIF_JPEG, filled, g_strFolder + QStringLiteral("/fi.jpg"), flags));
    FreeImage_Unload(filled);
}
// Times only the 8-bit fill into one reused bitmap.
void BM_Fill8(benchmark::State &state)
{
    const auto &pixels = picture();
    FIBITMAP *filled = FreeImage_AllocateT(FIT_BITMAP, kWidth, kHeight, 24);
    for (auto _ : state)
        ImageWriter::Fill8(filled, pixels.data(), kWidth, kHeight, false);
    FreeImage_Unload(filled);
}
BENCHMARK(BM_FiSaveJpegFilled)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Fill8)->Unit(benchmark::kMillisecond)->Iterations(2);

// With UseManualTime the reported time is the writer's alone, as run() sets it, over two
// iterations each.
BENCHMARK(BM_Write16BitTiffLzw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Write16BitPngLevel6)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_WriteJpeg)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_WriteExr)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    // As the program starts: freed bitmaps stay in the heap, so each save does not fault in
    // fresh pages for its bitmap.
    MP_ConfigureAllocator();
    // The callback stores the window and the home folder for run() and returns 0.
    return RunBenchmarksWithMainWindow(argc, argv, [](HDRMainWindow &window, const QString &home) {
        g_pWindow = &window;
        g_strFolder = home;
        return 0;
    });
}
