// The recovery project: offered at the next start, loaded as an unsaved project, and used up only
// by a load that produced a document.
#include "tests/mainwindow/ProjectTestSupport.h"

#include <gtest/gtest.h>

using namespace projecttest;

namespace {

// SetUp leaves a Recover project in the per-user folder, built by a real window that is then
// reset. Each case then starts a new window and answers its question.
class RecoveryProjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearUndoFolders();
        MP_UI_SetSaveUndo(1);
        MP_UI_SetUnsavedChanges(1);
        MP_UI_SetCompressData(0);
        // Storage checks must not depend on the disk the tests run on.
        HDRTimelineDockWidget::s_FreeSpaceHook = [](const QString &) { return 100.0; };
        // What the crash handler leaves behind.
        HDRMainWindow crashed{QString(), QString()};
        // The document's series and one exposure are saved as Recover.tavrelProject next to its
        // data folder.
        OpenDocument(crashed);
        ASSERT_TRUE(crashed.saveProjectToPath(crashed.getUserFolder(), QStringLiteral("Recover"),
                                              QStringLiteral(".tavrelProject")));
        // Unsaved changes are switched off around resetProject so no save question appears, since
        // no BoxScript is active here. They are switched back on for the cases.
        MP_UI_SetUnsavedChanges(0);
        crashed.resetProject();
        MP_UI_SetUnsavedChanges(1);
    }
    void TearDown() override
    {
        // Removes the project file and data folder that a case left behind.
        HDRTimelineDockWidget::s_FreeSpaceHook = nullptr;
        QFile::remove(path());
        QDir(data()).removeRecursively();
        ClearUndoFolders();
    }
    static QString path() { return UserFolder() + QStringLiteral("Recover.tavrelProject"); }
    static QString data() { return UserFolder() + QStringLiteral("Recover.tavreldata"); }
};

} // namespace

// "Ja" shows one box and loads the series. The empty project path and the enabled save action mark
// it as unsaved, and both files are gone.
TEST_F(RecoveryProjectTest, YesLoadsItAsAnUnsavedProjectAndDeletesIt)
{
    BoxScript boxes({QStringLiteral("Ja")});
    HDRMainWindow window{QString(), QString()};
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown.front().startsWith(QStringLiteral("Es wurde ein automatisch gespeichertes Projekt gefunden.")));
    ASSERT_NE(window.m_pExposureSeries, nullptr);
    EXPECT_TRUE(window.m_strProjectPath.isEmpty());
    EXPECT_TRUE(window.saveProjectAct->isEnabled());
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_FALSE(QFile::exists(data()));
}

// "Nein" loads nothing and still deletes both files.
TEST_F(RecoveryProjectTest, NoDeletesIt)
{
    BoxScript boxes({QStringLiteral("Nein")});
    HDRMainWindow window{QString(), QString()};
    EXPECT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(window.m_pExposureSeries, nullptr);
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_FALSE(QFile::exists(data()));
}

TEST_F(RecoveryProjectTest, FailedLoadKeepsIt)
{
    // Without the data folder the load fails. The empty second answer matches no button, so the
    // error box is rejected.
    QDir(data()).removeRecursively();
    BoxScript boxes({QStringLiteral("Ja"), QString()});
    HDRMainWindow window{QString(), QString()};
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_TRUE(boxes.shown[1].startsWith(QStringLiteral("Projektdateien unvollständig.")));
    EXPECT_EQ(window.m_pExposureSeries, nullptr);
    EXPECT_TRUE(QFile::exists(path()));
}

// A file given at construction suppresses the offer, and the project stays.
TEST_F(RecoveryProjectTest, NotOfferedWhenTheProgramOpensSomethingElse)
{
    BoxScript boxes;
    HDRMainWindow window{QStringLiteral("/x/Bild.tif"), QString()};
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_TRUE(QFile::exists(path()));
}
