// Which work docks are shown for each stage, and the small dock helpers other parts call.
#include "mainwindow/HDRMainWindow.h"

#include "docks/HDRExifDockwidget.h"
#include "docks/HDRExposureDockWidget.h"
#include "docks/HDRHistogramDockWidget.h"
#include "docks/HDROperatorDockWidget.h"
#include "document/Project.h"
#include "mainwindow/HDRImagePreview.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "presets/HDRPresetsDockWidget.h"
#include "tools/CCompareDockWidget.h"
#include "video/CVideoDockWidget.h"

#include <QtGui/QAction>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QToolBar>

// Modes 1 and 2 show the exposure series and operator docks, 3 and 4 the presets and
// post-processing docks; 2, 3 and 4 also raise their own dock, 3 and 4 highlight it. Any other
// mode hides all four.
void HDRMainWindow::updateDockWidgets(int mode)
{
    HDRPostProcessingDockWidget *postDock = postProcessingDock();
    // Nothing happens, not even the record below, unless all four docks exist.
    if (!m_pExposureSeriesDock || !m_pHDROperatorDock || !m_pPresetsDockWidget || !postDock)
        return;
    // Each switch is logged as text, e.g. mode 3 adds updateDockWidgets:3.
    m_RecordedCalls << QStringLiteral("updateDockWidgets:%1").arg(mode);
    QDockWidget *docks[] = {m_pExposureSeriesDock, m_pHDROperatorDock, m_pPresetsDockWidget, postDock};
    bool blocked[4];
    // Each dock's earlier blocking state is kept and restored at the end, so a dock that was
    // already blocked stays blocked.
    for (int i = 0; i < 4; ++i)
        blocked[i] = docks[i]->blockSignals(true);

    const bool hdrStage = mode == 1 || mode == 2;
    const bool postStage = mode == 3 || mode == 4;
    m_pExposureSeriesDock->setVisible(hdrStage);
    m_pHDROperatorDock->setVisible(hdrStage);
    m_pPresetsDockWidget->setVisible(postStage);
    postDock->setVisible(postStage);
    if (mode == 2)
        m_pHDROperatorDock->raise();
    m_pPresetsDockWidget->setHighlighted(mode == 3);
    if (mode == 3)
        m_pPresetsDockWidget->raise();
    postDock->setHighlighted(mode == 4);
    if (mode == 4)
        postDock->raise();
    // The post-processing action's check mark follows the stage.
    if (postProcessingAct)
        postProcessingAct->setChecked(postStage);

    for (int i = 0; i < 4; ++i)
        docks[i]->blockSignals(blocked[i]);
    m_pHDROperatorDock->updateDynamicRangeLabel();
}

// Maps the dock that became visible to its mode, e.g. the presets dock to 3; hiding, or any other
// sender, changes nothing.
void HDRMainWindow::dockVisibilityChanged(bool visible)
{
    if (!visible)
        return;
    const QObject *dock = sender();
    if (dock && dock == m_pExposureSeriesDock)
        updateDockWidgets(1);
    else if (dock && dock == m_pHDROperatorDock)
        updateDockWidgets(2);
    else if (dock && dock == m_pPresetsDockWidget)
        updateDockWidgets(3);
    else if (dock && dock == m_pPostProcessingDockWidget)
        updateDockWidgets(4);
}

// Skipped while a project loads; otherwise acts only when the post-processing action is checked.
void HDRMainWindow::highlightPresetsDockWidget()
{
    if (g_bProjectLoading)
        return;
    if (postProcessingAct && postProcessingAct->isChecked())
        updateDockWidgets(3);
}

void HDRMainWindow::highlightPostProcessingDockWidget()
{
    if (g_bProjectLoading)
        return;
    if (m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isVisible())
        updateDockWidgets(4);
}

void HDRMainWindow::hideAllDocks()
{
    m_RecordedCalls << QStringLiteral("hideAllDocks");
    if (m_pExposureSeriesDock) {
        m_pExposureSeriesDock->raise();
        m_pExposureSeriesDock->setVisible(false);
    }
    if (m_pHDROperatorDock) {
        m_pHDROperatorDock->setVisible(false);
        // The reset runs with signals blocked, so it emits none from the dock.
        const bool blocked = m_pHDROperatorDock->blockSignals(true);
        m_pHDROperatorDock->resetAll();
        m_pHDROperatorDock->blockSignals(blocked);
    }
    if (m_pPresetsDockWidget) {
        m_pPresetsDockWidget->raise();
        m_pPresetsDockWidget->setVisible(false);
    }
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->setVisible(false);
    // Forgetting the current post-processing makes the post-stage histogram and result getters
    // return empty.
    m_pCurrentPostProcessing = nullptr;
    // The start-page dock stays as it is.
    QWidget *others[] = {m_pExifDock, m_pHistogramDock, m_pImageView, toolBarImage,
                         m_pCompareDock, m_pTimelineDock, m_pVideoDock};
    for (QWidget *widget : others) {
        if (widget)
            widget->setVisible(false);
    }
}

void HDRMainWindow::syncTimelineAction()
{
    if (!m_pTimelineDock || !timelineWindowAct)
        return;
    // The action's check mark follows whether the timeline has any entry, e.g. no entries while
    // checked means it gets unchecked.
    const bool hasPoints = m_pTimelineDock->entryCount() > 0;
    if (timelineWindowAct->isChecked() == hasPoints)
        return;
    if (timelineWindowAct->isEnabled()) {
        timelineWindowAct->trigger();
        return;
    }
    // A disabled action ignores trigger(): what the trigger would do is done here.
    timelineWindowAct->setChecked(hasPoints);
    OnTimelineWindowAct();
}

void HDRMainWindow::getHoverPreviewSize(int &width, int &height) const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 0;
    // A third of the primary screen's width at a 4:3 ratio, e.g. 1920 gives 640 x 480; with no
    // screen both are 0.
    width = screenWidth / 3;
    height = width * 3 / 4;
}
