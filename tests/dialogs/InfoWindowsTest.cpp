// The statistics, about, tone-mapping style and welcome windows.
#include "dialogs/HDRAboutWindow.h"
#include "dialogs/HDRStatisticWindow.h"
#include "dialogs/HDRTMStyleWindow.h"
#include "dialogs/HDRWelcomeWindow.h"
#include "tests/dialogs/DialogsTestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

TEST(StatisticWindow, EveryShowingReplacesTheReport)
{
    QTemporaryDir dir;
    CTestShell shell;
    HDRStatistic statistic(dir.path() + QLatin1Char('/'));
    // The window reads its report through the shell, so the statistic must be set on the shell
    // before the window is built.
    shell.m_pHDRStatistic = &statistic;
    HDRStatisticWindow window(&shell);
    EXPECT_EQ(window.m_pTextBrowser->size(), QSize(600, 600));
    EXPECT_EQ(window.m_pExitButton->size(), QSize(76, 34));

    // Adds 4 to a counter the report prints as "Hilfe geöffnet"; the text is read after show(), so
    // the report is filled when the window is shown.
    statistic.addValue(QStringLiteral("m_iHelpOpened"), 4);
    window.show();
    const QString first = window.m_pTextBrowser->toPlainText();
    EXPECT_TRUE(first.contains(QStringLiteral("Hilfe geöffnet: 4"))) << first.toStdString();
    window.m_pExitButton->click();
    EXPECT_FALSE(window.isVisible());

    // Adding 1 more must give 5, with no 4 left and "Programmstarts" only once: the second showing
    // rebuilds the whole report rather than appending to the first.
    statistic.addValue(QStringLiteral("m_iHelpOpened"), 1);
    window.show();
    const QString second = window.m_pTextBrowser->toPlainText();
    EXPECT_TRUE(second.contains(QStringLiteral("Hilfe geöffnet: 5")));
    EXPECT_FALSE(second.contains(QStringLiteral("Hilfe geöffnet: 4")));
    EXPECT_EQ(second.count(QStringLiteral("Programmstarts")), 1);
    window.close();
    // The statistic is destroyed before the shell, because locals die in reverse order, so the
    // shell's pointer is cleared first.
    shell.m_pHDRStatistic = nullptr;
}

TEST(StatisticWindow, LargeScreenSizes)
{
    // At a 3840 wide screen the browser grows from 600 to 800 square and the button from 76x34 to
    // 106x42.
    CScreenWidth screen(3840);
    HDRStatisticWindow window;
    EXPECT_EQ(window.m_pTextBrowser->size(), QSize(800, 800));
    EXPECT_EQ(window.m_pExitButton->size(), QSize(106, 42));
}

TEST(AboutWindow, SizesFollowTheScreenWidth)
{
    struct SCase {
        int screen;
        int box;
        int view;
        QSize button;
    };
    // Each step pairs the last width below a threshold with the threshold itself: 2559 keeps the
    // 730 box, 2560 moves to 780, and 3839 keeps 780 while 3840 moves to 1030 with taller views
    // and a bigger button.
    const SCase cases[] = {{1920, 730, 150, {76, 34}},
                           {2559, 730, 150, {76, 34}},
                           {2560, 780, 150, {76, 34}},
                           {3839, 780, 150, {76, 34}},
                           {3840, 1030, 200, {126, 42}}};
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.screen);
        CScreenWidth screen(c.screen);
        HDRAboutWindow window;
        for (int i = 0; i < 3; ++i) {
            // Equal minimum and maximum widths mean each group box is held at exactly the expected
            // width.
            EXPECT_EQ(window.m_pGroupBoxes[i]->minimumWidth(), c.box);
            EXPECT_EQ(window.m_pGroupBoxes[i]->maximumWidth(), c.box);
            EXPECT_EQ(window.m_pBrowsers[i]->height(), c.view);
        }
        EXPECT_EQ(window.m_pConfirmButton->size(), c.button);
    }
}

// Builds a real translation at run time with the lrelease tool, so the window's texts come from a
// translator rather than from the source strings.
TEST(AboutWindow, TextsWithHeadingAndHomepage)
{
    QTemporaryDir dir;
    const QString ts = dir.filePath(QStringLiteral("about.ts"));
    {
        QFile file(ts);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\" language=\"en_GB\">"
                   "<context><name>HDRAboutWindow</name>"
                   "<message><source>NEUTRAL About copyright text &amp; links</source>"
                   "<translation>Notice &lt;a href=\"https://code_HomepageURL/\"&gt;CODE_HOMEPAGEURL&lt;/a&gt;"
                   "</translation></message>"
                   "<message><source>About License Liste + Video</source><translation>LV;</translation></message>"
                   "<message><source>About License Liste</source><translation>L;</translation></message>"
                   "</context></TS>");
    }
    const QString qm = dir.filePath(QStringLiteral("about.qm"));
    // lrelease must exit with 0, or no .qm file exists to load.
    ASSERT_EQ(QProcess::execute(QStringLiteral(MP_LRELEASE_PATH), {ts, QStringLiteral("-qm"), qm,
                                                                   QStringLiteral("-silent")}),
              0);
    QTranslator translator;
    ASSERT_TRUE(translator.load(qm));
    QCoreApplication::installTranslator(&translator);
    CTestShell shell;
    shell.m_strHomepage = QStringLiteral("example.org");
    HDRAboutWindow window(&shell);
    // The translator is removed right after construction, so the checks below can pass only if the
    // window took its texts while being built.
    QCoreApplication::removeTranslator(&translator);

    const QString version = window.m_pBrowsers[0]->toHtml();
    // The translated notice holds a placeholder homepage in both the link and the link text; the
    // window must replace both with the shell's homepage, so no "HOMEPAGEURL" remains in any
    // letter case.
    EXPECT_TRUE(version.contains(QStringLiteral("https://example.org/"))) << version.toStdString();
    EXPECT_FALSE(version.contains(QStringLiteral("HOMEPAGEURL"), Qt::CaseInsensitive));
    EXPECT_EQ(window.m_pBrowsers[0]->toPlainText(),
              QStringLiteral("VERSION_NAME_NEUTRAL TAVREL TAVREL VERSION_PRO - V1.14.03607 - Notice example.org"));
    // The licence browser shows the two translated pieces joined in order: "LV;" then "L;".
    EXPECT_EQ(window.m_pBrowsers[2]->toPlainText(), QStringLiteral("LV;L;"));
    EXPECT_EQ(window.m_pConfirmButton->toolTip(), QStringLiteral("<H4><p>About verlassen</p></H4><p></p>"));
    window.show();
    window.m_pConfirmButton->click();
    EXPECT_FALSE(window.isVisible());
}

TEST(TMStyleWindow, ChosenPresetPerShowing)
{
    // The shell makes the compiled-in icons the icon theme, as in the program.
    CTestShell shell;
    // Built after the shell, which supplies the icons; every preset button must then carry an
    // icon.
    HDRTMStyleWindow window;
    for (QPushButton *button : window.m_pPresetButtons) {
        EXPECT_EQ(button->size(), QSize(370, 250));
        EXPECT_FALSE(button->icon().isNull());
    }
    window.show();
    window.close();
    // Closing without a click leaves no preset chosen, which is -1.
    EXPECT_EQ(window.m_iSelectedPreset, -1);

    window.show();
    // A click both records the preset, here 4, and hides the window.
    window.m_pPresetButtons[4]->click();
    EXPECT_EQ(window.m_iSelectedPreset, 4);
    EXPECT_FALSE(window.isVisible());

    window.show();
    // Each showing resets the choice to -1, so a preset from an earlier showing never carries
    // over.
    EXPECT_EQ(window.m_iSelectedPreset, -1);
    window.m_pPresetButtons[0]->click();
    EXPECT_EQ(window.m_iSelectedPreset, 0);
}

namespace {
// Reads ShowAlways from welcome.ini in the given folder, which must end with a slash; gives an
// invalid QVariant while the file or key is missing.
QVariant storedShowAlways(const QString &folder)
{
    const QSettings file(folder + QStringLiteral("welcome.ini"), QSettings::IniFormat);
    return file.value(QStringLiteral("ShowAlways"));
}
} // namespace

TEST(WelcomeWindow, ShowAlwaysChoice)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    {
        HDRWelcomeWindow window(QStringLiteral("<b>Hallo</b>"), folder);
        EXPECT_TRUE(window.m_pShowAlwaysCheckBox->isChecked());
        // The box starts ticked, and no file is written until the user changes it.
        EXPECT_FALSE(QFile::exists(folder + QStringLiteral("welcome.ini")));
        EXPECT_EQ(window.m_pTextBrowser->toPlainText(), QStringLiteral("Hallo"));
        EXPECT_EQ(window.m_pTextBrowser->size(), QSize(640, 670));

        window.m_pShowAlwaysCheckBox->click();
        // The INI file holds the choice as text, so unticking stores the string "false".
        EXPECT_EQ(storedShowAlways(folder), QVariant(QStringLiteral("false")));
        window.m_pShowAlwaysCheckBox->click();
        EXPECT_EQ(storedShowAlways(folder).toBool(), true);
        // A third click leaves false stored, which the second window below reads back.
        window.m_pShowAlwaysCheckBox->click();
    }
    // A stored false is logged and shown; the reset ticks and stores.
    CaptureStdout();
    // Built over the same folder, with empty text, so it starts from the false stored above.
    HDRWelcomeWindow window(QString(), folder);
    const std::string log = GetCapturedStdout();
    EXPECT_NE(log.find("WelcomeShowAlways 0\n"), std::string::npos) << log;
    EXPECT_FALSE(window.m_pShowAlwaysCheckBox->isChecked());
    window.resetShowAlways();
    EXPECT_TRUE(window.m_pShowAlwaysCheckBox->isChecked());
    // The reset writes through at once: the file holds true again.
    EXPECT_EQ(storedShowAlways(folder).toBool(), true);
}
