// Start-up cost of the operator pages: building the post-processing dock with the compiled-in
// catalogue and every operator page, with the catalogue log's total and the wall time of the
// catalogue step as counters, so the cost stays visible as the catalogue grows.

#include "postprocessing/HDRPostProcessingDockWidget.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <unistd.h>

namespace {

// Builds one dock with standard output sent to a file, with every operator page when asked (start-up
// builds none of them); returns what it printed.
QString buildDockCapturingLog(const QString &logPath, bool allPages)
{
    std::cout.flush();
    std::fflush(stdout);
    const int saved = dup(fileno(stdout));
    FILE *file = std::fopen(logPath.toLocal8Bit().constData(), "w");
    if (!file || saved < 0)
        return QString();
    dup2(fileno(file), fileno(stdout));
    {
        auto dock = std::make_unique<HDRPostProcessingDockWidget>();
        if (allPages)
            dock->buildAllPages();
        std::cout.flush();
        std::fflush(stdout);
    }
    dup2(saved, fileno(stdout));
    close(saved);
    std::fclose(file);
    QFile log(logPath);
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

double firstNumber(const QString &log, const QString &pattern)
{
    const QRegularExpressionMatch m = QRegularExpression(pattern, QRegularExpression::MultilineOption).match(log);
    return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
}

// range(0): 0 the dock as start-up builds it, 1 with every operator page built as well.
void BM_DockWithAllOperatorPages(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString logPath = dir.filePath(QStringLiteral("dock.log"));
    double catalogueTotal = 0.0;
    double catalogueStep = 0.0;
    for (auto _ : state) {
        const QString log = buildDockCapturingLog(logPath, state.range(0) != 0);
        catalogueTotal = firstNumber(log, QStringLiteral("^ total\\s+(\\d+) ms"));
        catalogueStep = firstNumber(log, QStringLiteral("^ (\\d+) ms - AddEffectsToStackedWidget$"));
    }
    state.counters["catalogue_total_ms"] = catalogueTotal;
    state.counters["catalogue_step_ms"] = catalogueStep;
}
BENCHMARK(BM_DockWithAllOperatorPages)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
