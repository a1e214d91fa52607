// The project file and its data folder: names, keys, undo copies, the reader's checks, projects
// written elsewhere and saves that fail part-way.
#include "tests/mainwindow/ProjectTestSupport.h"
#include "tests/mainwindow/WriterTestSupport.h"

#include "docks/HDROperatorDockWidget.h"
#include "docks/_QListWidgetWithContextMenu.h"
#include "document/Project.h"
#include "engine/core/HDRProgressThread.h"
#include "gui/HDRSlider.h"
#include "video/CVideoDockWidget.h"

#include <QtCore/QSettings>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

using namespace projecttest;

namespace {

// A participant that fails its save the way participants do: an error on the progress channel.
class FailingParticipant : public IProject {
public:
    // Writes one value and then logs a message through the progress thread. The writer takes that
    // message as a failed save, so the value written before it must never reach the project on
    // disk.
    void SaveProject(QSettings *settings, const QString &) override
    {
        settings->setValue(QStringLiteral("Failing/Value"), 1);
        HDRProgressThread::logMessage(9, QStringLiteral("Nicht genug Arbeitsspeicher"), 2);
    }
    // Nothing to restore on loading.
    void LoadProject(QSettings *, const QString &) override {}
};

// Records the folders it is given and the order it is called in.
class RecordingParticipant : public IProject {
public:
    // Constructing one is enough for saving and reading to call it, as the recorded order shows.
    // log is not owned and must outlive the participant.
    explicit RecordingParticipant(QStringList *log, QString name) : log(log), name(std::move(name)) {}
    // Logs its name to record the call order. It writes a key in its own group and a side file
    // into the folder it is handed, so the reader can prove both reached the final data folder.
    void SaveProject(QSettings *settings, const QString &folder) override
    {
        *log << name;
        settings->setValue(name + QStringLiteral("/Saved"), true);
        WriteFile(folder + QLatin1Char('/') + name + QStringLiteral(".side"), name.toUtf8());
    }
    // Logs "name:value" and adds "+file" when the side file is found in the folder passed on
    // loading. A full round trip gives "Erster:true+file".
    void LoadProject(QSettings *settings, const QString &folder) override
    {
        *log << name + QStringLiteral(":") + settings->value(name + QStringLiteral("/Saved")).toString() +
                    (QFile::exists(folder + QLatin1Char('/') + name + QStringLiteral(".side")) ? QStringLiteral("+file")
                                                                                              : QString());
    }
    QStringList *log;
    QString name;
};

class ProjectFileTest : public UndoFixture {
protected:
    // Project path inside the temporary folder; by default "Urlaub.tavrelProject".
    QString project(const QString &name = QStringLiteral("Urlaub.tavrelProject")) const { return dir.filePath(name); }
    // A history of count points in the per-user folder, each with a marker file.
    static void makeHistory(int count, const QString &tag)
    {
        // Writes points temp0 to temp(count-1) in the per-user folder. Each holds a marker file
        // with tag plus index (for example "alt0"), a minimal project file, a 115200-byte data
        // file filled with the index byte, and a datetime.ini whose value the timeline later shows
        // as the caption.
        for (int i = 0; i < count; ++i) {
            WriteFile(UserFolder() + QStringLiteral("temp%1/undo.tavreldata/x").arg(i), tag.toUtf8() + QByteArray::number(i));
            WriteFile(UserFolder() + QStringLiteral("temp%1/undo.tavrelProject").arg(i), "[General]\nVersion=300\n");
            WriteFile(UserFolder() + QStringLiteral("temp%1/undo.dat").arg(i), QByteArray(115200, char(i)));
            QSettings ini(UserFolder() + QStringLiteral("temp%1/datetime.ini").arg(i), QSettings::IniFormat);
            ini.setValue(QStringLiteral("datetime"), tag + QString::number(i));
        }
    }
    // Sets the path and calls writeProject directly, with no dialog or question. It returns the
    // writer's own result.
    bool save(HDRMainWindow &window, const QString &path)
    {
        window.m_strProjectPath = path;
        return window.writeProject();
    }

    QTemporaryDir dir;
};

} // namespace

// fileName is the last path component. baseName drops only the last suffix, so "x.y.tavrelProject"
// gives "x.y". folder keeps dots inside folder names, and dataFolder is folder/baseName plus the
// data suffix. A name without an extension stays whole, and non-ASCII names pass through
// unchanged.
TEST(ProjectNames, DerivedFromThePath)
{
    const struct {
        const char *path, *fileName, *baseName, *folder, *dataFolder;
    } cases[] = {
        {"/a/b/Urlaub.tavrelProject", "Urlaub.tavrelProject", "Urlaub", "/a/b", "/a/b/Urlaub.tavreldata"},
        {"/a/b/Holiday", "Holiday", "Holiday", "/a/b", "/a/b/Holiday.tavreldata"},
        {"/a/b.c/x.y.tavrelProject", "x.y.tavrelProject", "x.y", "/a/b.c", "/a/b.c/x.y.tavreldata"},
        {"/Ölbilder/Straße.tavrelProject", "Straße.tavrelProject", "Straße", "/Ölbilder", "/Ölbilder/Straße.tavreldata"},
    };
    for (const auto &c : cases) {
        const HDRMainWindow::SProjectNames names(QString::fromUtf8(c.path));
        EXPECT_EQ(names.fileName, QString::fromUtf8(c.fileName)) << c.path;
        EXPECT_EQ(names.baseName, QString::fromUtf8(c.baseName)) << c.path;
        EXPECT_EQ(names.folder, QString::fromUtf8(c.folder)) << c.path;
        EXPECT_EQ(names.dataFolder, QString::fromUtf8(c.dataFolder)) << c.path;
    }
}

TEST_F(ProjectFileTest, SaveAndReopenKeepKeysParticipantsAndSideFiles)
{
    HDRMainWindow window{QString(), QString()};
    QStringList calls;
    // Both participants exist before OpenDocument, so they are called ahead of the series and in
    // construction order.
    RecordingParticipant first(&calls, QStringLiteral("Erster")), second(&calls, QStringLiteral("Zweiter"));
    OpenDocument(window);
    window.m_bVideoIsLoaded = false;
    ASSERT_TRUE(save(window, project()));
    EXPECT_FALSE(window.saveProjectAct->isEnabled());
    EXPECT_EQ(calls, (QStringList{QStringLiteral("Erster"), QStringLiteral("Zweiter")}));
    // The save mode kept by the window is also the one stored in the file.
    EXPECT_EQ(window.m_iSaveMode, 8);
    {
        QSettings file(project(), QSettings::IniFormat);
        EXPECT_EQ(file.value(QStringLiteral("Version")).toInt(), 300);
        EXPECT_EQ(file.value(QStringLiteral("SaveMode")).toInt(), 8);
        EXPECT_FALSE(file.value(QStringLiteral("IsActualProjectUndo")).toBool());
        EXPECT_FALSE(file.value(QStringLiteral("VideoIsLoaded")).toBool());
        EXPECT_TRUE(file.contains(QStringLiteral("VideoFilePath")));
        EXPECT_TRUE(file.contains(QStringLiteral("PostProcessing")));
        EXPECT_EQ(file.value(QStringLiteral("ExposureSeries/Size")).toInt(), 1);
    }
    const QString data = dir.filePath(QStringLiteral("Urlaub.tavreldata"));
    EXPECT_TRUE(QFile::exists(data + QStringLiteral("/CMap0000.dat")));
    EXPECT_TRUE(QFile::exists(data + QStringLiteral("/Erster.side")));
    // Nothing of the save's own temporary names is left beside the project.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);

    calls.clear();
    MP_UI_SetUnsavedChanges(0);
    ASSERT_TRUE(window.resetProject());
    EXPECT_EQ(window.m_pExposureSeries, nullptr);
    // After the reset, reopening calls each participant with its saved key and the data folder
    // that now holds its side file.
    window.openProject(project());
    ASSERT_NE(window.m_pExposureSeries, nullptr);
    EXPECT_EQ(window.m_pExposureSeries->GetExposureCount(), 1);
    // The series is created by the reader, after the others: it comes last.
    EXPECT_EQ(g_ProjectParticipants.back(), window.m_pExposureSeries);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("Erster:true+file"), QStringLiteral("Zweiter:true+file")}));
    EXPECT_EQ(window.m_strProjectPath, project());
    EXPECT_FALSE(window.saveProjectAct->isEnabled());
}

TEST_F(ProjectFileTest, VersionAndOtherValuesAreChecked)
{
    const struct {
        const char *version; // null: key missing
        int result;
    } cases[] = {{nullptr, 0}, {"300", 0}, {"0", 0}, {"301", 2}, {"2147483648", 2}, {"abc", 2}};
    for (const auto &c : cases) {
        const QString path = project(QStringLiteral("v.tavrelProject"));
        QFile::remove(path);
        // The data folder exists, so only the Version value decides each case.
        QDir().mkpath(dir.filePath(QStringLiteral("v.tavreldata")));
        WriteFile(path, c.version ? QByteArray("[General]\nVersion=") + c.version + "\n" : QByteArray("[General]\nSaveMode=3\n"));
        EXPECT_EQ(HDRMainWindow::checkProjectFile(path), c.result) << (c.version ? c.version : "missing");
    }
    EXPECT_EQ(HDRMainWindow::checkProjectFile(project(QStringLiteral("fehlt.tavrelProject"))), 1);
    WriteFile(project(QStringLiteral("ohneDaten.tavrelProject")), "[General]\nVersion=300\n");
    EXPECT_EQ(HDRMainWindow::checkProjectFile(project(QStringLiteral("ohneDaten.tavrelProject"))), 1);

    HDRMainWindow window{QString(), QString()};
    BoxScript boxes({QStringLiteral("Ok")});
    window.m_strProjectPath = project(QStringLiteral("v.tavrelProject")); // holds "abc"
    // Reading an incompatible file shows one box, clears the path and creates no series.
    EXPECT_FALSE(window.readProject());
    EXPECT_TRUE(window.m_strProjectPath.isEmpty());
    EXPECT_EQ(window.m_pExposureSeries, nullptr);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown.front().startsWith(QStringLiteral("Projektdateien sind nicht kompatibel.")));

    BoxScript missing;
    window.m_strProjectPath = project(QStringLiteral("ohneDaten.tavrelProject"));
    // The second BoxScript records the box for the file whose data folder is missing.
    EXPECT_FALSE(window.readProject());
    ASSERT_EQ(missing.shown.size(), 1);
    EXPECT_TRUE(missing.shown.front().startsWith(QStringLiteral("Projektdateien unvollständig.")));
}

TEST_F(ProjectFileTest, UndoCopiesAreReplacedAndLeftoversRemovedUpToTheFirstGap)
{
    HDRMainWindow window{QString(), QString()};
    OpenDocument(window);
    // Level 3 makes the save copy four points, temp0 to temp3, into the data folder.
    makeHistory(4, QStringLiteral("erste"));
    window.setUndoLevel(3);
    ASSERT_TRUE(save(window, project()));
    const QString data = dir.filePath(QStringLiteral("Urlaub.tavreldata"));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(QFile::exists(data + QStringLiteral("/temp%1/undo.tavreldata/x").arg(i))) << i;
    // A copy behind a gap is not part of the history and is left alone.
    WriteFile(data + QStringLiteral("/temp5/keep"), "5");

    ClearUndoFolders();
    makeHistory(2, QStringLiteral("zweite"));
    window.setUndoLevel(1);
    // With level 1 the second save replaces temp0 with the new content and keeps temp1. It removes
    // the leftover temp2 and temp3 and stops at the gap, leaving temp5 untouched.
    ASSERT_TRUE(save(window, project()));
    EXPECT_EQ(Snapshot(data + QStringLiteral("/temp0")).value(QStringLiteral("undo.tavreldata/x")), QByteArray("zweite0"));
    EXPECT_TRUE(QFile::exists(data + QStringLiteral("/temp1")));
    EXPECT_FALSE(QFile::exists(data + QStringLiteral("/temp2")));
    EXPECT_FALSE(QFile::exists(data + QStringLiteral("/temp3")));
    EXPECT_TRUE(QFile::exists(data + QStringLiteral("/temp5/keep")));
    // timeline.ini in the data folder stores the saved undo level.
    QSettings timeline(data + QStringLiteral("/timeline.ini"), QSettings::IniFormat);
    EXPECT_EQ(timeline.value(QStringLiteral("undolevel")).toInt(), 1);
}

TEST_F(ProjectFileTest, WithoutSaveUndoNoCopiesAndNoHistoryOnReading)
{
    HDRMainWindow window{QString(), QString()};
    OpenDocument(window);
    makeHistory(2, QStringLiteral("a"));
    window.setUndoLevel(1);
    // With undo saving off, neither timeline.ini nor any temp copy is written. Reopening then
    // gives level -1 and an empty timeline.
    MP_UI_SetSaveUndo(0);
    ASSERT_TRUE(save(window, project()));
    const QString data = dir.filePath(QStringLiteral("Urlaub.tavreldata"));
    EXPECT_FALSE(QFile::exists(data + QStringLiteral("/timeline.ini")));
    EXPECT_FALSE(QFile::exists(data + QStringLiteral("/temp0")));

    MP_UI_SetUnsavedChanges(0);
    window.resetProject();
    ClearUndoFolders();
    window.openProject(project());
    ASSERT_NE(window.m_pExposureSeries, nullptr);
    EXPECT_EQ(window.m_iUndoLevel, -1);
    EXPECT_EQ(window.m_pTimelineDock->entryCount(), 0);
}

TEST_F(ProjectFileTest, StoredUndoLevelIsLimitedToTheCopiesPresent)
{
    HDRMainWindow window{QString(), QString()};
    OpenDocument(window);
    makeHistory(2, QStringLiteral("n"));
    window.setUndoLevel(1);
    ASSERT_TRUE(save(window, project()));
    const QString data = dir.filePath(QStringLiteral("Urlaub.tavreldata"));

    const struct {
        const char *stored;
        int level;
        int entries;
    } cases[] = {{"2147483647", 1, 2}, {"1", 1, 2}, {"0", 0, 1}, {"-1", -1, 0}, {"viele", -1, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        WriteFile(data + QStringLiteral("/timeline.ini"), QByteArray("[General]\nundolevel=") + c.stored + "\n");
        MP_UI_SetUnsavedChanges(0);
        window.resetProject();
        ClearUndoFolders();
        window.timelineWindowAct->setEnabled(true);
        window.timelineWindowAct->setChecked(false);
        // The spy counts triggers of the timeline action. The reader triggers it once when a
        // history is restored and never otherwise.
        QSignalSpy triggered(window.timelineWindowAct, &QAction::triggered);
        window.openProject(project());
        ASSERT_NE(window.m_pExposureSeries, nullptr);
        EXPECT_EQ(window.m_iUndoLevel, c.level);
        EXPECT_EQ(window.m_pTimelineDock->entryCount(), c.entries);
        EXPECT_EQ(triggered.count(), c.level >= 0 ? 1 : 0);
        // Points 0 to level are copied back into the per-user folder.
        for (int i = 0; i <= c.level; ++i)
            EXPECT_TRUE(QFile::exists(UserFolder() + QStringLiteral("temp%1/undo.tavreldata/x").arg(i)));
        if (c.entries > 0)
            EXPECT_EQ(window.m_pTimelineDock->caption(0), QStringLiteral("n0"));
    }
}

TEST_F(ProjectFileTest, VideoProjectShowsTheVideoDockAndWindowsPathsAreRead)
{
    HDRMainWindow window{QString(), QString()};
    OpenDocument(window);
    const QString folder = dir.filePath(QStringLiteral("Rückblick"));
    const QString path = folder + QStringLiteral("/Straßenfest.tavrelProject");
    ASSERT_TRUE(save(window, path));
    // Rewritten as the Windows program writes it: CRLF, backslashes, UTF-8 text.
    QSettings(path, QSettings::IniFormat).sync();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    text.replace("\n", "\r\n");
    text.replace("VideoIsLoaded=false", "VideoIsLoaded=true");
    QByteArray video = QStringLiteral("C:\\\\Videos\\\\Fête am Fluß.mp4").toUtf8();
    // The new value goes right after the key, and the old value becomes the value of a dummy key
    // X. That keeps one VideoFilePath line and a well-formed file.
    text.replace(QByteArray("VideoFilePath="), QByteArray("VideoFilePath=") + video + "\r\nX=");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();

    MP_UI_SetUnsavedChanges(0);
    window.resetProject();
    EXPECT_FALSE(window.m_pVideoDock->isVisibleTo(&window));
    window.openProject(path);
    ASSERT_NE(window.m_pExposureSeries, nullptr);
    EXPECT_TRUE(window.m_bVideoIsLoaded);
    // The doubled backslashes in the INI text are read as single separators and returned with
    // forward slashes.
    EXPECT_EQ(window.m_strVideoFilePath, QStringLiteral("C:/Videos/Fête am Fluß.mp4"));
    // The reset hid the video dock; opening a project with a loaded video shows it again.
    EXPECT_TRUE(window.m_pVideoDock->isVisibleTo(&window));
}

TEST_F(ProjectFileTest, FailedSaveLeavesTheOldProjectByteForByte)
{
    HDRMainWindow window{QString(), QString()};
    OpenDocument(window);
    makeHistory(1, QStringLiteral("alt"));
    window.setUndoLevel(0);
    ASSERT_TRUE(save(window, project()));
    const QString data = dir.filePath(QStringLiteral("Urlaub.tavreldata"));
    // An extra subfolder in the old data folder must survive the failed saves.
    WriteFile(data + QStringLiteral("/Unterordner/bleibt"), "x");
    const auto fileBefore = Snapshot(dir.path());

    window.saveProjectAct->setEnabled(true);
    {
        // A participant reports an error while the others write.
        FailingParticipant failing;
        // The failing participant makes the save return false. The folder matches the earlier
        // snapshot byte for byte, and the save action stays enabled.
        EXPECT_FALSE(save(window, project()));
    }
    EXPECT_EQ(Snapshot(dir.path()), fileBefore);
    EXPECT_TRUE(window.saveProjectAct->isEnabled());
    // An undo copy that cannot be made fails the save too.
    window.setUndoLevel(1);
    // Level 1 needs point temp1, but the history holds only temp0. The copy cannot be made, and
    // the save fails without touching the project.
    EXPECT_FALSE(save(window, project()));
    EXPECT_EQ(Snapshot(dir.path()), fileBefore);
    window.setUndoLevel(0);

    // "Ja" in the save question with a failing save keeps the document.
    FailingParticipant failing;
    // With the failing participant still alive, "Ja" saves and the save fails. The reset then
    // returns false and keeps the document; only the save question was shown.
    BoxScript boxes({QStringLiteral("Ja")});
    window.m_strProjectPath = project();
    EXPECT_FALSE(window.resetProject());
    EXPECT_NE(window.m_pExposureSeries, nullptr);
    EXPECT_EQ(Snapshot(dir.path()), fileBefore);
    EXPECT_EQ(boxes.shown.size(), 1);
}

TEST_F(ProjectFileTest, SuccessfulSaveMovesOtherSubFoldersAcross)
{
    HDRMainWindow window{QString(), QString()};
    OpenDocument(window);
    ASSERT_TRUE(save(window, project()));
    const QString data = dir.filePath(QStringLiteral("Urlaub.tavreldata"));
    WriteFile(data + QStringLiteral("/Unterordner/bleibt"), "x");
    WriteFile(data + QStringLiteral("/alt.txt"), "weg");
    ASSERT_TRUE(save(window, project()));
    // A successful save carries subfolders of the old data folder into the new one but drops loose
    // files lying in it.
    EXPECT_TRUE(QFile::exists(data + QStringLiteral("/Unterordner/bleibt")));
    EXPECT_FALSE(QFile::exists(data + QStringLiteral("/alt.txt")));
}

// "PostProcessing" chooses the stage the project opens in; a project without the key opens in the
// HDR stage.
TEST_F(ProjectFileTest, StoredStageChoosesTheStageOnOpening)
{
    HDRMainWindow window{QString(), QString()};
    window.show();
    OpenDocument(window);
    window.m_bVideoIsLoaded = false;
    ASSERT_TRUE(save(window, project()));
    const struct {
        const char *value; // null: the key is removed
        bool hdrStage;
    } cases[] = {{"true", false}, {"false", true}, {nullptr, true}};
    for (const auto &c : cases) {
        {
            // QSettings is scoped so its change is written before the project is reopened.
            QSettings file(project(), QSettings::IniFormat);
            if (c.value)
                file.setValue(QStringLiteral("PostProcessing"), QString::fromLatin1(c.value));
            else
                file.remove(QStringLiteral("PostProcessing"));
        }
        MP_UI_SetUnsavedChanges(0);
        ASSERT_TRUE(window.resetProject());
        window.openProject(project());
        ASSERT_NE(window.m_pExposureSeries, nullptr) << (c.value ? c.value : "missing");
        EXPECT_EQ(window.isHDRStage(), c.hdrStage) << (c.value ? c.value : "missing");
    }
}

namespace {

// A participant that makes "timeline.ini" of the new data folder unwritable (a folder in its place).
class TimelineBlocker : public IProject {
public:
    // A folder placed at timeline.ini inside the new data folder makes the writer's later write of
    // that file fail.
    void SaveProject(QSettings *, const QString &folder) override { QDir().mkpath(folder + QStringLiteral("/timeline.ini/x")); }
    void LoadProject(QSettings *, const QString &) override {}
};

} // namespace

// Every way a save can fail says so with the save's error line, and returns failure.
TEST_F(ProjectFileTest, EveryFailedSaveShowsTheErrorMessage)
{
    HDRMainWindow window{QString(), QString()};
    OpenDocument(window);
    makeHistory(1, QStringLiteral("alt"));
    window.setUndoLevel(0);
    ASSERT_TRUE(save(window, project()));
    const auto before = Snapshot(dir.path());
    // Every failure message must contain this prefix; the timeline case must also name the file.
    const QString error = QStringLiteral("Dateifehler:");
    {
        // An undo copy that cannot be made.
        writertest::Messages messages;
        window.setUndoLevel(1);
        EXPECT_FALSE(save(window, project()));
        EXPECT_TRUE(messages.contains(error)) << messages.texts.join(QLatin1Char('|')).toStdString();
        window.setUndoLevel(0);
    }
    {
        // "timeline.ini" cannot be written.
        writertest::Messages messages;
        TimelineBlocker blocker;
        EXPECT_FALSE(save(window, project()));
        EXPECT_TRUE(messages.contains(error) && messages.contains(QStringLiteral("timeline.ini")))
            << messages.texts.join(QLatin1Char('|')).toStdString();
    }
    {
        // A swap that cannot be made.
        writertest::Messages messages;
        // Every rename of the swap fails while this hook is set.
        HDRMainWindow::s_ProjectRenameHook = [](const QString &, const QString &) { return false; };
        EXPECT_FALSE(save(window, project()));
        HDRMainWindow::s_ProjectRenameHook = nullptr;
        EXPECT_TRUE(messages.contains(error)) << messages.texts.join(QLatin1Char('|')).toStdString();
    }
    // The interrupted swap is finished by the next save.
    ASSERT_TRUE(save(window, project()));
    // The completed save leaves exactly the earlier project, so the failed attempts left nothing
    // behind.
    EXPECT_EQ(Snapshot(dir.path()), before);
}

// A save cut off at any rename of its swap, or failing there, leaves a project that opens as the
// old or the new one, whole, with nothing left beside it.
TEST_F(ProjectFileTest, InterruptedSwapOpensAsTheOldOrTheNewProject)
{
    HDRMainWindow window{QString(), QString()};
    // The old project has "alt.mov", one undo point, and a subfolder added after the save, which
    // every later save must carry over.
    auto writeOld = [&](const QString &path) {
        window.m_strVideoFilePath = QStringLiteral("alt.mov");
        makeHistory(1, QStringLiteral("alt"));
        window.setUndoLevel(0);
        const bool ok = save(window, path);
        WriteFile(HDRMainWindow::SProjectNames(path).dataFolder + QStringLiteral("/Unterordner/bleibt"), "x");
        return ok;
    };
    // The new project has "neu.mov" and two undo points, so its snapshot differs from the old one.
    auto writeNew = [&](const QString &path) {
        window.m_strVideoFilePath = QStringLiteral("neu.mov");
        makeHistory(2, QStringLiteral("neu"));
        window.setUndoLevel(1);
        return save(window, path);
    };
    int renames = 0;
    {
        QTemporaryDir reference;
        const QString path = reference.filePath(QStringLiteral("Urlaub.tavrelProject"));
        OpenDocument(window);
        ASSERT_TRUE(writeOld(path));
        // This hook performs the real rename and counts calls. The count gives the number of
        // renames one full swap makes, which must be at least four.
        HDRMainWindow::s_ProjectRenameHook = [&](const QString &from, const QString &to) {
            ++renames;
            return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
        };
        ASSERT_TRUE(writeNew(path));
        HDRMainWindow::s_ProjectRenameHook = nullptr;
        EXPECT_TRUE(QFile::exists(reference.filePath(QStringLiteral("Urlaub.tavreldata/Unterordner/bleibt"))));
    }
    ASSERT_GE(renames, 4);

    // Each rename index is tried in two modes. In failing mode only that rename fails. In killed
    // mode that rename and all later ones never happen, as if the process had ended there.
    for (const bool killed : {false, true}) {
        for (int failing = 0; failing < renames; ++failing) {
            SCOPED_TRACE(testing::Message() << (killed ? "killed before rename " : "rename failing: ") << failing);
            QTemporaryDir folder, reference;
            const QString path = folder.filePath(QStringLiteral("Urlaub.tavrelProject"));
            const QString referencePath = reference.filePath(QStringLiteral("Urlaub.tavrelProject"));
            MP_UI_SetUnsavedChanges(0);
            window.resetProject();
            OpenDocument(window);
            // The same document saved whole elsewhere gives the old and the new project to expect.
            ASSERT_TRUE(writeOld(referencePath));
            ASSERT_TRUE(writeOld(path));
            const auto oldProject = Snapshot(folder.path());
            // The test folder and the reference folder give identical old snapshots, so the
            // reference's new snapshot is the exact state to expect.
            ASSERT_EQ(Snapshot(reference.path()), oldProject);
            ASSERT_TRUE(writeNew(referencePath));
            const auto newProject = Snapshot(reference.path());
            ASSERT_NE(oldProject, newProject);
            // Killed: that rename and every later one never happen. Failing: only that one fails.
            int call = 0;
            HDRMainWindow::s_ProjectRenameHook = [&](const QString &from, const QString &to) {
                const int n = call++;
                if (n == failing || (killed && n > failing))
                    return false;
                return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
            };
            EXPECT_FALSE(writeNew(path));
            HDRMainWindow::s_ProjectRenameHook = nullptr;
            // Nothing of the old project is lost before the next opening finishes the swap.
            // Every old file is still somewhere: in place, in ".replaced", or carried into ".saving".
            const auto cut = Snapshot(folder.path());
            for (auto it = oldProject.cbegin(); it != oldProject.cend(); ++it) {
                bool kept = false;
                for (const char *suffix : {"", ".replaced", ".saving"}) {
                    QString key = it.key();
                    // A key such as "Urlaub.tavreldata/temp0/x" is also looked up as
                    // "Urlaub.tavreldata.replaced/temp0/x" and "Urlaub.tavreldata.saving/temp0/x".
                    key.replace(QStringLiteral("Urlaub.tavreldata/"), QStringLiteral("Urlaub.tavreldata") + QLatin1String(suffix) + QLatin1Char('/'));
                    kept = kept || cut.value(key) == it.value();
                }
                EXPECT_TRUE(kept) << it.key().toStdString();
            }

            MP_UI_SetUnsavedChanges(0);
            window.resetProject();
            // Opening either completes or undoes the swap. Afterwards the folder must equal one
            // whole project, old or new, with no leftovers.
            window.openProject(path);
            ASSERT_NE(window.m_pExposureSeries, nullptr);
            EXPECT_EQ(window.m_pExposureSeries->GetExposureCount(), 1);
            const auto opened = Snapshot(folder.path());
            EXPECT_TRUE(opened == oldProject || opened == newProject) << QStringList(opened.keys()).join(QLatin1Char(' ')).toStdString();
        }
    }
}

// Leftovers of a save that never reached its journal are incomplete copies: dropped on opening;
// the old project stays as it was.
TEST_F(ProjectFileTest, LeftoversWithoutJournalAreDroppedOnOpening)
{
    HDRMainWindow window{QString(), QString()};
    OpenDocument(window);
    ASSERT_TRUE(save(window, project()));
    const auto before = Snapshot(dir.path());
    // A half-written project and data folder under ".saving" with no journal. Opening removes
    // both, leaving the old project and exactly two entries.
    WriteFile(project() + QStringLiteral(".saving"), "[General]\nVersion=");
    WriteFile(dir.filePath(QStringLiteral("Urlaub.tavreldata.saving/CMap0000.dat")), "halb");
    MP_UI_SetUnsavedChanges(0);
    window.resetProject();
    window.openProject(project());
    ASSERT_NE(window.m_pExposureSeries, nullptr);
    EXPECT_EQ(Snapshot(dir.path()), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);
}

TEST(ProjectSaveJournal, OnlyWholeJournalsOfBareFolderNamesAreTaken)
{
    // A journal is taken only whole: the header line, then one bare folder name per line, then
    // "end" with a final line end. A cut-off text, a different header, an empty line, "..", a path
    // with a separator or an empty text rejects the journal, and names stays empty.
    const struct {
        const char *text;
        bool ok;
        int names;
    } cases[] = {
        {"tavrel project save 1\nend\n", true, 0},
        {"tavrel project save 1\nUnterordner\ntemp7\nend\n", true, 2},
        {"tavrel project save 1\nUnterordner\n", false, 0},     // cut off
        {"tavrel project save 1\nend", false, 0},               // no final line end
        {"tavrel project save 2\nend\n", false, 0},
        {"tavrel project save 1\n../aussen\nend\n", false, 0},
        {"tavrel project save 1\n..\nend\n", false, 0},
        {"tavrel project save 1\n\nend\n", false, 0},
        {"tavrel project save 1\na/b\nend\n", false, 0},
        {"", false, 0},
    };
    for (const auto &c : cases) {
        QStringList names;
        EXPECT_EQ(HDRMainWindow::readProjectSaveJournal(QByteArray(c.text), &names), c.ok) << c.text;
        EXPECT_EQ(names.size(), c.names) << c.text;
    }
    // Passing the length 30 keeps the embedded NUL in the array, and a name containing it rejects
    // the journal. A null output list is passed here.
    EXPECT_FALSE(HDRMainWindow::readProjectSaveJournal(QByteArray("tavrel project save 1\nx\0y\nend\n", 30), nullptr));
}

// A project saved with a merge operator other than the default one reopens with it: the series
// holds that operator and the dock's restored parameters from the reader on, before its first merge.
TEST_F(ProjectFileTest, ReopenedProjectMergesWithItsSavedOperator)
{
    HDRMainWindow window{QString(), QString()};
    OpenDocument(window);
    window.m_bVideoIsLoaded = false;
    HDROperatorDockWidget *dock = window.m_pHDROperatorDock;
    const int defaultRow = dock->m_pOperatorList->currentRow();
    ASSERT_GE(dock->m_pOperatorList->count(), 2);
    // The operator after the default, wrapping round: with three rows and default 2, row 0 is
    // used.
    const int row = (defaultRow + 1) % dock->m_pOperatorList->count();
    {
        // Signals are blocked so that changing the operator and slider starts no merge before the
        // save.
        const QSignalBlocker quiet(dock);
        dock->m_pOperatorList->setCurrentRow(row);
    }
    HDRSlider *moved = nullptr;
    // Takes the first slot of that row that holds a slider.
    for (int k = 0; k < kHDROperatorSlots && !moved; ++k)
        moved = dock->m_pppParameterSliders[row][k];
    ASSERT_NE(moved, nullptr);
    {
        const QSignalBlocker quiet(dock);
        moved->setRelativeValue(0.75f);
    }
    const QString kernel = dock->currentOperatorKernel();
    ASSERT_FALSE(kernel.isEmpty());
    ASSERT_TRUE(save(window, project()));

    // The reset puts the dock back to its default operator.
    MP_UI_SetUnsavedChanges(0);
    ASSERT_TRUE(window.resetProject());
    ASSERT_NE(dock->currentOperatorKernel(), kernel);
    window.openProject(project());
    CExposureSeries *series = window.m_pExposureSeries;
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(dock->m_pOperatorList->currentRow(), row);
    // Right after opening, before any merge, the series already holds the saved kernel. Its merge
    // parameters equal the ones the dock restored, value by value.
    EXPECT_EQ(series->GetCalcStateName(), kernel);
    float restored[kMergeParamRows][kMergeParamValues];
    dock->getOperatorParameters(restored);
    for (int r = 0; r < kMergeParamRows; ++r)
        for (int v = 0; v < kMergeParamValues; ++v)
            ASSERT_EQ(series->m_fMergeParams[r][v], restored[r][v]) << r << " " << v;
}
