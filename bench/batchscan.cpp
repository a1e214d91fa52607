// The batch window's scan and automatic grouping of 90 JPEG files (30 brackets of three, 24
// megapixels each) until the rows are placed, beside ImageMagick making the same thumbnails, as a
// wall-time ratio, with one worker and with every core.
#include "BenchMainWindow.h"
#include "peers/PeerRatio.h"

#include "batch/HDRBatchWindow.h"
#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/LineEdit.h"

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <chrono>
#include <cstdio>

namespace {

// g_Window is set by main's callback before any benchmark runs. g_Folder points at a temporary
// folder that lives on main's stack for the whole run.
HDRMainWindow *g_Window = nullptr;
QTemporaryDir *g_Folder = nullptr;

// Bracket b, exposure e: blocks of the bracket's own pattern, brighter with e.
bool writeBrackets(const QString &folder)
{
    // 6000 × 4000 is 24 megapixels, and 200-pixel blocks give 30 × 20 = 600 blocks per picture.
    // Each exposure factor scales one base grey.
    constexpr int kWidth = 6000, kHeight = 4000, kBlock = 200;
    const float exposures[] = {0.6f, 1.0f, 1.4f};
    for (int b = 0; b < 30; ++b) {
        for (int e = 0; e < 3; ++e) {
            QImage picture(kWidth, kHeight, QImage::Format_RGB888);
            QPainter painter(&picture);
            for (int y = 0; y < kHeight; y += kBlock)
                for (int x = 0; x < kWidth; x += kBlock) {
                    // The hash mixes block column, block row and bracket number. All three
                    // exposures of a bracket therefore share a pattern, and the patterns differ
                    // between brackets.
                    const uint32_t h = uint32_t(x / kBlock) * 73856093u ^ uint32_t(y / kBlock) * 19349663u ^
                                       uint32_t(b + 1) * 83492791u;
                    // Bit 7 of the hash picks 170 or 60 as the base grey. For example, 170 × 1.4 =
                    // 238 and 60 × 0.6 = 36. The clamp keeps v at most 255.
                    const int v = std::min(255, int(((h >> 7) % 2 ? 170.0f : 60.0f) * exposures[e]));
                    painter.fillRect(x, y, kBlock, kBlock, QColor(v, v, v));
                }
            painter.end();
            // Names run from b00_0.jpg to b29_2.jpg, with the bracket padded to two digits. The
            // first failed save ends the writing with false, and main reports it.
            if (!picture.save(folder + QStringLiteral("/b%1_%2.jpg").arg(b, 2, 10, QLatin1Char('0')).arg(e), "JPG", 90))
                return false;
        }
    }
    return true;
}

double scanAndGroup(HDRBatchWindow *batch)
{
    // Clearing first makes the next setText differ from the text the window already holds, also on
    // the second iteration.
    batch->m_pSourceLineEdit->setText(QString());
    const auto t0 = std::chrono::steady_clock::now();
    batch->m_pSourceLineEdit->setText(g_Folder->path());
    // Events are handled in slices of at most 5 ms until the window clears m_bLoading. The time
    // therefore covers the scan, the grouping and the placing of the rows done through the event
    // loop.
    while (batch->m_bLoading)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // Previews are stopped after the clock is read, so their work is not counted.
    batch->stopPreviews();
    return seconds;
}

// ImageMagick 7's "magick mogrify", else ImageMagick 6's "mogrify"; empty when neither is there.
QStringList peerCommand()
{
    // findExecutable searches the PATH. ImageMagick 7 takes "mogrify" as its first argument.
    const QString magick = QStandardPaths::findExecutable(QStringLiteral("magick"));
    if (!magick.isEmpty())
        return {magick, QStringLiteral("mogrify")};
    const QString mogrify = QStandardPaths::findExecutable(QStringLiteral("mogrify"));
    return mogrify.isEmpty() ? QStringList() : QStringList{mogrify};
}

double runPeer(const QStringList &command, int workers)
{
    // The thumbnails go into a fresh folder that is removed when the function returns.
    // MAGICK_THREAD_LIMIT gives ImageMagick the same thread count as the engine.
    QTemporaryDir out;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MAGICK_THREAD_LIMIT"), QString::number(workers));
    // mid(1) drops the executable and keeps "mogrify" for the ImageMagick 7 form.
    QStringList args = command.mid(1);
    // jpeg:size lets the JPEG decoder read at a reduced size. -thumbnail fits each picture within
    // 320 × 240.
    args << QStringLiteral("-path") << out.path() << QStringLiteral("-define") << QStringLiteral("jpeg:size=320x240")
         << QStringLiteral("-thumbnail") << QStringLiteral("320x240");
    for (const QString &name : QDir(g_Folder->path()).entryList({QStringLiteral("*.jpg")}, QDir::Files))
        args << g_Folder->path() + QLatin1Char('/') + name;
    const auto t0 = std::chrono::steady_clock::now();
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(command.first(), args);
    // -1 waits with no time-out. The timer runs from before the start until the process exits.
    p.waitForFinished(-1);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Argument: workers (0 = every core).
void BM_BatchScanAutomatic(benchmark::State &state)
{
    // Argument 0 means QThread::idealThreadCount().
    const int workers = state.range(0) > 0 ? int(state.range(0)) : QThread::idealThreadCount();
    const QStringList peer = peerCommand();
    if (peer.isEmpty()) {
        state.SkipWithError("ImageMagick's mogrify is not installed");
        return;
    }
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    HDRBatchWindow *batch = g_Window->m_pBatchWindow;
    batch->show();
    batch->m_pMatchModeComboBox->setCurrentIndex(0);
    double ours = 0, theirs = 0;
    int rows = 0;
    // Both times are summed over the iterations. rows keeps the series count of the last
    // iteration.
    for (auto _ : state) {
        ours += scanAndGroup(batch);
        theirs += runPeer(peer, workers);
        rows = int(batch->m_aSeriesWidgets.size());
    }
    state.counters["rows"] = rows;
    MP_BenchPeerCounters(state, ours, theirs, "workers " + std::to_string(workers));
    batch->close();
}
// Arg(1) runs on one worker and Arg(0) on every core, each for two iterations in real time.
BENCHMARK(BM_BatchScanAutomatic)->Arg(1)->Arg(0)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // The folder lives until RunBenchmarksWithMainWindow returns.
    QTemporaryDir folder;
    g_Folder = &folder;
    return RunBenchmarksWithMainWindow(argc, argv, [](HDRMainWindow &window, const QString &) {
        g_Window = &window;
        // The 90 pictures are written once, before any benchmark. On failure the callback returns
        // 1.
        if (!g_Folder->isValid() || !writeBrackets(g_Folder->path())) {
            std::fprintf(stderr, "the brackets could not be written\n");
            return 1;
        }
        return 0;
    });
}
