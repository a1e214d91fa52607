// The before/after web page of a 24-megapixel picture (14 wiped frames resampled to 1280 wide and
// written as JPEGs, plus the page) beside FreeImage writing the same 14 JPEGs from bitmaps that
// are already filled: "ratio" is export time / bare save time, so composing, resampling and the
// writer's conversion show as the part above 1.
#include "bench/BenchMainWindow.h"
#include "docks/HDRExposureDockWidget.h"
#include "document/ExposureSeries.h"
#include "engine/core/MP_Buffers.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/ImageFileWriterDetail.h"
#include "postprocessing/PostProcessing.h"

#include <FreeImage.h>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kFrames = 14;

HDRMainWindow *g_pWindow = nullptr;
QString g_strFolder;

// Keeps the finished page from being handed to a browser.
class CUrlSink : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl &) {}
};

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// A smooth picture with a little noise as the HDR result, its negative as the processed one, so
// every frame of the wipe differs.
void fill(std::uint16_t *p, bool negative)
{
    std::uint32_t seed = 12345;
    const std::size_t count = std::size_t(kWidth) * kHeight * 3;
    for (std::size_t i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const std::size_t px = i / 3;
        const auto v = std::uint16_t((px % kWidth) * 8 + (px / kWidth) * 4 + (seed >> 26));
        p[i] = negative ? std::uint16_t(65535 - v) : v;
    }
}

// The one page folder the export made; empty when there is none.
QString madeFolder()
{
    const QStringList made = QDir(g_strFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return made.size() == 1 ? g_strFolder + QLatin1Char('/') + made.first() : QString();
}

void BM_WebAnimation24MP(benchmark::State &state)
{
    const int flags = ImageWriter::SaveFlags(*ImageWriter::FormatOf(QStringLiteral("x.jpg")),
                                             HDROptionsWindow::currentImageFormatSettings(), 100);
    std::vector<FIBITMAP *> frames;
    double exportTime = 0.0, bareTime = 0.0;
    for (auto _ : state) {
        auto t = std::chrono::steady_clock::now();
        g_pWindow->saveWebAnimation(100, QStringLiteral("Author"), QStringLiteral("Title"));
        const double e = seconds(t);
        const QString folder = madeFolder();
        if (folder.isEmpty()) {
            state.SkipWithError("the export wrote no page");
            break;
        }
        // The frames it wrote, decoded once, are what the bare save writes again.
        if (frames.empty()) {
            for (int k = 0; k < kFrames; ++k) {
                const QByteArray path = QFile::encodeName(folder + QString::asprintf("/ImageSequence/%04d.jpg", k));
                FIBITMAP *frame = FreeImage_Load(FIF_JPEG, path.constData(), 0);
                if (!frame) {
                    state.SkipWithError("a frame could not be read back");
                    break;
                }
                frames.push_back(frame);
            }
            if (int(frames.size()) != kFrames)
                break;
        }
        t = std::chrono::steady_clock::now();
        for (int k = 0; k < kFrames; ++k) {
            const QByteArray path = QFile::encodeName(g_strFolder + QString::asprintf("/bare%04d.jpg", k));
            FreeImage_Save(FIF_JPEG, frames[std::size_t(k)], path.constData(), flags);
        }
        const double b = seconds(t);
        QDir(folder).removeRecursively();
        exportTime += e;
        bareTime += b;
        state.SetIterationTime(e);
    }
    for (FIBITMAP *frame : frames)
        FreeImage_Unload(frame);
    if (state.iterations() > 0) {
        state.counters["bare_ms"] = 1000.0 * bareTime / double(state.iterations());
        state.counters["ratio"] = bareTime > 0.0 ? exportTime / bareTime : 0.0;
    }
}
BENCHMARK(BM_WebAnimation24MP)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    MP_ConfigureAllocator();
    std::unique_ptr<CExposureSeries> series;
    std::unique_ptr<CUrlSink> urls;
    const auto prepare = [&](HDRMainWindow &window, const QString &home) {
        g_pWindow = &window;
        g_strFolder = home + QStringLiteral("/export");
        QDir().mkpath(g_strFolder);

        // Full-size work, the post-processing stage, and the folder dialog answered with our folder.
        COptions::instance()->m_bPreviewMode = false;
        series = std::make_unique<CExposureSeries>();
        series->m_iWidth = kWidth;
        series->m_iHeight = kHeight;
        series->m_iPreviewWidth = kWidth / 4;
        series->m_iPreviewHeight = kHeight / 4;
        if (!series->Allocate())
            return 1;
        fill(series->m_pImage, false);
        {
            std::vector<std::uint16_t> processed(std::size_t(kWidth) * kHeight * 3);
            fill(processed.data(), true);
            if (!CPostProcessing::PrepareResultBuffer(processed.data(), kWidth, kHeight, kWidth, kHeight, false))
                return 1;
        }
        window.m_pExposureSeries = series.get();
        window.m_pExposureSeriesDock->setVisible(false);
        urls = std::make_unique<CUrlSink>();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), urls.get(), "open");
        GUI::SetModalHandler([](QDialog &dialog) {
            auto *files = qobject_cast<QFileDialog *>(&dialog);
            if (!files) {
                dialog.reject();
                return;
            }
            files->setDirectory(QFileInfo(g_strFolder).absolutePath());
            files->selectFile(g_strFolder);
            dialog.done(QDialog::Accepted);
        });
        return 0;
    };
    const auto finish = [&](HDRMainWindow &window) {
        GUI::SetModalHandler(nullptr);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        window.m_pExposureSeries = nullptr;
        CPostProcessing::FreeResultBuffers();
    };
    return RunBenchmarksWithMainWindow(argc, argv, prepare, finish);
}

#include "webanimation.moc"
