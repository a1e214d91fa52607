/*
 * Tests how the main window saves the result picture, the depth map and curve files. Each dialog
 * goes through a modal handler that takes its answer from a queue and records what the dialog
 * showed. The ResultSaving fixture works on the shared window. It removes the remembered-format
 * ini, clears the two option path fields and turns preview mode off, so every case starts without
 * a remembered folder or format. makeSeries gives the window a series that the fixture owns. Files
 * are named with at(), which yields paths inside tmp, and the written files are read back with
 * Bitmap.
 */
#include "gui/LineEdit.h"
#include "tests/mainwindow/SharedWindowTest.h"
#include "mainwindow/HDRMainWindow.h"

#include "docks/HDRExposureDockWidget.h"
#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/Modal.h"
#include "postprocessing/PostProcessing.h"
#include "tests/mainwindow/WriterTestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace writertest;

namespace {

// What a dialog showed, and how it was answered.
struct SShown {
    // For message boxes, text is the message; for file dialogs, it is the name filters joined by
    // ";;". filter, directory and file are the preselections at opening. defaultButton is empty
    // when there is no default.
    QString title, text, filter, directory, file, defaultButton;
};

class ResultSaving : public SharedWindowTest {
protected:
    // The exposure dock's visibility decides which picture is saved, as the EXR case shows. Path
    // field 3 is the results folder and field 4 the presets folder.
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        QFile::remove(ini());
        window->m_pExposureSeries = nullptr;
        window->m_pExposureSeriesDock->setVisible(true);
        window->m_pOptionsWindow->m_pPathLineEdit[3]->clear();
        window->m_pOptionsWindow->m_pPathLineEdit[4]->clear();
        COptions::instance()->m_bPreviewMode = false;
        MP_UI_SetPreviewScalingFactor(1.0f);
        // Each dialog takes the next answer: a path (with an optional "|filter"), "Ja", "Nein" or
        // "cancel"; a dialog without an answer is cancelled.
        GUI::SetModalHandler([this](QDialog &dialog) {
            SShown shown;
            shown.title = dialog.windowTitle();
            // With an empty queue the answer is "cancel", so an unexpected dialog is cancelled
            // rather than left hanging.
            const QString answer = answers.isEmpty() ? QStringLiteral("cancel") : answers.takeFirst();
            if (auto *files = qobject_cast<QFileDialog *>(&dialog)) {
                // These values are read before answering, so they show what the window preset.
                shown.filter = files->selectedNameFilter();
                shown.directory = files->directory().absolutePath();
                shown.file = files->selectedFiles().value(0);
                shown.text = files->nameFilters().join(QStringLiteral(";;"));
                if (answer == QLatin1String("cancel")) {
                    dialog.reject();
                } else {
                    // For an answer such as "x|PNG 16-Bit (*.png)", the filter is selected, then
                    // the file. done(Accepted) then ends the modal as accepted.
                    const QStringList parts = answer.split(QLatin1Char('|'));
                    if (parts.size() > 1)
                        files->selectNameFilter(parts.at(1));
                    files->selectFile(parts.at(0));
                    dialog.done(QDialog::Accepted);
                }
            } else if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
                shown.text = box->text();
                shown.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
                // An answer that matches no button text leaves clickedButton null, so the box is
                // rejected.
                for (QAbstractButton *b : box->buttons())
                    if (b->text() == answer)
                        b->click();
                if (box->clickedButton() == nullptr)
                    dialog.reject();
            }
            // Every dialog is recorded, including other dialog types, for which only the title is
            // filled.
            shownDialogs.push_back(shown);
        });
    }
    void TearDown() override
    {
        GUI::SetModalHandler(nullptr);
        // The window's pointer is cleared before the series is freed, so the shared window never
        // points into freed memory.
        window->m_pExposureSeries = nullptr;
        series.reset();
    }
    static QString ini() { return window->getUserFolder() + QStringLiteral("lastsaveformat.ini"); }
    static QString stored(const QString &key) { return window->loadLastSaveFormatValue(key); }

    // A series whose HDR result is value at both sizes: full w x h, preview half of it.
    void makeSeries(int w, int h, std::uint16_t value)
    {
        series = std::make_unique<CExposureSeries>();
        series->m_iWidth = w;
        series->m_iHeight = h;
        series->m_iPreviewWidth = w / 2;
        series->m_iPreviewHeight = h / 2;
        ASSERT_TRUE(series->Allocate());
        std::fill(series->m_pImage, series->m_pImage + std::size_t(w) * h * 3, value);
        std::fill(series->m_pPreviewImage, series->m_pPreviewImage + std::size_t(w / 2) * (h / 2) * 3, value);
        window->m_pExposureSeries = series.get();
    }

    QStringList answers;
    std::vector<SShown> shownDialogs;
    std::unique_ptr<CExposureSeries> series;
};

} // namespace

TEST_F(ResultSaving, FirstSavePreselectsJpegAndRemembersFormatAndFolder)
{
    makeSeries(8, 6, 0x4000);
    const qint64 savedBefore = window->m_pHDRStatistic->value(QStringLiteral("m_iImagesSaved"));
    // The first save preselects Jpeg with the name MyImage. It stores the format index "1" and, as
    // the folder, the chosen file's directory. The images-saved statistic grows by one.
    answers << at(QStringLiteral("first.jpg"));
    window->saveResultImage();
    ASSERT_EQ(shownDialogs.size(), 1u);
    EXPECT_EQ(shownDialogs[0].title, QStringLiteral("Ergebnisbild speichern"));
    EXPECT_EQ(shownDialogs[0].filter, QStringLiteral("Jpeg 8-Bit (*.jpg)"));
    EXPECT_TRUE(shownDialogs[0].file.endsWith(QStringLiteral("/MyImage")));
    EXPECT_EQ(shownDialogs[0].text, window->m_strSaveFileFilter);
    EXPECT_TRUE(QFileInfo::exists(at(QStringLiteral("first.jpg"))));
    EXPECT_EQ(stored(QStringLiteral("lastSavedFormat")), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("lastDialogPath")), tmp.path());
    EXPECT_EQ(window->m_pHDRStatistic->value(QStringLiteral("m_iImagesSaved")), savedBefore + 1);

    // The next dialog opens in the remembered folder with the remembered format.
    answers << at(QStringLiteral("second.tiff"));
    // Saving as .tiff stores "2". The third dialog, cancelled, shows the TIFF filter preselected.
    window->saveResultImage();
    ASSERT_EQ(shownDialogs.size(), 2u);
    EXPECT_EQ(shownDialogs[1].directory, tmp.path());
    EXPECT_EQ(stored(QStringLiteral("lastSavedFormat")), QStringLiteral("2"));
    answers << QStringLiteral("cancel");
    window->saveResultImage();
    EXPECT_EQ(shownDialogs[2].filter, QStringLiteral("TIFF 16-Bit (*.tiff)"));
    EXPECT_EQ(stored(QStringLiteral("lastSavedFormat")), QStringLiteral("2"));  // a cancel changes nothing
}

TEST_F(ResultSaving, StoredFormatPreselectsItsFilterOrNothing)
{
    makeSeries(4, 4, 0x4000);
    // Each row gives the name to save, the index stored, and the filter the next dialog
    // preselects.
    struct {
        const char *saveAs;
        const char *index;
        const char *nextFilter;
    } rows[] = {{"a.tif", "0", "TIF 8-Bit (*.tif)"},      {"a.png", "7", "PNG 16-Bit (*.png)"},
                {"a.ppm", "9", "PPM 16-Bit (*.ppm)"},     {"a.jp2", "8", "Jpeg 16-Bit (*.jp2)"},
                // Formats the list does not hold leave the dialog's default, its first entry.
                {"a.hdr", "3", "TIF 8-Bit (*.tif)"},      {"a.exr", "4", "TIF 8-Bit (*.tif)"},
                {"a.tif32", "5", "TIF 8-Bit (*.tif)"},    {"a.pfm", "6", "TIF 8-Bit (*.tif)"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.saveAs);
        shownDialogs.clear();
        answers = QStringList{at(QString::fromUtf8(row.saveAs)), QStringLiteral("cancel")};
        window->saveResultImage();
        window->saveResultImage();
        EXPECT_EQ(stored(QStringLiteral("lastSavedFormat")), QLatin1String(row.index));
        ASSERT_EQ(shownDialogs.size(), 2u);
        EXPECT_EQ(shownDialogs[1].filter, QLatin1String(row.nextFilter));
    }
    // All four rows that fall back to the first entry also show that .tif32 is written under the
    // a.tif name.
    EXPECT_TRUE(QFileInfo::exists(at(QStringLiteral("a.tif"))));  // ".tif32" is written under ".tif"
    // Index 42 matches no filter, so the first entry stays selected.
    window->saveLastSaveFormatValue(QStringLiteral("42"), QStringLiteral("lastSavedFormat"), false);
    shownDialogs.clear();
    answers << QStringLiteral("cancel");
    window->saveResultImage();
    EXPECT_EQ(shownDialogs.at(0).filter, QStringLiteral("TIF 8-Bit (*.tif)"));
}

TEST_F(ResultSaving, SendToShowsNoFileDialogRemembersNothingAndAsksItsOwnQuestion)
{
    makeSeries(8, 6, 0x4000);
    window->saveLastSaveFormatValue(QStringLiteral("/kept/folder"), QStringLiteral("lastDialogPath"), false);
    window->saveLastSaveFormatValue(QStringLiteral("7"), QStringLiteral("lastSavedFormat"), false);
    COptions::instance()->m_bPreviewMode = true;
    MP_UI_SetPreviewScalingFactor(0.5f);
    answers << QStringLiteral("Nein");
    // The second argument makes this a send-to save. It opens no file dialog and leaves both
    // remembered values untouched.
    window->saveResultImage(at(QStringLiteral("send.tif")), true);
    ASSERT_EQ(shownDialogs.size(), 1u);
    EXPECT_EQ(shownDialogs[0].title, QStringLiteral("Warnung"));
    EXPECT_EQ(shownDialogs[0].text, QStringLiteral("Preview-Modus! Neu berechnen für SendTo?"));
    EXPECT_EQ(shownDialogs[0].defaultButton, QStringLiteral("Ja"));
    EXPECT_EQ(stored(QStringLiteral("lastDialogPath")), QStringLiteral("/kept/folder"));
    EXPECT_EQ(stored(QStringLiteral("lastSavedFormat")), QStringLiteral("7"));
    // "Nein" writes the preview-size picture.
    Bitmap file(at(QStringLiteral("send.tif")));
    ASSERT_NE(file.bitmap, nullptr);
    EXPECT_EQ(file.width(), 4);
    EXPECT_EQ(file.height(), 3);
}

TEST_F(ResultSaving, PreviewQuestionOnlyBelowScaleOne)
{
    makeSeries(8, 6, 0x4000);
    COptions::instance()->m_bPreviewMode = true;
    // At scale 1 no question is asked even in preview mode, and the file is written.
    MP_UI_SetPreviewScalingFactor(1.0f);
    window->saveResultImage(at(QStringLiteral("same.tiff")));
    EXPECT_TRUE(shownDialogs.empty());
    EXPECT_TRUE(QFileInfo::exists(at(QStringLiteral("same.tiff"))));

    MP_UI_SetPreviewScalingFactor(0.25f);
    answers << QStringLiteral("Nein");
    window->saveResultImage(at(QStringLiteral("small.tiff")));
    ASSERT_EQ(shownDialogs.size(), 1u);
    EXPECT_EQ(shownDialogs[0].text, QStringLiteral("Preview-Modus! Neu berechnen?"));
    Bitmap file(at(QStringLiteral("small.tiff")));
    ASSERT_NE(file.bitmap, nullptr);
    // At scale 0.25 the width is still 4, the series' preview width, not 8 × 0.25. A save given a
    // path directly still remembers the format.
    EXPECT_EQ(file.width(), 4);
    EXPECT_EQ(stored(QStringLiteral("lastSavedFormat")), QStringLiteral("2"));
}

TEST_F(ResultSaving, ExrTakesTheSeriesHdrDataInTheHdrStageAndThePostProcessingResultAfterwards)
{
    const int w = 4, h = 2;
    makeSeries(w * 2, h * 2, 1000);  // working size at full size 8 x 4
    // One exposure from black to white: the float merge writes it unstretched under the gamma.
    auto *exposure = new CExposure;
    exposure->m_iWidth = w * 2;
    exposure->m_iHeight = h * 2;
    exposure->m_iPreviewWidth = w;
    exposure->m_iPreviewHeight = h;
    ASSERT_TRUE(exposure->Allocate());
    // n = 8 × 4 × 3 = 96 samples. The first three (pixel 0) are black, the last three are white
    // and the rest are 30000. The weight map has one value per pixel, 32 in all.
    const std::size_t n = std::size_t(w) * 2 * h * 2 * 3;
    for (std::size_t i = 0; i < n; ++i)
        exposure->m_pImage[i] = i < 3 ? 0 : (i >= n - 3 ? 65535 : 30000);
    std::fill(exposure->m_pWeightMap, exposure->m_pWeightMap + n / 3, std::uint16_t(20000));
    series->m_Exposures.push_back(exposure);
    const auto post = uniform(w * 2, h * 2, 50000);
    // Prepares an 8 x 4 post-processing result of 50000 that the stack case reads. It is released
    // at the end by FreeResultBuffers.
    ASSERT_TRUE(CPostProcessing::PrepareResultBuffer(post.data(), w * 2, h * 2, w * 2, h * 2, false));

    window->saveResultImage(at(QStringLiteral("hdr.exr")));
    Bitmap hdr(at(QStringLiteral("hdr.exr")));
    ASSERT_NE(hdr.bitmap, nullptr);
    // With the exposure dock visible, the merge of the exposure is saved. Pixel 0 reads 0, and a
    // mid sample reads (30000/65535)^gamma.
    EXPECT_NEAR(hdr.at(0, 0, 0), 0.0, 1e-3);
    EXPECT_NEAR(hdr.at(2, 1, 1), std::pow(30000.0 / 65535.0, MP_UI_GetGamma()), 2e-3);

    window->m_pExposureSeriesDock->setVisible(false);
    // No stack has run on the document yet: the merged picture is what the view shows.
    window->saveResultImage(at(QStringLiteral("merged.exr")));
    Bitmap merged(at(QStringLiteral("merged.exr")));
    ASSERT_NE(merged.bitmap, nullptr);
    // The sample comes from the series' 1000-filled image.
    EXPECT_NEAR(merged.at(2, 1, 1), std::pow(1000.0 / 65535.0, MP_UI_GetGamma()), 2e-3);

    CPostProcessing stack;
    // The stack is local, so the pointer is cleared before the case ends.
    window->m_pCurrentPostProcessing = &stack;
    window->saveResultImage(at(QStringLiteral("post.exr")));
    window->m_pCurrentPostProcessing = nullptr;
    Bitmap pp(at(QStringLiteral("post.exr")));
    ASSERT_NE(pp.bitmap, nullptr);
    EXPECT_NEAR(pp.at(2, 1, 1), std::pow(50000.0 / 65535.0, MP_UI_GetGamma()), 2e-3);
    CPostProcessing::FreeResultBuffers();
}

TEST_F(ResultSaving, OptionsResultsFolderWinsAndIsNotRemembered)
{
    makeSeries(4, 4, 0x4000);
    QDir(tmp.path()).mkpath(QStringLiteral("results"));
    // The remembered folder is tmp, but the results folder from the options is where the dialog
    // opens. Saving there does not replace the remembered tmp.
    window->m_pOptionsWindow->m_pPathLineEdit[3]->setText(at(QStringLiteral("results")));
    window->saveLastSaveFormatValue(tmp.path(), QStringLiteral("lastDialogPath"), false);
    answers << at(QStringLiteral("results/r.tif"));
    window->saveResultImage();
    ASSERT_EQ(shownDialogs.size(), 1u);
    EXPECT_EQ(shownDialogs[0].directory, at(QStringLiteral("results")));
    EXPECT_EQ(stored(QStringLiteral("lastDialogPath")), tmp.path());
    EXPECT_TRUE(QFileInfo::exists(at(QStringLiteral("results/r.tif"))));
}

TEST_F(ResultSaving, MendedNameWithoutEndingTakesTheChosenFiltersEnding)
{
    makeSeries(4, 4, 0x4000);
    // The name has no ending; choosing the PNG filter adds .png and stores index 7.
    answers << at(QStringLiteral("MyImage")) + QStringLiteral("|PNG 16-Bit (*.png)");
    window->saveResultImage();
    EXPECT_TRUE(QFileInfo::exists(at(QStringLiteral("MyImage.png"))));
    EXPECT_EQ(stored(QStringLiteral("lastSavedFormat")), QStringLiteral("7"));
}

TEST_F(ResultSaving, FolderValuesAreCutAtTheLastSlashOnly)
{
    // Before any write the ini does not exist and a read gives an empty string.
    EXPECT_EQ(stored(QStringLiteral("lastDialogPath")), QString());  // no file yet
    EXPECT_FALSE(QFileInfo::exists(ini()));
    struct {
        const char *value;
        bool cut;
        const char *result;
    } rows[] = {{"/home/a/Bilder/x.tif", true, "/home/a/Bilder"},
                {"name.tif", true, "name.tif"},
                // A backslash is a file-name character here.
                {"C:\\Bilder\\x.tif", true, "C:\\Bilder\\x.tif"},
                {"/a/b\\c/x.tif", true, "/a/b\\c"},
                {"/a/b/x.tif", false, "/a/b/x.tif"}};
    for (const auto &row : rows) {
        window->saveLastSaveFormatValue(QString::fromUtf8(row.value), QStringLiteral("lastDialogPath"), row.cut);
        EXPECT_EQ(stored(QStringLiteral("lastDialogPath")), QString::fromUtf8(row.result)) << row.value;
    }
    // Keys that were never written read as empty.
    EXPECT_EQ(stored(QStringLiteral("lastSavedStackFormat")), QString());
}

TEST_F(ResultSaving, DepthMapNeedsASeriesAndItsMap)
{
    // Without a series, and then without a depth map, no dialog opens.
    window->saveDepthMap();
    makeSeries(4, 4, 0x4000);
    window->saveDepthMap();
    EXPECT_TRUE(shownDialogs.empty());

    const int w = 3, h = 2;
    series->m_iDepthMapWidth = w;
    series->m_iDepthMapHeight = h;
    // A 3 x 2 map with three channels per pixel. The middle channel is 1000·(i+1), and the outer
    // channels are 7 and 9.
    series->m_pDepthMap = static_cast<std::uint16_t *>(std::malloc(std::size_t(w) * h * 6));
    for (int i = 0; i < w * h; ++i) {
        series->m_pDepthMap[i * 3] = 7;
        series->m_pDepthMap[i * 3 + 1] = std::uint16_t(1000 * (i + 1));
        series->m_pDepthMap[i * 3 + 2] = 9;
    }
    answers << at(QStringLiteral("depth"));
    window->saveDepthMap();
    ASSERT_EQ(shownDialogs.size(), 1u);
    EXPECT_EQ(shownDialogs[0].title, QStringLiteral("Tiefenkarte speichern"));
    EXPECT_EQ(shownDialogs[0].filter, QStringLiteral("TIFF 16-Bit (*.tiff)"));
    EXPECT_TRUE(shownDialogs[0].file.endsWith(QStringLiteral("/MyImage_depthmap")));
    EXPECT_EQ(shownDialogs[0].text,
              QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)"));
    Bitmap file(at(QStringLiteral("depth.tiff")));
    ASSERT_NE(file.bitmap, nullptr);
    // Pixel (2,1) is i = 1·3 + 2 = 5, so its middle value is 6000. The file holds 6000 in all
    // three channels.
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(file.at(2, 1, c), 6000);
    EXPECT_EQ(stored(QStringLiteral("lastDialogPath")), tmp.path());
}

TEST_F(ResultSaving, CurveDialogsStartInThePresetsFolderOrTheUserFolder)
{
    // No answer is queued, so the load dialog is cancelled and returns an empty path.
    QString path = window->getCurveFileNameToLoad();
    EXPECT_TRUE(path.isEmpty());
    ASSERT_EQ(shownDialogs.size(), 1u);
    EXPECT_EQ(shownDialogs[0].title, QStringLiteral("Kurvendatei einladen"));
    EXPECT_EQ(shownDialogs[0].text, QStringLiteral("Kuvendatei (*.ini)"));
    // The load dialog opens in the user folder, and its cancel creates no ini.
    EXPECT_EQ(shownDialogs[0].directory + QLatin1Char('/'), window->getUserFolder());
    EXPECT_FALSE(QFileInfo::exists(ini()));

    answers << at(QStringLiteral("curve.ini"));
    path = window->getCurveFileNameToSave();
    // The save dialog returns the chosen path and remembers its folder.
    EXPECT_EQ(path, at(QStringLiteral("curve.ini")));
    ASSERT_EQ(shownDialogs.size(), 2u);
    EXPECT_EQ(shownDialogs[1].title, QStringLiteral("Kurvendatei speichern"));
    EXPECT_TRUE(shownDialogs[1].file.endsWith(QStringLiteral("/My Curve")));
    EXPECT_EQ(stored(QStringLiteral("lastDialogPath")), tmp.path());

    QDir(tmp.path()).mkpath(QStringLiteral("presets"));
    window->m_pOptionsWindow->m_pPathLineEdit[4]->setText(at(QStringLiteral("presets")));
    answers << at(QStringLiteral("presets/other.ini"));
    window->getCurveFileNameToSave();
    // A presets folder set in the options is where the dialog opens. Saving there leaves the
    // remembered folder at tmp.
    EXPECT_EQ(shownDialogs[2].directory, at(QStringLiteral("presets")));
    EXPECT_EQ(stored(QStringLiteral("lastDialogPath")), tmp.path());
}
