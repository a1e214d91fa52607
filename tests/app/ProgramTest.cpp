// The real program, started as a process under the test seams.

#include "tests/mainwindow/WriterTestSupport.h"

#include <QtCore/QBuffer>
#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <utility>

namespace {

// A home folder of its own per test, with the runtime folder the single-instance lock lives in.
class Program : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets a fresh temporary home. HOME and the XDG folders point into it, so
        // settings, logs and the instance lock stay inside it.
        ASSERT_TRUE(home.isValid());
        QDir(home.path()).mkpath(QStringLiteral("runtime"));
        // The runtime folder is made owner-only (0700).
        QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        // The offscreen platform lets the program run without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TAVREL_TEST_SHOW_MS"), QStringLiteral("0"));
        env.insert(QStringLiteral("TAVREL_TEST_ANSWERS"), QString());
        // This is removed so the outer environment cannot pick the CPU device;
        // CpuDeviceOnRequestStartsOpenCL sets it itself.
        env.remove(QStringLiteral("TAVREL_OPENCL_CPU"));
    }
    // User files live in <home>/Tavrel/.
    QString userFile(const QString &name) const { return home.filePath(QStringLiteral("Tavrel/") + name); }
    QByteArray startupLog() const
    {
        QFile f(userFile(QStringLiteral("startup.log")));
        // An absent or unreadable log gives an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void start(QProcess &p, const QStringList &args, const QString &program = QStringLiteral(TAVREL_PROGRAM_PATH))
    {
        p.setProcessEnvironment(env);
        p.setProgram(program);
        p.setArguments(args);
        p.start();
        ASSERT_TRUE(p.waitForStarted(10000));
    }
    // Runs to the end; returns the exit code (-1 when it crashed or hung).
    int run(const QStringList &args, QByteArray *out = nullptr, const QString &program = QStringLiteral(TAVREL_PROGRAM_PATH))
    {
        QProcess p;
        start(p, args, program);
        // A run gets two minutes at most; a hung process is killed and reported as -1.
        const bool finished = p.waitForFinished(120000);
        // Output is read before the timeout check, so a hung run still hands back what it printed.
        if (out)
            *out = p.readAllStandardOutput();
        if (!finished) {
            p.kill();
            p.waitForFinished();
            return -1;
        }
        // A crash also counts as -1, so a check for exit code 0 fails on it.
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    // Reads the process's output until it holds needle.
    static bool waitForOutput(QProcess &p, QByteArray &out, const QByteArray &needle)
    {
        while (!out.contains(needle)) {
            // Each wait is capped at 60 seconds; on timeout it returns false and out keeps what
            // was read.
            if (!p.waitForReadyRead(60000))
                return false;
            out += p.readAllStandardOutput();
        }
        return true;
    }
    QTemporaryDir home;
    QProcessEnvironment env;
};

TEST_F(Program, InstallerCallStoresTheLanguageAndTheFamilyFileOnly)
{
    const struct {
        QStringList args;
        const char *locale;  // null: no language file
    } cases[] = {
        {{QStringLiteral("-InitializeAndExit"), QStringLiteral("-Lang_FR")}, "fr_FR"},
        {{QStringLiteral("-InitializeAndExit"), QStringLiteral("-Lang_DE")}, "de_DE"},
        {{QStringLiteral("-InitializeAndExit"), QStringLiteral("-Lang_EN")}, "en_GB"},
        {{QStringLiteral("-InitializeAndExit"), QStringLiteral("-Lang_IT")}, nullptr},
        {{QStringLiteral("-InitializeAndExit")}, nullptr},
    };
    // Both files are removed first, so any file found afterwards was written by this run.
    for (const auto &c : cases) {
        QFile::remove(userFile(QStringLiteral("language.ini")));
        QFile::remove(home.filePath(QStringLiteral("KestrovaData/Tavrel.ini")));
        // FR, DE and EN map to fr_FR, de_DE and en_GB; IT and a call with no language flag write
        // no language file.
        EXPECT_EQ(run(c.args), 0) << c.args.join(' ').toStdString();
        const QString language = userFile(QStringLiteral("language.ini"));
        if (c.locale)
            EXPECT_EQ(QSettings(language, QSettings::IniFormat).value(QStringLiteral("locale")).toString(),
                      QString::fromLatin1(c.locale));
        else
            EXPECT_FALSE(QFile::exists(language)) << c.args.join(' ').toStdString();
        // The family file is written in every case and names the canonical path of the program.
        QSettings family(home.filePath(QStringLiteral("KestrovaData/Tavrel.ini")), QSettings::IniFormat);
        EXPECT_EQ(family.value(QStringLiteral("Version_Family")).toInt(), 17);
        EXPECT_EQ(family.value(QStringLiteral("Version_Build")).toInt(), 3607);
        EXPECT_EQ(family.value(QStringLiteral("Application")).toString(),
                  QFileInfo(QStringLiteral(TAVREL_PROGRAM_PATH)).canonicalFilePath());
        EXPECT_EQ(family.value(QStringLiteral("Display_Name")).toString(), QStringLiteral("tavrel"));
        // An installer call writes no startup log.
        EXPECT_FALSE(QFile::exists(userFile(QStringLiteral("startup.log"))));
    }
}

TEST_F(Program, FullStartLogsEveryStepAndEndsCleanly)
{
    // With TAVREL_TEST_QUIT_MS set, the run ends by itself; tests that leave it unset kill the
    // program instead.
    env.insert(QStringLiteral("TAVREL_TEST_QUIT_MS"), QStringLiteral("0"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    QByteArray out;
    // -InitializeAndExit beside a file still runs the whole start, as the lines below show. Argc 3
    // counts the program name as well.
    ASSERT_EQ(run({QStringLiteral("x.tif"), QStringLiteral("-InitializeAndExit")}, &out), 0) << out.toStdString();
    const QByteArray log = startupLog();
    // Many entries are prefixes, because the values after them vary from run to run.
    const char *lines[] = {"Programm-ID: TAVREL_1_3_", "Programm-Version: 1.14.3607\n", "Selected Locale: de_DE\n",
                           "Setting IdealThreadCount: ", "Checking availability of calculation methods\n",
                           "OpenCLCheck.exe = ", "siErrorFlag: ", "OpenCL initialisation finished\n",
                           "Argc: 3 Argv: x.tif -InitializeAndExit\n", "Starting...\n",
                           "_____________________________________________________________\n"};
    for (const char *line : lines)
        EXPECT_TRUE(log.contains(line)) << line << "\n" << log.toStdString();
    // The startup time goes to standard output, not to the log.
    EXPECT_FALSE(log.contains("Startup-Time"));
    EXPECT_TRUE(out.contains("Startup-Time: ")) << out.toStdString();
    // German settings must not turn the decimal point of the log into a comma.
    const qsizetype at = log.indexOf("CPU -> possible maximum picture size: ");
    ASSERT_GE(at, 0);
    // The checked text runs from the label to the end of its line.
    const QByteArray size = log.mid(at, log.indexOf('\n', at) - at);
    EXPECT_TRUE(size.contains('.') && !size.contains(',')) << size.toStdString();
    EXPECT_EQ(QSettings(userFile(QStringLiteral("language.ini")), QSettings::IniFormat)
                  .value(QStringLiteral("locale")).toString(), QStringLiteral("de_DE"));
}

TEST_F(Program, MainWindowStepsAppearInTheStartupLogInOrder)
{
    env.insert(QStringLiteral("TAVREL_TEST_QUIT_MS"), QStringLiteral("0"));
    QByteArray out;
    ASSERT_EQ(run({QStringLiteral("x.tif"), QStringLiteral("-InitializeAndExit")}, &out), 0) << out.toStdString();
    const QByteArray log = startupLog();
    // Every step line of the window's construction, in order; the settings comparison comes between.
    const char *steps[] = {" ms - Create MovieHandling\n", " ms - LoadAllProductSeriesIniInformation\n",
                           " ms - LoadAllLinkIniInformation\n", " ms - AddonLoadAllInformation\n",
                           "Start at Difference  : 0\n", " ms - Create m_pHDRStatistic\n",
                           " ms - setStyleSheetFromCSS\n", " ms - createOptionsWindow\n", " ms - createToolBars\n",
                           " ms - createExposureDock\n", " ms - createHDROperatorDock\n", " ms - createExifDock\n",
                           " ms - createHistogramDock\n", " ms - createPostProcessingDock\n",
                           " ms - createPresetDock\n", " ms - createStartScreen\n", " ms - createInfoDock\n",
                           " ms - createInfoDockStart\n", " ms - createRAWDevelopmentWindow\n",
                           " ms - createAboutWindow\n", " ms - createShortcutWindow\n", " ms - createTMStyleWindow\n",
                           " ms - createGrainDefaulWindow\n", " ms - createGradientWindow\n",
                           " ms - createStyleSelectWindow\n", " ms - createPanoramaWindow\n",
                           " ms - createAlgorithmBrowserWindow\n", " ms - createGeometyPainterWindow\n",
                           " ms - createStencilPainterWindow\n", " ms - createSequencePlayerWindow\n",
                           " ms - createCompareDock\n", " ms - createTimelineDock\n", " ms - createRAWModule\n",
                           " ms - createTextureSelector\n", " ms - createStatisticWindow\n",
                           " ms - createBenchmarkWindow\n", " ms - createCropWindow\n", " ms - createBatchWindow\n",
                           " ms - createPresetCombineWindow\n", " ms - createVideoDock\n",
                           " ms - createImagePreview\n", " ms - createShortCuts\n", " ms - MainWindow Init\n"};
    // Each search starts at the previous match, so a step logged before its predecessor fails the
    // ASSERT.
    qsizetype from = 0;
    for (const char *step : steps) {
        const qsizetype at = log.indexOf(step, from);
        ASSERT_GE(at, from) << step << "\n" << log.toStdString();
        from = at;
    }
    // No download starts during this run.
    EXPECT_FALSE(log.contains("Starting Download: "));
}

TEST_F(Program, ScreenSizeReachesTheEngine)
{
    env.insert(QStringLiteral("TAVREL_TEST_QUIT_MS"), QStringLiteral("0"));
    for (const char *size : {"1920x1080", "3839x2160", "3840x2160"}) {
        // The offscreen platform reads the screen size from a JSON config file, one per size.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=%1/screen_%2.json")
                                                          .arg(QStringLiteral(TAVREL_SCREENS_DIR), QLatin1String(size)));
        ASSERT_EQ(run({}), 0) << size;
        // "1920x1080" becomes "1920 x 1080" in the expected line. 3839 and 3840 are one pixel
        // apart, and both must reach the log unchanged.
        const QByteArray expected = "Setting Screen Resolution: " + QByteArray(size).replace('x', " x ") + "\n";
        EXPECT_TRUE(startupLog().contains(expected)) << size << "\n" << startupLog().toStdString();
    }
}

TEST_F(Program, SystemLocaleChoosesTheLanguage)
{
    env.insert(QStringLiteral("TAVREL_TEST_QUIT_MS"), QStringLiteral("0"));
    const struct {
        const char *lang;
        const char *expected;
    } cases[] = {{"de_AT.UTF-8", "de_DE"}, {"nl_NL.UTF-8", "en_GB"}, {"fr_CH.UTF-8", "fr_FR"}};
    for (const auto &c : cases) {
        // The language file is removed each time, so the locale is chosen from the system
        // settings.
        QFile::remove(userFile(QStringLiteral("language.ini")));
        env.insert(QStringLiteral("LANG"), QString::fromLatin1(c.lang));
        env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(c.lang));
        ASSERT_EQ(run({}), 0) << c.lang;
        EXPECT_EQ(QSettings(userFile(QStringLiteral("language.ini")), QSettings::IniFormat)
                      .value(QStringLiteral("locale")).toString(), QString::fromLatin1(c.expected)) << c.lang;
    }
}

TEST_F(Program, SecondStartHandsItsCommandLineOverAndEnds)
{
    QProcess first;
    start(first, {});
    QByteArray firstOut;
    // "Startup-Time: " on the output marks the first instance as up.
    ASSERT_TRUE(waitForOutput(first, firstOut, "Startup-Time: ")) << firstOut.toStdString();

    // The running instance's log stays; each second start adds its four lines.
    QByteArray expected = startupLog();
    ASSERT_TRUE(expected.startsWith("Programm-ID: ") && expected.contains("Starting...\n")) << expected.toStdString();
    // "Programm-ID: " is 13 characters long, so the key is the 19 characters after it; each second
    // start must log the same key.
    const QByteArray key = expected.mid(13, 19);
    // The cases are a non-ASCII path with an option, an empty argument list (which sends an empty
    // message), and two single paths.
    const QStringList messages[] = {{QStringLiteral("/tmp/Straße/bild ä.tif"), QStringLiteral("-x")}, {},
                                    {QStringLiteral("a.tif")}, {QStringLiteral("b.tif")}};
    for (const QStringList &args : messages) {
        QByteArray out;
        EXPECT_EQ(run(args, &out), 0);
        // Each second start appends exactly four lines: id, version, the notice and the message,
        // with its arguments joined by spaces.
        expected += "Programm-ID: " + key + "\nProgramm-Version: 1.14.3607\n"
                    "Application already running: terminating\nSendMessage: " +
                    args.join(QLatin1Char(' ')).toUtf8() + "\n";
        // The whole log is compared, so any other line written by a second start fails the check.
        EXPECT_EQ(startupLog(), expected);
    }
    // out accumulates across waits, so earlier messages stay searchable while later ones are
    // awaited.
    for (const QStringList &args : messages)
        EXPECT_TRUE(waitForOutput(first, firstOut, "Message received: " + args.join(QLatin1Char(' ')).toUtf8() + "\n"))
            << firstOut.toStdString();
    // In the order they were sent.
    EXPECT_LT(firstOut.indexOf("Message received: a.tif\n"), firstOut.indexOf("Message received: b.tif\n"));
    // The first instance keeps running, so it is killed.
    first.kill();
    first.waitForFinished();
}

// The program opens the path it is started with, and the path a second start hands over, also
// when that start names it relative to its own folder.
TEST_F(Program, StartPathLoadsAndASecondStartHandsItsPathOver)
{
    env.insert(QStringLiteral("TAVREL_TEST_LOG_TITLE"), QStringLiteral("1"));
    QDir().mkpath(home.filePath(QStringLiteral("Bilder")));
    const auto picture = [this](const QString &name) {
        const QString path = home.filePath(QStringLiteral("Bilder/") + name);
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(QColor(40, 80, 120));
        EXPECT_TRUE(image.save(path, "JPG"));
        return path;
    };
    const QString first = picture(QStringLiteral("Erstes Bild.jpg"));
    const QString second = picture(QStringLiteral("zweites.jpg"));

    QProcess program;
    start(program, {first});
    QByteArray out;
    ASSERT_TRUE(waitForOutput(program, out, "Startup-Time: ")) << out.toStdString();
    ASSERT_TRUE(waitForOutput(program, out, " - " + first.toUtf8() + "\n")) << out.toStdString();

    // Started in the picture's folder with its bare name: the running instance has another
    // current folder.
    QProcess other;
    // The second start is given a bare file name in the picture's folder, yet the expected line
    // holds the absolute path.
    other.setWorkingDirectory(QFileInfo(second).absolutePath());
    start(other, {QFileInfo(second).fileName()});
    EXPECT_TRUE(other.waitForFinished(120000));
    EXPECT_EQ(other.exitCode(), 0);
    EXPECT_TRUE(waitForOutput(program, out, "Window title: ")) << out.toStdString();
    EXPECT_TRUE(waitForOutput(program, out, " - " + second.toUtf8() + "\n")) << out.toStdString();
    program.kill();
    program.waitForFinished();
}

// A file refused on the command line is reported in the progress window, whose log reaches the
// output through the answering seam; the program lives on and ends cleanly. A FIFO does not
// block it, and a file that passes the check but does not decode gets the loader's own message.
TEST_F(Program, RefusedFileOnTheCommandLineShowsItsMessage)
{
    env.insert(QStringLiteral("TAVREL_TEST_QUIT_MS"), QStringLiteral("0"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    QDir().mkpath(home.filePath(QStringLiteral("Bilder")));
    const auto write = [this](const QString &name, const QByteArray &bytes) {
        QFile f(home.filePath(QStringLiteral("Bilder/") + name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    const QString fifo = home.filePath(QStringLiteral("Bilder/wartet.jpg"));
    // A FIFO with mode 0600 is created, and nothing writes to it during the run.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A whole PNG header over an image stream that is no zlib stream.
    QByteArray broken;
    {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(QColor(1, 2, 3));
        QBuffer buffer(&broken);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // The header and chunk names stay intact. The two bytes right after "IDAT" begin the
        // compressed data, and 0xff 0xff there is not a valid zlib header.
        const qsizetype idat = broken.indexOf("IDAT");
        ASSERT_GT(idat, 0);
        broken[idat + 4] = char(0xff);
        broken[idat + 5] = char(0xff);
    }
    const struct {
        QString path;
        const char *message;
    } cases[] = {
        {write(QStringLiteral("notiz.jpg"), "kein Bild"), "Datei ist kein Bild"},
        {fifo, "Datei ist kein Bild"},
        {home.filePath(QStringLiteral("Bilder/fehlt.tif")), "Datei ist kein Bild"},
        {write(QStringLiteral("kaputt.png"), broken), "Datei konnte nicht geladen werden."},
    };
    // The text file, the FIFO and the missing file fail the check with the same message; the
    // broken PNG passes the check and fails in the loader.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QByteArray out;
        // The program still ends with exit code 0 after the refusal.
        ASSERT_EQ(run({c.path}, &out), 0) << out.toStdString();
        const qsizetype at = out.indexOf("Progress window: ");
        ASSERT_GE(at, 0) << out.toStdString();
        const QByteArray line = out.mid(at, out.indexOf('\n', at) - at);
        EXPECT_TRUE(line.contains(QByteArray(c.message))) << line.toStdString();
        // The progress line also names the refused file.
        EXPECT_TRUE(line.contains(QFileInfo(c.path).fileName().toUtf8())) << line.toStdString();
    }
}

// A photographer's first session: "Bilder öffnen..." opens a JPEG through the file dialog,
// "Ergebnisbild speichern..." writes the result as a 16-bit TIFF whose pixels are those shown.
TEST_F(Program, OpensAPictureAndSavesTheShownResultThroughTheFileMenu)
{
    const QString picture = home.filePath(QStringLiteral("Bilder/Strand.jpg"));
    QDir().mkpath(QFileInfo(picture).path());
    {
        // A gradient shows up any mix-up of pixels or channels. For example, pixel (10, 5) is (60,
        // 70, 130).
        QImage image(64, 48, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixelColor(x, y, QColor(30 + 3 * x, 50 + 4 * y, 140 - x));
        ASSERT_TRUE(image.save(picture, "JPG"));
    }
    const QString result = home.filePath(QStringLiteral("Ergebnisse/Strand.tiff"));
    const QString shown = home.filePath(QStringLiteral("shown.png"));
    QDir().mkpath(QFileInfo(result).path());
    env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    // The last answer declines saving the unsaved document when the test quit closes the window.
    env.insert(QStringLiteral("TAVREL_TEST_ANSWERS"), picture + QLatin1Char(';') + result + QStringLiteral(";Nein"));
    // The menu entries are triggered in order by their German text, matching the German locale set
    // above.
    env.insert(QStringLiteral("TAVREL_TEST_TRIGGER"), QStringLiteral("Bilder öffnen...;Ergebnisbild speichern..."));
    // The image shown on screen is written to this path for comparison.
    env.insert(QStringLiteral("TAVREL_TEST_SHOWN_IMAGE"), shown);
    env.insert(QStringLiteral("TAVREL_TEST_QUIT_MS"), QStringLiteral("0"));
    QProcess program;
    start(program, {});
    ASSERT_TRUE(program.waitForFinished(120000));
    const QByteArray out = program.readAllStandardOutput();
    const QByteArray err = program.readAllStandardError();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << err.toStdString();
    EXPECT_TRUE(out.contains("Menu entry triggered: Bilder öffnen...\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("Menu entry triggered: Ergebnisbild speichern...\n")) << out.toStdString();
    // Every dialog found an answer.
    EXPECT_FALSE(err.contains("Unanswered dialog")) << err.toStdString();

    const writertest::Bitmap written(result);
    ASSERT_NE(written.bitmap, nullptr) << err.toStdString();
    // FIT_RGB16 means three 16-bit channels per pixel.
    EXPECT_EQ(FreeImage_GetImageType(written.bitmap), FIT_RGB16);
    const QImage view(shown);
    ASSERT_FALSE(view.isNull());
    // The loader brings small pictures up to its least size; the file has the size shown.
    ASSERT_EQ(QSize(written.width(), written.height()), view.size());
    ASSERT_GE(view.width(), 64);
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x) {
            const QRgb s = view.pixel(x, y);
            const int expected[3] = {qRed(s), qGreen(s), qBlue(s)};
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(int(written.at(x, y, c)) >> 8, expected[c]) << x << "," << y << " channel " << c;
        }
}

TEST_F(Program, StartAfterAKilledInstanceBecomesTheFirst)
{
    QProcess first;
    start(first, {});
    QByteArray firstOut;
    ASSERT_TRUE(waitForOutput(first, firstOut, "Startup-Time: "));
    ::kill(pid_t(first.processId()), SIGKILL);
    first.waitForFinished();

    env.insert(QStringLiteral("TAVREL_TEST_QUIT_MS"), QStringLiteral("0"));
    QByteArray out;
    EXPECT_EQ(run({QStringLiteral("c.tif")}, &out), 0);
    EXPECT_TRUE(startupLog().contains("Starting...")) << startupLog().toStdString();
    // The new start must not hand over to the dead instance.
    EXPECT_FALSE(startupLog().contains("already running"));
}

TEST_F(Program, MissingProbeForcesTheCPU)
{
    // The program alone in a folder of its own (with the system presets it cannot start without),
    // with no probe on the path either.
    QTemporaryDir folder;
    // The copied program has no probe beside it.
    const QString program = folder.filePath(QStringLiteral("tavrel"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVREL_PROGRAM_PATH), program));
    QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
    QDir(folder.path()).mkpath(QStringLiteral("settings"));
    const QDir presets(QStringLiteral(TAVREL_PROGRAM_DIR "/settings"));
    for (const QString &name : presets.entryList({QStringLiteral("tavrelpp_v3_*.ini")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(presets.filePath(name), folder.filePath(QStringLiteral("settings/") + name)));
    // PATH holds only the program's own folder, so no probe is found there either.
    env.insert(QStringLiteral("PATH"), folder.path());
    env.insert(QStringLiteral("TAVREL_TEST_QUIT_MS"), QStringLiteral("0"));
    ASSERT_EQ(run({}, nullptr, program), 0);
    const QByteArray log = startupLog();
    // When the probe cannot run, its result is logged as "-" and the error flag as -1.
    EXPECT_TRUE(log.contains("OpenCLCheck.exe = -")) << log.toStdString();
    EXPECT_TRUE(log.contains("siErrorFlag: -1\n"));
    EXPECT_TRUE(log.contains("OpenCL init failed\n"));
    EXPECT_FALSE(log.contains("OpenCL init successful"));
    // Without OpenCL, no kernel timing file is written.
    EXPECT_FALSE(QFile::exists(userFile(QStringLiteral("kernel.ini"))));  // no kernel timing
}

// Without the system presets beside it the program says so and ends with -1, before it reads an
// add-on or user preset.
TEST_F(Program, WithoutSystemPresetsTheStartEndsWithMinusOne)
{
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("tavrel"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVREL_PROGRAM_PATH), program));
    QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
    QDir(folder.path()).mkpath(QStringLiteral("settings"));
    QDir(home.path()).mkpath(QStringLiteral("Tavrel"));
    // A user preset in the home folder; the log must show that it is never read.
    QFile user(userFile(QStringLiteral("tavrelpp_vu_mine.ini")));
    ASSERT_TRUE(user.open(QIODevice::WriteOnly));
    user.write("[General]\nCategory=user\nDisplayName=Meins\n");
    user.close();
    env.insert(QStringLiteral("TAVREL_TEST_QUIT_MS"), QStringLiteral("0"));
    // "OK" answers the error box; an empty answer list leaves the box unanswered.
    for (const char *answers : {"OK", ""}) {
        SCOPED_TRACE(answers);
        env.insert(QStringLiteral("TAVREL_TEST_ANSWERS"), QString::fromLatin1(answers));
        QProcess p;
        start(p, {}, program);
        ASSERT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        // The process exit status keeps the low 8 bits, so -1 arrives as 255.
        EXPECT_EQ(p.exitCode(), 255);  // -1
        const QByteArray errors = p.readAllStandardError();
        // Unanswered, the script reports the box.
        EXPECT_EQ(errors.contains("Unanswered dialog: Critical error: No post-processing presets found!"),
                  *answers == 0)
            << errors.toStdString();
        const QByteArray log = startupLog();
        // Only the system preset folder is searched before the start ends.
        EXPECT_TRUE(log.contains(" ms - System getPresetsFromFolder")) << log.toStdString();
        EXPECT_FALSE(log.contains("User getPresetsFromFolder"));
        EXPECT_FALSE(log.contains("Starting..."));
    }
}

TEST_F(Program, CpuDeviceOnRequestStartsOpenCL)
{
    env.insert(QStringLiteral("TAVREL_OPENCL_CPU"), QStringLiteral("1"));
    env.insert(QStringLiteral("TAVREL_TEST_QUIT_MS"), QStringLiteral("0"));
    ASSERT_EQ(run({}), 0);
    const QByteArray log = startupLog();
    // A probe result other than 0 means there is no OpenCL runtime here, so the test is skipped.
    if (log.contains("OpenCLCheck.exe = ") && !log.contains("OpenCLCheck.exe = 0"))
        GTEST_SKIP() << "no OpenCL runtime here";
    EXPECT_TRUE(log.contains("siErrorFlag: 0\n")) << log.toStdString();
    EXPECT_TRUE(log.contains("OpenCL init successful\n"));
}

// The start script without any display: one line that says how to run offscreen, before it
// installs or builds anything.
TEST_F(Program, StartScriptWithoutADisplaySaysSoInOneLine)
{
    // With no display variables left, the script has no display to use.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    const QString buildDir = home.filePath(QStringLiteral("nobuild"));
    // BUILD_DIR points to a folder that must still not exist afterwards, which proves nothing was
    // built.
    env.insert(QStringLiteral("BUILD_DIR"), buildDir);
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The script is run through bash with the same environment.
    start(p, {QStringLiteral(TAVREL_SOURCE_DIR "/run.sh")}, QStringLiteral("/bin/bash"));
    ASSERT_TRUE(p.waitForFinished(60000));
    const QByteArray out = p.readAll();
    EXPECT_NE(p.exitCode(), 0);
    // The merged output must be exactly one line.
    EXPECT_EQ(out.count('\n'), 1) << out.toStdString();
    EXPECT_TRUE(out.contains("QT_QPA_PLATFORM=offscreen")) << out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(buildDir));
}

// A 1920 x 1080 screen at a scale factor of 2 offers 960 x 540: the window opens inside it, on a
// fresh installation and with the layout a run at scale 1 stored.
TEST_F(Program, WindowOpensInsideAScaledScreen)
{
    // Reads window/geometry in the Qt 4.0 stream format: a leading number, major and minor
    // versions, then the frame rectangle. Any other leading number gives a null rectangle.
    const auto storedFrame = [this] {
        const QByteArray geometry = QSettings(userFile(QStringLiteral("window.ini")), QSettings::IniFormat)
                                        .value(QStringLiteral("window/geometry"))
                                        .toByteArray();
        QDataStream stream(geometry);
        stream.setVersion(QDataStream::Qt_4_0);
        quint32 magic = 0;
        quint16 major = 0, minor = 0;
        QRect frame;
        stream >> magic >> major >> minor >> frame;
        return magic == 0x1D9D0CB ? frame : QRect();
    };
    env.insert(QStringLiteral("TAVREL_TEST_QUIT_MS"), QStringLiteral("0"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"),
               QStringLiteral("offscreen:configfile=%1/screen_1920x1080.json").arg(QStringLiteral(TAVREL_SCREENS_DIR)));
    // The first run, at scale 1, stores the layout for the large screen.
    ASSERT_EQ(run({}), 0);  // scale 1: the stored layout of a large screen
    ASSERT_FALSE(storedFrame().isNull());
    for (const bool fresh : {false, true}) {
        SCOPED_TRACE(fresh ? "fresh" : "stored at scale 1");
        if (fresh)
            QFile::remove(userFile(QStringLiteral("window.ini")));
        QProcessEnvironment scaled = env;
        scaled.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        // start always uses env, so the scaled copy is swapped in for one run and swapped back
        // afterwards.
        std::swap(env, scaled);
        EXPECT_EQ(run({}), 0);
        std::swap(env, scaled);
        const QRect frame = storedFrame();
        // The frame must lie inside 960 x 540, which is 1920 x 1080 divided by the scale factor of
        // 2.
        EXPECT_TRUE(QRect(0, 0, 960, 540).contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    }
}

} // namespace
