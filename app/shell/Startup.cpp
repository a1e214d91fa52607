#include "app/shell/Startup.h"

#include "app/shell/HDRApplication.h"
#include "app/shell/TestSeams.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Startup.h"
#include "engine/core/OpenCLManager.h"
#include "engine/core/OpenCLStartup.h"
#include "gui/GlobalState.h"
#include "gui/HelperServices.h"
#include "gui/ShellServices.h"
#include "mainwindow/FileTypeRegistration.h"
#include "mainwindow/HDRMainWindow.h"

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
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

const char *const kProductFolder = "Tavrel";
const char *const kSeparator = "_____________________________________________________________";

std::streambuf *g_pSavedCoutBuffer = nullptr;
std::ofstream *g_pStartupLog = nullptr;

QString homeFile(const QString &relative) { return QDir::homePath() + QLatin1Char('/') + relative; }

} // namespace

QString MP_SingleInstanceKey()
{
    return QStringLiteral("TAVREL_%1_%2_%3").arg(1).arg(3).arg(QStringLiteral("7E3A91C4"));
}

QString MP_VersionText() { return QStringLiteral("1.14.3607"); }

void writeFamilyRegistration()
{
    const QString folder = homeFile(QStringLiteral("KestrovaData"));
    QDir().mkpath(folder);
    QSettings ini(folder + QLatin1Char('/') + QLatin1String(kProductFolder) + QStringLiteral(".ini"),
                  QSettings::IniFormat);
    // The program is known by its canonical path; its folder also holds the probe and test tools.
    const QString application = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    ini.setValue(QStringLiteral("Path"), QCoreApplication::applicationDirPath());
    ini.setValue(QStringLiteral("Display_Name"), QFileInfo(application).fileName());
    ini.setValue(QStringLiteral("Application"), application);
    ini.setValue(QStringLiteral("Version_Family"), 17);
    ini.setValue(QStringLiteral("Version_Version"), 3);
    ini.setValue(QStringLiteral("Version_Major"), 1);
    ini.setValue(QStringLiteral("Version_Minor"), 14);
    ini.setValue(QStringLiteral("Version_Build"), 3607);
    ini.sync();
}

bool redirectStartupLog()
{
    restoreStartupLog();
    g_pSavedCoutBuffer = std::cout.rdbuf();
    QDir().mkpath(Helper::PerUserFolder());
    const QByteArray path = QFile::encodeName(Helper::PerUserFolder() + QStringLiteral("startup.log"));
    g_pStartupLog = new std::ofstream(path.constData(), std::ios::out | std::ios::trunc);
    if (!g_pStartupLog->is_open()) {
        delete g_pStartupLog;
        g_pStartupLog = nullptr;
        g_pSavedCoutBuffer = nullptr;
        return false;
    }
    g_pStartupLog->imbue(std::locale::classic());
    std::cout.rdbuf(g_pStartupLog->rdbuf());
    return true;
}

void restoreStartupLog()
{
    if (g_pSavedCoutBuffer)
        std::cout.rdbuf(g_pSavedCoutBuffer);
    g_pSavedCoutBuffer = nullptr;
    delete g_pStartupLog;
    g_pStartupLog = nullptr;
}

void freeImageOutputMessage(int format, const char *message)
{
    printf("\n*** ");
    if (format != FIF_UNKNOWN) {
        const char *name = FreeImage_GetFormatFromFIF(static_cast<FREE_IMAGE_FORMAT>(format));
        printf("%s Format\n", name ? name : "");
    }
    printf("%s\n", message ? message : "");
    printf(" ***\n");
}

namespace {
void freeImageCallback(FREE_IMAGE_FORMAT format, const char *message) { freeImageOutputMessage(format, message); }
} // namespace

QString MP_ArgumentText(const QStringList &arguments) { return arguments.mid(1).join(QLatin1Char(' ')); }

QString MP_OperatingSystemText()
{
    return QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::currentCpuArchitecture() +
           QLatin1Char(')');
}

void MP_StoreInstallerLanguage(const QStringList &arguments)
{
    if (arguments.size() < 3)
        return;
    static const struct {
        const char *option;
        const char *locale;
    } languages[] = {{"-Lang_DE", "de_DE"}, {"-Lang_EN", "en_GB"}, {"-Lang_FR", "fr_FR"}};
    for (const auto &language : languages) {
        if (arguments.at(2) == QLatin1String(language.option)) {
            QDir().mkpath(Helper::PerUserFolder());
            QSettings ini(Helper::PerUserFolder() + QStringLiteral("language.ini"), QSettings::IniFormat);
            ini.setValue(QStringLiteral("locale"), QString::fromLatin1(language.locale));
            ini.sync();
            return;
        }
    }
}

void MP_OpenLinkPageOfFirstStarts()
{
    const QString linkFile = QDir::currentPath() + QStringLiteral("/settings/link_tavrel.ini");
    if (!QFileInfo::exists(linkFile))
        return;
    const QString page = QSettings(linkFile, QSettings::IniFormat).value(QStringLiteral("openbrowserpage")).toString();
    if (page.isEmpty())
        return;
    const QString oemPath = Helper::PerUserFolder() + QStringLiteral("oem.ini");
    QSettings oem(oemPath, QSettings::IniFormat);
    const uint loaded = oem.value(QStringLiteral("loaded"), 0u).toUInt() + 1;
    oem.setValue(QStringLiteral("loaded"), loaded);
    oem.sync();
    if (loaded > 2)
        return;
    QDesktopServices::openUrl(QUrl(page));
}

int HDRMain(int argc, char **argv)
{
    const double startTime = MP_GetTime();  // 1
    auto app = std::make_unique<HDRApplication>(argc, argv, MP_SingleInstanceKey());  // 2
    QCoreApplication::setOrganizationName(QStringLiteral("Vidurez Uvozuru"));  // 3
    writeFamilyRegistration();  // 4

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1 && arguments.at(1) == QLatin1String("-InitializeAndExit")) {  // 5
        MP_StoreInstallerLanguage(arguments);
        return 0;
    }
    MP_InstallTestSeams();

    redirectStartupLog();  // 6
    std::cout << "Programm-ID: " << MP_SingleInstanceKey().toStdString() << std::endl;
    std::cout << "Programm-Version: " << MP_VersionText().toStdString() << std::endl;

    const QString argumentText = MP_ArgumentText(arguments);
    if (app->isRunning()) {  // 7, 8
        std::cout << "Application already running: terminating" << std::endl;
        std::cout << "SendMessage: " << argumentText.toStdString() << std::endl;
        app->sendMessage(argumentText);
        return 0;
    }

    QDir().mkpath(Helper::PerUserFolder());  // 9
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    MP_OpenLinkPageOfFirstStarts();  // 10

    COptions::instance()->init();  // 11
    QCoreApplication::installTranslator(&COptions::instance()->m_Translator);
    std::cout << std::endl;

    auto splashPicture =
        std::make_unique<QPixmap>(QDir::currentPath() + QStringLiteral("/images/tavrelstartuppro.png"));  // 12
    auto splash = std::make_unique<QSplashScreen>(*splashPicture);
    splash->show();
    splash->showMessage(QCoreApplication::translate("SplashScreen", "Initialisiere System") + QStringLiteral("  "),
                        Qt::AlignHCenter | Qt::AlignBottom, QColor(240, 240, 240));
    QCoreApplication::processEvents();

    const QString operatingSystem = MP_OperatingSystemText();  // 13
    std::cout << operatingSystem.toStdString() << std::endl;
    std::cout << "QSysInfo::kernelVersion: " << QSysInfo::kernelVersion().toStdString() << std::endl;

    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
    MP_UI_Init(QFile::encodeName(QDir::currentPath() + QStringLiteral("/textures/")).constData(),  // 14
               QThread::idealThreadCount(), screen.right() - screen.left() + 1, screen.bottom() - screen.top() + 1);
    std::cout << "Setting IdealThreadCount: " << MP_UI_GetThreadCount() << " (ReadValue: " << QThread::idealThreadCount()
              << ")" << std::endl;
    std::cout << "Setting Screen Resolution: " << MP_UI_GetScreenWidth() << " x " << MP_UI_GetScreenHeight()
              << std::endl;
    std::cout << kSeparator << std::endl;

    const bool openCL = MP_ChooseCalcMethods(std::cout, MP_FindOpenCLCheck(), MP_OpenCLCheckTimeoutMs());  // 15
    FreeImage_SetOutputMessage(freeImageCallback);  // 16
    if (openCL)  // 17
        MP_PrepareOpenCLKernels();

    std::cout << "Argc: " << argc << " Argv: " << argumentText.toStdString() << std::endl;  // 18
    registerProjectFileType();  // 19

    auto mainWindow = std::make_unique<HDRMainWindow>(argumentText, operatingSystem);  // 20
    QObject::connect(app.get(), &HDRApplication::messageAvailable, mainWindow.get(),
                     &HDRMainWindow::receiveMessage);  // 21

    const int showDelay = MP_TestShowDelayMs(2500);  // 22
    QTimer::singleShot(showDelay, splash.get(), &QWidget::close);
    QTimer::singleShot(showDelay, mainWindow.get(), &QWidget::show);
    MP_ArmTestTriggers(mainWindow.get());
    MP_ArmTestQuit(mainWindow.get());
    MP_ArmTestTitleLog(mainWindow.get());

    std::cout << kSeparator << std::endl;  // 23
    std::cout << "Starting..." << std::endl;
    restoreStartupLog();
    std::cout << "Startup-Time: " << static_cast<long long>(MP_GetTimeSince(startTime)) << " ms" << std::endl;

    const int result = QApplication::exec();  // 24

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
