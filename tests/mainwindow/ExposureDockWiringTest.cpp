// The exposure dock inside the main window: its group box reaches the main window's slots, and a
// weight preset survives the weight it hands on.
#include "SharedWindowTest.h"

#include "docks/HDRExposureDockWidget.h"
#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/HDRSlider.h"
#include "tests/document/SeriesFixture.h"

namespace {

// Builds two synthetic 64×48 exposures with 32×24 previews, marks the first as master, and
// attaches the series to the shared window and its exposure dock. Real-time mode is turned off for
// the test and restored afterwards.
class ExposureDockWiring : public SharedWindowTest {
protected:
    void SetUp() override
    {
        MP_SettingsSetWorkersAndScreen(2, 1920, 1080);
        realTime = COptions::instance()->m_bRealtimeMode;
        COptions::instance()->m_bRealtimeMode = false;
        series = std::make_unique<CExposureSeries>();
        for (int seed = 1; seed <= 2; ++seed)
            series->m_Exposures.push_back(seriestest::MakeExposure(0.2f * float(seed), seed, 64, 48));
        series->m_Exposures.front()->m_bMaster = true;
        series->m_iWidth = 64;
        series->m_iHeight = 48;
        series->m_iPreviewWidth = 32;
        series->m_iPreviewHeight = 24;
        window->m_pExposureSeries = series.get();
        dock = window->m_pExposureSeriesDock;
        dock->setExposureSeries(series.get(), false);
    }
    void TearDown() override
    {
        // The dock and window are detached before the series is freed, so neither keeps a pointer
        // into it.
        dock->setExposureSeries(nullptr, false);
        window->m_pExposureSeries = nullptr;
        window->m_pSelectedExposure = nullptr;
        series.reset();
        COptions::instance()->m_bRealtimeMode = realTime;
        MP_SettingsResetToProgramStart();
    }
    bool realTime = true;
    std::unique_ptr<CExposureSeries> series;
    HDRExposureDockWidget *dock = nullptr;
};

} // namespace

TEST_F(ExposureDockWiring, GroupBoxSignalsReachTheMainWindow)
{
    CExposure *first = series->GetExposure(0);
    // The signals are emitted from the dock's group box, to show they are wired to the main
    // window: deactivation clears m_bActive, and displayExposureColour selects the exposure.
    emit dock->m_pGroupBox->activateExposure(first, false);
    EXPECT_FALSE(first->m_bActive);
    emit dock->m_pGroupBox->displayExposureColour(first);
    EXPECT_EQ(window->m_pSelectedExposure, first);
}

TEST_F(ExposureDockWiring, WeightPresetIsNotResetByTheWeightItSets)
{
    for (CExposure *e : series->m_Exposures)
        e->m_fGlobalWeight = 0.2f;
    // Starts from preset 0. Choosing preset 1 sets every global weight to 0.5, and the window's
    // combo box must follow to 1 rather than being reset by that weight change.
    dock->ResetPresetToIndex(0);
    dock->m_pWeightPresetComboBox->setCurrentIndex(1);
    EXPECT_EQ(window->m_pWeightPresetComboBox->currentIndex(), 1);
    EXPECT_FLOAT_EQ(series->GetExposure(0)->m_fGlobalWeight, 0.5f);

    // A weight set by hand goes back to the custom preset.
    dock->m_pGroupBox->m_pGlobalWeightSlider->setRelativeValue(0.8f);
    // A weight set by hand puts the window's preset back to 0. The weight lands near 0.8, within
    // the slider's step (tolerance 0.011).
    dock->m_pGroupBox->sliderWeightValueChanged();
    EXPECT_EQ(window->m_pWeightPresetComboBox->currentIndex(), 0);
    EXPECT_NEAR(series->GetExposure(0)->m_fGlobalWeight, 0.8f, 0.011f);
}
