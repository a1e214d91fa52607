// Opening images and series: the open dialogs, the readability check, loading into the series and
// the window set-up after every load.
#include "mainwindow/HDRMainWindow.h"

#include "docks/HDRExifDockwidget.h"
#include "docks/HDRExposureDockWidget.h"
#include "docks/HDRHistogramDockWidget.h"
#include "docks/HDROperatorDockWidget.h"
#include "document/ExposureSeries.h"
#include "document/ImageLoader.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StepTimes.h"
#include "gui/Modal.h"
#include "gui/OutOfProcessDecode.h"
#include "mainwindow/HDRImagePreview.h"
#include "presets/HDRPresetsDockWidget.h"
#include "tools/CCompareDockWidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStandardPaths>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QToolBar>

#include <memory>

namespace {

// A null box counts as unticked, so a missing RAW window control never adds a step.
bool ticked(const QCheckBox *box) { return box && box->isChecked(); }
bool ticked(const QGroupBox *box) { return box && box->isChecked(); }

} // namespace

bool HDRMainWindow::newProject()
{
    // Compare-dock updates are locked during the reset and unlocked afterwards, whatever the reset
    // returns.
    if (m_pCompareDock)
        m_pCompareDock->SetUpdateLocked(true, false);
    const bool reset = resetProject();
    if (m_pCompareDock)
        m_pCompareDock->SetUpdateLocked(false, false);
    return reset;
}

void HDRMainWindow::loadExposureLatitudeFromAction(QStringList files, bool newProjectFlag)
{
    // The action entry points refuse in filter plugin mode. loadExposureLatitude itself does not
    // test this mode.
    if (isFilterPluginMode()) {
        showFilterModeMessage(1);
        return;
    }
    loadExposureLatitude(files, newProjectFlag);
}

void HDRMainWindow::loadImageFromAction(QString path, bool newProjectFlag)
{
    if (isFilterPluginMode()) {
        showFilterModeMessage(1);
        return;
    }
    loadImage(path, newProjectFlag);
}

void HDRMainWindow::loadExposureLatitude(QStringList files, bool newProjectFlag)
{
    // The open document stays until a new picture has passed the check: a cancelled dialog or a
    // file that turns out unreadable leaves it as it was.
    if (files.isEmpty()) {
        // Without an options window, an empty folder is passed on. Whenever dialogStartFolder
        // gives nothing, the user's Pictures location is used.
        const QString seriesFolder = m_pOptionsWindow ? m_pOptionsWindow->getSeriesPath() : QString();
        QString start = dialogStartFolder(seriesFolder);
        if (start.isEmpty())
            start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        QString filter = loadLastFileFilter();

        QFileDialog dialog(this, tr("Bildsequenz laden"), start, m_strImageFileFilter);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        if (!filter.isEmpty())
            dialog.selectNameFilter(filter);
        if (GUI::ExecModal(dialog) == QDialog::Accepted) {
            // On cancel the list stays empty and the filter keeps the value loaded before the
            // dialog.
            files = dialog.selectedFiles();
            filter = dialog.selectedNameFilter();
        }
        // The filter is remembered also when nothing was chosen.
        saveLastFileFilter(filter);
        // The folder is remembered only when at least one file was chosen.
        if (!files.isEmpty())
            rememberDialogFolder(files.constFirst(), seriesFolder);
        if (!files.isEmpty() && m_pHDRStatistic) {
            m_pHDRStatistic->addValue(QStringLiteral("m_iExposureSeriesLoaded"), 1);
            m_pHDRStatistic->addValue(QStringLiteral("m_iExposureSeriesImagesLoaded"), files.size());
            // This counter keeps its maximum.
            m_pHDRStatistic->addValue(QStringLiteral("m_iSeriesHighestImageAmount"), files.size());
        }
    }
    // A cancelled dialog ends the call here, before any check or reset.
    if (files.isEmpty())
        return;

    // The check's decoders wait for the load; whatever way this ends, none is left waiting.
    struct SIdleDecodersEnd {
        // The destructor runs on every return below, including the early ones after the check and
        // the decode.
        ~SIdleDecodersEnd() { ReleaseIdleDecoders(); }
    } idleDecodersEnd;
    // The check pass: which of the files the decoder can read (signature, header, size), in list
    // order.
    VecSExp requests;
    {
        HDRProgressThread progress(1, 1000);
        CImageLoader loader;
        // Files are queued in list order, so result i belongs to files[i].
        for (const QString &path : std::as_const(files))
            loader.AddFile(path, false);
        loader.Run();
        // The loop is bounded by both sizes. If the loader returns fewer results than there are
        // files, the trailing files are left out.
        for (int i = 0; i < files.size() && i < loader.m_Results.size(); ++i) {
            // Only files whose result carries the check marker become requests. Given three files
            // with the second unreadable, the requests hold the first and the third, in that
            // order.
            if (IsCheckModeMarker(loader.m_Results[i])) {
                SExp request;
                request.strPath = files[i];
                requests.append(request);
            }
        }
    }
    MP_StepTimesMark("check");
    // If no file passes the check, the open document is left untouched.
    if (requests.isEmpty())
        return;
    // Decoding happens here only when a new project is requested and a series is already open.
    // Otherwise the requests go straight to loading.
    if (newProjectFlag && m_pExposureSeries) {
        // A header can read while the pixels cannot: decode before the open document is given up.
        bool decoded;
        {
            HDRProgressThread progress(1, 0);
            HDRProgressThread::setProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
            decoded = DecodeRequests(requests);
        }
        // Because of short-circuit evaluation, a failed decode never calls newProject. In either
        // failure case the decoded data is released and the old document stays.
        if (!decoded || !newProject()) {
            ReleaseDecodedRequests(requests);
            return;
        }
    }
    // The second parameter of loadExposureLatitudeVecSExp is unnamed, so the flag passed here has
    // no effect there.
    loadExposureLatitudeVecSExp(requests, newProjectFlag);
}

void HDRMainWindow::loadImage(QString path, bool newProjectFlag)
{
    if (isFilterPluginMode()) {
        showFilterModeMessage(1);
        return;
    }
    // The reset waits for the check of the chosen file (loadExposureLatitude).
    if (path.isEmpty()) {
        const QString singleFolder = m_pOptionsWindow ? m_pOptionsWindow->getSinglePath() : QString();
        QString start = dialogStartFolder(singleFolder);
        if (start.isEmpty())
            start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        QString filter = loadLastFileFilter();

        QFileDialog dialog(this, tr("tavrel kestrova Einzelbild laden"), start, m_strImageFileFilter);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        if (!filter.isEmpty())
            dialog.selectNameFilter(filter);
        // The chosen path is used only when the dialog was accepted with a file. Otherwise path
        // stays empty and the call ends below.
        if (GUI::ExecModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            path = dialog.selectedFiles().constFirst();
            filter = dialog.selectedNameFilter();
        }
        saveLastFileFilter(filter);
        rememberDialogFolder(path, singleFolder);
    }
    if (path.isEmpty())
        return;
    if (m_pHDRStatistic)
        m_pHDRStatistic->addValue(QStringLiteral("m_iSingleImagesLoaded"), 1);
    // A single image goes through the same check and decode-first steps as a series.
    loadExposureLatitude(QStringList{path}, newProjectFlag);
}

// The count is three steps plus one for each active RAW stage. For example, alignment with
// displacement ticked plus de-ghost gives 5. Without a RAW window the count is 3.
int HDRMainWindow::loadProgressStepCount() const
{
    const HDRRAWDevelopmentWindow *raw = m_pRAWDevelopmentWindow;
    if (!raw)
        return 3;
    int steps = 3;
    // Rotation and zoom alone do not make an alignment pass.
    if (ticked(raw->m_pAlignmentGroupBox) &&
        (ticked(raw->m_pAlignmentDisplacementCheckBox) || ticked(raw->m_pAlignmentDetailCheckBox) ||
         ticked(raw->m_pAlignmentMicroDetailsCheckBox)))
        ++steps;
    if (ticked(raw->m_pOptimizeGroupBox))
        ++steps;
    if (ticked(raw->m_pDeGhostGroupBox))
        ++steps;
    return steps;
}

void HDRMainWindow::loadExposureLatitudeVecSExp(VecSExp &requests, bool)
{
    // When preparation fails, the decoded data is released and the project is reset.
    if (!prepareExposureSeries()) {
        ReleaseDecodedRequests(requests);
        newProject();
        return;
    }
    {
        // The calc state is stored just before the exposures are loaded. setupAfterLoad later asks
        // HasCalcStateChanged against it.
        HDRProgressThread progress(loadProgressStepCount(), 0);
        m_pExposureSeries->StoreCalcState();
        m_pExposureSeries->LoadExposures(requests);
    }
    // When no exposure was loaded, the series is deleted and its pointer nulled, so later checks
    // see no document. The window set-up is skipped.
    if (m_pExposureSeries->GetExposureCount() == 0) {
        delete m_pExposureSeries;
        m_pExposureSeries = nullptr;
        return;
    }
    if (m_pHDRStatistic) {
        const int type = m_pRAWDevelopmentWindow ? m_pRAWDevelopmentWindow->getImageType() : 0;
        // For image type 2 the key is "m_iRawDevMotiv2". Without a RAW window the type counts as
        // 0.
        m_pHDRStatistic->addValue(QStringLiteral("m_iRawDevMotiv%1").arg(type), 1);
    }
    setupAfterLoad(false, false);
}

void HDRMainWindow::setupAfterLoad(bool fromProject, bool postProcessingStage)
{
    // Only a project opened outside the post-processing stage shows the HDR stage. A fresh load
    // passes false, false and so goes to post-processing.
    const bool hdrStage = fromProject && !postProcessingStage;
    MP_UI_SetExposureEditMode(0);
    // The post-processing stage shows its result at once: the series' picture is drawn only for
    // the HDR stage, or when no result comes (below).
    updateSeriesView(false, hdrStage, false);
    MP_StepTimesMark("series_view");
    if (m_pExifDock && m_pExposureSeries) {
        CExposure *master = nullptr;
        // If several exposures are marked master, the last one wins. If none is marked, the EXIF
        // dock is given null.
        for (CExposure *exposure : m_pExposureSeries->m_Exposures)
            if (exposure && exposure->m_bMaster)
                master = exposure;
        m_pExifDock->setExposure(master);
    }
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->setVisible(hdrStage);
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->setVisible(hdrStage);
    if (m_pExifDock)
        m_pExifDock->setVisible(showExifAct && showExifAct->isChecked());
    if (m_pHistogramDock)
        m_pHistogramDock->setVisible(showHistogramAct && showHistogramAct->isChecked());
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->setVisible(!hdrStage);
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->setVisible(!hdrStage);

    // The pointer is cleared before postProcessing runs, so the check below tells whether
    // postProcessing set a result.
    m_pCurrentPostProcessing = nullptr;
    if (m_pImageView) {
        m_pImageView->setVisible(true);
        m_pImageView->hidePreviewModeButton();
    }
    if (toolBarImage)
        toolBarImage->setVisible(true);
    // setResultChanged(false) is called only when a series exists and HasCalcStateChanged(true)
    // returns true.
    if (m_pExposureSeries && m_pExposureSeries->HasCalcStateChanged(true) && m_pImageView)
        m_pImageView->setResultChanged(false);
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->scrollToTop();

    if (m_pInfoDockWidget) {
        m_pInfoDockWidget->setFixedSizeMode(true);
        m_pInfoDockWidget->setVisible(showInfoAct && showInfoAct->isChecked());
    }
    if (showInfoAct)
        showInfoAct->setEnabled(true);
    if (m_pInfoDockWidgetStart)
        m_pInfoDockWidgetStart->setVisible(false);

    // Document actions are enabled only after a load. A null action is skipped.
    for (QAction *action : {saveProjectAsAct, setUndoAct, cropAct, rawModuleAct, timelineWindowAct})
        if (action)
            action->setEnabled(true);
    fillDocumentToolBar();
    MP_StepTimesMark("stage_switch");
    // Textures are loaded once per window, on the first load that finds the flag unset.
    if (!m_bTexturesLoaded)
        LoadAllTextures();
    MP_StepTimesMark("textures");

    if (hdrStage) {
        updateDockWidgets(1);
    } else {
        postProcessing();
        // When post-processing produced no result, the series' own picture and its histogram are
        // shown instead. Without a histogram dock the size passed is 0 by 0.
        if (!m_pCurrentPostProcessing && m_pExposureSeries && m_pImageView) {
            m_pImageView->showPixmap(m_pExposureSeries->GetPixmap(-1, -1));
            updateHistogramView(m_pExposureSeries, false, m_pHistogramDock ? m_pHistogramDock->width() : 0,
                                m_pHistogramDock ? m_pHistogramDock->height() : 0, true);
        }
    }
    MP_StepTimesMark("render");

    if (m_pCompareDock)
        m_pCompareDock->setVisible(compareWindowAct && compareWindowAct->isChecked());
    if (m_pTimelineDock)
        m_pTimelineDock->setVisible(timelineWindowAct && timelineWindowAct->isChecked());
}

void HDRMainWindow::fillDocumentToolBar()
{
    // The toolbar is rebuilt from scratch on each load. The video action is added only if it is
    // enabled at that moment.
    toolBar->clear();
    toolBar->addAction(newProjectAct);
    toolBar->addSeparator();
    toolBar->addAction(saveProjectAct);
    toolBar->addAction(saveResultImageAct);
    toolBar->addSeparator();
    toolBar->addAction(postProcessingAct);
    toolBar->addSeparator();
    if (saveResultVideoAct->isEnabled())
        toolBar->addAction(saveResultVideoAct);
    toolBar->addSeparator();
    toolBar->addAction(sendResultImageToAct);
    toolBar->addSeparator();
    toolBar->addAction(setUndoAct);
    toolBar->addAction(timelineWindowAct);
    toolBar->addSeparator();
    toolBar->addAction(compareWindowAct);
    toolBar->addSeparator();
    toolBar->addAction(showHistogramAct);
    setFocus(Qt::OtherFocusReason);
}

void HDRMainWindow::loadAndStackImages()
{
    if (isFilterPluginMode()) {
        showFilterModeMessage(1);
        return;
    }
    // An open series must be given up first. A refused reset ends the call with nothing stacked.
    if (m_pExposureSeries && !newProject())
        return;
    // The alignment size is saved and written back after stacking, so any change
    // stackImageSequence makes does not persist.
    const int mtbSize = MP_UI_GetAlignMTBSize();
    stackImageSequence();
    MP_UI_SetAlignMTBSize(mtbSize);
}

QString HDRMainWindow::getOpenImageFileName()
{
    const QString singleFolder = m_pOptionsWindow ? m_pOptionsWindow->getSinglePath() : QString();
    QString start = dialogStartFolder(singleFolder);
    if (start.isEmpty())
        start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // A host source path, when set, takes priority over every other start folder.
    if (!m_strHostSourcePath.isEmpty())
        start = m_strHostSourcePath;

    QFileDialog dialog(this, tr("Bild einladen"), start, m_strImageFileFilter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    QString path;
    if (GUI::ExecModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        path = dialog.selectedFiles().constFirst();
    // The folder is remembered even after a cancel, with an empty path.
    rememberDialogFolder(path, singleFolder);
    return path;
}
