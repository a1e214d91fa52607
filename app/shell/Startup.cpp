/*
 * Runs the program's whole life from HDRMain: it registers the installation, handles the installer
 * call and passes a second start's command line to the running instance; otherwise it prepares
 * settings, splash screen, engine and OpenCL, shows the main window and runs the event loop.
 * redirectStartupLog and restoreStartupLog share the saved std::cout buffer and the owned log
 * stream at namespace scope. That means std::cout must get its buffer back before the stream is
 * deleted, which restoreStartupLog does in that order. The OpenCL probe process is started early
 * and read only at MP_ChooseCalcMethods, so other start-up work overlaps it. Shut-down releases
 * engine, options, OpenCL and global state before destroying the window, splash and application
 * objects.
 */
#include "app/shell/Startup.h"

#include "app/shell/HDRApplication.h"
#include "app/shell/TestSeams.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Startup.h"
#include "engine/core/OpenCLManager.h"
#include "engine/core/OpenCLStartup.h"
#include "engine/ui/HDRProgressWindow.h"
#include "gui/GlobalState.h"
#include "gui/HelperServices.h"
#include "gui/ShellServices.h"
#include "mainwindow/FileTypeRegistration.h"
#include "mainwindow/HDRMainWindow.h"
#include "platform/WholeFile.h"
#include "postprocessing/PPCatalogue.h"

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QSysInfo>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtWidgets/QSplashScreen>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

namespace {

// Base name of the registration file in the shared folder, used as "<name>.ini".
const char *const kProductFolder = "Tavrel";
// Printed between the blocks of the start-up log.
const char *const kSeparator = "_____________________________________________________________";

// std::cout's own buffer while it writes into the log; null when not redirected, so
// restoreStartupLog gives a buffer back only after a successful redirect.
std::streambuf *g_pSavedCoutBuffer = nullptr;
// Owned by this file: deleted by restoreStartupLog and when opening fails.
std::ofstream *g_pStartupLog = nullptr;

// Joins the home path and relative with '/', e.g. "a" gives "<home>/a".
QString homeFile(const QString &relative) { return QDir::homePath() + QLatin1Char('/') + relative; }

} // namespace

QString MP_SingleInstanceKey()
{
    // Built from fixed values only, so every start of this build names the same instance lock.
    return QStringLiteral("TAVREL_%1_%2_%3").arg(1).arg(3).arg(QStringLiteral("7E3A91C4"));
}

QString MP_VersionText() { return QStringLiteral("1.14.3607"); }

void writeFamilyRegistration()
{
    const QString folder = homeFile(QStringLiteral("KestrovaData"));
    // The shared folder is made first, since the settings file cannot be written into a missing
    // folder; a failed write is only reported on stderr and start-up goes on.
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + QLatin1String(kProductFolder) + QStringLiteral(".ini");
    // The program is known by its canonical path; its folder also holds the probe and test tools.
    const QString application = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    const bool written = Platform::WriteSettingsFile(path, [&](QSettings &ini) {
        // Path is the folder as Qt reports it, while Display_Name and Application come from the
        // canonical path, so the two may differ when the program is started through a link.
        ini.setValue(QStringLiteral("Path"), QCoreApplication::applicationDirPath());
        ini.setValue(QStringLiteral("Display_Name"), QFileInfo(application).fileName());
        ini.setValue(QStringLiteral("Application"), application);
        // The five version values are fixed numbers; Major, Minor and Build match MP_VersionText's
        // "1.14.3607".
        ini.setValue(QStringLiteral("Version_Family"), 17);
        ini.setValue(QStringLiteral("Version_Version"), 3);
        ini.setValue(QStringLiteral("Version_Major"), 1);
        ini.setValue(QStringLiteral("Version_Minor"), 14);
        ini.setValue(QStringLiteral("Version_Build"), 3607);
    });
    if (!written)
        std::fprintf(stderr, "%s could not be written\n", qPrintable(path));
}

bool redirectStartupLog(bool append)
{
    // Undoes any earlier redirection first, so a repeated call neither leaks the old stream nor
    // saves the log's own buffer as the one to restore.
    restoreStartupLog();
    g_pSavedCoutBuffer = std::cout.rdbuf();
    QDir().mkpath(Helper::PerUserFolder());
    const QByteArray path = QFile::encodeName(Helper::PerUserFolder() + QStringLiteral("startup.log"));
    g_pStartupLog =
        new std::ofstream(path.constData(), std::ios::out | (append ? std::ios::app : std::ios::trunc));
    // On failure the state goes back to "not redirected"; std::cout still has its own buffer
    // because rdbuf has not been changed yet.
    if (!g_pStartupLog->is_open()) {
        delete g_pStartupLog;
        g_pStartupLog = nullptr;
        g_pSavedCoutBuffer = nullptr;
        return false;
    }
    g_pStartupLog->imbue(std::locale::classic());
    // From here every std::cout line goes to the file; printf output and stderr are untouched.
    std::cout.rdbuf(g_pStartupLog->rdbuf());
    return true;
}

void restoreStartupLog()
{
    // Without a saved buffer std::cout is left as it is, so a second call, with both pointers
    // already null, changes nothing.
    if (g_pSavedCoutBuffer)
        std::cout.rdbuf(g_pSavedCoutBuffer);
    g_pSavedCoutBuffer = nullptr;
    delete g_pStartupLog;
    g_pStartupLog = nullptr;
}

void freeImageOutputMessage(int format, const char *message)
{
    printf("\n*** ");
    // FIF_UNKNOWN means the message belongs to no format, so the format line is left out;
    // otherwise the output is "*** <name> Format", the message, then " ***".
    if (format != FIF_UNKNOWN) {
        const char *name = FreeImage_GetFormatFromFIF(static_cast<FREE_IMAGE_FORMAT>(format));
        printf("%s Format\n", name ? name : "");
    }
    printf("%s\n", message ? message : "");
    printf(" ***\n");
}

namespace {
// Has FreeImage's callback signature and forwards to the int-typed function that the header
// declares.
void freeImageCallback(FREE_IMAGE_FORMAT format, const char *message) { freeImageOutputMessage(format, message); }
} // namespace

QString MP_ArgumentText(const QStringList &arguments)
{
    // mid(1) drops the program name; with only the program name the result is empty.
    QStringList text = arguments.mid(1);
    // The text may go to a running instance whose current folder is another: a relative path is
    // made absolute here, against the folder this start was made in.
    for (QString &argument : text) {
        const QFileInfo info(argument);
        // Only existing relative paths change; options such as "-x" and words that name nothing
        // stay as they are, e.g. "photo.jpg" started in /a becomes "/a/photo.jpg".
        if (!argument.isEmpty() && info.isRelative() && info.exists())
            argument = info.absoluteFilePath();
    }
    return text.join(QLatin1Char(' '));
}

QString MP_OperatingSystemText()
{
    return QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::currentCpuArchitecture() +
           QLatin1Char(')');
}

void MP_StoreInstallerLanguage(const QStringList &arguments)
{
    // The language option is the third argument, after the program name and "-InitializeAndExit";
    // with fewer arguments nothing is stored.
    if (arguments.size() < 3)
        return;
    static const struct {
        const char *option;
        const char *locale;
    } languages[] = {{"-Lang_DE", "de_DE"}, {"-Lang_EN", "en_GB"}, {"-Lang_FR", "fr_FR"}};
    // The first matching option writes and returns; an unknown option writes nothing, so an
    // existing language.ini stays as it is.
    for (const auto &language : languages) {
        if (arguments.at(2) == QLatin1String(language.option)) {
            QDir().mkpath(Helper::PerUserFolder());
            const QString path = Helper::PerUserFolder() + QStringLiteral("language.ini");
            if (!Platform::WriteSettingsFile(path, [&](QSettings &ini) {
                    ini.setValue(QStringLiteral("locale"), QString::fromLatin1(language.locale));
                }))
                std::fprintf(stderr, "language.ini: %s could not be written\n", qPrintable(path));
            return;
        }
    }
}

QString MP_LinkPageOfThisStart(const QString &linkFile, const QString &oemFile)
{
    // With no link file or no page the function returns before oem.ini is touched, so such starts
    // are not counted.
    if (!QFileInfo(linkFile).isFile())
        return QString();
    const QString page = QSettings(linkFile, QSettings::IniFormat).value(QStringLiteral("openbrowserpage")).toString();
    if (page.isEmpty())
        return QString();
    uint loaded = 0;
    const bool written = Platform::WriteSettingsFile(oemFile, [&](QSettings &oem) {
        // The counter is read and raised in one write: starts 1 and 2 get the page, and later ones
        // get empty, e.g. a stored 2 becomes 3 and 3 > 2 returns empty.
        loaded = oem.value(QStringLiteral("loaded"), 0u).toUInt() + 1;
        oem.setValue(QStringLiteral("loaded"), loaded);
    });
    if (!written)
        std::fprintf(stderr, "oem.ini: %s could not be written\n", qPrintable(oemFile));
    return loaded > 2 ? QString() : page;
}

void MP_OpenLinkPageOfFirstStarts()
{
    // The link file is found relative to the current folder, which HDRMain sets to the application
    // folder before calling this.
    const QString page = MP_LinkPageOfThisStart(QDir::currentPath() + QStringLiteral("/settings/link_tavrel.ini"),
                                                Helper::PerUserFolder() + QStringLiteral("oem.ini"));
    if (!page.isEmpty())
        QDesktopServices::openUrl(QUrl(page));
}

int HDRMain(int argc, char **argv)
{
    const double startTime = MP_GetTime();  // 1
    // The application object comes first: the argument list, the settings paths and the isRunning
    // check below all use it.
    auto app = std::make_unique<HDRApplication>(argc, argv, MP_SingleInstanceKey());  // 2
    QCoreApplication::setOrganizationName(QStringLiteral("Vidurez Uvozuru"));  // 3
    // Runs on every start, including the installer call and a second start.
    writeFamilyRegistration();  // 4

    const QStringList arguments = QCoreApplication::arguments();
    // The installer call returns before the log, the test seams and the window exist; it only
    // stores the installer language.
    if (arguments.size() > 1 && arguments.at(1) == QLatin1String("-InitializeAndExit")) {  // 5
        MP_StoreInstallerLanguage(arguments);
        return 0;
    }
    // Every long operation and every refused file reports through the progress window.
    HDRProgressWindow::installHooks();
    MP_InstallTestSeams();

    // A second start adds its lines: the log is the running instance's.
    redirectStartupLog(app->isRunning());  // 6
    std::cout << "Programm-ID: " << MP_SingleInstanceKey().toStdString() << std::endl;
    std::cout << "Programm-Version: " << MP_VersionText().toStdString() << std::endl;

    const QString argumentText = MP_ArgumentText(arguments);
    // A second start only forwards its argument text to the running instance and exits with 0;
    // nothing below it runs.
    if (app->isRunning()) {  // 7, 8
        std::cout << "Application already running: terminating" << std::endl;
        std::cout << "SendMessage: " << argumentText.toStdString() << std::endl;
        app->sendMessage(argumentText);
        return 0;
    }

    QDir().mkpath(Helper::PerUserFolder());  // 9
    // The relative lookups that follow (link file, splash picture, textures) all depend on this
    // current folder.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    // The probe takes as long as the driver needs to answer; it runs while the next steps do, and
    // its answer is taken where the calculation methods are chosen.
    QProcess openCLCheck;
    MP_StartOpenCLCheck(openCLCheck, MP_FindOpenCLCheck());
    // The operator catalogue is parsed meanwhile as well, for the post-processing dock.
    PPPrepareMainCatalogue();

    MP_OpenLinkPageOfFirstStarts();  // 10

    COptions::instance()->init();  // 11
    // installTranslator keeps the translator's address, so the options object has to live through
    // the event loop; COptions::release runs only after exec returns.
    QCoreApplication::installTranslator(&COptions::instance()->m_Translator);
    std::cout << std::endl;

    auto splashPicture =
        std::make_unique<QPixmap>(QDir::currentPath() + QStringLiteral("/images/tavrelstartuppro.png"));  // 12
    auto splash = std::make_unique<QSplashScreen>(*splashPicture);
    splash->show();
    splash->showMessage(QCoreApplication::translate("SplashScreen", "Initialisiere System") + QStringLiteral("  "),
                        Qt::AlignHCenter | Qt::AlignBottom, QColor(240, 240, 240));
    // Lets the splash screen paint before the long engine set-up blocks the event loop.
    QCoreApplication::processEvents();

    const QString operatingSystem = MP_OperatingSystemText();  // 13
    std::cout << operatingSystem.toStdString() << std::endl;
    std::cout << "QSysInfo::kernelVersion: " << QSysInfo::kernelVersion().toStdString() << std::endl;

    // Without a primary screen the size becomes 0 x 0, since an empty QRect has right -1 and left
    // 0; a 1920-wide screen at left 0 has right 1919 and gives 1920.
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
    MP_UI_Init(QFile::encodeName(QDir::currentPath() + QStringLiteral("/textures/")).constData(),  // 14
               QThread::idealThreadCount(), screen.right() - screen.left() + 1, screen.bottom() - screen.top() + 1);
    std::cout << "Setting IdealThreadCount: " << MP_UI_GetThreadCount() << " (ReadValue: " << QThread::idealThreadCount()
              << ")" << std::endl;
    std::cout << "Setting Screen Resolution: " << MP_UI_GetScreenWidth() << " x " << MP_UI_GetScreenHeight()
              << std::endl;
    std::cout << kSeparator << std::endl;

    // Waits here for the probe started earlier, for at most MP_OpenCLCheckTimeoutMs, which is
    // 20000 ms.
    const bool openCL = MP_ChooseCalcMethods(std::cout, openCLCheck, MP_OpenCLCheckTimeoutMs());  // 15
    // The callback prints with printf, so FreeImage messages reach the process's output rather
    // than the start-up log.
    FreeImage_SetOutputMessage(freeImageCallback);  // 16
    if (openCL)  // 17
        MP_PrepareOpenCLKernels();

    std::cout << "Argc: " << argc << " Argv: " << argumentText.toStdString() << std::endl;  // 18
    registerProjectFileType();  // 19

    auto mainWindow = std::make_unique<HDRMainWindow>(argumentText, operatingSystem);  // 20
    // Messages from later starts reach receiveMessage only after this connection is made.
    QObject::connect(app.get(), &HDRApplication::messageAvailable, mainWindow.get(),
                     &HDRMainWindow::receiveMessage);  // 21

    // 2500 ms unless TAVREL_TEST_SHOW_MS gives a non-negative value; closing the splash and
    // showing the window fire at the same time.
    const int showDelay = MP_TestShowDelayMs(2500);  // 22
    QTimer::singleShot(showDelay, splash.get(), &QWidget::close);
    QTimer::singleShot(showDelay, mainWindow.get(), &QWidget::show);
    // Each test hook does nothing unless its environment variable is set.
    MP_ArmTestTriggers(mainWindow.get());
    MP_ArmTestQuit(mainWindow.get());
    MP_ArmTestTitleLog(mainWindow.get());

    std::cout << kSeparator << std::endl;  // 23
    std::cout << "Starting..." << std::endl;
    // The log ends here, so the start-up time goes to std::cout's own output.
    restoreStartupLog();
    std::cout << "Startup-Time: " << static_cast<long long>(MP_GetTimeSince(startTime)) << " ms" << std::endl;

    const int result = QApplication::exec();  // 24

    // Engine, options, OpenCL and global state are released first; the window, splash, picture and
    // application objects go last, with the application object after everything that may use it.
    MP_UI_Release();
    COptions::release();
    OpenCLManager::deleteInstance();
    CGlobalState::End();
    mainWindow.reset();
    splash.reset();
    splashPicture.reset();
    app.reset();
    return result;
}
