// The texture catalogue loaded from the generated base set (all groups, every slot needed) beside
// ImageMagick reading and rescaling the same files with Catmull-Rom to the entries' 16-bit sizes,
// as a wall-time ratio, with one worker and with every core.
#include "BenchMainWindow.h"
#include "peers/PeerRatio.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"
#include "mainwindow/TextureCatalogue.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QThread>

#include <chrono>

namespace {

// One ImageMagick run: the source file the loader would read for a catalogue entry, and that
// entry's width and height, which the peer forces as its output size.
struct PeerJob {
    QString path;
    int width, height;
};
// Filled once in main's callback before any benchmark runs, one job per catalogue entry that has a
// .tif or .jpg file; entries with neither are left out of the peer's work.
std::vector<PeerJob> g_PeerJobs;
// Set in main's callback; loadCatalogue dereferences it, so the benchmarks must run after that
// callback.
HDRMainWindow *g_Window = nullptr;

void useWorkers(int n) { MP_SettingsSetWorkersAndScreen(n, 1920, 1080); }

// Returns the wall seconds of one full catalogue load; the slot reset and marking are done before
// the clock starts.
double loadCatalogue()
{
    MP_ResetTextureSlots();
    // Every slot is marked used, so the load covers all slots and not only those a picture needs.
    for (int slot = 0; slot < MP_TEXTURE_SLOTS; ++slot)
        MP_UI_SetTextureUsed(slot, 1);
    // Reset on every call, so each iteration starts from the unloaded state this flag records.
    g_Window->m_bTexturesLoaded = false;
    const auto t0 = std::chrono::steady_clock::now();
    g_Window->ensureTexturesLoaded();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Runs the jobs one after another, one process each, so the peer's time includes every process
// start.
double runPeer(const QString &magick, int workers)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The peer gets the same thread count as the engine's workers.
    env.insert(QStringLiteral("MAGICK_THREAD_LIMIT"), QString::number(workers));
    const auto t0 = std::chrono::steady_clock::now();
    for (const PeerJob &job : g_PeerJobs) {
        QProcess p;
        p.setProcessEnvironment(env);
        // The "!" forces the exact size regardless of aspect ratio (a 1024 x 512 entry gives
        // "1024x512!"), and "rgb:-" writes raw 16-bit RGB to standard output.
        p.start(magick, {job.path, QStringLiteral("-filter"), QStringLiteral("Catrom"), QStringLiteral("-resize"),
                         QStringLiteral("%1x%2!").arg(job.width).arg(job.height), QStringLiteral("-depth"),
                         QStringLiteral("16"), QStringLiteral("rgb:-")});
        p.waitForFinished(-1);
        // The output is read and dropped; only the time counts.
        p.readAllStandardOutput();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Argument: workers (0 = every core).
void BM_LoadAllTextures(benchmark::State &state)
{
    // A range of 0 means every core: on 8 cores Arg(0) gives 8 workers here and in the peer.
    const int workers = state.range(0) > 0 ? int(state.range(0)) : QThread::idealThreadCount();
    const QString magick = QStandardPaths::findExecutable(QStringLiteral("magick"));
    if (magick.isEmpty()) {
        state.SkipWithError("ImageMagick's magick is not installed (scripts/install-bench-deps.sh)");
        return;
    }
    useWorkers(workers);
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        ours += loadCatalogue();
        theirs += runPeer(magick, workers);
    }
    // Taken after the last load, in MiB.
    state.counters["texture_MB"] = MP_UI_GetTextureMemory() / (1024.0 * 1024.0);
    MP_BenchPeerCounters(state, ours, theirs, "workers " + std::to_string(workers));
}
BENCHMARK(BM_LoadAllTextures)->Arg(1)->Arg(0)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksWithMainWindow(argc, argv, [](HDRMainWindow &window, const QString &) {
        // The program folder of the build tree holds the generated "textures/".
        if (!QDir::setCurrent(QStringLiteral(MP_PROGRAM_DIR)) || !QFileInfo::exists(QStringLiteral("textures"))) {
            std::fprintf(stderr, "no generated textures in %s/textures\n", MP_PROGRAM_DIR);
            return 1;
        }
        g_Window = &window;
        // The first add-on is made active with all its texture groups, so the catalogue includes
        // every group.
        window.m_AddonInfo[0].m_bActive = true;
        SAddonInfo &info = window.m_AddonInfo[0];
        info.m_bTextures2D = info.m_bTexturesCD0 = info.m_bTexturesCD2 = true;
        info.m_bTexturesAn = info.m_bTexturesNat = info.m_bTexturesLi = true;
        // The peer reads the file the loader picks in the program folder.
        for (const STextureCatalogueEntry &e : textureCatalogue()) {
            // A file name "stone.dat" gives the base "textures/stone".
            const QString base = QStringLiteral("textures/") + QString::fromStdString(e.fileName).remove(QStringLiteral(".dat"));
            // A .tif is preferred over a .jpg; the break keeps one file per entry.
            for (const char *suffix : {".tif", ".jpg"})
                if (QFileInfo::exists(base + QLatin1String(suffix))) {
                    g_PeerJobs.push_back({QDir::current().absoluteFilePath(base + QLatin1String(suffix)), e.width, e.height});
                    break;
                }
        }
        return 0;
    });
}
