// The document commands: new, reset, open, examples, save, save as, the save question and the
// recovery save of the crash handler.
#include "mainwindow/HDRMainWindow.h"
#include "docks/HDROperatorDockWidget.h"
#include "gui/HDRSlider.h"

#include "batch/HDRBenchmarkWindow.h"
#include "dialogs/HDRAboutWindow.h"
#include "dialogs/HDRShortcutWindow.h"
#include "dialogs/HDRTMStyleWindow.h"
#include "docks/HDRExifDockwidget.h"
#include "docks/HDRExposureDockWidget.h"
#include "document/ExposureSeries.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_PreFilter.h"
#include "engine/core/MP_Settings.h"
#include "gui/HDRAlgorithmBrowser.h"
#include "gui/HDRInfoDialog.h"
#include "gui/Modal.h"
#include "mainwindow/HDRImagePreview.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "presets/HDRPresetsDockWidget.h"
#include "raw/CRawModule.h"
#include "tools/CCompareDockWidget.h"
#include "tools/CCropWindow.h"
#include "tools/CGeometryPainter.h"
#include "tools/CStencilPainter.h"
#include "tools/HDRGradientWindow.h"
#include "tools/HDRGrainDefaultWindow.h"
#include "tools/HDRPanoramaView.h"
#include "video/CSequencePlayer.h"
#include "video/CVideoDockWidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <cstdio>
#include <iostream>

// When set, replaces the open dialog: it gets title, start folder and filter, and an empty result
// means nothing is opened.
std::function<QString(const QString &, const QString &, const QString &)> HDRMainWindow::s_OpenProjectDialogHook;
// When set, replaces the save dialog; it sets the bool to true when the returned file was already
// confirmed for overwriting, which spares the second question in saveProjectAs.
std::function<QString(const QString &, const QString &, const QString &, bool &)> HDRMainWindow::s_SaveProjectDialogHook;

namespace {

// Kept with its leading dot so it can be appended to names; mid(1) gives the bare suffix for the
// save dialog.
const QString kProjectExtension = QStringLiteral(".tavrelProject");

// Verbose timing of the reset steps.
struct ResetLog {
    // Read once at construction, so one reset logs either all its steps or none.
    bool verbose = MP_UI_GetVerbose() != 0;
    double start = MP_GetTime();
    // Prints the milliseconds since the previous step and restarts the clock, so each line times
    // only the work between two calls.
    void step(const char *name)
    {
        if (verbose)
            std::cout << QString::asprintf(" %11.4f ms - ", MP_GetTimeSince(start)).toStdString() << name << " \r\n";
        start = MP_GetTime();
    }
    void rule() const
    {
        if (verbose)
            std::cout << "--------------------------------------------------" << std::endl;
    }
};

// Null-safe: a window that was never created or is hidden is left alone.
void rejectIfVisible(QDialog *dialog)
{
    if (dialog && dialog->isVisible())
        dialog->reject();
}

} // namespace

// The call name is recorded even when filter plugin mode refuses the command.
void HDRMainWindow::newProjectFromAction()
{
    m_RecordedCalls << QStringLiteral("newProjectFromAction");
    if (isFilterPluginMode()) {
        showFilterModeMessage(1);
        return;
    }
    newProject();
}

// Returns false only when the user cancels the save question; with no document, or after a
// completed reset, it returns true. Tool windows are closed before that question, so they stay
// closed even when the user keeps the document.
bool HDRMainWindow::resetProject()
{
    ResetLog log;
    if (log.verbose) {
        log.rule();
        std::cout << "----------------- newProject() -------------------" << std::endl;
        log.rule();
    }
    // 2. Tool windows.
    rejectIfVisible(m_pAboutWindow);
    rejectIfVisible(m_pShortcutWindow);
    rejectIfVisible(m_pTMStyleWindow);
    rejectIfVisible(m_pGrainDefaultWindow);
    rejectIfVisible(m_pGradientWindow);
    if (m_pBenchmarkWindow && m_pBenchmarkWindow->isVisible())
        m_pBenchmarkWindow->exitClicked();
    if (m_pOptionsWindow && m_pOptionsWindow->isVisible())
        m_pOptionsWindow->close();
    if (m_pAlgorithmBrowser && m_pAlgorithmBrowser->isVisible())
        m_pAlgorithmBrowser->invalidateSelection();
    if (m_pRawModule)
        m_pRawModule->CloseControlled();
    if (m_pSequencePlayer)
        m_pSequencePlayer->CloseControlled();
    if (m_pCropWindow)
        m_pCropWindow->CloseControlled();
    if (m_pStencilPainter)
        m_pStencilPainter->CloseControlled();
    if (m_pGeometryPainter)
        m_pGeometryPainter->CloseControlled();
    if (showFullscreenAct && showFullscreenAct->isChecked())
        showFullscreenAct->trigger();
    log.step("CloseControlled()");

    // 3., 4. Nothing to reset, or the user keeps the document.
    if (!m_pExposureSeries)
        return true;
    // askSaveProject gives -1 for cancel and also for a save that failed, so a reset never
    // discards a document whose save did not happen. No question is asked without unsaved changes
    // or with save disabled.
    if (MP_UI_GetUnsavedChanges() && saveProjectAct && saveProjectAct->isEnabled() && askSaveProject() == -1)
        return false;

    // 5. - 7. Video state, edit mode, deghosting values and areas.
    m_bVideoIsLoaded = false;
    m_strVideoFilePath.clear();
    MP_UI_SetVideoFrameIndex(0);
    // Luminance weights are applied while the options window still holds its values; COptions is
    // reset to defaults only later.
    if (m_pOptionsWindow)
        m_pOptionsWindow->applyLuminanceWeights();
    MP_UI_SetExposureEditMode(0);
    log.step("endPaintMode()");
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->SetDeGhostValuesFromRAWDevelopment();
    log.step("SetDeGhostValuesFromRAWDevelopment()");
    if (m_pVideoDock)
        m_pVideoDock->hide();
    if (postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->stopPreviewCreation();
    // All host import state is cleared, and setImportApplication passes "none" on to both docks
    // that keep their own copy.
    m_bExampleProject = false;
    m_strHostSourcePath.clear();
    m_strHostMode.clear();
    m_strHostExportImage.clear();
    m_strHostImportPath.clear();
    m_strHostExportPath.clear();
    setImportApplication(QStringLiteral("none"), QString());
    log.step("Reset Areas");

    // 8. - 12. The document itself.
    m_bFitPending = true;
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->clearSearchFilter();
    ClearAllSelectedExposureDockStates();
    log.step("ClearAllSelectedExposureDockStates()");
    // The selected exposure points into the series, so it is cleared before the series is deleted.
    m_pSelectedExposure = nullptr;
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    log.step("SAFE_DELETE(m_pExposureSeries)");
    editExposureLatitude();
    log.step("editExposureLatitude()");

    // 13. - 18. Windows, engine buffers, application state and presets.
    hideAllDocks();
    log.step("hideAllSubWindows()");
    MP_ClearBuffer();
    log.step("MP_ClearBuffer()");
    MP_free_TMcalcColmap();
    log.step("MP_free_TMcalcColmap()");
    // Options go back to defaults before the image view's controls are reset after them.
    COptions::instance()->init();
    if (m_pImageView)
        m_pImageView->resetControls();
    log.step("g_Options.init()");
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->ResetAllPresets();
    log.step("ResetAllPresets()");
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->ClearAllPreviews();
    log.step("ClearAllPreviews()");

    // 19. - 23. Docks and sub-windows.
    if (HDRPostProcessingDockWidget *dock = postProcessingDock()) {
        dock->resetFilterToAll();
        dock->resetRadarState();
        dock->resetRadarPicture();
    }
    log.step("ResetRadar, POI, SelectivePainter");
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->resetPresetToDefault();
    log.step("m_pHDROperatorDock->ResetPreset()");
    // The depth map sliders and invert button are used without checks; they must exist whenever
    // the operator dock does.
    if (m_pHDROperatorDock) {
        m_pHDROperatorDock->m_pDepthmapSmoothSlider->resetToDefault();
        m_pHDROperatorDock->m_pDepthmapErodeSlider->resetToDefault();
        m_pHDROperatorDock->m_pDepthmapInvertButton->setChecked(false);
    }
    log.step("Reset DepthMap");
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->ResetPresetToIndex(1);
    if (m_pExifDock)
        m_pExifDock->resetSections();
    if (m_pPanoramaView)
        m_pPanoramaView->resetClicked();
    if (m_pCropWindow)
        m_pCropWindow->Reset(true, false);
    if (m_pStencilPainter)
        m_pStencilPainter->ResetAll();
    if (m_pCompareDock)
        m_pCompareDock->ResetSettings();
    if (m_pTimelineDock)
        m_pTimelineDock->clearEntries();
    if (m_pSequencePlayer)
        m_pSequencePlayer->Reset();
    if (m_pRawModule)
        m_pRawModule->Clear();
    log.step("Reset SubWindows");

    // 24. - 29. Actions, toolbar, docks and title of the start state.
    if (saveProjectAct)
        saveProjectAct->setEnabled(false);
    if (saveProjectAsAct)
        saveProjectAsAct->setEnabled(false);
    // An empty project path makes the next saveProject go through saveProjectAs.
    m_strProjectPath.clear();
    syncTimelineAction();
    // -1 means no undo copies, the same value storedUndoLevel gives when a project has none.
    setUndoLevel(-1);
    // The change counter restarts together with the undo level.
    m_iChangeCounter = 0;
    if (setUndoAct)
        setUndoAct->setEnabled(false);
    if (cropAct)
        cropAct->setEnabled(false);
    if (rawModuleAct)
        rawModuleAct->setEnabled(false);
    if (getUndoAct)
        getUndoAct->setEnabled(false);
    if (timelineWindowAct)
        timelineWindowAct->setEnabled(false);
    fillStartToolBar();
    setFocus(Qt::OtherFocusReason);
    updateDockWidgets(0);
    log.step("updateDockWidgets(eNONE)");
    if (m_pInfoDockWidget) {
        m_pInfoDockWidget->setFixedSizeMode(false);
        m_pInfoDockWidget->hide();
        m_pInfoDockWidget->setHtml(m_strStartPageHtml);
    }
    if (showInfoAct)
        showInfoAct->setEnabled(false);
    if (m_pInfoDockWidgetStart) {
        // The info dock gets the plain start page and hides, the start dock shows the start page
        // with its hint.
        m_pInfoDockWidgetStart->setHtml(startPageWithHint());
        m_pInfoDockWidgetStart->show();
    }
    updateWindowTitle();
    log.rule();
    return true;
}

// Stores the host application and plugin type and passes them to the operator dock and the
// post-processing dock, so all three agree.
void HDRMainWindow::setImportApplication(const QString &application, const QString &pluginType)
{
    m_strHostApplication = application;
    m_strPluginType = pluginType;
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->setImportApplication(application, pluginType);
    if (HDRPostProcessingDockWidget *dock = postProcessingDock())
        dock->setImportApplication(application, pluginType);
    GUI::Log(QStringLiteral("Set ImportApplication: ") + application);
}

// Any open document is reset first; if the user cancels its save question nothing else happens.
// With an empty path a dialog asks for the file, starting in the options' project folder or, when
// that is empty, in the last dialog path.
void HDRMainWindow::openProject(const QString &pathIn)
{
    if (m_pExposureSeries && !resetProject())
        return;
    QString path = pathIn;
    if (path.isEmpty()) {
        const QString defaultFolder = m_pOptionsWindow ? m_pOptionsWindow->getProjectFilesPath() : QString();
        const QString start = defaultFolder.isEmpty() ? loadLastSaveFormatValue(QStringLiteral("lastDialogPath")) : defaultFolder;
        if (s_OpenProjectDialogHook) {
            path = s_OpenProjectDialogHook(tr("Projekt laden"), start, m_strProjectFileFilter);
        } else {
            QFileDialog dialog(this, tr("Projekt laden"), start, m_strProjectFileFilter);
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::ExistingFile);
            if (GUI::ExecModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
                path = dialog.selectedFiles().constFirst();
        }
        // The last dialog path is remembered only when no project folder is set in the options.
        if (!path.isEmpty() && defaultFolder.isEmpty())
            saveLastSaveFormatValue(path, QStringLiteral("lastDialogPath"), true);
        // Counted whenever the dialog route ran, including a cancelled dialog.
        addUsageValue(QStringLiteral("m_iProjectsLoaded"), 1);
    }
    if (path.isEmpty())
        return;
    m_strProjectPath = path;
    // readProject works on m_strProjectPath, so the path is set first.
    readProject();
}

void HDRMainWindow::openProjectFromAction()
{
    m_RecordedCalls << QStringLiteral("openProjectFromAction");
    if (isFilterPluginMode()) {
        showFilterModeMessage(1);
        return;
    }
    openProject(QString());
}

void HDRMainWindow::exampleProject()
{
    m_RecordedCalls << QStringLiteral("exampleProject");
    if (isFilterPluginMode()) {
        showFilterModeMessage(1);
        return;
    }
    QString number;
    // The example number comes from the action that sent the signal; called any other way the
    // number stays empty and the path ends in "tavrel/.tavrelProject".
    if (sender() && sender() == exampleProject1Act)
        number = QStringLiteral("1");
    else if (sender() && sender() == exampleProject2Act)
        number = QStringLiteral("2");
    else if (sender() && sender() == exampleProject3Act)
        number = QStringLiteral("3");
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/examples/") +
                         QStringLiteral("tavrel/") + number + kProjectExtension;
    // Reset happens here, before the flag is set, so openProject finds no document and does not
    // reset a second time.
    if (m_pExposureSeries && !resetProject())
        return;
    // Set before loading so the loaded project counts as an example; cleared again when nothing
    // was loaded.
    m_bExampleProject = true;
    openProject(path);
    if (!m_pExposureSeries)
        m_bExampleProject = false;
}

// The success flag is cleared first, so every early return reports a failed save to
// askSaveProject. An example project is never overwritten; only saveProjectAs can store it under a
// new name.
void HDRMainWindow::saveProject()
{
    m_RecordedCalls << QStringLiteral("saveProject");
    m_bLastProjectSaveOk = false;
    if (m_strProjectPath.isEmpty()) {
        saveProjectAs();
        return;
    }
    if (m_bExampleProject) {
        HDRMessageBox box(this, QMessageBox::Information, tr("Projekt überschreiben nicht nöglich"),
                          tr("Beispielprojekte können nicht überschrieben werden."), QString(), tr("Ok"));
        box.setStyleSheet(MP_UI_GetScreenWidth() >= 3840 ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                                         : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        GUI::ExecModal(box);
        return;
    }
    m_bLastProjectSaveOk = writeProject();
}

// The proposed name is the video file's name without its last extension, else the series file
// name, else "MyProject". Example: "clip.final.mov" gives "clip.final".
void HDRMainWindow::saveProjectAs()
{
    m_RecordedCalls << QStringLiteral("saveProjectAs");
    m_bLastProjectSaveOk = false;
    const QString defaultFolder = m_pOptionsWindow ? m_pOptionsWindow->getProjectFilesPath() : QString();
    const QString start = defaultFolder.isEmpty() ? loadLastSaveFormatValue(QStringLiteral("lastDialogPath")) : defaultFolder;
    QString proposal;
    if (m_bVideoIsLoaded) {
        const QString name = QFileInfo(m_strVideoFilePath).fileName();
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        proposal = dot >= 0 ? name.left(dot) : name;
    } else if (m_pExposureSeries) {
        proposal = m_pExposureSeries->GetSeriesFileName(30);
    }
    if (proposal.isEmpty())
        proposal = tr("MyProject");

    QString chosen;
    bool confirmed = false;
    const QString startPath = start + QLatin1Char('/') + proposal;
    if (s_SaveProjectDialogHook) {
        chosen = s_SaveProjectDialogHook(tr("Projekt speichern"), startPath, m_strProjectFileFilter, confirmed);
    } else {
        // The dialog appends the extension itself, so its own overwrite question sees the final name.
        QFileDialog dialog(this, tr("Projekt speichern"), startPath, m_strProjectFileFilter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(kProjectExtension.mid(1));
        if (GUI::ExecModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            chosen = dialog.selectedFiles().constFirst();
            // A file that already exists was confirmed by the dialog's own overwrite question.
            confirmed = QFileInfo::exists(chosen);
        }
    }
    if (chosen.isEmpty())
        return;
    if (defaultFolder.isEmpty())
        saveLastSaveFormatValue(chosen, QStringLiteral("lastDialogPath"), true);
    QString path = chosen;
    // The extension is appended when missing, and then the question below is asked only when the
    // final file exists but was not the confirmed one. Example: a hook returning "/x/a" for an
    // existing "/x/a.tavrelProject" asks again; the dialog returning "/x/a.tavrelProject" does
    // not.
    if (!path.endsWith(kProjectExtension))
        path += kProjectExtension;
    if (QFileInfo::exists(path) && !(confirmed && path == chosen)) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Projekt speichern"),
                          tr("Das Projekt %1 existiert bereits. Soll es ersetzt werden?").arg(QFileInfo(path).fileName()),
                          tr("Ja"), tr("Nein"));
        box.setStyleSheet(MP_UI_GetScreenWidth() >= 3840 ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                                                         : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
        GUI::ExecModal(box);
        if (!box.isYesClicked())
            return;
    }
    // On a failed write the previous path comes back, so the title and the next save still refer
    // to the project that is on disk.
    const QString previous = m_strProjectPath;
    m_strProjectPath = path;
    addUsageValue(QStringLiteral("m_iProjectsSaved"), 1);
    m_bLastProjectSaveOk = writeProject();
    if (m_bLastProjectSaveOk) {
        // The project is the user's own from now on.
        m_bExampleProject = false;
    } else {
        m_strProjectPath = previous;
    }
    updateWindowTitle();
}

// Saves to the known path without the example check of saveProject, or asks for a path when there
// is none.
void HDRMainWindow::saveProjectUndo()
{
    if (m_strProjectPath.isEmpty())
        saveProjectAs();
    else
        m_bLastProjectSaveOk = writeProject();
}

// Returns 1 after a successful save, 0 when the document may be dropped without saving, and -1 to
// keep it. Example projects and disabled safety queries give 0 without asking.
int HDRMainWindow::askSaveProject()
{
    if (m_bExampleProject || !m_pOptionsWindow || !m_pOptionsWindow->alwaysShowSafetyQueries())
        return 0;
    QMessageBox box;
    QPushButton *yes = box.addButton(tr("Ja"), QMessageBox::ActionRole);
    box.addButton(tr("Nein"), QMessageBox::ActionRole);
    QPushButton *cancel = box.addButton(tr("Abbrechen"), QMessageBox::ActionRole);
    redButtonStyleSheet(cancel);
    box.setIcon(QMessageBox::Question);
    box.setText(tr("Warnung"));
    box.setInformativeText(tr("Projekt nicht gespeichert. Speichern?"));
    const bool large = MP_UI_GetScreenWidth() >= 3840;
    box.setStyleSheet(expandStyleSheet(messageBoxSheet(large ? 115 : 85, large ? 30 : 20), 0xFFFF));
    GUI::ExecModal(box);
    // Yes gives 1, Cancel gives -1, and any other way of closing gives 0.
    const int answer = box.clickedButton() == yes ? 1 : (box.clickedButton() == cancel ? -1 : 0);
    if (answer == 1) {
        saveProject();
        // A save that did not happen must not cost the document.
        if (!m_bLastProjectSaveOk)
            return -1;
    }
    return answer;
}

// Used only while "save as" is enabled. The folder is joined to the name without a separator, so
// it must end with one: "/tmp/rec/" + "crash" + ".tavrelProject". The project path stays changed
// even when the write fails.
bool HDRMainWindow::saveProjectToPath(const QString &folder, const QString &name, const QString &extension)
{
    if (!saveProjectAsAct || !saveProjectAsAct->isEnabled())
        return false;
    m_strProjectPath = folder + name + extension;
    // Written also over an example: the recovery path is never one of the example's files.
    return writeProject();
}
