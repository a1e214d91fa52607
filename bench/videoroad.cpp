// The main window's video save on a 10-second 1920 x 1080 25 fps clip, with the empty stack and with
// one colour operator (the negative), beside ffmpeg negating and encoding the same clip ("ratio" is
// our time over ffmpeg's); and the per-frame worker alone on a 24-megapixel frame beside a plain
// copy of the same bytes.
#include "bench/BenchMainWindow.h"
#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "mainwindow/HDRMainWindow.h"
#include "postprocessing/PPTypes.h"
#include "postprocessing/PostProcessing.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Ten seconds at 25 fps, matching the clip generated in clip(); fps is computed from this count.
constexpr int kFrames = 250;

// Both are set by main's callback before any benchmark runs. clip() reads the folder on its first
// call.
HDRMainWindow *g_pWindow = nullptr;
QString g_strFolder;

QString runFFmpeg(const QStringList &arguments)
{
    // The program is looked up on PATH. The call waits for it to exit with no time limit.
    QProcess ffmpeg;
    ffmpeg.start(QStandardPaths::findExecutable("ffmpeg"), arguments);
    ffmpeg.waitForFinished(-1);
    return QString();
}

const QString &clip()
{
    // The clip is generated once per process, on first use, in the folder known at that moment.
    // Later calls return the same path without running ffmpeg.
    static const QString path = [] {
        const QString p = g_strFolder + "/hd.mp4";
        runFFmpeg({"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=25:duration=10", "-f", "lavfi",
                   "-i", "sine=duration=10", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a",
                   "aac", "-shortest", p});
        return p;
    }();
    return path;
}

// Times one whole ffmpeg run in wall seconds: decode, negate, encode and copy audio. Process
// start-up is included.
double peerNegate()
{
    QElapsedTimer timer;
    timer.start();
    runFFmpeg({"-v", "quiet", "-y", "-i", clip(), "-vf", "negate", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-crf",
               "23", "-c:a", "copy", g_strFolder + "/peer.mp4"});
    return double(timer.nsecsElapsed()) * 1e-9;
}

// The clip as the document, in the post-processing stage.
bool loadClip()
{
    // Reloads only when no series is loaded or a different file is, so repeat calls reuse the
    // loaded clip.
    if (!g_pWindow->m_pExposureSeries || g_pWindow->m_strVideoFilePath != clip())
        g_pWindow->loadVideo(clip(), true);
    // Enters the post-processing stage only if it is not already checked, because triggering it
    // again would toggle it.
    if (g_pWindow->postProcessingAct && !g_pWindow->postProcessingAct->isChecked())
        g_pWindow->postProcessingAct->trigger();
    return g_pWindow->m_pExposureSeries != nullptr;
}

// Replaces the whole operator stack with either nothing or the single negative operator, then
// marks it changed. With no current post-processing it does nothing.
void setNegative(bool on)
{
    CPostProcessing *pp = g_pWindow->m_pCurrentPostProcessing;
    if (!pp)
        return;
    pp->m_vecOperators.clear();
    if (on) {
        SPPOperator op;
        op.Kernel = QStringLiteral("MP_calcPixelNegative");
        op.uiID = PPOperatorId(op.Kernel);
        op.Name = QStringLiteral("Negativ");
        op.eType = ePPOT_COLOR;
        op.bActive = true;
        SPPParameter combo;
        combo.eType = eCOMBO;
        combo.fValues[1] = 100.0f;
        SPPParameter geometry;
        geometry.eType = eGEO;
        op.Parameters << combo << geometry;
        pp->m_vecOperators.push_back(op);
    }
    pp->m_bChanged = true;
}

void saveRoad(benchmark::State &state, bool negative)
{
    if (!loadClip()) {
        state.SkipWithError("the clip did not load");
        return;
    }
    setNegative(negative);
    // ffmpeg is timed once per benchmark, outside the loop. Every iteration's ratio divides by
    // that one time.
    const double peer = peerNegate();
    for (auto _ : state) {
        const QString out = g_strFolder + "/ours.mp4";
        // The old output is deleted first, so the exists check below proves this pass wrote the
        // file.
        QFile::remove(out);
        QElapsedTimer timer;
        timer.start();
        g_pWindow->saveVideo(out);
        const double seconds = double(timer.nsecsElapsed()) * 1e-9;
        if (!QFile::exists(out)) {
            state.SkipWithError("no video was written");
            break;
        }
        // Manual time, as registered with UseManualTime. Only the save is timed, not the removal
        // or the check.
        state.SetIterationTime(seconds);
        // For example, 250 frames saved in 5 s give 50 fps. Against a peer time of 4 s the ratio
        // is 1.25.
        state.counters["fps"] = kFrames / seconds;
        state.counters["ratio"] = seconds / peer;
    }
    // Leaves the stack empty for whichever benchmark runs next.
    setNegative(false);
}

void BM_SaveRoadEmptyStack(benchmark::State &state) { saveRoad(state, false); }
// One iteration, because each save encodes the whole clip.
BENCHMARK(BM_SaveRoadEmptyStack)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_SaveRoadNegative(benchmark::State &state) { saveRoad(state, true); }
BENCHMARK(BM_SaveRoadNegative)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// ---- The worker alone on 6000 x 4000 ----

constexpr int kW = 6000, kH = 4000;

// Gives the series and one master exposure full and preview sizes of 6000 x 4000 and allocates
// both. The master is added to the series' exposure list.
struct SBigSeries {
    std::unique_ptr<CExposureSeries> series = std::make_unique<CExposureSeries>();
    SBigSeries()
    {
        auto *master = new CExposure;
        for (IExposure *e : {static_cast<IExposure *>(series.get()), static_cast<IExposure *>(master)}) {
            e->m_iWidth = e->m_iPreviewWidth = kW;
            e->m_iHeight = e->m_iPreviewHeight = kH;
            e->Allocate();
        }
        master->m_bMaster = true;
        series->m_Exposures.push_back(master);
    }
};

void BM_FrameWorker24MP(benchmark::State &state)
{
    SBigSeries big;
    // The window's series is swapped for the big one and put back at the end, together with the
    // preview mode and the video-processing flag. All three restores must run after the loop.
    CExposureSeries *saved = g_pWindow->m_pExposureSeries;
    g_pWindow->m_pExposureSeries = big.series.get();
    const bool preview = COptions::instance()->m_bPreviewMode;
    // With preview mode off, the worker handles the full 6000 x 4000 frame.
    COptions::instance()->m_bPreviewMode = false;
    MP_UI_SetVideoProcessing(1);
    std::vector<uint8_t> in(size_t(kW) * kH * 3), out(in.size());
    // Bytes follow the index: i = 1 gives 31 >> 4 = 1, and i = 2 gives 62 >> 4 = 3.
    for (size_t i = 0; i < in.size(); ++i)
        in[i] = uint8_t(i * 31 >> 4);
    for (auto _ : state)
        g_pWindow->processVideoFramePixels(in.data(), kW, kH, out.data(), kW, kH);
    // 6000 x 4000 x 3 = 72,000,000 bytes per pass.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(in.size()));
    MP_UI_SetVideoProcessing(0);
    COptions::instance()->m_bPreviewMode = preview;
    g_pWindow->m_pExposureSeries = saved;
}
BENCHMARK(BM_FrameWorker24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PeerCopy24MP(benchmark::State &state)
{
    // The same 72,000,000 bytes, copied with no processing, as the floor for the worker's time.
    std::vector<uint8_t> in(size_t(kW) * kH * 3, 7), out(in.size());
    for (auto _ : state) {
        std::memcpy(out.data(), in.data(), in.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(in.size()));
}
BENCHMARK(BM_PeerCopy24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    MP_UI_SetVerbose(0);
    // The callback records the window and its home folder for the benchmarks, then returns 0 to
    // let them run.
    return RunBenchmarksWithMainWindow(argc, argv, [](HDRMainWindow &window, const QString &home) {
        g_pWindow = &window;
        g_strFolder = home;
        return 0;
    });
}
