/*
 * Tests the main window's command that sends the result image to an external program. Most tests
 * use the shared window; the filter-mode and sibling-registration tests build fresh windows. The
 * fixture freezes the clock and answers every modal dialog by itself. It also installs a small
 * shell script as the external editor, which appends its first argument to a log file. The tests
 * read that log to learn which paths the editor was started with, polling with a deadline because
 * the script may finish after the send returns.
 */
#include "tests/mainwindow/SharedWindowTest.h"

#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/LineEdit.h"
#include "gui/Modal.h"
#include "mainwindow/HDRMainWindow.h"
#include "platform/Platform.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>

#include <gtest/gtest.h>

namespace {

// One recorded message box: its window title and main text, kept so a test can compare the exact
// wording and count how many boxes appeared.
struct SBox {
    QString title, text;
};

// 2026-03-04 05:06:07 local time, as the send's time stamp reads it.
qint64 fixedNow() { return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)).toMSecsSinceEpoch(); }

// Fixture on the shared main window; SetUp resets the send options, the window's flags and the
// export folder, so each test starts from the same settings whatever the one before left behind.
class SendTo : public SharedWindowTest {
protected:
    void SetUp() override
    {
        // Stop at once if the temporary folder could not be made, since the script, its log and
        // the pictures are all placed inside it.
        ASSERT_TRUE(tmp.isValid());
        // A fixed clock makes the time-stamp suffix of colliding names predictable; TearDown
        // removes the override again.
        Platform::SetUtcNowOverride(fixedNow);
        // Every modal dialog is answered here. File dialogs are recorded by title and cancelled,
        // so a send with no editor configured ends without a chosen program. Message boxes are
        // recorded first and then answered.
        GUI::SetModalHandler([this](QDialog &dialog) {
            if (qobject_cast<QFileDialog *>(&dialog)) {
                fileDialogs << dialog.windowTitle();
                dialog.reject();
                return;
            }
            if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
                boxes.push_back({box->windowTitle(), box->text()});
                // Clicks any button labelled "Ok" or "Nein".
                for (QAbstractButton *b : box->buttons())
                    if (b->text() == QLatin1String("Ok") || b->text() == QLatin1String("Nein"))
                        b->click();
                // No matching button was clicked: rejecting the box still makes it return, so the
                // send never waits for a user.
                if (!box->clickedButton())
                    dialog.reject();
                return;
            }
            // Any other kind of dialog is cancelled as well.
            dialog.reject();
        });
        editorLog = at(QStringLiteral("editor.log"));
        editor = at(QStringLiteral("editor.sh"));
        QFile script(editor);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script appends its first argument and a newline to the log, one line per start. The
        // log path is written into the script in single quotes and in the file-system encoding.
        script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + QFile::encodeName(editorLog) + "'\n");
        script.close();
        // Owner read, write and execute only, enough for the window to start the script through
        // its shebang line.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        HDROptionsWindow *options = window->m_pOptionsWindow;
        // Editor slot 0 runs the script and is the selected slot.
        options->m_pExternalPathLineEdit[0]->setText(editor);
        options->setExternalEditorIndex(0);
        // With format index 2 the results end in ".tiff", which every expected path below assumes
        // until a test picks another index.
        options->m_pSaveFormatComboBox->setCurrentIndex(2);
        // Results go to the export folder unless a test turns this back on.
        options->m_pUseOriginalPathCheckBox->setChecked(false);
        // Empty prefix and suffix keep the exported name equal to the series name.
        options->m_pExportPrefixLineEdit->clear();
        options->m_pExportSuffixLineEdit->clear();
        // Clears state an earlier test may have set: the example-project refusal, a host source
        // path and a host application. Each of these changes what a send does.
        window->m_bExampleProject = false;
        window->m_strHostSourcePath.clear();
        window->setImportApplication(QStringLiteral("none"), QString());
        // Removes the export folder with all it holds. It then removes a file or link left at the
        // folder's name without its trailing separator, such as the link planted by
        // PlantedLinkAsExportFolderIsRefused.
        QDir(HDRMainWindow::exportFolderPath()).removeRecursively();
        QFile::remove(HDRMainWindow::exportFolderPath().chopped(1));
    }
    void TearDown() override
    {
        // Puts back the default modal handling and the real clock for other test suites.
        GUI::SetModalHandler(nullptr);
        Platform::SetUtcNowOverride(nullptr);
        // The unsaved-changes flag is cleared before the project is reset.
        MP_UI_SetUnsavedChanges(0);
        window->resetProject();
    }
    // A loaded picture, so there is a result to send.
    void loadPicture()
    {
        // The picture goes into its own "src" folder below the temporary folder; the
        // beside-the-source test expects its results there.
        const QString path = at(QStringLiteral("src/foto.jpg"));
        QDir().mkpath(at(QStringLiteral("src")));
        QImage image(48, 32, QImage::Format_RGB32);
        image.fill(QColor(120, 90, 60));
        // A 48 by 32 picture of one colour is enough to give a result; saving must succeed, or
        // nothing after it would be tested.
        ASSERT_TRUE(image.save(path, "JPG"));
        window->loadExposureLatitude({path}, true);
        ASSERT_TRUE(window->m_pExposureSeries);
        // Base name of every sent file; when the series yields no name the expected paths use
        // "MyImage" instead.
        name = window->m_pExposureSeries->GetSeriesFileName(30);
        if (name.isEmpty())
            name = QStringLiteral("MyImage");
    }
    // The editor's arguments, once it has written as many lines.
    QStringList editorCalls(int expected)
    {
        // Rereads the whole log every 10 ms until it holds at least the expected number of lines
        // or 10 seconds pass, then returns what was read last, which may be fewer lines. With
        // expected 0 the first read already passes the check, so editorCalls(0) reports only what
        // the log holds at that moment. A missing log gives an empty list.
        QDeadlineTimer deadline(10000);
        QStringList lines;
        while (!deadline.hasExpired()) {
            QFile log(editorLog);
            if (log.open(QIODevice::ReadOnly))
                lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            if (lines.size() >= expected)
                break;
            QThread::msleep(10);
        }
        return lines;
    }

    // editor is the script's path, editorLog the file it appends to, and name the series name set
    // by loadPicture.
    QString editor, editorLog, name;
    // Titles of the file dialogs seen, in order.
    QStringList fileDialogs;
    // Message boxes seen, in order; a test that expects no message checks this stays empty.
    std::vector<SBox> boxes;
};

} // namespace

TEST_F(SendTo, CommandIsVisibleAndFollowsTheResult)
{
    // The command is shown even without a result but is enabled only while a picture is loaded.
    // Triggering it is recorded under its slot name and starts the editor once, and resetting the
    // project disables it again.
    QAction *send = window->sendResultImageToAct;
    ASSERT_TRUE(send);
    EXPECT_TRUE(send->isVisible());
    EXPECT_FALSE(send->isEnabled());
    loadPicture();
    EXPECT_TRUE(send->isEnabled());
    send->trigger();
    EXPECT_TRUE(window->m_RecordedCalls.contains(QStringLiteral("sendResultImageToAction")));
    EXPECT_EQ(editorCalls(1).size(), 1);
    window->resetProject();
    EXPECT_FALSE(send->isEnabled());
}

// Leftovers of earlier sends lie in the export folder. The checks below expect both image files
// removed, the text file kept, and the new result written with content under the series name.
TEST_F(SendTo, ExportFolderIsEmptiedAndTheEditorGetsTheResult)
{
    loadPicture();
    const QString folder = HDRMainWindow::exportFolderPath();
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char *earlier : {"alt.tiff", "alt.jpg", "notiz.txt"}) {
        QFile f(folder + QLatin1String(earlier));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    window->sendResultImageTo();
    const QString expected = folder + name + QStringLiteral(".tiff");
    EXPECT_EQ(editorCalls(1), QStringList{expected});
    EXPECT_TRUE(QFileInfo(expected).size() > 0);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("alt.tiff")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("alt.jpg")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("notiz.txt")));
    // The folder itself, named without its trailing separator, must grant neither group nor others
    // read access.
    EXPECT_EQ(QFile::permissions(folder.chopped(1)) & (QFile::ReadGroup | QFile::ReadOther), 0);
    // The second send finds the folder emptied: the name never collides.
    window->sendResultImageTo();
    // The log keeps both lines, so the second read returns the same path twice.
    EXPECT_EQ(editorCalls(2), (QStringList{expected, expected}));
    // No box appeared during either send.
    EXPECT_TRUE(boxes.empty());
}

// The export folder's name is made a symbolic link to another folder holding a picture. The send
// must show one refusal, start no editor and leave exactly the one original file in the link's
// target.
TEST_F(SendTo, PlantedLinkAsExportFolderIsRefused)
{
    loadPicture();
    const QString victim = at(QStringLiteral("bilder"));
    QDir().mkpath(victim);
    QFile precious(victim + QStringLiteral("/urlaub.jpg"));
    ASSERT_TRUE(precious.open(QIODevice::WriteOnly));
    precious.close();
    const QString folder = HDRMainWindow::exportFolderPath().chopped(1);
    // The link's parent folder must exist before QFile::link can create the link.
    QDir().mkpath(QFileInfo(folder).absolutePath());
    ASSERT_TRUE(QFile::link(victim, folder));
    window->sendResultImageTo();
    EXPECT_TRUE(QFile::exists(victim + QStringLiteral("/urlaub.jpg")));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Der Exportordner kann nicht verwendet werden."));
    // Reads the log at once; any editor start by then would show up as a line.
    EXPECT_TRUE(editorCalls(0).isEmpty());
    EXPECT_EQ(QDir(victim).entryList(QDir::Files), QStringList{QStringLiteral("urlaub.jpg")});
}

// With the source folder as target, the name is the prefix, an underscore, the series name, an
// underscore and the suffix.
TEST_F(SendTo, BesideTheSourceNamesGetPrefixSuffixAndTimeStamps)
{
    loadPicture();
    HDROptionsWindow *options = window->m_pOptionsWindow;
    options->m_pUseOriginalPathCheckBox->setChecked(true);
    options->m_pExportPrefixLineEdit->setText(QStringLiteral("A"));
    options->m_pExportSuffixLineEdit->setText(QStringLiteral("B"));
    const QString base = at(QStringLiteral("src/A_")) + name + QStringLiteral("_B");
    // Three sends without cleanup. The first takes the plain name; the second finds it taken and
    // adds the fixed clock's time stamp; the third finds that taken too and adds "_1" after the
    // stamp.
    for (int i = 0; i < 3; ++i)
        window->sendResultImageTo();
    const QStringList expected = {base + QStringLiteral(".tiff"), base + QStringLiteral("_20260304_050607.tiff"),
                                  base + QStringLiteral("_20260304_050607_1.tiff")};
    EXPECT_EQ(editorCalls(3), expected);
    for (const QString &path : expected)
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();

    // Format 0 writes ".tif": an existing file of the plain name counts as a collision.
    options->m_pSaveFormatComboBox->setCurrentIndex(0);
    // An empty file with the plain ".tif" name is planted; the earlier ".tiff" files do not
    // collide with ".tif" names.
    QFile plain(base + QStringLiteral(".tif"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    window->sendResultImageTo();
    // The fourth editor line is the time-stamped ".tif" name. The planted file stays empty, so it
    // was not written over.
    EXPECT_EQ(editorCalls(4).value(3), base + QStringLiteral("_20260304_050607.tif"));
    EXPECT_EQ(QFileInfo(base + QStringLiteral(".tif")).size(), 0);
}

// An example project is refused with one titled box, and the flag is cleared again before the next
// case.
TEST_F(SendTo, RefusalsWriteNothing)
{
    loadPicture();
    window->m_bExampleProject = true;
    window->sendResultImageTo();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Export nicht möglich"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("Beispielprojekte können nicht exportiert werden."));
    window->m_bExampleProject = false;

    // No editor configured, and the program dialog cancelled: nothing, and no message.
    window->m_pOptionsWindow->m_pExternalPathLineEdit[0]->clear();
    // With slot 0 empty, the send opens one file dialog, which the handler cancels. The box count
    // stays at the one from the first case, and neither an export file nor an editor line appears.
    window->sendResultImageTo();
    EXPECT_EQ(fileDialogs.size(), 1);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(QFile::exists(HDRMainWindow::exportFolderPath() + name + QStringLiteral(".tiff")));
    EXPECT_TRUE(editorCalls(0).isEmpty());
}

// Slots 1 to 3 also run the script.
TEST_F(SendTo, ReturnToTheHostOnlyForItsExactName)
{
    loadPicture();
    for (int i = 1; i <= 3; ++i)
        window->m_pOptionsWindow->m_pExternalPathLineEdit[i]->setText(editor);
    const bool preview = COptions::instance()->m_bPreviewMode;
    // Each case gives a host name, the slot expected to be selected and the total number of editor
    // lines so far, since the log is never cleared between cases. The first case differs from the
    // second only in letter case and matches no slot, so slot 0 stays selected and no editor
    // starts. Each exactly spelled name selects its own slot and starts the editor once more.
    // Preview mode stays as it was.
    const struct {
        const char *host;
        int entry;
        int calls;
    } cases[] = {{"photoshop", 0, 0}, {"Photoshop", 1, 1}, {"Lightroom", 2, 2}, {"Photoshop Elements", 3, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.host);
        // Back to slot 0 before every case, so a case that matches nothing shows 0 rather than the
        // slot the previous case selected.
        window->m_pOptionsWindow->setExternalEditorIndex(0);
        window->setImportApplication(QString::fromLatin1(c.host), QString());
        window->sendResultImageToImportApplication();
        EXPECT_EQ(window->m_pOptionsWindow->m_iExternalIndex, c.entry);
        EXPECT_EQ(editorCalls(c.calls).size(), c.calls);
        EXPECT_EQ(COptions::instance()->m_bPreviewMode, preview);
    }
}

// Filter mode hands the result to the host's file and closes, but only once it was written.
TEST(SendToFilterMode, HostFileIsOverwrittenOrTheWorkStays)
{
    // Own temporary folder here, since each case builds a fresh window instead of using the shared
    // one.
    QTemporaryDir tmp;
    const QString out = tmp.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    const QString source = tmp.filePath(QStringLiteral("foto.jpg"));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(30, 60, 90));
    ASSERT_TRUE(image.save(source, "JPG"));
    std::vector<SBox> boxes;
    // Records each message box and clicks its "Ok" or "Nein" button; dialogs of other kinds are
    // cancelled.
    GUI::SetModalHandler([&](QDialog &dialog) {
        auto *box = qobject_cast<QMessageBox *>(&dialog);
        if (!box) {
            dialog.reject();
            return;
        }
        boxes.push_back({box->windowTitle(), box->text()});
        for (QAbstractButton *b : box->buttons())
            if (b->text() == QLatin1String("Ok") || b->text() == QLatin1String("Nein"))
                b->click();
    });
    // Each case gives the host's export folder, written with a backslash before "out", the host's
    // image name, and whether the result should replace the host file. The backslash form is
    // expected to reach the same "out" folder. An empty folder or a ".psd" name is expected to
    // write nothing.
    const struct {
        QString exportPath, exportImage;
        bool written;
    } cases[] = {
        {tmp.path() + QStringLiteral("\\out"), QStringLiteral("img.tif"), true},
        {QString(), QStringLiteral("img.tif"), false},
        {tmp.path() + QStringLiteral("\\out"), QStringLiteral("img.psd"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.exportImage.toStdString() + " in '" + c.exportPath.toStdString() + "'");
        boxes.clear();
        // The host file is recreated with the four bytes "host" each time. A size of exactly 4
        // afterwards means it was left untouched; anything larger means the result was written
        // over it.
        QFile::remove(out + QStringLiteral("/img.tif"));
        {
            QFile host(out + QStringLiteral("/img.tif"));
            ASSERT_TRUE(host.open(QIODevice::WriteOnly));
            host.write("host");
        }
        // A fresh window per case, so no state of the previous case carries over.
        HDRMainWindow window{QString(), QString()};
        window.loadExposureLatitude({source}, true);
        ASSERT_TRUE(window.m_pExposureSeries);
        // The host application with "FILTER" as second argument, the mode every case runs in.
        window.setImportApplication(QStringLiteral("Photoshop"), QStringLiteral("FILTER"));
        window.m_strHostExportPath = c.exportPath;
        window.m_strHostExportImage = c.exportImage;
        // Unsaved work is marked first. A successful hand-over clears it and sets a close time; a
        // failed one keeps the work, sets no close time and shows one box.
        MP_UI_SetUnsavedChanges(1);
        window.sendResultImageToImportApplication();
        if (c.written) {
            EXPECT_GT(QFileInfo(out + QStringLiteral("/img.tif")).size(), 4);
            EXPECT_EQ(MP_UI_GetUnsavedChanges(), 0);
            EXPECT_NE(window.m_uiCloseTimeUtc, 0u);
            EXPECT_TRUE(boxes.empty());
        } else {
            EXPECT_EQ(QFileInfo(out + QStringLiteral("/img.tif")).size(), 4);
            EXPECT_EQ(MP_UI_GetUnsavedChanges(), 1);
            EXPECT_EQ(window.m_uiCloseTimeUtc, 0u);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, QStringLiteral("Das Ergebnisbild konnte nicht an die Host-Anwendung übergeben werden."));
        }
        // In every case the folder holds only the host's file, so no side file is left behind.
        EXPECT_TRUE(QDir(out).entryList(QDir::Files) == QStringList{QStringLiteral("img.tif")});
        MP_UI_SetUnsavedChanges(0);
        // The flag is cleared and the host reset before the window goes out of scope, so the next
        // case starts outside filter mode.
        window.setImportApplication(QStringLiteral("none"), QString());
    }
    GUI::SetModalHandler(nullptr);
}

// Nine registration files plus one bare file are read from a folder in the home directory. The
// expected names are Alpha, Alpha2, Beta and Gamma. The others are left out, among them the
// non-executable program and the file with no Application entry.
TEST(SendToSiblings, RegistrationsListInFamilyOrder)
{
    // Both the registration folder and the export folder are removed first. The window then finds
    // only the files written here, and the last check sees no older export folder.
    const QString folder = QDir::homePath() + QStringLiteral("/KestrovaData/");
    QDir(folder).removeRecursively();
    QDir(HDRMainWindow::exportFolderPath()).removeRecursively();
    QDir().mkpath(folder);
    QTemporaryDir programs;
    // Writes a stub shell script under the given name into a temporary folder, executable by its
    // owner only when asked. The returned path is what a registration names as its application.
    const auto program = [&](const QString &name, bool executable) {
        const QString path = programs.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        if (executable)
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    };
    const struct {
        const char *file, *name;
        int family, version;
        bool executable;
    } registrations[] = {
        {"a.ini", "Gamma", 15, 4, true},       {"b.ini", "Beta", 2, 0, true},
        {"c.ini", "Alpha", 2, 4, true},        {"d.ini", "Self", 17, 3, true},
        {"e.ini", "Five", 2, 5, true},         {"f.ini", "MyVideoTool", 2, 4, true},
        {"g.ini", "NotRunnable", 2, 4, false}, {"h.ini", "Huge", 2147483647, 4, false},
        {"i.ini", "Alpha2", 2, 4, true},
    };
    for (const auto &r : registrations) {
        QFile ini(folder + QLatin1String(r.file));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        const QString app = program(QLatin1String(r.name), r.executable);
        // Each registration is a key=value file giving the program, its folder, the shown name and
        // two version numbers.
        ini.write(QStringLiteral("Application=%1\nPath=%2\nDisplay_Name=%3\nVersion_Family=%4\nVersion_Version=%5\n")
                      .arg(app, programs.path(), QLatin1String(r.name))
                      .arg(r.family)
                      .arg(r.version)
                      .toUtf8());
    }
    // One without an application at all.
    QFile bare(folder + QStringLiteral("z.ini"));
    ASSERT_TRUE(bare.open(QIODevice::WriteOnly));
    bare.write("Display_Name=Leer\nVersion_Family=2\nVersion_Version=4\n");
    bare.close();

    // The window reads the registrations when it is built.
    HDRMainWindow window{QString(), QString()};
    // Names and paths are parallel lists: path 0 belongs to "Alpha", and the combo box holds one
    // item per name.
    EXPECT_EQ(window.m_SiblingNames, (QStringList{QStringLiteral("Alpha"), QStringLiteral("Alpha2"),
                                                  QStringLiteral("Beta"), QStringLiteral("Gamma")}));
    EXPECT_EQ(window.m_SiblingPaths.value(0), programs.filePath(QStringLiteral("Alpha")));
    EXPECT_EQ(window.siblingComboBox->count(), 4);
    // Removed before the second window is built, so that window finds no folder at all.
    QDir(folder).removeRecursively();

    // No family folder: empty lists, and the family send does nothing.
    HDRMainWindow alone{QString(), QString()};
    EXPECT_TRUE(alone.m_SiblingNames.isEmpty());
    EXPECT_TRUE(alone.m_SiblingPaths.isEmpty());
    // With no registrations, the family send must not even create the export folder.
    alone.sendResultImageToKestrova();
    EXPECT_FALSE(QFile::exists(HDRMainWindow::exportFolderPath()));
}
