/*
 * Builds the main window with two empty arguments and checks what construction leaves behind. It
 * checks the order of the logged startup steps and of the calls the window records, the named
 * child objects, and the global pointers and project participants, which are set while the window
 * lives and cleared when it is destroyed. It also checks the picker handle size per screen width,
 * the start-time record and the prompt for a recovery project. Several tests write to shared files
 * in the user's home and per-user folders, so each test first reads or recreates what it depends
 * on.
 */
#include "mainwindow/HDRMainWindow.h"

#include "docks/HDRExposureDockWidget.h"
#include "gui/ComboBox.h"
#include "docks/HDROperatorDockWidget.h"
#include "document/Project.h"
#include "engine/core/MP_Settings.h"
#include "gui/HDRInfoDialog.h"
#include "gui/HelperServices.h"
#include "gui/Modal.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "presets/HDRPresetsDockWidget.h"
#include "raw/CRawModule.h"
#include "tools/CCropWindow.h"
#include "video/CMovieHandling.h"
#include "video/CVideoDockWidget.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtWidgets/QPushButton>

#include <algorithm>

namespace {

// Sets the screen width the window reads, and puts the previous one back afterwards.
struct ScreenWidth {
    // The old width is captured before the new one is set, and the thread count is passed back
    // unchanged so only the screen changes. The height is derived as 16:9, e.g. 3840 gives 3840 *
    // 9 / 16 = 2160.
    explicit ScreenWidth(int width) : old(MP_UI_GetScreenWidth()), threads(MP_UI_GetThreadCount())
    {
        MP_SettingsSetWorkersAndScreen(threads, width, width * 9 / 16);
    }
    // Restores the saved width with the same derived height, so later tests see the screen they
    // started with.
    ~ScreenWidth() { MP_SettingsSetWorkersAndScreen(threads, old, old * 9 / 16); }
    int old, threads;
};

// Creates the folder so tests can write into it at once; callers append file names directly, with
// no separator added here.
QString userFolder()
{
    const QString folder = Helper::PerUserFolder();
    QDir().mkpath(folder);
    return folder;
}

} // namespace

TEST(MainWindowConstruction, StepsAreLoggedInOrder)
{
    HDRMainWindow window{QString(), QString()};
    QStringList steps;
    // Each log entry is "<digits> ms - <step>", and the group keeps the step, e.g. "12 ms -
    // createToolBars" gives "createToolBars". It is static so it is compiled only once.
    static const QRegularExpression line(QStringLiteral("^\\d+ ms - (.*)$"));
    for (const QString &entry : window.m_StartupLog) {
        const auto match = line.match(entry);
        // Stops the test at the first entry that does not match, and prints that entry.
        ASSERT_TRUE(match.hasMatch()) << entry.toStdString();
        steps << match.captured(1);
    }
    const QStringList expected = {
        "Create MovieHandling", "LoadAllProductSeriesIniInformation", "LoadAllLinkIniInformation",
        "AddonLoadAllInformation", "Create m_pHDRStatistic", "setStyleSheetFromCSS", "createOptionsWindow",
        "createToolBars", "createExposureDock", "createHDROperatorDock", "createExifDock", "createHistogramDock",
        "createPostProcessingDock", "createPresetDock", "createStartScreen", "createInfoDock", "createInfoDockStart",
        "createRAWDevelopmentWindow", "createAboutWindow", "createShortcutWindow", "createTMStyleWindow",
        "createGrainDefaulWindow", "createGradientWindow", "createStyleSelectWindow", "createPanoramaWindow",
        "createAlgorithmBrowserWindow", "createGeometyPainterWindow", "createStencilPainterWindow",
        "createSequencePlayerWindow", "createCompareDock", "createTimelineDock", "createRAWModule",
        "createTextureSelector", "createStatisticWindow", "createBenchmarkWindow", "createCropWindow",
        "createBatchWindow", "createPresetCombineWindow", "createVideoDock", "createImagePreview", "createShortCuts",
        "MainWindow Init"};
    // The whole list is compared, so a step that is added, dropped or moved makes the test fail.
    EXPECT_EQ(steps, expected);

    // The operations of the other parts run in the construction's order.
    const QStringList &calls = window.m_RecordedCalls;
    // indexOf gives the first time a name was recorded, or -1 when it was never recorded.
    auto at = [&](const char *name) { return calls.indexOf(QLatin1String(name)); };
    EXPECT_LT(at("AddonRemoveUnusedFiles"), at("AddonLoadAllInformation"));
    EXPECT_LT(at("createActions"), at("createMenus"));
    EXPECT_LT(at("createMenus"), at("updateFontMenuTitle"));
    EXPECT_LT(at("updateFontMenuTitle"), at("createToolBars"));
    EXPECT_LT(at("restoreDefaultWindowState"), at("saveRestoreWindowState"));
    EXPECT_LT(at("saveRestoreWindowState"), at("hideAllDocks"));
    // The window was built with an empty file argument, so the recorded open call has nothing
    // after the colon.
    EXPECT_TRUE(calls.contains(QStringLiteral("openFileByType:")));
}

TEST(MainWindowConstruction, ObjectsNamesPointersAndParticipants)
{
    // Counting what earlier tests left in the global list lets both the growth and the final
    // cleanup be checked relative to it.
    const size_t before = g_ProjectParticipants.size();
    // A screen that holds the window: a smaller one lowers its minimum size.
    HDRMainWindow::s_ScreenRects = [](QRect &screen, QRect &available) {
        // Both rectangles are 1920x1080, which is the size the expected 1250x750 minimum relies
        // on.
        screen = available = QRect(0, 0, 1920, 1080);
    };
    struct ScreenGuard {
        // The guard clears the hook even when an ASSERT leaves the test early, so later tests use
        // the real screen.
        ~ScreenGuard() { HDRMainWindow::s_ScreenRects = nullptr; }
    } screenGuard;
    // The counters are read before the window exists, because construction increments the
    // program-start count in this file.
    const QSettings counters(QDir::homePath() + QStringLiteral("/Tavrel/statistic.ini"), QSettings::IniFormat);
    const int startsBefore = counters.value(QStringLiteral("m_iProgramStarted"), 0).toInt();
    const int resetsBefore = counters.value(QStringLiteral("m_iWindowsResetted"), 0).toInt();
    {
        HDRMainWindow window{QString(), QString()};
        // While the window lives, the global pointers refer to it.
        EXPECT_EQ(g_pMainWindow, &window);
        EXPECT_EQ(g_pShellServices, &window);
        ASSERT_NE(window.m_pMovieHandling, nullptr);
        EXPECT_EQ(window.m_pMovieHandling->m_pShellServicesAtStart, &window);
        EXPECT_EQ(g_pInfoDockWidget, window.m_pInfoDockWidget);

        for (const char *name :
             {"options_window", "m_pExposureSeriesDock", "m_pHDROperatorDock", "m_pExifDock", "m_pHistogramDock",
              "m_pPostProcessingDockWidget", "m_pPresetsDockWidget", "m_pWelcomeWindow", "m_pInfoDockWidget",
              "m_pInfoDockWidgetStart", "about_window", "shortcut_window", "tmstyle_window", "graindefault_window",
              "gradient_window", "styleseelect_window", "panorama_window", "HDRalgorithmbrowser",
              "geometry_painter_window", "stencil_painter_window", "sequence_player_window", "compare_window",
              "timeline_window", "raw_adjust_window", "super_resolution_compare_window", "texture_selector_window",
              "statistic_window", "benchmark_window", "crop_window", "batch_window", "preset_combine_window",
              "video_window", "toolBar", "toolBarImage"}) {
            // The search is recursive by object name; the streamed name shows which object was
            // missing.
            EXPECT_NE(window.findChild<QObject *>(QLatin1String(name)), nullptr) << name;
        }

        // Members with their start values; docks hidden except the start page.
        EXPECT_EQ(window.m_iSaveMode, 8);
        EXPECT_EQ(window.m_iUndoLevel, -1);
        EXPECT_TRUE(window.m_bFitPending);
        EXPECT_EQ(window.m_pCurrentPostProcessing, nullptr);
        EXPECT_EQ(window.minimumSize(), QSize(1250, 750));
        EXPECT_FALSE(window.m_pExposureSeriesDock->isVisibleTo(&window));
        EXPECT_FALSE(window.m_pVideoDock->isVisibleTo(&window));
        EXPECT_TRUE(window.m_pInfoDockWidgetStart->isVisibleTo(&window));
        EXPECT_TRUE(window.m_pInfoDockWidgetStart->m_bIsStartPageDock);
        EXPECT_EQ(window.dockWidgetArea(window.m_pVideoDock), Qt::BottomDockWidgetArea);
        // The cast is used only to compare addresses.
        EXPECT_EQ(window.centralWidget(), reinterpret_cast<QWidget *>(window.imagePreview()));
        EXPECT_EQ(window.m_pWeightPresetComboBox, window.m_pExposureSeriesDock->m_pWeightPresetComboBox);
        // Earlier windows of this process counted into the same file.
        EXPECT_EQ(window.m_pHDRStatistic->value(QStringLiteral("m_iProgramStarted")), startsBefore + 1);
        EXPECT_EQ(window.m_pHDRStatistic->value(QStringLiteral("m_iWindowsResetted")), resetsBefore);
        EXPECT_EQ(window.m_strProjectFileFilter, QStringLiteral("Tavrel-Kestrova Projektdatei(*.tavrelProject)"));
        EXPECT_EQ(window.m_strProjectFileFilter2, window.m_strProjectFileFilter);
        EXPECT_TRUE(window.m_strImageFileFilter.startsWith(QStringLiteral("Alle Dateien (*.*);;JPEG (")));
        EXPECT_TRUE(window.m_strImageFileFilter.endsWith(QStringLiteral(";;others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)")));
        // Each ";;" separates two entries, so 10 means 11 video filters, and the next two checks
        // mean 6 and 4 save filters.
        EXPECT_EQ(window.m_strVideoFileFilter.count(QStringLiteral(";;")), 10);
        EXPECT_EQ(window.m_strSaveFileFilter.count(QStringLiteral(";;")), 5);
        EXPECT_EQ(window.m_strSave32FileFilter.count(QStringLiteral(";;")), 3);
        EXPECT_EQ(window.m_pVersionDownloader, nullptr);  // no maker's address: nothing fetched

        // The seven participants, in construction order.
        const std::vector<IProject *> expected = {
            window.m_pExposureSeriesDock, window.m_pHDROperatorDock, window.postProcessingDock(),
            window.m_pPresetsDockWidget, window.m_pRawModule, window.m_pCropWindow, window.m_pVideoDock};
        // ASSERT rather than EXPECT, so std::equal never reads past the end of the list.
        ASSERT_EQ(g_ProjectParticipants.size(), before + expected.size());
        // Skips the entries that existed before, so only this window's seven are compared, in
        // order.
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), g_ProjectParticipants.begin() + long(before)));
    }
    // Destroying the window cleared both globals and removed its participants.
    EXPECT_EQ(g_pMainWindow, nullptr);
    EXPECT_EQ(g_pShellServices, nullptr);
    EXPECT_EQ(g_ProjectParticipants.size(), before);
}

TEST(MainWindowConstruction, PickerHandleSizeFollowsTheScreenWidth)
{
    const struct {
        int width, size;
    } cases[] = {{1920, 5}, {2559, 5}, {2560, 6}, {3839, 6}, {3840, 7}};
    for (const auto &c : cases) {
        // The width must be set before construction, since the handle size is taken then.
        // Destruction runs in reverse order, so the window is gone before the width is restored.
        ScreenWidth screen(c.width);
        HDRMainWindow window{QString(), QString()};
        EXPECT_EQ(MP_UI_GetPickerHandleSize(), c.size) << c.width;
    }
}

TEST(MainWindowConstruction, StartTimeRecordKeepsTheLatestStart)
{
    const QString path = userFolder() + QStringLiteral("starttime.ini");
    // Without a record the first construction counts as a first start.
    QFile::remove(path);
    {
        HDRMainWindow window{QString(), QString()};
        EXPECT_EQ(window.m_uiLastStartTimeUtc, window.m_uiStartTimeUtc);  // first start: difference 0
        EXPECT_EQ(QSettings(path, QSettings::IniFormat).value(QStringLiteral("StartTime")).toUInt(),
                  window.m_uiStartTimeUtc);
    }
    // A known earlier start is written, so the next window must read 1000 as the last start and
    // then overwrite it with its own time.
    QSettings(path, QSettings::IniFormat).setValue(QStringLiteral("StartTime"), 1000u);
    HDRMainWindow window{QString(), QString()};
    EXPECT_EQ(window.m_uiLastStartTimeUtc, 1000u);
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value(QStringLiteral("StartTime")).toUInt(),
              window.m_uiStartTimeUtc);
}

TEST(MainWindowConstruction, RecoveryProjectIsAskedForAndKeptUnlessUsedUp)
{
    const QString project = userFolder() + QStringLiteral("Recover.tavrelProject");
    const QString data = userFolder() + QStringLiteral("Recover.tavreldata");
    const struct {
        const char *argument;
        const char *answer;  // null: no question expected
        int screenWidth;
        bool kept;
        const char *style;
    } cases[] = {
        {"", "Nein", 1920, false, "QPushButton{min-width:80px; min-height: 20px}"},
        {"", "Nein", 3840, false, "QPushButton{min-width:110px; min-height: 30px}"},
        {"/tmp/picture.tif", nullptr, 1920, true, ""},
        // The stand-in load produces no document: the recovery data stays for the next start.
        {"", "Ja", 1920, true, "QPushButton{min-width:80px; min-height: 20px}"},
    };
    // The files are recreated for every case, because an earlier case may have deleted them.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.argument) + (c.answer ? c.answer : "-"));
        QDir().mkpath(data);
        // Opening a temporary QFile for writing creates the empty file, which is closed at the end
        // of the statement.
        QFile(project).open(QIODevice::WriteOnly);
        QFile(data + QStringLiteral("/CMap0000.dat")).open(QIODevice::WriteOnly);
        int asked = 0;
        QString style;
        // The handler replaces showing the dialog. It records the style and answers with Yes or
        // No.
        GUI::SetModalHandler([&](QDialog &dialog) {
            ++asked;
            style = dialog.styleSheet();
            auto *box = qobject_cast<HDRMessageBox *>(&dialog);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Automatisch gespeichertes Projekt"));
            (QLatin1String(c.answer) == QLatin1String("Ja") ? box->m_pYesButton : box->m_pNoButton)->click();
        });
        // The button style of the question depends on the width, e.g. 3840 gives 110x30 instead of
        // 80x20.
        ScreenWidth screen(c.screenWidth);
        HDRMainWindow window{QString::fromUtf8(c.argument), QString()};
        // Removing the handler keeps it from answering dialogs in later cases or tests.
        GUI::SetModalHandler(nullptr);
        EXPECT_EQ(asked, c.answer ? 1 : 0);
        EXPECT_EQ(style, QString::fromLatin1(c.style));
        // Answering No deletes both files, while a file argument means no question is asked and
        // both are kept.
        EXPECT_EQ(QFile::exists(project), c.kept);
        EXPECT_EQ(QFile::exists(data + QStringLiteral("/CMap0000.dat")), c.kept);
        // Yes opens the recovery project; otherwise the argument is opened, which is empty after
        // No.
        const QString opened = QStringLiteral("openFileByType:") +
                               (c.answer && QLatin1String(c.answer) == QLatin1String("Ja") ? project
                                                                                           : QString::fromUtf8(c.argument));
        EXPECT_TRUE(window.m_RecordedCalls.contains(opened)) << window.m_RecordedCalls.join(',').toStdString();
    }
    QFile::remove(project);
    QDir(data).removeRecursively();
}
