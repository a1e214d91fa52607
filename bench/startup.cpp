// Engine start-up: the RGB-to-HSV table (2,097,152 entries) that dominates it, by worker count,
// and the whole start-up with the host's worker count; then the program itself started to its main
// window and quit at once (off screen, a fresh user folder), when the program is built.

#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Startup.h"
#include "engine/core/MP_StartupTables.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

void BM_InitRGBToHSVTable(benchmark::State& state)
{
    MP_SettingsSetWorkersAndScreen(static_cast<int>(state.range(0)), 1920, 1080);
    for (auto _ : state) {
        MP_InitRGBToHSVTable();
        benchmark::DoNotOptimize(MP_RGBToHSVTable[123456]);
    }
    state.SetItemsProcessed(state.iterations() * MP_RGBTOHSV_LEVELS * MP_RGBTOHSV_LEVELS * MP_RGBTOHSV_LEVELS);
}
BENCHMARK(BM_InitRGBToHSVTable)->Arg(1)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UIInit(benchmark::State& state)
{
    const int workers = QThread::idealThreadCount();
    for (auto _ : state) {
        // Start-up prints a few lines each time; keep them out of the report.
        std::fflush(stdout);
        const int saved = dup(1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        const int r = MP_UI_Init("/textures/", workers, 1920, 1080);
        std::fflush(stdout);
        dup2(saved, 1);
        close(null);
        close(saved);
        benchmark::DoNotOptimize(r);
    }
    MP_UI_Release();
}
BENCHMARK(BM_UIInit)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef MP_PROGRAM_PATH
// One start of the program: shown at once, quit as soon as it is shown. Returns the wall time in ms
// and the program's own start-up figure (up to its event loop), or -1 on failure.
double startProgramOnce(const QString &home, const QString &runtime, double &ownFigure)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TAVREL_TEST_SHOW_MS"), QStringLiteral("0"));
    env.insert(QStringLiteral("TAVREL_TEST_QUIT_MS"), QStringLiteral("0"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(QStringLiteral(MP_PROGRAM_PATH), QStringList());
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return -1.0;
    const double wall = double(clock.nsecsElapsed()) / 1e6;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Startup-Time: (\\d+) ms")).match(QString::fromUtf8(process.readAll()));
    ownFigure = m.hasMatch() ? m.captured(1).toDouble() : -1.0;
    return wall;
}

// Wall time from the process start to its exit right after the main window was shown (the quit
// poll adds up to two 100 ms ticks), with the program's own "Startup-Time" figure as a counter.
void BM_ProgramStartToMainWindow(benchmark::State &state)
{
    if (!QFileInfo::exists(QStringLiteral(MP_PROGRAM_PATH))) {
        state.SkipWithError("program not built");
        return;
    }
    QTemporaryDir home;
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    double own = 0.0;
    // The first start makes the user folder; the timed ones are the everyday kind.
    if (startProgramOnce(home.path(), runtime.path(), own) < 0.0) {
        state.SkipWithError("program failed to start");
        return;
    }
    double ownMin = 1e300;
    for (auto _ : state) {
        const double wall = startProgramOnce(home.path(), runtime.path(), own);
        if (wall < 0.0) {
            state.SkipWithError("program failed to start");
            return;
        }
        state.SetIterationTime(wall / 1000.0);
        ownMin = std::min(ownMin, own);
    }
    state.counters["startup_time_ms_min"] = ownMin;
}
BENCHMARK(BM_ProgramStartToMainWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
#endif

} // namespace

BENCHMARK_MAIN();
