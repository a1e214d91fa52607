/*
 * Tests how the main window opens images. They cover the progress step count derived from the RAW
 * window's import options, the series dialog's start folder and remembered filter, how unreadable
 * files are dropped, the window's state after a load, the title, the document toolbar, the tool
 * windows' dialog start folder and the refusals in filter-plugin mode. Each test builds its own
 * HDRMainWindow and answers its dialogs through a handler set with GUI::SetModalHandler. Folder
 * memory is read and written through lastsaveformat.ini in the window's user folder, the same file
 * the window uses.
 */
#include "gui/LineEdit.h"
#include "docks/HDRExposureDockWidget.h"
#include "document/ExposureSeries.h"
#include "gui/Modal.h"
#include "mainwindow/HDRMainWindow.h"
#include "presets/HDRPresetsDockWidget.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QToolBar>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Clears the process-wide modal handler when the test's scope ends, including when an ASSERT
// returns early, so a handler capturing the test's locals never reaches the next test.
struct ModalGuard {
    ~ModalGuard() { GUI::SetModalHandler(nullptr); }
};

// Writes a uniform grey 64x48 PNG the loader can read and returns the path, so calls can sit
// inside list initialisers; EXPECT is used because ASSERT cannot appear in a function returning a
// value.
QString writeImage(const QString &path, int grey)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(grey, grey, grey));
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

// Writes plain text under any extension, giving a file that cannot be read as a picture.
QString writeText(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no picture here, just words");
    return path;
}

QString lastDialogPath(const HDRMainWindow &window)
{
    return QSettings(window.getUserFolder() + QStringLiteral("lastsaveformat.ini"), QSettings::IniFormat)
        .value(QStringLiteral("lastDialogPath"))
        .toString();
}

// The temporary QSettings is destroyed at the end of the statement, and its destructor syncs the
// value to the file before the window reads it.
void setLastDialogPath(const HDRMainWindow &window, const QString &folder)
{
    QSettings(window.getUserFolder() + QStringLiteral("lastsaveformat.ini"), QSettings::IniFormat)
        .setValue(QStringLiteral("lastDialogPath"), folder);
}

} // namespace

// Alignment counts only with one of its three named options; rotation or zoom alone does not.
TEST(OpenImages, ProgressStepsFollowTheImportGroups)
{
    HDRMainWindow window{QString(), QString()};
    HDRRAWDevelopmentWindow *raw = window.m_pRAWDevelopmentWindow;
    ASSERT_NE(raw, nullptr);
    // Traced from the rows: the base is 3; alignment adds 1 when shift, detail or micro is also on
    // (rows 5 and 6 give 4); optimise and deghost add 1 each. Thus align+micro+optimise gives
    // 3+1+1=5 and align+detail+optimise+deghost gives 6.
    const struct {
        bool align, shift, rotate, zoom, detail, micro, optimise, deghost;
        int steps;
    } cases[] = {
        {false, false, false, false, false, false, false, false, 3},
        {true, false, false, false, false, false, false, false, 3},
        {true, false, true, true, false, false, false, false, 3},
        {false, true, false, false, true, true, false, false, 3},
        {true, true, false, false, false, false, false, false, 4},
        {true, false, false, false, true, false, false, false, 4},
        {true, false, false, false, false, true, true, false, 5},
        {false, false, false, false, false, false, true, true, 5},
        {true, false, false, false, true, false, true, true, 6},
    };
    for (const auto &c : cases) {
        // Several rows share a step count, so the trace narrows a failure to a group of rows, not
        // to one row.
        SCOPED_TRACE(c.steps);
        // Every box is set on each pass, so no row inherits a check state from the row before it.
        raw->m_pAlignmentGroupBox->setChecked(c.align);
        raw->m_pAlignmentDisplacementCheckBox->setChecked(c.shift);
        raw->m_pAlignmentRotateCheckBox->setChecked(c.rotate);
        raw->m_pAlignmentZoomCheckBox->setChecked(c.zoom);
        raw->m_pAlignmentDetailCheckBox->setChecked(c.detail);
        raw->m_pAlignmentMicroDetailsCheckBox->setChecked(c.micro);
        raw->m_pOptimizeGroupBox->setChecked(c.optimise);
        raw->m_pDeGhostGroupBox->setChecked(c.deghost);
        EXPECT_EQ(window.loadProgressStepCount(), c.steps);
    }
}

// A cancelled dialog loads nothing and still remembers the filter; the dialog starts in the
// last folder unless the options name a series folder.
TEST(OpenImages, SeriesDialogRemembersFilterAndFolder)
{
    ModalGuard guard;
    QTemporaryDir dir;
    HDRMainWindow window{QString(), QString()};
    const QString filterFile = window.getUserFolder() + QStringLiteral("lastfilefilter.ini");
    // Removed first, so the later exists check proves this load wrote the filter file even though
    // the dialog was cancelled.
    QFile::remove(filterFile);
    const QString last = dir.filePath(QStringLiteral("last"));
    const QString options = dir.filePath(QStringLiteral("options"));
    const QString chosen = dir.filePath(QStringLiteral("chosen"));
    for (const QString &folder : {last, options, chosen})
        QDir().mkpath(folder);
    setLastDialogPath(window, last);

    int dialogs = 0;
    QString startFolder;
    QString pick;
    // An empty pick means cancel; otherwise the handler selects the file and accepts. startFolder
    // records where the dialog opened, for the checks below.
    GUI::SetModalHandler([&](QDialog &dialog) {
        ++dialogs;
        auto *files = qobject_cast<QFileDialog *>(&dialog);
        // A failing ASSERT here returns only from the lambda; the test goes on and fails on the
        // checks that follow.
        ASSERT_NE(files, nullptr);
        EXPECT_EQ(files->windowTitle(), QStringLiteral("Bildsequenz laden"));
        startFolder = files->directory().absolutePath();
        if (pick.isEmpty()) {
            dialog.reject();
        } else {
            files->selectFile(pick);
            dialog.accept();
        }
    });

    // Cancelled: nothing loaded, the filter file written all the same.
    window.loadExposureLatitude();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(startFolder, last);
    // Nothing chosen, so no series exists.
    EXPECT_EQ(window.m_pExposureSeries, nullptr);
    EXPECT_TRUE(QFile::exists(filterFile));
    EXPECT_EQ(lastDialogPath(window), last);

    // A chosen file (unreadable, so nothing loads and no box appears) moves the last folder.
    pick = writeText(chosen + QStringLiteral("/notes.xyz"));
    // notes.xyz cannot be read, yet its folder still becomes the remembered folder.
    window.loadExposureLatitude();
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(window.m_pExposureSeries, nullptr);
    EXPECT_EQ(lastDialogPath(window), chosen);

    // With the options' series folder the dialog starts there and the last folder stays.
    setLastDialogPath(window, last);
    // Path field 1 holds the series folder; when set, it overrides the remembered folder and the
    // remembered folder is left unchanged.
    window.m_pOptionsWindow->m_pPathLineEdit[1]->setText(options);
    window.loadExposureLatitude();
    EXPECT_EQ(dialogs, 3);
    EXPECT_EQ(startFolder, options);
    EXPECT_EQ(lastDialogPath(window), last);
    window.m_pOptionsWindow->m_pPathLineEdit[1]->clear();

    // Two accepted dialogs of one file each: the highest amount stays 1.
    EXPECT_EQ(window.m_pHDRStatistic->value(QStringLiteral("m_iExposureSeriesLoaded")), 2);
    // The second and third dialogs were accepted with one file each, giving 2 series and 2 images,
    // although neither load produced a series; the highest single amount is 1.
    EXPECT_EQ(window.m_pHDRStatistic->value(QStringLiteral("m_iExposureSeriesImagesLoaded")), 2);
    EXPECT_EQ(window.m_pHDRStatistic->value(QStringLiteral("m_iSeriesHighestImageAmount")), 1);
}

// Files that FreeImage cannot read are dropped without a message box of their own.
TEST(OpenImages, UnreadableFilesLoadNothing)
{
    ModalGuard guard;
    QTemporaryDir dir;
    HDRMainWindow window{QString(), QString()};
    int boxes = 0;
    GUI::SetModalHandler([&](QDialog &dialog) {
        ++boxes;
        dialog.reject();
    });
    // Both files are text under unusual extensions; a box count of 0 shows they are skipped
    // silently.
    window.loadExposureLatitude(
        {writeText(dir.filePath(QStringLiteral("a.xyz"))), writeText(dir.filePath(QStringLiteral("b.qqq")))});
    EXPECT_EQ(window.m_pExposureSeries, nullptr);
    EXPECT_EQ(boxes, 0);
}

// The readable files in list order, the post-processing stage and the document toolbar. The
// series of this edition takes one picture: the first readable one.
TEST(OpenImages, LoadedSeriesSetsUpTheWindow)
{
    ModalGuard guard;
    QTemporaryDir dir;
    // A space and an umlaut in the folder name exercise non-ASCII paths.
    const QString folder = dir.filePath(QStringLiteral("Bilder mit Ümlaut"));
    QDir().mkpath(folder);
    HDRMainWindow window{QString(), QString()};
    // The window must be shown for the dock isVisible checks to mean anything.
    window.show();
    int boxes = 0;
    GUI::SetModalHandler([&](QDialog &dialog) {
        ++boxes;
        dialog.reject();
    });
    // The unreadable file comes first, so the first readable file is files[1], the one the
    // single-picture series must hold.
    const QStringList files = {writeText(folder + QStringLiteral("/kaputt.xyz")),
                               writeImage(folder + QStringLiteral("/dunkel.png"), 40),
                               writeImage(folder + QStringLiteral("/hell.png"), 220)};
    window.loadExposureLatitude(files);
    ASSERT_NE(window.m_pExposureSeries, nullptr);
    EXPECT_EQ(boxes, 0);
    CExposureSeries *series = window.m_pExposureSeries;
    ASSERT_EQ(series->GetExposureCount(), 1);
    EXPECT_EQ(series->GetExposure(0)->GetFilePath(), files[1]);

    // Post-processing stage: the exposure dock hidden, the presets dock shown.
    EXPECT_FALSE(window.m_pExposureSeriesDock->isVisible());
    EXPECT_TRUE(window.m_pPresetsDockWidget->isVisible());
    EXPECT_TRUE(window.saveProjectAsAct->isEnabled());
    EXPECT_TRUE(window.setUndoAct->isEnabled());
    EXPECT_TRUE(window.cropAct->isEnabled());
    EXPECT_TRUE(window.rawModuleAct->isEnabled());
    {
        // The RAW command runs the module's dialog on the series.
        const GUI::ModalHandler previous = GUI::CurrentModalHandler();
        // The outer counting handler is swapped out only around the trigger and then restored, so
        // the titles list sees the RAW dialog alone.
        QStringList titles;
        GUI::SetModalHandler([&titles](QDialog &dialog) {
            titles << dialog.windowTitle();
            dialog.reject();
        });
        window.rawModuleAct->trigger();
        GUI::SetModalHandler(previous);
        EXPECT_EQ(titles, QStringList{QStringLiteral("Raw Adjust Window")});
    }
    EXPECT_TRUE(window.timelineWindowAct->isEnabled());
    EXPECT_TRUE(window.showInfoAct->isEnabled());
    // Presumably set once a loaded picture's display data is ready; the shown code does not reveal
    // more.
    EXPECT_TRUE(window.m_bTexturesLoaded);
    EXPECT_TRUE(window.toolBar->actions().contains(window.postProcessingAct));
    // The load ends in the post-processing stage through the real stage switch.
    EXPECT_TRUE(window.postProcessingAct->isChecked());
    // m_RecordedCalls collects slot names, so this shows the stage switch ran through
    // postProcessing rather than the stage being set directly.
    EXPECT_TRUE(window.m_RecordedCalls.contains(QStringLiteral("postProcessing")));
}

// The title names the master's path and counts the other exposures.
TEST(OpenImages, SeriesTitleCountsTheOtherExposures)
{
    HDRMainWindow window{QString(), QString()};
    // A hand-built series with the master at index 1. The title carries the master's path plus the
    // count of the rest: 3 exposures minus the master gives "(+2)".
    auto *series = new CExposureSeries;
    for (const char *name : {"/bilder/a b.tif", "/bilder/mäster.tif", "/bilder/c.tif"}) {
        auto *exposure = new CExposure;
        exposure->m_strFilePath = QString::fromUtf8(name);
        series->m_Exposures.push_back(exposure);
    }
    series->m_Exposures[1]->m_bMaster = true;
    window.m_pExposureSeries = series;
    window.updateWindowTitle();
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral(" - /bilder/mäster.tif (+2)")))
        << window.windowTitle().toStdString();
    // The window's pointer is detached before the delete, so the window never refers to the freed
    // series.
    window.m_pExposureSeries = nullptr;
    delete series;
}

TEST(OpenImages, SingleImageTitleHasNoCount)
{
    QTemporaryDir dir;
    HDRMainWindow window{QString(), QString()};
    // One exposure means zero others, so the title ends at the path with no count.
    const QString file = writeImage(dir.filePath(QStringLiteral("ein Bild.png")), 120);
    window.loadExposureLatitude({file});
    ASSERT_NE(window.m_pExposureSeries, nullptr);
    ASSERT_EQ(window.m_pExposureSeries->GetExposureCount(), 1);
    window.updateWindowTitle();
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral(" - ") + file)) << window.windowTitle().toStdString();
}

// The video-save action joins the document toolbar only while it is enabled.
TEST(OpenImages, DocumentToolBarListsVideoSaveOnlyWhenEnabled)
{
    HDRMainWindow window{QString(), QString()};
    // Both states run on one window, which also checks that fillDocumentToolBar rebuilds the
    // toolbar rather than appending to it.
    for (bool enabled : {false, true}) {
        window.saveResultVideoAct->setEnabled(enabled);
        window.fillDocumentToolBar();
        QList<QAction *> actions;
        for (QAction *action : window.toolBar->actions())
            if (!action->isSeparator())
                actions << action;
        QList<QAction *> expected = {window.newProjectAct, window.saveProjectAct, window.saveResultImageAct,
                                     window.postProcessingAct};
        if (enabled)
            expected << window.saveResultVideoAct;
        expected << window.sendResultImageToAct << window.setUndoAct << window.timelineWindowAct
                 << window.compareWindowAct << window.showHistogramAct;
        EXPECT_EQ(actions, expected);
        // Seven separators are present in both states; the video action is the only entry that
        // changes.
        EXPECT_EQ(window.toolBar->actions().size(), expected.size() + 7);
    }
}

// The tool windows' dialog: the host's source folder wins over every other start folder.
TEST(OpenImages, ImageDialogStartFolder)
{
    ModalGuard guard;
    QTemporaryDir dir;
    HDRMainWindow window{QString(), QString()};
    const QString last = dir.filePath(QStringLiteral("last"));
    const QString single = dir.filePath(QStringLiteral("single"));
    const QString host = dir.filePath(QStringLiteral("host"));
    for (const QString &folder : {last, single, host})
        QDir().mkpath(folder);
    setLastDialogPath(window, last);
    QString startFolder;
    GUI::SetModalHandler([&](QDialog &dialog) {
        // Every dialog here is assumed to be the file dialog; the test relies on
        // getOpenImageFileName opening nothing else.
        startFolder = static_cast<QFileDialog &>(dialog).directory().absolutePath();
        dialog.reject();
    });
    const struct {
        QString single, host, expected;
    } cases[] = {{QString(), QString(), last}, {single, QString(), single}, {single, host, host}};
    for (const auto &c : cases) {
        window.m_pOptionsWindow->m_pPathLineEdit[2]->setText(c.single);
        window.m_strHostSourcePath = c.host;
        // A rejected dialog yields an empty name.
        EXPECT_TRUE(window.getOpenImageFileName().isEmpty());
        EXPECT_EQ(startFolder, c.expected);
    }
    window.m_pOptionsWindow->m_pPathLineEdit[2]->clear();
    window.m_strHostSourcePath.clear();
}

// In filter-plug-in mode the loading commands refuse with the "new picture data" message and
// open no dialog; loadExposureLatitude itself leaves the test to its callers.
TEST(OpenImages, FilterModeRefusesTheLoadingCommands)
{
    ModalGuard guard;
    QTemporaryDir dir;
    HDRMainWindow window{QString(), QString()};
    // This plugin type switches the window into filter-plugin mode, where new picture data is
    // refused.
    window.m_strPluginType = QStringLiteral("FILTER");
    const QString file = writeImage(dir.filePath(QStringLiteral("bild.png")), 120);
    QStringList texts;
    int fileDialogs = 0;
    GUI::SetModalHandler([&](QDialog &dialog) {
        if (qobject_cast<QFileDialog *>(&dialog))
            ++fileDialogs;
        else if (auto *box = qobject_cast<QMessageBox *>(&dialog))
            texts << box->text();
        dialog.reject();
    });
    // The five entry points: the dialog and direct image loads, the two action-driven loads, and
    // load-and-stack.
    const std::function<void()> commands[] = {
        [&] { window.loadImage(); },
        [&] { window.loadImage(file); },
        [&] { window.loadImageFromAction(file); },
        [&] { window.loadExposureLatitudeFromAction({file}); },
        [&] { window.loadAndStackImages(); },
    };
    for (const auto &command : commands) {
        texts.clear();
        command();
        // Exactly one message per command, which also shows that no other box appears first.
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts[0], QStringLiteral("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden."));
        // fileDialogs is never reset, so a zero after each command proves no command has opened a
        // dialog up to that point.
        EXPECT_EQ(fileDialogs, 0);
        EXPECT_EQ(window.m_pExposureSeries, nullptr);
    }
    // The stacking slot must not have run, beyond its command showing the message.
    EXPECT_FALSE(window.m_RecordedCalls.contains(QStringLiteral("stackImageSequence")));

    // The series road itself loads.
    window.loadExposureLatitude({file});
    // Called directly, the series load skips the filter-mode check, so the file loads.
    EXPECT_NE(window.m_pExposureSeries, nullptr);
}
