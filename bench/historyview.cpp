// The history browser: one rendered frame with eleven thumbnails at 1200 x 500, and one filtering
// of 10,000 entries by age and search text. No peer: the browser is the program's own widget.
#include "bench/BenchWidgetsMain.h"
#include "dormant/history/HDRHistoryView.h"
#include "engine/core/MP_Settings.h"
#include "gui/ShellServices.h"
#include "platform/WholeFile.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A shell whose per-user folder is a temporary one: the benchmark never touches the real history.
// The whole-file writer syncs every file: 10,000 entries go to a memory-backed folder where there is one.
QString TempFolderTemplate()
{
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    return base + QStringLiteral("/tavrel-history-bench-XXXXXX");
}

class TempShell : public IShellServices {
public:
    QTemporaryDir dir{TempFolderTemplate()};
    QString getUserFolder() const override { return dir.path() + QLatin1Char('/'); }
};

// A history of count entries added over the last days; the first eleven get 160 x 120 thumbnails.
void FillHistory(const QString &folder, int count)
{
    QDir().mkpath(folder);
    QImage thumbnail(160, 120, QImage::Format_RGB32);
    thumbnail.fill(qRgb(120, 150, 200));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    thumbnail.save(&buffer, "PNG");
    const qint64 today = QDate::currentDate().toJulianDay();
    for (int i = 0; i < count; ++i) {
        const QByteArray entry = QStringLiteral("Date=1.1.2026\nTime=10:00\nImages=2\n"
                                                "ImagePath_00000=/home/user/Bilder/shot_%1.jpg\n"
                                                "ImagePath_00001=/home/user/Bilder/shot_%1b.jpg\n"
                                                "NumberOfDay=%2\nCameraData=Alpha A1\nWidth=6000\nHeight=4000\n")
                                     .arg(i)
                                     .arg(today - i % 400)
                                     .toUtf8();
        Platform::WriteWholeFile(folder + QStringLiteral("hist_%1.ini").arg(i), entry);
        if (i < 11)
            Platform::WriteWholeFile(folder + QStringLiteral("image_%1.png").arg(i), png);
    }
}

void BM_HistoryFrame(benchmark::State &state)
{
    MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
    TempShell shell;
    FillHistory(shell.getHistoryPath(), 11);
    HDRHistoryView view;
    view.m_fDisplayPosition[0] = view.m_fTargetPosition[0] = 5.0f;
    view.m_pScrollArea->m_LastMousePos = QPoint(600, 310);
    view.calcView();
    for (auto _ : state) {
        view.calcView();
        benchmark::DoNotOptimize(view.m_Picture.constBits());
    }
}
BENCHMARK(BM_HistoryFrame)->Unit(benchmark::kMillisecond);

void BM_HistoryFilter(benchmark::State &state)
{
    MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
    TempShell shell;
    FillHistory(shell.getHistoryPath(), 10000);
    HDRHistoryView view;
    view.m_pSearchLineEdit->setText(QStringLiteral("SHOT_9"));
    view.m_pDaysBackComboBox->setCurrentIndex(4);
    for (auto _ : state) {
        view.daysBackIndexChanged();
        benchmark::DoNotOptimize(view.m_ShownEntries[0].size());
    }
}
BENCHMARK(BM_HistoryFilter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return RunWidgetBenchmarks(argc, argv); }
