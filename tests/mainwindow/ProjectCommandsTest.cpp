// The document commands: reset, the save question, examples, save as and the recovery save.
#include "gui/HDRExposureLabel.h"
#include "gui/LineEdit.h"
#include "postprocessing/PostProcessing.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"
#include "tests/mainwindow/ProjectTestSupport.h"

#include "batch/HDRBenchmarkWindow.h"
#include "engine/core/OpenCLManager.h"
#include "video/CVideoDockWidget.h"

#include <QtCore/QSettings>
#include <QtWidgets/QCheckBox>
#include <gtest/gtest.h>

#include <iostream>

using namespace projecttest;

namespace {

// Fixture for the document commands. It adds a temporary folder for every written project and a
// scripted save dialog on top of UndoFixture.
class ProjectCommandsTest : public UndoFixture {
protected:
    // Both static dialog hooks are cleared before the base teardown. Otherwise a later test could
    // call a lambda that captures this fixture after the fixture is gone.
    void TearDown() override
    {
        HDRMainWindow::s_SaveProjectDialogHook = nullptr;
        HDRMainWindow::s_OpenProjectDialogHook = nullptr;
        UndoFixture::TearDown();
    }
    // The save dialog answers with name (inside the test folder), and records its start path.
    void answerSaveDialog(const QString &name, bool confirmed = false)
    {
        // Replaces the real save dialog. It records the start path the window proposed and sets
        // confirm as the dialog's own overwrite confirmation. It returns an empty string for an
        // empty name, which is how a cancelled dialog looks, or else the name resolved inside dir.
        // Each call replaces the previous hook.
        HDRMainWindow::s_SaveProjectDialogHook = [this, name, confirmed](const QString &, const QString &start,
                                                                          const QString &, bool &confirm) {
            dialogStarts << start;
            confirm = confirmed;
            return name.isEmpty() ? QString() : dir.filePath(name);
        };
    }
    // Holds every file the tests write; it is removed together with the fixture.
    QTemporaryDir dir;
    // Start paths handed to the save dialog, in call order; tests clear it before counting.
    QStringList dialogStarts;
};

} // namespace

TEST_F(ProjectCommandsTest, ResetWithoutDocumentClosesToolWindowsAndAsksNothing)
{
    HDRMainWindow window{QString(), QString()};
    BoxScript boxes;
    window.m_pOptionsWindow->show();
    // Without a document the reset returns true at once and closes the tool windows. A BoxScript
    // with no answers records every message box shown, so its empty list proves no question was
    // asked.
    EXPECT_TRUE(window.resetProject());
    EXPECT_FALSE(window.m_pOptionsWindow->isVisible());
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(ProjectCommandsTest, ResetLeavesARunningBenchmarkAsItsExitButtonDoes)
{
    // The second constructor argument is the operating-system text. The window reports it as
    // given, and the benchmark report starts with it.
    HDRMainWindow window{QString(), QStringLiteral("Testix 7 (x86_64)")};
    EXPECT_EQ(window.getOperatingSystemText(), QStringLiteral("Testix 7 (x86_64)"));
    EXPECT_EQ(window.getOpenCLVersionText(), OpenCLManager::getInstance()->getOpenCLVersion());
    QStringList events;
    // The hook collects every usage event id sent during the reset. It is cleared right after, so
    // nothing writes into this local list once it is gone.
    IShellServices::s_UsageEventHook = [&](const QString &id) { events << id; };
    HDRBenchmarkWindow *benchmark = window.m_pBenchmarkWindow;
    benchmark->show();
    ASSERT_NE(benchmark->m_pTimer, nullptr);
    EXPECT_TRUE(benchmark->m_strReport.contains(QStringLiteral("Testix 7 (x86_64) - ")));
    // Moves the gauge away from its rest angle, so the reset must visibly put it back to -120 as
    // the benchmark's exit does.
    benchmark->m_pGaugeLabel->m_fShownAngle = 30.0f;
    EXPECT_TRUE(window.resetProject());
    IShellServices::s_UsageEventHook = nullptr;
    EXPECT_FALSE(benchmark->isVisible());
    EXPECT_EQ(benchmark->m_pTimer, nullptr);
    // Exactly one cancellation event: the reset stops the running benchmark once and reports it
    // once.
    EXPECT_EQ(events.count(QStringLiteral("0582_BenchmarkCancelled")), 1);
    EXPECT_EQ(benchmark->m_pGaugeLabel->m_fShownAngle, -120.0f);
}

TEST_F(ProjectCommandsTest, SaveQuestionCancelKeepsTheDocumentAndYesSavesFirst)
{
    HDRMainWindow window{QString(), QString()};
    CExposureSeries *series = OpenDocument(window);
    // Video state is set so the test can check that cancelling keeps it and that the later save
    // writes it out.
    window.m_bVideoIsLoaded = true;
    window.m_strVideoFilePath = QStringLiteral("/v/Film.mp4");
    {
        // BoxScript answers message boxes in order with the given button texts and records each
        // one as "title|text". "Abbrechen" cancels the save question, so the reset returns false
        // and the document, video state and save action stay as they were.
        BoxScript boxes({QStringLiteral("Abbrechen")});
        EXPECT_FALSE(window.resetProject());
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown.front(), QStringLiteral("Warnung|Projekt nicht gespeichert. Speichern?"));
    }
    EXPECT_EQ(window.m_pExposureSeries, series);
    EXPECT_TRUE(window.m_bVideoIsLoaded);
    EXPECT_EQ(window.m_strVideoFilePath, QStringLiteral("/v/Film.mp4"));
    EXPECT_TRUE(window.saveProjectAct->isEnabled());

    // Safety questions off: no question at all.
    window.m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
    // With the safety-question checkbox cleared, askSaveProject returns 0 without showing any box.
    // The checkbox is set again before the next case.
    EXPECT_EQ(window.askSaveProject(), 0);
    window.m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);

    // A project path inside dir lets "Ja" save there before the reset clears the document, so the
    // file can be read back afterwards.
    window.m_strProjectPath = dir.filePath(QStringLiteral("Film.tavrelProject"));
    {
        BoxScript boxes({QStringLiteral("Ja")});
        EXPECT_TRUE(window.resetProject());
    }
    EXPECT_EQ(window.m_pExposureSeries, nullptr);
    EXPECT_TRUE(window.m_strProjectPath.isEmpty());
    EXPECT_FALSE(window.saveProjectAct->isEnabled());
    EXPECT_FALSE(window.saveProjectAsAct->isEnabled());
    EXPECT_FALSE(window.getUndoAct->isEnabled());
    QSettings saved(dir.filePath(QStringLiteral("Film.tavrelProject")), QSettings::IniFormat);
    // VideoIsLoaded read back as true proves the save ran before the reset cleared the video flag.
    // The reset itself leaves path, series and the save, save-as and undo actions cleared or
    // disabled.
    EXPECT_TRUE(saved.value(QStringLiteral("VideoIsLoaded")).toBool());
}

TEST_F(ProjectCommandsTest, VerboseResetLogsEveryStepWithItsTime)
{
    HDRMainWindow window{QString(), QString()};
    OpenDocument(window);
    // No unsaved changes, so the reset asks nothing and runs straight through all its steps.
    MP_UI_SetUnsavedChanges(0);
    const int verbose = MP_UI_GetVerbose();
    // Level 1 makes each reset step print a timed line. The previous level is restored right after
    // capture, so other tests keep their output.
    MP_UI_SetVerbose(1);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(window.resetProject());
    const std::string out = testing::internal::GetCapturedStdout();
    MP_UI_SetVerbose(verbose);
    EXPECT_NE(out.find("----------------- newProject() -------------------"), std::string::npos);
    const char *steps[] = {"CloseControlled()", "endPaintMode()", "Reset Areas", "SAFE_DELETE(m_pExposureSeries)",
                           "hideAllSubWindows()", "MP_ClearBuffer()", "g_Options.init()",
                           "ResetRadar, POI, SelectivePainter", "Reset SubWindows", "updateDockWidgets(eNONE)"};
    // at moves forward to each found step, so the loop checks that every step is logged and that
    // the steps appear in this order. A missing step leaves at unchanged, so the later steps are
    // still searched from the last good position.
    size_t at = 0;
    for (const char *step : steps) {
        // Each step is expected as a line "<time> ms - <step> \r\n". The elapsed time stands in
        // front of " ms - ", with a space before the CRLF.
        const size_t found = out.find(std::string(" ms - ") + step + " \r\n", at);
        EXPECT_NE(found, std::string::npos) << step;
        if (found != std::string::npos)
            at = found;
    }
}

// A reset empties the presets dock's search, reloads every preset from its file and drops the
// pictures.
TEST_F(ProjectCommandsTest, ResetClearsTheSearchReloadsThePresetsAndDropsPictures)
{
    HDRMainWindow window{QString(), QString()};
    OpenDocument(window);
    MP_UI_SetUnsavedChanges(0);
    HDRPresetsDockWidget *presets = window.m_pPresetsDockWidget;
    ASSERT_FALSE(presets->m_vecPresetGroupBoxes.empty());
    // The first box gets four changes, one for each thing the reset must undo: display name, reset
    // button, preview pixmap, and the dock's search text.
    HDRPresetGroupBox *box = presets->m_vecPresetGroupBoxes.front();
    const QString name = box->m_pPostProcessing->GetDisplayName();
    box->m_pPostProcessing->SetDisplayName(QStringLiteral("changed"));
    box->setResetEnabled(true);
    box->m_pPreviewLabel->setPixmap(QPixmap(4, 4));
    presets->m_pSearchLineEdit->setText(QStringLiteral("abc"));
    // The dock records the names of its called methods. It is cleared so that only calls made by
    // the reset are checked.
    presets->m_RecordedCalls.clear();
    testing::internal::CaptureStdout();
    EXPECT_TRUE(window.resetProject());
    // The reset's console output is captured and dropped to keep the test log quiet.
    testing::internal::GetCapturedStdout();
    for (const char *call : {"clearSearchFilter", "ResetAllPresets", "ClearAllPreviews"})
        EXPECT_TRUE(presets->m_RecordedCalls.contains(QLatin1String(call))) << call;
    EXPECT_TRUE(presets->m_pSearchLineEdit->text().isEmpty());
    EXPECT_EQ(box->m_pPostProcessing->GetDisplayName(), name);
    EXPECT_FALSE(box->m_pResetButton->isEnabled());
    EXPECT_TRUE(box->m_pPreviewLabel->pixmap().isNull());
}

TEST_F(ProjectCommandsTest, ExampleFlagRefusesSavingSkipsTheQuestionAndEndsWithSaveAs)
{
    HDRMainWindow window{QString(), QString()};
    OpenDocument(window);
    // No example ships: opening one over a modified document asks about that one first, then
    // reports the missing files and leaves no example behind.
    {
        // Two answers: "Nein" declines saving the modified document, and the empty answer closes
        // the missing-files report.
        BoxScript boxes({QStringLiteral("Nein"), QString()});
        window.exampleProject();
        ASSERT_EQ(boxes.shown.size(), 2);
        EXPECT_EQ(boxes.shown[0], QStringLiteral("Warnung|Projekt nicht gespeichert. Speichern?"));
        EXPECT_TRUE(boxes.shown[1].startsWith(QStringLiteral("Projektdateien unvollständig.")));
        EXPECT_FALSE(window.m_bExampleProject);
        EXPECT_EQ(window.m_pExposureSeries, nullptr);
    }
    // An example as the reader leaves it.
    OpenDocument(window);
    const QString example = dir.filePath(QStringLiteral("Beispiel.tavrelProject"));
    // The flags are set directly as the reader leaves a loaded example.
    window.m_strProjectPath = example;
    window.m_bExampleProject = true;
    {
        BoxScript boxes({QStringLiteral("Ok")});
        // Saving over an example shows one refusal box and writes nothing. askSaveProject then
        // returns 0 without a second box, because an example is never offered for saving.
        window.saveProject();
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_TRUE(boxes.shown.front().startsWith(QStringLiteral("Beispielprojekte können nicht überschrieben werden.")));
        EXPECT_FALSE(QFile::exists(example));
        EXPECT_EQ(window.askSaveProject(), 0);
        EXPECT_EQ(boxes.shown.size(), 1);
    }
    answerSaveDialog(QStringLiteral("Eigenes"));
    // Save as to a new name clears the example flag and moves the path to the new file with the
    // extension appended. A normal save afterwards succeeds and disables the save action again.
    window.saveProjectAs();
    EXPECT_FALSE(window.m_bExampleProject);
    EXPECT_EQ(window.m_strProjectPath, dir.filePath(QStringLiteral("Eigenes.tavrelProject")));
    window.saveProjectAct->setEnabled(true);
    window.saveProject();
    EXPECT_TRUE(window.m_bLastProjectSaveOk);
    EXPECT_FALSE(window.saveProjectAct->isEnabled());
}

TEST_F(ProjectCommandsTest, SaveAsProposesANameAndAppendsTheExtension)
{
    HDRMainWindow window{QString(), QString()};
    OpenDocument(window);
    // The options' project folder; the dialog's start path must begin with it.
    window.m_pOptionsWindow->m_pPathLineEdit[0]->setText(dir.path());
    const struct {
        bool video;
        const char *expected;
    } proposals[] = {{true, "/Film.2024"}, {false, "/MyProject"}};
    for (const auto &c : proposals) {
        window.m_bVideoIsLoaded = c.video;
        window.m_strVideoFilePath = QStringLiteral("/v/Film.2024.mp4");
        if (!c.video)
            window.m_pExposureSeries->m_Exposures.front()->m_bSynthetic = true; // no real file name
        // An empty dialog answer counts as cancelled: nothing is written and m_bLastProjectSaveOk
        // stays false.
        answerSaveDialog(QString());
        dialogStarts.clear();
        window.saveProjectAs();
        ASSERT_EQ(dialogStarts.size(), 1);
        // The options' project folder wins over the remembered one.
        EXPECT_TRUE(dialogStarts.front().startsWith(dir.path())) << dialogStarts.front().toStdString();
        if (c.video) {
            EXPECT_TRUE(dialogStarts.front().endsWith(QString::fromLatin1(c.expected))) << dialogStarts.front().toStdString();
        }
        EXPECT_FALSE(window.m_bLastProjectSaveOk);
    }
    window.m_bVideoIsLoaded = false;

    // The extension test is case-sensitive. "Holiday.TAVRELPROJECT" gets the extension appended
    // again, while a name ending in the exact extension is written as typed.
    const struct {
        const char *typed, *written;
    } names[] = {{"Holiday", "Holiday.tavrelProject"},
                 {"Holiday.TAVRELPROJECT", "Holiday.TAVRELPROJECT.tavrelProject"},
                 {"Fest.tavrelProject", "Fest.tavrelProject"}};
    for (const auto &c : names) {
        answerSaveDialog(QString::fromLatin1(c.typed));
        window.saveProjectAs();
        EXPECT_TRUE(window.m_bLastProjectSaveOk) << c.typed;
        EXPECT_TRUE(QFile::exists(dir.filePath(QString::fromLatin1(c.written)))) << c.typed;
    }

    // "Holiday" again: the appended name exists and the dialog did not confirm it.
    const auto before = Snapshot(dir.path());
    answerSaveDialog(QStringLiteral("Holiday"));
    {
        // The appended name already exists and the dialog did not confirm, so the window asks once
        // itself. "Nein" leaves the folder byte for byte, and "Ja" overwrites.
        BoxScript boxes({QStringLiteral("Nein")});
        window.saveProjectAs();
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_TRUE(boxes.shown.front().contains(QStringLiteral("Holiday.tavrelProject")));
    }
    EXPECT_EQ(Snapshot(dir.path()), before);
    {
        BoxScript boxes({QStringLiteral("Ja")});
        window.saveProjectAs();
        EXPECT_TRUE(window.m_bLastProjectSaveOk);
    }
    // Confirmed by the dialog itself: no second question.
    answerSaveDialog(QStringLiteral("Fest.tavrelProject"), true);
    {
        BoxScript boxes;
        window.saveProjectAs();
        EXPECT_TRUE(boxes.shown.isEmpty());
        EXPECT_TRUE(window.m_bLastProjectSaveOk);
    }
}

TEST_F(ProjectCommandsTest, RecoverySaveOnlyWithADocumentAndAlsoOverAnExample)
{
    HDRMainWindow window{QString(), QString()};
    const QString folder = dir.path() + QLatin1Char('/');
    // Without a document the recovery save returns false and creates nothing in the folder.
    EXPECT_FALSE(window.saveProjectToPath(folder, QStringLiteral("Recover"), QStringLiteral(".tavrelProject")));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    OpenDocument(window);
    window.m_bExampleProject = true;
    // Unlike saveProject, the recovery save also writes while the example flag is set. It produces
    // the project file and a data folder named after the base name.
    EXPECT_TRUE(window.saveProjectToPath(folder, QStringLiteral("Recover"), QStringLiteral(".tavrelProject")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("Recover.tavrelProject")));
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("Recover.tavreldata")).isDir());
}

TEST_F(ProjectCommandsTest, OpenDialogStartsInTheOptionsFolderAndCancelChangesNothing)
{
    HDRMainWindow window{QString(), QString()};
    window.m_pOptionsWindow->m_pPathLineEdit[0]->setText(dir.path());
    QStringList starts;
    // Replaces the open dialog: it records the start path, checks caption and filter, and returns
    // empty to cancel.
    HDRMainWindow::s_OpenProjectDialogHook = [&](const QString &caption, const QString &start, const QString &filter) {
        starts << start;
        EXPECT_EQ(caption, QStringLiteral("Projekt laden"));
        EXPECT_TRUE(filter.endsWith(QStringLiteral("(*.tavrelProject)")));
        return QString();
    };
    window.openProjectFromAction();
    // One dialog, started in the options folder. Cancelling leaves the window without document or
    // path.
    EXPECT_EQ(starts, QStringList{dir.path()});
    EXPECT_EQ(window.m_pExposureSeries, nullptr);
    EXPECT_TRUE(window.m_strProjectPath.isEmpty());
}
