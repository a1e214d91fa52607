// The batch window's previews pass: a low-priority thread paces the rows, each preview is merged
// and post-processed on the GUI thread, one row per queued call.

#include "batch/HDRBatchExposureWidget.h"
#include "batch/HDRBatchThreads.h"
#include "batch/HDRBatchWindow.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

// first and second name the rows to redraw, and -1 for both means every row. Nothing happens while
// loading; otherwise any running pass is stopped and replaced.
void HDRBatchWindow::startPreviews(int first, int second, bool merge)
{
    QMutexLocker<QRecursiveMutex> lock(&m_mutexBatch);
    // 1.
    if (m_bLoading)
        return;
    // Read by calculatePreview for each row of this pass.
    m_bPreviewMerge = merge;
    // 2.
    if (!m_aSeriesWidgets.isEmpty()) {
        m_pAllActiveButton->setEnabled(true);
        m_pAllInactiveButton->setEnabled(true);
        m_pOnepicSeriesButton->setEnabled(true);
        stopPreviews();
        m_iPreviewIndex1 = first;
        m_iPreviewIndex2 = second;
        m_pStatusLabel->setText(tr("Previews der gefundenen Belichtungsreihen werden erzeugt..."));
        // The thread gets the row count and the pass number; calculatePreview is connected across
        // threads, so each row's preview runs queued on the GUI thread.
        m_pPreviewsThread = new HDRBatchPreviewsThread(int(m_aSeriesWidgets.size()), m_uiPreviewPass);
        connect(m_pPreviewsThread, &HDRBatchPreviewsThread::calculatePreview, this,
                qOverload<quint32, quint32>(&HDRBatchWindow::calculatePreview));
        // The pass goes with the signal: a stopped pass's late end must not end the current one.
        const quint32 pass = m_uiPreviewPass;
        connect(m_pPreviewsThread, &QThread::finished, this, [this, pass] {
            if (pass == m_uiPreviewPass)
                previewsThreadFinished();
        });
        // Idle priority keeps the pacing thread behind other work.
        m_pPreviewsThread->start(QThread::IdlePriority);
        return;
    }
    // 3.
    m_pStatusLabel->setText(tr("Der Quellordner enthält keine Bilddateien."));
    // With no rows, the previews count as done at once, so a start request is not deferred.
    m_pProgressBar->setValue(0);
    m_bPreviewsDone = true;
    m_pStartButton->setText(tr("Starten"));
    m_pStartButton->setEnabled(true);
}

// Sets the thread's stop flag and waits for it before deleting, so the thread object is never
// deleted while it still runs.
void HDRBatchWindow::stopPreviews()
{
    // Previews stay not done until a new pass ends.
    m_bPreviewsDone = false;
    if (m_pPreviewsThread) {
        m_pPreviewsThread->m_bStop = true;
        m_pPreviewsThread->wait();
        delete m_pPreviewsThread;
        m_pPreviewsThread = nullptr;
    }
    // Calls of the stopped pass still queued are recognised by their pass number.
    ++m_uiPreviewPass;
    m_iPreviewIndex1 = -1;
    m_iPreviewIndex2 = -1;
}

// The single-argument overload always uses the current pass, so its calls always count.
void HDRBatchWindow::calculatePreview(quint32 index)
{
    calculatePreview(index, m_uiPreviewPass);
}

void HDRBatchWindow::calculatePreview(quint32 index, quint32 pass)
{
    // Queued calls may outlive their pass, the list or the row.
    if (pass != m_uiPreviewPass || index >= quint32(m_aSeriesWidgets.size()))
        return;
    HDRBatchExposureWidget *row = m_aSeriesWidgets[index];
    if (!row)
        return;
    // Both indices at -1 means every row of the pass is redrawn.
    const bool all = m_iPreviewIndex1 == -1 && m_iPreviewIndex2 == -1;
    if (all || int(index) == m_iPreviewIndex1 || int(index) == m_iPreviewIndex2)
        row->updatePreview(m_bPreviewMerge);
    // Previews fill the last fifth of the bar. With maximum 100 and row index 3 of 10, the value
    // is 80 + 20 * 4 / 10 = 88.
    const int maximum = m_pProgressBar->maximum();
    m_pProgressBar->setValue(int(double(maximum) * 0.8 + double(maximum) * 0.2 * double(index + 1) /
                                                             double(m_aSeriesWidgets.size())));
}

// Fills the bar and resets the row selection. If a start was requested while previews were
// running, the run begins here.
void HDRBatchWindow::previewsThreadFinished()
{
    m_pProgressBar->setValue(m_pProgressBar->maximum());
    m_iPreviewIndex1 = -1;
    m_iPreviewIndex2 = -1;
    m_pStatusLabel->setText(m_bBrowserMode ? tr("Bildersuche abgeschlossen")
                                           : tr("Belichtungsreihen anpassen oder Berechnung starten"));
    // The mutex is taken so that startClicked, which holds it too, sees the done flag and the
    // start request consistently.
    QMutexLocker<QRecursiveMutex> lock(&m_mutexBatch);
    m_bPreviewsDone = true;
    if (m_bStartRequested)
        startBatchRun();
}

void HDRBatchWindow::stopClicked()
{
    // Loading was cut short, so the rows may not be connected yet. UniqueConnection keeps rows
    // that are already connected from getting their slots twice.
    stopLoadThreads();
    for (HDRBatchExposureWidget *row : std::as_const(m_aSeriesWidgets))
        connectSeriesWidget(row);
    startPreviews(-1, -1, true);
}
