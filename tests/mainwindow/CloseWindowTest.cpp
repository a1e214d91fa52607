// Closing the main window: refusals, the running time's event, the save question and clean-up.
#include "tests/mainwindow/ProjectTestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace projecttest;

namespace {

class CloseWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_SetProgressWindowOption(3);
        // Every usage event id the window sends is appended to events, so the tests can compare
        // the exact sequence a close produces.
        IShellServices::s_UsageEventHook = [this](const QString &id) { events << id; };
        // The window reads time from now, so with the start time of 1000 set in prepare, the
        // running time is now minus 1000 seconds.
        HDRMainWindow::s_NowUtc = [this] { return now; };
    }
    void TearDown() override
    {
        // Both hooks capture this, so they are cleared before the fixture is destroyed and cannot
        // be called after it is gone.
        IShellServices::s_UsageEventHook = nullptr;
        HDRMainWindow::s_NowUtc = nullptr;
        // Calculating, preview and settings are process-wide, so they are reset to keep one test's
        // state out of the next.
        MP_UI_SetCalculating(0);
        MP_UI_SetRealtimePreview(0);
        MP_SettingsResetToProgramStart();
    }
    // A window whose per-user folder is a fresh folder holding one undo folder.
    void prepare(HDRMainWindow &window)
    {
        window.m_strUserFolder = dir.path() + QLatin1Char('/');
        QDir(dir.path()).mkpath(QStringLiteral("temp1"));
        // Matches the initial now, so the running time stays zero until a test moves the clock.
        window.m_uiStartTimeUtc = 1000;
    }
    // A completed close removes temp1, so its presence shows whether clean-up ran.
    bool undoFolderExists() const { return QDir(dir.filePath(QStringLiteral("temp1"))).exists(); }

    QTemporaryDir dir;
    QStringList events;
    qint64 now = 1000;
};

} // namespace

// Each case sits on a band edge. For example, 59 maps to 001Min and 60 to 002Min, while 4000000000
// checks that very large unsigned values stay in the top band.
TEST(CloseWindowEvents, RunningTimeChoosesTheEvent)
{
    const struct {
        unsigned int seconds;
        const char *id;
    } cases[] = {{0, "0030_Duration001Min"},    {59, "0030_Duration001Min"},   {60, "0031_Duration002Min"},
                 {119, "0031_Duration002Min"},  {120, "0032_Duration005Min"},  {299, "0032_Duration005Min"},
                 {300, "0033_Duration010Min"},  {600, "0034_Duration030Min"},  {1800, "0035_Duration060Min"},
                 {3599, "0035_Duration060Min"}, {3600, "0036_DurationMoreMin"}, {4000000000u, "0036_DurationMoreMin"}};
    for (const auto &c : cases)
        EXPECT_EQ(HDRMainWindow::durationEventId(c.seconds), QLatin1String(c.id)) << c.seconds;
}

TEST_F(CloseWindowTest, RefusedWhileComputingOrDraggingThenCloses)
{
    HDRMainWindow window{QString(), QString()};
    prepare(window);
    const QString layoutWritten = QStringLiteral("saveRestoreWindowState");
    // Baseline count, so that only layout writes made by close itself are counted.
    const qsizetype layoutCalls = window.m_RecordedCalls.count(layoutWritten);
    for (int which = 0; which < 2; ++which) {
        (which == 0 ? MP_UI_SetCalculating : MP_UI_SetRealtimePreview)(1);
        EXPECT_FALSE(window.close());
        (which == 0 ? MP_UI_SetCalculating : MP_UI_SetRealtimePreview)(0);
    }
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(undoFolderExists());
    EXPECT_EQ(window.m_RecordedCalls.count(layoutWritten), layoutCalls);

    // 1059 - 1000 = 59 seconds, which falls in the 001Min band.
    now = 1059;
    EXPECT_TRUE(window.close());
    EXPECT_EQ(events, QStringList{QStringLiteral("0030_Duration001Min")});
    EXPECT_EQ(window.m_uiCloseTimeUtc, 1059u);
    EXPECT_FALSE(undoFolderExists());
    EXPECT_EQ(window.m_RecordedCalls.count(layoutWritten), layoutCalls + 1);
}

TEST_F(CloseWindowTest, CancelKeepsTheWindowAndTheUndoPoints)
{
    HDRMainWindow window{QString(), QString()};
    prepare(window);
    OpenDocument(window);
    MP_UI_SetUnsavedChanges(1);
    // 1060 - 1000 = 60 seconds, so 002Min is sent before the question and stays sent even when it
    // is cancelled.
    now = 1060;
    {
        // Scripts the answer to the next box, and shown records each box as title|text.
        BoxScript boxes({QStringLiteral("Abbrechen")});
        EXPECT_FALSE(window.close());
        EXPECT_EQ(boxes.shown, QStringList{QStringLiteral("Warnung|Projekt nicht gespeichert. Speichern?")});
    }
    // What came before the question stays done.
    EXPECT_EQ(events, QStringList{QStringLiteral("0031_Duration002Min")});
    EXPECT_TRUE(undoFolderExists());
    EXPECT_TRUE(window.saveProjectAct->isEnabled());

    // "exit" is exactly a close; "Nein" lets it go without saving.
    {
        BoxScript boxes({QStringLiteral("Nein")});
        window.exit();
        // Exactly one question, so exit asks the same way close does.
        EXPECT_EQ(boxes.shown.size(), 1);
    }
    EXPECT_FALSE(undoFolderExists());
}

TEST_F(CloseWindowTest, NoQuestionInFilterModeOrWithTheSwitchOff)
{
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which);
        HDRMainWindow window{QString(), QString()};
        prepare(window);
        OpenDocument(window);
        if (which == 0) {
            // Filter mode skips the question even with unsaved changes.
            window.m_strPluginType = QStringLiteral("FILTER");
            MP_UI_SetUnsavedChanges(1);
        } else {
            MP_UI_SetUnsavedChanges(0);
        }
        // Nothing is scripted, so any box that appeared would show up in shown.
        BoxScript boxes;
        EXPECT_TRUE(window.close());
        EXPECT_TRUE(boxes.shown.isEmpty());
        EXPECT_FALSE(undoFolderExists());
    }
}
