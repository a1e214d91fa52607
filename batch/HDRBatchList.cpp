// The batch window's series list: connecting and clearing rows, the list buttons and the row
// operations of the context menu.

#include "batch/HDRBatchExposureWidget.h"
#include "batch/HDRBatchWindow.h"

#include "document/ExposureSeries.h"

#include <QtCore/QTimer>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

// Wires the row's six context-menu signals to the window's handlers and marks the row as
// connected; a null row is ignored, so callers can pass any slot of the list.
void HDRBatchWindow::connectSeriesWidget(HDRBatchExposureWidget *row)
{
    if (!row)
        return;
    // Unique: the end of loading and the stop both connect every row.
    const auto unique = Qt::UniqueConnection;
    connect(row, &HDRBatchExposureWidget::openSeriesAsProject, this, &HDRBatchWindow::contextMenuOpenSeriesAsProject,
            unique);
    connect(row, &HDRBatchExposureWidget::removeSeries, this, &HDRBatchWindow::contextMenuRemoveSeries, unique);
    connect(row, &HDRBatchExposureWidget::createNewSeries, this, &HDRBatchWindow::contextCreateNewSeries, unique);
    connect(row, &HDRBatchExposureWidget::cutExposure, this, &HDRBatchWindow::contextMenuCutExposure, unique);
    connect(row, &HDRBatchExposureWidget::pasteExposure, this, &HDRBatchWindow::contextMenuPasteExposure, unique);
    connect(row, &HDRBatchExposureWidget::removeExposure, this, &HDRBatchWindow::contextMenuRemoveExposure, unique);
    row->m_bConnected = true;
}

// Deletes the rows from the last index to the first, skipping null slots left by removed rows.
// Each row leaves the layout before it is deleted, so the layout never keeps a pointer to a freed
// widget.
void HDRBatchWindow::clearSeriesList()
{
    // A new list starts with no pending cancel.
    m_bCancelRequested = false;
    for (qsizetype i = m_aSeriesWidgets.size() - 1; i >= 0; --i) {
        if (HDRBatchExposureWidget *row = m_aSeriesWidgets[i]) {
            m_pSeriesLayout->removeWidget(row);
            delete row;
        }
    }
    // The null slots go as well, so indices start again at 0 for the next list.
    m_aSeriesWidgets.clear();
    m_pSeriesGroupBox->setTitle(m_strSeriesTitle);
    clearCutState();
    if (g_pBatchHoverLabel)
        g_pBatchHoverLabel->hide();
    // The hover picture may have come from a deleted row, so both the picture and its source are
    // dropped.
    g_pBatchHoverSource = nullptr;
    // With no rows left, the three list buttons have nothing to act on; startPreviews enables them
    // again.
    m_pAllActiveButton->setEnabled(false);
    m_pAllInactiveButton->setEnabled(false);
    m_pOnepicSeriesButton->setEnabled(false);
}

// Counts only non-null rows that are still shown, since disabled rows are hidden and removed rows
// are null. For example, five slots with one null and one disabled row give the title suffix ":
// 3".
void HDRBatchWindow::retitleSeriesList()
{
    int shown = 0;
    for (const HDRBatchExposureWidget *row : std::as_const(m_aSeriesWidgets))
        if (row && row->isShownRow())
            ++shown;
    m_pSeriesGroupBox->setTitle(m_strSeriesTitle + QStringLiteral(": %1").arg(shown));
}

// Linear search by pointer identity. It returns -1 for null or for an object that is not a row,
// such as an unexpected sender, and every handler below checks for this before indexing.
int HDRBatchWindow::rowIndex(const QObject *row) const
{
    if (!row)
        return -1;
    for (qsizetype i = 0; i < m_aSeriesWidgets.size(); ++i)
        if (m_aSeriesWidgets[i] == row)
            return int(i);
    return -1;
}

// Enables the greyed thumbnail of the cut image again and forgets the row and label, so a later
// paste does nothing.
void HDRBatchWindow::clearCutState()
{
    if (g_pBatchCutLabel)
        g_pBatchCutLabel->setEnabled(true);
    g_pBatchCutSeries = nullptr;
    g_pBatchCutLabel = nullptr;
}

// ---- List buttons ----

void HDRBatchWindow::allActiveClicked()
{
    // Disabled rows keep their tick state.
    for (HDRBatchExposureWidget *row : std::as_const(m_aSeriesWidgets))
        if (row && row->isEnabled())
            row->setChecked(true);
}

void HDRBatchWindow::allInactiveClicked()
{
    for (HDRBatchExposureWidget *row : std::as_const(m_aSeriesWidgets))
        if (row && row->isEnabled())
            row->setChecked(false);
}

// Disables every enabled row that holds exactly one image. Disabling only hides the row and keeps
// its slot, so the indices of this loop stay valid while it runs.
void HDRBatchWindow::onepicSeriesClicked()
{
    for (qsizetype i = 0; i < m_aSeriesWidgets.size(); ++i) {
        HDRBatchExposureWidget *row = m_aSeriesWidgets[i];
        if (row && row->isEnabled() && row->imageCount() == 1)
            disableBatchExposure(quint32(i));
    }
}

// ---- Row operations ----

void HDRBatchWindow::contextMenuOpenSeriesAsProject()
{
    // When the sender is not a row, the stored project list is left as it was, but the window
    // still closes.
    const int i = rowIndex(sender());
    if (i >= 0) {
        HDRBatchExposureWidget *row = m_aSeriesWidgets[i];
        // fileList returns the stored list, so the list is stored first to match the series'
        // current images.
        row->storeFileList();
        m_vecOpenAsProject = row->fileList();
    }
    // Closed from the event loop: the row that asked is still on the stack.
    QTimer::singleShot(5, this, &QWidget::close);
}

void HDRBatchWindow::contextMenuRemoveSeries()
{
    const int i = rowIndex(sender());
    if (i >= 0)
        disableBatchExposure(quint32(i));
}

// Moves one image out of its row into a newly added row and then previews only that new row.
void HDRBatchWindow::contextCreateNewSeries(HDRExposureLabel *label)
{
    const int i = rowIndex(sender());
    if (i < 0 || !label)
        return;
    HDRBatchExposureWidget *row = m_aSeriesWidgets[i];
    // The label is enabled again because it may be the greyed cut thumbnail.
    label->setEnabled(true);
    if (label == g_pBatchCutLabel)
        clearCutState();
    // The image is kept rather than deleted so that it can seed the new row.
    CExposure *exposure = row->takeExposure(label, false);
    if (!exposure)
        return;
    row->refreshThumbnails(true);
    HDRBatchExposureWidget *added = addSeriesWidget(exposure);
    connectSeriesWidget(added);
    m_pSeriesScrollArea->verticalScrollBar()->setValue(0);
    const int last = int(m_aSeriesWidgets.size()) - 1;
    // Both indices name the new last row, so calculatePreview redraws only that row.
    startPreviews(last, last, true);
}

// Only marks the image; nothing moves until paste. Any earlier cut thumbnail is enabled again
// first, so at most one thumbnail is greyed.
void HDRBatchWindow::contextMenuCutExposure(HDRExposureLabel *label)
{
    const int i = rowIndex(sender());
    if (i < 0 || !label)
        return;
    if (g_pBatchCutLabel)
        g_pBatchCutLabel->setEnabled(true);
    label->setEnabled(false);
    g_pBatchCutSeries = m_aSeriesWidgets[i];
    g_pBatchCutLabel = label;
}

void HDRBatchWindow::contextMenuPasteExposure()
{
    const int target = rowIndex(sender());
    const int source = rowIndex(g_pBatchCutSeries);
    // A paste needs a cut image from a different row that is still in the list; anything else does
    // nothing.
    if (target < 0 || source < 0 || target == source || !g_pBatchCutLabel)
        return;
    HDRBatchExposureWidget *to = m_aSeriesWidgets[target];
    HDRBatchExposureWidget *from = m_aSeriesWidgets[source];
    HDRExposureLabel *label = g_pBatchCutLabel;
    label->setEnabled(true);
    // With false the image object survives. If the target refuses it, it goes back into its source
    // row.
    CExposure *exposure = from->takeExposure(label, false);
    if (exposure) {
        if (to->addExposure(exposure)) {
            to->refreshThumbnails(true);
        } else if (!from->addExposure(exposure)) {
            // Refused by both: the series it came from had room a moment ago, so this is not reached.
            delete exposure;
        }
    }
    // A source row that the move emptied is disabled instead of refreshed.
    if (from->imageCount() > 0)
        from->refreshThumbnails(true);
    else
        disableBatchExposure(quint32(source));
    clearCutState();
    // Previews only the two rows involved. For example, source 2 and target 5 redraw just rows 2
    // and 5.
    startPreviews(source, target, true);
}

void HDRBatchWindow::contextMenuRemoveExposure(HDRExposureLabel *label)
{
    const int i = rowIndex(sender());
    if (i < 0 || !label)
        return;
    if (label == g_pBatchCutLabel)
        clearCutState();
    HDRBatchExposureWidget *row = m_aSeriesWidgets[i];
    // With true the image is deleted rather than returned.
    row->takeExposure(label, true);
    // Removing the last image disables the row, and no preview is started for it.
    if (row->imageCount() == 0) {
        disableBatchExposure(quint32(i));
        return;
    }
    row->refreshThumbnails(true);
    startPreviews(i, i, true);
}

// Deletes the row but leaves a null slot, so the indices of the other rows, and any queued calls
// that carry an index, stay valid. Out-of-range or already-removed indices are ignored.
void HDRBatchWindow::removeBatchExposure(quint32 index)
{
    if (index >= quint32(m_aSeriesWidgets.size()) || !m_aSeriesWidgets[index])
        return;
    HDRBatchExposureWidget *row = m_aSeriesWidgets[index];
    if (row == g_pBatchCutSeries)
        clearCutState();
    m_pSeriesLayout->removeWidget(row);
    m_aSeriesWidgets[index] = nullptr;
    delete row;
    retitleSeriesList();
}

// Unlike removal, the row stays in the list and the layout. It is unticked, hidden and its series
// released, so a run skips it and the title count leaves it out.
void HDRBatchWindow::disableBatchExposure(quint32 index)
{
    if (index >= quint32(m_aSeriesWidgets.size()) || !m_aSeriesWidgets[index])
        return;
    HDRBatchExposureWidget *row = m_aSeriesWidgets[index];
    if (row == g_pBatchCutSeries)
        clearCutState();
    // The hover picture might show an image of this row.
    if (g_pBatchHoverLabel)
        g_pBatchHoverLabel->hide();
    g_pBatchHoverSource = nullptr;
    row->setChecked(false);
    row->hide();
    row->releaseSeries();
    retitleSeriesList();
}
