// Where the docks and tool windows sit: the fixed default layout and "window.ini".
#include "mainwindow/HDRMainWindow.h"

#include "dialogs/HDRWelcomeWindow.h"
#include "docks/HDRExifDockwidget.h"
#include "docks/HDRExposureDockWidget.h"
#include "docks/HDRHistogramDockWidget.h"
#include "docks/HDROperatorDockWidget.h"
#include "presets/HDRPresetsDockWidget.h"
#include "tools/CCompareDockWidget.h"
#include "video/CVideoDockWidget.h"
#include "gui/Modal.h"
#include "platform/WholeFile.h"

#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QToolBar>

#include <algorithm>

// Optional override for the screen rectangles; while it is set, defaultScreenRects reports its
// values instead of the primary screen's.
std::function<void(QRect &, QRect &)> HDRMainWindow::s_ScreenRects;

void HDRMainWindow::defaultScreenRects(QRect &screen, QRect &available)
{
    if (s_ScreenRects) {
        s_ScreenRects(screen, available);
        return;
    }
    // Without a primary screen both rectangles are null, and keepInsideAvailableArea then returns
    // before changing the window.
    const QScreen *primary = QGuiApplication::primaryScreen();
    screen = primary ? primary->geometry() : QRect();
    available = primary ? primary->availableGeometry() : QRect();
}

// The file name is appended without a separator, so getUserFolder must already end with one.
QString HDRMainWindow::windowIniPath() const { return getUserFolder() + QStringLiteral("window.ini"); }

namespace {
// Clearing the floating state first puts the dock into area even if it was floating; the requested
// floating state is applied only afterwards.
void placeDock(HDRMainWindow *window, Qt::DockWidgetArea area, QDockWidget *dock, bool floating)
{
    if (!dock)
        return;
    dock->setFloating(false);
    window->addDockWidget(area, dock);
    dock->setFloating(floating);
}

// A missing action counts as unchecked.
bool checked(const QAction *action) { return action && action->isChecked(); }

void keepInsideAvailableArea(QWidget *window);

// The frame's margins are known only once the window is shown: the first show checks again.
class CheckAreaOnShow : public QObject {
public:
    // The filter is a child of the window, so it is deleted together with a window that is never
    // shown.
    explicit CheckAreaOnShow(QWidget *window) : QObject(window) { window->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Acts only on the first Show of its own window; it then uninstalls and deletes itself and
        // clears the flag, so a later hidden call can install a new filter. Returning false always
        // lets the event through.
        if (event->type() == QEvent::Show && watched == parent()) {
            auto *window = static_cast<QWidget *>(parent());
            window->removeEventFilter(this);
            window->setProperty("checkAreaOnShow", false);
            // Deferred to the event loop so the check runs once the shown window has its frame
            // geometry.
            QTimer::singleShot(0, window, [window] { keepInsideAvailableArea(window); });
            deleteLater();
        }
        return false;
    }
};

// Shrinks and moves the window, frame included, into the default screen's available area.
void keepInsideAvailableArea(QWidget *window)
{
    // The property stops a second filter from being installed while one is pending; the check
    // below still runs with the current geometry.
    if (!window->isVisible() && !window->property("checkAreaOnShow").toBool()) {
        window->setProperty("checkAreaOnShow", true);
        new CheckAreaOnShow(window);
    }
    QRect screen, available;
    HDRMainWindow::defaultScreenRects(screen, available);
    if (!available.isValid() || window->isMaximized() || window->isFullScreen())
        return;
    // A scaled screen or a layout stored on a larger one: the title bar must stay reachable.
    const QSize margins = window->frameGeometry().size() - window->size();
    // Example: available area 1920x1040 and frame margins 16x39 give a largest client size of
    // 1904x1001; expandedTo keeps it at least 1x1.
    const QSize most = (available.size() - margins).expandedTo(QSize(1, 1));
    if (window->width() > most.width() || window->height() > most.height()) {
        // The minimum size is lowered first, because resize cannot go below it.
        window->setMinimumSize(window->minimumSize().boundedTo(most));
        window->resize(window->size().boundedTo(most));
    }
    const QRect frame = window->frameGeometry();
    // Clamps the frame's left edge into the area, with the left edge winning when the frame is
    // wider: area 0..1919, frame width 1000, left 1500 gives min(1500, 920) = 920.
    const int x = std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int y = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    if (x != frame.left() || y != frame.top())
        window->move(x, y);
}
} // namespace

// Rebuilds the fixed layout: toolbars on top, the main docks on the left and right, the info dock
// at the bottom, and the Exif, histogram and compare windows floating over the window.
void HDRMainWindow::restoreDefaultWindowState()
{
    m_RecordedCalls << QStringLiteral("restoreDefaultWindowState");
    addUsageValue(QStringLiteral("m_iWindowsResetted"), 1);

    toolBar->setVisible(true);
    addToolBar(Qt::TopToolBarArea, toolBar);
    addToolBar(Qt::TopToolBarArea, toolBarImage);

    placeDock(this, Qt::LeftDockWidgetArea, m_pHDROperatorDock, false);
    placeDock(this, Qt::LeftDockWidgetArea, m_pExposureSeriesDock, false);
    placeDock(this, Qt::LeftDockWidgetArea, m_pPresetsDockWidget, false);
    placeDock(this, Qt::RightDockWidgetArea, m_pPostProcessingDockWidget, false);

    if (m_pExifDock) {
        placeDock(this, Qt::LeftDockWidgetArea, m_pExifDock, true);
        m_pExifDock->setVisible(checked(showExifAct));
        // Shrinks to its minimum size.
        m_pExifDock->resize(0, 0);
    }
    if (m_pHistogramDock) {
        placeDock(this, Qt::LeftDockWidgetArea, m_pHistogramDock, true);
        m_pHistogramDock->setVisible(checked(showHistogramAct));
    }
    if (m_pInfoDockWidget) {
        placeDock(this, Qt::BottomDockWidgetArea, m_pInfoDockWidget, false);
        // In the default layout the info dock is always unchecked and hidden, whatever state it
        // had before.
        showInfoAct->setChecked(false);
        m_pInfoDockWidget->setVisible(showInfoAct->isChecked());
        m_pInfoDockWidget->setFixedSizeMode(m_pExposureSeries != nullptr);
    }
    if (m_pInfoDockWidgetStart) {
        placeDock(this, Qt::TopDockWidgetArea, m_pInfoDockWidgetStart, false);
        // The start dock is shown exactly while the info action is disabled.
        m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());
    }

    // 80 % of the screen, centred on its available area.
    QRect screen, available;
    defaultScreenRects(screen, available);
    // Example: a 1920x1080 screen gives a 1536x864 window, centred on the available area, not the
    // full screen, and then clamped into it.
    resize(int(screen.width() * 0.8), int(screen.height() * 0.8));
    QRect frame = frameGeometry();
    frame.moveCenter(QPoint((available.left() + available.right()) / 2, (available.top() + available.bottom()) / 2));
    move(frame.topLeft());
    keepInsideAvailableArea(this);

    // Taken after the clamp, so the floating docks are placed relative to the final window
    // position.
    const QPoint p = pos();
    const int w = width();
    if (m_pExifDock)
        m_pExifDock->move(p.x() + w - m_pExifDock->width() - 40, p.y() + 120);
    if (m_pHistogramDock) {
        const int exifHeight = m_pExifDock ? m_pExifDock->height() : 0;
        // The histogram sits 50 pixels below the Exif dock's bottom edge, measured from the same
        // 120-pixel offset.
        m_pHistogramDock->move(p.x() + w - m_pHistogramDock->width() - 40, p.y() + exifHeight + 170);
    }
    if (m_pCompareDock) {
        placeDock(this, Qt::LeftDockWidgetArea, m_pCompareDock, true);
        m_pCompareDock->setVisible(checked(compareWindowAct));
        m_pCompareDock->move(p.x() + 40, p.y() + 120);
        m_pCompareDock->UpdateDockGeometry(true);
    }
    if (m_pTimelineDock) {
        placeDock(this, Qt::BottomDockWidgetArea, m_pTimelineDock, false);
        m_pTimelineDock->setVisible(checked(timelineWindowAct));
        m_pTimelineDock->move(p.x() + 40, p.y() + 120);
        m_pTimelineDock->adjustSizeIfFloating(true);
        // Timeline and info dock share one tabbed place at the bottom.
        if (m_pInfoDockWidget)
            tabifyDockWidget(m_pTimelineDock, m_pInfoDockWidget);
    }
    placeDock(this, Qt::BottomDockWidgetArea, m_pVideoDock, false);
}

void HDRMainWindow::saveRestoreWindowState(bool save)
{
    m_RecordedCalls << QStringLiteral("saveRestoreWindowState");
    if (save) {
        // The callback fills the file; a failed write is only logged, and the in-memory layout is
        // unchanged.
        const bool written = Platform::WriteSettingsFile(windowIniPath(), [&](QSettings &ini) {
            ini.setValue(QStringLiteral("window/geometry"), saveGeometry());
            ini.setValue(QStringLiteral("window/state"), saveState(0));
            // Missing docks store 0 as their size.
            ini.setValue(QStringLiteral("presetsdock/width"), m_pPresetsDockWidget ? m_pPresetsDockWidget->width() : 0);
            ini.setValue(QStringLiteral("presetsdock/height"), m_pPresetsDockWidget ? m_pPresetsDockWidget->height() : 0);
            ini.setValue(QStringLiteral("infoact/checked"), checked(showInfoAct));
            ini.setValue(QStringLiteral("infodock/width"), m_pInfoDockWidget ? m_pInfoDockWidget->width() : 0);
            ini.setValue(QStringLiteral("infodock/height"), m_pInfoDockWidget ? m_pInfoDockWidget->height() : 0);
            ini.setValue(QStringLiteral("exifact/checked"), checked(showExifAct));
            ini.setValue(QStringLiteral("histogramact/checked"), checked(showHistogramAct));
            ini.setValue(QStringLiteral("comparewindowact/checked"), checked(compareWindowAct));
            ini.setValue(QStringLiteral("timelinewindowact/checked"), checked(timelineWindowAct));
        });
        if (!written)
            GUI::Log(windowIniPath() + QStringLiteral(" could not be written"));
        return;
    }
    // Each key is read only if the file contains it; a missing or unreadable file leaves the
    // current layout as it is.
    const QSettings ini(windowIniPath(), QSettings::IniFormat);

    // Each step only with its keys, so an older or missing file keeps the default layout.
    auto has = [&](const char *key) { return ini.contains(QLatin1String(key)); };
    auto flag = [&](const char *key) { return ini.value(QLatin1String(key)).toBool(); };
    if (has("window/geometry"))
        restoreGeometry(ini.value(QStringLiteral("window/geometry")).toByteArray());
    if (has("window/state"))
        restoreState(ini.value(QStringLiteral("window/state")).toByteArray(), 0);
    // Runs after geometry and state are restored, because a stored layout may come from a larger
    // or differently scaled screen.
    keepInsideAvailableArea(this);
    // A dock is resized only when both its width and height keys exist.
    if (m_pPresetsDockWidget && has("presetsdock/width") && has("presetsdock/height"))
        m_pPresetsDockWidget->resize(int(ini.value(QStringLiteral("presetsdock/width")).toUInt()),
                                     int(ini.value(QStringLiteral("presetsdock/height")).toUInt()));
    if (has("infoact/checked"))
        showInfoAct->setChecked(flag("infoact/checked"));
    if (m_pInfoDockWidget && has("infodock/width") && has("infodock/height"))
        m_pInfoDockWidget->resize(int(ini.value(QStringLiteral("infodock/width")).toUInt()),
                                  int(ini.value(QStringLiteral("infodock/height")).toUInt()));
    if (showExifAct && has("exifact/checked"))
        showExifAct->setChecked(flag("exifact/checked"));
    // One stored flag drives both the toolbar and the menu histogram actions.
    if (has("histogramact/checked")) {
        const bool on = flag("histogramact/checked");
        if (showHistogramAct)
            showHistogramAct->setChecked(on);
        if (showHistogramMenuAct)
            showHistogramMenuAct->setChecked(on);
    }
    // Applied after the info flag is restored, and also when it is missing: the info dock shows
    // only when the action is both enabled and checked.
    if (m_pInfoDockWidget)
        m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
    if (m_pInfoDockWidgetStart)
        m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());
    if (compareWindowAct && has("comparewindowact/checked"))
        compareWindowAct->setChecked(flag("comparewindowact/checked"));
    if (timelineWindowAct && has("timelinewindowact/checked"))
        timelineWindowAct->setChecked(flag("timelinewindowact/checked"));
    // The timeline is open exactly while it holds undo points.
    syncTimelineAction();
}

// Applies the default layout, records the event, and resets the welcome window's show setting, if
// the welcome window exists.
void HDRMainWindow::resetWindowState()
{
    m_RecordedCalls << QStringLiteral("resetWindowState");
    restoreDefaultWindowState();
    addUsageEvent(QStringLiteral("0511_ResetWindowPosition"));
    if (m_pWelcomeWindow)
        m_pWelcomeWindow->resetShowAlways();
}
