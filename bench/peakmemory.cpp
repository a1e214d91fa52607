// Peak memory of opening a 24-megapixel 16-bit picture in the main window and running a
// 5-operator stack on it at full size, beside the picture itself (6 bytes per pixel). Peak RSS
// only grows within a process, so every measurement runs the scenario in a fresh child: this
// executable started again with "--scenario <file> <workers>". The child prints one line per
// step (resident, peak, heap in use, in MB) and a last line "peak_kb <n>".
//
// Counter "x_picture" is the child's peak divided by the picture's own size.
//   bench_peakmemory --benchmark_filter=PeakMemory
//   bench_peakmemory --keep-picture picture.tif; bench_peakmemory --scenario picture.tif 8 1

#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Startup.h"
#include "mainwindow/HDRMainWindow.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessing.h"

#include <FreeImage.h>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr double kPictureBytes = double(kWidth) * kHeight * 6;

// "VmRSS" or "VmHWM" of this process in kB.
long statusKb(const char *field)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

void printStep(const char *step)
{
    const struct mallinfo2 info = mallinfo2();
    std::printf("%-34s rss %7.1f  peak %7.1f  heap-in-use %7.1f  heap-free %7.1f\n", step,
                double(statusKb("VmRSS")) / 1024.0, double(statusKb("VmHWM")) / 1024.0,
                double(info.uordblks) / 1048576.0, double(info.fordblks) / 1048576.0);
    std::fflush(stdout);
}

int runScenario(int argc, char **argv, const QString &picture, int workers, bool fullSize)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    MP_UI_Init("/textures/", workers, 1920, 1080);
    FreeImage_Initialise(FALSE);
    printStep("start");
    auto window = std::make_unique<HDRMainWindow>(QString(), QString());
    window->show();
    QApplication::processEvents();
    // Full size: the stack runs on the whole picture rather than on the working-size preview.
    COptions::instance()->m_bPreviewMode = !fullSize;
    COptions::instance()->m_bRealtimeMode = true;
    printStep("window shown");
    window->loadExposureLatitude({picture}, true);
    QApplication::processEvents();
    if (!window->m_pExposureSeries || window->m_pExposureSeries->GetExposureCount() < 1) {
        std::fprintf(stderr, "the picture did not load\n");
        return 1;
    }
    printStep("picture opened");

    CPostProcessing stack;
    stack.SetFilePath(QStringLiteral(MP_SOURCE_DIR "/resources/settings/tavrelpp_v3_natural_01.ini"));
    stack.Load();
    stack.AppendOperatorsFrom(QStringLiteral(MP_SOURCE_DIR "/resources/settings/tavrelpp_v3_architecture_01.ini"));
    window->postProcessingDock()->applyPostProcessing(&stack);
    window->m_pCurrentPostProcessing = &stack;
    stack.m_bChanged = true;
    window->updateCurrentPostProcessing();
    QApplication::processEvents();
    printStep("5-operator stack run");
    std::printf("operators %d\n", int(stack.m_vecOperators.size()));
    std::printf("peak_kb %ld\n", statusKb("VmHWM"));
    std::fflush(stdout);
    window->m_pCurrentPostProcessing = nullptr;
    // The peak is taken: leave without the teardown's cost.
    std::_Exit(0);
}

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A 16-bit TIFF with detail everywhere.
const QString &pictureFile()
{
    static const QString path = [] {
        const QString p = folder().filePath(QStringLiteral("picture.tif"));
        FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y) {
            auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(bitmap, y));
            for (int x = 0; x < kWidth; ++x) {
                row[x].red = WORD(((x * 7 + y) & 1023) * 40);
                row[x].green = WORD(((y * 5 + x) & 1023) * 40);
                row[x].blue = WORD((((x ^ y) * 3) & 1023) * 40);
            }
        }
        FreeImage_Save(FIF_TIFF, bitmap, p.toUtf8().constData(), TIFF_NONE);
        FreeImage_Unload(bitmap);
        return p;
    }();
    return path;
}

void BM_PeakMemoryOpenAndStack(benchmark::State &state)
{
    const QString picture = pictureFile();
    double peakKb = 0.0;
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--scenario"), picture, QString::number(state.range(0)),
                     QString::number(state.range(1))});
        if (!child.waitForFinished(300000) || child.exitCode() != 0) {
            state.SkipWithError("the scenario failed");
            return;
        }
        const QByteArray table = child.readAllStandardOutput();
        // The step table goes to stderr, beside the benchmark's own lines.
        std::fprintf(stderr, "workers %d, full size %d\n%s", int(state.range(0)), int(state.range(1)),
                     table.constData());
        for (const QByteArray &line : table.split('\n'))
            if (line.startsWith("peak_kb "))
                peakKb = line.mid(8).toDouble();
    }
    state.counters["peak_MB"] = peakKb / 1024.0;
    state.counters["picture_MB"] = kPictureBytes / 1048576.0;
    state.counters["x_picture"] = peakKb * 1024.0 / kPictureBytes;
}

// Arguments: workers, and 1 for the full-size mode (0: the working-size preview mode, the default).
BENCHMARK(BM_PeakMemoryOpenAndStack)
    ->ArgNames({"workers", "full"})
    ->Args({1, 1})
    ->Args({8, 1})
    ->Args({1, 0})
    ->Args({8, 0})
   ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--scenario") == 0)
        return runScenario(argc, argv, QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]) != 0);
    QCoreApplication app(argc, argv);
    FreeImage_Initialise(FALSE);
    // "--keep-picture <path>": copies the generated picture there, for runs of the scenario alone.
    if (argc == 3 && std::strcmp(argv[1], "--keep-picture") == 0)
        return QFile::copy(pictureFile(), QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    FreeImage_DeInitialise();
    return 0;
}
