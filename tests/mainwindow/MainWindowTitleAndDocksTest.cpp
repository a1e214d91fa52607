/*
 * Checks what a constructed main window does later. It checks how the title is composed from the
 * version, the link caption and the current document, and the filter-mode info messages per type
 * and screen width. It also checks that a second instance's message opens a file, how dock
 * visibility, marking and the post-processing action follow the mode, and the timeline action and
 * hover preview size. The tests set public members directly, call the update method and read the
 * result. Each change is undone at the end so later tests see default state.
 */
#include "mainwindow/HDRMainWindow.h"

#include "docks/HDRExposureDockWidget.h"
#include "docks/HDROperatorDockWidget.h"
#include "docks/_QListWidgetWithContextMenu.h"
#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/HDRInfoDialog.h"
#include "gui/Modal.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "presets/HDRPresetsDockWidget.h"

#include <QtGui/QAction>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace {

// Saves the current width and thread count and sets a new width with a 16:9 height, e.g. 1920
// gives 1080. The saved width is restored when the object goes out of scope.
struct ScreenWidth {
    explicit ScreenWidth(int width) : old(MP_UI_GetScreenWidth()), threads(MP_UI_GetThreadCount())
    {
        MP_SettingsSetWorkersAndScreen(threads, width, width * 9 / 16);
    }
    ~ScreenWidth() { MP_SettingsSetWorkersAndScreen(threads, old, old * 9 / 16); }
    int old, threads;
};

// A separator joined to an empty part leaves either a double space or "- -", and both are rejected
// here.
void expectClean(const QString &title)
{
    EXPECT_FALSE(title.contains(QStringLiteral("  "))) << title.toStdString();
    EXPECT_FALSE(title.contains(QStringLiteral("- -"))) << title.toStdString();
}

} // namespace

TEST(MainWindowTitle, DocumentPartByState)
{
    HDRMainWindow window{QString(), QString()};
    // Nothing open: ends with the version and the (empty) link caption.
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral("- V1.14.03607"))) << window.windowTitle().toStdString();
    EXPECT_TRUE(window.windowTitle().contains(QStringLiteral("(64-Bit)")));
    expectClean(window.windowTitle());

    // The suffix carries its own " - ", so no second separator may be added before it.
    window.m_strLinkCaptionSuffix = QStringLiteral(" - Partner");
    window.updateWindowTitle();
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral("V1.14.03607 - Partner")));
    expectClean(window.windowTitle());

    // A project: "*" right before the path while there are unsaved changes.
    window.m_strProjectPath = QStringLiteral("/data/a.tavrelProject");
    // An enabled save action counts as unsaved changes and puts the "*" before the path.
    window.saveProjectAct->setEnabled(true);
    window.updateWindowTitle();
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral("Partner - */data/a.tavrelProject")));
    window.saveProjectAct->setEnabled(false);
    window.updateWindowTitle();
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral("Partner - /data/a.tavrelProject")));

    // A loaded video wins over the project path.
    window.m_bVideoIsLoaded = true;
    window.m_strVideoFilePath = QStringLiteral("/data/clip.mp4");
    window.updateWindowTitle();
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral("Partner - /data/clip.mp4")));

    // Filter-plug-in mode shows no document.
    window.m_strPluginType = QStringLiteral("FILTER");
    window.updateWindowTitle();
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral("V1.14.03607 - Partner")));
    expectClean(window.windowTitle());

    // Batch mode leaves the title alone.
    const QString before = window.windowTitle();
    window.m_strPluginType.clear();
    // Batch mode is switched off again at once so it cannot leak into later tests; the title must
    // match the one read before.
    MP_UI_SetBatchMode(1);
    window.updateWindowTitle();
    MP_UI_SetBatchMode(0);
    EXPECT_EQ(window.windowTitle(), before);
}

TEST(MainWindowTitle, SeriesShowsTheMasterAndTheCountOfTheOthers)
{
    HDRMainWindow window{QString(), QString()};
    // The window is declared first, so the series is destroyed before it; the pointer is cleared
    // at the end so the window never refers to a destroyed series.
    CExposureSeries series;
    window.m_pExposureSeries = &series;
    const struct {
        int count;
        const char *ending;
    } cases[] = {{1, " - /img/b.tif"}, {3, " - /img/b.tif (+2)"}};
    for (const auto &c : cases) {
        // Exposures are held as raw pointers, so the previous case's objects are deleted before
        // new ones are added.
        for (CExposure *exposure : series.m_Exposures)
            delete exposure;
        series.m_Exposures.clear();
        // With three files the master "b" is shown, and the other two give "(+2)", i.e. the count
        // minus one.
        const QStringList names = c.count == 1 ? QStringList{"b"} : QStringList{"a", "b", "c"};
        for (const QString &name : names) {
            auto *exposure = new CExposure;
            exposure->m_strFilePath = QStringLiteral("/img/") + name + QStringLiteral(".tif");
            exposure->m_bMaster = name == QStringLiteral("b");
            series.m_Exposures.push_back(exposure);
        }
        window.updateWindowTitle();
        EXPECT_TRUE(window.windowTitle().endsWith(QLatin1String(c.ending))) << window.windowTitle().toStdString();
        expectClean(window.windowTitle());
    }
    window.m_pExposureSeries = nullptr;
}

TEST(MainWindowFilterMode, MessagesOfTypesZeroToFive)
{
    HDRMainWindow window{QString(), QString()};
    const struct {
        int type;
        const char *start;  // null: nothing shown
    } cases[] = {{0, "Veränderungen an der Bildgröße"}, {1, "Neue Bilddaten"}, {2, "Die Stapelverarbeitung"},
                 {3, "Bildbrowser"}, {4, "Bilddaten aus dem Filter-Plugin"}, {5, "Während des Filter-Plugin-Modus"},
                 {6, nullptr}, {-1, nullptr}};
    // Both widths are run so the button style is checked on each side of 3840.
    for (int width : {1920, 3840}) {
        ScreenWidth screen(width);
        for (const auto &c : cases) {
            SCOPED_TRACE(c.type);
            int shown = 0;
            GUI::SetModalHandler([&](QDialog &dialog) {
                ++shown;
                auto *box = qobject_cast<HDRMessageBox *>(&dialog);
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->windowTitle(), QStringLiteral("Info"));
                EXPECT_TRUE(box->text().startsWith(QString::fromUtf8(c.start)));
                EXPECT_EQ(box->m_pYesButton, nullptr);
                EXPECT_EQ(box->m_pNoButton->text(), QStringLiteral("Ok"));
                EXPECT_EQ(box->icon(), QMessageBox::Information);
                EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
                // Widths of 3840 and above get 80x30 buttons, and narrower screens get 50x20.
                EXPECT_EQ(box->styleSheet(), width >= 3840
                                                 ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                                 : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
                box->m_pNoButton->click();
            });
            // Types 6 and -1 are outside 0 to 5, so the handler must never be called.
            window.showFilterModeMessage(c.type);
            GUI::SetModalHandler(nullptr);
            EXPECT_EQ(shown, c.start ? 1 : 0);
        }
    }
}

TEST(MainWindowHub, SecondInstanceMessageOpensLikeTheCommandLine)
{
    HDRMainWindow window{QString(), QString()};
    // The message is handled like a command-line argument and is recorded as the same open call.
    window.receiveMessage(QStringLiteral("/data/picture.tif"));
    EXPECT_TRUE(window.m_RecordedCalls.contains(QStringLiteral("openFileByType:/data/picture.tif")));
}

TEST(MainWindowDocks, ModesShowHighlightAndCheckTheStage)
{
    HDRMainWindow window{QString(), QString()};
    auto *postDock = window.postProcessingDock();
    const struct {
        int mode;
        bool hdr, post, presetsMarked, postMarked, stage;
    } cases[] = {{1, true, false, false, false, false}, {2, true, false, false, false, false},
                 {4, false, true, false, true, true},   {3, false, true, true, false, true},
                 {0, false, false, false, false, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        // Counted before each update, so setting docks by mode must not fire the visibility
        // handler.
        const qsizetype dockCalls = window.m_RecordedCalls.count(QStringLiteral("dockVisibilityChanged"));
        window.updateDockWidgets(c.mode);
        EXPECT_EQ(window.m_pExposureSeriesDock->isVisibleTo(&window), c.hdr);
        EXPECT_EQ(window.m_pHDROperatorDock->isVisibleTo(&window), c.hdr);
        EXPECT_EQ(window.m_pPresetsDockWidget->isVisibleTo(&window), c.post);
        EXPECT_EQ(postDock->isVisibleTo(&window), c.post);
        EXPECT_EQ(window.m_pPresetsDockWidget->windowTitle().startsWith(QStringLiteral(">> ")), c.presetsMarked);
        EXPECT_EQ(postDock->windowTitle().startsWith(QStringLiteral(">> ")), c.postMarked);
        EXPECT_EQ(window.postProcessingAct->isChecked(), c.stage);
        EXPECT_EQ(window.m_RecordedCalls.count(QStringLiteral("dockVisibilityChanged")), dockCalls);
    }
    // The last mode, 0, removed the ">> " mark, so the plain title is back.
    EXPECT_EQ(window.m_pPresetsDockWidget->windowTitle(), QStringLiteral("Voreinstellungen"));

    // A dock shown by its tab selects its mode; hiding causes nothing.
    const struct {
        QDockWidget *dock;
        const char *mode;
    } senders[] = {{window.m_pExposureSeriesDock, "updateDockWidgets:1"},
                   {window.m_pHDROperatorDock, "updateDockWidgets:2"},
                   {window.m_pPresetsDockWidget, "updateDockWidgets:3"},
                   {postDock, "updateDockWidgets:4"}};
    for (const auto &s : senders) {
        window.m_RecordedCalls.clear();
        // A hide records nothing, and a show records exactly one mode selection for that dock.
        emit s.dock->visibilityChanged(false);
        EXPECT_TRUE(window.m_RecordedCalls.isEmpty());
        emit s.dock->visibilityChanged(true);
        EXPECT_EQ(window.m_RecordedCalls, QStringList{QLatin1String(s.mode)});
    }

    // hideAllDocks leaves the start page alone and clears the operator entries.
    window.updateDockWidgets(3);
    {
        // Signals are blocked so setting the row triggers no handler; the earlier blocking state
        // is put back.
        const bool blocked = window.m_pHDROperatorDock->blockSignals(true);
        window.m_pHDROperatorDock->m_pOperatorList->setCurrentRow(0);
        window.m_pHDROperatorDock->blockSignals(blocked);
    }
    window.hideAllDocks();
    EXPECT_FALSE(window.m_pPresetsDockWidget->isVisibleTo(&window));
    EXPECT_FALSE(postDock->isVisibleTo(&window));
    EXPECT_TRUE(window.m_pInfoDockWidgetStart->isVisibleTo(&window));
    // The row was set to 0 beforehand, so the 1 can only come from hideAllDocks.
    EXPECT_EQ(window.m_pHDROperatorDock->m_pOperatorList->currentRow(), 1);
    EXPECT_EQ(window.m_pCurrentPostProcessing, nullptr);
}

TEST(MainWindowDocks, TimelineActionFollowsTheUndoPointsAndHoverSize)
{
    HDRMainWindow window{QString(), QString()};
    // No undo point and unchecked: nothing to do.
    window.syncTimelineAction();
    EXPECT_FALSE(window.m_RecordedCalls.contains(QStringLiteral("OnTimelineWindowAct")));
    // Checked without undo points: triggered once, which unchecks it.
    window.timelineWindowAct->setEnabled(true);
    window.timelineWindowAct->setChecked(true);
    window.syncTimelineAction();
    EXPECT_FALSE(window.timelineWindowAct->isChecked());
    EXPECT_EQ(window.m_RecordedCalls.count(QStringLiteral("OnTimelineWindowAct")), 1);

    int width = 0, height = 0;
    // The width is a third of the real primary screen, not the configured width, and the height is
    // 3:4 of it, e.g. 1920 gives 640 by 480.
    window.getHoverPreviewSize(width, height);
    const int screen = QGuiApplication::primaryScreen()->geometry().width();
    EXPECT_EQ(width, screen / 3);
    EXPECT_EQ(height, width * 3 / 4);
}
