// Light effects on a 24-megapixel 16-bit picture at their catalogue defaults, on one worker and
// on all: each beside a banded copy of the same picture on the same workers (counter per_copy);
// the time of day also beside ffmpeg's colortemperature filter on the same picture as rgb48
// (filter time only, same thread count); the season beside the sum of its three chained runs.
#include "bench/BenchOperatorPicture.h"
#include "bench/BenchReference.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

int allCores() { return QThread::idealThreadCount(); }
void useWorkers(int n) { MP_SettingsSetWorkersAndScreen(n, 1920, 1080); }

// Snow atlas (16-bit, slot 32) and moon picture (8-bit, slot 1), once.
void textures()
{
    // Textures are set once per process. The buffers go to MP_UI_SetTexture and are not freed
    // here.
    static bool done = false;
    if (done)
        return;
    done = true;
    // 576 x 640 pixels of three uint16 each. Each value is the index times a constant, keeping the
    // top 16 bits.
    auto* atlas = static_cast<std::uint16_t*>(std::malloc(576 * 640 * 6));
    for (int i = 0; i < 576 * 640 * 3; ++i)
        atlas[i] = static_cast<std::uint16_t>((i * 2654435761u) >> 16);
    MP_UI_SetTexture(32, 576, 640, atlas, 6);
    // 1000 x 1000 pixels of three bytes, with every value between 120 and 239.
    auto* moon = static_cast<std::uint8_t*>(std::malloc(1000 * 1000 * 3));
    for (int i = 0; i < 1000 * 1000 * 3; ++i)
        moon[i] = static_cast<std::uint8_t>(120 + (i * 40503u >> 9) % 120);
    MP_UI_SetTexture(1, 1000, 1000, moon, 3);
    for (int slot = 520; slot <= 527; ++slot) {  // fog pictures
        auto* fog = static_cast<std::uint8_t*>(std::malloc(512 * 512 * 3));
        for (int i = 0; i < 512 * 512 * 3; ++i)
            fog[i] = static_cast<std::uint8_t>((i * 2246822519u) >> 24);
        MP_UI_SetTexture(slot, 512, 512, fog, 3);
    }
}

// Builds each effect's default record. sliders() writes its values down column 0 from row 0, so
// Rain's four values go to p[0][0] through p[3][0]. Each branch then sets 100 in column 1 of the
// row after its last other entry.
MP_Params record(const std::string& k)
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = W;
    p.height = H;
    auto sliders = [&](std::initializer_list<float> v) {
        int i = 0;
        for (float f : v)
            p.p[i++][0] = f;
    };
    if (k == "MP_calcPixelRain") {
        sliders({0.495f, 0.40f, 0.39f, 0.50f});
        p.p[4][1] = 100.0f;
    } else if (k == "MP_calcPixelSnow") {
        sliders({0.495f, 0.495f, 0.75f});
        p.p[3][1] = 100.0f;
    } else if (k == "MP_calcPixelDaytime") {
        sliders({0.65f});
        // Six pairs, (0, 1), (0.2, 1) and so on up to (1.0, 1). The comma operator makes both
        // assignments a single loop statement.
        for (int i = 0; i < 6; ++i)
            p.p[1][2 * i] = 0.2f * i, p.p[1][2 * i + 1] = 1.0f;
        p.p[2][1] = 100.0f;
    } else if (k == "MP_calcPixelYeartime") {
        sliders({0.5f});
        p.p[1][1] = 100.0f;
    } else if (k == "MP_calcPixelFlash") {
        sliders({0.25f, 0.75f, 0.20f, 0.5f, 0.5f, 0.0f});
        p.p[6][0] = 0.5f, p.p[6][1] = 0.1f, p.p[6][2] = 0.5f, p.p[6][3] = 0.8f;
        p.p[7][2] = 0.31f, p.p[7][3] = 0.31f, p.p[7][4] = 0.35f;
        p.p[8][1] = 100.0f;
    } else if (k == "MP_calcPixelStars") {
        sliders({0.15f, 0.35f, 0.50f});
        p.p[3][0] = 0.5f, p.p[3][1] = 0.5f;
        p.p[4][2] = 0.2f, p.p[4][3] = 0.3f, p.p[4][4] = 0.5f;
        p.p[5][1] = 100.0f;
    } else if (k == "MP_calcPixelTiltFog") {
        sliders({0.0f, 0.5f, 0.8f, 0.5f});
        p.p[4][0] = 0.1f, p.p[4][1] = 0.85f, p.p[4][2] = 0.9f, p.p[4][3] = 0.85f;
        p.p[5][2] = 0.9f, p.p[5][3] = 0.9f, p.p[5][4] = 0.9f;
        p.p[6][1] = 100.0f;
    } else if (k == "MP_calcPixelRegenbogen") {
        sliders({0.5f, 0.5f, 0.4f, 0.1f, 0.9f});
        p.p[5][0] = 0.5f, p.p[5][1] = 0.5f;
        p.p[6][1] = 100.0f;
    } else if (k == "MP_calcPixelLensGlow") {
        sliders({0.6f, 0.5f, 0.5f, 0.2f, 0.3f});
        p.p[5][0] = 0.5f, p.p[5][1] = 0.5f;
        p.p[6][2] = 0.9f, p.p[6][3] = 0.9f, p.p[6][4] = 0.7f;
        p.p[7][1] = 100.0f;
    } else if (k == "MP_calcPixelLensFlare") {
        sliders({0.6f, 0.5f, 0.5f, 0.15f, 0.2f});
        p.p[5][0] = 0.75f, p.p[5][1] = 0.35f;
        p.p[6][2] = p.p[6][3] = p.p[6][4] = 1.0f;
        p.p[7][1] = 100.0f;
    } else if (k == "MP_calcPixelPolarLight") {
        sliders({0.5f, 0.25f, 0.7f, 0.3f});
        p.p[4][0] = 0.1f, p.p[4][1] = 0.15f, p.p[4][2] = 0.9f, p.p[4][3] = 0.35f;
        p.p[5][2] = 0.55f, p.p[5][3] = 0.98f, p.p[5][4] = 0.69f;
        p.p[6][1] = 100.0f;
    } else {
        // Of the keys in kKeys, only MP_calcPixelMoon reaches this branch.
        sliders({0.20f, 0.50f, 0.80f, 0.25f, 0.20f});
        p.p[5][0] = 0.5f, p.p[5][1] = 0.2f;
        p.p[6][1] = 100.0f;
    }
    return p;
}

// Twelve keys, indexed by the first benchmark argument.
const char* const kKeys[] = {"MP_calcPixelRain",  "MP_calcPixelSnow",  "MP_calcPixelDaytime", "MP_calcPixelYeartime",
                             "MP_calcPixelFlash", "MP_calcPixelStars", "MP_calcPixelMoon",    "MP_calcPixelTiltFog",
                             "MP_calcPixelLensGlow", "MP_calcPixelRegenbogen",
                             // Light effects II, second part.
                             "MP_calcPixelLensFlare", "MP_calcPixelPolarLight"};

// Copies the record so every run starts from the same values, and returns the time that
// benchref::timed measured.
double runKey(const char* key, const MP_Params& rec)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    MP_Params p = rec;
    return benchref::timed([&] {
        MP_ExecuteKernelOnCPU(key, W, H, im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
    });
}

// Argument 0: the key; argument 1: workers (0 = every core).
void BM_LightEffect(benchmark::State& state)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    textures();
    const char* key = kKeys[state.range(0)];
    const int workers = benchref::workersOf(state.range(1), allCores());
    useWorkers(workers);
    const MP_Params p = record(key);
    runKey(key, p);  // first touch of the scratch block and tables
    std::vector<double> ratios;
    for (auto _ : state) {
        // The copy writes the picture into dst, which the operator then overwrites. Each
        // iteration's ratio is operator time over copy time, so 60 ms against 12 ms gives 5, and
        // per_copy is the median of the three ratios.
        const double copy = benchref::timedCopy(im.src.data(), im.dst.data(), 6 * static_cast<std::size_t>(W), H);
        const double t = runKey(key, p);
        // Marks all memory writes so far as observed, so the operator's output counts as used.
        benchmark::ClobberMemory();
        state.SetIterationTime(t);
        ratios.push_back(t / copy);
    }
    // key + 12 drops the "MP_calcPixel" prefix from the label.
    state.SetLabel(std::string(key + 12) + " workers " + std::to_string(workers));
    state.counters["per_copy"] = benchref::median(ratios);
    useWorkers(allCores());
}
// Registers each key with one worker and then with all cores: 24 runs of three timed iterations
// each.
BENCHMARK(BM_LightEffect)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(kKeys)) - 1, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// The season beside the sum of the palette, temperature and light-shadow runs it chains, with
// the records it hands them at its default (1.9998: the summer point).
void BM_YeartimeVersusChain(benchmark::State& state)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(0), allCores());
    useWorkers(workers);
    const MP_Params y = record("MP_calcPixelYeartime");
    // pal takes eight column-0 values and 100 in row 8. tmp has the Daytime layout with its slider
    // at 0.5. ls sets rows 0, 2 and 3 and puts 100 in row 4.
    MP_Params pal, tmp, ls;
    MP_InitParamsFromSettings(&pal, 1.0f);
    const float palette[8] = {0.5f, 0.57f, 0.62f, 0.58f, 0.5f, 0.5f, 0.5f, 0.5f};
    for (int k = 0; k < 8; ++k)
        pal.p[k][0] = palette[k];
    pal.p[8][1] = 100.0f;
    MP_InitParamsFromSettings(&tmp, 1.0f);
    tmp.p[0][0] = 0.5f;
    for (int i = 0; i < 6; ++i)
        tmp.p[1][2 * i] = 0.2f * i, tmp.p[1][2 * i + 1] = 1.0f;
    tmp.p[2][1] = 100.0f;
    MP_InitParamsFromSettings(&ls, 1.0f);
    ls.p[0][0] = 1.0f;
    ls.p[2][0] = 0.5f;
    ls.p[3][0] = 0.5f;
    ls.p[4][1] = 100.0f;
    std::vector<double> ours, chain;
    for (auto _ : state) {
        ours.push_back(runKey("MP_calcPixelYeartime", y));
        // The palette reads src and writes dst, and the temperature and light-shadow runs then
        // work in place on dst. The chain therefore ends in dst, as the season does.
        chain.push_back(benchref::timed([&] {
            MP_calcPixelColorPalette(W, H, im.src.data(), im.dst.data(), 6, 6, &pal);
            MP_calcPixelColorTemperature(W, H, im.dst.data(), im.dst.data(), 6, 6, &tmp);
            MP_calcPixelLightShadow(W, H, im.dst.data(), im.dst.data(), 6, 6, &ls);
        }));
        // Only the season's time is reported as the iteration time; the chain appears only in the
        // counters.
        state.SetIterationTime(ours.back());
    }
    state.SetLabel("workers " + std::to_string(workers));
    // The counters use medians of the three runs. A season_per_chain below 1 means the season is
    // faster than its three parts run one after another.
    state.counters["season_ms"] = benchref::median(ours) * 1000.0;
    state.counters["chain_ms"] = benchref::median(chain) * 1000.0;
    state.counters["season_per_chain"] = benchref::median(ours) / benchref::median(chain);
    useWorkers(allCores());
}
BENCHMARK(BM_YeartimeVersusChain)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// ffmpeg's colortemperature filter alone (bench=start,...,bench=stop) over five frames of the
// same picture as rgb48, the first frame left out, beside the time of day on the same threads.
void BM_DaytimeVersusFFmpeg(benchmark::State& state)
{
    // Skips with an error when ffmpeg cannot be run.
    if (std::system("ffmpeg -hide_banner -version > /dev/null 2>&1") != 0) {
        state.SkipWithError("ffmpeg is not installed");
        return;
    }
    MP_BenchImages& im = MP_BenchOperatorImages();
    const int workers = benchref::workersOf(state.range(0), allCores());
    useWorkers(workers);
    // The raw file lives in a temporary folder that is removed when dir goes out of scope. It
    // holds the uint16 samples as they lie in memory, which ffmpeg reads as rgb48le.
    QTemporaryDir dir;
    const std::string raw = QDir(dir.path()).filePath(QStringLiteral("picture.raw")).toStdString();
    std::FILE* f = std::fopen(raw.c_str(), "wb");
    std::fwrite(im.src.data(), sizeof(std::uint16_t), im.src.size(), f);
    std::fclose(f);
    // -stream_loop 4 plays the input five times, giving five frames. -filter_threads follows the
    // benchmark's worker count. The two bench filters around colortemperature print a t: time for
    // each frame on stderr.
    const QStringList args = {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-v"),
                              QStringLiteral("info"), QStringLiteral("-stream_loop"), QStringLiteral("4"),
                              QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"),
                              QStringLiteral("rgb48le"), QStringLiteral("-s"), QStringLiteral("%1x%2").arg(W).arg(H),
                              QStringLiteral("-i"), QString::fromStdString(raw), QStringLiteral("-filter_threads"),
                              QString::number(workers), QStringLiteral("-vf"),
                              QStringLiteral("bench=start,colortemperature=temperature=7541,bench=stop"),
                              QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")};
    const MP_Params p = record("MP_calcPixelDaytime");
    std::vector<double> ours, theirs;
    for (auto _ : state) {
        QProcess ff;
        ff.start(QStringLiteral("ffmpeg"), args);
        // Waits up to 600,000 ms for ffmpeg; a timeout or a non-zero exit code ends the benchmark
        // with an error.
        if (!ff.waitForFinished(600000) || ff.exitCode() != 0) {
            state.SkipWithError("ffmpeg failed");
            return;
        }
        const QString log = QString::fromLocal8Bit(ff.readAllStandardError());
        // Captures the number after t: on each line tagged [bench @ ...].
        static const QRegularExpression re(QStringLiteral("\\[bench @ [^\\]]*\\] t:([0-9.]+)"));
        auto it = re.globalMatch(log);
        std::vector<double> t;
        while (it.hasNext())
            t.push_back(it.next().captured(1).toDouble());
        // At least two times are needed, because the first one is dropped.
        if (t.size() < 2) {
            state.SkipWithError("ffmpeg printed no bench times");
            return;
        }
        // With five frames, four ffmpeg times are kept and four time-of-day runs are made, so both
        // medians rest on equal counts.
        theirs.insert(theirs.end(), t.begin() + 1, t.end());
        for (std::size_t i = 1; i < t.size(); ++i)
            ours.push_back(runKey("MP_calcPixelDaytime", p));
        // The iteration time is the median of all engine runs so far.
        state.SetIterationTime(benchref::median(ours));
    }
    // A single copy, timed after the loop, serves as the base for per_copy.
    const double copy = benchref::timedCopy(im.src.data(), im.dst.data(), 6 * static_cast<std::size_t>(W), H);
    state.SetLabel("workers " + std::to_string(workers));
    state.counters["engine_ms"] = benchref::median(ours) * 1000.0;
    state.counters["ffmpeg_ms"] = benchref::median(theirs) * 1000.0;
    // A ffmpeg_per_engine above 1 means ffmpeg took longer per frame than the engine.
    state.counters["ffmpeg_per_engine"] = benchref::median(theirs) / benchref::median(ours);
    state.counters["per_copy"] = benchref::median(ours) / copy;
    useWorkers(allCores());
}
// One iteration, which holds a whole ffmpeg run plus the matching engine runs.
BENCHMARK(BM_DaytimeVersusFFmpeg)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();
