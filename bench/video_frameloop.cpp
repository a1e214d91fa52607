// The frame loop of a video job (decoder pipe, identity frame hook, encoder pipe, eCODEC0 at
// eNORMAL) on a 10-second 1920 x 1080 25 fps clip with audio, beside two peers: one plain ffmpeg
// transcode and the bare pipe pair (decoder into encoder without our loop). Counters: frames per
// second, and "ratio", our time over the peer's.

#include "gui/HelperBuffers.h"
#include "video/CMovieHandling.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// 10 seconds at 25 fps; the fps counter divides by this fixed count, not by frames counted in the
// loop.
constexpr int kFrames = 250;

// One temporary folder for the whole run, created on first use and removed when the program ends.
QTemporaryDir &Dir()
{
    static QTemporaryDir dir;
    return dir;
}

// The clip is generated on the first call only; later calls return the stored path.
QString Clip()
{
    static const QString path = [] {
        const QString p = Dir().path() + "/hd.mp4";
        QProcess ffmpeg;
        // Synthetic test video and a sine tone, both 10 seconds; "-shortest" ends the file with
        // the shorter stream.
        ffmpeg.start(QStandardPaths::findExecutable("ffmpeg"),
                     {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=25:duration=10", "-f",
                      "lavfi", "-i", "sine=duration=10", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt",
                      "yuv420p", "-c:a", "aac", "-shortest", p});
        ffmpeg.waitForFinished(-1);
        return p;
    }();
    return path;
}

// Times one whole ffmpeg run, process start included: video re-encoded at CRF 23, audio copied.
double OneTranscode()
{
    QElapsedTimer timer;
    timer.start();
    QProcess ffmpeg;
    ffmpeg.start(QStandardPaths::findExecutable("ffmpeg"),
                 {"-v", "quiet", "-y", "-i", Clip(), "-c:v", "libx264", "-pix_fmt", "yuv420p", "-crf", "23", "-c:a",
                  "copy", Dir().path() + "/peer.mp4"});
    ffmpeg.waitForFinished(-1);
    return double(timer.nsecsElapsed()) * 1e-9;
}

// Both processes get every core; the encoder needs "-s" and "-r" because raw RGB frames carry no
// size or rate, and it drops the audio.
double PipePair()
{
    const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
    const QString threads = QString::number(QThread::idealThreadCount());
    QElapsedTimer timer;
    timer.start();
    QProcess decoder, encoder;
    // Must be set before either process starts, so the decoder's output feeds the encoder's input.
    decoder.setStandardOutputProcess(&encoder);
    decoder.start(ffmpeg, {"-threads", threads, "-v", "quiet", "-i", Clip(), "-f", "image2pipe", "-vcodec", "rawvideo",
                           "-pix_fmt", "rgb24", "-"});
    encoder.start(ffmpeg, {"-threads", threads, "-v", "quiet", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s",
                           "1920x1080", "-r", "25/1", "-i", "-", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-crf",
                           "23", "-an", "-y", Dir().path() + "/pair.mp4"});
    // The decoder is awaited first; the encoder then finishes the frames still in the pipe.
    decoder.waitForFinished(-1);
    encoder.waitForFinished(-1);
    return double(timer.nsecsElapsed()) * 1e-9;
}

double OurLoop()
{
    QObject owner;
    CMovieHandling handling(&owner);
    // Identity hook: copies the smaller of the two counts, so differing buffer sizes cannot
    // overrun.
    CMovieHandling::s_FrameHook = [](Helper::CRGB24Buffer &s, Helper::CRGB24Buffer &d) {
        std::copy_n(s.HandleClearPolicy(), std::min(s.Count(), d.Count()), d.HandleClearPolicy());
    };
    CMovieHandling::SSrcDesc src;
    src.m_strPath = Clip();
    CMovieHandling::SDstDesc dst;
    dst.SetPath(Dir().path() + "/ours.mp4");
    CMovieHandling::SJob job = handling.OpenJob(src, dst);
    handling.GetNumFrames(Clip()); // probes outside the measured loop
    QElapsedTimer timer;
    timer.start();
    const int result = handling.ProcessVideo(job);
    const double seconds = double(timer.nsecsElapsed()) * 1e-9;
    handling.CloseJob(job);
    // Cleared so the hook does not outlive this job.
    CMovieHandling::s_FrameHook = nullptr;
    // A failed job gives -1, which BM_FrameLoop turns into an error.
    return result == 0 ? seconds : -1.0;
}

// The given seconds become the iteration time; 10 seconds gives 25 fps.
void Report(benchmark::State &state, double seconds, double peer)
{
    state.SetIterationTime(seconds);
    state.counters["fps"] = kFrames / seconds;
    if (peer > 0)
        state.counters["ratio"] = seconds / peer;
}

void BM_PeerTranscode(benchmark::State &state)
{
    // Generated before the loop, so making the clip is never timed.
    Clip();
    for (auto _ : state)
        Report(state, OneTranscode(), 0);
}
BENCHMARK(BM_PeerTranscode)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_PeerPipePair(benchmark::State &state)
{
    Clip();
    for (auto _ : state)
        Report(state, PipePair(), 0);
}
BENCHMARK(BM_PeerPipePair)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_FrameLoop(benchmark::State &state)
{
    Clip();
    // Both peers run once here, before and outside the measured loop.
    const double transcode = OneTranscode();
    const double pair = PipePair();
    for (auto _ : state) {
        const double seconds = OurLoop();
        if (seconds < 0) {
            state.SkipWithError("the frame loop failed");
            break;
        }
        Report(state, seconds, 0);
        // Above 1 means our loop is slower than the peer.
        state.counters["ratio_transcode"] = seconds / transcode;
        state.counters["ratio_pipepair"] = seconds / pair;
    }
}
BENCHMARK(BM_FrameLoop)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
