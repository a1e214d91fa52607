// Synthetic exposures, the editing stages and the crop window's command.
#include "SharedWindowTest.h"

#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/HDRInfoDialog.h"
#include "gui/Modal.h"
#include "mainwindow/HDRImagePreview.h"
#include "presets/HDRPresetsDockWidget.h"
#include "tools/CCropWindow.h"
#include "tests/document/SeriesFixture.h"

#include <QtGui/QAction>
#include <QtWidgets/QPushButton>

#include <cstdlib>

namespace {

CExposure *makeExposure(int w, int h, int seed) { return seriestest::MakeExposure(0.2f * float(seed), seed, w, h); }

// Fills a member series with two 64×48 exposures, the first as master, but leaves it detached
// unless a test assigns it to the window. Usage events go into events through the hook. TearDown
// resets the hook, modal handler, real-time mode, edit mode, plugin type, post-processing action,
// docks and settings, so the shared window starts clean for the next test.
class ExposureEditingTest : public SharedWindowTest {
protected:
    void SetUp() override
    {
        MP_SettingsSetWorkersAndScreen(2, 1920, 1080);
        MP_UI_SetVerbose(0);
        MP_UI_SetProgressWindowOption(3);
        // The hook captures this, so TearDown clears it before the fixture goes away.
        IShellServices::s_UsageEventHook = [this](const QString &id) { events << id; };
        realTime = COptions::instance()->m_bRealtimeMode;
        for (int seed = 1; seed <= 2; ++seed)
            series.m_Exposures.push_back(makeExposure(64, 48, seed));
        series.m_Exposures.front()->m_bMaster = true;
        series.m_iWidth = 64;
        series.m_iHeight = 48;
        series.m_iPreviewWidth = 32;
        series.m_iPreviewHeight = 24;
        window->m_RecordedCalls.clear();
    }
    void TearDown() override
    {
        IShellServices::s_UsageEventHook = nullptr;
        GUI::SetModalHandler(nullptr);
        COptions::instance()->m_bRealtimeMode = realTime;
        MP_UI_SetExposureEditMode(0);
        window->m_pExposureSeries = nullptr;
        window->m_pSelectedExposure = nullptr;
        window->m_strPluginType.clear();
        window->postProcessingAct->setChecked(false);
        window->hideAllDocks();
        MP_SettingsResetToProgramStart();
    }
    QStringList events;
    QStringList boxTexts;
    bool realTime = true;
    CExposureSeries series;
};

} // namespace

TEST_F(ExposureEditingTest, CropWindowRefusedInFilterModeCroppedWhenAcceptedResumedWhenCancelled)
{
    QStringList shown;
    bool accept = true;
    // Message boxes are answered with No. The crop window is accepted only while accept is true.
    GUI::SetModalHandler([&](QDialog &dialog) {
        if (auto *box = qobject_cast<HDRMessageBox *>(&dialog)) {
            shown << box->text();
            box->m_pNoButton->click();
        } else if (&dialog == window->m_pCropWindow) {
            shown << QStringLiteral("crop window");
            if (accept)
                dialog.accept();
        }
    });

    // In FILTER plugin mode the crop is refused with a message and no usage event is sent.
    window->m_strPluginType = QStringLiteral("FILTER");
    window->OnImageCrop();
    EXPECT_EQ(shown, QStringList{QString::fromUtf8(
                         "Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.")});
    EXPECT_TRUE(events.isEmpty());
    window->m_strPluginType.clear();

    // Accepted: the series is cropped to the window's rectangle and the merge follows.
    shown.clear();
    window->m_pCropWindow->m_CropData.bUsed = true;
    series.m_iWidth = 640;
    series.m_iHeight = 480;
    for (CExposure *e : series.m_Exposures) {
        // Old buffers are freed and replaced by zeroed 640×480 ones: 6 bytes a pixel for three
        // 16-bit channels, and 2 bytes for the ghost map.
        std::free(e->m_pImage);
        e->m_iWidth = 640;
        e->m_iHeight = 480;
        e->m_pImage = static_cast<uint16_t *>(std::calloc(size_t(640) * 480, 6));
        std::free(e->m_pGhostMap);
        e->m_pGhostMap = static_cast<int16_t *>(std::calloc(size_t(640) * 480, 2));
    }
    // A relative rectangle from 0.25 to 0.75 on both axes keeps half of each side: 640×480 becomes
    // 320×240.
    window->m_pCropWindow->m_CropData.rectRelative.SetValues(0.25f, 0.25f, 0.75f, 0.75f);
    window->OnImageCrop();
    EXPECT_EQ(shown, QStringList{QStringLiteral("crop window")});
    EXPECT_EQ(series.m_iWidth, 320);
    EXPECT_EQ(series.m_iHeight, 240);
    EXPECT_EQ(events, QStringList{QStringLiteral("0404_CropSourceImages")});
    EXPECT_TRUE(window->m_RecordedCalls.contains(QStringLiteral("geometryClicked")));

    // Cancelled in the post-processing stage: the paused thumbnails start again, nothing changes.
    accept = false;
    // In the post-processing stage, preview creation is stopped before the dialog and restarted
    // after it is cancelled; no geometry change follows.
    window->postProcessingAct->setChecked(true);
    QStringList &presets = window->m_pPresetsDockWidget->m_RecordedCalls;
    presets.clear();
    window->m_RecordedCalls.clear();
    window->OnImageCrop();
    EXPECT_EQ(presets, (QStringList{QStringLiteral("stopPreviewCreation"), QStringLiteral("updatePreviews")}));
    EXPECT_EQ(series.m_iWidth, 320);
    EXPECT_FALSE(window->m_RecordedCalls.contains(QStringLiteral("geometryClicked")));
}

TEST_F(ExposureEditingTest, GeometryChangeResetsTheCropSettingsOnlyWithASeries)
{
    SCropData &crop = window->m_pCropWindow->m_CropData;
    crop.bUsed = true;
    // The window has no series here, so the crop settings are left untouched.
    window->geometryClicked();
    EXPECT_TRUE(crop.bUsed);
}

TEST_F(ExposureEditingTest, SyntheticExposureValueWithoutRealTimeModeMarksTheDocument)
{
    window->m_pExposureSeries = &series;
    COptions::instance()->m_bRealtimeMode = false;
    CExposure *e = series.m_Exposures[1];
    e->m_fExposureValue = 0.5f;

    // The same value changes nothing but still shows the HDR docks.
    int changes = window->m_iChangeCounter;
    window->synExposureValueChanged(e, 0.5f);
    EXPECT_EQ(window->m_iChangeCounter, changes);
    EXPECT_EQ(window->m_RecordedCalls.filter(QStringLiteral("updateDockWidgets")),
              QStringList{QStringLiteral("updateDockWidgets:1")});

    // A real exposure is re-exposed; the merge waits for the refresh.
    const uint16_t firstPixel = e->m_pImage[0];
    // A new value recomputes the pixels, counts one change and leaves the series flagged for
    // recalculation, without real-time mode starting the merge.
    window->synExposureValueChanged(e, 0.75f);
    EXPECT_FLOAT_EQ(e->m_fExposureValue, 0.75f);
    EXPECT_NE(e->m_pImage[0], firstPixel);
    EXPECT_EQ(window->m_iChangeCounter, changes + 1);
    EXPECT_TRUE(series.HasCalcStateChanged(false));

    // A null exposure only shows the docks.
    changes = window->m_iChangeCounter;
    window->synExposureValueChanged(nullptr, 0.25f);
    EXPECT_EQ(window->m_iChangeCounter, changes);
}

TEST_F(ExposureEditingTest, EditingStagesSwitchTheEngineIntoExposureEditing)
{
    window->m_pExposureSeries = &series;
    MP_UI_SetExposureEditMode(0);
    // Both stages set edit mode 1. Weight maps leave the docks alone, while exposure latitude also
    // drops the current post-processing, updates the docks and unchecks the post-processing
    // action.
    window->editWeightMaps();
    EXPECT_EQ(MP_UI_GetExposureEditMode(), 1);
    // Editing weight maps leaves the docks as they are.
    EXPECT_TRUE(window->m_RecordedCalls.filter(QStringLiteral("updateDockWidgets")).isEmpty());

    MP_UI_SetExposureEditMode(0);
    window->editExposureLatitude();
    EXPECT_EQ(MP_UI_GetExposureEditMode(), 1);
    EXPECT_EQ(window->m_pCurrentPostProcessing, nullptr);
    EXPECT_EQ(window->m_RecordedCalls.filter(QStringLiteral("updateDockWidgets")),
              QStringList{QStringLiteral("updateDockWidgets:1")});
    EXPECT_FALSE(window->postProcessingAct->isChecked());
}

TEST_F(ExposureEditingTest, HeatmapWithoutASeriesDoesNothing)
{
    window->showHeatmapClicked();
    window->showLimitsClicked();
    // Without a series, only the limits call shows up among the recorded calls.
    EXPECT_EQ(window->m_RecordedCalls, QStringList{QStringLiteral("showLimitsClicked")});
}

TEST_F(ExposureEditingTest, SyntheticExposureIsAddedOrMadeFromTheMaster)
{
    window->m_pExposureSeries = &series;
    series.m_pSyntheticSource = series.m_Exposures[0];
    COptions::instance()->m_bRealtimeMode = false;

    // Null asks for a new one: appended, and the document waits for the refresh.
    int changes = window->m_iChangeCounter;
    // Null appends a third, synthetic exposure and counts one change.
    window->syntheticExposure(nullptr);
    ASSERT_EQ(series.GetExposureCount(), 3);
    EXPECT_TRUE(series.m_Exposures[2]->m_bSynthetic);
    EXPECT_EQ(window->m_iChangeCounter, changes + 1);

    // A real exposure turns into a synthetic copy of the master; the count stays.
    changes = window->m_iChangeCounter;
    CExposure *real = series.m_Exposures[1];
    // A real exposure becomes synthetic in place: the count stays 3 and no change is counted. Each
    // of the two calls updates the docks once.
    window->syntheticExposure(real);
    EXPECT_EQ(series.GetExposureCount(), 3);
    EXPECT_TRUE(real->m_bSynthetic);
    EXPECT_EQ(window->m_iChangeCounter, changes);
    EXPECT_EQ(window->m_RecordedCalls.filter(QStringLiteral("updateDockWidgets")),
              (QStringList{QStringLiteral("updateDockWidgets:1"), QStringLiteral("updateDockWidgets:1")}));
    series.m_pSyntheticSource = nullptr;
}

TEST_F(ExposureEditingTest, TheViewsButtonsReachTheirCommands)
{
    // The preview's signals must reach the window's slots in the order they are emitted.
    emit window->imagePreview()->geometryClicked();
    emit window->imagePreview()->showLimitsClicked();
    EXPECT_EQ(window->m_RecordedCalls, (QStringList{QStringLiteral("geometryClicked"), QStringLiteral("showLimitsClicked")}));
}
