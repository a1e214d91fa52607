#pragma once
// The start of the benchmarks that need a main window: the window's per-user files go to a
// temporary home folder, never the real one, and the window lives while the benchmarks run.

#include "mainwindow/HDRMainWindow.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QDir>
#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>

#include <functional>

// prepare runs before the benchmarks with the window and the home folder; a non-zero result ends
// the run with it. finish runs after them.
inline int RunBenchmarksWithMainWindow(int argc, char **argv,
                                       const std::function<int(HDRMainWindow &, const QString &)> &prepare,
                                       const std::function<void(HDRMainWindow &)> &finish = {})
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the program does: its folder is current, where "settings/" holds the system presets.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    HDRMainWindow window{QString(), QString()};
    if (const int failed = prepare(window, home.path()))
        return failed;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (finish)
        finish(window);
    return 0;
}
