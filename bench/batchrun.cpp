// The batch run in post-processing mode: ten rows of three 24-megapixel 16-bit TIFF brackets,
// merged with "Durchschnitt", an empty preset and saved as 16-bit TIFF, beside ImageMagick's mean
// of the same three files and enfuse's fusion of them, as wall-time ratios, with one worker and
// with every core. A peer that is not installed skips its benchmark.
#include "BenchMainWindow.h"
#include "peers/PeerRatio.h"

#include "batch/HDRBatchWindow.h"
#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/LineEdit.h"
#include "postprocessing/PostProcessing.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtWidgets/QPushButton>

#include <FreeImage.h>

#include <chrono>
#include <cstdio>

namespace {

// Ten rows, three files each.
constexpr int kRows = 10;
// Both are set in main. The folder object lives in main's scope, so it stays for every benchmark.
HDRMainWindow *g_Window = nullptr;
QTemporaryDir *g_Folder = nullptr;

// Row r, exposure e: blocks of the row's own pattern, brighter with e; LZW keeps the files small.
bool writeBrackets(const QString &folder)
{
    // Blocks are 200 pixels square. The three factors scale the same pattern into a dark, a middle
    // and a bright exposure.
    constexpr int kWidth = 6000, kHeight = 4000, kBlock = 200;
    const float exposures[] = {0.5f, 1.0f, 1.8f};
    for (int r = 0; r < kRows; ++r) {
        for (int e = 0; e < 3; ++e) {
            FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, kWidth, kHeight);
            if (!bitmap)
                return false;
            for (int y = 0; y < kHeight; ++y) {
                auto *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(bitmap, y));
                for (int x = 0; x < kWidth; ++x) {
                    // The hash of the block's column, row and picture row picks one of two levels
                    // by bit 7: 30000 or 9000, times the exposure and capped at 65535. For
                    // example, 9000 * 0.5 = 4500 and 30000 * 1.8 = 54000.
                    const uint32_t h = uint32_t(x / kBlock) * 73856093u ^ uint32_t(y / kBlock) * 19349663u ^
                                       uint32_t(r + 1) * 83492791u;
                    const auto v = WORD(std::min(65535.0f, ((h >> 7) % 2 ? 30000.0f : 9000.0f) * exposures[e]));
                    // Green is 0.9 and blue 0.8 of red.
                    line[x] = FIRGB16{v, WORD(v * 0.9f), WORD(v * 0.8f)};
                }
            }
            // Names such as r03_1.tif. The two-digit row keeps name order equal to row order,
            // which rowsOfFiles depends on to group each row's three files.
            const QByteArray path =
                QFile::encodeName(folder + QStringLiteral("/r%1_%2.tif").arg(r, 2, 10, QLatin1Char('0')).arg(e));
            const bool saved = FreeImage_Save(FIF_TIFF, bitmap, path.constData(), TIFF_LZW);
            FreeImage_Unload(bitmap);
            if (!saved)
                return false;
        }
    }
    return true;
}

// The three files of each row, in name order.
QList<QStringList> rowsOfFiles()
{
    const QStringList names = QDir(g_Folder->path()).entryList({QStringLiteral("*.tif")}, QDir::Files, QDir::Name);
    QList<QStringList> rows;
    // Only whole groups of three are taken; one or two leftover files are dropped.
    for (int i = 0; i + 2 < names.size(); i += 3) {
        QStringList row;
        for (int k = 0; k < 3; ++k)
            row << g_Folder->path() + QLatin1Char('/') + names[i + k];
        rows << row;
    }
    return rows;
}

// Scans into rows of three (untimed), then times the run from "Starten" to its end.
double runOurs(HDRBatchWindow *batch)
{
    QTemporaryDir out;
    // Clearing the source first makes the folder set below differ from the current text on every
    // run.
    batch->m_pSourceLineEdit->setText(QString());
    batch->m_pMatchModeComboBox->setCurrentIndex(batch->m_pMatchModeComboBox->findData(3));
    batch->m_pOperatorComboBox->setCurrentIndex(batch->m_pOperatorComboBox->findText(QStringLiteral("Durchschnitt")));
    batch->m_pFormatComboBox->setCurrentIndex(batch->m_pFormatComboBox->findData(QStringLiteral(".tiff")));
    batch->m_pTargetLineEdit->setText(out.path());
    batch->m_pSourceLineEdit->setText(g_Folder->path());
    // Waits in 5 ms slices of event processing until loading and previews are done; this setup is
    // not timed.
    while (batch->m_bLoading || !batch->m_bPreviewsDone)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // An empty preset: the post-processing keeps the merge.
    HDRPresetGroupBox *box = batch->m_pPresetsDock->m_vecPresetGroupBoxes[std::size_t(g_iBatchPresetIndex)];
    CPostProcessing empty;
    CPostProcessing *preset = box->m_pPostProcessing;
    box->m_pPostProcessing = &empty;
    // Timing runs from the start click until both the run and its progress thread are gone.
    const auto t0 = std::chrono::steady_clock::now();
    batch->startClicked();
    while (batch->isRunning() || batch->m_pProgressThread)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    box->m_pPostProcessing = preset;
    return seconds;
}

double runPeer(const QString &program, int workers, bool magick)
{
    QTemporaryDir out;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The ImageMagick and OpenMP thread limits get the same worker count as the batch run.
    env.insert(QStringLiteral("MAGICK_THREAD_LIMIT"), QString::number(workers));
    env.insert(QStringLiteral("OMP_NUM_THREADS"), QString::number(workers));
    const QList<QStringList> rows = rowsOfFiles();
    // The peer's time includes starting one process per row.
    const auto t0 = std::chrono::steady_clock::now();
    for (int r = 0; r < rows.size(); ++r) {
        const QString target = out.path() + QStringLiteral("/out%1.tif").arg(r);
        QStringList args;
        // ImageMagick takes the inputs first and the target last; enfuse takes the target after -o
        // and then the inputs.
        if (magick)
            args << rows[r] << QStringLiteral("-evaluate-sequence") << QStringLiteral("mean") << target;
        else
            args << QStringLiteral("-o") << target << rows[r];
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program, args);
        p.waitForFinished(-1);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Arguments: workers (0 = every core), peer (0 ImageMagick, 1 enfuse).
void BM_BatchRunPostProcessing(benchmark::State &state)
{
    // An argument of 0 means one worker per ideal thread.
    const int workers = state.range(0) > 0 ? int(state.range(0)) : QThread::idealThreadCount();
    const bool magick = state.range(1) == 0;
    // The peer is looked up on the executable search path. Without it the benchmark skips before
    // touching the window.
    const QString program = QStandardPaths::findExecutable(magick ? QStringLiteral("magick") : QStringLiteral("enfuse"));
    if (program.isEmpty()) {
        state.SkipWithError(magick ? "ImageMagick's magick is not installed" : "enfuse is not installed");
        return;
    }
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    HDRBatchWindow *batch = g_Window->m_pBatchWindow;
    batch->setBrowserMode(false);
    batch->setFusionMode(false);
    batch->show();
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        // Each iteration runs the batch and then the peer, summing their wall times for the ratio.
        ours += runOurs(batch);
        theirs += runPeer(program, workers, magick);
    }
    MP_BenchPeerCounters(state, ours, theirs,
                         std::string(magick ? "magick" : "enfuse") + ", workers " + std::to_string(workers));
    batch->close();
}
// Four runs: one worker and every core, for each peer.
BENCHMARK(BM_BatchRunPostProcessing)
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // The folder lives in main's scope, so the brackets stay on disk for all benchmarks and are
    // removed at exit.
    QTemporaryDir folder;
    g_Folder = &folder;
    // The callback gets the window, stores it, and writes the brackets once before any benchmark.
    // It returns 1 when the folder is invalid or a file cannot be written.
    return RunBenchmarksWithMainWindow(argc, argv, [](HDRMainWindow &window, const QString &) {
        g_Window = &window;
        if (!g_Folder->isValid() || !writeBrackets(g_Folder->path())) {
            std::fprintf(stderr, "the brackets could not be written\n");
            return 1;
        }
        return 0;
    });
}
