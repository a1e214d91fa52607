// Add-on packages: the start-up check and clean-up over a per-user folder, the import,
// information and removal commands through the answering seam, and a restart on an import.
#include "mainwindow/HDRMainWindow.h"

#include "gui/ModalAnswers.h"
#include "gui/Modal.h"
#include "platform/WholeFile.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtGui/QDropEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Parent folders are made first so nested package paths can be written. The ASSERT returns from
// this helper only, not from the calling test.
void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(Platform::WriteWholeFile(path, bytes)) << path.toStdString();
}

QByteArray read(const QString &path)
{
    QFile file(path);
    // An unreadable file reads as the marker "<missing>", so a deleted file never equals any
    // expected content, not even an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A package's "[Addon]" group from "key=value" lines.
QByteArray package(const QByteArray &lines) { return "[Addon]\n" + lines; }

// These keys pass the import. RefusedPackagesCopyNothing rejects rows that differ only by family
// 16, a zero or missing hash, or build 3608, one above the running V1.14.03607.
const QByteArray kValid = "name=Good\nfamily=17\nhash=290671\nmajorversion=1\nminorversion=14\nbuildversion=3607\n";

// Every box and file dialog a command opens, answered from a script.
class DialogLog {
public:
    // One record per opened dialog, kept in order. The icon stays 0 for dialogs that are not
    // message boxes.
    struct SSeen {
        QString title, text, styleSheet;
        int icon = 0;
    };
    explicit DialogLog(const QStringList &answers)
    {
        // Answers are queued first. A dialog that arrives after they run out is reported through
        // ADD_FAILURE with its title and text.
        GUI::SetModalAnswers(answers, [](const QString &title, const QString &text) {
            ADD_FAILURE() << "unanswered dialog \"" << title.toStdString() << "\": " << text.toStdString();
        });
        // The handler in place after the answers are queued is captured and wrapped, so each
        // dialog is recorded before it is answered.
        GUI::ModalHandler answer = GUI::CurrentModalHandler();
        GUI::SetModalHandler([this, answer](QDialog &dialog) {
            SSeen seen{dialog.windowTitle(), QString(), dialog.styleSheet()};
            if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
                seen.text = box->text();
                seen.icon = box->icon();
            } else if (auto *files = qobject_cast<QFileDialog *>(&dialog)) {
                // A file dialog is recorded as folder|name filters|selected filter. The tests
                // match this by prefix or suffix.
                seen.text = files->directory().absolutePath() + QLatin1Char('|') + files->nameFilters().join(';') +
                            QLatin1Char('|') + files->selectedNameFilter();
            }
            m_Seen << seen;
            answer(dialog);
        });
    }
    ~DialogLog()
    {
        // Every scripted answer must be used by the time the log ends. Clearing afterwards keeps
        // leftover answers from reaching a later dialog.
        EXPECT_EQ(GUI::PendingModalAnswers(), 0);
        GUI::ClearModalAnswers();
    }
    QList<SSeen> m_Seen;
};

// One main window for the command tests; each test gives it a per-user folder of its own.
class Addons : public ::testing::Test {
protected:
    // A single window serves every test in the suite. Its counters persist between tests, so tests
    // compare counter differences, and SetUp resets the per-test state.
    static void SetUpTestSuite() { window = new HDRMainWindow(QString(), QString()); }
    static void TearDownTestSuite()
    {
        delete window;
        window = nullptr;
    }
    void SetUp() override
    {
        // tmp is a new member for each test, so user and pkg are fresh empty folders. The pending
        // lists are emptied, and restart reloads the table from the empty folder, which drops the
        // previous test's add-ons.
        user = tmp.path() + QStringLiteral("/user/");
        pkg = tmp.path() + QStringLiteral("/pkg/");
        QDir().mkpath(user);
        window->m_strUserFolder = user;
        window->m_AddonActivationList.clear();
        window->m_AddonDeactivationList.clear();
        restart();
    }
    // What the next start would load, without building a window.
    void restart()
    {
        // Clean-up runs before loading. Stdout is captured into startLog so that assertion
        // messages can show it.
        testing::internal::CaptureStdout();
        window->AddonRemoveUnusedFiles();
        window->AddonLoadAllInformation();
        startLog = QString::fromStdString(testing::internal::GetCapturedStdout());
    }
    // Reads a named statistic from the shared window; values carry over from earlier tests.
    static qint64 counter(const char *name) { return window->m_pHDRStatistic->value(QLatin1String(name)); }

    // The package of the import tests: operator XML, two settings files, one texture.
    QString validFixture(const QByteArray &extra = QByteArray())
    {
        // The settings files start with the preset name GoodP, and the texture has ten bytes.
        // Extra keys are appended after the fixed ones.
        write(pkg + "good.kestrovaaddon",
              package(kValid + "xml=xml\nppxml=ops.xml\nsettings=settings\ntextures=textures\npresets=GoodP\n" + extra));
        write(pkg + "xml/ops.xml", "<operators/>");
        write(pkg + "settings/GoodP_a.ini", "[General]\na=1\n");
        write(pkg + "settings/GoodP_b.ini", "[General]\nb=22\n");
        write(pkg + "textures/stone.dat", "0123456789");
        return pkg + "good.kestrovaaddon";
    }

    static inline HDRMainWindow *window = nullptr;
    // Removed with its contents when the test ends.
    QTemporaryDir tmp;
    QString user, pkg, startLog;
};

} // namespace

// ---- Start-up: the table and its checks ----

TEST(AddonStartUp, EachPackageIsCheckedByFamilyVersionAndRecordedSizes)
{
    QTemporaryDir tmp;
    const QString user = tmp.path() + QStringLiteral("/user/");
    const QString addons = user + QStringLiteral("Addons/");
    write(addons + "textures/t.dat", "abc");
    // A list naming the three-byte t.dat with size 3 and size checking on, so it passes the size
    // check.
    const QByteArray checked = "Amount=1\nname0=" + (addons + "textures/t.dat").toUtf8() + "\nsize0=3\nchecksize0=true\n";
    // In the rows, status 1 comes with a missing or non-numeric family or a version above the
    // program's. Status 2 comes with a wrong or missing recorded size. A row is active only with
    // status 0 and a list naming at least one file. a00 has no hash and a04 has hash 1, yet both
    // are accepted.
    struct SRow {
        const char *file;
        QByteArray package, list;  // no list file when empty
        bool active;
        int status;
    };
    // In file-name order: entry i belongs to the i-th package.
    const SRow rows[] = {
        {"a00", package("name=NoVersion\nfamily=17\n"), "Amount=1\nname0=x\n", true, 0},
        {"a01", package("name=NoFamily\nmajorversion=1\n"), checked, false, 1},
        {"a02", package("family=17\nmajorversion=1\nminorversion=14\nbuildversion=3608\n"), checked, false, 1},
        // Wraps negative in 32 bits and would pass as old.
        {"a03", package("family=17\nmajorversion=429\nminorversion=0\nbuildversion=0\n"), checked, false, 1},
        {"a04", package("family=17\nhash=1\nmajorversion=1\nminorversion=14\nbuildversion=3607\n"), checked, true, 0},
        {"a05", package("family=17\n"), "Amount=0\n", false, 0},
        {"a06", package("family=17\n"), "", false, 0},
        {"a07", package("family=17\nname=Changed\n"),
         "Amount=1\nname0=" + (addons + "textures/t.dat").toUtf8() + "\nsize0=4\nchecksize0=true\n", false, 2},
        {"a08", package("family=17\n"), "Amount=1\nname0=" + (addons + "textures/t.dat").toUtf8() + "\nchecksize0=true\n",
         false, 2},
        // The loop runs over the keys the file holds, not over a count it claims.
        {"a09", package("family=17\n"), "Amount=1000000000\nname0=x\nsize0=0\nchecksize0=false\n", true, 0},
        {"a10", package("family=abc\n"), checked, false, 1},
    };
    for (const SRow &row : rows) {
        write(addons + row.file + ".kestrovaaddon", row.package);
        if (!row.list.isEmpty())
            write(addons + row.file + ".ini", "[General]\n" + row.list);
    }
    // The table has 128 entries. Entry 20 is preset to active to show that loading resets entries
    // beyond the eleven packages.
    SAddonInfo table[128];
    table[20].m_bActive = true;
    testing::internal::CaptureStdout();
    // The static variant reads a given user folder into a given table, so no window is needed.
    HDRMainWindow::addonLoadAllInformationIn(user, table);
    const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());
    for (int i = 0; i < int(std::size(rows)); ++i) {
        SCOPED_TRACE(rows[i].file);
        EXPECT_EQ(table[i].m_bActive, rows[i].active);
        EXPECT_EQ(table[i].m_iStatus, rows[i].status);
    }
    EXPECT_EQ(table[0].m_strName, "NoVersion");
    EXPECT_EQ(table[0].m_iMajorVersion, -1);
    EXPECT_EQ(table[10].m_iFamily, -1);  // not a number: the default
    EXPECT_FALSE(table[20].m_bActive);   // reset
    EXPECT_EQ(table[20].m_iFamily, -1);
    EXPECT_TRUE(log.startsWith("Loading Addons...\n")) << log.toStdString();
    // The recorded size comes before the actual one: a07 records 4 for a three-byte file.
    EXPECT_TRUE(log.contains(" Addon File " + addons + "textures/t.dat -> wrong size: 4/3\n")) << log.toStdString();
    EXPECT_TRUE(log.contains(" Addon 'Changed' rejected\n"));
    EXPECT_TRUE(log.contains(" Addon 'NoVersion' accepted\n"));
    EXPECT_TRUE(log.endsWith(QString(61, '_') + "\n"));
    // A default info has -1 for major, minor and build, and its number is -10,100,001 =
    // -10,000,000 - 100,000 - 1. At those weights, major 429 alone is 4,290,000,000, beyond a
    // 32-bit int.
    EXPECT_EQ(HDRMainWindow::addonVersionNumber(SAddonInfo()), -10100001);
}

TEST(AddonStartUp, PackageKeysAreReadWithTheirTypes)
{
    QTemporaryDir tmp;
    const QString path = tmp.path() + QStringLiteral("/p.kestrovaaddon");
    write(path, package("name=N\naddonversion=7\nfamily=17\nhash=290671\nxml=x\nppxml=p.xml\nsettings=s\ntextures=t\n"
                        "presets=P\ntextures_2d=true\ntextures_3d=1\ntextures_an=false\ntextures_li=yes\n"
                        "textures_nat=0\ntextures_cd0=true\ntextures_cd2=true\nmajorversion=x\n"));
    SAddonInfo info;
    info.m_bActive = true;
    // Loading a single package clears m_bActive, although the file says nothing about activity.
    HDRMainWindow::AddonLoadInformation(path, info);
    EXPECT_FALSE(info.m_bActive);
    EXPECT_EQ(info.m_strName, "N");
    EXPECT_EQ(info.m_iAddonVersion, 7);
    EXPECT_EQ(info.m_iHash, 290671);
    EXPECT_EQ(info.m_iMajorVersion, -1);
    EXPECT_EQ(QStringList({info.m_strXml, info.m_strPPXml, info.m_strSettings, info.m_strTextures, info.m_strPresets}),
              QStringList({"x", "p.xml", "s", "t", "P"}));
    // Boolean keys are read as QVariant strings: "true", "1" and "yes" give true, while "false"
    // and "0" give false. majorversion=x is not a number and leaves -1.
    const bool flags[] = {info.m_bTextures2D,  info.m_bTextures3D,  info.m_bTexturesAn, info.m_bTexturesLi,
                          info.m_bTexturesNat, info.m_bTexturesCD0, info.m_bTexturesCD2};
    const bool expected[] = {true, true, false, true, false, true, true};
    EXPECT_TRUE(std::equal(std::begin(flags), std::end(flags), std::begin(expected)));

    // A missing file resets the info to its defaults instead of keeping the previous package's
    // values.
    HDRMainWindow::AddonLoadInformation(tmp.path() + QStringLiteral("/none.kestrovaaddon"), info);
    EXPECT_EQ(info.m_strName, QString());
    EXPECT_EQ(info.m_iFamily, -1);
}

// ---- Start-up: the clean-up ----

TEST(AddonCleanUp, OnlyFilesNoListFileNamesAreDeleted)
{
    QTemporaryDir tmp;
    const QString user = tmp.path() + QStringLiteral("/user/");
    const QString addons = user + QStringLiteral("Addons/");
    for (const char *name : {"textures/x.dat", "textures/a.dat", "textures/a.jpg", "textures/a.tif", "textures/nodot",
                             "textures/shared.dat", "settings/s.ini", "settings/u.ini", "xml/ops.xml", "keep.kestrovaaddon"})
        write(addons + name, "1");
    // Written under another home folder: matched by the part below "Addons/".
    const QByteArray moved = "/old/home/Tavrel/Addons/";
    // one.ini names a.dat under an old home, plus s.ini and shared.dat; two.ini names shared.dat
    // as well.
    write(addons + "one.ini", "[General]\nAmount=3\nname0=" + moved + "textures/a.dat\nname1=" + addons.toUtf8() +
                                  "settings/s.ini\nname2=" + addons.toUtf8() + "textures/shared.dat\n");
    write(addons + "two.ini", "[General]\nAmount=1\nname0=" + addons.toUtf8() + "textures/shared.dat\n");

    auto clean = [&] {
        testing::internal::CaptureStdout();
        HDRMainWindow::addonRemoveUnusedFilesIn(user);
        return QString::fromStdString(testing::internal::GetCapturedStdout());
    };
    // Only x.dat and u.ini are removed. a.jpg and a.tif share the base name of the listed a.dat,
    // nodot has no dot, and neither xml/ops.xml nor the package file is touched.
    QString log = clean();
    EXPECT_EQ(log, "Removing unused Addon files...\n Removing: " + addons + "textures/x.dat\n Removing: " + addons +
                       "settings/u.ini\nRemoving unused Addon directories...\n" + QString(61, '_') + "\n");
    for (const char *name : {"textures/a.dat", "textures/a.jpg", "textures/a.tif", "textures/nodot",
                             "textures/shared.dat", "settings/s.ini", "xml/ops.xml", "keep.kestrovaaddon"})
        EXPECT_TRUE(QFile::exists(addons + name)) << name;

    // A texture two add-ons name lives until both are gone.
    QFile::remove(addons + "two.ini");
    // With two.ini gone, one.ini still names shared.dat.
    clean();
    EXPECT_TRUE(QFile::exists(addons + "textures/shared.dat"));
    QFile::remove(addons + "one.ini");
    log = clean();
    EXPECT_FALSE(QFile::exists(addons + "textures/shared.dat"));
    EXPECT_TRUE(QFile::exists(addons + "textures/nodot"));
    // A folder holding a file without a dot cannot go, but is logged as tried.
    EXPECT_TRUE(log.contains("Removing unused Addon directories...\n" + addons + "textures/\n" + addons + "settings/\n" +
                             QString(61, '_')))
        << log.toStdString();
}

TEST(AddonCleanUp, EmptyFoldersAreRemovedAndLoggedAlsoWhenMissing)
{
    QTemporaryDir tmp;
    const QString user = tmp.path() + QStringLiteral("/user/");
    const QString addons = user + QStringLiteral("Addons/");
    const QString folders = addons + "textures/\n" + addons + "settings/\n" + addons + "xml/\n" + addons + "\n";
    for (bool present : {true, false}) {
        if (present)
            for (const char *sub : {"textures", "settings", "xml"})
                QDir().mkpath(addons + sub);
        testing::internal::CaptureStdout();
        HDRMainWindow::addonRemoveUnusedFilesIn(user);
        const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());
        EXPECT_EQ(log, "Removing unused Addon files...\nRemoving unused Addon directories...\n" + folders +
                           QString(61, '_') + "\n");
        // The first pass removes the empty folders and the Addons folder itself. The second pass
        // finds nothing, yet prints the same log.
        EXPECT_FALSE(QFileInfo::exists(addons));
    }
}

// ---- Accessors ----

TEST_F(Addons, AccessorsAnswerInsideTheTableOnly)
{
    write(user + "Addons/a.kestrovaaddon", package("family=17\nppxml=a.xml\npresets=AP\n"));
    write(user + "Addons/a.ini", "[General]\nAmount=1\nname0=x\n");
    restart();
    EXPECT_TRUE(window->isAddonActive(0));
    EXPECT_EQ(window->getAddonPPXml(0), "a.xml");
    EXPECT_EQ(window->getAddonPresets(0), "AP");
    // Slot 127 is the last in the table. Copying entry 0 there shows it can be reached, and it is
    // reset at the end because later tests share the window.
    window->m_AddonInfo[127] = window->m_AddonInfo[0];
    EXPECT_TRUE(window->isAddonActive(127));
    // 128, -1 and 1000 lie outside the table, so each answers inactive with empty strings.
    for (int slot : {128, -1, 1000}) {
        EXPECT_FALSE(window->isAddonActive(slot));
        EXPECT_EQ(window->getAddonPPXml(slot), QString());
        EXPECT_EQ(window->getAddonPresets(slot), QString());
    }
    window->m_AddonInfo[127] = SAddonInfo();
}

// ---- Import ----

TEST_F(Addons, ImportCopiesThePackageAndRecordsEveryFile)
{
    const QString path = validFixture();
    const qint64 imported = counter("m_iAddonImported");
    const QString imported_text =
        "Das Addon wurde erfolgtreich importiert.\r\n\r\n\r\nNEUSTART erforderlich:\r\n\r\nUm das Addon nutzen zu können, "
        "schließen Sie bitte das Programm und starten es erneut.";
    {
        DialogLog dialogs({"Ok", "Ok"});
        // The same package is imported twice, the second time with backslashes. Both imports
        // report success and the counter grows by two, but the activation list holds the name only
        // once.
        window->importAddon(path);
        // A path written with backslashes is the same package.
        window->importAddon(QString(path).replace('/', '\\'));
        ASSERT_EQ(dialogs.m_Seen.size(), 2);
        for (const DialogLog::SSeen &seen : dialogs.m_Seen) {
            EXPECT_EQ(seen.title, "Addon importiert");
            EXPECT_EQ(seen.text, imported_text);
            EXPECT_EQ(seen.icon, QMessageBox::Information);
            EXPECT_EQ(seen.styleSheet, "QPushButton{min-width:50px; min-height: 20px}");
        }
    }
    EXPECT_EQ(counter("m_iAddonImported"), imported + 2);
    EXPECT_EQ(window->m_AddonActivationList, QStringList({"good.kestrovaaddon"}));

    const QString addons = user + "Addons/";
    const QStringList names = {addons + "good.kestrovaaddon", addons + "xml/ops.xml", addons + "settings/GoodP_a.ini",
                               addons + "settings/GoodP_b.ini", addons + "textures/stone.dat"};
    // The list file takes the package's base name and records five entries in copy order: package,
    // operator XML, both settings files, texture. Only the package and the operator file are
    // marked for removal, and every entry except the settings files has its size checked.
    const QSettings list(addons + "good.ini", QSettings::IniFormat);
    EXPECT_EQ(list.value("Amount").toInt(), 5);
    const bool remove[] = {true, true, false, false, false};
    const bool check[] = {true, true, false, false, true};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list.value(QString("name%1").arg(i)).toString(), names[i]);
        EXPECT_EQ(list.value(QString("size%1").arg(i)).toLongLong(), QFileInfo(names[i]).size());
        EXPECT_GT(QFileInfo(names[i]).size(), 0);
        EXPECT_EQ(list.value(QString("remove%1").arg(i)).toBool(), remove[i]);
        EXPECT_EQ(list.value(QString("checksize%1").arg(i)).toBool(), check[i]);
    }
    EXPECT_FALSE(list.contains("name5"));
    EXPECT_EQ(read(names[4]), "0123456789");

    // Importing the copy in "Addons/" keeps its bytes.
    const QByteArray bytes = read(names[0]);
    {
        DialogLog dialogs({"Ok"});
        // Importing the copy from inside Addons adds no second activation entry either.
        window->importAddon(names[0]);
    }
    EXPECT_EQ(read(names[0]), bytes);
    EXPECT_EQ(window->m_AddonActivationList, QStringList({"good.kestrovaaddon"}));

    // The next start takes it up.
    restart();
    EXPECT_TRUE(window->isAddonActive(0)) << startLog.toStdString();
    EXPECT_EQ(window->getAddonPresets(0), "GoodP");
}

TEST_F(Addons, EmptyOperatorNameRecordsTheFolderThatNeverFailsTheCheck)
{
    write(pkg + "p.kestrovaaddon", package(kValid));
    write(pkg + "t.dat", "ab");  // the package's own folder
    {
        DialogLog dialogs({"Ok"});
        // Without xml or textures keys, the operator entry is the Addons/xml/ folder itself with
        // size 0, and t.dat is copied as a texture. The restart shows that the folder entry passes
        // the check.
        window->importAddon(pkg + "p.kestrovaaddon");
    }
    const QSettings list(user + "Addons/p.ini", QSettings::IniFormat);
    EXPECT_EQ(list.value("Amount").toInt(), 3);
    EXPECT_EQ(list.value("name1").toString(), user + "Addons/xml/");
    EXPECT_EQ(list.value("size1").toInt(), 0);
    EXPECT_EQ(list.value("name2").toString(), user + "Addons/textures/t.dat");
    restart();
    EXPECT_TRUE(window->isAddonActive(0)) << startLog.toStdString();
}

TEST_F(Addons, RefusedPackagesCopyNothing)
{
    const QString victim = tmp.path() + "/victim.txt";
    write(victim, "mine");
    write(pkg + "xml/ops.xml", "<operators/>");
    const QString notCompatible = "Dieses Addon ist nicht kompatibel zu VERSION_NAME_NEUTRAL TAVREL TAVREL VERSION_PRO";
    // The first three rows fail compatibility, and two fail on version with a message naming both
    // versions. The rest name folders that leave the package's folder by .., a backslash, an
    // absolute path or a detour through xml.
    const struct {
        const char *name;
        QByteArray keys;
        QString text;
    } rows[] = {
        {"hash 0", "family=17\nhash=0\n", notCompatible},
        {"no hash", "family=17\n", notCompatible},
        {"family", "family=16\nhash=290671\n", notCompatible},
        {"too new", "family=17\nhash=290671\nmajorversion=1\nminorversion=14\nbuildversion=3608\n",
         "Dieses Addon benötigt mindestens die Programmversion V1.14.3608\r\n\r\nIhre Programmversion ist V1.14.03607"},
        {"wrapping version", "family=17\nhash=290671\nmajorversion=429\nminorversion=0\nbuildversion=0\n",
         "Dieses Addon benötigt mindestens die Programmversion V429.0.0\r\n\r\nIhre Programmversion ist V1.14.03607"},
        {"ppxml up", "family=17\nhash=290671\nxml=xml\nppxml=../../../victim.txt\n", notCompatible},
        {"ppxml backslash", "family=17\nhash=290671\nppxml=..\\\\victim.txt\n", notCompatible},
        {"ppxml dots", "family=17\nhash=290671\nppxml=..\n", notCompatible},
        {"xml up", "family=17\nhash=290671\nxml=../..\nppxml=victim.txt\n", notCompatible},
        {"settings up", "family=17\nhash=290671\nsettings=..\n", notCompatible},
        {"textures absolute", "family=17\nhash=290671\ntextures=/../etc\n", notCompatible},
        {"textures inside then up", "family=17\nhash=290671\ntextures=xml/../../\n", notCompatible},
    };
    // Every row must show exactly one warning, still count as an import, create no Addons folder,
    // leave victim.txt unchanged and activate nothing.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        write(pkg + "p.kestrovaaddon", package(row.keys));
        const qint64 imported = counter("m_iAddonImported");
        // Declared inside the loop, so each row's answer is checked as used when its iteration
        // ends.
        DialogLog dialogs({"Ok"});
        window->importAddon(pkg + "p.kestrovaaddon");
        ASSERT_EQ(dialogs.m_Seen.size(), 1);
        EXPECT_EQ(dialogs.m_Seen[0].title, "Warnung");
        EXPECT_EQ(dialogs.m_Seen[0].text, row.text);
        EXPECT_EQ(dialogs.m_Seen[0].icon, QMessageBox::Warning);
        EXPECT_EQ(counter("m_iAddonImported"), imported + 1);
        EXPECT_FALSE(QFileInfo::exists(user + "Addons"));
        EXPECT_EQ(read(victim), "mine");
        EXPECT_TRUE(window->m_AddonActivationList.isEmpty());
    }
    // Folders that stay inside the package's folder are fine.
    write(pkg + "p.kestrovaaddon", package(kValid + "xml=./xml/\nsettings=xml/..\ntextures=.\nppxml=ops.xml\n"));
    // ./xml/, xml/.. and . all stay inside the package's folder, so this package imports and its
    // operator file is copied.
    DialogLog dialogs({"Ok"});
    window->importAddon(pkg + "p.kestrovaaddon");
    EXPECT_EQ(dialogs.m_Seen.value(0).title, "Addon importiert");
    EXPECT_EQ(read(user + "Addons/xml/ops.xml"), "<operators/>");
}

TEST_F(Addons, ImportCommandAsksForAFileAndCountsOnlyAChoice)
{
    const QString path = validFixture();
    const qint64 imported = counter("m_iAddonImported");
    {
        DialogLog dialogs({"cancel"});
        // Cancelling the file dialog imports nothing and leaves the counter as it was.
        window->importAddonClicked();
        ASSERT_EQ(dialogs.m_Seen.size(), 1);
        EXPECT_EQ(dialogs.m_Seen[0].title, "Addon importieren");
        // Both the filter list and the selected filter are the add-on package filter.
        EXPECT_TRUE(dialogs.m_Seen[0].text.endsWith("|Addon (*.kestrovaaddon)|Addon (*.kestrovaaddon)"))
            << dialogs.m_Seen[0].text.toStdString();
    }
    EXPECT_EQ(counter("m_iAddonImported"), imported);
    {
        // The first answer is the chosen path for the file dialog; the second closes the success
        // box.
        DialogLog dialogs({path, "Ok"});
        window->importAddonClicked();
    }
    EXPECT_EQ(counter("m_iAddonImported"), imported + 1);
    EXPECT_TRUE(QFileInfo::exists(user + "Addons/good.ini"));
}

TEST_F(Addons, DroppedPackageIsImported)
{
    const QString path = validFixture();
    DialogLog dialogs({"Ok"});
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // A drag-enter is sent before the drop, in the order a real drag delivers them.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
    EXPECT_EQ(dialogs.m_Seen.value(0).title, "Addon importiert");
    EXPECT_TRUE(QFileInfo::exists(user + "Addons/good.kestrovaaddon"));
}

// ---- Information ----

TEST_F(Addons, InformationListsLoadedAddonsAndPendingChanges)
{
    // Each call opens its own log, so every information box must be answered; the box's text is
    // returned.
    auto info = [] {
        DialogLog dialogs({"Ok"});
        window->infoAddonClicked();
        EXPECT_EQ(dialogs.m_Seen.value(0).title, "Addon Information");
        return dialogs.m_Seen.value(0).text;
    };
    EXPECT_EQ(info(), "Es konnten keine importierten Addons gefunden werden.");

    write(user + "Addons/a.kestrovaaddon", package("name=Fine\nfamily=17\n"));
    write(user + "Addons/a.ini", "[General]\nAmount=1\nname0=x\n");
    write(user + "Addons/b.kestrovaaddon", package("name=New\nfamily=17\nmajorversion=2\n"));
    write(user + "Addons/c.kestrovaaddon", package("name=Idle\nfamily=17\n"));  // no list file: not listed
    restart();
    // Fine has a list file and is listed active in green. New asks for major version 2 and is
    // listed red as deactivated. Idle has no list file and does not appear.
    const QString loaded = "<font color=\"#5fbf5f\">Addon -> Fine -  aktiv</font><br/><br/>"
                           "<font color=\"#bf5f5f\">Addon -> New -  deaktiviert - erfordert VERSION_NAME_NEUTRAL "
                           "TAVREL TAVREL VERSION_PRO V1.14.03607</font><br/><br/>";
    EXPECT_EQ(info(), loaded);

    {
        DialogLog dialogs({"Ok"});
        window->importAddon(validFixture());
    }
    // A pending import and a pending removal add a restart notice and one line each, with
    // activations before deactivations.
    window->m_AddonDeactivationList << "gone.kestrovaaddon";
    EXPECT_EQ(info(), loaded + "<br/><font color=\"#bfbf5f\">NEUSTART erforderlich</font><br/><br/>"
                               "<font color=\"#5fbf5f\">good.kestrovaaddon - Aktivierung</font><br/><br/>"
                               "<font color=\"#bf5f5f\">gone.kestrovaaddon - Deaktivierung</font><br/><br/>");
}

// ---- Removal ----

TEST_F(Addons, RemovalWaitsForARestartAfterAnImport)
{
    // Nothing was loaded at this start: the new package can go only after the next.
    {
        DialogLog dialogs({"Ok", "Ok"});
        window->importAddon(validFixture());
        // The import only queues activation, so the table still holds nothing. Removal therefore
        // warns that there are no add-ons, and the copy stays.
        window->removeAddonClicked();
        ASSERT_EQ(dialogs.m_Seen.size(), 2);
        EXPECT_EQ(dialogs.m_Seen[1].title, "Warnung");
        EXPECT_EQ(dialogs.m_Seen[1].text, "Es konnten keine importierten Addons gefunden werden.");
    }
    EXPECT_TRUE(QFileInfo::exists(user + "Addons/good.kestrovaaddon"));
}

TEST_F(Addons, RemovalDeletesWhatTheImportMarkedAfterAYes)
{
    {
        DialogLog dialogs({"Ok"});
        window->importAddon(validFixture());
    }
    restart();
    const QString addons = user + "Addons/";
    const QString copy = addons + "good.kestrovaaddon";
    const qint64 deleted = counter("m_iAddonDeleted");
    {
        // Answered with the copy's path and then No: the command is counted, but nothing is
        // removed or queued.
        DialogLog dialogs({copy, "Nein"});
        window->removeAddonClicked();
        ASSERT_EQ(dialogs.m_Seen.size(), 2);
        EXPECT_EQ(dialogs.m_Seen[0].title, "Addon entfernen");
        // The file dialog opens in the Addons folder, written without a trailing slash.
        EXPECT_TRUE(dialogs.m_Seen[0].text.startsWith(QDir::cleanPath(addons) + "|")) << dialogs.m_Seen[0].text.toStdString();
        EXPECT_EQ(dialogs.m_Seen[1].text, "good.kestrovaaddon\r\n\r\nWollen Sie das Addon wirklich entfernen?");
        EXPECT_EQ(dialogs.m_Seen[1].icon, QMessageBox::Question);
        EXPECT_EQ(dialogs.m_Seen[1].styleSheet, "QPushButton{min-width:80px; min-height: 20px}");
    }
    EXPECT_EQ(counter("m_iAddonDeleted"), deleted + 1);
    EXPECT_TRUE(QFileInfo::exists(copy));
    EXPECT_TRUE(window->m_AddonDeactivationList.isEmpty());
    {
        // Chosen elsewhere: the list file in "Addons/" decides.
        DialogLog dialogs({pkg + "good.kestrovaaddon", "Ja", "Ok"});
        // Yes and then Ok remove the files the import marked for removal, plus the list file, and
        // queue a deactivation by name.
        window->removeAddonClicked();
        ASSERT_EQ(dialogs.m_Seen.size(), 3);
        EXPECT_EQ(dialogs.m_Seen[2].title, "Addon entfernt");
        EXPECT_EQ(dialogs.m_Seen[2].text, "Das Addon wurde erfolgtreich entfernt.\r\n\r\n\r\nNEUSTART erforderlich:\r\n\r\n"
                                          "Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.");
    }
    EXPECT_EQ(counter("m_iAddonDeleted"), deleted + 2);
    EXPECT_EQ(window->m_AddonDeactivationList, QStringList({"good.kestrovaaddon"}));
    for (const char *gone : {"good.kestrovaaddon", "xml/ops.xml", "good.ini"})
        EXPECT_FALSE(QFileInfo::exists(addons + gone)) << gone;
    for (const char *kept : {"settings/GoodP_a.ini", "settings/GoodP_b.ini", "textures/stone.dat"})
        EXPECT_TRUE(QFileInfo::exists(addons + kept)) << kept;
    // The original package outside Addons is not touched.
    EXPECT_TRUE(QFileInfo::exists(pkg + "good.kestrovaaddon"));
    // The next start cleans the rest away.
    restart();
    // Once the list file is gone, no list names stone.dat, so the start's clean-up deletes it.
    EXPECT_FALSE(QFileInfo::exists(addons + "textures/stone.dat"));
}

TEST(AddonRemoval, ListedPathsOutsideTheAddonFoldersAreKept)
{
    QTemporaryDir tmp;
    const QString user = tmp.path() + QStringLiteral("/user/");
    const QString victim = tmp.path() + "/victim.txt";
    write(victim, "mine");
    write(user + "Addons/in.txt", "x");
    write(user + "Addons/p.ini", "[General]\nAmount=3\nname0=" + victim.toUtf8() + "\nremove0=true\nname1=" +
                                     user.toUtf8() + "Addons/../../victim.txt\nremove1=true\nname2=" + user.toUtf8() +
                                     "Addons/in.txt\nremove2=true\n");
    // Only listed paths inside the Addons folder are deleted. The absolute victim path and the one
    // climbing out through ../.. are kept, in.txt is deleted, and the list file itself is removed
    // as well.
    HDRMainWindow::addonRemoveListedFiles(user + "Addons/p.ini", user);
    EXPECT_EQ(read(victim), "mine");
    EXPECT_FALSE(QFileInfo::exists(user + "Addons/in.txt"));
    EXPECT_FALSE(QFileInfo::exists(user + "Addons/p.ini"));
}

// ---- A restart on an imported package ----

TEST(AddonRestart, ImportedOperatorsLoadAfterARestartAlsoInAMovedHome)
{
    QTemporaryDir tmp;
    // HOME decides the per-user folder of a new window, so it is saved here and restored at the
    // end.
    const QByteArray oldHome = qgetenv("HOME");
    const QString first = tmp.path() + "/first";
    const QString pkg = tmp.path() + "/pkg/";
    QDir().mkpath(first);
    auto operators = [](const char *kernel) {
        return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operators>\n<operator visible=\"1\" version=\"0\" "
                          "name=\"A\" kernel=\"") +
               kernel + "\" type=\"smooth\"><combo visible=\"1\" version=\"0\"/></operator>\n</operators>\n";
    };
    // Neither package names a textures folder, so a.dat, which sits beside a's package, ends up in
    // textures. b sits in a sub-folder of its own.
    write(pkg + "a.kestrovaaddon", package(kValid + "ppxml=a.xml\n"));
    write(pkg + "a.xml", operators("ADDON_A"));
    write(pkg + "a.dat", "texture");
    write(pkg + "b/b.kestrovaaddon", package(kValid + "ppxml=b.xml\n"));
    write(pkg + "b/b.xml", operators("ADDON_B"));
    qputenv("HOME", QFile::encodeName(first));
    {
        // The first window and its dialog log end before any file changes and before the folder
        // move.
        auto window = std::make_unique<HDRMainWindow>(QString(), QString());
        DialogLog dialogs({"Ok", "Ok"});
        window->importAddon(pkg + "a.kestrovaaddon");
        window->importAddon(pkg + "b/b.kestrovaaddon");
    }
    // b's operator file changed after its import.
    write(first + "/Tavrel/Addons/xml/b.xml", operators("ADDON_B_CHANGED"));
    const QString second = tmp.path() + "/second";
    // After the rename the list files still hold paths under the old home. Entries are matched
    // below Addons/, so a stays active and a.dat survives the clean-up.
    ASSERT_TRUE(QDir().rename(first, second));
    qputenv("HOME", QFile::encodeName(second));
    {
        HDRMainWindow window{QString(), QString()};
        EXPECT_TRUE(window.isAddonActive(0));
        EXPECT_FALSE(window.isAddonActive(1));
        // b's operator file no longer has its recorded size, so b gets status 2 and its kernel is
        // not loaded.
        EXPECT_EQ(window.m_AddonInfo[1].m_iStatus, 2);
        EXPECT_TRUE(QFileInfo::exists(second + "/Tavrel/Addons/textures/a.dat"));
        const QStringList &kernels = window.postProcessingDock()->m_lstKnownKernels;
        EXPECT_TRUE(kernels.contains("ADDON_A"));
        EXPECT_FALSE(kernels.contains("ADDON_B_CHANGED"));
    }
    qputenv("HOME", oldHome);
}
