// The default layout of the main window and its "window.ini".
#include "SharedWindowTest.h"

#include "dialogs/HDRWelcomeWindow.h"
#include "docks/HDRExifDockwidget.h"
#include "docks/HDRHistogramDockWidget.h"
#include "gui/HelperServices.h"
#include "presets/HDRPresetsDockWidget.h"
#include "tools/CCompareDockWidget.h"

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtGui/QAction>

#include <functional>

namespace {

class WindowLayoutTest : public SharedWindowTest {
protected:
    void SetUp() override
    {
        // Fixed screen geometry: 1920 x 1080 with 1920 x 1040 available, so the layout numbers
        // below do not depend on the machine.
        HDRMainWindow::s_ScreenRects = [](QRect &screen, QRect &available) {
            screen = QRect(0, 0, 1920, 1080);
            available = QRect(0, 0, 1920, 1040);
        };
        // Records every usage event id the window sends during a test.
        IShellServices::s_UsageEventHook = [this](const QString &id) { events << id; };
        // Removed before and after, so each test starts with no stored layout and none leaks into
        // the next test.
        QFile::remove(window->windowIniPath());
    }
    void TearDown() override
    {
        HDRMainWindow::s_ScreenRects = nullptr;
        IShellServices::s_UsageEventHook = nullptr;
        QFile::remove(window->windowIniPath());
    }
    void writeIni(std::initializer_list<std::pair<const char *, QVariant>> values)
    {
        // The file is written when this QSettings is destroyed at the end of the call; repeated
        // calls add keys to the same file.
        QSettings ini(window->windowIniPath(), QSettings::IniFormat);
        for (const auto &v : values)
            ini.setValue(QLatin1String(v.first), v.second);
    }
    QStringList events;
};

} // namespace

TEST_F(WindowLayoutTest, DefaultLayoutFillsEightyPercentCentredAndPlacesTheFloatingDocks)
{
    window->restoreDefaultWindowState();
    // 80 % of 1920 x 1080 is 1536 x 864.
    EXPECT_EQ(window->size(), QSize(1536, 864));
    // Centred on the available area (the task bar's 40 pixels excluded), not on the whole screen.
    EXPECT_EQ(window->frameGeometry().center(), QPoint(959, 519));

    const QPoint p = window->pos();
    const int w = window->width();
    EXPECT_TRUE(window->m_pExifDock->isFloating());
    EXPECT_TRUE(window->m_pHistogramDock->isFloating());
    // EXIF dock: 40 px in from the window's right edge and 120 px down.
    EXPECT_EQ(window->m_pExifDock->pos(), QPoint(p.x() + w - window->m_pExifDock->width() - 40, p.y() + 120));
    // 50 pixels below the EXIF dock.
    EXPECT_EQ(window->m_pHistogramDock->pos(),
              QPoint(p.x() + w - window->m_pHistogramDock->width() - 40, p.y() + window->m_pExifDock->height() + 170));
    EXPECT_EQ(window->m_pCompareDock->pos(), QPoint(p.x() + 40, p.y() + 120));
    // Floating: the docked size is only the minimum.
    EXPECT_TRUE(window->m_pCompareDock->isFloating());
    // The docked size is the lower bound; the maximum allows more than four times it in each
    // direction.
    EXPECT_EQ(window->m_pCompareDock->minimumSize(), CCompareDockWidget::DockedSize());
    EXPECT_GT(window->m_pCompareDock->maximumSize().width(), 4 * CCompareDockWidget::DockedSize().width());
    EXPECT_GT(window->m_pCompareDock->maximumSize().height(), 4 * CCompareDockWidget::DockedSize().height());

    EXPECT_EQ(window->dockWidgetArea(window->m_pPresetsDockWidget), Qt::LeftDockWidgetArea);
    EXPECT_EQ(window->dockWidgetArea(window->m_pPostProcessingDockWidget), Qt::RightDockWidgetArea);
    EXPECT_EQ(window->dockWidgetArea(window->m_pInfoDockWidgetStart), Qt::TopDockWidgetArea);
    // The information dock is reset to hidden; the timeline shares its area.
    EXPECT_FALSE(window->showInfoAct->isChecked());
    // The information dock is hidden after a reset, whatever state the shared window had before.
    EXPECT_TRUE(window->m_pInfoDockWidget->isHidden());
    EXPECT_EQ(window->dockWidgetArea(window->m_pTimelineDock), Qt::BottomDockWidgetArea);
    EXPECT_EQ(window->dockWidgetArea(window->m_pInfoDockWidget), Qt::BottomDockWidgetArea);
}

TEST_F(WindowLayoutTest, ResettingCountsOnceSendsItsEventAndOffersTheWelcomeWindowAgain)
{
    ASSERT_NE(window->m_pHDRStatistic, nullptr);
    // The counter, the usage event and the welcome-window call are each checked for exactly one
    // more after one trigger.
    const qint64 before = window->m_pHDRStatistic->value(QStringLiteral("m_iWindowsResetted"));
    const qsizetype welcome = window->m_pWelcomeWindow->m_RecordedCalls.count(QStringLiteral("resetShowAlways"));
    window->restoreDefaultWindowStateAct->trigger();
    EXPECT_EQ(window->m_pHDRStatistic->value(QStringLiteral("m_iWindowsResetted")), before + 1);
    EXPECT_EQ(events, QStringList{QStringLiteral("0511_ResetWindowPosition")});
    EXPECT_EQ(window->m_pWelcomeWindow->m_RecordedCalls.count(QStringLiteral("resetShowAlways")), welcome + 1);
}

TEST_F(WindowLayoutTest, MissingFileKeepsTheDefaultLayout)
{
    window->restoreDefaultWindowState();
    const QRect geometry = window->geometry();
    window->showHistogramAct->setChecked(true);
    // false restores; with no file nothing changes and no file is written.
    window->saveRestoreWindowState(false);
    EXPECT_EQ(window->geometry(), geometry);
    EXPECT_TRUE(window->showHistogramAct->isChecked());
    EXPECT_FALSE(QFile::exists(window->windowIniPath()));
    // Reset because the window is shared with later tests.
    window->showHistogramAct->setChecked(false);
}

TEST_F(WindowLayoutTest, EachStoredKeyIsAppliedOnlyWhenPresent)
{
    HDRPresetsDockWidget *presets = window->m_pPresetsDockWidget;
    // Floating, so that no dock area decides its size.
    presets->setFloating(true);
    // The dock keeps a fixed width of its own, so its height shows whether a size was applied.
    const struct {
        const char *name;
        bool writeWidth, writeHeight;
        int height;
    } sizeCases[] = {{"width alone keeps the size", true, false, 500},
                     {"height alone keeps the size", false, true, 500},
                     {"both resize", true, true, 520}};
    for (const auto &c : sizeCases) {
        SCOPED_TRACE(c.name);
        QFile::remove(window->windowIniPath());
        // Start size for each case; the dock keeps its own width, so only the height shows whether
        // the stored size was applied.
        presets->resize(400, 500);
        // A width or a height alone is ignored; only both together resize, giving height 520.
        if (c.writeWidth)
            writeIni({{"presetsdock/width", 450}});
        if (c.writeHeight)
            writeIni({{"presetsdock/height", 520}});
        window->saveRestoreWindowState(false);
        EXPECT_EQ(presets->height(), c.height);
    }
    presets->setFloating(false);

    // One histogram key checks both histogram actions.
    QFile::remove(window->windowIniPath());
    window->showHistogramAct->setChecked(false);
    window->showHistogramMenuAct->setChecked(false);
    // Only the histogram key is stored, yet both the toolbar action and the menu action must
    // become checked.
    writeIni({{"histogramact/checked", true}});
    window->saveRestoreWindowState(false);
    EXPECT_TRUE(window->showHistogramAct->isChecked());
    EXPECT_TRUE(window->showHistogramMenuAct->isChecked());
    window->showHistogramAct->setChecked(false);
    window->showHistogramMenuAct->setChecked(false);
}

TEST_F(WindowLayoutTest, InformationDocksFollowTheActionAfterRestoring)
{
    const struct {
        bool enabled, checked, infoVisible, startVisible;
    } cases[] = {{true, true, true, false}, {true, false, false, false}, {false, true, false, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.enabled << c.checked);
        QFile::remove(window->windowIniPath());
        writeIni({{"infoact/checked", c.checked}});
        window->showInfoAct->setEnabled(c.enabled);
        window->saveRestoreWindowState(false);
        EXPECT_EQ(window->showInfoAct->isChecked(), c.checked);
        EXPECT_EQ(!window->m_pInfoDockWidget->isHidden(), c.infoVisible);
        EXPECT_EQ(!window->m_pInfoDockWidgetStart->isHidden(), c.startVisible);
    }
    // Put back disabled and unchecked for the other tests on the shared window.
    window->showInfoAct->setEnabled(false);
    window->showInfoAct->setChecked(false);
}

TEST_F(WindowLayoutTest, StoredTimelineWithoutUndoPointsEndsClosed)
{
    // Precondition: no undo points, so the timeline has nothing to show.
    ASSERT_EQ(window->m_pTimelineDock->entryCount(), 0);
    writeIni({{"timelinewindowact/checked", true}});
    window->timelineWindowAct->setEnabled(true);
    const qsizetype before = window->m_RecordedCalls.count(QStringLiteral("OnTimelineWindowAct"));
    window->saveRestoreWindowState(false);
    // Stored as open, but with no undo points the action ends unchecked.
    EXPECT_FALSE(window->timelineWindowAct->isChecked());
    // Triggered once: its slot hid the dock.
    EXPECT_EQ(window->m_RecordedCalls.count(QStringLiteral("OnTimelineWindowAct")), before + 1);
    EXPECT_TRUE(window->m_pTimelineDock->isHidden());
    window->timelineWindowAct->setEnabled(false);
}

TEST_F(WindowLayoutTest, WrittenLayoutComesBack)
{
    window->restoreDefaultWindowState();
    window->setGeometry(50, 60, 1300, 800);
    const QRect saved = window->geometry();
    window->showExifAct->setChecked(true);
    window->compareWindowAct->setChecked(true);
    // true writes the layout; exactly these 11 keys and no others may appear.
    window->saveRestoreWindowState(true);
    {
        QSettings ini(window->windowIniPath(), QSettings::IniFormat);
        const QStringList keys = {"window/geometry",     "window/state",         "presetsdock/width",
                                  "presetsdock/height",  "infoact/checked",      "infodock/width",
                                  "infodock/height",     "exifact/checked",      "histogramact/checked",
                                  "comparewindowact/checked", "timelinewindowact/checked"};
        for (const QString &key : keys)
            EXPECT_TRUE(ini.contains(key)) << key.toStdString();
        EXPECT_EQ(ini.allKeys().size(), keys.size());
        EXPECT_TRUE(ini.value(QStringLiteral("exifact/checked")).toBool());
    }
    // Scrambled on purpose, so that only reading the file back can bring the saved values back.
    window->restoreDefaultWindowState();
    window->showExifAct->setChecked(false);
    window->compareWindowAct->setChecked(false);
    window->saveRestoreWindowState(false);
    EXPECT_EQ(window->geometry(), saved);
    EXPECT_TRUE(window->showExifAct->isChecked());
    EXPECT_TRUE(window->compareWindowAct->isChecked());
    window->showExifAct->setChecked(false);
    window->compareWindowAct->setChecked(false);
}

TEST_F(WindowLayoutTest, CollapsibleStateOnAFreshInstallation)
{
    const QString key = QStringLiteral("PostProcessingDock/Radar");
    // An absent key reads as true (expanded) and is not reported as stored; after a successful set
    // it is stored and reads back false.
    EXPECT_TRUE(window->getCollapsibleState(key));
    EXPECT_FALSE(window->hasCollapsibleState(key));
    ASSERT_TRUE(window->setCollapsibleState(key, false));
    EXPECT_FALSE(window->getCollapsibleState(key));
    EXPECT_TRUE(window->hasCollapsibleState(key));
    // An empty key is never stored and always reads true.
    EXPECT_FALSE(window->hasCollapsibleState(QString()));
    EXPECT_TRUE(window->getCollapsibleState(QString()));
}

// A small screen, as a 1920 x 1080 screen looks at a scale factor of 2: the default and the
// restored window stay inside the available area, whatever the window's minimum size.
TEST_F(WindowLayoutTest, WindowStaysOnASmallScreen)
{
    // 960 x 540 screen with 520 px available, smaller than the 1536 x 864 layout written just
    // below.
    const QRect small(0, 0, 960, 540), smallAvailable(0, 0, 960, 520);
    // Written on a large screen.
    window->restoreDefaultWindowState();
    window->setGeometry(300, 150, 1536, 864);
    window->saveRestoreWindowState(true);
    HDRMainWindow::s_ScreenRects = [&](QRect &screen, QRect &available) {
        screen = small;
        available = smallAvailable;
    };
    const struct {
        const char *name;
        std::function<void()> apply;
    } cases[] = {{"default", [&] { window->restoreDefaultWindowState(); }},
                 {"restored", [&] { window->saveRestoreWindowState(false); }}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A small start geometry for each case, so the result comes from the applied layout and
        // not from the previous case.
        window->setGeometry(0, 0, 200, 200);
        c.apply();
        // The whole frame, title bar included, must lie inside the available area.
        EXPECT_TRUE(smallAvailable.contains(window->frameGeometry()))
            << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
            << window->frameGeometry().width() << "x" << window->frameGeometry().height();
    }
}

// Built over a stored layout whose timeline was open, with no undo point: the action ends
// unchecked although it is still disabled, and the dock stays hidden.
TEST(WindowLayoutConstruction, StoredTimelineWithoutUndoPointsEndsUnchecked)
{
    // Its own window, not the shared one, so the stored layout is read while the window is being
    // built.
    const QString ini = Helper::PerUserFolder() + QStringLiteral("window.ini");
    QFile::remove(ini);
    QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("timelinewindowact/checked"), true);
    {
        HDRMainWindow window{QString(), QString()};
        // No undo points, so the action is disabled; the stored value may still not leave it
        // checked.
        EXPECT_FALSE(window.timelineWindowAct->isEnabled());
        EXPECT_FALSE(window.timelineWindowAct->isChecked());
        EXPECT_TRUE(window.m_pTimelineDock->isHidden());
    }
    QFile::remove(ini);
}
