/*
 * Checks how the RAW development window copies deghosting settings from the operator dock.
 * DeGhostShell overrides getOperatorDockDeGhostControls to hand out six controls of its own, or an
 * empty set when withDock is false. The fixture fixes the screen, builds that shell and then the
 * window. SetDeGhostValuesFromOperatorDock is the single call that moves the values across. Slider
 * positions are compared as fractions of their ranges because the dock's sliders and the window's
 * differ.
 */
#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/HDRSlider.h"
#include "gui/ShellServices.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A shell whose operator dock holds deghosting controls of its own ranges.
class DeGhostShell : public IShellServices {
public:
    DeGhostShell()
    {
        // Checkable so the group can carry a checked state; the four items match the four entries
        // of the window's method box, so every index copied has a counterpart.
        group.setCheckable(true);
        for (const char *item : {"a", "b", "c", "d"})
            method.addItem(QLatin1String(item));
    }
    // Returns the pointers in the order group, local box, method, blend, sharpness, panorama. The
    // empty struct returned when withDock is false is how a shell without a dock is represented.
    SDeGhostControls getOperatorDockDeGhostControls() const override
    {
        if (!withDock)
            return {};
        return {&group, &local, &method, &blend, &sharpness, &panorama};
    }
    bool withDock = true;
    QGroupBox group;
    QCheckBox local;
    GUI::CComboBox method;
    HDRSlider blend{nullptr, QStringLiteral("Intensität"), QString(), QString(), QStringLiteral("%"), 0, 100, 5, 1,
                    false, QString(), false, 1};
    HDRSlider sharpness{nullptr, QStringLiteral("Schärfe"), QString(), QString(), QStringLiteral("%"), 1, 10, 5, 1,
                        false, QString(), false, 1};
    QCheckBox panorama;
};

class RAWDeGhostSyncTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The screen is set before the window is built, since the window sizes its controls from
        // it.
        MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
        shell = std::make_unique<DeGhostShell>();
        raw = std::make_unique<HDRRAWDevelopmentWindow>();
    }
    void TearDown() override
    {
        // Released in reverse order of creation, so the shell is present for the window's whole
        // life.
        raw.reset();
        shell.reset();
    }
    std::unique_ptr<DeGhostShell> shell;
    std::unique_ptr<HDRRAWDevelopmentWindow> raw;
};

} // namespace

TEST_F(RAWDeGhostSyncTest, MirrorControlsStartAtTheirDefaults)
{
    // Asserted so the lines below never dereference a null pointer.
    ASSERT_TRUE(raw->m_pDeGhostLocalComboBox && raw->m_pDeGhostPanoramaCheckBox);
    EXPECT_EQ(raw->m_pDeGhostLocalComboBox->count(), 4);
    EXPECT_EQ(raw->m_pDeGhostLocalComboBox->currentIndex(), 2);
    EXPECT_EQ(raw->m_pDeGhostLocalComboBox->currentText(), QStringLiteral("Menschen/Tiere"));
    EXPECT_EQ(raw->m_pDeGhostLocalComboBox->maxVisibleItems(), 4);
    EXPECT_EQ(raw->m_pDeGhostLocalComboBox->size(), QSize(180, 24));
    // The group starts unticked, so the method box is off even though the local box is ticked.
    EXPECT_FALSE(raw->m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_FALSE(raw->m_pDeGhostPanoramaCheckBox->isChecked());
    EXPECT_EQ(raw->m_pDeGhostPanoramaCheckBox->text(), QStringLiteral("panorama checkbox"));
}

TEST_F(RAWDeGhostSyncTest, CopiesTheSixControlsOfTheOperatorDock)
{
    struct SCase {
        bool group, local;
        int method, blend, sharpness;
        bool panorama;
        bool methodEnabled;
    };
    // The method box must end enabled only when the group and the local box are both ticked, which
    // is true of the first case alone.
    for (const SCase &c : {SCase{true, true, 0, 30, 1, true, true}, SCase{true, false, 3, 100, 10, false, false},
                           SCase{false, true, 1, 0, 5, true, false}, SCase{false, false, 2, 50, 7, false, false}}) {
        shell->group.setChecked(c.group);
        shell->local.setChecked(c.local);
        shell->method.setCurrentIndex(c.method);
        // setValueSilent moves the dock sliders without emitting their change signals.
        shell->blend.setValueSilent(c.blend);
        shell->sharpness.setValueSilent(c.sharpness);
        shell->panorama.setChecked(c.panorama);
        raw->SetDeGhostValuesFromOperatorDock();
        // The method index labels a failing case; the four cases use four different indices.
        const std::string where = std::to_string(c.method);
        EXPECT_EQ(raw->m_pDeGhostGroupBox->isChecked(), c.group) << where;
        EXPECT_EQ(raw->m_pDeGhostLocalCheckBox->isChecked(), c.local) << where;
        EXPECT_EQ(raw->m_pDeGhostLocalComboBox->currentIndex(), c.method) << where;
        EXPECT_EQ(raw->m_pDeGhostLocalComboBox->isEnabled(), c.methodEnabled) << where;
        // The window's sliders have other ranges: the fraction travels, not the value.
        EXPECT_NEAR(raw->m_pDeGhostBlendSlider->relativeValue(), shell->blend.relativeValue(), 0.01) << where;
        EXPECT_NEAR(raw->m_pDeGhostSlider->relativeValue(), shell->sharpness.relativeValue(), 0.02) << where;
        EXPECT_EQ(raw->m_pDeGhostPanoramaCheckBox->isChecked(), c.panorama) << where;
    }
    // The ends of the ranges land on the window's ends.
    shell->blend.setValueSilent(100);
    shell->sharpness.setValueSilent(1);
    raw->SetDeGhostValuesFromOperatorDock();
    // The dock's blend of 100 lands on 200 and its sharpness of 1 lands on 1.
    EXPECT_EQ(raw->m_pDeGhostBlendSlider->value(), 200);
    EXPECT_EQ(raw->m_pDeGhostSlider->value(), 1);
}

TEST_F(RAWDeGhostSyncTest, WithoutADockNothingChanges)
{
    // Without a dock, the values the window held beforehand must survive, and blend keeps its
    // default of 100.
    shell->withDock = false;
    raw->m_pDeGhostGroupBox->setChecked(true);
    raw->m_pDeGhostLocalComboBox->setCurrentIndex(1);
    raw->SetDeGhostValuesFromOperatorDock();
    EXPECT_TRUE(raw->m_pDeGhostGroupBox->isChecked());
    EXPECT_EQ(raw->m_pDeGhostLocalComboBox->currentIndex(), 1);
    EXPECT_EQ(raw->m_pDeGhostBlendSlider->value(), 100);
}
