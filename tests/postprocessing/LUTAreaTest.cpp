// The LUT area: its controls, the state rule, clearing, the change sequence and the exclusive
// size and type choice; and the LUT step against the plain application of the table.

#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessing.h"

#include "engine/operators/colour/MP_LUT3D.h"
#include "gui/ComboBox.h"
#include "gui/HDRSlider.h"
#include "gui/ShellServices.h"

#include <QtGui/QIcon>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace {

// Records the presets dock's calls in the order they come, with the shell's reruns between them.
struct SPresetsDock : IPresetsDockSurface {
    // Writes into the shell's list rather than its own, so the dock's calls and the shell's calls
    // form one ordered sequence that the tests compare whole.
    explicit SPresetsDock(IShellServices &shell) : m_shell(shell) {}
    void stopPreviewCreation() override { m_shell.m_RecordedCalls << QStringLiteral("stopPreviewCreation"); }
    void updatePreviews() override { m_shell.m_RecordedCalls << QStringLiteral("updatePreviews"); }
    IShellServices &m_shell;
};

class LUTArea : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The presets dock is wired into the shell before the dock widget is built.
        shell_ = std::make_unique<IShellServices>();
        presets_ = std::make_unique<SPresetsDock>(*shell_);
        shell_->m_pPresetsDock = presets_.get();
        // Captures stdout only to silence whatever the dock prints while it is built; the text is
        // thrown away.
        testing::internal::CaptureStdout();
        dock_ = std::make_unique<HDRPostProcessingDockWidget>();
        testing::internal::GetCapturedStdout();
        // Makes preset_ the current preset, then drops the calls recorded so far, so each test's
        // expectations start from an empty list.
        dock_->applyPostProcessing(&preset_);
        shell_->m_RecordedCalls.clear();
    }
    void TearDown() override
    {
        // The dock is destroyed first and the presets pointer is cleared before the shell goes.
        // CPostProcessing's result buffers are static, so they are freed here to keep one test's
        // picture out of the next.
        dock_.reset();
        shell_->m_pPresetsDock = nullptr;
        shell_.reset();
        CPostProcessing::FreeResultBuffers();
    }
    // Fills an N x N x N table of three floats per entry, so N = 2 writes 24 values. The fixed
    // seed 9 makes every run see the same table. updateLUTArea refreshes the controls from the new
    // size.
    void loadLUT(int N)
    {
        dock_->m_iLUTSize = N;
        std::mt19937 rng(9);
        std::uniform_real_distribution<float> d(0.0f, 1.0f);
        for (int i = 0; i < N * N * N * 3; ++i)
            dock_->m_fSourceLUT[i] = d(rng);
        dock_->updateLUTArea();
    }
    // The order here is the order of the range table and of the accessors in SlidersAsTabled.
    // Inserting a slider means updating both.
    std::vector<HDRSlider *> sliders() const
    {
        HDRPostProcessingDockWidget &d = *dock_;
        return {d.m_pLUTIntensitySlider,      d.m_pLUTBrightnessSlider,     d.m_pLUTContrastSlider,
                d.m_pLUTSaturationSlider,     d.m_pLUTBalanceLightsSlider,  d.m_pLUTBalanceShadowsSlider,
                d.m_pLUTBalanceRedSlider,     d.m_pLUTBalanceGreenSlider,   d.m_pLUTBalanceBlueSlider,
                d.m_pLUTProtectLightsSlider,  d.m_pLUTProtectShadowsSlider, d.m_pLUTProtectSaturationSlider,
                d.m_pLUTProtectSkinSlider,    d.m_pLUTProtectSkySlider};
    }

    std::unique_ptr<IShellServices> shell_;
    std::unique_ptr<SPresetsDock> presets_;
    std::unique_ptr<HDRPostProcessingDockWidget> dock_;
    CPostProcessing preset_;
};

TEST_F(LUTArea, SlidersAsTabled)
{
    struct Range {
        int minimum, maximum, value;
    };
    const Range ranges[14] = {{0, 100, 100},  {-100, 100, 0}, {-100, 100, 0}, {-100, 100, 0}, {-100, 100, 0},
                              {-100, 100, 0}, {-100, 100, 0}, {-100, 100, 0}, {-100, 100, 0}, {0, 100, 0},
                              {0, 100, 0},    {0, 100, 0},    {0, 100, 0},    {0, 100, 0}};
    const std::vector<HDRSlider *> all = sliders();
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(all[i]->minimum(), ranges[i].minimum);
        EXPECT_EQ(all[i]->maximum(), ranges[i].maximum);
        EXPECT_EQ(all[i]->value(), ranges[i].value);
        EXPECT_EQ(all[i]->defaultValue(), ranges[i].value);
        EXPECT_FALSE(all[i]->m_bTracking);
        EXPECT_EQ(all[i]->innerSlider()->keyInterval(), 400.0);
    }
    // The accessors read the sliders in the LUT step's order.
    const float values[14] = {dock_->getLUTIntensity(),        dock_->getLUTBrightness(),
                              dock_->getLUTContrast(),         dock_->getLUTSaturation(),
                              dock_->getLUTBalanceLights(),    dock_->getLUTBalanceShadows(),
                              dock_->getLUTBalanceRed(),       dock_->getLUTBalanceGreen(),
                              dock_->getLUTBalanceBlue(),      dock_->getLUTProtectLights(),
                              dock_->getLUTProtectShadows(),   dock_->getLUTProtectSaturation(),
                              dock_->getLUTProtectSkin(),      dock_->getLUTProtectSky()};
    for (int i = 0; i < 14; ++i)
        EXPECT_FLOAT_EQ(values[i], i == 0 ? 1.0f : i < 9 ? 0.5f : 0.0f) << i;
    all[4]->setValueSilent(60);
    // (60 + 100) / 200 = 0.8 for the moved slider, while its neighbour keeps 0.5.
    EXPECT_FLOAT_EQ(dock_->getLUTBalanceLights(), 0.8f);
    EXPECT_FLOAT_EQ(dock_->getLUTBalanceShadows(), 0.5f);
}

TEST_F(LUTArea, IconsComeFromTheProgramTheme)
{
    for (const char *name : {"LUTReset", "LUTCreateFromImage", "LUTView", "LUTCreateNew", "LUTLoadFromFile",
                             "LUTPrevImage", "LUTNextImage", "LUTSize17", "LUTSize25", "LUTSize32", "LUTSize64",
                             "LUTType1", "LUTType2", "HDRBrowser", "LUTAddToDatabase", "LUTDelFromDatabase",
                             "LUTExport", "LUTResetParameter", "LUTResetBalance", "LUTResetProtect",
                             "LUTShowValuesOn", "LUTShowValuesOff"})
        EXPECT_TRUE(QIcon::hasThemeIcon(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(dock_->m_pLUTActiveButton->icon().isNull());
}

TEST_F(LUTArea, StateRuleWithoutAndWithALUT)
{
    // With no LUT loaded, the switch is disabled yet stays checked, so loading a table makes it
    // active without a click.
    EXPECT_FALSE(dock_->m_pLUTActiveButton->isEnabled());
    EXPECT_TRUE(dock_->m_pLUTActiveButton->isChecked());
    EXPECT_FALSE(dock_->m_pLUTResetButton->isEnabled());
    EXPECT_TRUE(dock_->m_pLUTLayerComboBox->isHidden());
    EXPECT_TRUE(dock_->m_pLUTIntensitySlider->isHidden());
    loadLUT(3);
    EXPECT_TRUE(dock_->m_pLUTActiveButton->isEnabled());
    EXPECT_TRUE(dock_->m_pLUTResetButton->isEnabled());
    EXPECT_FALSE(dock_->m_pLUTLayerComboBox->isHidden());
    EXPECT_FALSE(dock_->m_pLUTIntensitySlider->isHidden());
    // The balance sliders stay hidden after loading until show-values is pressed.
    EXPECT_TRUE(dock_->m_pLUTBalanceRedSlider->isHidden());
    // No picture: the picture row and the size and type buttons stay hidden.
    EXPECT_TRUE(dock_->m_pLUTSize17Button->isHidden());
    dock_->m_sLUTImagePath = QStringLiteral("/pictures/a.jpg");
    dock_->updateLUTArea();
    EXPECT_FALSE(dock_->m_pLUTSize17Button->isHidden());
    EXPECT_FALSE(dock_->m_pLUTDelDatabaseButton->isEnabled());
}

TEST_F(LUTArea, ResetParameterButtonFollowsIntensity)
{
    loadLUT(2);
    EXPECT_FALSE(dock_->m_pLUTResetParameterButton->isEnabled());
    // 99 is one step below the intensity default of 100, which is enough to enable the
    // reset-parameter button.
    dock_->m_pLUTIntensitySlider->setValueSilent(99);
    dock_->lutIntensitySliderChanged();
    EXPECT_TRUE(dock_->m_pLUTResetParameterButton->isEnabled());
    EXPECT_EQ(shell_->m_RecordedCalls,
              QStringList({QStringLiteral("stopPreviewCreation"), QStringLiteral("updateCurrentPostProcessing"),
                           QStringLiteral("updatePreviews")}));
    EXPECT_TRUE(preset_.m_bChanged && preset_.m_bAreaChanged);
    dock_->m_pLUTResetParameterButton->click();
    EXPECT_EQ(dock_->m_pLUTIntensitySlider->value(), 100);
    EXPECT_FALSE(dock_->m_pLUTResetParameterButton->isEnabled());
}

TEST_F(LUTArea, ChangeSequencesOfTheSlots)
{
    loadLUT(2);
    struct Case {
        const char *name;
        std::function<void()> act;
        QStringList calls;
    };
    const QStringList full = {QStringLiteral("stopPreviewCreation"), QStringLiteral("updateCurrentPostProcessing"),
                              QStringLiteral("updatePreviews")};
    const Case cases[] = {
        {"switch", [&] { dock_->m_pLUTActiveButton->click(); }, full},
        {"layer combo", [&] { dock_->m_pLUTLayerComboBox->setCurrentIndex(5); }, full},
        {"show values", [&] { dock_->m_pLUTBalanceButton->click(); }, {}},
        {"balance reset", [&] { dock_->lutResetBalanceButtonClicked(); }, full},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        shell_->m_RecordedCalls.clear();
        c.act();
        EXPECT_EQ(shell_->m_RecordedCalls, c.calls);
    }
    // The show-values button only showed the balance sliders.
    EXPECT_FALSE(dock_->m_pLUTBalanceRedSlider->isHidden());
}

TEST_F(LUTArea, HiddenBalanceStillApplies)
{
    loadLUT(2);
    dock_->m_pLUTBalanceButton->click();
    dock_->m_pLUTBalanceRedSlider->setValueSilent(50);
    dock_->m_pLUTBalanceButton->click();
    EXPECT_TRUE(dock_->m_pLUTBalanceRedSlider->isHidden());
    // The hidden slider is still read: (50 + 100) / 200 = 0.75.
    EXPECT_FLOAT_EQ(dock_->getLUTBalanceRed(), 0.75f);
}

TEST_F(LUTArea, ClearingKeepsSizeTypeAndShowValues)
{
    loadLUT(4);
    dock_->m_pLUTSize32Button->click();
    dock_->m_pLUTType1Button->click();
    dock_->m_pLUTBalanceButton->click();
    dock_->m_pLUTParameterButton->click();
    dock_->m_pLUTActiveButton->setChecked(false);
    for (HDRSlider *s : sliders())
        s->setValueSilent(s->minimum() + 7);
    dock_->m_pLUTLayerComboBox->setCurrentIndex(7);
    shell_->m_RecordedCalls.clear();
    dock_->clearLUT();
    // Clearing triggers no rerun.
    EXPECT_TRUE(shell_->m_RecordedCalls.isEmpty());
    EXPECT_EQ(dock_->getLUTSize(), 0);
    EXPECT_EQ(dock_->getSourceLUT()[0], 0.0f);
    EXPECT_TRUE(dock_->isLUTActive());
    EXPECT_EQ(dock_->m_pLUTLayerComboBox->currentIndex(), 0);
    for (HDRSlider *s : sliders())
        EXPECT_EQ(s->value(), s->defaultValue());
    // Clearing resets the table, the switch, the layer and the sliders, but keeps the chosen size,
    // the chosen type and the show-values state.
    EXPECT_EQ(dock_->getLUTSizeChoice(), 32);
    EXPECT_TRUE(dock_->m_pLUTType1Button->isChecked());
    EXPECT_FALSE(dock_->m_pLUTType2Button->isChecked());
    EXPECT_TRUE(dock_->m_pLUTBalanceButton->isChecked());
    EXPECT_FALSE(dock_->m_pLUTParameterButton->isChecked());
}

TEST_F(LUTArea, ExclusiveSizeChoice)
{
    dock_->m_pLUTSize17Button->click();  // the selected one: stays selected
    EXPECT_EQ(dock_->getLUTSizeChoice(), 17);
    EXPECT_TRUE(dock_->m_pLUTSize17Button->isChecked());
    dock_->m_pLUTSize64Button->click();
    EXPECT_EQ(dock_->getLUTSizeChoice(), 64);
    for (QPushButton *b : {dock_->m_pLUTSize17Button, dock_->m_pLUTSize25Button, dock_->m_pLUTSize32Button})
        EXPECT_FALSE(b->isChecked());
    dock_->m_pLUTType2Button->click();
    EXPECT_TRUE(dock_->m_pLUTType2Button->isChecked());
    EXPECT_FALSE(dock_->m_pLUTType1Button->isChecked());
}

// End to end on the engine: the LUT step at its defaults is the plain application of the table,
// and an identity table leaves a picture alone.
TEST_F(LUTArea, StepEqualsPlainApplication)
{
    const int w = 64, h = 48;
    // 64 x 48 pixels with three 16-bit channels is 9216 values, taken from the low 16 bits of a
    // seeded generator.
    std::vector<std::uint16_t> source(std::size_t(w) * h * 3);
    std::mt19937 rng(4);
    for (auto &v : source)
        v = std::uint16_t(rng());
    // A default CPostProcessing is processed after the dock's table is loaded, and its output is
    // compared with a direct MP_calcLUTtoImage on that same table.
    CPostProcessing empty;
    loadLUT(5);
    ASSERT_TRUE(CPostProcessing::PrepareResultBuffer(source.data(), w, h, 0, 0, false));
    empty.Process(w, h, false);
    std::vector<std::uint16_t> plain = source;
    MP_calcLUTtoImage(w, h, 5, dock_->m_fSourceLUT, 0, plain.data());
    const std::uint16_t *out = CPostProcessing::GetResultBuffer();
    int worstPlain = 0;
    for (std::size_t i = 0; i < plain.size(); ++i)
        worstPlain = std::max(worstPlain, std::abs(int(out[i]) - int(plain[i])));
    // The derivation mixes (entry - grid) x strength + grid in single precision: at strength 1 an
    // entry may move by one unit in the last place, never by more than one 16-bit step.
    EXPECT_LE(worstPlain, 1);

    const int N = 17;
    dock_->m_iLUTSize = N;
    for (int b = 0; b < N; ++b)
        for (int g = 0; g < N; ++g)
            for (int r = 0; r < N; ++r) {
                // Red runs fastest in the table. Entry (r, g, b) sits at 3 * ((b * N + g) * N +
                // r), so for N = 17, (16, 0, 0) lands at 48 and holds 1, 0, 0. Each entry holds
                // its own grid position, which makes the table an identity.
                float *e = dock_->m_fSourceLUT + 3 * ((b * N + g) * N + r);
                e[0] = float(r) / float(N - 1);
                e[1] = float(g) / float(N - 1);
                e[2] = float(b) / float(N - 1);
            }
    ASSERT_TRUE(CPostProcessing::PrepareResultBuffer(source.data(), w, h, 0, 0, false));
    empty.Process(w, h, false);
    out = CPostProcessing::GetResultBuffer();
    int worst = 0;
    for (std::size_t i = 0; i < source.size(); ++i)
        worst = std::max(worst, std::abs(int(out[i]) - int(source[i])));
    EXPECT_LE(worst, 1);
}

} // namespace
