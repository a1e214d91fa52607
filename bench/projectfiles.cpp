// Project files and undo points of a series of three 24-megapixel exposures: setting and loading an
// undo point, saving and opening a project (side files compressed on every worker).

#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "mainwindow/HDRMainWindow.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// malloc of w x h x 6 bytes holds three 16-bit samples per pixel. A full 6000 x 4000 plane is
// 144,000,000 bytes. The seed shifts the pattern so each exposure and preview differs.
std::uint16_t *plane(int w, int h, int seed)
{
    auto *p = static_cast<std::uint16_t *>(std::malloc(std::size_t(w) * std::size_t(h) * 6));
    for (std::size_t i = 0; i < std::size_t(w) * std::size_t(h) * 3; ++i)
        p[i] = std::uint16_t((i * 2654435761u + std::size_t(seed) * 977u) >> 7);
    return p;
}

// A global, so every benchmark shares one window and document. main resets it before its
// QApplication is destroyed.
std::unique_ptr<HDRMainWindow> g_window;

// The window with a three-exposure document, made once; gone before the application object.
HDRMainWindow &window()
{
    // Built on the first call to window(). Later calls return the same window.
    if (!g_window)
        g_window = [] {
        auto main = std::make_unique<HDRMainWindow>(QString(), QString());
        auto *series = new CExposureSeries;
        for (int i = 0; i < 3; ++i) {
            auto *e = new CExposure;
            e->m_strFileName = QStringLiteral("Belichtung %1.tif").arg(i + 1);
            e->m_iWidth = kWidth;
            e->m_iHeight = kHeight;
            // The previews are a quarter size, 1500 x 1000.
            e->m_iPreviewWidth = kWidth / 4;
            e->m_iPreviewHeight = kHeight / 4;
            e->m_pImage = plane(kWidth, kHeight, i);
            e->m_pPreviewImage = plane(kWidth / 4, kHeight / 4, i + 10);
            // calloc gives zeroed ghost maps, two bytes (int16) per pixel.
            e->m_pGhostMap = static_cast<std::int16_t *>(std::calloc(std::size_t(kWidth) * kHeight, 2));
            e->m_pPreviewGhostMap = static_cast<std::int16_t *>(std::calloc(std::size_t(kWidth / 4) * (kHeight / 4), 2));
            e->m_bExifRead = true;
            // Exactly one exposure, the middle one, is marked master.
            e->m_bMaster = i == 1;
            e->m_fAvgLuminance = 0.25f * float(i + 1);
            series->m_Exposures.push_back(e);
        }
        series->m_iWidth = kWidth;
        series->m_iHeight = kHeight;
        series->m_iPreviewWidth = kWidth / 4;
        series->m_iPreviewHeight = kHeight / 4;
        main->m_pExposureSeries = series;
        main->saveProjectAsAct->setEnabled(true);
        return main;
    }();
    return *g_window;
}

void BM_SetUndoPoint(benchmark::State &state)
{
    HDRMainWindow &w = window();
    for (auto _ : state) {
        w.saveUndoPoint();
        // Deleting the new undo point outside timing keeps the number of stored undo points the
        // same at every iteration.
        state.PauseTiming();
        w.m_pTimelineDock->deleteUndoPoint(w.m_iUndoLevel);
        state.ResumeTiming();
    }
}

void BM_SaveProject(benchmark::State &state)
{
    HDRMainWindow &w = window();
    QTemporaryDir dir;
    for (auto _ : state) {
        // Every iteration writes to the same path in the temporary folder, replacing the previous
        // file.
        w.m_strProjectPath = dir.filePath(QStringLiteral("Serie.tavrelProject"));
        benchmark::DoNotOptimize(w.writeProject());
    }
}

void BM_OpenProject(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Serie.tavrelProject"));
    {
        HDRMainWindow &w = window();
        w.m_strProjectPath = path;
        w.writeProject();
    }
    // A separate window reads the file, leaving the shared document window untouched. Its reset
    // before each open is not timed.
    HDRMainWindow reader{QString(), QString()};
    for (auto _ : state) {
        state.PauseTiming();
        reader.resetProject();
        state.ResumeTiming();
        reader.openProject(path);
    }
}

void BM_LoadUndoPoint(benchmark::State &state)
{
    HDRMainWindow &w = window();
    // One undo point is saved before the loop. The reader then loads that same index at every
    // iteration.
    w.saveUndoPoint();
    const int index = w.m_iUndoLevel;
    HDRMainWindow reader{QString(), QString()};
    reader.m_iUndoLevel = index;
    for (auto _ : state)
        reader.loadUndoPoint(index);
}

// Three iterations each, since every iteration handles several 24-megapixel pictures.
BENCHMARK(BM_SetUndoPoint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_LoadUndoPoint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The undo points go to a per-user folder of their own.
    QTemporaryDir home;
    // HOME points to a temporary folder, which is removed when main returns. The subfolder is
    // created before the application starts.
    qputenv("HOME", home.path().toLocal8Bit());
    QDir().mkpath(home.path() + QStringLiteral("/Tavrel"));
    MP_UI_SetUnsavedChanges(0);
    QApplication app(argc, argv);
    // As the program does: its folder is current, where "settings/" holds the system presets.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    benchmark::Initialize(&argc, argv);
    // Unknown command-line arguments end the run with status 1 before anything is timed.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The window is destroyed here, while app still exists. The global would otherwise outlive it.
    g_window.reset();
    return 0;
}
