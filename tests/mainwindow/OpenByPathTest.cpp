// Opening by path and type: command-line texts, host hand-off files, a second instance and drops.

#include "document/ExposureSeries.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Settings.h"
#include "gui/Modal.h"
#include "mainwindow/HDRMainWindow.h"
#include "SharedWindowTest.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QMessageBox>

namespace {

// Every box and dialog shown, by title and text; each is closed at once.
struct Shown {
    // Titles of every dialog in order. texts gets one entry per dialog, the box text for a
    // QMessageBox and an empty string otherwise, so both lists stay aligned by index.
    QStringList titles, texts;
    Shown()
    {
        // Rejecting each dialog at once stands for the user closing it; the handler lasts as long
        // as this object.
        GUI::SetModalHandler([this](QDialog &dialog) {
            titles << dialog.windowTitle();
            if (auto *box = qobject_cast<QMessageBox *>(&dialog))
                texts << box->text();
            else
                texts << QString();
            dialog.reject();
        });
    }
    // Removes the handler, so a Shown catches only dialogs raised while it is alive; nested blocks
    // in one test each use their own.
    ~Shown() { GUI::SetModalHandler(nullptr); }
};

class OpenByPath : public SharedWindowTest {
protected:
    void SetUp() override
    {
        // The window is shared between tests, so any project, import application or unsaved flag a
        // previous test left is cleared first.
        clean();
        // Ticked by default; the import steps test unticks it to show a single picture skipping
        // the import steps.
        window->m_pOptionsWindow->m_pAutoRawDevOnImportCheckBox->setChecked(true);
        // Records each path list handed to the loader and snapshots the engine flags and the
        // option group states at that moment. Tests compare these with the values before and after
        // the call.
        HDRMainWindow::s_OpenByPathLoadHook = [this](const QStringList &paths) {
            loads << paths;
            rawModeAtLoad = MP_UI_GetRawDevelopmentMode();
            unsavedAtLoad = MP_UI_GetUnsavedChanges();
            commandLineAtLoad = MP_UI_GetCommandLineLoad();
            const HDRRAWDevelopmentWindow *raw = window->m_pRAWDevelopmentWindow;
            // True when any of the kGroupCount option groups is checked while the load runs.
            groupsAtLoad = false;
            for (int i = 0; i < HDRRAWDevelopmentWindow::kGroupCount; ++i)
                groupsAtLoad = groupsAtLoad || raw->optionGroup(i)->isChecked();
        };
    }
    void TearDown() override
    {
        HDRMainWindow::s_OpenByPathLoadHook = nullptr;
        clean();
    }
    // Static so it can run in SetUp, TearDown and inside a test's case loop.
    static void clean()
    {
        MP_UI_SetUnsavedChanges(0);
        window->resetProject();
        window->setImportApplication(QStringLiteral("none"), QString());
        window->m_strHostSourcePath.clear();
        window->m_bWelcomeWindowShown = false;
    }
    // A small picture of the given format under any name (the reader goes by the signature).
    QString picture(const QString &relative, const char *format = "JPG")
    {
        const QString path = at(relative);
        // Creates the parent folder from everything before the last slash.
        QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(QColor(90, 120, 150));
        QFile file(path);
        // The bytes go into the file opened on this path, so the format argument, not the ending,
        // decides the content: a .tif32 file holds PNG data.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        EXPECT_TRUE(image.save(&file, format));
        return path;
    }
    // Writes raw bytes, used for hand-off files and for files that are not pictures or are cut
    // short.
    QString textFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(at(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return at(name);
    }
    // As a drag ends: the enter makes the window the drop target.
    static void drop(const QList<QUrl> &urls)
    {
        // Both events point at this stack QMimeData, which outlives them because they are sent
        // synchronously within the function.
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &enter);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &event);
    }
    // Returns 0 when there is no series, so tests can check that nothing loaded without a null
    // check.
    static int loaded() { return window->m_pExposureSeries ? window->m_pExposureSeries->GetExposureCount() : 0; }
    // Reads a named counter from the window's statistics; tests compare it before and after an
    // action.
    static qint64 counter(const char *name) { return window->m_pHDRStatistic->value(QLatin1String(name)); }

    // Each path list the load hook saw, in call order.
    QList<QStringList> loads;
    // Stays -1 until the hook runs, so -1 means no load happened.
    int rawModeAtLoad = -1, unsavedAtLoad = -1, commandLineAtLoad = -1;
    bool groupsAtLoad = false;
};

} // namespace

// Each case writes pictures with one ending, joins their paths with spaces and opens the text. The
// loader gets exactly those paths in one call, even with blanks or umlauts in names, a backslash,
// a folder ending in .jpg or a capital ending. So the text is not simply split at each space.
TEST_F(OpenByPath, PathsOfOneExtensionLoadWhatTheyName)
{
    Shown shown;
    const struct {
        const char *name;
        QStringList files;
        const char *format;
    } cases[] = {
        {"three JPEG", {"a/1.jpg", "a/2.jpg", "a/3.jpg"}, "JPG"},
        {"three .jpeg", {"b/1.jpeg", "b/2.jpeg", "b/3.jpeg"}, "JPG"},
        {"three .tif32", {"c/1.tif32", "c/2.tif32", "c/3.tif32"}, "PNG"},
        {"folder ending in .jpg", {"Ferien.jpg/bild.jpg"}, "JPG"},
        {"blanks and umlauts", {"Mit Blank/Größe 1.jpg", "Mit Blank/Größe 2.jpg"}, "JPG"},
        {"backslash in a file name", {"d/links\\rechts.png"}, "PNG"},
        {"capital extension", {"e/BILD.JPG"}, "JPG"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        clean();
        QStringList paths;
        for (const QString &f : c.files)
            paths << picture(f, c.format);
        loads.clear();
        window->openFileByType(paths.join(QLatin1Char(' ')), false);
        ASSERT_EQ(loads.size(), 1);
        EXPECT_EQ(loads.first(), paths);
        // The series keeps what its analysis takes of them (these pictures carry no exposure data).
        ASSERT_GE(loaded(), 1);
        for (int i = 0; i < loaded(); ++i)
            EXPECT_TRUE(paths.contains(window->m_pExposureSeries->GetExposure(i)->GetFilePath()));
        // A successful open sets the welcome flag that clean() resets.
        EXPECT_TRUE(window->m_bWelcomeWindowShown);
    }
    EXPECT_TRUE(shown.titles.isEmpty()) << shown.titles.join(QLatin1Char('|')).toStdString();
}

// Mixed endings, a text file name, an empty text and the raw option alone all load nothing. Only
// the mixed text reaches the loader, and no box is shown.
TEST_F(OpenByPath, MixedExtensionsAndUnknownTextsLoadNothing)
{
    Shown shown;
    const QString jpeg = picture(QStringLiteral("m/1.jpg"));
    const QString png = picture(QStringLiteral("m/2.png"), "PNG");
    for (const QString &text : {jpeg + QLatin1Char(' ') + png, at(QStringLiteral("notiz.txt")), QString(),
                                QStringLiteral("-rawdevelopment ")}) {
        window->openFileByType(text, false);
        EXPECT_EQ(loaded(), 0) << text.toStdString();
    }
    // The mixed text was tried as one path.
    ASSERT_EQ(loads.size(), 1);
    EXPECT_EQ(loads.first(), QStringList{jpeg + QLatin1Char(' ') + png});
    EXPECT_TRUE(shown.titles.isEmpty());
}

// A file that turns out unreadable leaves the open document as it was, opened by path or through
// the series road: nothing is reset before a picture has passed the check.
TEST_F(OpenByPath, UnreadableFileKeepsTheOpenDocument)
{
    Shown shown;
    const QString jpeg = picture(QStringLiteral("doc/offen.jpg"));
    window->openFileByType(jpeg, false);
    ASSERT_EQ(loaded(), 1);
    // Kept to show later that the refused opens did not replace the series with a new one.
    const CExposureSeries *series = window->m_pExposureSeries;
    // A folder named like a picture, one of the refused paths.
    QDir().mkpath(at(QStringLiteral("doc/ordner.jpg")));
    // Its header reads, so it passes the check; its pixel data ends early and the decode fails.
    QImage noisy(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < noisy.height(); ++y)
        for (int x = 0; x < noisy.width(); ++x)
            noisy.setPixel(x, y, qRgb((x * 37 + y * 11) & 255, (x * y) & 255, (x ^ y) * 5 & 255));
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && noisy.save(&buffer, "PNG"));
    // The cut keeps 64 bytes past the IDAT marker: the header chunks stay whole while the pixel
    // data is truncated.
    const qsizetype pixels = png.indexOf("IDAT");
    ASSERT_GT(pixels, 0);
    const QString cut = textFile(QStringLiteral("doc/abgeschnitten.png"), png.left(pixels + 64));
    // A text file with a .jpg ending, a missing file, a folder named .jpg and the cut PNG.
    const QString refused[] = {textFile(QStringLiteral("notiz.jpg"), "kein Bild"), at(QStringLiteral("doc/fehlt.jpg")),
                               at(QStringLiteral("doc/ordner.jpg")), cut};
    for (const QString &path : refused) {
        SCOPED_TRACE(path.toStdString());
        window->openFileByType(path, false);
        EXPECT_EQ(window->m_pExposureSeries, series);
        EXPECT_EQ(loaded(), 1);
        // Each path is also tried through loadExposureLatitude, the second road, which must leave
        // the series untouched as well.
        window->loadExposureLatitude({path}, true);
        EXPECT_EQ(window->m_pExposureSeries, series);
        EXPECT_EQ(loaded(), 1);
    }
    ASSERT_TRUE(window->m_pExposureSeries);
    EXPECT_EQ(window->m_pExposureSeries->GetExposure(0)->GetFilePath(), jpeg);
    EXPECT_TRUE(shown.titles.isEmpty()) << shown.titles.join(QLatin1Char('|')).toStdString();
}

// With the auto box unticked a single picture loads without the import steps; a series keeps them.
TEST_F(OpenByPath, ImportStepsAndEngineFlagsAroundALoad)
{
    Shown shown;
    HDRRAWDevelopmentWindow *raw = window->m_pRAWDevelopmentWindow;
    // Unticking the auto box lets a single picture skip the import steps.
    window->m_pOptionsWindow->m_pAutoRawDevOnImportCheckBox->setChecked(false);
    // Exactly three groups are ticked and all states saved, so the test can show that a load
    // changes none of them for good.
    raw->clearGroupStates();
    raw->m_pDenoiseGroupBox->setChecked(true);
    raw->m_pColorspaceGroupBox->setChecked(true);
    raw->m_pAlignmentGroupBox->setChecked(true);
    bool before[HDRRAWDevelopmentWindow::kGroupCount];
    for (int i = 0; i < HDRRAWDevelopmentWindow::kGroupCount; ++i)
        before[i] = raw->optionGroup(i)->isChecked();
    // Raw mode 1 and command-line load 0 differ from what the load sets, so the checks after each
    // case prove both were restored.
    MP_UI_SetRawDevelopmentMode(1);
    MP_UI_SetCommandLineLoad(0);

    const QString one = picture(QStringLiteral("s/1.jpg"));
    const QString two = picture(QStringLiteral("s/2.jpg"));
    const struct {
        QString text;
        bool groups;
        int rawMode;
    } cases[] = {
        {one, false, 0},
        {one + QLatin1Char(' ') + two, true, 0},
        {QStringLiteral("-rawdevelopment ") + one, true, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        clean();
        // Set to 1 before the open; the hook sees 0 during the load and the check below sees 1
        // again afterwards.
        MP_UI_SetUnsavedChanges(1);
        loads.clear();
        window->openFileByType(c.text, false);
        ASSERT_EQ(loads.size(), 1);
        EXPECT_EQ(groupsAtLoad, c.groups);
        EXPECT_EQ(rawModeAtLoad, c.rawMode);
        EXPECT_EQ(unsavedAtLoad, 0);
        // Reads 1 while loading although it was set to 0, and is back to 0 after the call.
        EXPECT_EQ(commandLineAtLoad, 1);
        // Everything as before afterwards.
        for (int i = 0; i < HDRRAWDevelopmentWindow::kGroupCount; ++i)
            EXPECT_EQ(raw->optionGroup(i)->isChecked(), before[i]) << i;
        EXPECT_EQ(MP_UI_GetRawDevelopmentMode(), 1);
        EXPECT_EQ(MP_UI_GetUnsavedChanges(), 1);
        EXPECT_EQ(MP_UI_GetCommandLineLoad(), 0);
    }
    MP_UI_SetRawDevelopmentMode(0);
}

// The raw option, even given twice, is stripped, so the loader gets only the path. The file does
// not exist, yet one load is made, and raw mode reads 1 only during it.
TEST_F(OpenByPath, RawOptionIsRemovedBeforeThePathIsTested)
{
    Shown shown;
    MP_UI_SetRawDevelopmentMode(0);
    const QString path = at(QStringLiteral("roh/aufnahme.dng"));
    for (const QString &text : {QStringLiteral("-rawdevelopment ") + path,
                                QStringLiteral("-rawdevelopment -rawdevelopment ") + path}) {
        loads.clear();
        window->openFileByType(text, false);
        ASSERT_EQ(loads.size(), 1) << text.toStdString();
        EXPECT_EQ(loads.first(), QStringList{path});
        EXPECT_EQ(rawModeAtLoad, 1);
        EXPECT_EQ(MP_UI_GetRawDevelopmentMode(), 0);
    }
}

// A path sent through receiveMessage is refused with a box while a progress thread object exists,
// and with another box in filter-plugin mode. Neither case reaches the loader.
TEST_F(OpenByPath, RefusedWhileAProgressWindowRunsOrInFilterMode)
{
    const QString path = picture(QStringLiteral("r/1.jpg"));
    {
        Shown shown;
        // The thread object lives only in this block; while it exists the window refuses the load.
        HDRProgressThread progress(1, 600000);
        window->receiveMessage(path);
        ASSERT_EQ(shown.titles.size(), 1);
        EXPECT_EQ(shown.titles.first(), QStringLiteral("Ladevorgang abgelehnt"));
        EXPECT_EQ(shown.texts.first(),
                  QStringLiteral("Während einer Berechnung können keine neue Bilddaten geladen werden."));
    }
    {
        Shown shown;
        // Setting a FILTER import application puts the window in filter-plugin mode for the second
        // check.
        window->setImportApplication(QStringLiteral("Host"), QStringLiteral("FILTER"));
        window->receiveMessage(path);
        ASSERT_EQ(shown.texts.size(), 1);
        EXPECT_EQ(shown.texts.first(), QStringLiteral("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden."));
    }
    EXPECT_TRUE(loads.isEmpty());
    EXPECT_EQ(loaded(), 0);
}

// A hand-off file sent by a second instance or dropped is refused with a box and changes nothing.
// Opened with true, it enters filter-plugin mode, loads the images it lists and takes its export
// values.
TEST_F(OpenByPath, FilterHandOffOnlyAtStartUp)
{
    const QString a = picture(QStringLiteral("host/in/a.jpg"));
    const QString b = picture(QStringLiteral("host/in/b.jpg"));
    picture(QStringLiteral("host/in/c.jpg"));
    // Three images are tagged but ImageCount is 2, so only a.jpg and b.jpg reach the loader.
    // SourcePath NA leaves the host source path empty.
    const QString lif = textFile(
        QStringLiteral("filter.lif"),
        "<?xml version=\"1.0\"?><Data><SourceApplication>Host</SourceApplication><PluginType>FILTER</PluginType>"
        "<ImportPath>" + at(QStringLiteral("host/in")).toUtf8() + "</ImportPath><ExportPath>/out</ExportPath>"
        "<ExportImage>ergebnis.tif</ExportImage><SourcePath>NA</SourcePath><ImageCount>2</ImageCount>"
        "<Image0000>a.jpg</Image0000><Image0001>b.jpg</Image0001><Image0002>c.jpg</Image0002></Data>");

    // Dropped, or sent by a second instance: refused, nothing changes.
    for (int way = 0; way < 2; ++way) {
        Shown shown;
        if (way == 0) {
            window->receiveMessage(lif);
        } else {
            drop({QUrl::fromLocalFile(lif)});
        }
        ASSERT_EQ(shown.texts.size(), 1);
        EXPECT_TRUE(shown.texts.first().startsWith(QStringLiteral("Bilddaten aus dem Filter-Plugin können nicht")));
        EXPECT_FALSE(window->isFilterPluginMode());
        EXPECT_EQ(loaded(), 0);
    }

    Shown shown;
    // The LIF import counter must rise by exactly one for the accepted hand-off.
    const qint64 imports = counter("m_iLIFImports");
    window->openFileByType(lif, true);
    EXPECT_TRUE(shown.titles.isEmpty());
    EXPECT_TRUE(window->isFilterPluginMode());
    // The loader gets the import folder joined with each listed name, up to the count.
    EXPECT_EQ(loads.last(), QStringList({a, b}));
    EXPECT_GE(loaded(), 1);
    EXPECT_EQ(window->m_strHostSourcePath, QString());
    EXPECT_EQ(window->m_strHostExportPath, QStringLiteral("/out"));
    EXPECT_EQ(window->m_strHostExportImage, QStringLiteral("ergebnis.tif"));
    EXPECT_EQ(window->getHostApplication(), QStringLiteral("Host"));
    EXPECT_EQ(counter("m_iLIFImports"), imports + 1);
    // The picture is the host's: no document part in the title.
    EXPECT_FALSE(window->windowTitle().contains(QStringLiteral("a.jpg")));
    EXPECT_FALSE(window->windowTitle().contains(at(QStringLiteral("host"))));
}

// A hand-off that names nothing loadable ends in the open dialog, as any empty load does.
TEST_F(OpenByPath, BrokenHandOffFilesEndInTheOpenDialog)
{
    // Names x.jpg but is padded with five megabytes of blanks; like the other broken files, it
    // ends in an empty load.
    QByteArray oversized = "<Data><Image0000>x.jpg</Image0000></Data>";
    oversized += QByteArray(5 * 1024 * 1024, ' ');
    // A missing file, XML cut off inside a tag, a huge ImageCount with no images, and the padded
    // file.
    const QString files[] = {at(QStringLiteral("fehlt.lif")), textFile(QStringLiteral("kaputt.lif"), "<Data><Image0000>x"),
                             textFile(QStringLiteral("riesig.lif"), "<Data><ImageCount>999999999</ImageCount></Data>"),
                             textFile(QStringLiteral("gross.lif"), oversized)};
    for (const QString &lif : files) {
        Shown shown;
        loads.clear();
        window->receiveMessage(lif);
        ASSERT_EQ(loads.size(), 1) << lif.toStdString();
        // The loader is called with an empty list, which brings up the open dialog whose title is
        // checked next.
        EXPECT_TRUE(loads.first().isEmpty());
        EXPECT_EQ(shown.titles, QStringList{QStringLiteral("Bildsequenz laden")});
        EXPECT_EQ(loaded(), 0);
        EXPECT_FALSE(window->isFilterPluginMode());
    }
}

// Drops take one video only. A picture, a folder or a project gets the only-videos warning, and
// two videos get the one-video warning. Each taken kind bumps its counter, the project counter
// never moves, and no series is loaded.
TEST_F(OpenByPath, DropsTakeOneVideoOrProjectAndRefuseTheRest)
{
    const QString jpeg = picture(QStringLiteral("drop/bild.jpg"));
    QDir().mkpath(at(QStringLiteral("drop/ordner")));
    const char *kOnlyVideos = "Bitte laden Sie nur Videodateien ein.";
    const char *kOneVideo = "Bitte nur eine Video-Datei einladen.";
    const struct {
        const char *name;
        QStringList files;
        const char *message;  // null: taken without a box
        const char *counter;
    } cases[] = {
        {"a picture", {jpeg}, kOnlyVideos, "m_iDragDropLoadImage"},
        {"a folder", {at(QStringLiteral("drop/ordner"))}, kOnlyVideos, "m_iDragDropLoadFolder"},
        {"two videos", {at(QStringLiteral("a.mp4")), at(QStringLiteral("b.mp4"))}, kOneVideo, nullptr},
        {"a video in capitals", {at(QStringLiteral("FILM.MOV"))}, nullptr, "m_iDragDropLoadVideo"},
        {"a project in capitals", {at(QStringLiteral("x.TAVRELPROJECT"))}, kOnlyVideos, "m_iDragDropLoadImage"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Shown shown;
        const qint64 before = c.counter ? counter(c.counter) : 0;
        const qint64 projects = counter("m_iDragDropLoadProject");
        QList<QUrl> urls;
        for (const QString &f : c.files)
            urls << QUrl::fromLocalFile(f);
        drop(urls);
        if (c.message) {
            ASSERT_EQ(shown.texts.size(), 1);
            EXPECT_EQ(shown.titles.first(), QStringLiteral("Warnung"));
            EXPECT_EQ(shown.texts.first(), QString::fromUtf8(c.message));
        } else {
            EXPECT_TRUE(shown.texts.isEmpty());
        }
        if (c.counter)
            EXPECT_EQ(counter(c.counter), before + 1);
        EXPECT_EQ(counter("m_iDragDropLoadProject"), projects);
        // Even a taken video leaves no exposure series.
        EXPECT_EQ(loaded(), 0);
    }
}

// Drag enter is accepted for mime data holding URLs and left unaccepted for text only.
TEST_F(OpenByPath, DragEnterAcceptsDataWithUrls)
{
    QMimeData withUrls;
    withUrls.setUrls({QUrl::fromLocalFile(at(QStringLiteral("a.mp4")))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &withUrls, Qt::LeftButton, Qt::NoModifier);
    // Ignoring the event first shows that the acceptance comes from the window, not from the
    // event's initial state.
    enter.ignore();
    QApplication::sendEvent(window, &enter);
    EXPECT_TRUE(enter.isAccepted());

    QMimeData textOnly;
    textOnly.setText(QStringLiteral("hallo"));
    QDragEnterEvent other(QPoint(5, 5), Qt::CopyAction, &textOnly, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &other);
    EXPECT_FALSE(other.isAccepted());
}
