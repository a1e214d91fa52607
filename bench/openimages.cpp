// Opening pictures through the main window, from HDRMainWindow::loadExposureLatitude until the
// window shows the result, for a 24-megapixel JPEG and a series of three 24-megapixel 16-bit
// TIFFs, beside FreeImage's bare decode of the same files. The counter "x_bare" is the time of
// one open divided by the time of the bare decode.

#include "document/ExposureSeries.h"
#include "mainwindow/HDRMainWindow.h"

#include <FreeImage.h>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A picture with detail everywhere, so the codecs cannot take shortcuts.
FIBITMAP *makeBitmap(int shade)
{
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(bitmap, y));
        for (int x = 0; x < kWidth; ++x) {
            row[x].red = WORD(((x * 7 + y) & 1023) * shade);
            row[x].green = WORD(((y * 5 + x) & 1023) * shade);
            row[x].blue = WORD((((x ^ y) * 3) & 1023) * shade);
        }
    }
    return bitmap;
}

const QString &jpegFile()
{
    static const QString path = [] {
        const QString p = folder().filePath(QStringLiteral("picture.jpg"));
        FIBITMAP *wide = makeBitmap(40);
        FIBITMAP *narrow = FreeImage_ConvertTo24Bits(wide);
        FreeImage_Save(FIF_JPEG, narrow, p.toUtf8().constData(), JPEG_QUALITYGOOD);
        FreeImage_Unload(narrow);
        FreeImage_Unload(wide);
        return p;
    }();
    return path;
}

const QStringList &tiffFiles()
{
    static const QStringList paths = [] {
        QStringList list;
        for (int shade : {16, 40, 63}) {
            const QString p = folder().filePath(QStringLiteral("exposure%1.tif").arg(shade));
            FIBITMAP *bitmap = makeBitmap(shade);
            FreeImage_Save(FIF_TIFF, bitmap, p.toUtf8().constData(), TIFF_NONE);
            FreeImage_Unload(bitmap);
            list << p;
        }
        return list;
    }();
    return paths;
}

HDRMainWindow &window()
{
    static HDRMainWindow *w = [] {
        auto *created = new HDRMainWindow(QString(), QString());
        created->show();
        QApplication::processEvents();
        return created;
    }();
    return *w;
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

double bareDecodeSeconds(const QStringList &files, int rounds)
{
    double best = 1e30;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (const QString &file : files) {
            const QByteArray name = file.toUtf8();
            FIBITMAP *bitmap = FreeImage_Load(FreeImage_GetFileType(name.constData(), 0), name.constData(),
                                              file.endsWith(QLatin1String(".jpg")) ? JPEG_ACCURATE : 0);
            benchmark::DoNotOptimize(bitmap);
            FreeImage_Unload(bitmap);
        }
        best = std::min(best, seconds(std::chrono::steady_clock::now() - start));
    }
    return best;
}

void openToFirstResult(benchmark::State &state, const QStringList &files)
{
    HDRMainWindow &w = window();
    const double bare = bareDecodeSeconds(files, 3);
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        w.loadExposureLatitude(files, true);
        QApplication::processEvents();
        total += seconds(std::chrono::steady_clock::now() - start);
        // Every file is decoded; the series of this edition keeps the first picture.
        if (!w.m_pExposureSeries || w.m_pExposureSeries->GetExposureCount() < 1)
            state.SkipWithError("the files did not load");
    }
    state.counters["bare_ms"] = bare * 1000.0;
    if (state.iterations() > 0)
        state.counters["x_bare"] = total / double(state.iterations()) / bare;
}

void BM_OpenJpeg24MP(benchmark::State &state) { openToFirstResult(state, {jpegFile()}); }
void BM_OpenTiffSeries3x24MP(benchmark::State &state) { openToFirstResult(state, tiffFiles()); }

void bareDecode(benchmark::State &state, const QStringList &files)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(bareDecodeSeconds(files, 1));
}

void BM_BareDecodeJpeg24MP(benchmark::State &state) { bareDecode(state, {jpegFile()}); }
void BM_BareDecodeTiffSeries3x24MP(benchmark::State &state) { bareDecode(state, tiffFiles()); }

BENCHMARK(BM_OpenJpeg24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_BareDecodeJpeg24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_OpenTiffSeries3x24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_BareDecodeTiffSeries3x24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window writes its settings into the per-user folder: keep them out of the real one.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    // As the program does: its folder is current, where "settings/" holds the system presets.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    FreeImage_Initialise(FALSE);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    FreeImage_DeInitialise();
    return 0;
}
