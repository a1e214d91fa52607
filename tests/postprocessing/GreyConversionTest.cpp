// The grey-conversion and colour-tone areas: where the filters and tinting presets place the
// sliders, what reaches the presets and the current preset, which reruns follow, the reset rules
// and the saturation slider's hue gradient.

#include "EffectAreaTestSupport.h"

#include "gui/HDRSlider.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

using EffectAreaTest::rerun;

// Every test starts from a freshly built dock, made by the fixture's makeDock after the fixture's
// own setup.
class GreyConversion : public EffectAreaTest::Fixture<> {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        makeDock();
    }
    // Puts the grey sliders back at hue 180 and intensity 0 without firing their slots, so the
    // reset button has to be refreshed by hand. clear() then empties the recorded events and
    // calls, so each case sees only what its own action caused.
    void neutral()
    {
        dock_->m_pGreyScaleColorSlider->setValueSilent(180);
        dock_->m_pGreyScaleIntensitySlider->setValueSilent(0);
        dock_->updateGreyScaleResetButton();
        clear();
    }
    // Tone buttons are numbered 1 to 8 as the tests and the case tables count them, so k maps to
    // array index k - 1.
    QPushButton *tone(int k) const { return dock_->m_pColorTonesButtons[k - 1]; }
    // The groove's two colours as the saturation slider's style sheet carries them.
    QString saturationStops() const
    {
        const QString sheet = dock_->m_pColorTonesSaturationSlider->innerSlider()->styleSheet();
        const int from = sheet.indexOf(QStringLiteral("stop:0.0"));
        // Cuts the sheet from "stop:0.0" up to the next ')', so the text compared holds just the
        // two stops. If the marker is missing, the whole sheet is returned, so the comparison
        // fails and shows what the sheet really held.
        return from < 0 ? sheet : sheet.mid(from, sheet.indexOf(QLatin1Char(')'), from) - from);
    }
};

TEST_F(GreyConversion, BuiltHiddenAtTheNeutralPosition)
{
    HDRPostProcessingDockWidget &d = *dock_;
    EXPECT_TRUE(d.m_pGreyScaleGroupBox->isHidden());
    EXPECT_TRUE(d.m_pColorTonesGroupBox->isHidden());
    // Grey sliders are built visible at their defaults. The three tone sliders are hidden at value
    // 0, yet already carry defaults of 50, 50 and 180.
    struct Case {
        HDRSlider *slider;
        int maximum, value, defaultValue;
        bool hidden;
    } cases[] = {{d.m_pGreyScaleColorSlider, 360, 180, 180, false},
                 {d.m_pGreyScaleIntensitySlider, 300, 0, 0, false},
                 {d.m_pColorTonesOpacitySlider, 100, 0, 50, true},
                 {d.m_pColorTonesSaturationSlider, 100, 0, 50, true},
                 {d.m_pColorTonesAngleSlider, 360, 0, 180, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.slider->captionText().toStdString());
        EXPECT_EQ(c.slider->minimum(), 0);
        EXPECT_EQ(c.slider->maximum(), c.maximum);
        EXPECT_EQ(c.slider->value(), c.value);
        EXPECT_EQ(c.slider->defaultValue(), c.defaultValue);
        EXPECT_EQ(c.slider->isHidden(), c.hidden);
    }
    EXPECT_FALSE(d.m_pGreyScaleResetButton->isEnabled());
    EXPECT_FALSE(d.m_pColorTonesResetButton->isEnabled());
    for (QPushButton *b : d.m_pColorTonesButtons)
        EXPECT_FALSE(b->isChecked());
    // The preset made current takes the neutral grey values.
    EXPECT_EQ(preset_.m_fGreyScaleColor, 0.5f);
    EXPECT_EQ(preset_.m_fGreyScaleSaturation, 0.0f);
}

TEST_F(GreyConversion, ColorFiltersPlaceBothSlidersAndRerunOnce)
{
    struct Case {
        const char *event;
        int hue, intensity;
        bool resetEnabled;
    } cases[] = {{"0470_ColorFilterWhite", 180, 0, false},  {"0471_ColorFilterRed", 0, 100, true},
                 {"0472_ColorFilterOrange", 30, 100, true}, {"0473_ColorFilterYellow", 60, 100, true},
                 {"0474_ColorFilterGreen", 120, 100, true}, {"0475_ColorFilterCyan", 180, 100, true},
                 {"0476_ColorFilterBlue", 240, 100, true},  {"0477_ColorFilterPurple", 300, 100, true}};
    // The filter buttons are clicked in the table's order, so k indexes the button whose event the
    // row names; the White row is index 0.
    int k = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.event);
        // Every case begins from the neutral position. That is why White, which lands on that
        // position, leaves the reset button disabled.
        neutral();
        dock_->m_pGreyScaleFilterButtons[k++]->click();
        EXPECT_EQ(dock_->m_pGreyScaleColorSlider->value(), c.hue);
        EXPECT_EQ(dock_->m_pGreyScaleIntensitySlider->value(), c.intensity);
        EXPECT_EQ(dock_->m_pGreyScaleResetButton->isEnabled(), c.resetEnabled);
        // The sliders move silently: one event, one rerun, and the values go everywhere first.
        EXPECT_EQ(events_, QStringList{QString::fromLatin1(c.event)});
        // The expected preset values divide by the slider maxima. For Blue, 240 / 360 gives about
        // 0.667 and 100 / 300 gives about 0.333. The expected call text formats the same float
        // values widened to double.
        const float h = float(c.hue) / 360.0f, i = float(c.intensity) / 300.0f;
        EXPECT_EQ(shell_->m_RecordedCalls,
                  QStringList{QStringLiteral("setGreyScale %1 %2").arg(double(h)).arg(double(i))} + rerun());
        EXPECT_FLOAT_EQ(preset_.m_fGreyScaleColor, h);
        EXPECT_FLOAT_EQ(preset_.m_fGreyScaleSaturation, i);
        // A filter click must flag both the whole preset and its area as changed.
        EXPECT_TRUE(preset_.m_bChanged && preset_.m_bAreaChanged);
    }
    // The reset button returns to the neutral position and disables itself.
    dock_->m_pGreyScaleResetButton->click();
    EXPECT_EQ(dock_->m_pGreyScaleColorSlider->value(), 180);
    EXPECT_EQ(dock_->m_pGreyScaleIntensitySlider->value(), 0);
    EXPECT_FALSE(dock_->m_pGreyScaleResetButton->isEnabled());
    EXPECT_EQ(events_.last(), QStringLiteral("0478_ColorFilterReset"));
}

TEST_F(GreyConversion, ResetButtonFollowsTheSlidersWithinATolerance)
{
    struct Case {
        int hue, intensity;
        bool enabled;
    } cases[] = {{180, 0, false}, {179, 0, true}, {181, 0, true}, {180, 1, true}, {0, 0, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.hue << " " << c.intensity);
        neutral();
        dock_->m_pGreyScaleColorSlider->setValueSilent(c.hue);
        dock_->m_pGreyScaleIntensitySlider->setValueSilent(c.intensity);
        // The silent setters fire no slot here, so the colour slot is called directly, as a slider
        // drag would. 179 and 181 both enable reset, so the tolerance is under one slider step.
        dock_->greyScaleColorSliderChanged();
        EXPECT_EQ(dock_->m_pGreyScaleResetButton->isEnabled(), c.enabled);
        EXPECT_EQ(events_, QStringList{QStringLiteral("0479_ColorFilterColor")});
        // The first recorded call is skipped, so only the rerun after it is compared.
        EXPECT_EQ(shell_->m_RecordedCalls.mid(1), rerun());
    }
}

TEST_F(GreyConversion, WithoutCurrentPresetOnlyThePresetsHearOfIt)
{
    // The dock is rebuilt through makeDock(false). The recorded sequence shows that only the
    // presets dock's stop and update calls follow the grey values, with no other rerun step
    // between them.
    makeDock(false);
    // Index 6 is the Blue filter in the table above: hue 240, intensity 100.
    dock_->m_pGreyScaleFilterButtons[6]->click();
    EXPECT_EQ(shell_->m_RecordedCalls,
              (QStringList{QStringLiteral("setGreyScale %1 %2").arg(double(240.0f / 360.0f)).arg(double(100.0f / 300.0f)),
                           QStringLiteral("stopPreviewCreation"), QStringLiteral("updatePreviews")}));
    // A preset applied afterwards takes the dock's grey values.
    dock_->applyPostProcessing(&preset_);
    EXPECT_FLOAT_EQ(preset_.m_fGreyScaleColor, 240.0f / 360.0f);
    EXPECT_FLOAT_EQ(preset_.m_fGreyScaleSaturation, 100.0f / 300.0f);
}

TEST_F(GreyConversion, ColorTonePresetsAreAnExclusiveGroupOnlyResetEmpties)
{
    struct Case {
        int button, opacity, saturation, hue;
    } cases[] = {{1, 50, 50, 24}, {2, 75, 75, 222}, {3, 50, 35, 90}, {4, 50, 60, 180},
                 {5, 40, 60, 144}, {6, 60, 25, 270}, {7, 50, 40, 57}, {8, 50, 35, 10}};
    HDRPostProcessingDockWidget &d = *dock_;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        // Clears before the clicks, so the event and call lists hold only this case's two clicks.
        clear();
        // Twice: clicking the chosen preset keeps it chosen.
        for (int click = 0; click < 2; ++click)
            tone(c.button)->click();
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(tone(k)->isChecked(), k == c.button) << k;
        const struct {
            HDRSlider *slider;
            int value;
        } placed[] = {{d.m_pColorTonesOpacitySlider, c.opacity},
                      {d.m_pColorTonesSaturationSlider, c.saturation},
                      {d.m_pColorTonesAngleSlider, c.hue}};
        for (const auto &p : placed) {
            EXPECT_EQ(p.slider->value(), p.value);
            // A tone preset also moves each slider's default to the placed value, so a later
            // reset-to-default lands on the preset rather than on 50, 50 and 180.
            EXPECT_EQ(p.slider->defaultValue(), p.value);
            EXPECT_FALSE(p.slider->isHidden());
        }
        EXPECT_TRUE(d.m_pColorTonesResetButton->isEnabled());
        EXPECT_EQ(events_, (QStringList{QStringLiteral("0416_ColorTonesButton"), QStringLiteral("0416_ColorTonesButton")}));
        EXPECT_EQ(shell_->m_RecordedCalls, rerun() + rerun());
    }
    clear();
    // Reset is the one way to leave all eight tone buttons unchecked. Afterwards the values and
    // defaults go to 0 and the sliders hide again, which is the built state except for the
    // defaults.
    d.m_pColorTonesResetButton->click();
    for (int k = 1; k <= 8; ++k)
        EXPECT_FALSE(tone(k)->isChecked());
    for (HDRSlider *s : {d.m_pColorTonesOpacitySlider, d.m_pColorTonesSaturationSlider, d.m_pColorTonesAngleSlider}) {
        EXPECT_EQ(s->value(), 0);
        EXPECT_EQ(s->defaultValue(), 0);
        EXPECT_TRUE(s->isHidden());
    }
    EXPECT_FALSE(d.m_pColorTonesResetButton->isEnabled());
    EXPECT_EQ(events_, QStringList{QStringLiteral("0417_ColorTonesReset")});
    EXPECT_EQ(shell_->m_RecordedCalls, rerun());
    // The colour tone never reaches the preset's grey values.
    EXPECT_EQ(preset_.m_fGreyScaleColor, 0.5f);
}

TEST_F(GreyConversion, SaturationGrooveRunsFromTintedGreyToTheHue)
{
    struct Case {
        int hue;
        const char *stops;
    } cases[] = {{0, "stop:0.0 #959292, stop:1.0 #fc1818"},
                 {240, "stop:0.0 #929295, stop:1.0 #1818fc"},
                 {360, "stop:0.0 #959292, stop:1.0 #fc1818"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hue);
        dock_->m_pColorTonesAngleSlider->setValueSilent(c.hue);
        // Clearing after the silent hue change leaves only ColorTonesChanged's rerun to compare.
        clear();
        dock_->ColorTonesChanged();
        EXPECT_EQ(saturationStops(), QString::fromLatin1(c.stops));
        EXPECT_EQ(shell_->m_RecordedCalls, rerun());
    }
    // Halfway between two corners of the wheel the colours mix evenly.
    dock_->m_pColorTonesAngleSlider->setValueSilent(30);
    float r = 0, g = 0, b = 0;
    // At 360, red is 1.0 and green 0.1, so 0.1 is the floor a channel mixes up from. At 30,
    // halfway to the next corner, green is the midpoint of 0.1 and 1.0, which is 0.55, while blue
    // stays at the floor.
    dock_->colorTonesHueColor(r, g, b);
    EXPECT_FLOAT_EQ(r, 1.0f);
    EXPECT_NEAR(g, 0.55f, 1e-5f);
    EXPECT_NEAR(b, 0.1f, 1e-6f);
    dock_->m_pColorTonesAngleSlider->setValueSilent(360);
    dock_->colorTonesHueColor(r, g, b);
    EXPECT_EQ(r, 1.0f);
    EXPECT_NEAR(g, 0.1f, 1e-6f);
}

} // namespace
