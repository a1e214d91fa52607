// The optional docks' actions, full screen and the tool windows opened from menus and toolbars.
#include "mainwindow/HDRMainWindow.h"

#include "batch/HDRBatchWindow.h"
#include "batch/HDRBenchmarkWindow.h"
#include "dialogs/HDRShortcutWindow.h"
#include "dialogs/HDRStatisticWindow.h"
#include "dialogs/HDRWelcomeWindow.h"
#include "docks/HDRExifDockwidget.h"
#include "docks/HDRExposureDockWidget.h"
#include "docks/HDRHistogramDockWidget.h"
#include "docks/HDROperatorDockWidget.h"
#include "document/ExposureSeries.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"
#include "gui/Modal.h"
#include "mainwindow/HDRImagePreview.h"
#include "mainwindow/PostProcessingRunGuard.h"
#include "postprocessing/PostProcessing.h"
#include "presets/HDRPresetCombineWindow.h"
#include "presets/HDRPresetsDockWidget.h"
#include "raw/CRawModule.h"
#include "tools/CCompareDockWidget.h"
#include "tools/HDRPanoramaView.h"
#include "video/CSequencePlayer.h"

#include <QtCore/QDir>
#include <QtCore/QUrl>
#include <QtGui/QAction>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolBar>

#include <iostream>

// When this hook is set, help hands the manual's URL to it instead of to the desktop services.
std::function<void(const QUrl &)> HDRMainWindow::s_OpenUrlHook;

namespace {
// A null action counts as unchecked, so the handlers below work before every action exists.
bool isChecked(const QAction *action) { return action && action->isChecked(); }
} // namespace

// ---- Optional docks and their actions ----

void HDRMainWindow::showInfoClicked()
{
    m_RecordedCalls << QStringLiteral("showInfoClicked");
    // The dock is shown only while the action is both enabled and checked.
    if (m_pInfoDockWidget)
        m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
}

// Unchecks the action once the dock has closed, so the next click shows it again.
void HDRMainWindow::infoDockClosed() { showInfoAct->setChecked(false); }

void HDRMainWindow::showExifClicked()
{
    m_RecordedCalls << QStringLiteral("showExifClicked");
    // Usage is counted each time the action is checked, even when there is no dock to show.
    const bool on = isChecked(showExifAct);
    if (on) {
        addUsageValue(QStringLiteral("m_iExifViewed"), 1);
        addUsageEvent(QStringLiteral("0205_ExifWindow"));
    }
    if (m_pExifDock)
        m_pExifDock->setVisible(on);
}

void HDRMainWindow::exifDockClosed()
{
    if (showExifAct)
        showExifAct->setChecked(false);
}

void HDRMainWindow::showHistogramClicked()
{
    m_RecordedCalls << QStringLiteral("showHistogramClicked");
    // The toolbar's and the menu's action stay in step; the one clicked decides.
    QAction *clicked = sender() == showHistogramMenuAct ? showHistogramMenuAct : showHistogramAct;
    QAction *other = clicked == showHistogramAct ? showHistogramMenuAct : showHistogramAct;
    const bool on = isChecked(clicked);
    if (other)
        other->setChecked(on);
    if (m_pHistogramDock) {
        m_pHistogramDock->setVisible(on);
        // isVisibleTo(this) measures the dock against the main window, so the count is taken even
        // while the main window itself is not shown.
        if (m_pHistogramDock->isVisibleTo(this)) {
            addUsageValue(QStringLiteral("m_iHistogramViewed"), 1);
            addUsageEvent(QStringLiteral("0208_Histogram"));
        }
    }
}

void HDRMainWindow::histogramDockClosed()
{
    if (showHistogramAct)
        showHistogramAct->setChecked(false);
    if (showHistogramMenuAct)
        showHistogramMenuAct->setChecked(false);
}

void HDRMainWindow::OnCompareWindowAct()
{
    m_RecordedCalls << QStringLiteral("OnCompareWindowAct");
    if (!m_pCompareDock)
        return;
    // Unlike the histogram, usage here is counted only on a change from hidden to shown, not on
    // every check.
    const bool wasVisible = m_pCompareDock->isVisibleTo(this);
    m_pCompareDock->setVisible(isChecked(compareWindowAct));
    if (!wasVisible && m_pCompareDock->isVisibleTo(this)) {
        addUsageValue(QStringLiteral("m_iCompareWindowViewed"), 1);
        addUsageEvent(QStringLiteral("0207_CompareWindow"));
    }
}

void HDRMainWindow::OnCompareWindowClosed()
{
    if (compareWindowAct)
        compareWindowAct->setChecked(false);
}

void HDRMainWindow::refreshCompareDock()
{
    m_RecordedCalls << QStringLiteral("refreshCompareDock");
    // isVisible needs the dock and all its parents shown. Nothing is refreshed while the main
    // window is hidden or while neither dock is open.
    const bool operatorDock = m_pHDROperatorDock && m_pHDROperatorDock->isVisible();
    const bool postProcessing = m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isVisible();
    if (!m_pCompareDock || !(operatorDock || postProcessing))
        return;
    // Only a refresh that reports true is logged.
    if (m_pCompareDock->Refresh())
        GUI::Log(QStringLiteral("m_pCompareDock->Refresh()"));
}

void HDRMainWindow::OnTimelineWindowAct()
{
    m_RecordedCalls << QStringLiteral("OnTimelineWindowAct");
    if (m_pTimelineDock)
        m_pTimelineDock->setVisible(isChecked(timelineWindowAct));
}

void HDRMainWindow::OnTimelineWindowClosed()
{
    if (timelineWindowAct)
        timelineWindowAct->setChecked(false);
}

// ---- Full screen ----

void HDRMainWindow::fullScreenElements(QWidget *elements[10]) const
{
    // The order is fixed: the first four entries are the work docks whose signals get blocked, and
    // m_bFullScreenVisible keeps its flags at the same indexes. Neither may be reordered without
    // the other.
    QWidget *list[10] = {m_pExposureSeriesDock, m_pHDROperatorDock, m_pPresetsDockWidget, m_pPostProcessingDockWidget,
                         m_pHistogramDock,      m_pExifDock,        m_pInfoDockWidget,    toolBar,
                         m_pCompareDock,        m_pTimelineDock};
    for (int i = 0; i < 10; ++i)
        elements[i] = list[i];
}

void HDRMainWindow::fullScreenActions(QAction *actions[6]) const
{
    // These actions are disabled in full screen, so no dock can be reopened and the default layout
    // cannot be restored while it lasts.
    QAction *list[6] = {postProcessingAct, showInfoAct,          showExifAct,
                        showHistogramAct,  showHistogramMenuAct, restoreDefaultWindowStateAct};
    for (int i = 0; i < 6; ++i)
        actions[i] = list[i];
}

void HDRMainWindow::showFullscreenClicked()
{
    m_RecordedCalls << QStringLiteral("showFullscreenClicked");
    const bool enter = isChecked(showFullscreenAct);
    // Leaving only what was entered: the stored geometry is meaningless otherwise.
    if (enter == m_bFullScreenActive)
        return;
    m_bFullScreenActive = enter;
    QWidget *elements[10];
    fullScreenElements(elements);
    QAction *actions[6];
    fullScreenActions(actions);
    // The work docks' visibility must not switch the stage while it is hidden or given back.
    QWidget *workDocks[4] = {elements[0], elements[1], elements[2], elements[3]};
    // blockSignals returns the previous state. That state is put back at the end, so a block set
    // elsewhere survives.
    bool blocked[4];
    for (int i = 0; i < 4; ++i)
        blocked[i] = workDocks[i] && workDocks[i]->blockSignals(true);

    if (enter) {
        // Geometry and maximized state are taken before showFullScreen changes them.
        m_FullScreenGeometry = geometry();
        m_bFullScreenWasMaximized = isMaximized();
        showFullScreen();
        // A click ticks the button and fits the picture (the view listens to clicks only).
        if (m_pImageView && m_pImageView->m_pFitToScreenButton && !m_pImageView->m_pFitToScreenButton->isChecked())
            m_pImageView->m_pFitToScreenButton->click();
        for (int i = 0; i < 10; ++i) {
            // Visibility is recorded before hiding. A null element records false.
            m_bFullScreenVisible[i] = elements[i] && elements[i]->isVisibleTo(this);
            if (elements[i])
                elements[i]->setVisible(false);
        }
        for (QAction *action : actions)
            if (action)
                action->setEnabled(false);
    } else {
        // Geometry is restored before showMaximized or showNormal, so a normal window comes back
        // at its old place.
        setGeometry(m_FullScreenGeometry);
        if (m_bFullScreenWasMaximized)
            showMaximized();
        else
            showNormal();
        // Leaving always switches to actual size, whatever zoom was used before entering.
        if (m_pImageView && m_pImageView->m_pActualSizeButton)
            m_pImageView->m_pActualSizeButton->click();
        for (int i = 0; i < 10; ++i)
            if (elements[i])
                elements[i]->setVisible(m_bFullScreenVisible[i]);
        for (QAction *action : actions)
            if (action)
                action->setEnabled(true);
    }
    for (int i = 0; i < 4; ++i)
        if (workDocks[i])
            workDocks[i]->blockSignals(blocked[i]);
}

// ---- Tool windows ----

void HDRMainWindow::pauseStage()
{
    // Preview creation is stopped only in the post-processing stage; elsewhere this does nothing.
    if (isChecked(postProcessingAct) && m_pPresetsDockWidget)
        m_pPresetsDockWidget->stopPreviewCreation();
}

void HDRMainWindow::resumeStage(bool paused)
{
    // The flag is the stage state read before pausing. Previews therefore resume exactly when they
    // were stopped, even if the action changes while the tool window is open.
    if (paused && m_pPresetsDockWidget)
        m_pPresetsDockWidget->updatePreviews();
}

void HDRMainWindow::statistic()
{
    m_RecordedCalls << QStringLiteral("statistic");
    if (m_pStatisticWindow)
        GUI::ExecModal(*m_pStatisticWindow);
}

void HDRMainWindow::shortcut()
{
    m_RecordedCalls << QStringLiteral("shortcut");
    addUsageEvent(QStringLiteral("0507_ShowShortcutList"));
    if (m_pShortcutWindow)
        GUI::ExecModal(*m_pShortcutWindow);
}

void HDRMainWindow::showWelcomeWindow()
{
    m_RecordedCalls << QStringLiteral("showWelcomeWindow");
    // The welcome window is shown at most once per main window, and without modality.
    if (m_bWelcomeWindowShown || !m_pWelcomeWindow)
        return;
    m_bWelcomeWindowShown = true;
    m_pWelcomeWindow->setModal(false);
    m_pWelcomeWindow->show();
}

void HDRMainWindow::benchmark()
{
    m_RecordedCalls << QStringLiteral("benchmark");
    addUsageValue(QStringLiteral("m_iBenchmarkOpened"), 1);
    addUsageEvent(QStringLiteral("0580_Benchmark"));
    // The stage is read before the window opens and handed to resumeStage after it closes.
    const bool paused = isChecked(postProcessingAct);
    std::cout << "IsPostProcessingModeActive(): " << (paused ? 1 : 0) << std::endl;
    pauseStage();
    if (m_pBenchmarkWindow)
        GUI::ExecModal(*m_pBenchmarkWindow);
    resumeStage(paused);
}

void HDRMainWindow::sequencePlayer()
{
    m_RecordedCalls << QStringLiteral("sequencePlayer");
    addUsageValue(QStringLiteral("m_iSequencePlayerOpened"), 1);
    addUsageEvent(QStringLiteral("0206_SequencePlayer"));
    const bool paused = isChecked(postProcessingAct);
    pauseStage();
    if (m_pSequencePlayer)
        m_pSequencePlayer->Show();
    resumeStage(paused);
}

void HDRMainWindow::panoramaView()
{
    m_RecordedCalls << QStringLiteral("panoramaView");
    addUsageValue(QStringLiteral("m_iPanoramaViewerOpened"), 1);
    addUsageEvent(QStringLiteral("0204_PanoramaViewer"));
    const bool paused = isChecked(postProcessingAct);
    pauseStage();
    if (m_pPanoramaView)
        GUI::ExecModal(*m_pPanoramaView);
    resumeStage(paused);
}

void HDRMainWindow::presetCombineClicked()
{
    m_RecordedCalls << QStringLiteral("presetCombineClicked");
    // No preset thumbnail may be drawn while presets are being combined.
    PostProcessingRunGuard guard(m_pPresetsDockWidget);
    // The guard lives until the method returns, so it covers the whole modal dialog.
    if (m_pPresetCombineWindow)
        GUI::ExecModal(*m_pPresetCombineWindow);
}

void HDRMainWindow::rawDevelopment()
{
    m_RecordedCalls << QStringLiteral("rawDevelopment");
    if (!m_pRAWDevelopmentWindow)
        return;
    m_pRAWDevelopmentWindow->show();
    m_pRAWDevelopmentWindow->raise();
}

void HDRMainWindow::properties()
{
    m_RecordedCalls << QStringLiteral("properties");
    addUsageValue(QStringLiteral("m_iOptionsOpened"), 1);
    addUsageEvent(QStringLiteral("0501_Settings"));
    const bool postStage = isChecked(postProcessingAct);
    // Preview creation is stopped only when a series exists and the post-processing stage is
    // active.
    if (m_pExposureSeries && postStage && m_pPresetsDockWidget)
        m_pPresetsDockWidget->stopPreviewCreation();
    if (m_pOptionsWindow)
        GUI::ExecModal(*m_pOptionsWindow);
    // The recompute runs only if the options window set its flag by the time it closed.
    if (m_pExposureSeries && m_pOptionsWindow && m_pOptionsWindow->m_bRecomputeAfterClose) {
        checkUndoStorage(false);
        {
            // The progress object is destroyed before the view is updated.
            HDRProgressThread progress(1, getProgressDelay());
            m_pExposureSeries->HasCalcStateChanged(true);
            m_pExposureSeries->CalcHDR(false, true);
        }
        if (isHDRStage()) {
            updateSeriesView(true, true, false);
        } else {
            // Outside the HDR stage, the current stack is rerun with its source marked changed.
            // The mark is cleared afterwards, so later updateCurrentPostProcessing runs are not
            // forced by it.
            if (m_pCurrentPostProcessing)
                m_pCurrentPostProcessing->m_bSourceChanged = true;
            updateCurrentPostProcessing();
            if (m_pCurrentPostProcessing)
                m_pCurrentPostProcessing->m_bSourceChanged = false;
            if (m_pImageView)
                m_pImageView->setResultChanged(false);
        }
    }
    if (m_pExposureSeries && isChecked(postProcessingAct) && m_pPresetsDockWidget)
        m_pPresetsDockWidget->updatePreviews();
}

void HDRMainWindow::rawModule()
{
    m_RecordedCalls << QStringLiteral("rawModule");
    // An undo point is saved only when the options window's RAW auto-undo checkbox is checked.
    if (m_pOptionsWindow && m_pOptionsWindow->m_pAutoUndoRAWCheckBox &&
        m_pOptionsWindow->m_pAutoUndoRAWCheckBox->isChecked()) {
        saveUndoPoint();
        checkUndoStorage(true);
    }
    addUsageValue(QStringLiteral("m_iRawWindowOpened"), 1);
    addUsageEvent(QStringLiteral("0401_RawModule"));
    // The view's state is saved before the module runs and restored after it, even when the module
    // does not run.
    MP_ClearBuffer();
    if (m_pImageView)
        m_pImageView->saveViewState();
    const bool paused = isChecked(postProcessingAct);
    pauseStage();
    // The module needs exposures to develop.
    if (m_pRawModule && m_pExposureSeries && m_pExposureSeries->GetExposureCount() > 0)
        m_pRawModule->Run();
    if (m_pImageView)
        m_pImageView->restoreViewState();
    resumeStage(paused);
}

void HDRMainWindow::runBatchFlow(bool browser, bool fusion)
{
    // In filter-plug-in mode the browser gets message 3 and batch processing gets message 2, and
    // nothing else happens.
    if (isFilterPluginMode()) {
        showFilterModeMessage(browser ? 3 : 2);
        return;
    }
    // An open series must be cleared first. If resetProject or newProject returns false, the flow
    // stops.
    if (m_pExposureSeries) {
        bool cleared;
        if (browser) {
            // The compare dock's updates are locked only around resetProject, that is, for the
            // browser.
            if (m_pCompareDock)
                m_pCompareDock->SetUpdateLocked(true, false);
            cleared = resetProject();
            if (m_pCompareDock)
                m_pCompareDock->SetUpdateLocked(false, false);
        } else {
            cleared = newProject();
        }
        if (!cleared)
            return;
    }
    addUsageValue(browser ? QStringLiteral("m_iImageBrowserOpened") : QStringLiteral("m_iBatchProcessingOpened"), 1);
    addUsageEvent(browser ? QStringLiteral("0202_ImageBrowser") : QStringLiteral("0203_BatchProcessing"));
    if (!m_pBatchWindow)
        return;
    // fusion is only passed on to the batch window; browser selects both the mode and the usage
    // ids above.
    m_pBatchWindow->setBrowserMode(browser);
    m_pBatchWindow->setFusionMode(fusion);
    GUI::ExecModal(*m_pBatchWindow);
    MP_ClearBuffer();
    // There are three outcomes: entries to open as a project, no files at all, or a list of files.
    // Project entries are copied and cleared before loading, so a later run does not load them
    // again.
    if (!m_pBatchWindow->m_vecOpenAsProject.isEmpty()) {
        VecSExp loaded = m_pBatchWindow->m_vecOpenAsProject;
        m_pBatchWindow->m_vecOpenAsProject.clear();
        loadExposureLatitudeVecSExp(loaded, true);
    } else if (m_pBatchWindow->m_listFilesToOpen.isEmpty()) {
        // With nothing chosen, the save action is disabled and an empty project is started.
        saveProjectAct->setEnabled(false);
        newProject();
    } else {
        loadExposureLatitude(m_pBatchWindow->m_listFilesToOpen, true);
    }
}

void HDRMainWindow::batchProcessing()
{
    m_RecordedCalls << QStringLiteral("batchProcessing");
    runBatchFlow(false, false);
}

void HDRMainWindow::batchProcessingHDR32()
{
    m_RecordedCalls << QStringLiteral("batchProcessingHDR32");
    runBatchFlow(false, true);
}

void HDRMainWindow::exposureSeriesBrowse()
{
    m_RecordedCalls << QStringLiteral("exposureSeriesBrowse");
    runBatchFlow(true, false);
}

QString HDRMainWindow::helpFilePath(const QString &locale)
{
    // For locale de the path ends in help3_de.pdf in the help folder below the current working
    // directory.
    return QDir::currentPath() + QStringLiteral("/help/") + QStringLiteral("tavrel") +
           QStringLiteral("help%1_").arg(3) + locale + QStringLiteral(".pdf");
}

void HDRMainWindow::help()
{
    m_RecordedCalls << QStringLiteral("help");
    // The locale comes from the global options.
    const QString path = helpFilePath(COptions::instance()->m_strLocale);
    addUsageValue(QStringLiteral("m_iHelpOpened"), 1);
    if (MP_UI_GetVerbose())
        std::cout << "Öffne: " << path.toStdString() << std::endl;
    // A missing manual is left to the system's handler.
    const QUrl url = QUrl::fromLocalFile(path);
    if (s_OpenUrlHook)
        s_OpenUrlHook(url);
    else
        QDesktopServices::openUrl(url);
}

void HDRMainWindow::historyShow()
{
    // Outside filter-plug-in mode this method does nothing.
    if (isFilterPluginMode())
        showFilterModeMessage(3);
}
