/*
 * Tests registering a desktop file type: writing an icon, a desktop entry and a MIME package,
 * leaving them untouched on a second registration, quoting the Exec path, giving way to a MIME
 * type that already owns the glob, and stopping when the data folder cannot be made. SetUp points
 * XDG_DATA_HOME at a new temporary folder before each test, so every registration lands there.
 * Tests that need a QMimeDatabase to see packages written during the test run a copy of this test
 * binary as a child process. The child is chosen with a gtest filter and recognised by an
 * environment variable.
 */
#include "platform/DesktopFileType.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every test registers this same type. The program path holds a space, so the Exec line must quote
// it. The icon bytes are compared back byte for byte after writing.
Platform::DesktopFileType projectType()
{
    Platform::DesktopFileType type;
    type.mimeType = QStringLiteral("application/x-tavrel-project");
    type.comment = QStringLiteral("Tavrel Kestrova Projektdatei");
    type.glob = QStringLiteral("*.tavrelProject");
    type.programPath = QStringLiteral("/opt/tav rel/bin/tavrel");
    // The length is given explicitly, so exactly these 14 bytes are the icon content.
    type.iconPng = QByteArray("\x89PNG fake icon", 14);
    return type;
}

// A file that cannot be opened gives an empty string, so a missing file shows up as a content
// mismatch rather than a crash.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class DesktopFileTypeTest : public ::testing::Test {
protected:
    // The ASSERT stops the test if no temporary folder could be made. The environment variable is
    // set again in each test's SetUp, so each test reads its own folder.
    void SetUp() override
    {
        ASSERT_TRUE(dataDir.isValid());
        dataHome = dataDir.path() + QStringLiteral("/share");
        qputenv("XDG_DATA_HOME", dataHome.toUtf8());
    }
    // All expected paths sit under dataHome. The icon and package names are the MIME type with '/'
    // replaced by '-', e.g. application/x-tavrel-project becomes application-x-tavrel-project.
    QString iconPath() const { return dataHome + "/icons/hicolor/48x48/mimetypes/application-x-tavrel-project.png"; }
    QString entryPath() const { return dataHome + "/applications/tavrel.desktop"; }
    QString packagePath() const { return dataHome + "/mime/packages/application-x-tavrel-project.xml"; }

    // Removing the temporary folder at the end of the test deletes everything the registration
    // wrote.
    QTemporaryDir dataDir;
    QString dataHome;
};

// The MIME database is read once per process: tests that depend on what it finds run again in a
// child process of their own. Returns true in the parent, which only checks the child's outcome.
bool ranInChild(const char *test)
{
    // In the child the variable is set, so it returns false and the child runs the test body
    // itself instead of starting another child.
    if (qEnvironmentVariableIsSet("MP_DESKTOP_TYPE_RERUN"))
        return false;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MP_DESKTOP_TYPE_RERUN", "1");
    child.setProcessEnvironment(env);
    // /proc/self/exe is this test binary. The filter runs only the named test of this fixture, and
    // the child's own SetUp gives it a fresh data folder.
    child.start(QFileInfo("/proc/self/exe").canonicalFilePath(),
                {QStringLiteral("--gtest_filter=DesktopFileTypeTest.") + QLatin1String(test)});
    // Returns true even when the child failed, because these expectations already report the
    // failure, with the child's output attached.
    EXPECT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().constData();
    return true;
}

} // namespace

// The first call writes icon, entry and package in that order. The second call with the same type
// writes nothing and runs no tools, which the unchanged modification times confirm.
TEST_F(DesktopFileTypeTest, WritesIconEntryAndPackageOnceOnly)
{
    EXPECT_EQ(Platform::XdgDataHome(), dataHome);
    const auto first = Platform::RegisterDesktopFileType(projectType(), dataHome);
    ASSERT_TRUE(first.ok);
    EXPECT_FALSE(first.mimePackageSkipped);
    EXPECT_EQ(first.written, (QStringList{iconPath(), entryPath(), packagePath()}));

    // Empty parts are skipped, so blank lines and a trailing newline do not count. The remaining
    // lines must match exactly and in this order.
    const QStringList lines = readText(entryPath()).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines, (QStringList{"[Desktop Entry]", "Type=Application", "Name=tavrel",
                                  "Exec=\"/opt/tav rel/bin/tavrel\" %f", "MimeType=application/x-tavrel-project;",
                                  "Icon=application-x-tavrel-project", "Terminal=false", "NoDisplay=true"}));
    const QString package = readText(packagePath());
    EXPECT_TRUE(package.contains("<mime-type type=\"application/x-tavrel-project\">"));
    EXPECT_TRUE(package.contains("<comment>Tavrel Kestrova Projektdatei</comment>"));
    EXPECT_TRUE(package.contains("<glob pattern=\"*.tavrelProject\"/>"));
    QFile icon(iconPath());
    ASSERT_TRUE(icon.open(QIODevice::ReadOnly));
    EXPECT_EQ(icon.readAll(), projectType().iconPng);

    // Taken before the second registration; any rewrite of a file would change its time.
    const QDateTime before[] = {QFileInfo(iconPath()).lastModified(), QFileInfo(entryPath()).lastModified(),
                                QFileInfo(packagePath()).lastModified()};
    const auto second = Platform::RegisterDesktopFileType(projectType(), dataHome);
    EXPECT_TRUE(second.ok);
    EXPECT_TRUE(second.written.isEmpty());
    EXPECT_TRUE(second.toolsRun.isEmpty());
    EXPECT_EQ(QFileInfo(iconPath()).lastModified(), before[0]);
    EXPECT_EQ(QFileInfo(entryPath()).lastModified(), before[1]);
    EXPECT_EQ(QFileInfo(packagePath()).lastModified(), before[2]);

    // Nothing lands in the home folder's own data folder.
    EXPECT_FALSE(QFileInfo::exists(QDir::homePath() + "/.local/share/applications/tavrel.desktop"));
}

TEST_F(DesktopFileTypeTest, ExecArgumentEscapesByTheDesktopEntryRules)
{
    const struct {
        const char *path;
        const char *exec;
    } table[] = {
        {"/usr/bin/tavrel", "\"/usr/bin/tavrel\""},
        {"/a/$HOME/x", "\"/a/\\\\$HOME/x\""},
        {"/a/q\"b", "\"/a/q\\\\\"b\""},
        {"/a/back\\slash", "\"/a/back\\\\\\\\slash\""},
        {"/a/100%/x", "\"/a/100%%/x\""},
        {"/a/`x`", "\"/a/\\\\`x\\\\`\""},
    };
    // Each failure message names the path that produced it.
    for (const auto &row : table)
        EXPECT_EQ(Platform::DesktopExecArgument(QString::fromUtf8(row.path)), QString::fromUtf8(row.exec)) << row.path;
}

// The child writes the other package before it first builds a QMimeDatabase. The ASSERT confirms
// that the database maps the glob to the other type before the registration runs.
TEST_F(DesktopFileTypeTest, ForeignPatternOwnerKeepsThePattern)
{
    if (ranInChild("ForeignPatternOwnerKeepsThePattern"))
        return;
    // The package goes under the same XDG_DATA_HOME the database reads, which is where it is
    // found.
    ASSERT_TRUE(QDir().mkpath(dataHome + "/mime/packages"));
    QFile foreign(dataHome + "/mime/packages/x-other.xml");
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                  "  <mime-type type=\"application/x-other-project\"><comment>Other</comment>"
                  "<glob pattern=\"*.tavrelProject\"/></mime-type>\n</mime-info>\n");
    foreign.close();
    ASSERT_EQ(QMimeDatabase().mimeTypeForFile("x.tavrelProject", QMimeDatabase::MatchExtension).name(),
              "application/x-other-project");

    // The registration still succeeds and writes the entry. It only leaves out its own package, so
    // the other type keeps the glob.
    const auto result = Platform::RegisterDesktopFileType(projectType(), dataHome);
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.mimePackageSkipped);
    EXPECT_TRUE(QFileInfo::exists(entryPath()));
    EXPECT_FALSE(QFileInfo::exists(packagePath()));
}

// The parent of the data folder is a plain file, so no folder can be made under it. failedPath
// names the icon, the first file in the write order, and written stays empty.
TEST_F(DesktopFileTypeTest, UnwritableDataFolderStopsAtTheFirstFile)
{
    // A plain file where a folder is needed fails even for root.
    QFile blocker(dataDir.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString blocked = dataDir.path() + "/file/share";
    const auto result = Platform::RegisterDesktopFileType(projectType(), blocked);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failedPath, blocked + "/icons/hicolor/48x48/mimetypes/application-x-tavrel-project.png");
    EXPECT_TRUE(result.written.isEmpty());
}

// Run as a child: the registered package must be visible to a fresh database.
TEST_F(DesktopFileTypeTest, FreshProcessMapsTheProjectPattern)
{
    // Child branch: XDG_DATA_HOME is replaced by the parent's folder before the database is built,
    // so the child reads what the parent registered. The found name goes to standard output.
    if (qEnvironmentVariableIsSet("MP_DESKTOP_TYPE_CHILD")) {
        qputenv("XDG_DATA_HOME", qgetenv("MP_DESKTOP_TYPE_CHILD"));
        const QString name = QMimeDatabase().mimeTypeForFile("x.tavrelProject", QMimeDatabase::MatchExtension).name();
        std::printf("MIME=%s\n", qPrintable(name));
        return;
    }
    // The parent registers first, then starts the child and looks for the MIME=... line in its
    // output.
    ASSERT_TRUE(Platform::RegisterDesktopFileType(projectType(), dataHome).ok);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MP_DESKTOP_TYPE_CHILD", dataHome);
    child.setProcessEnvironment(env);
    child.start(QFileInfo("/proc/self/exe").canonicalFilePath(),
                {"--gtest_filter=DesktopFileTypeTest.FreshProcessMapsTheProjectPattern"});
    // ASSERT, so a child that never finishes stops the test before its output is read.
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_TRUE(QString::fromUtf8(child.readAllStandardOutput()).contains("MIME=application/x-tavrel-project"));
}
