/*
 * Tests the startup helpers of the program shell: the link page opened on the first starts with
 * its per-user counter, the text built from command-line arguments, the single-instance key, the
 * startup log redirection and the FreeImage message printer. The helpers read a relative
 * "settings" folder. Tests that depend on it make a temporary folder current and restore the
 * previous one at the end. Browser opening is caught by a handler object registered for "https",
 * so no real browser is started. Stdout is captured where a test must tell console output apart
 * from the log file.
 */
#include "app/shell/Startup.h"

#include "gui/HelperServices.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QDesktopServices>
#include <gtest/gtest.h>

#include <iostream>

namespace {

// Records the addresses the program asks the browser to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Every URL handed to the handler, in call order; the test compares its size after each start.
    QList<QUrl> opened;
public slots:
    // QDesktopServices::setUrlHandler calls the slot by its name string "open", so renaming it
    // would stop the recording.
    void open(const QUrl &url) { opened << url; }
};

TEST(StartupParts, LinkPageOpensOnTheFirstTwoStartsWhileTheCounterGrows)
{
    QTemporaryDir program;
    QDir(program.path()).mkpath(QStringLiteral("settings"));
    {
        // The inner scope ends the QSettings object so the value is written to the ini file before
        // the startup helper reads it.
        QSettings link(program.filePath(QStringLiteral("settings/link_tavrel.ini")), QSettings::IniFormat);
        link.setValue(QStringLiteral("openbrowserpage"), QStringLiteral("https://example.invalid/willkommen"));
    }
    const QString previous = QDir::currentPath();
    // The helper finds settings/link_tavrel.ini relative to the working folder, so the temporary
    // folder must be current.
    QDir::setCurrent(program.path());
    QDir().mkpath(Helper::PerUserFolder());
    // Removing oem.ini resets the per-user start counter, so the expected counts begin at the
    // first start.
    QFile::remove(Helper::PerUserFolder() + QStringLiteral("oem.ini"));
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");

    // Cumulative opens after each of four starts: the page opens on starts one and two, then the
    // count stays at 2.
    const int expectedOpens[] = {1, 2, 2, 2};
    for (int start = 0; start < 4; ++start) {
        MP_OpenLinkPageOfFirstStarts();
        EXPECT_EQ(recorder.opened.size(), expectedOpens[start]) << "start " << start + 1;
    }
    // The "loaded" counter counts all four calls, including the two that opened nothing.
    EXPECT_EQ(QSettings(Helper::PerUserFolder() + QStringLiteral("oem.ini"), QSettings::IniFormat)
                  .value(QStringLiteral("loaded"))
                  .toUInt(),
              4u);

    // The handler is unset before the recorder is destroyed, and the working folder is restored
    // for later tests.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDir::setCurrent(previous);
}

TEST(StartupParts, LinkPageWithoutAddressOrFileCountsNothing)
{
    QTemporaryDir program;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(program.path());
    QFile::remove(Helper::PerUserFolder() + QStringLiteral("oem.ini"));
    MP_OpenLinkPageOfFirstStarts();  // no settings file
    QDir(program.path()).mkpath(QStringLiteral("settings"));
    QFile link(program.filePath(QStringLiteral("settings/link_tavrel.ini")));
    ASSERT_TRUE(link.open(QIODevice::WriteOnly));
    link.write("[General]\nother=1\n");
    link.close();
    MP_OpenLinkPageOfFirstStarts();  // no address
    // Neither a missing settings file nor one without "openbrowserpage" creates oem.ini, so no
    // counting starts.
    EXPECT_FALSE(QFile::exists(Helper::PerUserFolder() + QStringLiteral("oem.ini")));
    QDir::setCurrent(previous);
}

TEST(StartupParts, ArgumentTextAndKey)
{
    // The first argument, the program itself, is dropped; with no others the text is empty.
    EXPECT_EQ(MP_ArgumentText({QStringLiteral("tavrel")}), QString());
    // The remaining arguments are joined with single spaces and no quoting, even when one contains
    // a space or a non-ASCII letter.
    EXPECT_EQ(MP_ArgumentText({QStringLiteral("tavrel"), QStringLiteral("a b.tif"), QStringLiteral("Straße")}),
              QStringLiteral("a b.tif Straße"));
    // A path relative to the folder of this start names the same file for a running instance.
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("Bilder"));
    QFile photo(folder.filePath(QStringLiteral("Bilder/foto 1.jpg")));
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    photo.close();
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    // Existing files and folders become absolute paths; the option and the missing file pass
    // unchanged.
    const QString resolved = MP_ArgumentText({QStringLiteral("tavrel"), QStringLiteral("-rawdevelopment"),
                                              QStringLiteral("Bilder/foto 1.jpg"), QStringLiteral("fehlt.jpg"),
                                              QStringLiteral("Bilder")});
    QDir::setCurrent(previous);
    // canonicalPath resolves links in the temporary path, so the expected text matches the form
    // the helper returns.
    const QString absolute = QDir(folder.path()).canonicalPath();
    EXPECT_EQ(resolved, QStringLiteral("-rawdevelopment ") + absolute + QStringLiteral("/Bilder/foto 1.jpg fehlt.jpg ") +
                            absolute + QStringLiteral("/Bilder"));

    const QString key = MP_SingleInstanceKey();
    EXPECT_TRUE(key.startsWith(QStringLiteral("TAVREL_1_3_")));
    // 11 is the length of the fixed prefix; the rest must be exactly eight digits or uppercase
    // letters A to F.
    const QString tag = key.mid(11);
    EXPECT_EQ(tag.size(), 8);
    for (QChar c : tag)
        EXPECT_TRUE(c.isDigit() || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))) << key.toStdString();
    EXPECT_TRUE(MP_OperatingSystemText().endsWith(QLatin1Char(')')));
}

TEST(StartupParts, StartupLogTakesOnlyTheStreamAndIsTruncated)
{
    QDir().mkpath(Helper::PerUserFolder());
    const QString log = Helper::PerUserFolder() + QStringLiteral("startup.log");
    {
        QFile old(log);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("from the last start\n");
    }
    // Capturing stdout shows which lines stay on the console and which go only to the log.
    testing::internal::CaptureStdout();
    // Redirecting truncates startup.log, so the line from the last start must be gone afterwards.
    ASSERT_TRUE(redirectStartupLog());
    std::cout << "Programm-ID: x " << 2.5 << std::endl;
    printf("engine line\n");
    // The flush pushes the printf line out before the redirection ends; printf output is expected
    // on the console, never in the log.
    fflush(stdout);
    restoreStartupLog();
    std::cout << "after" << std::endl;
    const std::string out = testing::internal::GetCapturedStdout();
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArrayLiteral("Programm-ID: x 2.5\n"));
    EXPECT_NE(out.find("engine line"), std::string::npos);
    EXPECT_NE(out.find("after"), std::string::npos);
    EXPECT_EQ(out.find("Programm-ID"), std::string::npos);
}

TEST(StartupParts, FreeImageMessageIsPrintedAsText)
{
    testing::internal::CaptureStdout();
    // The message text is printed verbatim, never used as a format, so "%s" and "%n" appear
    // literally.
    freeImageOutputMessage(-1, "100% %s %n broken");
    // A known format code adds a "JPEG Format" line before the message; -1 adds none.
    freeImageOutputMessage(2 /* JPEG */, "bad marker");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "\n*** 100% %s %n broken\n ***\n\n*** JPEG Format\nbad marker\n ***\n");
}

} // namespace

#include "StartupPartsTest.moc"
