/*
 * Exercises the main window's folder helpers removeDir, removeAllFilesInDir and copyDir on real
 * files placed through the shared fixture's at() paths. Together the tests pin down how each
 * helper treats a missing folder, hidden entries, subfolders, files that already exist in the
 * destination, symbolic links, and a folder it cannot empty.
 */
#include "tests/mainwindow/SharedWindowTest.h"
#include "mainwindow/HDRMainWindow.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace {

// Parent folders are made first so one call can place a file deep in a tree. ASSERT_TRUE only
// returns from this helper, so the calling test carries on after a failed open.
void writeFile(const QString &path, const QByteArray &bytes = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A missing or unreadable file reads as empty bytes, which matches none of the expected contents
// in these tests.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FolderUtilities : public SharedWindowTest {
protected:
};

} // namespace

TEST_F(FolderUtilities, MissingFolders)
{
    // A missing folder counts as already removed or emptied, but copying from it fails and creates
    // no destination.
    EXPECT_TRUE(window->removeDir(at("missing")));
    EXPECT_TRUE(window->removeAllFilesInDir(at("missing")));
    EXPECT_FALSE(window->copyDir(at("missing"), at("to"), false));
    EXPECT_FALSE(QFileInfo::exists(at("to")));
}

TEST_F(FolderUtilities, RemoveTakesHiddenEntriesAndKeepsSubFoldersWhenFilesOnly)
{
    writeFile(at("d/.hidden"));
    writeFile(at("d/timeline.ini"));
    writeFile(at("d/temp0/CMap0000.dat"));
    writeFile(at("d/.hiddenfolder/a"));
    // Files-only removal takes hidden files too, but it leaves subfolders and their contents,
    // hidden ones included. removeDir then takes the whole tree.
    EXPECT_TRUE(window->removeAllFilesInDir(at("d")));
    EXPECT_FALSE(QFileInfo::exists(at("d/.hidden")));
    EXPECT_FALSE(QFileInfo::exists(at("d/timeline.ini")));
    EXPECT_TRUE(QFileInfo::exists(at("d/temp0/CMap0000.dat")));
    EXPECT_TRUE(QFileInfo::exists(at("d/.hiddenfolder/a")));
    EXPECT_TRUE(window->removeDir(at("d")));
    EXPECT_FALSE(QFileInfo::exists(at("d")));
}

TEST_F(FolderUtilities, CopyWithAndWithoutOverwrite)
{
    writeFile(at("src/a.txt"), "new");
    writeFile(at("src/b.txt"), "b");
    writeFile(at("src/.h"), "h");
    writeFile(at("src/sub/.hs/c.txt"), "c");
    for (bool overwrite : {false, true}) {
        SCOPED_TRACE(overwrite);
        QDir(at("dst")).removeRecursively();
        writeFile(at("dst/a.txt"), "old");
        // copyDir returns true only when overwrite is set. Without it, the existing a.txt keeps
        // "old" and the result is false, yet b.txt and the hidden entries are still copied.
        EXPECT_EQ(window->copyDir(at("src"), at("dst"), overwrite), overwrite);
        EXPECT_EQ(readFile(at("dst/a.txt")), overwrite ? QByteArray("new") : QByteArray("old"));
        EXPECT_EQ(readFile(at("dst/b.txt")), QByteArray("b"));
        EXPECT_EQ(readFile(at("dst/.h")), QByteArray("h"));
        EXPECT_EQ(readFile(at("dst/sub/.hs/c.txt")), QByteArray("c"));
    }
}

TEST_F(FolderUtilities, FilesOnlyIntoAMissingDestinationCopyNothing)
{
    writeFile(at("src/a.txt"));
    // A files-only copy does not create a missing destination and reports failure.
    EXPECT_FALSE(window->copyDir(at("src"), at("missing"), false));
    EXPECT_FALSE(QFileInfo::exists(at("missing")));
}

TEST_F(FolderUtilities, LinksAreNeverEntered)
{
    // A data folder whose "temp0" links to a folder outside, and a file link.
    writeFile(at("outside/keep"), "keep");
    writeFile(at("project/data/file"));
    ASSERT_TRUE(QFile::link(at("outside"), at("project/data/temp0")));
    ASSERT_TRUE(QFile::link(at("outside/keep"), at("project/data/keeplink")));
    ASSERT_TRUE(QFile::link(QStringLiteral(".."), at("project/data/cycle")));  // a link cycle

    // Links are copied as links and never followed, so the ".." cycle cannot recurse and the
    // "outside" folder is not duplicated into the copy.
    EXPECT_TRUE(window->copyDir(at("project"), at("copy"), false));
    EXPECT_TRUE(QFileInfo(at("copy/data/temp0")).isSymLink());
    EXPECT_TRUE(QFileInfo(at("copy/data/cycle")).isSymLink());
    EXPECT_TRUE(QFileInfo(at("copy/data/keeplink")).isSymLink());
    EXPECT_EQ(readFile(at("copy/data/file")), QByteArray("x"));

    // Removing through the project deletes the links themselves, never the files they point to, as
    // the final check on "outside/keep" shows.
    EXPECT_TRUE(window->removeAllFilesInDir(at("project/data")));
    EXPECT_TRUE(window->removeDir(at("project")));
    EXPECT_TRUE(window->removeDir(at("copy")));
    EXPECT_FALSE(QFileInfo::exists(at("project")));
    EXPECT_EQ(readFile(at("outside/keep")), QByteArray("keep"));

    // A link given as the folder itself is removed as a link.
    ASSERT_TRUE(QFile::link(at("outside"), at("alias")));
    EXPECT_TRUE(window->removeDir(at("alias")));
    EXPECT_FALSE(QFileInfo(at("alias")).isSymLink());
    EXPECT_EQ(readFile(at("outside/keep")), QByteArray("keep"));
}

TEST_F(FolderUtilities, RemoveStopsAtTheFirstFailure)
{
    writeFile(at("d/locked/a"));
    writeFile(at("d/z"));
    // Leaving "locked" readable and enterable but not writable keeps its file from being deleted.
    // The skip covers accounts for which folder permissions do not apply.
    QFile::setPermissions(at("d/locked"), QFile::ReadOwner | QFile::ExeOwner);
    if (QFile(at("d/locked/a")).remove()) {
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    }
    EXPECT_FALSE(window->removeDir(at("d")));
    EXPECT_TRUE(QFileInfo::exists(at("d/z")));  // folders first: the file after it stays
    // Write permission is given back so the temporary folder can still be removed afterwards.
    QFile::setPermissions(at("d/locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
