/*
 * Tests the shortcut window. Its page is built from the keys a CShortcutManager has been asked
 * for, key names become fixed KEY_ texts, the page is written into the shell's user folder and
 * handed to the browser, and button and list sizes follow the screen. The fixture writes a
 * three-group shortcut file. CUrlCatcher takes the opened file URL in place of a browser. The list
 * view's size is checked in a child run of this same executable on a screen the parent describes.
 */
#include "dialogs/HDRShortcutWindow.h"
#include "gui/ShortcutManager.h"
#include "tests/dialogs/DialogsTestSupport.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

// Catches what the window hands to the browser.
class CUrlCatcher : public QObject {
    Q_OBJECT
public:
    // Routes every file: URL passed to QDesktopServices::openUrl to the open slot, so no real
    // browser starts and the URL can be checked.
    CUrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // Removes the route, so later openUrl calls never reach a destroyed catcher.
    ~CUrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> m_Opened;
public slots:
    void open(const QUrl &url) { m_Opened << url; }
};

class ShortcutPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a valid temporary folder the file below cannot be written, so the test stops
        // here.
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("shortcuts.ini"));
        QFile file(m_path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // openProjectAct and the whole HDRAlgorithmBrowser group are in the file but never looked
        // up by the tests, so they show what the page leaves out; zoomOut is written in the
        // Qt::Key_ form.
        file.write("[Menu]\n"
                   "saveProjectAct=Ctrl+Shift+S\n"
                   "exitAct=Ctrl+Q\n"
                   "openProjectAct=Ctrl+O\n"
                   "[Other]\n"
                   "zoomIn=PgUp\n"
                   "zoomOut=Qt::Key_Left\n"
                   "magnifierLock=Space\n"
                   "[HDRAlgorithmBrowser]\n"
                   "reset=Del\n");
    }
    QTemporaryDir m_dir;
    QString m_path;
};

// The block of one action as the page writes it.
QString block(const QString &caption, const QString &keys)
{
    // Must match the page's markup exactly, because the tests compare whole blocks with
    // contains().
    return QStringLiteral("<center><p><font size=5>") + caption + QStringLiteral("</font><br><font size=4><b>") +
           keys + QStringLiteral("</b></font></p></center>");
}

} // namespace

TEST_F(ShortcutPage, ListsOnlyKeysLookedUpWithKeyNames)
{
    // The page lists only keys asked for through this table, so the lookups below decide what
    // appears.
    CShortcutManager table(m_path);
    table.SetGroup(QStringLiteral("Menu"));
    table.GetKeySequence(QStringLiteral("saveProjectAct"));
    table.GetKeySequence(QStringLiteral("exitAct"));
    // openProjectAct has a key nobody looks up.
    table.SetGroup(QStringLiteral("Other"));
    table.GetKeySequence(QStringLiteral("zoomIn"));
    table.GetKeySequence(QStringLiteral("zoomOut"));
    // A second lookup of zoomOut, with index 1; the page then shows both keys, joined by ", ".
    table.GetKeySequence(QStringLiteral("zoomOut"), 1);
    table.GetKeySequence(QStringLiteral("magnifierLock"));

    HDRShortcutWindow window;
    window.setShortcutList(&table);
    const QString page = window.m_strShortcutHtml;

    // With no translation loaded, the caption is the group in brackets followed by the key name.
    EXPECT_TRUE(page.contains(block("[Menu]saveProjectAct", "KEY_Ctrl KEY_Shift S"))) << page.toStdString();
    EXPECT_TRUE(page.contains(block("[Menu]exitAct", "KEY_Ctrl Q")));
    EXPECT_FALSE(page.contains(QStringLiteral("[Menu]openProjectAct")));
    EXPECT_TRUE(page.contains(block("[Other]zoomIn", "KEY_PgU")));
    EXPECT_TRUE(page.contains(block("[Other]zoomOut", "KEY_Left, KEY_Shift KEY_Left")));
    EXPECT_TRUE(page.contains(block("[Other]magnifierLock", "KEY_Space")));
    // The browser group has no key looked up: its heading stays alone.
    const QString browserHeading = QStringLiteral(
        "<br><center><p><font size=6><u>Category [HDRAlgorithmBrowser]</u></font></p></center>");
    // A group with no lookups still gets its heading, followed only by the closing <br>.
    EXPECT_TRUE(page.endsWith(browserHeading + QStringLiteral("<br>")));
    // Categories in their order, the menu entries in the table's order.
    const qsizetype menu = page.indexOf(QStringLiteral("Category [Menu]"));
    const qsizetype other = page.indexOf(QStringLiteral("Category [Other]"));
    EXPECT_LT(page.indexOf(QStringLiteral("Shortcut Title")), menu);
    EXPECT_LT(menu, page.indexOf(QStringLiteral("[Menu]saveProjectAct")));
    EXPECT_LT(page.indexOf(QStringLiteral("[Menu]saveProjectAct")), page.indexOf(QStringLiteral("[Menu]exitAct")));
    EXPECT_LT(page.indexOf(QStringLiteral("[Menu]exitAct")), other);
    // The page opens with the title and the version line before any category.
    EXPECT_TRUE(page.startsWith(QStringLiteral("<center><p><font size=6><b>Shortcut Title</b></font></p></center>"
                                               "<center><p><font size=5>VERSION_NAME_NEUTRAL TAVREL TAVREL "
                                               "VERSION_PRO - V1.14.03607</font></p></center>")));
    EXPECT_TRUE(window.m_pListView->toPlainText().contains(QStringLiteral("KEY_Ctrl KEY_Shift S")));

    // A null table clears the page.
    window.setShortcutList(nullptr);
    EXPECT_TRUE(window.m_strShortcutHtml.isEmpty());
}

TEST(ShortcutKeyText, ReplacementsInTheirOrder)
{
    const struct {
        QKeySequence sequence;
        const char *text;
    } cases[] = {
        {QKeySequence(QStringLiteral("Ctrl+Shift+S")), "KEY_Ctrl KEY_Shift S"},
        {QKeySequence(Qt::Key_PageUp), "KEY_PgU"},
        {QKeySequence(Qt::Key_PageDown), "KEY_PgD"},
        {QKeySequence(Qt::ALT | Qt::Key_Up), "KEY_Alt KEY_Up"},
        {QKeySequence(Qt::Key_Down), "KEY_Down"},
        {QKeySequence(Qt::CTRL | Qt::Key_Right), "KEY_Ctrl KEY_Right"},
        {QKeySequence(Qt::Key_Delete), "KEY_Del"},
        {QKeySequence(Qt::Key_Enter), "KEY_Enter"},
        {QKeySequence(Qt::Key_Home), "KEY_Home"},
        {QKeySequence(Qt::SHIFT | Qt::Key_End), "KEY_Shift KEY_End"},
        {QKeySequence(QStringLiteral("Ctrl+K, Ctrl+C")), "KEY_Ctrl K, KEY_Ctrl C"},
    };
    // Each sequence is turned into text, then every key name is replaced by its KEY_ form; a
    // two-chord sequence keeps the ", " between chords.
    for (const auto &c : cases)
        EXPECT_EQ(HDRShortcutWindow::keyText(c.sequence), QLatin1String(c.text)) << c.text;
}

TEST_F(ShortcutPage, BrowserGetsTheWrittenPage)
{
    QTemporaryDir user;
    CTestShell shell;
    shell.m_strUserFolder = user.path() + QLatin1Char('/');
    CShortcutManager table(m_path);
    table.SetGroup(QStringLiteral("Menu"));
    table.GetKeySequence(QStringLiteral("exitAct"));
    HDRShortcutWindow window(&shell);
    window.setShortcutList(&table);
    const QString file = shell.m_strUserFolder + QStringLiteral("shortcuts.html");
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // Fills the file with 5000 bytes first, so the exact comparison below fails unless the
        // page overwrites the whole file.
        old.write(QByteArray(5000, 'x'));
    }
    CUrlCatcher catcher;
    window.m_pBrowserButton->click();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()),
              QStringLiteral("<font face=Arial,Verdana>") + window.m_strShortcutHtml + QLatin1Char('\n'));
    // The browser gets exactly one URL, the local file just written.
    EXPECT_EQ(catcher.m_Opened, QList<QUrl>{QUrl::fromLocalFile(file)});

    // A folder that cannot take the file opens nothing.
    shell.m_strUserFolder = file + QLatin1Char('/');
    // The user folder now lies under a plain file, so the page cannot be written there, and no
    // second URL may follow.
    window.m_pBrowserButton->click();
    EXPECT_EQ(catcher.m_Opened.size(), 1);
}

TEST(ShortcutWindow, ButtonSizesFollowTheScreenWidth)
{
    // 3839 keeps the small 126x34 buttons; from 3840 both buttons are 206x40.
    for (const auto &[width, size] : {std::pair{3839, QSize(126, 34)}, std::pair{3840, QSize(206, 40)}}) {
        CScreenWidth screen(width);
        HDRShortcutWindow window;
        EXPECT_EQ(window.m_pBrowserButton->size(), size) << width;
        EXPECT_EQ(window.m_pConfirmButton->size(), size) << width;
    }
}

// Run by ListViewFitsTheScreen in a process of its own, on the screen it names.
TEST(ShortcutWindow, ListViewOnThisScreen)
{
    // Set only by ListViewFitsTheScreen for its child, so a normal run skips this case.
    const QByteArray expected = qgetenv("TAVREL_EXPECT_LIST_VIEW");
    if (expected.isEmpty())
        GTEST_SKIP() << "runs on a declared screen only";
    HDRShortcutWindow window;
    // The size is compared as text such as "1344x672" with the text the parent passed.
    EXPECT_EQ(QStringLiteral("%1x%2").arg(window.m_pListView->width()).arg(window.m_pListView->height()),
              QString::fromLatin1(expected));
}

// The offscreen platform takes its screen from a JSON file, so each case runs this executable
// again on a screen of the stated size.
TEST(ShortcutWindow, ListViewFitsTheScreen)
{
    QTemporaryDir dir;
    const struct {
        int width, height;
        const char *view;
    } cases[] = {{1920, 1080, "1344x672"},
                 // Too high at 0.7 (700) and 0.65 (650): the factor drops to just below 0.6.
                 {2000, 600, "1199x599"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.view);
        const QString config = dir.filePath(QStringLiteral("screen_%1x%2.json").arg(c.width).arg(c.height));
        {
            QFile file(config);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral("{ \"screens\": [ { \"name\": \"primary\", \"x\": 0, \"y\": 0, \"width\": %1, "
                                      "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }")
                           .arg(c.width)
                           .arg(c.height)
                           .toUtf8());
        }
        QProcess child;
        // The copied environment no longer holds MP_TEST_CASE_RESULTS, because
        // MP_TestRecordCaseResults removed it, so the child writes no case results.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TAVREL_EXPECT_LIST_VIEW"), QLatin1String(c.view));
        child.setProcessEnvironment(env);
        // The filter makes the child run only ListViewOnThisScreen, on the screen from the config
        // file.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("-platform"), QStringLiteral("offscreen:configfile=") + config,
                     QStringLiteral("--gtest_filter=ShortcutWindow.ListViewOnThisScreen")});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QByteArray out = child.readAllStandardOutput();
        EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
        // A skipped or unmatched case also exits with 0; only this line proves the check really
        // ran and passed.
        EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
    }
}

#include "ShortcutWindowTest.moc"
