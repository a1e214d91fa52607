// The photographer's commands of the File menu ("Bilder öffnen...", "Ergebnisbild speichern..."),
// the start page's hint, the owners the project reset reaches and the view's alignment signals.
#include "docks/HDRExposureDockWidget.h"
#include "docks/HDROperatorDockWidget.h"
#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/HDRSlider.h"
#include "mainwindow/HDRImagePreview.h"
#include "mainwindow/HDRMainWindow.h"
#include "raw/CRawModule.h"
#include "raw/views/CRawModuleHistogrammAera.h"
#include "raw/views/CRawModuleOptionsAera.h"
#include "tests/common/AnswerScript.h"
#include "tests/mainwindow/ProjectTestSupport.h"
#include "tests/mainwindow/WriterTestSupport.h"
#include "tools/CCropWindow.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>
#include <gtest/gtest.h>

namespace {

QString writeJpeg(const QString &path)
{
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(40 + 2 * x, 60 + 3 * y, 120));
    EXPECT_TRUE(image.save(path, "JPG"));
    return path;
}

// The entry of the File menu with that text, as a user finds it.
QAction *fileMenuEntry(const HDRMainWindow &window, const QString &text)
{
    for (QAction *action : window.fileMenu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

// "Bilder öffnen..." opens the series dialog and ends in the road of the command line and a drop:
// the same counters, the post-processing stage and the document toolbar, with the result commands
// enabled by the series view.
TEST(OpenSaveCommands, OpenImagesGoesThroughTheSeriesDialogToALoadedSeries)
{
    QTemporaryDir dir;
    const QString file = writeJpeg(dir.filePath(QStringLiteral("Strand am Abend.jpg")));
    HDRMainWindow window{QString(), QString()};
    window.show();
    QAction *open = fileMenuEntry(window, QStringLiteral("Bilder öffnen..."));
    ASSERT_EQ(open, window.openImagesAct);
    EXPECT_FALSE(window.saveResultImageAct->isEnabled());
    const qint64 seriesBefore = window.m_pHDRStatistic->value(QStringLiteral("m_iExposureSeriesLoaded"));
    {
        AnswerScript answers({file});
        open->trigger();
        EXPECT_EQ(answers.pending(), 0);
    }
    ASSERT_NE(window.m_pExposureSeries, nullptr);
    ASSERT_EQ(window.m_pExposureSeries->GetExposureCount(), 1);
    EXPECT_EQ(window.m_pExposureSeries->GetExposure(0)->GetFilePath(), file);
    EXPECT_EQ(window.m_pHDRStatistic->value(QStringLiteral("m_iExposureSeriesLoaded")), seriesBefore + 1);
    EXPECT_TRUE(window.postProcessingAct->isChecked());
    EXPECT_TRUE(window.saveResultImageAct->isEnabled());
    EXPECT_TRUE(window.toolBar->actions().contains(window.saveResultImageAct));
    EXPECT_FALSE(window.toolBar->actions().contains(window.openImagesAct));
    EXPECT_FALSE(window.imagePreview()->shownPixmap().isNull());

    // A cancelled dialog over an open document: nothing new was read, so the document stays.
    MP_UI_SetUnsavedChanges(0);
    CExposureSeries *const kept = window.m_pExposureSeries;
    {
        AnswerScript answers({QStringLiteral("cancel")});
        open->trigger();
    }
    EXPECT_EQ(window.m_pExposureSeries, kept);
    EXPECT_TRUE(window.saveResultImageAct->isEnabled());
    EXPECT_FALSE(window.imagePreview()->shownPixmap().isNull());
}

// In filter-plug-in mode the command refuses like the slots and shows no dialog.
TEST(OpenSaveCommands, OpenImagesRefusesInFilterPluginMode)
{
    HDRMainWindow window{QString(), QString()};
    window.m_strPluginType = QStringLiteral("FILTER");
    QStringList shown;
    GUI::SetModalAnswers({}, [&shown](const QString &title, const QString &text) { shown << title + '|' + text; });
    window.openImagesAct->trigger();
    GUI::ClearModalAnswers();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].endsWith(QStringLiteral("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.")))
        << shown[0].toStdString();
    EXPECT_EQ(window.m_pExposureSeries, nullptr);
}

// "Ergebnisbild speichern..." is the save of the result: a 16-bit TIFF of the shown picture, the
// folder and format remembered.
TEST(OpenSaveCommands, SaveResultImageWritesTheShownResult)
{
    QTemporaryDir dir;
    const QString file = writeJpeg(dir.filePath(QStringLiteral("bild.jpg")));
    HDRMainWindow window{QString(), QString()};
    window.show();
    window.loadExposureLatitude({file});
    ASSERT_NE(window.m_pExposureSeries, nullptr);
    QAction *save = fileMenuEntry(window, QStringLiteral("Ergebnisbild speichern..."));
    ASSERT_EQ(save, window.saveResultImageAct);
    ASSERT_TRUE(save->isEnabled());

    const QString out = dir.filePath(QStringLiteral("ergebnis/Strand.tiff"));
    QDir().mkpath(QFileInfo(out).path());
    {
        AnswerScript answers({out});
        save->trigger();
        EXPECT_EQ(answers.pending(), 0);
    }
    const writertest::Bitmap written(out);
    ASSERT_NE(written.bitmap, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(written.bitmap), FIT_RGB16);
    const QImage shown = window.imagePreview()->shownPixmap().toImage();
    ASSERT_EQ(QSize(written.width(), written.height()), shown.size());
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb s = shown.pixel(x, y);
            const int expected[3] = {qRed(s), qGreen(s), qBlue(s)};
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(int(written.at(x, y, c)) >> 8, expected[c]) << x << "," << y << " channel " << c;
        }
    const QSettings memory(window.getUserFolder() + QStringLiteral("lastsaveformat.ini"), QSettings::IniFormat);
    EXPECT_EQ(memory.value(QStringLiteral("lastSavedFormat")).toInt(), 2);
    EXPECT_EQ(memory.value(QStringLiteral("lastDialogPath")).toString(), QFileInfo(out).path());
}

// The start page says in one line how to begin; the page itself stays as it is built.
TEST(OpenSaveCommands, StartPageCarriesTheHint)
{
    HDRMainWindow window{QString(), QString()};
    const QString hint = HDRMainWindow::startPageHint();
    EXPECT_EQ(hint, QStringLiteral("Zum Beginnen Bilder über „Datei › Bilder öffnen...“ laden oder ein Video oder "
                                   "Projekt hierher ziehen."));
    EXPECT_FALSE(window.m_strStartPageHtml.contains(QStringLiteral("Zum Beginnen")));
    EXPECT_TRUE(window.m_pInfoDockWidgetStart->getHtml().contains(QStringLiteral("Zum Beginnen")))
        << window.m_pInfoDockWidgetStart->getHtml().toStdString();
    // After a reset of a document the start page comes back with it.
    projecttest::OpenDocument(window);
    MP_UI_SetUnsavedChanges(0);
    ASSERT_TRUE(window.resetProject());
    EXPECT_TRUE(window.m_pInfoDockWidgetStart->getHtml().contains(QStringLiteral("Zum Beginnen")));
}

// Every owner the project reset hands its steps to is reached.
TEST(OpenSaveCommands, ResetReachesTheOwnersOfItsSteps)
{
    HDRMainWindow window{QString(), QString()};
    projecttest::OpenDocument(window);
    MP_UI_SetUnsavedChanges(0);
    MP_UI_SetExposureEditMode(0);

    // Step 6: the RAW window's deghosting settings go to the operator dock.
    HDRRAWDevelopmentWindow *raw = window.m_pRAWDevelopmentWindow;
    HDROperatorDockWidget *dock = window.m_pHDROperatorDock;
    raw->m_pDeGhostGroupBox->setChecked(true);
    raw->m_pDeGhostSlider->setRelativeValue(0.8f);
    dock->m_pDeGhostGroupBox->setChecked(false);
    dock->m_pDeGhostSlider->setRelativeValue(0.1f);
    // Step 10: the exposure dock's selection flag.
    window.m_pExposureSeriesDock->m_pGroupBox->m_bLabelSelected = true;
    // Step 22: the weight preset box.
    window.m_pExposureSeriesDock->ResetPresetToIndex(3);
    // Step 23: the crop window forgets its crop and subtitle.
    window.m_pCropWindow->m_CropData.bUsed = true;
    window.m_pCropWindow->m_CropData.strText = QStringLiteral("caption");
    window.cropAct->setEnabled(true);
    window.rawModuleAct->setEnabled(true);
    // Step 23: the RAW module's panels back to options open, histogram folded.
    window.m_pRawModule->m_pOptionsAera->setExpanded(false);
    window.m_pRawModule->m_pHistogrammAera->setExpanded(true);

    ASSERT_TRUE(window.resetProject());
    EXPECT_TRUE(window.m_pRawModule->m_pOptionsAera->isExpanded());
    EXPECT_FALSE(window.m_pRawModule->m_pHistogrammAera->isExpanded());
    EXPECT_TRUE(dock->m_pDeGhostGroupBox->isChecked());
    EXPECT_FLOAT_EQ(dock->m_pDeGhostSlider->relativeValue(), raw->m_pDeGhostSlider->relativeValue());
    EXPECT_FALSE(window.m_pExposureSeriesDock->m_pGroupBox->m_bLabelSelected);
    EXPECT_EQ(MP_UI_GetExposureEditMode(), 1);  // step 12: the exposure-latitude stage
    EXPECT_EQ(window.m_pExposureSeriesDock->m_pWeightPresetComboBox->currentIndex(), 1);
    EXPECT_FALSE(window.m_pCropWindow->m_CropData.bUsed);
    EXPECT_FALSE(window.cropAct->isEnabled());  // no series to crop any more
    EXPECT_FALSE(window.rawModuleAct->isEnabled());
    EXPECT_TRUE(window.m_pCropWindow->m_CropData.strText.isEmpty());
    // The start toolbar: logo, separator, then the open commands, images first.
    const QList<QAction *> items = window.toolBar->actions();
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items[2], window.openImagesAct);
}

// The view's five alignment signals reach the window's slots of the same names; without a series
// each slot returns at once, with one it runs its method and merges again.
TEST(OpenSaveCommands, AlignmentSignalsReachTheirSlots)
{
    HDRMainWindow window{QString(), QString()};
    HDRImagePreview *view = window.imagePreview();
    const struct {
        void (HDRImagePreview::*signal)();
        const char *counter;
    } cases[] = {{&HDRImagePreview::alignScrollClicked, "m_iAlignScrollClicked"},
                 {&HDRImagePreview::alignRotateClicked, "m_iAlignRotateClicked"},
                 {&HDRImagePreview::alignZoomClicked, "m_iAlignZoomClicked"},
                 {&HDRImagePreview::alignDetailClicked, "m_iAlignDetailClicked"},
                 {&HDRImagePreview::alignMikroClicked, "m_iAlignMikroDetailClicked"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.counter);
        const QString counter = QLatin1String(c.counter);
        window.m_RecordedCalls.clear();
        const qint64 before = window.m_pHDRStatistic->value(counter);
        (view->*c.signal)();
        EXPECT_EQ(window.m_RecordedCalls, QStringList({counter}));
        EXPECT_EQ(window.m_pHDRStatistic->value(counter), before);

        projecttest::OpenDocument(window);
        window.m_RecordedCalls.clear();
        (view->*c.signal)();
        EXPECT_EQ(window.m_RecordedCalls.value(0), counter);
        EXPECT_TRUE(window.m_RecordedCalls.contains(QStringLiteral("geometryClicked")));
        EXPECT_EQ(window.m_pHDRStatistic->value(counter), before + 1);
        MP_UI_SetUnsavedChanges(0);
        ASSERT_TRUE(window.resetProject());
    }
}
