// The dock switch, the optional docks' actions, full screen and the tool-window slots.
#include "SharedWindowTest.h"

#include "batch/HDRBatchExposureWidget.h"
#include "batch/HDRBatchWindow.h"
#include "dialogs/HDRWelcomeWindow.h"
#include "docks/HDRExposureDockWidget.h"
#include "docks/HDRHistogramDockWidget.h"
#include "docks/HDROperatorDockWidget.h"
#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/HDRInfoDialog.h"
#include "gui/ComboBox.h"
#include "gui/LineEdit.h"
#include "gui/Modal.h"
#include "mainwindow/HDRImagePreview.h"
#include "presets/HDRPresetsDockWidget.h"
#include "tools/CCompareDockWidget.h"
#include "video/CVideoDockWidget.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtGui/qevent.h>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolBar>

namespace {

// Fixture for tests that run against the window member. SetUp collects usage events, and TearDown
// removes every hook and resets the plugin type and the post-processing action that tests change.
class DocksTest : public SharedWindowTest {
protected:
    void SetUp() override
    {
        MP_UI_SetVerbose(0);
        // Every usage event id is appended in order, so tests compare whole sequences, including
        // how many times each event occurs.
        IShellServices::s_UsageEventHook = [this](const QString &id) { events << id; };
    }
    void TearDown() override
    {
        IShellServices::s_UsageEventHook = nullptr;
        HDRMainWindow::s_OpenUrlHook = nullptr;
        GUI::SetModalHandler(nullptr);
        window->m_strPluginType.clear();
        window->postProcessingAct->setChecked(false);
    }
    qint64 counter(const char *key) const
    {
        // Returns 0 when the window has no statistic object. Tests therefore expect an increase of
        // one only when that object exists.
        return window->m_pHDRStatistic ? window->m_pHDRStatistic->value(QLatin1String(key)) : 0;
    }
    // Each modal window is named with the presets dock's last call at the moment it runs; message
    // boxes give their text and are closed.
    void watchModals()
    {
        GUI::SetModalHandler([this](QDialog &dialog) {
            if (auto *box = qobject_cast<HDRMessageBox *>(&dialog)) {
                modals << QStringLiteral("box:") + box->text();
                // The No button closes the box, so the modal call returns and the code under test
                // goes on.
                box->m_pNoButton->click();
                return;
            }
            const QStringList &calls = window->m_pPresetsDockWidget->m_RecordedCalls;
            modals << dialog.objectName() + QLatin1Char('|') + (calls.isEmpty() ? QString() : calls.last());
        });
    }
    QStringList events;
    QStringList modals;
};

// The dock switch marks the active work dock by putting ">> " in front of its title.
bool highlighted(const QDockWidget *dock) { return dock->windowTitle().startsWith(QStringLiteral(">> ")); }

} // namespace

TEST_F(DocksTest, ModeThreeAfterFourMovesTheHighlightToThePresetsDock)
{
    window->updateDockWidgets(4);
    EXPECT_TRUE(highlighted(window->m_pPostProcessingDockWidget));
    EXPECT_FALSE(highlighted(window->m_pPresetsDockWidget));
    // Mode 3 after mode 4 keeps the post-processing stage: the action stays checked, the exposure
    // dock stays hidden, and both post-processing docks are shown, but only the presets dock
    // carries the marker.
    window->updateDockWidgets(3);
    EXPECT_TRUE(highlighted(window->m_pPresetsDockWidget));
    EXPECT_FALSE(highlighted(window->m_pPostProcessingDockWidget));
    EXPECT_FALSE(window->m_pPresetsDockWidget->isHidden());
    EXPECT_FALSE(window->m_pPostProcessingDockWidget->isHidden());
    EXPECT_TRUE(window->postProcessingAct->isChecked());
    EXPECT_TRUE(window->m_pExposureSeriesDock->isHidden());
    // The docks are hidden again before the next test.
    window->hideAllDocks();
}

TEST_F(DocksTest, ShowingAWorkDockByItsTabSwitchesTheStageHidingDoesNothing)
{
    window->m_RecordedCalls.clear();
    // A tab hiding the dock must not switch the stage. Only its becoming visible records one
    // updateDockWidgets call with mode 1, which also shows the operator dock.
    emit window->m_pExposureSeriesDock->visibilityChanged(false);
    EXPECT_TRUE(window->m_RecordedCalls.filter(QStringLiteral("updateDockWidgets")).isEmpty());
    emit window->m_pExposureSeriesDock->visibilityChanged(true);
    EXPECT_EQ(window->m_RecordedCalls.filter(QStringLiteral("updateDockWidgets")),
              QStringList{QStringLiteral("updateDockWidgets:1")});
    EXPECT_FALSE(window->m_pHDROperatorDock->isHidden());
    window->hideAllDocks();
}

TEST_F(DocksTest, FullScreenHidesTenElementsAndGivesThemBack)
{
    QDockWidget *histogram = window->m_pHistogramDock;
    window->updateDockWidgets(1);
    // The dock is made floating and visible beforehand, so the test can see full screen hide it
    // and leaving full screen restore both states.
    histogram->setFloating(true);
    histogram->setVisible(true);
    window->showExifAct->setEnabled(true);
    // The start page's visibility is captured, so the test can confirm full screen leaves it as it
    // was.
    const bool startDock = !window->m_pInfoDockWidgetStart->isHidden();
    window->m_pVideoDock->setVisible(true);
    // All six are enabled here, so the test sees full screen disable each of them and leaving full
    // screen enable them again.
    QAction *six[] = {window->postProcessingAct,    window->showInfoAct,          window->showExifAct,
                      window->showHistogramAct,     window->showHistogramMenuAct, window->restoreDefaultWindowStateAct};
    for (QAction *action : six)
        action->setEnabled(true);

    window->showFullscreenAct->setEnabled(true);
    window->showFullscreenAct->trigger();
    EXPECT_TRUE(window->isFullScreen());
    // Entering full screen also switches the view to fit to screen.
    EXPECT_TRUE(window->imagePreview()->m_pFitToScreenButton->isChecked());
    EXPECT_TRUE(histogram->isHidden());
    EXPECT_TRUE(window->m_pExposureSeriesDock->isHidden());
    EXPECT_TRUE(window->m_pHDROperatorDock->isHidden());
    EXPECT_TRUE(window->toolBar->isHidden());
    for (QAction *action : six)
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    // Neither the start page nor the video dock belongs to the interface hidden here.
    EXPECT_EQ(!window->m_pInfoDockWidgetStart->isHidden(), startDock);
    EXPECT_FALSE(window->m_pVideoDock->isHidden());

    // Escape leaves it like the action does.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Escape is consumed (eventFilter returns true) and leaves full screen the same way the action
    // does.
    EXPECT_TRUE(window->eventFilter(window, &escape));
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_TRUE(histogram->isFloating());
    EXPECT_FALSE(histogram->isHidden());
    EXPECT_FALSE(window->m_pExposureSeriesDock->isHidden());
    EXPECT_FALSE(window->m_pHDROperatorDock->isHidden());
    EXPECT_FALSE(window->toolBar->isHidden());
    // After leaving, the presets dock is still hidden, because the mode 1 layout set above does
    // not include it.
    EXPECT_TRUE(window->m_pPresetsDockWidget->isHidden());
    for (QAction *action : six)
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    EXPECT_FALSE(window->m_pVideoDock->isHidden());

    // Leaving without having entered changes nothing.
    window->showFullscreenClicked();
    EXPECT_FALSE(histogram->isHidden());

    // The window is hidden, the docks are hidden and the six actions are disabled, with
    // restoreDefaultWindowStateAct enabled again before the next test.
    window->hide();
    window->hideAllDocks();
    for (QAction *action : six)
        action->setEnabled(false);
    window->restoreDefaultWindowStateAct->setEnabled(true);
}

TEST_F(DocksTest, ToolTipsAreSwallowedOnlyWhileSwitchedOff)
{
    ASSERT_NE(window->m_pOptionsWindow, nullptr);
    QCheckBox *box = window->m_pOptionsWindow->m_pToolTipsCheckBox;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->objectName(), QStringLiteral("ToolTips/enabled"));
    QWidget target;
    QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    // While tips are on, a ToolTip event passes (false). After the box is unchecked, the same
    // event is consumed (true).
    EXPECT_FALSE(window->eventFilter(&target, &tip));
    box->setChecked(false);
    EXPECT_TRUE(window->eventFilter(&target, &tip));
    // Other events still pass.
    QEvent other(QEvent::Enter);
    EXPECT_FALSE(window->eventFilter(&target, &other));
    // Tips are switched back on for later tests.
    box->setChecked(true);
}

TEST_F(DocksTest, OptionalDockActionsKeepActionsAndDocksInStepAndCountOnShowing)
{
    window->showHistogramMenuAct->setEnabled(true);
    const qint64 histograms = counter("m_iHistogramViewed");
    window->showHistogramMenuAct->trigger();
    EXPECT_TRUE(window->showHistogramAct->isChecked());
    EXPECT_FALSE(window->m_pHistogramDock->isHidden());
    // The viewing counter rises by one only when the window has a statistic object.
    EXPECT_EQ(counter("m_iHistogramViewed"), histograms + (window->m_pHDRStatistic ? 1 : 0));
    // Closing the dock unchecks both the toolbar action and the menu action, which mirror each
    // other.
    window->histogramDockClosed();
    EXPECT_FALSE(window->showHistogramAct->isChecked());
    EXPECT_FALSE(window->showHistogramMenuAct->isChecked());
    window->showHistogramAct->setEnabled(true);
    window->showHistogramAct->trigger();
    EXPECT_TRUE(window->showHistogramMenuAct->isChecked());
    window->showHistogramAct->trigger();
    EXPECT_FALSE(window->showHistogramMenuAct->isChecked());
    EXPECT_TRUE(window->m_pHistogramDock->isHidden());

    // The compare dock counts only when it becomes visible.
    window->compareWindowAct->trigger();
    EXPECT_FALSE(window->m_pCompareDock->isHidden());
    window->compareWindowAct->trigger();
    EXPECT_TRUE(window->m_pCompareDock->isHidden());
    window->showExifAct->setEnabled(true);
    window->showExifAct->trigger();
    window->showExifAct->trigger();
    // Events come only from showings: the menu trigger, the first toolbar trigger, the compare
    // dock's opening and the Exif window's opening. The closing triggers add nothing.
    EXPECT_EQ(events, (QStringList{QStringLiteral("0208_Histogram"), QStringLiteral("0208_Histogram"),
                                   QStringLiteral("0207_CompareWindow"), QStringLiteral("0205_ExifWindow")}));
    // The actions enabled by this test are disabled again.
    window->showHistogramAct->setEnabled(false);
    window->showHistogramMenuAct->setEnabled(false);
    window->showExifAct->setEnabled(false);
}

TEST_F(DocksTest, WelcomeWindowIsOfferedOncePerRun)
{
    window->m_bWelcomeWindowShown = true; // as after a file opened by path
    window->showWelcomeWindow();
    // With the flag already set, showWelcomeWindow does nothing.
    EXPECT_FALSE(window->m_pWelcomeWindow->isVisible());

    window->m_bWelcomeWindowShown = false;
    window->showWelcomeWindow();
    EXPECT_TRUE(window->m_pWelcomeWindow->isVisible());
    EXPECT_FALSE(window->m_pWelcomeWindow->isModal());
    window->m_pWelcomeWindow->hide();
    // The first showing sets the flag, so a second call after hiding keeps the window closed.
    window->showWelcomeWindow();
    EXPECT_FALSE(window->m_pWelcomeWindow->isVisible());
}

TEST_F(DocksTest, HistoryAndBatchRefuseInFilterModeOnly)
{
    watchModals();
    // Outside filter mode, historyShow raises no message box.
    window->historyShow();
    EXPECT_TRUE(modals.isEmpty());

    // With plugin type FILTER, all four slots refuse with a message box and record no usage event.
    // The history and browser slots share one text, and the two batch slots share the other.
    window->m_strPluginType = QStringLiteral("FILTER");
    window->historyShow();
    window->batchProcessing();
    window->batchProcessingHDR32();
    window->exposureSeriesBrowse();
    const QString batch = QString::fromUtf8("box:Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.");
    const QString browser = QString::fromUtf8("box:Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.");
    EXPECT_EQ(modals, (QStringList{browser, batch, batch, browser}));
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(DocksTest, BatchWindowRunsInItsModeAndAnEmptyResultStartsANewProject)
{
    HDRBatchWindow *batch = window->m_pBatchWindow;
    QStringList modes;
    // Records the batch window's browser and fusion flags each time it runs modally, for example
    // "01" for the 32-bit batch.
    GUI::SetModalHandler([&](QDialog &dialog) {
        if (&dialog == batch)
            modes << QStringLiteral("%1%2").arg(batch->m_bBrowserMode).arg(batch->m_bFusionMode);
    });
    window->saveProjectAct->setEnabled(true);
    window->batchProcessing();
    // The batch window returns with nothing chosen, which starts a new project and leaves saving
    // disabled.
    EXPECT_FALSE(window->saveProjectAct->isEnabled());
    window->batchProcessingHDR32();
    window->exposureSeriesBrowse();
    // Plain batch gives 00, the 32-bit batch gives 01 and the browser gives 10. Both batch slots
    // record the same usage event.
    EXPECT_EQ(modes, (QStringList{QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("10")}));
    EXPECT_EQ(events, (QStringList{QStringLiteral("0203_BatchProcessing"), QStringLiteral("0203_BatchProcessing"),
                                   QStringLiteral("0202_ImageBrowser")}));
}

// "Datei" > the two batch entries open the window in their modes; in filter mode they refuse.
TEST_F(DocksTest, FileMenuBatchEntriesOpenTheWindowInTheirModes)
{
    QAction *batchEntry = nullptr, *fusionEntry = nullptr;
    for (QAction *action : window->fileMenu->actions()) {
        if (action->text() == QStringLiteral("Stapelverarbeitung..."))
            batchEntry = action;
        if (action->text() == QStringLiteral("Stapelverarbeitung 32-Bit HDR..."))
            fusionEntry = action;
    }
    ASSERT_NE(batchEntry, nullptr);
    ASSERT_NE(fusionEntry, nullptr);
    const QList<QAction *> actions = window->fileMenu->actions();
    // The two batch entries sit directly after the image-browser entry, in that order.
    EXPECT_EQ(actions.indexOf(batchEntry), actions.indexOf(window->exposureSeriesBrowseAct) + 1);
    EXPECT_EQ(actions.indexOf(fusionEntry), actions.indexOf(batchEntry) + 1);

    HDRBatchWindow *batch = window->m_pBatchWindow;
    QStringList opened;
    GUI::SetModalHandler([&](QDialog &dialog) {
        if (auto *box = qobject_cast<HDRMessageBox *>(&dialog)) {
            opened << QStringLiteral("box:") + box->text();
            box->m_pNoButton->click();
        } else if (&dialog == batch) {
            opened << QStringLiteral("%1%2").arg(batch->m_bBrowserMode).arg(batch->m_bFusionMode);
        }
    });
    // Each entry is triggered once outside and once inside filter mode. Only the first pair opens
    // the window; the second pair produces two refusals.
    for (const bool filter : {false, true}) {
        window->m_strPluginType = filter ? QStringLiteral("FILTER") : QString();
        batchEntry->trigger();
        fusionEntry->trigger();
    }
    const QString refusal = QString::fromUtf8("box:Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.");
    EXPECT_EQ(opened, (QStringList{QStringLiteral("00"), QStringLiteral("01"), refusal, refusal}));
}

TEST_F(DocksTest, BatchWindowHandsASeriesChosenAsProjectToTheMainWindow)
{
    HDRBatchWindow *batch = window->m_pBatchWindow;
    // A 160 x 128 gradient picture saved in the test folder becomes the only file of the chosen
    // series.
    QImage picture(160, 128, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 3) & 255, (y * 2) & 255, 90));
    const QString path = at(QStringLiteral("reihe.png"));
    ASSERT_TRUE(picture.save(path));
    int shown = 0;
    GUI::SetModalHandler([&](QDialog &dialog) {
        if (&dialog != batch)
            return;
        ++shown;
        // Showing emptied the earlier choice; the row command "Als Projekt öffnen" fills it.
        EXPECT_TRUE(batch->m_vecOpenAsProject.isEmpty());
        // Batch mode reads 1 only while the window runs; after it returns, the test expects 0.
        EXPECT_EQ(MP_UI_GetBatchMode(), 1);
        batch->m_vecOpenAsProject.append(SExp{path});
    });
    window->exposureSeriesBrowse();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(MP_UI_GetBatchMode(), 0);
    // Opening the chosen file loads the textures and empties the choice. The newProject call at
    // the end drops the series before later tests.
    EXPECT_TRUE(window->m_bTexturesLoaded);
    EXPECT_TRUE(batch->m_vecOpenAsProject.isEmpty());
    ASSERT_TRUE(window->m_pExposureSeries);
    ASSERT_EQ(window->m_pExposureSeries->GetExposureCount(), 1);
    EXPECT_EQ(window->m_pExposureSeries->GetExposure(0)->GetFilePath(), path);
    window->newProject();
}

TEST_F(DocksTest, ImageBrowserFromTheFileMenuOpensADoubleClickedSeries)
{
    // Two pictures of one size grouped into one series by "2-Bilder Gruppierung".
    const QString folder = at(QStringLiteral("browser"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (int i = 0; i < 2; ++i) {
        // Both pictures are 192 x 128, and the red channel shifts by 40 per index so the two files
        // differ.
        QImage picture(192, 128, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb((x * 3 + 40 * i) & 255, (y * 2) & 255, 90));
        ASSERT_TRUE(picture.save(folder + QStringLiteral("/b%1.png").arg(i)));
    }
    QAction *entry = nullptr;
    for (QAction *action : window->fileMenu->actions())
        if (action->text() == QStringLiteral("Bilddaten-Browser..."))
            entry = action;
    ASSERT_NE(entry, nullptr);
    HDRBatchWindow *batch = window->m_pBatchWindow;
    bool browser = false;
    GUI::SetModalHandler([&](QDialog &dialog) {
        if (&dialog != batch)
            return;
        browser = batch->m_bBrowserMode != 0;
        batch->m_pMatchModeComboBox->setCurrentIndex(2);
        batch->m_pSourceLineEdit->setText(folder);
        // qWaitFor runs the event loop until loading has stopped and the previews are done, giving
        // up after 120000 ms.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !batch->m_bLoading && batch->m_bPreviewsDone; }, 120000));
        ASSERT_EQ(batch->m_aSeriesWidgets.size(), 1);
        // A double click on the row's preview chooses the row's two files as the project and makes
        // the window close from the event loop.
        QTest::mouseDClick(batch->m_aSeriesWidgets[0]->m_pPreviewLabel, Qt::LeftButton);
        // The window closes itself from the event loop.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !batch->isVisible(); }, 120000));
        ASSERT_EQ(batch->m_vecOpenAsProject.size(), 2);
        EXPECT_EQ(QFileInfo(batch->m_vecOpenAsProject[0].strPath).path(), folder);
    });
    entry->trigger();
    // The handler ran with browser mode set, which shows the menu entry opened the window as a
    // browser.
    EXPECT_TRUE(browser);
    // A main-window series takes the first picture it accepts of the row's files.
    ASSERT_TRUE(window->m_pExposureSeries);
    ASSERT_EQ(window->m_pExposureSeries->GetExposureCount(), 1);
    EXPECT_TRUE(window->m_pExposureSeries->GetExposure(0)->GetFilePath().startsWith(folder + QStringLiteral("/b")));
    window->newProject();
}

TEST_F(DocksTest, HelpOpensTheLocalesManualBelowTheCurrentFolder)
{
    COptions *options = COptions::instance();
    const QString locale = options->m_strLocale;
    options->m_strLocale = QStringLiteral("en_GB");
    // The path is the current folder, a help subfolder and a file name that ends in the locale:
    // en_GB gives a name ending in _en_GB.pdf.
    const QString expected = QDir::currentPath() + QStringLiteral("/help/tavrelhelp3_en_GB.pdf");
    EXPECT_EQ(HDRMainWindow::helpFilePath(options->m_strLocale), expected);
    QList<QUrl> opened;
    // The hook receives the URL, so no viewer is launched during the test.
    HDRMainWindow::s_OpenUrlHook = [&](const QUrl &url) { opened << url; };
    const qint64 before = counter("m_iHelpOpened");
    window->help();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].isLocalFile());
    EXPECT_EQ(opened[0].toLocalFile(), expected);
    EXPECT_EQ(counter("m_iHelpOpened"), before + (window->m_pHDRStatistic ? 1 : 0));
    // The saved locale is put back for later tests.
    options->m_strLocale = locale;
}

TEST_F(DocksTest, ModalToolWindowsPauseThePresetsDockInThePostProcessingStage)
{
    const struct {
        const char *name;
        void (HDRMainWindow::*slot)();
        const char *window;
        const char *event;
    } cases[] = {{"benchmark", &HDRMainWindow::benchmark, "benchmark_window", "0580_Benchmark"},
                 {"sequence player", &HDRMainWindow::sequencePlayer, "sequence_player_window", "0206_SequencePlayer"},
                 {"panorama", &HDRMainWindow::panoramaView, "panorama_window", "0204_PanoramaViewer"}};
    // The presets dock records its calls. The modal handler captures the last call at the moment
    // the dialog runs, so the test sees stopPreviewCreation before it and updatePreviews after it.
    QStringList &presets = window->m_pPresetsDockWidget->m_RecordedCalls;
    watchModals();
    for (const bool postStage : {true, false}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " post stage " << postStage);
            window->postProcessingAct->setChecked(postStage);
            presets.clear();
            modals.clear();
            events.clear();
            (window->*c.slot)();
            ASSERT_EQ(modals.size(), 1);
            // In the post-processing stage, the last presets call when the tool window runs is
            // stopPreviewCreation. In the HDR stage the presets dock is never called.
            EXPECT_EQ(modals[0], QLatin1String(c.window) + QLatin1Char('|') +
                                     (postStage ? QStringLiteral("stopPreviewCreation") : QString()));
            EXPECT_EQ(presets, postStage ? (QStringList{QStringLiteral("stopPreviewCreation"),
                                                        QStringLiteral("updatePreviews")})
                                         : QStringList());
            // Each tool window records exactly one usage event, in either stage.
            EXPECT_EQ(events, QStringList{QLatin1String(c.event)});
        }
    }
}

TEST_F(DocksTest, OptionsRunModallyAndCountWithoutASeries)
{
    watchModals();
    const qint64 before = counter("m_iOptionsOpened");
    // Even without a series, the options window runs modally once, records its event and raises
    // the counter.
    window->properties();
    ASSERT_EQ(modals.size(), 1);
    EXPECT_EQ(events, QStringList{QStringLiteral("0501_Settings")});
    EXPECT_EQ(counter("m_iOptionsOpened"), before + (window->m_pHDRStatistic ? 1 : 0));
    // Showing the options clears their applied flag.
    window->m_pOptionsWindow->m_bRecomputeAfterClose = true;
    // The flag was forced to true just before, so only this showing can have cleared it.
    window->properties();
    EXPECT_FALSE(window->m_pOptionsWindow->m_bRecomputeAfterClose);
}

TEST_F(DocksTest, ClosingInFullScreenStoresTheNormalLayout)
{
    // The clock hook returns a fixed 1000, so any time the window records while closing is the
    // same on every run.
    HDRMainWindow::s_NowUtc = [] { return qint64(1000); };
    // A screen that holds the stored window: a smaller one would move and shrink it.
    HDRMainWindow::s_ScreenRects = [](QRect &screen, QRect &available) {
        screen = available = QRect(0, 0, 1920, 1080);
    };
    // The guard clears the screen hook even when an ASSERT returns from the test early.
    struct ScreenGuard {
        ~ScreenGuard() { HDRMainWindow::s_ScreenRects = nullptr; }
    } screenGuard;
    window->saveProjectAct->setEnabled(false);
    window->setGeometry(40, 50, 1300, 800);
    const QRect normal = window->geometry();
    window->showHistogramAct->setEnabled(true);
    window->showHistogramAct->trigger();
    ASSERT_FALSE(window->m_pHistogramDock->isHidden());
    window->showFullscreenAct->setEnabled(true);
    window->showFullscreenAct->trigger();
    ASSERT_TRUE(window->isFullScreen());

    // Closing in full screen leaves full screen first, which unchecks the action and shows the
    // histogram dock again, and then stores that normal layout.
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->showFullscreenAct->isChecked());
    EXPECT_FALSE(window->m_pHistogramDock->isHidden());
    // What was stored is the normal window with the histogram open.
    window->setGeometry(10, 10, 1250, 760);
    window->m_pHistogramDock->hide();
    window->showHistogramAct->setChecked(false);
    window->saveRestoreWindowState(false);
    EXPECT_EQ(window->geometry(), normal);
    EXPECT_TRUE(window->showHistogramAct->isChecked());
    EXPECT_FALSE(window->m_pHistogramDock->isHidden());

    HDRMainWindow::s_NowUtc = nullptr;
    window->hideAllDocks();
    window->showHistogramAct->setChecked(false);
    window->showHistogramMenuAct->setChecked(false);
    window->showHistogramAct->setEnabled(false);
}

TEST_F(DocksTest, RawModuleNeedsExposuresButCountsAndPausesTheStage)
{
    watchModals();
    window->postProcessingAct->setChecked(true);
    QStringList &presets = window->m_pPresetsDockWidget->m_RecordedCalls;
    presets.clear();
    const qint64 before = counter("m_iRawWindowOpened");
    // Without a series the module's window never opens. In the post-processing stage the slot
    // still records its event, raises the counter, and stops and then updates the presets
    // previews.
    window->rawModule();
    // Without a series the module's window never opens.
    EXPECT_TRUE(modals.isEmpty());
    EXPECT_EQ(events, QStringList{QStringLiteral("0401_RawModule")});
    EXPECT_EQ(counter("m_iRawWindowOpened"), before + (window->m_pHDRStatistic ? 1 : 0));
    EXPECT_EQ(presets, (QStringList{QStringLiteral("stopPreviewCreation"), QStringLiteral("updatePreviews")}));
}
