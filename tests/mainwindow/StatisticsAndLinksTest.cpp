// Usage counting at start, the Information menu's windows, the link settings, the homepage and the
// crop size the crop window asks for.
#include "mainwindow/HDRMainWindow.h"

#include "dialogs/HDRAboutWindow.h"
#include "dialogs/HDRStatisticWindow.h"
#include "dialogs/HDRStyleSelectWindow.h"
#include "dialogs/HDRTMStyleWindow.h"
#include "dialogs/HDRWelcomeWindow.h"
#include "document/ExposureSeries.h"
#include "gui/Modal.h"
#include "tools/SCropData.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtCore/QUrl>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

// Switches the process working directory for the lifetime of the object and restores the previous
// one in the destructor, so a window built inside the scope resolves its relative "settings/"
// folder against a temporary directory.
struct SCurrentFolder {
    explicit SCurrentFolder(const QString &folder) : old(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~SCurrentFolder() { QDir::setCurrent(old); }
    QString old;
};

// Clears the modal handler when the test scope ends, so a lambda that captures locals by reference
// is not left installed after the test returns, including when an ASSERT leaves the test early.
struct SModalGuard {
    ~SModalGuard() { GUI::SetModalHandler(nullptr); }
};

// Reads a counter straight from the statistics ini under the home folder, not from the window,
// using a new QSettings object on each call; a missing key yields 0. Because the file persists
// between runs, the tests compare against a baseline instead of fixed numbers.
int fileCounter(const QString &key)
{
    const QSettings file(QDir::homePath() + QStringLiteral("/Tavrel/statistic.ini"), QSettings::IniFormat);
    return file.value(key, 0).toInt();
}

// A translator made from (context, source, translation) triples.
class CTestTranslation {
public:
    // Writes a .ts document with one context element per triple, compiles it with lrelease into a
    // .qm in the temporary folder and loads it. The strings are inserted without XML escaping, so
    // they must not contain markup characters. The translator is installed even when loading
    // failed, which callers detect through m_bLoaded.
    CTestTranslation(std::initializer_list<std::array<const char *, 3>> messages)
    {
        QByteArray ts = "<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\" language=\"en_GB\">";
        for (const auto &m : messages)
            ts += QByteArray("<context><name>") + m[0] + "</name><message><source>" + m[1] +
                  "</source><translation>" + m[2] + "</translation></message></context>";
        ts += "</TS>";
        const QString tsPath = m_dir.filePath(QStringLiteral("t.ts"));
        const QString qmPath = m_dir.filePath(QStringLiteral("t.qm"));
        QFile file(tsPath);
        if (file.open(QIODevice::WriteOnly))
            file.write(ts);
        file.close();
        // QProcess::execute blocks until lrelease exits, so the .qm file exists before load is
        // called.
        QProcess::execute(QStringLiteral(MP_LRELEASE_PATH), {tsPath, QStringLiteral("-qm"), qmPath, QStringLiteral("-silent")});
        m_bLoaded = m_Translator.load(qmPath);
        QCoreApplication::installTranslator(&m_Translator);
    }
    // m_Translator is declared after m_dir, so it is destroyed first and the temporary files
    // outlive the translator that read them.
    ~CTestTranslation() { QCoreApplication::removeTranslator(&m_Translator); }
    bool m_bLoaded = false;

private:
    QTemporaryDir m_dir;
    QTranslator m_Translator;
};

} // namespace

// Constructing one window must raise the program-start counter by exactly one, both in the ini
// file and in the window's in-memory statistic, and must leave the reset counter unchanged.
TEST(UsageCountersAtStart, StartCountsOnceAndResetNotAtAll)
{
    const int started = fileCounter(QStringLiteral("m_iProgramStarted"));
    const int resets = fileCounter(QStringLiteral("m_iWindowsResetted"));
    HDRMainWindow window{QString(), QString()};
    EXPECT_EQ(fileCounter(QStringLiteral("m_iProgramStarted")), started + 1);
    EXPECT_EQ(fileCounter(QStringLiteral("m_iWindowsResetted")), resets);
    EXPECT_EQ(window.m_pHDRStatistic->value(QStringLiteral("m_iProgramStarted")), started + 1);
}

TEST(InformationMenu, AboutStatisticsAndNoStyleOrWelcomeCommand)
{
    HDRMainWindow window{QString(), QString()};
    SModalGuard guard;
    // "Statistik" sits right after the shortcut window and runs the statistics window.
    const QList<QAction *> actions = window.informationMenu->actions();
    // indexOf yields -1 when the action is not in the menu; both asserts guard the
    // actions[shortcut + 1] access below.
    const qsizetype shortcut = actions.indexOf(window.shortcutWindowAct);
    ASSERT_GE(shortcut, 0);
    ASSERT_LT(shortcut + 1, actions.size());
    EXPECT_EQ(actions[shortcut + 1], window.statisticAct);
    EXPECT_EQ(window.statisticAct->text(), QStringLiteral("Statistik"));
    QStringList shown;
    QString report;
    // The handler stands in for running the dialog: it records the dialog's class, copies the
    // statistics report text and rejects the dialog so that trigger() returns.
    GUI::SetModalHandler([&](QDialog &d) {
        shown << QString::fromLatin1(d.metaObject()->className());
        if (auto *s = qobject_cast<HDRStatisticWindow *>(&d))
            report = s->m_pTextBrowser->toPlainText();
        d.reject();
    });
    window.statisticAct->trigger();
    EXPECT_EQ(shown, QStringList{QStringLiteral("HDRStatisticWindow")});
    EXPECT_TRUE(report.contains(QStringLiteral("Programmstarts: ")));

    // About: counted before the window runs, and one usage event.
    QStringList events;
    // The hook collects every usage-event id sent while the About window is triggered, so the
    // check below proves that exactly one event is sent.
    IShellServices::s_UsageEventHook = [&](const QString &id) { events << id; };
    const qint64 before = window.m_pHDRStatistic->value(QStringLiteral("m_iAboutOpened"));
    qint64 whileOpen = -1;
    GUI::SetModalHandler([&](QDialog &d) {
        shown << QString::fromLatin1(d.metaObject()->className());
        // Reading the counter inside the handler, while the dialog is still open, shows that it
        // was incremented before the window was run.
        whileOpen = window.m_pHDRStatistic->value(QStringLiteral("m_iAboutOpened"));
        d.reject();
    });
    window.aboutAct->trigger();
    IShellServices::s_UsageEventHook = nullptr;
    EXPECT_EQ(whileOpen, before + 1);
    EXPECT_EQ(events, QStringList{QStringLiteral("0505_AboutWindow")});
    EXPECT_EQ(shown.last(), QStringLiteral("HDRAboutWindow"));

    // No command of the window opens the tone-mapping style or the welcome window.
    for (QAction *action : window.findChildren<QAction *>()) {
        if (action == window.exitAct || action->menu())
            continue;
        const QString text = action->text();
        EXPECT_FALSE(text.contains(QStringLiteral("TMStyle"), Qt::CaseInsensitive)) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Willkommen"))) << text.toStdString();
    }
    // Both windows exist, but nothing triggered above may have shown them.
    EXPECT_FALSE(window.m_pTMStyleWindow->isVisible());
    EXPECT_FALSE(window.m_pWelcomeWindow->isVisible());
}

TEST(InformationMenu, ResettingTheLayoutTicksTheWelcomeChoice)
{
    HDRMainWindow window{QString(), QString()};
    const QString file = window.getUserFolder() + QStringLiteral("welcome.ini");
    // One click unticks the box, assuming it starts ticked, and the window stores ShowAlways=false
    // in welcome.ini.
    window.m_pWelcomeWindow->m_pShowAlwaysCheckBox->click();
    EXPECT_FALSE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("ShowAlways")).toBool());
    // resetWindowState must write ShowAlways=true back to the file and also tick the checkbox
    // again.
    window.resetWindowState();
    EXPECT_TRUE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("ShowAlways")).toBool());
    EXPECT_TRUE(window.m_pWelcomeWindow->m_pShowAlwaysCheckBox->isChecked());
}

TEST(LinkSettings, CaptionFromTheInstallation)
{
    const struct {
        const char *file;
        const char *titleEnd;
    } cases[] = {
        {"captiontext=Partner\n", "V1.14.03607 - Partner"},
        {"captiontext=\n", "- V1.14.03607"},
        {nullptr, "- V1.14.03607"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.titleEnd);
        QTemporaryDir dir;
        // For the null case no link ini is written at all.
        if (c.file) {
            ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("settings")));
            QFile ini(dir.filePath(QStringLiteral("settings/link_tavrel.ini")));
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write(QByteArray("[General]\n") + c.file);
        }
        // The window does not start without the system presets in "settings/".
        QDir(dir.path()).mkpath(QStringLiteral("settings"));
        // The presets are taken from the real working directory, so they must be copied before
        // SCurrentFolder switches it.
        const QDir presets(QDir::currentPath() + QStringLiteral("/settings"));
        for (const QString &name : presets.entryList({QStringLiteral("tavrelpp_v3_*.ini")}, QDir::Files))
            QFile::copy(presets.filePath(name), dir.filePath(QStringLiteral("settings/") + name));
        SCurrentFolder current(dir.path());
        HDRMainWindow window{QString(), QString()};
        EXPECT_TRUE(window.windowTitle().endsWith(QLatin1String(c.titleEnd))) << window.windowTitle().toStdString();
        EXPECT_FALSE(window.windowTitle().contains(QStringLiteral("- -")));
        EXPECT_EQ(window.getHomepageURL(), QStringLiteral("HomepageURL NEUTRAL"));
    }
}

TEST(LinkSettings, HomepageFromTheTranslatedTemplate)
{
    const struct {
        const char *templ;  // translation of "Homepage URL"; null: none
        const char *page;   // translation of "HomepageURL NEUTRAL"; null: none
        const char *opened;
    } cases[] = {
        {"https://CODE_HOMEPAGEURL/", "example.org", "https://example.org/"},
        {"https://code_homepageurl/start", "example.org", "https://example.org/start"},
        {"https://www.tavrel.example/", "example.org", "https://www.tavrel.example/"},
        {nullptr, "example.org", "Homepage URL"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.opened);
        // The translator is created before the window, so its translations are loaded when the
        // window is built; it is destroyed and removed at the end of each iteration.
        std::unique_ptr<CTestTranslation> translation;
        if (c.templ)
            translation = std::make_unique<CTestTranslation>(std::initializer_list<std::array<const char *, 3>>{
                {"HDRMainWindow", "Homepage URL", c.templ}, {"HDRMainWindow", "HomepageURL NEUTRAL", c.page}});
        else
            translation = std::make_unique<CTestTranslation>(
                std::initializer_list<std::array<const char *, 3>>{{"HDRMainWindow", "HomepageURL NEUTRAL", c.page}});
        ASSERT_TRUE(translation->m_bLoaded);
        HDRMainWindow window{QString(), QString()};
        EXPECT_EQ(window.getHomepageURL(), QLatin1String(c.page));
        QList<QUrl> opened;
        // The hook collects each URL the homepage action opens; it is cleared again right after
        // the trigger so later tests do not write into this local list.
        HDRMainWindow::s_OpenUrlHook = [&](const QUrl &url) { opened << url; };
        const qint64 before = window.m_pHDRStatistic->value(QStringLiteral("m_iHomepageOpened"));
        window.homepageAct->trigger();
        HDRMainWindow::s_OpenUrlHook = nullptr;
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened.front().toString(), QLatin1String(c.opened));
        EXPECT_EQ(window.m_pHDRStatistic->value(QStringLiteral("m_iHomepageOpened")), before + 1);
    }
}

TEST(CropSize, FromTheCurrentSeries)
{
    HDRMainWindow window{QString(), QString()};
    IShellServices &shell = window;
    const struct {
        int w, h;
        float l, t, r, b, aspect;
        int width, height;
    } cases[] = {
        {4000, 3000, 0, 0, 1, 1, 1.5f, 4000, 2667},
        {4000, 3000, 0, 0, 1, 1, -1.0f, 4000, 3000},
        {4000, 3000, 0.25f, 0.5f, 0.75f, 1, -1.0f, 2000, 1500},
        // A series without a size would turn the clamps around.
        {0, 3000, 0, 0, 1, 1, -1.0f, 0, 0},
        {4000, 0, 0, 0, 1, 1, 1.5f, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " " << c.aspect);
        CExposureSeries series;
        series.m_iWidth = c.w;
        series.m_iHeight = c.h;
        // Constructing a CExposureSeries makes it the current series; it must stop being current
        // when it is destroyed at the end of the iteration, which the assert after the loop
        // checks.
        ASSERT_EQ(g_pCurrentExposureSeries, &series);
        SCropData data;
        data.rectRelative.SetValues(c.l, c.t, c.r, c.b);
        data.fAspect = c.aspect;
        int width = -1, height = -1;
        shell.CalcCropSizeFromCropData(&data, &width, &height);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        // A null width pointer is accepted, and the height is still written.
        shell.CalcCropSizeFromCropData(&data, nullptr, &height);
        EXPECT_EQ(height, c.height);
    }
    ASSERT_EQ(g_pCurrentExposureSeries, nullptr);
    SCropData data;
    int width = -1, height = -1;
    // Without a current series, a default SCropData yields 0x0.
    shell.CalcCropSizeFromCropData(&data, &width, &height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
}

TEST(FreeStyle, ChangedBorderAloneMakesTheFreeStyle)
{
    HDRMainWindow window{QString(), QString()};
    SModalGuard guard;
    // Stores style code 4 with colour 0x5F5F67 and no border as the starting point for both halves
    // of the test.
    window.storeStyleSettings(4, 0x5F5F67, false, 2, QString());
    GUI::SetModalHandler([](QDialog &d) {
        auto *style = qobject_cast<HDRStyleSelectWindow *>(&d);
        // An ASSERT inside the lambda only returns from the lambda, not from the test.
        ASSERT_NE(style, nullptr);
        style->m_pBorderCheckBox->click();
        // The colour stays as given: only the border differs.
        style->m_iPendingColor = style->m_iCommittedColor;
        style->m_pConfirmButton->click();
    });
    window.styleSheetFreeAct->trigger();
    const QSettings stored(window.getUserFolder() + QStringLiteral("stylecode.ini"), QSettings::IniFormat);
    EXPECT_EQ(stored.value(QStringLiteral("stylecode")).toInt(), 99);
    EXPECT_EQ(stored.value(QStringLiteral("stylecolor")).toInt(), 0x5F5F67);
    EXPECT_TRUE(stored.value(QStringLiteral("styleborder")).toBool());

    // Discarded: the style stays.
    window.storeStyleSettings(4, 0x5F5F67, false, 2, QString());
    GUI::SetModalHandler([](QDialog &d) {
        auto *style = qobject_cast<HDRStyleSelectWindow *>(&d);
        ASSERT_NE(style, nullptr);
        style->m_pBorderCheckBox->click();
        // Here both the border and the colour change, yet discarding must leave code 4 in place.
        style->styleColorSelected(0.1f, 0.1f);
        style->m_pDiscardButton->click();
    });
    window.styleSheetFreeAct->trigger();
    const QSettings kept(window.getUserFolder() + QStringLiteral("stylecode.ini"), QSettings::IniFormat);
    EXPECT_EQ(kept.value(QStringLiteral("stylecode")).toInt(), 4);
}
