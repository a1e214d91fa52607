// The colour module's engine on the 24-megapixel picture, one worker and all of them:
// - one layer (a soft selection of reds and yellows moved toward blue) over the whole picture,
//   beside a banded copy of the same picture on the same workers (engine_per_copy);
// - the 2,097,152-entry selection table build alone (value table and RGB table), in milliseconds;
// - the same layer beside ffmpeg's huesaturation filter on the same picture as a 16-bit PNG: wall
//   time of the filter run minus a "-vf null" run of the same file (ffmpeg_per_engine); skipped
//   when ffmpeg is not installed.
// The OpenCV comparison is bench/peers/opencv_colormodule.cpp.
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "dormant/engine/MP_ColorModule.h"
#include "engine/core/MP_Settings.h"

#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

MP_CMParams benchRecord(std::uint16_t* src, std::uint16_t* dst)
{
    MP_CMParams p;
    std::memset(&p, 0, sizeof(p));
    p.width = W;
    p.height = H;
    p.source = src;
    p.destination = dst;
    p.target = eRESULT;
    p.active[0] = 1;
    p.hue_min[0] = 0.95f;
    p.hue_max[0] = 0.17f;
    p.sat_min[0] = 0.2f;
    p.sat_max[0] = 1.0f;
    p.value[0] = 0.1f;
    p.softness[0] = 0.5f;
    p.dst_hue[0] = 0.6f;
    p.dst_sat[0] = 0.7f;
    p.dst_val[0] = 0.2f;
    p.sat_contrast[0] = 0.6f;
    p.val_contrast[0] = 0.5f;
    return p;
}

void useWorkers(int workers)
{
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    MP_UI_SetVerbose(0);
}

// Argument: workers (0: all).
void BM_CMLayer(benchmark::State& state)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(0), QThread::idealThreadCount());
    useWorkers(workers);
    MP_CMParams p = benchRecord(im.src.data(), im.dst.data());
    double ours = 0.0, copies = 0.0;
    for (auto _ : state) {
        const double engine = benchref::timed([&] { MP_UI_CalcCMEffects(&p); });
        ours += engine;
        copies += benchref::timedCopy(im.src.data(), im.dst.data(), static_cast<std::size_t>(W) * 6, H);
        state.SetIterationTime(engine);
    }
    benchref::peerCounters(state, ours, copies, "copy");
    state.SetLabel("one layer, workers " + std::to_string(workers));
}
BENCHMARK(BM_CMLayer)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_CMSelectionTable(benchmark::State& state)
{
    MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(0), QThread::idealThreadCount());
    useWorkers(workers);
    double total = 0.0;
    for (auto _ : state) {
        const double t = benchref::timed([] {
            MP_CM_CreateValueTable(0.1f);
            MP_CM_CreateRGBTable(0.95f, 0.17f, 0.2f, 1.0f, 0.1f, 0.5f, 0);
        });
        total += t;
        state.SetIterationTime(t);
    }
    state.counters["table_ms"] = total / static_cast<double>(state.iterations()) * 1000.0;
    state.SetLabel("2097152 entries, workers " + std::to_string(workers));
}
BENCHMARK(BM_CMSelectionTable)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// Wall seconds of one ffmpeg run, or a negative value when it fails.
double ffmpegSeconds(const QStringList& args)
{
    QProcess ff;
    const double t = benchref::timed([&] {
        ff.start(QStringLiteral("ffmpeg"), args);
        ff.waitForFinished(600000);
    });
    return ff.exitStatus() == QProcess::NormalExit && ff.exitCode() == 0 ? t : -1.0;
}

QStringList filterArgs(const QString& png, const QString& filter, int workers)
{
    return {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
            QStringLiteral("-i"), png, QStringLiteral("-filter_threads"), QString::number(workers),
            QStringLiteral("-vf"), filter, QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")};
}

void BM_CMLayerVersusFFmpeg(benchmark::State& state)
{
    if (std::system("ffmpeg -hide_banner -version > /dev/null 2>&1") != 0) {
        state.SkipWithError("ffmpeg is not installed");
        return;
    }
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(0), QThread::idealThreadCount());
    useWorkers(workers);
    // The picture as a 16-bit PNG, made by ffmpeg from the raw samples (little-endian rgb48).
    QTemporaryDir dir;
    const QString raw = QDir(dir.path()).filePath(QStringLiteral("picture.raw"));
    const QString png = QDir(dir.path()).filePath(QStringLiteral("picture.png"));
    std::FILE* f = std::fopen(raw.toLocal8Bit().constData(), "wb");
    if (!f || std::fwrite(im.src.data(), sizeof(std::uint16_t), im.src.size(), f) != im.src.size()) {
        if (f)
            std::fclose(f);
        state.SkipWithError("cannot write the raw picture");
        return;
    }
    std::fclose(f);
    if (ffmpegSeconds({QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-v"),
                       QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("rawvideo"),
                       QStringLiteral("-pix_fmt"), QStringLiteral("rgb48le"), QStringLiteral("-s"),
                       QStringLiteral("%1x%2").arg(W).arg(H), QStringLiteral("-i"), raw,
                       QStringLiteral("-pix_fmt"), QStringLiteral("rgb48be"), QStringLiteral("-y"), png})
        < 0.0) {
        state.SkipWithError("ffmpeg could not write the PNG");
        return;
    }
    const QStringList hs = filterArgs(
        png, QStringLiteral("huesaturation=hue=-120:saturation=0.2:intensity=0.1:colors=r+y"), workers);
    const QStringList none = filterArgs(png, QStringLiteral("null"), workers);
    MP_CMParams p = benchRecord(im.src.data(), im.dst.data());
    std::vector<double> engine, peer;
    for (auto _ : state) {
        const double e = benchref::timed([&] { MP_UI_CalcCMEffects(&p); });
        const double withFilter = ffmpegSeconds(hs);
        const double without = ffmpegSeconds(none);
        if (withFilter < 0.0 || without < 0.0) {
            state.SkipWithError("ffmpeg failed");
            return;
        }
        engine.push_back(e);
        peer.push_back(withFilter - without);
        state.SetIterationTime(e);
    }
    const double e = benchref::median(engine), pf = benchref::median(peer);
    state.counters["engine_ms"] = e * 1000.0;
    state.counters["ffmpeg_ms"] = pf * 1000.0;
    state.counters["ffmpeg_per_engine"] = e > 0.0 ? pf / e : 0.0;
    state.SetLabel("huesaturation, workers " + std::to_string(workers));
}
BENCHMARK(BM_CMLayerVersusFFmpeg)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
