// The structure-detection area: which sliders each type shows, the strengths remembered per type,
// the eleven values handed to the presets, the display button's preview handling and the rules of
// the to-zero and to-full buttons.

#include "EffectAreaTestSupport.h"

#include "gui/HDRSlider.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <array>

namespace {

using EffectAreaTest::rerun;

// Each setStructureDetection call becomes one text line in the shell's recorded calls, so tests
// can compare all eleven values at once. The line holds the type, the smoothing, the four
// strengths, the display flag as 0 or 1 and the four colours in hex without padding. The
// expectations below show how this prints, for example 0.25 and 1.0 as "0.25" and "1", and
// 0xdfbf1f as "dfbf1f".
struct SStructurePresets : EffectAreaTest::SPresetsDock {
    using SPresetsDock::SPresetsDock;
    void setStructureDetection(int type, float smoothing, float s1, float s2, float s3, float s4, bool display,
                               int c1, int c2, int c3, int c4) override
    {
        // The fields follow the parameter order, so an expected line can be written straight from
        // the arguments.
        m_shell.m_RecordedCalls << QStringLiteral("setStructureDetection %1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11")
                                       .arg(type)
                                       .arg(double(smoothing))
                                       .arg(double(s1))
                                       .arg(double(s2))
                                       .arg(double(s3))
                                       .arg(double(s4))
                                       .arg(int(display))
                                       .arg(c1, 0, 16)
                                       .arg(c2, 0, 16)
                                       .arg(c3, 0, 16)
                                       .arg(c4, 0, 16);
    }
};

class StructureDetection : public EffectAreaTest::Fixture<> {
protected:
    // The steps run in this order because the recording presets dock needs the shell that the base
    // SetUp creates, and the dock must be built only after m_pPresetsDock already points at the
    // recorder.
    void SetUp() override
    {
        Fixture::SetUp();
        structurePresets_ = std::make_unique<SStructurePresets>(*shell_);
        shell_->m_pPresetsDock = structurePresets_.get();
        makeDock();
    }
    void TearDown() override
    {
        // The recorder is released only after the base TearDown, so m_pPresetsDock never points at
        // a freed object while the rest of the fixture is torn down.
        Fixture::TearDown();
        structurePresets_.reset();
    }
    // There is no bounds check; these tests use type numbers from 0 to 10.
    QPushButton *type(int t) const { return dock_->m_pStructureTypButtons[t]; }
    // Reads the four strength sliders in slider order. A stored strength of 0.6 shows as 60, so
    // these are the stored values times 100.
    std::array<int, 4> strengths() const
    {
        std::array<int, 4> values{};
        for (int k = 0; k < 4; ++k)
            values[size_t(k)] = dock_->m_pStructureSliders[k]->value();
        return values;
    }
    // setValueSilent runs no slot, so nothing is handed on and the per-type memory keeps its old
    // row. Only a type change or a valueUpdated signal stores these values.
    void setStrengths(std::array<int, 4> values)
    {
        for (int k = 0; k < 4; ++k)
            dock_->m_pStructureSliders[k]->setValueSilent(values[size_t(k)]);
    }
    std::unique_ptr<SStructurePresets> structurePresets_;
};

// Checks the initial state first: area hidden, type 0 selected and display button disabled. Each
// case then sets a type and checks how many strength sliders are visible, the first caption and
// colour slots 0 and 3. Type 0 comes last, so the loop also proves that switching back hides
// everything again.
TEST_F(StructureDetection, EachTypeShowsItsRegionClasses)
{
    HDRPostProcessingDockWidget &d = *dock_;
    EXPECT_TRUE(d.m_pStructureGroupBox->isHidden());
    EXPECT_EQ(d.structureDetectionType(), 0);
    EXPECT_TRUE(type(0)->isChecked());
    EXPECT_FALSE(d.m_pStructureShowButton->isEnabled());
    struct Case {
        int type, shown;
        const char *firstCaption;
        int firstColor, fourthColor;
    } cases[] = {{1, 4, "organisch", 0x1fdf1f, 0xdf1fdf}, {5, 4, "grünes Laub", 0x1fdf1f, 0xdf1fdf},
                 {7, 4, "Schnee/Wolken", 0xdfdfdf, 0xdf1fdf}, {8, 3, "hohe Schärfe", 0xdf1f1f, 0x0f0f0f},
                 {9, 3, "Lichter", 0xdfdf7f, 0x0f0f0f},      {10, 3, "kräftige Farbe", 0xdf1f1f, 0x0f0f0f},
                 {0, 0, "leer", 0xffffff, 0xffffff}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        d.setStructureDetectionType(c.type);
        int shown = 0;
        for (HDRSlider *slider : d.m_pStructureSliders)
            shown += slider->isHidden() ? 0 : 1;
        EXPECT_EQ(shown, c.shown);
        // Only type 0 hides the smoothing slider and the first separator line; every other type
        // shows them.
        EXPECT_EQ(d.m_pStructureSmoothSlider->isHidden(), c.type == 0);
        EXPECT_EQ(d.m_pStructureLines[0]->isHidden(), c.type == 0);
        EXPECT_EQ(d.m_pStructureShowButton->isEnabled(), c.type != 0);
        EXPECT_EQ(d.m_pStructureTypToZeroButton->isEnabled(), c.type != 0);
        EXPECT_EQ(d.m_pStructureSliders[0]->captionText(), QString::fromUtf8(c.firstCaption));
        EXPECT_EQ(d.m_iStructureColors[0], c.firstColor);
        EXPECT_EQ(d.m_iStructureColors[3], c.fourthColor);
        EXPECT_EQ(d.structureDetectionType(), c.type);
    }
    // Setting a type hands nothing on.
    EXPECT_TRUE(shell_->m_RecordedCalls.isEmpty());
    // Types 1 to 10 each have an icon; type 0 is not checked here.
    for (int t = 1; t <= 10; ++t)
        EXPECT_FALSE(type(t)->icon().isNull()) << t;
    // On failure, the button's tooltip names which button lacks an icon.
    for (QPushButton *b : {d.m_pStructureShowButton, d.m_pStructureTypToZeroButton, d.m_pOptimizeResetButton,
                           d.m_pOptimizeDenoiseButton, d.m_pOptimizeSharpenButton})
        EXPECT_FALSE(b->icon().isNull()) << b->toolTip().toStdString();
}

TEST_F(StructureDetection, TypeClickHandsOnElevenValuesAndReruns)
{
    // A click is the user path. Unlike setStructureDetectionType, it hands on the default
    // smoothing 0.25, all strengths at 1, display off and type 3's colours. It then appends the
    // three calls of rerun() and marks the preset and the area as changed.
    type(3)->click();
    EXPECT_EQ(shell_->m_RecordedCalls,
              QStringList{QStringLiteral("setStructureDetection 3 0.25 1 1 1 1 0 dfbf1f 1f1fdf dfdfdf df1fdf")} + rerun());
    EXPECT_TRUE(preset_.m_bChanged);
    EXPECT_TRUE(preset_.m_bAreaChanged);
    // Clicking the selected type keeps it selected.
    clear();
    type(3)->click();
    EXPECT_TRUE(type(3)->isChecked());
    EXPECT_EQ(dock_->structureDetectionType(), 3);
    // The four calls are the detection line plus rerun's three, so a repeated click still hands
    // everything on again.
    EXPECT_EQ(shell_->m_RecordedCalls.size(), 4);
}

TEST_F(StructureDetection, StrengthsAreRememberedPerType)
{
    // Type 7 has never been used, so it starts with every strength at 100. Switching away from
    // type 1 stores its 30, 40, 50, 60 as 0.3 to 0.6 in row 1 of the memory.
    type(1)->click();
    setStrengths({30, 40, 50, 60});
    type(7)->click();
    EXPECT_EQ(strengths(), (std::array<int, 4>{100, 100, 100, 100}));
    setStrengths({10, 10, 10, 10});
    type(1)->click();
    EXPECT_EQ(strengths(), (std::array<int, 4>{30, 40, 50, 60}));
    type(7)->click();
    EXPECT_EQ(strengths(), (std::array<int, 4>{10, 10, 10, 10}));
    EXPECT_FLOAT_EQ(dock_->m_fStructureRecoverValues[1][3], 0.6f);

    // A slider change stores the selected type's row at once.
    dock_->m_pStructureSliders[2]->setValueSilent(70);
    clear();
    // Emitting valueUpdated by hand stands in for a user edit. It stores 70 as 0.7 in row 7 right
    // away and hands on the other strengths, which are still 10 (0.1).
    emit dock_->m_pStructureSliders[2]->valueUpdated();
    EXPECT_FLOAT_EQ(dock_->m_fStructureRecoverValues[7][2], 0.7f);
    EXPECT_EQ(shell_->m_RecordedCalls.size(), 4);
    EXPECT_TRUE(shell_->m_RecordedCalls[0].startsWith(QStringLiteral("setStructureDetection 7 0.25 0.1 0.1 0.7 0.1")));
}

TEST_F(StructureDetection, ToZeroAndToFullRunOnlyWhenSomethingChanges)
{
    // A fresh type 2 starts with every strength at 100. That is why the to-full click just after
    // it records nothing.
    type(2)->click();
    clear();
    // Every strength at 100: to-full does nothing.
    dock_->m_pStructureTypToFullButton->click();
    EXPECT_TRUE(shell_->m_RecordedCalls.isEmpty());
    dock_->m_pStructureTypToZeroButton->click();
    EXPECT_EQ(strengths(), (std::array<int, 4>{0, 0, 0, 0}));
    ASSERT_EQ(shell_->m_RecordedCalls.size(), 4);
    EXPECT_TRUE(shell_->m_RecordedCalls[0].startsWith(QStringLiteral("setStructureDetection 2 0.25 0 0 0 0 0")));
    EXPECT_EQ(shell_->m_RecordedCalls.mid(1), rerun());
    // The memory keeps the strengths until the next slider or type change.
    EXPECT_EQ(dock_->m_fStructureRecoverValues[2][0], 1.0f);
    clear();
    dock_->m_pStructureTypToZeroButton->click();
    // All sliders already at 0, so a second to-zero click changes nothing and hands nothing on.
    EXPECT_TRUE(shell_->m_RecordedCalls.isEmpty());
    // One strength off zero is enough for a rerun.
    dock_->m_pStructureSliders[3]->setValueSilent(1);
    dock_->m_pStructureTypToZeroButton->click();
    EXPECT_EQ(shell_->m_RecordedCalls.size(), 4);
}

TEST_F(StructureDetection, DisplayedDetectionKeepsThePreviewsRunning)
{
    // Type 4 is selected and the log cleared, so only the display button's own calls are checked.
    type(4)->click();
    clear();
    dock_->m_pStructureShowButton->click();
    ASSERT_TRUE(dock_->m_pStructureShowButton->isChecked());
    // Switching the display on hands on the display flag 1 and asks only for
    // updateCurrentPostProcessing, not the three calls of rerun().
    EXPECT_EQ(shell_->m_RecordedCalls,
              (QStringList{QStringLiteral("setStructureDetection 4 0.25 1 1 1 1 1 1f1fdf df1f1f 1fdf1f df1fdf"),
                           QStringLiteral("updateCurrentPostProcessing")}));
    clear();
    dock_->m_pStructureShowButton->click();
    EXPECT_EQ(shell_->m_RecordedCalls,
              QStringList{QStringLiteral("setStructureDetection 4 0.25 1 1 1 1 0 1f1fdf df1f1f 1fdf1f df1fdf")} + rerun());
    // Type 0 switches the display off and disables it.
    dock_->m_pStructureShowButton->click();
    type(0)->click();
    EXPECT_FALSE(dock_->m_pStructureShowButton->isChecked());
    EXPECT_FALSE(dock_->m_pStructureShowButton->isEnabled());
}

TEST_F(StructureDetection, TypesOutsideTheTableOnlyUncheckTheButtons)
{
    HDRPostProcessingDockWidget &d = *dock_;
    // Type 5 is set up with strengths 20, 30, 40, 50; these must survive the bad type values.
    d.setStructureDetectionType(5);
    setStrengths({20, 30, 40, 50});
    for (int bad : {11, -1}) {
        SCOPED_TRACE(bad);
        // Type 5 is selected again before each bad value, so -1 starts from the same state as 11.
        d.setStructureDetectionType(5);
        d.setStructureDetectionType(bad);
        for (QPushButton *b : d.m_pStructureTypButtons)
            EXPECT_FALSE(b->isChecked());
        // With no button checked, the reported type is 0. Yet the visible sliders, the enabled
        // display button, type 5's colours (slot 1 stays 0xdf5f1f) and the strengths all stay as
        // they were.
        EXPECT_EQ(d.structureDetectionType(), 0);
        EXPECT_FALSE(d.m_pStructureSliders[3]->isHidden());
        EXPECT_TRUE(d.m_pStructureShowButton->isEnabled());
        EXPECT_EQ(d.m_iStructureColors[1], 0xdf5f1f);
        EXPECT_EQ(strengths(), (std::array<int, 4>{20, 30, 40, 50}));
    }
    EXPECT_TRUE(shell_->m_RecordedCalls.isEmpty());
}

TEST_F(StructureDetection, ValuesAreSetWithoutRunningASlot)
{
    dock_->setStructureDetectionType(1);
    // The arguments are the smoothing and then the four strengths. Each is multiplied by 100 for
    // its slider, so 0.25 gives 25 and 0.3 gives 30.
    dock_->setStructureDetectionValues(0.25f, 0.3f, 0.4f, 1.0f, 0.0f);
    EXPECT_EQ(dock_->m_pStructureSmoothSlider->value(), 25);
    EXPECT_EQ(strengths(), (std::array<int, 4>{30, 40, 100, 0}));
    EXPECT_TRUE(shell_->m_RecordedCalls.isEmpty());
    // Values set this way do not reach the memory: row 1 still holds its start value of 1.0.
    EXPECT_EQ(dock_->m_fStructureRecoverValues[1][0], 1.0f);
}

TEST_F(StructureDetection, BothEditingPagesHideTheArea)
{
    for (QPushButton *mode : {dock_->m_pExpertModeButton, dock_->m_pFinishModeButton}) {
        // A missing mode button is skipped, so the test also runs on a dock built without one of
        // the pages.
        if (!mode)
            continue;
        // Both boxes are shown first, so a pass proves that SetupDockWidgetByMode hides them
        // rather than leaving them as they were.
        dock_->m_pStructureGroupBox->show();
        dock_->m_pOptimizeGroupBox->show();
        mode->setChecked(true);
        dock_->SetupDockWidgetByMode();
        EXPECT_TRUE(dock_->m_pStructureGroupBox->isHidden());
        EXPECT_TRUE(dock_->m_pOptimizeGroupBox->isHidden());
        // The mode is unchecked again, so the next page is set up on its own.
        mode->setChecked(false);
    }
}

} // namespace
