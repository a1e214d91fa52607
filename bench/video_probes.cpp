// The probes of one video job (format, main video stream, audio, frame count) on a 10-second
// 1920 x 1080 clip, beside one plain "ffprobe -show_format -show_streams" of the same file. The
// counter "ratio" says how many plain runs the job's probes cost: they should cost little more than
// their process starts.

#include "video/CMovieHandling.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The folder and the clip are made on the first call only; later calls return the same path.
QString Clip()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.path() + "/hd.mp4";
        QProcess ffmpeg;
        ffmpeg.start(QStandardPaths::findExecutable("ffmpeg"),
                     {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=25:duration=10", "-f",
                      "lavfi", "-i", "sine=duration=10", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt",
                      "yuv420p", "-c:a", "aac", "-shortest", p});
        ffmpeg.waitForFinished(-1);
        return p;
    }();
    return path;
}

// Times one ffprobe process from start to finish, process start included; the output is read and
// dropped.
double PlainProbeSeconds()
{
    QElapsedTimer timer;
    timer.start();
    QProcess ffprobe;
    ffprobe.start(QStandardPaths::findExecutable("ffprobe"),
                  {"-v", "quiet", "-print_format", "json", "-show_format", "-show_streams", Clip()});
    ffprobe.waitForFinished(-1);
    ffprobe.readAll();
    return double(timer.nsecsElapsed()) * 1e-9;
}

void BM_PlainFfprobe(benchmark::State &state)
{
    Clip();
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainProbeSeconds());
}
BENCHMARK(BM_PlainFfprobe)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_JobProbes(benchmark::State &state)
{
    const QString clip = Clip();
    QObject owner;
    CMovieHandling handling(&owner);
    // The baseline is the fastest of three runs; it starts at 1e9, so the first run always
    // replaces it.
    double plain = 1e9;
    for (int i = 0; i < 3; ++i)
        plain = std::min(plain, PlainProbeSeconds());
    double total = 0.0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // Called at the start of each timed iteration, so its cost is counted in every iteration.
        handling.RemoveIniFiles();
        benchmark::DoNotOptimize(handling.NumStreams(clip, CMovieHandling::eMAINVIDEO));
        benchmark::DoNotOptimize(handling.NumStreams(clip, CMovieHandling::eAUDIO));
        benchmark::DoNotOptimize(handling.GetDuration(clip));
        benchmark::DoNotOptimize(handling.GetFrameRate(clip, true));
        benchmark::DoNotOptimize(handling.GetResolution(clip));
        benchmark::DoNotOptimize(handling.GetAudioCodec(clip, 0));
        benchmark::DoNotOptimize(handling.GetNumFrames(clip));
        total += double(timer.nsecsElapsed()) * 1e-9;
    }
    // Mean job time per iteration over the fastest plain run: 0.12 s against 0.04 s gives 3.
    state.counters["ratio"] = total / double(state.iterations()) / plain;
}
BENCHMARK(BM_JobProbes)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
