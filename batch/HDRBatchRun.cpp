// The batch run: the start logic, the process thread that loads, merges, post-processes and saves
// every ticked row, cancel and the end of a run, and the resort-only run that copies the files of
// the active rows under mask names instead.

#include "batch/HDRBatchExposureWidget.h"
#include "batch/HDRBatchThreads.h"
#include "batch/HDRBatchWindow.h"

#include "docks/HDROperatorDockWidget.h"
#include "document/ExposureSeries.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Settings.h"
#include "engine/ui/HDRProgressWindow.h"
#include "gui/ComboBox.h"
#include "gui/LineEdit.h"
#include "gui/ShellServices.h"
#include "postprocessing/PostProcessing.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

#include <FreeImage.h>

#include <mutex>

namespace {

// Step id shared by every progress and log call of a batch run.
constexpr int kBatchStep = 11;

// Guards the test hook, which is set from the caller's thread and called on the process thread.
std::mutex g_hookMutex;
std::function<void(quint32, int)> g_rowStartHook;

// Paths are compared in absolute form, so relative and absolute spellings of the same file match.
QString absolutePath(const QString &path) { return QFileInfo(path).absoluteFilePath(); }

} // namespace

// ---- Start ----

void HDRBatchWindow::startClicked()
{
    // A run owns the rows until it has ended.
    if (isRunning())
        return;
    // 1.
    int shown = 0;
    // Shown rows are counted only when a source is set. With no source or no shown row, the source
    // dialog opens once, and the start is dropped if there is still no source.
    if (!m_pSourceLineEdit->text().isEmpty())
        for (const HDRBatchExposureWidget *row : std::as_const(m_aSeriesWidgets))
            if (row && row->isShownRow())
                ++shown;
    if (shown == 0 || m_pSourceLineEdit->text().isEmpty()) {
        selectSource();
        if (m_pSourceLineEdit->text().isEmpty())
            return;
    }
    // 2.
    const auto targetMissing = [this] {
        const QString target = m_pTargetLineEdit->text();
        // The target must name an existing folder by an absolute path; otherwise the target dialog
        // opens once.
        return target.isEmpty() || QDir::isRelativePath(target) || !QFileInfo(target).isDir();
    };
    if (targetMissing()) {
        selectTarget();
        if (targetMissing())
            return;
    }
    // 3.
    QMutexLocker<QRecursiveMutex> lock(&m_mutexBatch);
    // The request is recorded under the mutex. If loading or previews are still running, the
    // button only shows the pending start, and previewsThreadFinished starts the run later.
    m_bStartRequested = true;
    if (m_bLoading || !m_bPreviewsDone) {
        m_pStartButton->setEnabled(false);
        m_pStartButton->setText(tr("starte..."));
        return;
    }
    startBatchRun();
}

// Locking disables each enabled direct child widget except the cancel button and separate windows,
// and remembers those widgets. Unlocking enables only the remembered ones, so widgets that were
// disabled before the run stay disabled; the QPointer skips children deleted in the meantime.
void HDRBatchWindow::lockInputsForRun(bool lock)
{
    if (lock) {
        m_listRunDisabled.clear();
        for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child == m_pCancelButton || child->isWindow() || !child->isEnabled())
                continue;
            child->setEnabled(false);
            m_listRunDisabled << child;
        }
        return;
    }
    for (const QPointer<QWidget> &child : std::as_const(m_listRunDisabled))
        if (child)
            child->setEnabled(true);
    m_listRunDisabled.clear();
}

void HDRBatchWindow::startBatchRun()
{
    QMutexLocker<QRecursiveMutex> lock(&m_mutexBatch);
    // Started once: a deferred start and a second click both end here.
    if (isRunning() || m_pProgressThread)
        return;
    // The deferred request is used up here.
    m_bStartRequested = false;
    // 1.
    m_pProgressThread = new HDRProgressThread(1, 0);
    m_bCancelRequested = false;
    HDRProgressThread::announceStep(kBatchStep, true);
    HDRProgressThread::logMessage(kBatchStep, tr("Progress Stapelverarbeitung starten"), 1);
    HDRProgressThread::setProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Stapelverarbeitung"));
    if (g_pShellServices && g_pShellServices->m_pPresetsDock)
        g_pShellServices->m_pPresetsDock->stopPreviewCreation();
    // 2.
    for (HDRBatchExposureWidget *row : std::as_const(m_aSeriesWidgets)) {
        if (!row)
            continue;
        // Each row keeps only its file list. Its series is released, and the process thread builds
        // a new one from the files.
        row->storeFileList();
        row->releaseSeries();
    }
    // 3.
    if (m_pResortOnlyCheckBox->isChecked()) {
        // The resort-only run works synchronously on the GUI thread and starts no process thread.
        runResortOnly();
        return;
    }
    // 4. What the process thread reads, taken here.
    SBatchRunSnapshot run;
    // One entry per slot, including null slots, so each entry's index matches the index that
    // removeBatchExposure will disable.
    run.rows.resize(m_aSeriesWidgets.size());
    for (qsizetype i = 0; i < m_aSeriesWidgets.size(); ++i) {
        HDRBatchExposureWidget *row = m_aSeriesWidgets[i];
        SBatchRunRow &entry = run.rows[i];
        entry.row = row;
        if (!row)
            continue;
        entry.ticked = row->isChecked();
        entry.title = row->title();
        entry.files = row->fileList();
        for (const SExp &file : std::as_const(entry.files))
            if (!file.strPath.isEmpty())
                run.inputs.insert(absolutePath(file.strPath));
    }
    run.target = m_pTargetLineEdit->text();
    run.extension = m_pFormatComboBox->currentData(Qt::UserRole).toString();
    run.fusion = m_bFusionMode != 0;
    if (m_pOperatorDock) {
        float params[kMergeParamRows][kMergeParamValues];
        m_pOperatorDock->getOperatorParameters(params);
        run.kernel = m_pOperatorDock->currentOperatorKernel();
        // The parameter table is flattened row by row into kMergeParamRows * kMergeParamValues
        // floats.
        run.params.assign(&params[0][0], &params[0][0] + kMergeParamRows * kMergeParamValues);
    }
    if (m_pPresetsDock) {
        const auto &boxes = m_pPresetsDock->m_vecPresetGroupBoxes;
        // The preset is taken only for an index in range with a non-null box; otherwise run.preset
        // keeps its default.
        if (g_iBatchPresetIndex >= 0 && std::size_t(g_iBatchPresetIndex) < boxes.size() &&
            boxes[std::size_t(g_iBatchPresetIndex)])
            run.preset = boxes[std::size_t(g_iBatchPresetIndex)]->m_pPostProcessing;
    }
    run.format = HDROptionsWindow::currentImageFormatSettings();

    lockInputsForRun(true);
    if (HDRProgressWindow *progress = m_pProgressThread->window())
        if (QPushButton *stop = progress->showStopButton(false))
            connect(stop, &QPushButton::clicked, this, &HDRBatchWindow::progressCancelRequested);
    m_pProcessThread = new HDRBatchProcessThread(this, std::move(run));
    // The thread emits this signal from its own thread, so the auto connection queues it and the
    // row is disabled on the GUI thread.
    connect(m_pProcessThread, &HDRBatchProcessThread::removeBatchExposure, this, &HDRBatchWindow::disableBatchExposure);
    connect(m_pProcessThread, &QThread::finished, this, &HDRBatchWindow::batchProcessFinished);
    m_pProcessThread->start(QThread::InheritPriority);
}

// ---- Cancel and end ----

void HDRBatchWindow::progressCancelRequested()
{
    // exchange returns the previous value, so the message is logged only on the first cancel
    // request.
    if (!m_bCancelRequested.exchange(true))
        HDRProgressThread::logMessage(kBatchStep, tr("Wird abgebrochen"), 1);
}

// Ends a threaded run: deletes both threads, unlocks the inputs and closes the window if a close
// was asked for during the run.
void HDRBatchWindow::batchProcessFinished()
{
    if (m_pProcessThread) {
        // finished() comes after run() returned; wait() also covers the thread's last steps.
        m_pProcessThread->wait();
        delete m_pProcessThread;
        m_pProcessThread = nullptr;
    }
    delete m_pProgressThread;
    m_pProgressThread = nullptr;
    lockInputsForRun(false);
    defaultClicked();
    if (m_bCloseAfterRun) {
        m_bCloseAfterRun = false;
        close();
    }
}

// ---- Resort-only run ----

QString HDRBatchWindow::resortFileName(const QString &mask, int series, int file)
{
    // The cleaned mask holds no "%": every "%" of its pattern starts a number field "%0<k>d",
    // filled here as text and never handed to a formatter.
    const QString pattern = maskToPattern(cleanMask(mask));
    // Counts the number fields: the first gets the series number, the second the file number, any
    // further field 0. For example, "IMG_%03d_%02d" with series 4 and file 2 gives "IMG_004_02".
    QString name;
    int field = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern.at(i) != QLatin1Char('%')) {
            name += pattern.at(i);
            continue;
        }
        qsizetype j = i + 1;
        while (j < pattern.size() && pattern.at(j).isDigit())
            ++j;
        // "%03d" gives width 3; with no digits the width is 0 and the number is not padded.
        const int width = pattern.mid(i + 1, j - i - 1).toInt();
        const int value = field == 0 ? series : (field == 1 ? file : 0);
        ++field;
        name += QString::number(value).rightJustified(width, QLatin1Char('0'));
        i = j;  // the "d"
    }
    return name;
}

// Slashes and backslashes become "_", so the title stays a single folder level. "." and ".." are
// filled with "_", giving "_" and "__".
QString HDRBatchWindow::safeFolderName(const QString &title)
{
    QString name = title;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        name.fill(QLatin1Char('_'));
    return name;
}

// Walks the rows from last to first, so series number n - d numbers the last row 1 and the first
// row n. With n = 3, index 2 gets 1 and index 0 gets 3.
void HDRBatchWindow::runResortOnly()
{
    const QString mask = m_pResortMaskLineEdit->text();
    const bool subfolder = m_pSubfolderPerSequenceCheckBox->isChecked();
    const bool deleteOriginals = m_pDeleteOriginalsCheckBox->isChecked();
    const QString target = m_pTargetLineEdit->text();
    const qsizetype n = m_aSeriesWidgets.size();
    for (qsizetype d = n - 1; d >= 0; --d) {
        HDRBatchExposureWidget *row = m_aSeriesWidgets[d];
        if (row && row->isChecked()) {
            QString folder = target + QLatin1Char('/');
            if (subfolder)
                folder += safeFolderName(row->title()) + QLatin1Char('/');
            folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
            if (subfolder)
                QDir().mkdir(folder);
            const VecSExp files = row->fileList();
            for (int j = 1; j <= files.size(); ++j) {
                const QString source = files[j - 1].strPath;
                const QString name = source.mid(source.lastIndexOf(QLatin1Char('/')) + 1);
                const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
                // The extension keeps its dot, for example ".jpg".
                const QString extension = dot >= 0 ? name.mid(dot) : name;
                const QString copy = folder + resortFileName(mask, int(n - d), j) + extension;
                // The original is deleted only after a successful copy, and only when the copy is
                // a different file.
                if (QFile::copy(source, copy) && deleteOriginals && absolutePath(copy) != absolutePath(source))
                    QFile::remove(source);
            }
        }
        if (row) {
            if (row->m_pSeries)
                row->storeFileList();
            row->releaseSeries();
        }
        // Every slot is removed, ticked or not, so the list is empty at the end.
        removeBatchExposure(quint32(d));
        // With n = 4, index 3 reports 0.25 and index 0 reports 1.0.
        HDRProgressThread::reportProgress(kBatchStep, 1.0f - float(d) / float(n));
    }
    HDRProgressThread::reportProgress(kBatchStep, 1.0f);
    // No batchProcessFinished follows this run, so the threads are cleaned up here.
    delete m_pProgressThread;
    m_pProgressThread = nullptr;
    delete m_pProcessThread;
    m_pProcessThread = nullptr;
    defaultClicked();
}

// ---- Process thread ----

HDRBatchProcessThread::HDRBatchProcessThread(HDRBatchWindow *window, SBatchRunSnapshot snapshot)
    : m_pWindow(window), m_Snapshot(std::move(snapshot))
{
}

void HDRBatchProcessThread::SetRowStartHookForTesting(std::function<void(quint32, int)> hook)
{
    const std::lock_guard<std::mutex> lock(g_hookMutex);
    g_rowStartHook = std::move(hook);
}

// Estimates the remaining time as the average time per finished row times the rows left. For
// example, 2 of 5 rows done in 90000 ms leaves 135000 ms, shown as "2 Minuten 15 Sekunden". Under
// one second, no estimate is shown.
QString HDRBatchProcessThread::progressText(int done, int ticked, qint64 totalMs)
{
    QString text = QStringLiteral("%1/%2 ").arg(done).arg(ticked) + tr("abgeschlossen");
    if (done <= 0)
        return text;
    const qint64 remaining = qint64(ticked - done) * totalMs / done;
    const qint64 minutes = remaining / 60000;
    const qint64 seconds = (remaining / 1000) % 60;
    if (minutes <= 0 && seconds <= 0)
        return text;
    text += QStringLiteral(" - ") + tr("geschätze Restzeit") + QStringLiteral(": ");
    // A zero part is left out, and a part equal to 1 uses the singular word.
    if (minutes > 1)
        text += QString::number(minutes) + QLatin1Char(' ') + tr("Minuten") + QLatin1Char(' ');
    else if (minutes == 1)
        text += QStringLiteral("1 ") + tr("Minute") + QLatin1Char(' ');
    if (seconds > 1)
        text += QString::number(seconds) + QLatin1Char(' ') + tr("Sekunden");
    else if (seconds == 1)
        text += QStringLiteral("1 ") + tr("Sekunde");
    return text;
}

// A ".tif32" target is written as ".tif", so name checks compare the written name. For example,
// "a.TIF32" becomes "a.tif".
QString HDRBatchProcessThread::writtenPath(const QString &path)
{
    static const QLatin1String tif32(".tif32");
    if (path.endsWith(tif32, Qt::CaseInsensitive))
        return path.left(path.size() - tif32.size()) + QLatin1String(".tif");
    return path;
}

// Reads only the snapshot, walking the rows from last to first. Cancel is checked before each row,
// so the row in progress always finishes.
void HDRBatchProcessThread::run()
{
    const SBatchRunSnapshot &run = m_Snapshot;
    // 1.
    int ticked = 0;
    for (const SBatchRunRow &row : run.rows)
        if (row.row && row.ticked)
            ++ticked;
    // The count starts at 0 and grows by one for each processed row.
    MP_UI_SetAnimCount(0.0f);
    // Paths written earlier in this run.
    QSet<QString> written;
    int done = 0;
    qint64 totalMs = 0;
    const qsizetype n = run.rows.size();
    // 2.
    for (qsizetype d = n - 1; d >= 0; --d) {
        // Rows not reached when cancelled stay ticked and shown.
        if (m_pWindow->m_bCancelRequested.load())
            break;
        const SBatchRunRow &row = run.rows[d];
        if (row.row && row.ticked) {
            {
                const std::lock_guard<std::mutex> lock(g_hookMutex);
                // The hook gets the row index and the 1-based number of the processed row.
                if (g_rowStartHook)
                    g_rowStartHook(quint32(d), done + 1);
            }
            if (g_pOptionsWindow)
                g_pOptionsWindow->applyLuminanceWeights();
            MP_UI_AdvanceRandomSeed();
            MP_UI_SetAnimCount(MP_UI_GetAnimCount() + 1.0f);
            const double start = MP_GetTime();
            processRow(row, written);
            // Only this thread makes and deletes series during a run.
            row.row->releaseSeries();
            ++done;
            // Accumulated for the remaining-time estimate.
            totalMs += qint64(MP_GetTimeSince(start));
            HDRProgressThread::logMessage(kBatchStep, progressText(done, ticked, totalMs), 1);
        }
        // 3.
        emit removeBatchExposure(quint32(d));
        HDRProgressThread::reportProgress(kBatchStep, 1.0f - float(d) / float(n));
    }
}

// Fusion writes a float HDR bitmap, and the other path writes the post-processed 16-bit pixels.
// Names start as title plus extension and get "_0", "_1", and so on until free; for example
// "A.tif" taken gives "A_0.tif", then "A_1.tif".
void HDRBatchProcessThread::processRow(const SBatchRunRow &row, QSet<QString> &written)
{
    const SBatchRunSnapshot &run = m_Snapshot;
    const QString folder = run.target + QLatin1Char('/');
    if (run.fusion) {
        // Never onto an input of the run or a result of this run, as the writer names the file.
        QString name = row.title + run.extension;
        const auto taken = [&](const QString &candidate) {
            const QString path = absolutePath(writtenPath(folder + candidate));
            return run.inputs.contains(path) || written.contains(path);
        };
        for (int counter = 0; taken(name); ++counter)
            name = QStringLiteral("%1_%2%3").arg(row.title).arg(counter).arg(run.extension);
        FIBITMAP *bitmap = row.row->buildFloatResult(run, row);
        if (!bitmap) {
            // The row is skipped with an error-level message.
            HDRProgressThread::logMessage(kBatchStep, tr("Zu wenig Arbeitsspeicher"), 2);
            return;
        }
        HDRProgressThread::logMessage(kBatchStep, tr("Speichere") + QLatin1Char(' ') + name, 0);
        // Recorded before writing, so a later row avoids this name even if the write fails.
        written.insert(absolutePath(writtenPath(folder + name)));
        if (g_pShellServices)
            g_pShellServices->writeHdrBitmapFile(folder + name, bitmap);
        // The caller owns the bitmap and unloads it.
        FreeImage_Unload(bitmap);
        return;
    }
    const uint16_t *pixels = row.row->buildProcessedResult(run, row);
    // A row with no result is skipped without a message.
    if (!pixels)
        return;
    QString name = row.title + run.extension;
    const auto taken = [&](const QString &candidate) {
        const QString path = absolutePath(writtenPath(folder + candidate));
        // Besides run inputs and earlier results, this path also avoids names of files already in
        // the target folder.
        return QFileInfo::exists(folder + candidate) || run.inputs.contains(path) || written.contains(path);
    };
    for (int counter = 0; taken(name); ++counter)
        name = QStringLiteral("%1_%2%3").arg(row.title).arg(counter).arg(run.extension);
    HDRProgressThread::logMessage(kBatchStep, tr("Speichere") + QLatin1Char(' ') + name, 0);
    written.insert(absolutePath(writtenPath(folder + name)));
    // The result's own size: a preset that changes the size is never read past.
    const QSize size = CPostProcessing::GetResultSize();
    if (g_pShellServices)
        g_pShellServices->writeImageFile(run.format, folder + name, pixels, 100, false, nullptr, size.width(),
                                         size.height(), nullptr);
}
