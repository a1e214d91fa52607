// The RAW module's control widgets: what a descriptor makes of a slider, spin box or check box,
// the page's separators and headlines, the running ids, and the rule that an inactive control
// stays hidden.
#include "engine/core/MP_Settings.h"
#include "gui/OpacityWidgets.h"
#include "raw/CRawModule.h"
#include "raw/catalogues/CRawModuleDescContainers.h"
#include "raw/controls/CRawModuleControls.h"
#include "tests/raw/RawTestSupport.h"

#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Style rules that shrink a spin box's up and down buttons to zero size; the spin box cases expect
// a style sheet that begins with the descriptor's own sheet directly followed by these rules.
const QString kButtonRules = QStringLiteral(
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }");

// Keys no catalogue uses, so the test's own entries are the ones found.
constexpr int kSliderKey = 90;
constexpr int kSpinKey = 91;
constexpr int kCheckKey = 92;

// Builds a slider descriptor from the given key, value, range, default and caption; the side
// texts, unit, groove colours and tooltip are the same for every call, and the tooltip holds
// markup so the factory case can check it reaches the wrapped tooltip unchanged.
SRawModuleSliderDesc SliderDesc(int key, SRawModuleData::EValueFloat value, int min, int max, int def,
                                const QString &caption)
{
    SRawModuleSliderDesc desc;
    desc.iKey = key;
    desc.eValue = value;
    desc.iMin = min;
    desc.iMax = max;
    desc.iDefault = def;
    desc.strCaption = caption;
    desc.strLeftText = QStringLiteral("kalt");
    desc.strRightText = QStringLiteral("warm");
    desc.strUnit = QStringLiteral("K");
    desc.strGrooveStyle = QStringLiteral("stop:0 #0000ff, stop:1 #ffff00");
    desc.strToolTip = QStringLiteral("Farbtemperatur <b>weiß</b>");
    return desc;
}

// Gives each case a new module and control panel built for a 1920 by 1080 screen with two workers,
// and empties the shared lists before and after, so lists and ids filled by one case do not leak
// into the next.
class RawControlWidgetsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Settings come first because widgets read the screen width when they are built, as the
        // headline case shows, so the panel below must see a known width.
        MP_SettingsSetWorkersAndScreen(2, 1920, 1080);
        rawtest::ClearRegistry();
        module = std::make_unique<CRawModule>();
        // The descriptor catalogues the factories search; cases add their own entries here under
        // the unused keys before asking the panel for a control.
        values = module->m_pValueContainer;
        // Kept as a raw pointer and never deleted by the fixture; TearDown resets only the module.
        panel = new CRawModuleControls(module.get());
        // The pages built with the panels have filled the lists; each case starts from empty ones.
        rawtest::ClearRegistry();
    }
    // Resets the module before clearing the lists, then restores the default screen, since the
    // headline case leaves the width at 3840.
    void TearDown() override
    {
        module.reset();
        rawtest::ClearRegistry();
        MP_SettingsSetWorkersAndScreen(2, 1920, 1080);
    }

    std::unique_ptr<CRawModule> module;
    CRawModuleValueContainer *values = nullptr;
    CRawModuleControls *panel = nullptr;
};

// A separator's fixed height is its gap plus 7 when it draws a line: 0 with a line gives 7 and 15
// with a line gives 22, while 30 and 10 without a line keep their value; minimum and maximum are
// equal in each case.
TEST_F(RawControlWidgetsTest, SeparatorHeightFollowsItsGapAndLine)
{
    struct Case {
        int height;
        bool line;
        int expected;
    };
    for (const Case &c : {Case{0, true, 7}, Case{30, false, 30}, Case{10, false, 10}, Case{15, true, 22}}) {
        SRawModuleSeperatorDesc desc;
        desc.iKey = 107;
        desc.iHeight = c.height;
        desc.bLine = c.line;
        // Built with the panel and group 8 so each case can check that both are stored as passed.
        CRawModuleLayoutControlSeperator separator(panel, 8, desc);
        SCOPED_TRACE(testing::Message() << c.height << (c.line ? " with line" : ""));
        EXPECT_EQ(separator.minimumHeight(), c.expected);
        EXPECT_EQ(separator.maximumHeight(), c.expected);
        // A line means exactly one GUI::CLine child; without it there is none.
        EXPECT_EQ(separator.findChildren<GUI::CLine *>().size(), c.line ? 1 : 0);
        EXPECT_TRUE(separator.IsSeperator());
        EXPECT_EQ(separator.m_strTypeName, QStringLiteral("Seperator"));
        EXPECT_EQ(separator.m_pControls, panel);
        EXPECT_EQ(separator.m_iGroup, 8);
    }
}

// The headline font steps up at 2560 and at 3840 screen pixels: 1920 and 2559 give 12 px, 2560 and
// 3839 give 14 px, 3840 gives 16 px, so the cases sit on both sides of each step.
TEST_F(RawControlWidgetsTest, HeadlineFontGrowsWithTheScreen)
{
    struct Case {
        int screenWidth;
        int pixels;
    };
    for (const Case &c : {Case{1920, 12}, Case{2559, 12}, Case{2560, 14}, Case{3839, 14}, Case{3840, 16}}) {
        // Set before the headline is built, so its font comes from this case's width.
        MP_SettingsSetWorkersAndScreen(2, c.screenWidth, 1080);
        SRawModuleHeadlineDesc desc;
        desc.iKey = 108;
        desc.strHeadline = QStringLiteral("Lichter");
        CRawModuleLayoutControlHeadline headline(panel, 3, desc);
        SCOPED_TRACE(c.screenWidth);
        ASSERT_NE(headline.m_pLabel, nullptr);
        EXPECT_EQ(headline.m_pLabel->font().pixelSize(), c.pixels);
        EXPECT_TRUE(headline.m_pLabel->font().bold());
        EXPECT_EQ(headline.m_pLabel->text(), QStringLiteral("Lichter"));
        EXPECT_EQ(headline.m_pLabel->alignment(), Qt::AlignCenter);
        EXPECT_FALSE(headline.IsSeperator());
        EXPECT_EQ(headline.m_strTypeName, QStringLiteral("Headline"));
    }
}

// Separators, sliders and headlines draw from one id counter in order of construction, so the
// three controls get three consecutive ids.
TEST_F(RawControlWidgetsTest, RunningIdsCountOverEveryKindOfControl)
{
    // The slider needs a catalogue entry, or CreateSlider returns null and the id count would be
    // off by one.
    values->m_Sliders.AddDesc(SliderDesc(kSliderKey, SRawModuleData::eEXPOSE_EV, -10, 10, 0, QStringLiteral("EV")));
    SRawModuleSeperatorDesc separatorDesc;
    SRawModuleHeadlineDesc headlineDesc;
    // Reading the next id does not take it: the separator built next gets this same id, and after
    // three controls the final read returns first + 3.
    const int first = CRawModuleControlBase::NextRunningId();
    auto *separator = new CRawModuleLayoutControlSeperator(panel, 0, separatorDesc);
    CRawModuleSlider *slider = panel->CreateSlider(kSliderKey, 0);
    auto *headline = new CRawModuleLayoutControlHeadline(panel, 0, headlineDesc);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(separator->m_iRunningId, first);
    EXPECT_EQ(slider->m_iRunningId, first + 1);
    EXPECT_EQ(headline->m_iRunningId, first + 2);
    // A failed factory call makes no control and takes no id.
    EXPECT_EQ(panel->CreateSlider(kSliderKey + 50, 0), nullptr);
    EXPECT_EQ(CRawModuleControlBase::NextRunningId(), first + 3);
}

// Showing a control whose m_bActive is false keeps it hidden and prints one line naming its
// running id; once the flag is set it shows without a message.
TEST_F(RawControlWidgetsTest, InactiveControlRefusesToShow)
{
    SRawModuleSeperatorDesc desc;
    desc.iHeight = 10;
    // No panel as parent, so the unique_ptr below owns the widget and deletes it when the case
    // ends.
    auto *separator = new CRawModuleLayoutControlSeperator(nullptr, 0, desc);
    std::unique_ptr<QWidget> owner(separator);

    // The refusal shows only as console output, so standard output is captured around the show
    // call.
    testing::internal::CaptureStdout();
    separator->show();
    const QStringList lines = rawtest::Lines(testing::internal::GetCapturedStdout());
    EXPECT_FALSE(separator->isVisible());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], QStringLiteral("CRawModuleControl::setVisible() -> Hide control %1 since it's not active.")
                            .arg(separator->m_iRunningId));

    // Only the flag changes; the same show call now succeeds.
    separator->m_bActive = true;
    testing::internal::CaptureStdout();
    separator->show();
    EXPECT_TRUE(rawtest::Lines(testing::internal::GetCapturedStdout()).isEmpty());
    EXPECT_TRUE(separator->isVisible());

    // Hiding always works, also for an active control, and logs nothing.
    testing::internal::CaptureStdout();
    // Hidden once while active and again after the flag is cleared; neither path prints.
    separator->setVisible(false);
    separator->m_bActive = false;
    separator->hide();
    EXPECT_TRUE(rawtest::Lines(testing::internal::GetCapturedStdout()).isEmpty());
    EXPECT_FALSE(separator->isVisible());
}

// The factory copies the first catalogue entry with the key, starts the slider inactive at its
// minimum, and marks any value other than the descriptor's default with the mixed background
// colour.
TEST_F(RawControlWidgetsTest, SliderFactoryMarksEverythingButTheDefault)
{
    values->m_Sliders.AddDesc(SliderDesc(kSliderKey, SRawModuleData::eWHITEBALANCE_TEMPERATURE, 1000, 14500, 5700,
                                         QStringLiteral("Temperatur")));
    // A later entry with the same key is never used.
    values->m_Sliders.AddDesc(SliderDesc(kSliderKey, SRawModuleData::eEXPOSE_EV, 0, 10, 5, QStringLiteral("Zweiter")));

    CRawModuleSlider *slider = panel->CreateSlider(kSliderKey, 0);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->m_Desc.strCaption, QStringLiteral("Temperatur"));
    EXPECT_EQ(slider->m_iGroup, 0);
    EXPECT_FALSE(slider->m_bActive);
    // 1000 is iMin, not the default 5700, so a new slider counts as changed until SetValue puts it
    // on the default.
    EXPECT_EQ(slider->Value(), 1000);
    EXPECT_FALSE(slider->IsDefaultValue());
    // QColor::name gives the #rrggbb text that the style sheet is searched for.
    const QString mixed = QColor(QRgb(MP_UI_GetMixedBackgroundColor())).name();
    // The style sheet is read only after an explicit UpdateStyle, both before and after the value
    // moves.
    slider->Slider()->UpdateStyle();
    EXPECT_TRUE(slider->Slider()->styleSheet().contains(mixed)) << slider->Slider()->styleSheet().toStdString();
    slider->SetValue(5700, true);
    EXPECT_TRUE(slider->IsDefaultValue());
    slider->Slider()->UpdateStyle();
    EXPECT_FALSE(slider->Slider()->styleSheet().contains(mixed));
    // The tooltip text is wrapped in an H4 paragraph followed by an empty paragraph; the bold tags
    // inside pass through as they are.
    EXPECT_EQ(slider->toolTip(), QStringLiteral("<H4><p>Farbtemperatur <b>weiß</b></p></H4><p></p>"));
    EXPECT_EQ(slider->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
    EXPECT_EQ(slider->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
}

// Each factory returns null for a key missing from its own catalogue and then adds nothing
// anywhere; for a found key it appends a new control to the panel's list on every call, but puts
// the key and its value in the global lists only once.
TEST_F(RawControlWidgetsTest, FactoriesFillTheListsOnceAndOnlyForAFoundEntry)
{
    values->m_Sliders.AddDesc(SliderDesc(kSliderKey, SRawModuleData::eEXPOSE_EV, -10, 10, 0, QStringLiteral("EV")));
    SRawModuleSpinBoxDesc spinDesc;
    spinDesc.iKey = kSpinKey;
    spinDesc.eValue = SRawModuleData::eWHITEBALANCE_GREEN;
    spinDesc.iMin = 0;
    spinDesc.iMax = 255;
    spinDesc.iDefault = 255;
    spinDesc.strStyleSheet = QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: #1f6f1f; }");
    spinDesc.strToolTip = QStringLiteral("Grün");
    values->m_SpinBoxes.AddDesc(spinDesc);
    SRawModuleCheckBoxDesc checkDesc;
    checkDesc.iKey = kCheckKey;
    checkDesc.eValue = SRawModuleData::ePANORAMA_MODE;
    checkDesc.bDefault = true;
    checkDesc.strCaption = QStringLiteral("Panorama");
    checkDesc.strToolTip = QStringLiteral("Rundum");
    values->m_CheckBoxes.AddDesc(checkDesc);

    // Each factory looks only in its own catalogue.
    const qsizetype sliders = panel->m_Sliders.size(), spinBoxes = panel->m_SpinBoxes.size(),
                    checkBoxes = panel->m_CheckBoxes.size();
    // kSpinKey and kCheckKey exist, but only in the spin box and check box catalogues.
    EXPECT_EQ(panel->CreateSlider(kSpinKey, 0), nullptr);
    EXPECT_EQ(panel->CreateSpinBox(kSliderKey, 0), nullptr);
    EXPECT_EQ(panel->CreateCheckBox(kSpinKey, 0), nullptr);
    EXPECT_EQ(panel->CreateSlider(107, 0), nullptr);
    EXPECT_EQ(panel->m_Sliders.size(), sliders);
    EXPECT_EQ(panel->m_SpinBoxes.size(), spinBoxes);
    EXPECT_EQ(panel->m_CheckBoxes.size(), checkBoxes);
    // SetUp emptied the global lists after the panel was built, so any entry here could only come
    // from the failed calls.
    EXPECT_TRUE(g_RawAvailableItems.isEmpty());
    EXPECT_TRUE(g_RawAvailableFloatValues.isEmpty());
    EXPECT_TRUE(g_RawAvailableBoolValues.isEmpty());

    // Two sliders from the same key: both are returned and listed, the second one last.
    CRawModuleSlider *first = panel->CreateSlider(kSliderKey, 3);
    CRawModuleSlider *second = panel->CreateSlider(kSliderKey, 3);
    CRawModuleSpinBox *spinBox = panel->CreateSpinBox(kSpinKey, 0);
    CRawModuleCheckBox *checkBox = panel->CreateCheckBox(kCheckKey, 8);
    ASSERT_TRUE(first && second && spinBox && checkBox);
    EXPECT_EQ(panel->m_Sliders.size(), sliders + 2);
    EXPECT_EQ(panel->m_Sliders.back(), second);
    EXPECT_EQ(panel->m_SpinBoxes.size(), spinBoxes + 1);
    EXPECT_EQ(panel->m_CheckBoxes.size(), checkBoxes + 1);
    // Keys are listed in creation order, and kSliderKey only once although it was created twice.
    EXPECT_EQ(g_RawAvailableItems, QList<int>({kSliderKey, kSpinKey, kCheckKey}));
    // The float list gets the slider's and the spin box's eValue; the check box's eValue goes to
    // the bool list instead.
    EXPECT_EQ(g_RawAvailableFloatValues,
              QList<int>({SRawModuleData::eEXPOSE_EV, SRawModuleData::eWHITEBALANCE_GREEN}));
    EXPECT_EQ(g_RawAvailableBoolValues, QList<int>({SRawModuleData::ePANORAMA_MODE}));

    // The spin box starts at its minimum, marked against its default, with its own style first.
    EXPECT_EQ(spinBox->value(), 0);
    // Value 0 against a default of 255, so the spin box starts as changed.
    EXPECT_FALSE(spinBox->IsDefaultValue());
    spinBox->UpdateStyle();
    // The descriptor's sheet comes first, directly followed by the button rules; the changed mark
    // adds the mixed colour elsewhere in the sheet.
    EXPECT_TRUE(spinBox->styleSheet().startsWith(spinDesc.strStyleSheet + kButtonRules))
        << spinBox->styleSheet().toStdString();
    EXPECT_TRUE(spinBox->styleSheet().contains(QColor(QRgb(MP_UI_GetMixedBackgroundColor())).name()));
    EXPECT_EQ(spinBox->toolTip(), QStringLiteral("<H4><p>Grün</p></H4><p></p>"));

    // The check box takes its caption as text and starts unchecked although bDefault is true, so
    // it also starts as changed; it keeps group 8 as passed.
    EXPECT_EQ(checkBox->text(), QStringLiteral("Panorama"));
    EXPECT_FALSE(checkBox->isChecked());
    EXPECT_FALSE(checkBox->IsDefaultValue());
    EXPECT_EQ(checkBox->toolTip(), QStringLiteral("<H4><p>Rundum</p></H4><p></p>"));
    EXPECT_EQ(checkBox->m_iGroup, 8);
}

// Controls from the module's own catalogues behave like the test's entries: key 0 is the white
// balance temperature slider, starting at 1000 and reaching its default at 5700.
TEST_F(RawControlWidgetsTest, CatalogueControlsStartAtTheirMinimum)
{
    CRawModuleSlider *temperature = panel->CreateSlider(0, 0);
    ASSERT_NE(temperature, nullptr);
    EXPECT_EQ(temperature->m_Desc.eValue, SRawModuleData::eWHITEBALANCE_TEMPERATURE);
    EXPECT_EQ(temperature->Value(), 1000);
    EXPECT_FALSE(temperature->IsDefaultValue());
    temperature->SetValue(5700, true);
    EXPECT_TRUE(temperature->IsDefaultValue());
    // The expected tooltip is read from the catalogue and checked to be non-empty, so the wrapping
    // check compares real text.
    const QString toolTip = values->m_Sliders.FindDesc(0)->strToolTip;
    EXPECT_FALSE(toolTip.isEmpty());
    EXPECT_EQ(temperature->toolTip(), QStringLiteral("<H4><p>") + toolTip + QStringLiteral("</p></H4><p></p>"));

    // Spin box key 2 starts at 0, and its style sheet begins with its own border rule followed by
    // the button rules.
    CRawModuleSpinBox *green = panel->CreateSpinBox(2, 0);
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(green->value(), 0);
    green->UpdateStyle();
    EXPECT_TRUE(green->styleSheet().startsWith(
        QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: #1f6f1f; }") + kButtonRules))
        << green->styleSheet().toStdString();
}

// Creating every catalogue control lists 80 float values, 2 bool values and 82 keys, the two value
// counts added together; the second round creates every control again and leaves all three counts
// unchanged.
TEST_F(RawControlWidgetsTest, EveryCatalogueControlIsAvailableOnce)
{
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < values->m_Sliders.GetCount(); ++i)
            EXPECT_NE(panel->CreateSlider(values->m_Sliders.GetDesc(i).iKey, 0), nullptr);
        for (int i = 0; i < values->m_SpinBoxes.GetCount(); ++i)
            EXPECT_NE(panel->CreateSpinBox(values->m_SpinBoxes.GetDesc(i).iKey, 0), nullptr);
        for (int i = 0; i < values->m_CheckBoxes.GetCount(); ++i)
            EXPECT_NE(panel->CreateCheckBox(values->m_CheckBoxes.GetDesc(i).iKey, 0), nullptr);
        // Placed after the creation loops, so the round is reported only for the three count
        // checks.
        SCOPED_TRACE(round);
        EXPECT_EQ(g_RawAvailableFloatValues.size(), 80);
        EXPECT_EQ(g_RawAvailableBoolValues.size(), 2);
        EXPECT_EQ(g_RawAvailableItems.size(), 82);
    }
}

} // namespace
