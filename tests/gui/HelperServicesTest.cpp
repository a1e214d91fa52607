/*
 * Tests Helper and GUI services. Logging sends printf output to a per-user log file and an empty
 * name sends it back to the console. Sleep is inhibited through an injected ISleepInhibitor. The
 * tests also cover the path, extension and time-code string helpers, and file removal with
 * numbered free names. The save dialog is driven through an injected modal handler and must never
 * return the protected source file. Translation passes text through.
 */
#include "gui/HelperServices.h"
#include "gui/Modal.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QFileDialog>
#include <cstdio>
#include <gtest/gtest.h>

using namespace Helper;

namespace {

// Returns an empty string when the file can't be opened, so a missing log fails the contains
// checks instead of the test aborting.
QString readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// An ASSERT inside a void helper only leaves this helper. The test that called it continues.
void touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

// Hands out handles 5, 6, … while available and −1 otherwise. It records each released handle, so
// nesting and double release can be checked.
struct FakeInhibitor : ISleepInhibitor {
    int next = 5;
    int taken = 0;
    std::vector<int> released;
    bool available = true;
    int Inhibit() override
    {
        if (!available)
            return -1;
        ++taken;
        return next++;
    }
    void Release(int handle) override { released.push_back(handle); }
};

} // namespace

TEST(HelperLogging, PrintfLinesLandInTheLogFileAndAnEmptyNameRestoresTheConsole)
{
    const QString folder = PerUserFolder();
    // Removes the folder first, so StartLogging has to create the folder chain itself.
    QDir(folder).removeRecursively();  // the folder chain is created on demand
    StartLogging("t");
    std::printf("engine line %d\n", 42);
    // An empty name closes the log and sends printf back to the console, so "console again" must
    // not reach t.log.
    StartLogging("");
    std::printf("console again\n");
    std::fflush(stdout);
    const QString log = readAll(folder + "t.log");
    EXPECT_TRUE(log.contains("engine line 42")) << log.toStdString();
    EXPECT_FALSE(log.contains("console again"));

    // A second log ends the first.
    StartLogging("first");
    std::printf("one\n");
    // Starting a second log ends the first, so "two" reaches only second.log. StopLogging(true)
    // also writes a line naming Helper::StopLogging() into it.
    StartLogging("second");
    std::printf("two\n");
    StopLogging(true);
    EXPECT_FALSE(readAll(folder + "first.log").contains("two"));
    EXPECT_TRUE(readAll(folder + "second.log").contains("two"));
    EXPECT_TRUE(readAll(folder + "second.log").contains("Helper::StopLogging()"));
}

TEST(HelperLogging, UnopenableLogKeepsTheConsole)
{
    testing::internal::CaptureStdout();
    // A name whose subfolders don't exist can't be opened. Output stays on stdout, with a message
    // containing "could not be opened".
    StartLogging("no/such/sub/folder");
    std::printf("still here\n");
    StopLogging(false);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("still here"), std::string::npos);
    EXPECT_NE(out.find("could not be opened"), std::string::npos);
}

TEST(HelperSleep, InhibitionDoesNotNestAndWithoutBusLogsOnce)
{
    FakeInhibitor fake;
    SetSleepInhibitor(&fake);
    DiableOSSleep();
    // The second call takes a new handle and releases the first, 5. The inhibitions don't stack,
    // so a single Restore then releases 6.
    DiableOSSleep();  // replaces the first
    EXPECT_EQ(fake.taken, 2);
    EXPECT_EQ(fake.released, std::vector<int>{5});
    RestoreOSSleepState();
    EXPECT_EQ(fake.released, (std::vector<int>{5, 6}));
    RestoreOSSleepState();  // nothing held: nothing happens
    EXPECT_EQ(fake.released.size(), 2u);

    fake.available = false;
    testing::internal::CaptureStdout();
    // Once the inhibitor returns −1, nothing is held. The whole attempt and its restore print
    // exactly one line.
    DiableOSSleep();
    RestoreOSSleepState();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1);
    SetSleepInhibitor(nullptr);
}

TEST(HelperPaths, SplittingRules)
{
    // A path ending in a name without an extension is not a file path, and neither is "/a.b".
    // Non-file paths give an empty directory and an empty name. A dot in a folder name, as in
    // folder.d, does not make the path a file path.
    struct { const char *path; bool isFile; const char *dir, *name; } paths[] = {
        {"x/folder/name", false, "", ""},       {"/a.b", false, "", ""},
        {"x/a.jpg", true, "x", "a.jpg"},         {"x/folder.d/name.jpg", true, "x/folder.d", "name.jpg"},
        {"", false, "", ""},
    };
    for (auto c : paths) {
        EXPECT_EQ(IsFilePath(c.path), c.isFile) << c.path;
        EXPECT_EQ(DirectoryOfPath(c.path), c.dir) << c.path;
        EXPECT_EQ(FileNameFromPath(c.path), c.name) << c.path;
    }
    EXPECT_EQ(RemoveExtension("archive.tar.gz"), "archive.tar");
    EXPECT_EQ(ExtensionOfFileName("archive.tar.gz"), "gz");
    // Only the part after the last dot counts as the extension. A name that is only a leading dot
    // and text has no extension, and removing the extension from it leaves an empty string.
    EXPECT_EQ(ExtensionOfFileName(".hidden"), "");
    EXPECT_EQ(RemoveExtension(".hidden"), "");
    // An empty second part gives an empty result, not "a.".
    EXPECT_EQ(JoinWithDot("a", ""), "");
    EXPECT_EQ(JoinWithDot("a", "b"), "a.b");
    EXPECT_EQ(Quoted("my file"), "\"my file\"");
    EXPECT_EQ(RemoveWhitespace("  a b\tc \n"), "abc");
    // Joins folder, name, a space, the number and the extension.
    EXPECT_EQ(NumberedFileName("/f", "img", "tif", 3), "/f/img 3.tif");
}

TEST(HelperPaths, TimeCodes)
{
    struct { int ms; const char *text; } cases[] = {
        {3723004, "01:02:03.004"}, {360000000, "100:00:00.000"}, {0, "00:00:00.000"}, {-1, ""}};
    for (auto c : cases)
        EXPECT_EQ(TimeCodeText(c.ms), c.text) << c.ms;
}

TEST(HelperFiles, RemoveCountsOnlyRealDeletionsAndNextFreeNameSearches)
{
    QTemporaryDir tmp;
    const QString d = tmp.path();
    touch(d + "/a.tmp");
    touch(d + "/b.tmp");
    touch(d + "/keep.txt");
    testing::internal::CaptureStdout();
    // Files that don't exist are neither counted nor reported. Only real deletions add to the
    // count.
    EXPECT_EQ(RemoveFileList(QDir(d), {"missing.tmp", "nothere"}), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(RemoveFiles(QDir(d), {"*.tmp"}), 2);
    EXPECT_TRUE(FileExists(d + "/keep.txt"));
    // A folder that doesn't exist gives 0, and an empty path can't be removed.
    EXPECT_EQ(RemoveFiles(QDir(d + "/nope"), {"*"}), 0);
    EXPECT_FALSE(RemoveFile(""));

    touch(d + "/clip.mp4");
    touch(d + "/clip 2.mp4");
    // With "clip 2.mp4" present, false gives "clip 2.mp4" and true gives "clip 3.mp4". A path
    // without a slash gives an empty result.
    EXPECT_EQ(NextFreeFileName(d + "/clip.mp4", false), d + "/clip 2.mp4");
    EXPECT_EQ(NextFreeFileName(d + "/clip.mp4", true), d + "/clip 3.mp4");
    EXPECT_EQ(NextFreeFileName("noslash.mp4", true), "");
}

TEST(SaveDialog, NeverReturnsTheProtectedFileUnderAnySpelling)
{
    QTemporaryDir tmp;
    const QString d = tmp.path();
    const QString source = d + "/source video.mp4";
    touch(source);
    touch(d + "/source video 2.mp4");

    QString startedAt;
    QString pick;
    // The handler receives the file dialog instead of a user. It records the file the dialog was
    // opened with, selects pick and accepts.
    GUI::SetModalHandler([&](QDialog &dlg) {
        auto &fd = static_cast<QFileDialog &>(dlg);
        startedAt = fd.selectedFiles().value(0);
        fd.selectFile(pick);
        dlg.done(QDialog::Accepted);
    });
    // Picking the protected source, including under the spelling with "//./", must give the next
    // free number, 3. Any other file comes back unchanged.
    struct { QString pick; QString want; } cases[] = {
        {source, d + "/source video 3.mp4"},
        {d + "//./source video.mp4", d + "/source video 3.mp4"},
        {d + "/other.mp4", d + "/other.mp4"},
    };
    for (auto &c : cases) {
        pick = c.pick;
        EXPECT_EQ(GUI::GetSaveFileName(nullptr, "Save", d + "/source video", "Video (*.mp4)", "mp4", source), c.want)
            << c.pick.toStdString();
        EXPECT_EQ(startedAt, d + "/source video 2.mp4");
    }
    // A rejected dialog gives an empty name. Clearing the handler afterwards keeps later tests
    // from using it.
    GUI::SetModalHandler([](QDialog &dlg) { dlg.reject(); });
    EXPECT_EQ(GUI::GetSaveFileName(nullptr, "Save", d + "/x", "", "mp4", source), "");
    GUI::SetModalHandler(nullptr);
}

TEST(Translate, EmptyPartsGiveEmptyAndUmlautsPassThrough)
{
    // An empty context or empty text gives an empty result. Non-ASCII text passes through
    // unchanged.
    EXPECT_EQ(GUI::TranslateText("", "x"), "");
    EXPECT_EQ(GUI::TranslateText("ctx", ""), "");
    EXPECT_EQ(GUI::TranslateText("HDRSlider", QString::fromUtf8("Größe")), QString::fromUtf8("Größe"));
}
