// The application's batch state while the batch window is shown: the engine knows the window is
// active, documents work at preview size, and settings that would slow or change the previews are
// switched off until the window is left.

#include "batch/HDRBatchWindow.h"

#include "engine/core/MP_Settings.h"
#include "engine/ui/MainWindowServices.h"
#include "gui/ComboBox.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"

#include <QtGui/QIcon>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

namespace {

void logSection(const char *name)
{
    if (!MP_UI_GetVerbose())
        return;
    GUI::Log(QString(62, QLatin1Char('-')));
    GUI::Log(QString::fromLatin1(name));
}

} // namespace

void HDRBatchWindow::DoShowBatchWindowActions()
{
    // 1.
    logSection("HDRBatchWindow::DoShowBatchWindowActions()");
    // 2.
    MP_UI_SetBatchMode(1);
    // 3.
    if (g_pShellServices)
        g_pShellServices->ensureTexturesLoaded();
    // 4.
    COptions::instance()->m_bPreviewMode = true;
    // 5.
    if (g_pPostProcessingDock) {
        m_iSavedStructureType = g_pPostProcessingDock->structureDetectionType();
        g_pPostProcessingDock->setStructureDetectionType(0);
    }
    // 6.
    m_iSavedVerbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    // 7.
    m_iSavedMultipleTMMode = MP_UI_GetMultipleTMMode();
    MP_UI_SetMultipleTMMode(0);
    // 8.
    const IMainWindowServices &services = MP_MainWindowServices();
    setStyleSheet(services.expandStyleSheet(QStringLiteral(".QScrollArea { background-color: #STYLE_BACKGROUND; }")));
    if (g_pBatchHoverLabel)
        g_pBatchHoverLabel->setStyleSheet(services.expandStyleSheet(
            QStringLiteral(".QLabel { border: 2px outset; border-color: #STYLE_MAINCOLOR-2; border-radius: 0px; }")));
    // 9.
    if (g_pInfoDockWidget) {
        g_pInfoDockWidget->saveHtml();
        g_pInfoDockWidget->setHtml(m_bBrowserMode ? tr("HDRBatchWindowBrowser Infotext tavrel")
                                                  : tr("HDRBatchWindow Infotext tavrel"));
    }
    // 10. Boxes whose preset failed to load are left out; the item data keeps the dock's index.
    m_pPresetComboBox->clear();
    if (m_pPresetsDock) {
        const auto &boxes = m_pPresetsDock->m_vecPresetGroupBoxes;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i] && !boxes[i]->m_bLoadFailed)
                m_pPresetComboBox->addItem(QIcon(), boxes[i]->title(), int(i));
    }
    // 11.
    defaultClicked();
    // 12.
    m_vecOpenAsProject.clear();
    // 13.
    m_iSavedPanoramaMode = MP_UI_GetPanoramaMode();
    m_pPanoramaModeCheckBox->setChecked(false);
    MP_UI_SetPanoramaMode(0);
    // 14.
    fillSaveFormats();
    updateResortVisibility();
}

void HDRBatchWindow::DoLeaveBatchWindowActions()
{
    // The engine's batch flag says whether the state is entered: a second leave does nothing.
    if (!MP_UI_GetBatchMode())
        return;
    logSection("HDRBatchWindow::DoLeaveBatchWindowActions()");
    MP_UI_SetVerbose(m_iSavedVerbose);
    MP_UI_SetPanoramaMode(m_iSavedPanoramaMode);
    if (g_pPostProcessingDock)
        g_pPostProcessingDock->setStructureDetectionType(m_iSavedStructureType);
    MP_UI_SetMultipleTMMode(m_iSavedMultipleTMMode);
    MP_UI_SetBatchMode(0);
}
