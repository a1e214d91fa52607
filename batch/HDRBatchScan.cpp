// The batch window's source scan: the folder's image files are read on idle load threads and each
// readable image joins a series row, by a fixed group size or by the automatic rule.

#include "batch/HDRBatchExposureWidget.h"
#include "batch/HDRBatchThreads.h"
#include "batch/HDRBatchWindow.h"

#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_ImageStatistics.h"
#include "gui/ComboBox.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"

#include <FreeImage.h>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

// A series holds three images at most (CExposureSeries::AddBatchExposure).
constexpr int kFullSeries = 3;

} // namespace

// Built on the first call and shared by every later call. Each entry keeps its leading dot, so
// filterImageFiles matches whole suffixes: "x.tif32" is kept through ".tif32", and "x.tiff"
// through ".tiff".
const QStringList &HDRBatchWindow::imageExtensions()
{
    static const QStringList extensions = {
        QStringLiteral(".jpg"),  QStringLiteral(".jpeg"), QStringLiteral(".jif"),   QStringLiteral(".jxr"),
        QStringLiteral(".hdp"),  QStringLiteral(".wdp"),  QStringLiteral(".tif"),   QStringLiteral(".tiff"),
        QStringLiteral(".tif32"), QStringLiteral(".png"), QStringLiteral(".jp2"),   QStringLiteral(".bmp"),
        QStringLiteral(".psd"),  QStringLiteral(".pcx"),  QStringLiteral(".tga"),   QStringLiteral(".pcd"),
        QStringLiteral(".ppm"),  QStringLiteral(".koa"),  QStringLiteral(".iff"),   QStringLiteral(".lbm"),
        QStringLiteral(".pict"), QStringLiteral(".pct"),  QStringLiteral(".pic"),   QStringLiteral(".sgi"),
        QStringLiteral(".exr"),  QStringLiteral(".hdr"),  QStringLiteral(".pfm"),   QStringLiteral(".dng"),
        QStringLiteral(".cr2"),  QStringLiteral(".crw"),  QStringLiteral(".raf"),   QStringLiteral(".fff"),
        QStringLiteral(".3fr"),  QStringLiteral(".iiq"),  QStringLiteral(".kdc"),   QStringLiteral(".dcr"),
        QStringLiteral(".mrw"),  QStringLiteral(".nef"),  QStringLiteral(".nrw"),   QStringLiteral(".nrf"),
        QStringLiteral(".orf"),  QStringLiteral(".rw2"),  QStringLiteral(".raw"),   QStringLiteral(".rwl"),
        QStringLiteral(".pef"),  QStringLiteral(".x3f"),  QStringLiteral(".srw"),   QStringLiteral(".sr2"),
        QStringLiteral(".srf"),  QStringLiteral(".arw")};
    return extensions;
}

// Returns full paths of non-directory entries, and an empty folder string gives an empty list.
// Recursive mode walks every subdirectory from the absolute path. Flat mode lists only the files
// directly in folder and joins each name onto folder, as given, with a slash.
QStringList HDRBatchWindow::listSourceFiles(const QString &folder, bool recursive)
{
    QStringList paths;
    if (folder.isEmpty())
        return paths;
    if (recursive) {
        QDirIterator it(QFileInfo(folder).absoluteFilePath(), QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            if (!it.fileInfo().isDir())
                paths << it.filePath();
        }
    } else {
        // The "*.*" name filter keeps only names that contain a dot. A name without one could not
        // pass the extension filter anyway.
        const QStringList names = QDir(folder).entryList({QStringLiteral("*.*")}, QDir::Files, QDir::Name);
        for (const QString &name : names)
            paths << folder + QLatin1Char('/') + name;
    }
    // caseInsensitiveGreaterThan orders the paths descending and ignores case, so "b.jpg" comes
    // before "A.jpg".
    std::sort(paths.begin(), paths.end(), caseInsensitiveGreaterThan);
    return paths;
}

// Keeps, in input order, each path whose file name ends case-insensitively with one of
// imageExtensions(). The break stops at the first matching extension, so a path is kept at most
// once.
QStringList HDRBatchWindow::filterImageFiles(const QStringList &paths)
{
    QStringList kept;
    for (const QString &path : paths) {
        const QString name = QFileInfo(path).fileName();
        for (const QString &extension : imageExtensions()) {
            if (name.endsWith(extension, Qt::CaseInsensitive)) {
                kept << path;
                break;
            }
        }
    }
    return kept;
}

// Rebuilds the whole load queue. The old threads are stopped and freed first, then one
// HDRBatchLoadThread is created per image file, and startLoadThreads launches the first batch.
// When no file survives the filter, the method returns with a status text, and m_bLoading stays
// false as stopLoadThreads left it.
void HDRBatchWindow::scanSourceFolder()
{
    // 1.
    stopLoadThreads();
    m_pStatusLabel->setText(tr("Der Quellordner wird nach Dateien durchsucht."));
    // repaint and processEvents let the status text appear before the directory walk blocks the
    // GUI thread. User input events are not handled during this pass.
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // 2.
    const bool verbose = MP_UI_GetVerbose() != 0;
    if (verbose)
        GUI::Log(QStringLiteral("LoadPath: ") + m_strSourcePath);
    // 3.
    const QStringList all = listSourceFiles(m_strSourcePath, m_pRecursiveCheckBox->isChecked());
    // 4.
    if (verbose)
        GUI::Log(QStringLiteral("Batchfiles before Extension Filter: ") + QString::number(all.size()));
    // 5.
    const QStringList files = filterImageFiles(all);
    // 6.
    if (verbose)
        GUI::Log(QStringLiteral("Batchfiles after Extension Filter: ") + QString::number(files.size()));
    // 7.
    if (files.isEmpty()) {
        m_pStatusLabel->setText(tr("Der Quellordner enthält keine Bilddateien."));
        return;
    }
    // 8. The turn is the RAW window's choice; the threads must not read its widgets.
    m_bAutoRotate = g_pRAWDevelopmentWindow && g_pRAWDevelopmentWindow->m_pOrientationCheckBox &&
                    g_pRAWDevelopmentWindow->m_pOrientationCheckBox->isChecked();
    for (const QString &path : files) {
        // Threads are only created here, not started. Each one's finished signal is routed to
        // loadThreadFinished on this window.
        auto *thread = new HDRBatchLoadThread(path, m_bAutoRotate);
        connect(thread, &QThread::finished, this, &HDRBatchWindow::loadThreadFinished);
        m_vecLoadThreads.append(thread);
    }
    m_pStatusLabel->setText(tr("Order wird nach Belichtungsreihen durchsucht..."));
    // m_bLoading is true only when at least one thread started, and only then is the progress bar
    // reset and enabled.
    m_bLoading = startLoadThreads();
    if (m_bLoading) {
        m_pProgressBar->setValue(0);
        m_pProgressBar->setEnabled(true);
    }
}

// Starts at most one batch of queued threads and skips any that are running, finished or already
// handled. The batch size is the combo's group size when positive, otherwise the engine thread
// count, at least one. For example, group size 3 starts three threads, while automatic mode with 8
// threads starts eight. The number started is added to m_iRunningLoads.
bool HDRBatchWindow::startLoadThreads()
{
    // The mutex is recursive because loadThreadFinished calls this method while it already holds
    // m_mutexBatch.
    QMutexLocker<QRecursiveMutex> lock(&m_mutexBatch);
    const int groupSize = m_pMatchModeComboBox->currentData().toInt();
    const int batch = groupSize > 0 ? groupSize : std::max(1, MP_UI_GetThreadCount());
    int started = 0;
    for (HDRBatchLoadThread *thread : std::as_const(m_vecLoadThreads)) {
        if (started >= batch)
            break;
        if (thread->isRunning() || thread->isFinished() || thread->m_bHandled)
            continue;
        // Idle priority keeps decoding behind the GUI thread and other work.
        thread->start(QThread::IdlePriority);
        ++started;
    }
    m_iRunningLoads += started;
    return started > 0;
}

// Waits for, frees and deletes every load thread, then resets the counters and the progress bar.
// Setting m_bLoading to false makes any finished signal still queued return at once in
// loadThreadFinished.
void HDRBatchWindow::stopLoadThreads()
{
    QMutexLocker<QRecursiveMutex> lock(&m_mutexBatch);
    // Every thread object goes, also after loading ended: they stay in the list until the next stop.
    for (HDRBatchLoadThread *thread : std::as_const(m_vecLoadThreads)) {
        // Signals are blocked so the thread's finished signal cannot reach loadThreadFinished
        // while the thread is being awaited and deleted.
        thread->blockSignals(true);
        // A running thread is awaited, never killed: it may be inside the decoder's reply.
        thread->wait();
        // A finished thread not yet placed still holds its bitmap.
        if (thread->m_pBitmap) {
            FreeImage_Unload(thread->m_pBitmap);
            thread->m_pBitmap = nullptr;
        }
        thread->blockSignals(false);
        delete thread;
    }
    m_vecLoadThreads.clear();
    m_iLoadedCount = 0;
    m_iRunningLoads = 0;
    m_bLoading = false;
    m_pProgressBar->setValue(0);
    m_pProgressBar->setEnabled(false);
}

// Handles one finished load on the GUI thread. It finds the sender in the queue, places its image,
// frees the bitmap and advances the progress bar. Once no load is running, it starts the next
// batch. When nothing more starts, loading ends: rows are refreshed in match mode 0, then
// connected, and previews start.
void HDRBatchWindow::loadThreadFinished()
{
    QMutexLocker<QRecursiveMutex> lock(&m_mutexBatch);
    if (!m_bLoading)
        return;
    // 1. Found by address only: a stopped thread's late signal may name an object that is gone.
    const QObject *source = sender();
    HDRBatchLoadThread *thread = nullptr;
    for (HDRBatchLoadThread *candidate : std::as_const(m_vecLoadThreads))
        if (candidate == source)
            thread = candidate;
    // m_bHandled turns a repeated finished signal into a no-op, and isFinished rejects a signal
    // from a thread that has not ended.
    if (!thread || thread->m_bHandled || !thread->isFinished())
        return;
    // For a finished thread, wait returns at once and ensures run has fully returned before
    // m_pBitmap is read.
    thread->wait();
    thread->m_bHandled = true;

    // 2.-5.
    placeExposure(thread);

    // 6.
    if (thread->m_pBitmap) {
        FreeImage_Unload(thread->m_pBitmap);
        thread->m_pBitmap = nullptr;
    }
    ++m_iLoadedCount;
    const int maximum = m_pProgressBar->maximum();
    // Loading fills at most 80 percent of the bar. For example, maximum 100 with 5 of 20 files
    // loaded gives 100 * 0.8 * 5 / 20 = 20.
    m_pProgressBar->setValue(
        int(float(maximum) * 0.8f * float(m_iLoadedCount) / float(std::max<qsizetype>(1, m_vecLoadThreads.size()))));
    --m_iRunningLoads;

    // 7.
    if (m_iRunningLoads > 0)
        return;
    // A new batch starts only after every thread of the current batch has finished. If threads
    // start here, the last of them repeats this check.
    startLoadThreads();
    if (m_iRunningLoads > 0)
        return;
    if (g_iBatchMatchMode == 0)
        for (HDRBatchExposureWidget *row : std::as_const(m_aSeriesWidgets))
            if (row)
                row->refreshThumbnails(true);
    m_pProgressBar->setValue(int(float(maximum) * 0.8f));
    m_bLoading = false;
    for (HDRBatchExposureWidget *row : std::as_const(m_aSeriesWidgets))
        connectSeriesWidget(row);
    startPreviews(-1, -1, true);
}

// Turns a loaded bitmap into a CExposureBatch and puts it into a series row. An image that fails
// Load or Prepare is deleted and dropped. With a positive group size, the search runs back from
// the newest row for one with room and the same width and height. Otherwise the automatic rule
// below chooses a row by score.
void HDRBatchWindow::placeExposure(HDRBatchLoadThread *thread)
{
    // 2.
    auto *exposure = new CExposureBatch();
    if (!exposure->Load(thread->m_strPath, thread->m_pBitmap) ||
        !exposure->Prepare(thread->m_pBitmap, thread->m_fLuminance)) {
        delete exposure;
        return;
    }
    const int groupSize = m_pMatchModeComboBox->currentData().toInt();
    HDRBatchExposureWidget *chosen = nullptr;
    if (groupSize > 0) {
        // 3. A full series is never chosen, so group sizes above three open new rows.
        const int limit = std::min(groupSize, kFullSeries);
        for (qsizetype i = m_aSeriesWidgets.size() - 1; i >= 0 && !chosen; --i) {
            HDRBatchExposureWidget *row = m_aSeriesWidgets[i];
            if (!row || !row->m_pSeries || row->imageCount() >= limit)
                continue;
            if (row->m_pSeries->m_iWidth != exposure->m_iWidth || row->m_pSeries->m_iHeight != exposure->m_iHeight)
                continue;
            chosen = row;
        }
    } else {
        // 4.
        exposure->ReadExifDateTime(thread->m_pBitmap);
        const float luminance =
            MP_GetAverageLuminance(float(exposure->m_iPreviewWidth), float(exposure->m_iPreviewHeight),
                                   exposure->m_pPreviewImage);
        // Nearly black previews (below 0.01) and nearly white ones (0.95 and up) are dropped
        // entirely and get no row.
        if (luminance < 0.01f || luminance >= 0.95f) {
            delete exposure;
            return;
        }
        // The threshold starts at 0.4 when MP_UI_GetAlignMTBSize() returns 6, otherwise at 0.5. It
        // is lowered for bright or dark images: luminance 0.9 gives 0.5 - 0.1 = 0.4, and luminance
        // 0.1 also gives 0.4.
        float threshold = MP_UI_GetAlignMTBSize() == 6 ? 0.4f : 0.5f;
        if (luminance >= 0.8f)
            threshold -= luminance - 0.8f;
        if (luminance <= 0.2f)
            threshold -= 0.2f - luminance;
        for (qsizetype i = m_aSeriesWidgets.size() - 1; i >= 0; --i) {
            HDRBatchExposureWidget *row = m_aSeriesWidgets[i];
            const int count = row ? row->imageCount() : 0;
            // Empty rows and full rows are skipped, so only a row holding one or two images can be
            // matched.
            if (count == 0 || count >= kFullSeries)
                continue;
            const float score = row->matchScore(exposure);
            // A score of 0.99 or more is taken at once. Otherwise the threshold rises to each
            // better score, so the highest score above the start wins, and on a tie the newer row
            // wins because it is seen first.
            if (score >= 0.99f) {
                chosen = row;
                break;
            }
            if (score > threshold) {
                chosen = row;
                threshold = score;
            }
        }
    }
    // A row that refuses the image all the same leaves it a row of its own: nothing is dropped.
    if (!chosen || !chosen->addExposure(exposure))
        addSeriesWidget(exposure);
    // 5.
    for (qsizetype i = m_aSeriesWidgets.size() - 1; i >= 0; --i)
        if (HDRBatchExposureWidget *row = m_aSeriesWidgets[i]; row && row->m_pSeries)
            row->m_pSeries->FreeFullBufferInPreviewMode();
}

// Appends a new row to both the layout and m_aSeriesWidgets and hands it the exposure. If the row
// refuses the exposure, it is deleted here, and the empty row stays in the list and is still
// returned.
HDRBatchExposureWidget *HDRBatchWindow::addSeriesWidget(CExposure *exposure)
{
    // 1.
    auto *row = new HDRBatchExposureWidget(m_bBrowserMode, m_pOperatorDock, m_pPresetsDock);
    m_pSeriesLayout->addWidget(row);
    m_aSeriesWidgets.append(row);
    // 2.
    if (!row->addExposure(exposure))
        delete exposure;
    // 3. The new row counts before it is shown.
    retitleSeriesList();
    // 4.
    if (m_aSeriesWidgets.size() <= 10)
        m_pSeriesWidget->adjustSize();
    // 5.
    if (g_pBatchHoverLabel)
        g_pBatchHoverLabel->hide();
    return row;
}
