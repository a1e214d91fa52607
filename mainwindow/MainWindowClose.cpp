// Closing the main window, which ends the program: refusals, the running time, the save question
// and the clean-up before the layout is written.
#include "mainwindow/HDRMainWindow.h"

#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Settings.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "presets/HDRPresetsDockWidget.h"

#include <QtCore/QDateTime>
#include <QtGui/QAction>
#include <QtGui/QCloseEvent>

#include <iostream>

std::function<qint64()> HDRMainWindow::s_NowUtc;

QString HDRMainWindow::durationEventId(unsigned int seconds)
{
    static const struct {
        unsigned int below;
        const char *id;
    } table[] = {{60, "0030_Duration001Min"},  {120, "0031_Duration002Min"},  {300, "0032_Duration005Min"},
                 {600, "0033_Duration010Min"}, {1800, "0034_Duration030Min"}, {3600, "0035_Duration060Min"}};
    for (const auto &row : table)
        if (seconds < row.below)
            return QLatin1String(row.id);
    return QStringLiteral("0036_DurationMoreMin");
}

void HDRMainWindow::closeEvent(QCloseEvent *event)
{
    // A running computation or a live slider drag still uses the window; the user closes later.
    if (MP_UI_GetRealtimePreview() == 1 || MP_UI_GetCalculating() == 1) {
        event->ignore();
        return;
    }
    const qint64 now = s_NowUtc ? s_NowUtc() : QDateTime::currentSecsSinceEpoch();
    m_uiCloseTimeUtc = static_cast<unsigned int>(now);
    const unsigned int running = m_uiCloseTimeUtc > m_uiStartTimeUtc ? m_uiCloseTimeUtc - m_uiStartTimeUtc : 0;
    std::cout << "Starting Time: " << m_uiStartTimeUtc << "\nClosing  Time: " << m_uiCloseTimeUtc
              << "\nDifference   : " << running << " sec" << std::endl;
    addUsageEvent(durationEventId(running));

    if (postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->stopPreviewCreation();
    if (g_pPostProcessingDock)
        g_pPostProcessingDock->storeRadarPanelState();
    // Leave full screen first, so the stored layout is the normal one.
    if (showFullscreenAct && showFullscreenAct->isChecked())
        showFullscreenAct->trigger();
    if (!isFilterPluginMode() && MP_UI_GetUnsavedChanges() && saveProjectAct && saveProjectAct->isEnabled()) {
        if (askSaveProject() == -1) {
            event->ignore();
            return;
        }
    }
    clearUndo();
    // Does nothing when no progress window is ever shown.
    HDRProgressThread::finishActive();
    event->accept();
    saveRestoreWindowState(true);
    QMainWindow::closeEvent(event);
}

void HDRMainWindow::exit()
{
    std::cout << "HDRMainWindow::exit()" << std::endl;
    close();
}
