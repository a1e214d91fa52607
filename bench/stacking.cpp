// Image-sequence stacking through the main window, from the question box to the saved master
// (the dialogs answered in code): 20 bias frames of 24 megapixels (16-bit TIFF) averaged, beside
// ImageMagick's "magick f*.tif -evaluate-sequence mean out.tif"; 10 light frames (each moved by a
// few pixels) matched, aligned and averaged, beside hugin's align_image_stack followed by the same
// mean. Each runs with 1 and with all workers; "x_peer" is our wall time divided by the peer's.
// A peer that is not installed is skipped (ImageMagick 7 provides "magick", hugin-tools
// "align_image_stack").
//
// Run by hand (not by CTest): build/bench/bench_stacking

#include "BenchMainWindow.h"
#include "engine/core/MP_Settings.h"
#include "gui/Modal.h"
#include "mainwindow/HDRMainWindow.h"

#include <FreeImage.h>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>
#include <benchmark/benchmark.h>

#include <map>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Detail everywhere and a little noise of its own per frame; (dx, dy) moves the scene.
void writeFrame(const QString &path, int seed, int dx, int dy)
{
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, kWidth, kHeight);
    unsigned noise = 2166136261u ^ unsigned(seed);
    for (int y = 0; y < kHeight; ++y) {
        auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(bitmap, kHeight - 1 - y));
        const int sy = y + dy;
        for (int x = 0; x < kWidth; ++x) {
            const int sx = x + dx;
            noise = noise * 1664525u + 1013904223u;
            const int n = int(noise >> 28);
            const int base = 8000 + ((sx / 40 + sy / 40) % 2) * 20000 + ((sx * 7 + sy * 3) & 1023) * 8;
            row[x].red = WORD(base + n);
            row[x].green = WORD(base + 1000 + n);
            row[x].blue = WORD(base + 2000 + n);
        }
    }
    FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_NONE);
    FreeImage_Unload(bitmap);
}

const QStringList &frames(bool light)
{
    static std::map<bool, QStringList> made;
    QStringList &list = made[light];
    if (list.isEmpty()) {
        const int count = light ? 10 : 20;
        for (int i = 0; i < count; ++i) {
            const QString p = folder().filePath(QStringLiteral("%1%2.tif").arg(light ? "l" : "b").arg(i, 2, 10, QLatin1Char('0')));
            writeFrame(p, i, light ? (i % 3) * 3 - 3 : 0, light ? (i % 4) * 2 - 3 : 0);
            list << p;
        }
    }
    return list;
}

HDRMainWindow *g_Window = nullptr;

HDRMainWindow &window() { return *g_Window; }

// Our stacking, the dialogs answered: the kind, the files, the save name, the completion box.
double stackSeconds(bool light)
{
    const QStringList &files = frames(light);
    const QString out = folder().filePath(QStringLiteral("ours.tiff"));
    GUI::SetModalHandler([&](QDialog &dialog) {
        if (auto *f = qobject_cast<QFileDialog *>(&dialog)) {
            if (f->acceptMode() == QFileDialog::AcceptOpen) {
                f->setDirectory(folder().path());
                QStringList quoted;
                for (const QString &file : files)
                    quoted << QLatin1Char('"') + QFileInfo(file).fileName() + QLatin1Char('"');
                f->selectFile(quoted.join(QLatin1Char(' ')));
            } else {
                f->selectFile(out);
            }
            dialog.done(QDialog::Accepted);
        } else if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
            const QString kind = light ? QStringLiteral("Lightframes") : QStringLiteral("Biasframes");
            for (QAbstractButton *b : box->buttons())
                if (b->text() == kind || b->text() == QLatin1String("Ok"))
                    b->click();
            if (!box->clickedButton())
                dialog.reject();
        }
    });
    QElapsedTimer timer;
    timer.start();
    window().stackImageSequence();
    const double s = double(timer.nsecsElapsed()) * 1e-9;
    GUI::SetModalHandler(nullptr);
    return s;
}

bool run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The peer's wall time, measured once per case; 0 when it is not installed or fails.
double peerSeconds(bool light)
{
    static std::map<bool, double> measured;
    const auto known = measured.find(light);
    if (known != measured.end())
        return known->second;
    double seconds = 0.0;
    const QString magick = QStandardPaths::findExecutable(QStringLiteral("magick"));
    const QString align = QStandardPaths::findExecutable(QStringLiteral("align_image_stack"));
    if (!magick.isEmpty() && (!light || !align.isEmpty())) {
        const QString mean = folder().filePath(QStringLiteral("peer.tif"));
        QElapsedTimer timer;
        timer.start();
        QStringList inputs = frames(light);
        bool ok = true;
        if (light) {
            const QString prefix = folder().filePath(QStringLiteral("aligned_"));
            ok = run(align, QStringList{QStringLiteral("-a"), prefix} + inputs);
            inputs.clear();
            for (int i = 0; i < frames(light).size(); ++i)
                inputs << prefix + QStringLiteral("%1.tif").arg(i, 4, 10, QLatin1Char('0'));
        }
        ok = ok && run(magick, inputs + QStringList{QStringLiteral("-evaluate-sequence"), QStringLiteral("mean"), mean});
        if (ok)
            seconds = double(timer.nsecsElapsed()) * 1e-9;
    }
    measured[light] = seconds;
    return seconds;
}

void stack(benchmark::State &state, bool light)
{
    const int workers = state.range(0) == 0 ? QThread::idealThreadCount() : 1;
    MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
    frames(light);
    double total = 0.0;
    for (auto _ : state) {
        const double s = stackSeconds(light);
        state.SetIterationTime(s);
        total += s;
    }
    state.counters["workers"] = workers;
    const double peer = peerSeconds(light);
    if (peer > 0.0 && state.iterations() > 0) {
        state.counters["peer_s"] = peer;
        state.counters["x_peer"] = total / double(state.iterations()) / peer;
    } else {
        state.SetLabel(light ? "peer not run: needs magick and align_image_stack" : "peer not run: needs magick");
    }
}

void BM_StackBias20x24MP(benchmark::State &state) { stack(state, false); }
void BM_StackLightAligned10x24MP(benchmark::State &state) { stack(state, true); }

// Argument 1: one worker; 0: all workers.
BENCHMARK(BM_StackBias20x24MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_StackLightAligned10x24MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    FreeImage_Initialise(FALSE);
    const int result = RunBenchmarksWithMainWindow(argc, argv, [](HDRMainWindow &w, const QString &) {
        g_Window = &w;
        return 0;
    });
    FreeImage_DeInitialise();
    return result;
}
