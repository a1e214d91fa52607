// Opening pictures through the main window, from HDRMainWindow::loadExposureLatitude until the
// window has painted the result, for a 24-megapixel JPEG and a series of three 24-megapixel 16-bit
// TIFFs, beside FreeImage's bare decode of the same files in this process (the peer).
//
// BM_OpenJpeg24MP/<workers>: each iteration decodes the JPEG with FreeImage_Load (the peer) and
// opens it in the window (ours), alternating, so both see the same machine load; engine_per_peer
// is the open-to-shown time over the bare decode. Counters <step>_ms are the medians of the
// opening road's steps, from the marks the road leaves (engine/core/MP_StepTimes.h).
// The document of the last iteration is closed outside the timed part.

#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StepTimes.h"
#include "engine/core/MP_WarmUp.h"
#include "gui/Modal.h"
#include "mainwindow/HDRImagePreview.h"
#include "mainwindow/HDRMainWindow.h"
#include "peers/PeerRatio.h"
#include "BenchReference.h"

#include <FreeImage.h>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A smooth picture with a camera's grain, so the codecs cannot take shortcuts: at quality 90 the
// JPEG is about as large as a camera's (several MB), not a gradient that decodes unusually fast.
FIBITMAP *makeBitmap(int shade, bool wide)
{
    FIBITMAP *bitmap = wide ? FreeImage_AllocateT(FIT_RGB16, kWidth, kHeight) : FreeImage_Allocate(kWidth, kHeight, 24);
    std::uint32_t s = 12345u + std::uint32_t(shade);
    for (int y = 0; y < kHeight; ++y) {
        BYTE *line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < kWidth; ++x) {
            s = s * 1664525u + 1013904223u;
            const int v = (x * 9 + y * 7) & 0xffff;
            const int grain = int((s >> 16) & 31);
            if (wide) {
                auto *p = reinterpret_cast<FIRGB16 *>(line) + x;
                p->red = WORD(std::min(65535, (v >> 1) * shade / 32 + grain * 64));
                p->green = WORD(std::min(65535, (v >> 2) * shade / 32 + 9000 + grain * 32));
                p->blue = WORD(std::max(0, 65535 - v * shade / 64 - grain * 64));
            } else {
                line[x * 3 + FI_RGBA_RED] = BYTE(std::min(255, (v >> 8) + grain));
                line[x * 3 + FI_RGBA_GREEN] = BYTE(std::min(255, (v >> 9) + 30 + int((s >> 20) & 31)));
                line[x * 3 + FI_RGBA_BLUE] = BYTE(std::max(0, 255 - (v >> 8) - int((s >> 24) & 31)));
            }
        }
    }
    return bitmap;
}

const QString &jpegFile()
{
    static const QString path = [] {
        const QString p = folder().filePath(QStringLiteral("picture.jpg"));
        FIBITMAP *bitmap = makeBitmap(40, false);
        FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(p).constData(), 90);
        FreeImage_Unload(bitmap);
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
            FIBITMAP *bitmap = makeBitmap(shade, true);
            FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(p).constData(), TIFF_NONE);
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

// The bare decode of every file, as the program asks for it (JPEG: accurate, turned by EXIF).
double bareDecodeSeconds(const QStringList &files)
{
    return benchref::timed([&] {
        for (const QString &file : files) {
            const QByteArray name = QFile::encodeName(file);
            const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(name.constData(), 0);
            FIBITMAP *bitmap = FreeImage_Load(format, name.constData(),
                                              format == FIF_JPEG ? JPEG_ACCURATE | JPEG_EXIFROTATE : 0);
            benchmark::DoNotOptimize(bitmap);
            FreeImage_Unload(bitmap);
        }
    });
}

// Closes the document of the last open, answering no question (nothing is saved).
void closeDocument(HDRMainWindow &w)
{
    if (!w.m_pExposureSeries)
        return;
    GUI::SetModalHandler([](QDialog &dialog) { dialog.reject(); });
    w.newProject();
    GUI::SetModalHandler(nullptr);
    QApplication::processEvents();
}

// Argument 0: workers (0: every core).
void openToShownResult(benchmark::State &state, const QStringList &files)
{
    const int workers = benchref::workersOf(state.range(0), QThread::idealThreadCount());
    HDRMainWindow &w = window();
    MP_SettingsSetWorkersAndScreen(workers, MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight());
    std::map<std::string, std::vector<double>> steps;
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        closeDocument(w);
        theirs += bareDecodeSeconds(files);
        state.ResumeTiming();
        MP_StepTimesStart();
        const double open = benchref::timed([&] {
            w.loadExposureLatitude(files, true);
            // The result is on the screen once the view has painted it.
            if (HDRImagePreview *view = w.imagePreview())
                view->repaint();
            QApplication::processEvents();
            MP_StepTimesMark("paint");
        });
        for (const SStepTime &step : MP_StepTimesTake())
            steps[step.name].push_back(step.ms);
        ours += open;
        if (!w.m_pExposureSeries || w.m_pExposureSeries->GetExposureCount() < 1) {
            state.SkipWithError("the files did not load");
            break;
        }
    }
    MP_BenchPeerCounters(state, ours, theirs, "FreeImage_Load, workers " + std::to_string(workers));
    for (auto &[name, times] : steps)
        state.counters[name + "_ms"] = benchref::median(times);
    closeDocument(w);
}

void BM_OpenJpeg24MP(benchmark::State &state) { openToShownResult(state, {jpegFile()}); }
void BM_OpenTiffSeries3x24MP(benchmark::State &state) { openToShownResult(state, tiffFiles()); }

// The serial floor of the opening road's fresh memory: the blocks a 24 MP JPEG's open writes
// whole into memory the process has not used before (the decoder's 8-bit picture, the exposure's
// 16-bit pixels, the shown picture), each mapped in one call and written once on this thread.
// Argument 1 writes them again into the same memory: the difference is what fresh pages cost here.
void BM_OpenRoadFreshMemory(benchmark::State &state)
{
    const size_t pixels = size_t(kWidth) * kHeight;
    const size_t blocks[] = {pixels * 3, pixels * 6, pixels * 4};
    const bool reused = state.range(0) != 0;
    std::vector<void *> kept;
    if (reused)
        for (size_t bytes : blocks)
            kept.push_back(std::memset(std::malloc(bytes), 1, bytes));
    for (auto _ : state) {
        for (size_t i = 0; i < std::size(blocks); ++i) {
            void *p = reused ? kept[i] : std::malloc(blocks[i]);
            if (!reused)
                MP_PopulatePages(p, blocks[i]);
            std::memset(p, 2, blocks[i]);
            benchmark::DoNotOptimize(p);
            if (!reused)
                std::free(p);
        }
    }
    for (void *p : kept)
        std::free(p);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(blocks[0] + blocks[1] + blocks[2]));
}

BENCHMARK(BM_OpenJpeg24MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_OpenRoadFreshMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_OpenTiffSeries3x24MP)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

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
