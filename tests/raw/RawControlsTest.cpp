// The RAW module's control panel: its sections and their visibility, storing a control's value,
// the relays of the picks, the custom controls' own settings and the button bar.
#include "engine/core/MP_Settings.h"
#include "raw/CRawModule.h"
#include "raw/controls/CRawModuleControls.h"
#include "raw/controls/CRawModuleCustomControls.h"
#include "raw/views/CRawModuleImage.h"
#include "tests/raw/RawTestSupport.h"

#include <QtCore/QProcess>
#include <QtGui/QShortcut>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Like the widget fixture but without the second clear, so the lists keep what the panel listed
// while building its pages; each case gets a new module and panel at 1920 by 1080.
class RawControlsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The screen is set before the panel is built, since its widths come from the screen.
        MP_SettingsSetWorkersAndScreen(2, 1920, 1080);
        rawtest::ClearRegistry();
        module = std::make_unique<CRawModule>();
        panel = new CRawModuleControls(module.get());
    }
    // Restores the default screen after cases such as the size case have changed it.
    void TearDown() override
    {
        module.reset();
        rawtest::ClearRegistry();
        MP_SettingsSetWorkersAndScreen(2, 1920, 1080);
    }

    std::unique_ptr<CRawModule> module;
    CRawModuleControls *panel = nullptr;
};

// Each width is fixed when the widget is built: the panel, each section and the lower bar's two
// buttons take the sizes of the case's row.
TEST_F(RawControlsTest, SizesFollowTheScreen)
{
    struct Case {
        int screenWidth;
        int panel, section, buttonWidth, buttonHeight;
    };
    // Sections: s + 370 - scaled 54 + scaled 24; buttons 2 x scaled 76 by scaled 34.
    for (const Case &c : {Case{1920, 420, 390, 152, 34}, Case{2560, 470, 437, 164, 37},
                          Case{3840, 520, 482, 190, 43}}) {
        // At 1920 the scaled values equal the plain ones: the panel is 420, so a section is 420 -
        // 54 + 24 = 390 and a button is 2 x 76 = 152 by 34.
        SCOPED_TRACE(c.screenWidth);
        MP_SettingsSetWorkersAndScreen(2, c.screenWidth, 1080);
        // A new module and panel for each case, built after the screen is set, because the
        // fixture's panel was sized for 1920.
        CRawModule owner;
        CRawModuleControls controls(&owner);
        EXPECT_EQ(controls.width(), c.panel);
        EXPECT_EQ(controls.minimumWidth(), c.panel);
        EXPECT_EQ(controls.maximumWidth(), c.panel);
        // Every section gets the same fixed width.
        for (CRawModuleGroup *group : controls.m_apGroups) {
            ASSERT_NE(group, nullptr);
            EXPECT_EQ(group->maximumWidth(), c.section);
            EXPECT_EQ(group->minimumWidth(), c.section);
        }
        // The button bar is capped at the panel width, and both buttons share one fixed size.
        CRawModuleLowerControls bar(&owner);
        EXPECT_EQ(bar.maximumWidth(), c.panel);
        EXPECT_EQ(bar.m_pApplyButton->maximumSize(), QSize(c.buttonWidth, c.buttonHeight));
        EXPECT_EQ(bar.m_pApplyButton->minimumSize(), QSize(c.buttonWidth, c.buttonHeight));
        EXPECT_EQ(bar.m_pCloseButton->maximumSize(), QSize(c.buttonWidth, c.buttonHeight));
    }
}

// The panel scrolls only vertically with its bar always shown, and holds eleven sections whose
// spacers are 0 high before the first, 16 before the last and 6 before the others.
TEST_F(RawControlsTest, SectionsAreTheElevenCategoriesWithTheirGaps)
{
    EXPECT_EQ(panel->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(panel->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(panel->verticalScrollBar()->contextMenuPolicy(), Qt::NoContextMenu);
    const QStringList titles = {"Weißabgleich", "Entrauschen / Schärfen", "Farbbalance", "Belichtung", "Detail",
                                "Farbfilter", "Farbe", "Palette", "Verzeichnung", "FX", "Allgemein"};
    for (int i = 0; i < CRawModuleControls::kGroupCount; ++i) {
        SCOPED_TRACE(i);
        bool titled = false;
        // A section passes if any of its labels carries its title, wherever that label sits in the
        // section.
        for (const QLabel *label : panel->m_apGroups[i]->findChildren<QLabel *>())
            titled = titled || label->text() == titles[i];
        EXPECT_TRUE(titled);
        // Every section has the same zero top padding.
        EXPECT_EQ(panel->m_apGroups[i]->styleSheet(), QStringLiteral("QGroupBox { padding-top: 0px; }"));
        EXPECT_EQ(panel->m_apSpacers[i]->maximumSize(), QSize(0, i == 0 ? 0 : i == 10 ? 16 : 6));
        // Spacer, then its section, in category order.
        QLayout *layout = panel->widget()->layout();
        EXPECT_EQ(layout->itemAt(2 * i)->widget(), panel->m_apSpacers[i]);
        EXPECT_EQ(layout->itemAt(2 * i + 1)->widget(), panel->m_apGroups[i]);
    }
}

// AddSpacer puts a fixed-height, zero-width child into the section's layout; it hides when the
// section folds and shows again when it opens.
TEST_F(RawControlsTest, SpacerFoldsAwayWithItsSection)
{
    CRawModuleGroup *group = panel->m_apGroups[3];
    // The spacer is not returned, so it is found as the only direct child that was not there
    // before the call.
    const QList<QWidget *> before = group->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    group->AddSpacer(15);
    QWidget *spacer = nullptr;
    for (QWidget *child : group->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (!before.contains(child))
            spacer = child;
    ASSERT_NE(spacer, nullptr);
    EXPECT_EQ(spacer->minimumSize(), QSize(0, 15));
    EXPECT_EQ(spacer->maximumSize(), QSize(0, 15));
    EXPECT_EQ(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_GE(group->layout()->indexOf(spacer), 0);
    group->setExpanded(false);
    EXPECT_TRUE(spacer->isHidden());
    group->setExpanded(true);
    EXPECT_FALSE(spacer->isHidden());
}

// A choice from the selector reaches the panel, which emits one SigUpdate with 4 and marks the
// selection changed; ApplyGroupVisibility then shows one section or every active one and clears
// the mark.
TEST_F(RawControlsTest, CategoryChoiceShowsOneSectionOrEveryActiveOne)
{
    // Only sections 0, 3 and 8 are active here, so a choice shows at most these three.
    g_RawActiveGroups = {0, 3, 8};
    CRawModuleSelector selector;
    QObject::connect(&selector, &CRawModuleSelector::SigGroupSelected, panel, &CRawModuleControls::OnGroupSelected);
    QSignalSpy updates(panel, &CRawModuleControls::SigUpdate);

    struct Case {
        int choice;
        QList<int> shown; // sections
        bool spacers, bold, openChanged;
    };
    // -1 and 11 both mean all categories: every active section shows with its spacer and a bold
    // header, and m_bOpenChangedGroups is set; a single choice shows only that section, without
    // spacer or bold header, and only if it is active, so 5 shows nothing. m_iSelectedGroup keeps
    // the choice as given, 11 included.
    const Case cases[] = {
        {3, {3}, false, false, false},
        {-1, {0, 3, 8}, true, true, true},
        {5, {}, false, false, false}, // chosen but not in use for this picture
        {11, {0, 3, 8}, true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.choice);
        // Cleared before each choice, so the flag checked below comes from this selection alone.
        panel->m_bOpenChangedGroups = false;
        updates.clear();
        selector.OnSelection(c.choice);
        ASSERT_EQ(updates.size(), 1);
        EXPECT_EQ(updates[0][0].toUInt(), 4u);
        EXPECT_EQ(panel->m_iSelectedGroup, c.choice);
        EXPECT_EQ(panel->m_bOpenChangedGroups, c.openChanged);
        EXPECT_TRUE(panel->m_bSelectionChanged);
        panel->ApplyGroupVisibility();
        EXPECT_FALSE(panel->m_bSelectionChanged);
        for (int i = 0; i < CRawModuleControls::kGroupCount; ++i) {
            SCOPED_TRACE(i);
            const bool shown = c.shown.contains(i);
            EXPECT_EQ(!panel->m_apGroups[i]->isHidden(), shown);
            EXPECT_EQ(!panel->m_apSpacers[i]->isHidden(), shown && c.spacers);
            if (shown)
                EXPECT_EQ(panel->m_apGroups[i]->isBoldHeader(), c.bold);
        }
    }

    // Without a new choice a refresh leaves the sections alone.
    g_RawActiveGroups = {1};
    // The last case left 0, 3 and 8 shown; with the mark cleared, a refresh ignores the new active
    // list, so 0 stays shown and 1 stays hidden.
    panel->ApplyGroupVisibility();
    EXPECT_FALSE(panel->m_apGroups[0]->isHidden());
    EXPECT_TRUE(panel->m_apGroups[1]->isHidden());
}

// StoreValue writes a 0 to 1 fraction to the value and returns true only if the value changed; a
// stored value out of range is compared at its nearest end, so 1.5 against 1.0 and -0.5 against
// 0.0 count as unchanged and stay stored.
TEST_F(RawControlsTest, StoreValueReportsOnlyAChangedFraction)
{
    struct Case {
        int value;
        float stored, fraction;
        bool changed;
        float after;
    };
    const int ev = SRawModuleData::eEXPOSE_EV;
    // 0.3000005 against 0.3 counts as equal, so a tiny float difference neither reports a change
    // nor overwrites the value; 1.7 is stored as 1.0.
    const Case cases[] = {
        {ev, 0.3000005f, 0.3f, false, 0.3000005f},
        {ev, 0.2f, 0.3f, true, 0.3f},
        {ev, 0.2f, 1.7f, true, 1.0f},
        // A stored value out of range shows at the range end; it stays until the control moves.
        {ev, 1.5f, 1.0f, false, 1.5f},
        {ev, -0.5f, 0.0f, false, -0.5f},
        {ev, -0.5f, 0.25f, true, 0.25f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " -> " << c.fraction);
        // The cases write the stored value straight through this pointer, the same storage
        // StoreValue changes.
        float *address = module->m_CurrentData.GetValueAddress(SRawModuleData::EValueFloat(c.value));
        ASSERT_NE(address, nullptr);
        *address = c.stored;
        EXPECT_EQ(panel->StoreValue(c.value, c.fraction), c.changed);
        EXPECT_FLOAT_EQ(*address, c.after);
    }
    // A value without storage reads 0.
    EXPECT_FALSE(panel->StoreValue(SRawModuleData::eVALUE_COUNT, 0.0f));
    // With no storage the value reads 0, so a fraction of 0 is no change and 0.5 is one, for
    // eVALUE_COUNT and for -1 alike.
    EXPECT_TRUE(panel->StoreValue(SRawModuleData::eVALUE_COUNT, 0.5f));
    EXPECT_TRUE(panel->StoreValue(-1, 0.5f));
}

// OnUpdate, OnSetColor and OnSetRotate each emit their argument once and unchanged as the matching
// panel signal, negative rotations included.
TEST_F(RawControlsTest, RelaysPassTheirArguments)
{
    QSignalSpy updates(panel, &CRawModuleControls::SigUpdate);
    QSignalSpy colours(panel, &CRawModuleControls::SigSetColor);
    QSignalSpy rotations(panel, &CRawModuleControls::SigSetRotate);
    panel->OnUpdate(7);
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates[0][0].toUInt(), 7u);
    panel->OnSetColor(QColor(10, 20, 30));
    panel->OnSetRotate(-600);
    ASSERT_EQ(colours.size(), 1);
    EXPECT_EQ(colours[0][0].value<QColor>(), QColor(10, 20, 30));
    ASSERT_EQ(rotations.size(), 1);
    EXPECT_EQ(rotations[0][0].toInt(), -600);
}

// The Escape shortcut starts disabled and follows whichever pick was last started or ended through
// the panel; each pick slot also emits its flag as the matching panel signal.
TEST_F(RawControlsTest, PickStateSwitchesTheEscapeShortcut)
{
    QSignalSpy colourPicks(panel, &CRawModuleControls::SigPickColor);
    QSignalSpy rotatePicks(panel, &CRawModuleControls::SigPickRotate);
    EXPECT_FALSE(panel->m_pAbortShortcut->isEnabled());
    EXPECT_EQ(panel->m_pAbortShortcut->key(), QKeySequence(Qt::Key_Escape));
    panel->OnPickColor(true);
    EXPECT_TRUE(panel->m_pAbortShortcut->isEnabled());
    panel->OnPickColor(false);
    EXPECT_FALSE(panel->m_pAbortShortcut->isEnabled());
    panel->OnPickRotate(true);
    EXPECT_TRUE(panel->m_pAbortShortcut->isEnabled());
    panel->OnPickRotate(false);
    EXPECT_FALSE(panel->m_pAbortShortcut->isEnabled());
    ASSERT_EQ(colourPicks.size(), 2);
    EXPECT_TRUE(colourPicks[0][0].toBool());
    EXPECT_FALSE(colourPicks[1][0].toBool());
    ASSERT_EQ(rotatePicks.size(), 2);
    EXPECT_TRUE(rotatePicks[0][0].toBool());
    EXPECT_FALSE(rotatePicks[1][0].toBool());
}

// Picker and panel are wired in both directions, so a pick started on the button comes back from
// the panel; the case checks that this echo ends the loop.
TEST_F(RawControlsTest, PickerButtonStartsPicksAndFollowsThePanelSilently)
{
    SRawModuleCustomControlDesc desc;
    desc.iKey = 4;
    auto *colour = new CRawModuleColorPicker(panel, 0, desc);
    desc.iKey = 72;
    auto *rotate = new CRawModuleRotatePicker(panel, 8, desc);
    EXPECT_EQ(colour->m_pControls, panel);
    EXPECT_EQ(rotate->m_pControls, panel);
    QObject::connect(colour, &CRawModuleColorPicker::SigPickColor, panel, &CRawModuleControls::OnPickColor);
    QObject::connect(panel, &CRawModuleControls::SigPickColor, colour, &CRawModuleColorPicker::OnPickColor);
    QObject::connect(rotate, &CRawModuleRotatePicker::SigPickRotate, panel, &CRawModuleControls::OnPickRotate);
    QObject::connect(panel, &CRawModuleControls::SigPickRotate, rotate, &CRawModuleRotatePicker::OnPickRotate);

    struct Case {
        const char *name;
        CRawModuleCustomControl *picker;
        QAbstractButton *button;
        const char *pickerSignal;
        void (CRawModuleControls::*panelSlot)(bool);
    };
    // The two picker types declare different signals, so each case names its signal through SIGNAL
    // for a string-based spy and holds the panel slot that ends its pick.
    const Case cases[] = {
        {"colour", colour, colour->m_pPickButton, SIGNAL(SigPickColor(bool)), &CRawModuleControls::OnPickColor},
        {"rotation", rotate, rotate->m_pPickButton, SIGNAL(SigPickRotate(bool)), &CRawModuleControls::OnPickRotate},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.button->isCheckable());
        EXPECT_FALSE(c.button->isChecked());
        QSignalSpy picks(c.picker, c.pickerSignal);
        QSignalSpy toggles(c.button, &QAbstractButton::toggled);
        // A click on the button starts the pick once; the panel's echo changes nothing.
        c.button->click();
        // One click gives one pick signal: the panel's echo back to the picker starts no second
        // one, and the shortcut is now on.
        ASSERT_EQ(picks.size(), 1);
        EXPECT_TRUE(picks[0][0].toBool());
        EXPECT_TRUE(c.button->isChecked());
        EXPECT_TRUE(panel->m_pAbortShortcut->isEnabled());
        // The view ends the pick through the panel: the button follows without reporting.
        (panel->*c.panelSlot)(false);
        // Ending through the panel unchecks the button with no further toggled or pick signal, and
        // leaves the button's signals unblocked afterwards.
        EXPECT_FALSE(c.button->isChecked());
        EXPECT_EQ(picks.size(), 1);
        EXPECT_EQ(toggles.size(), 1);
        EXPECT_FALSE(c.button->signalsBlocked());
    }
}

// Escape during a pick ends it in the view, unchecks the button without a toggled signal, emits
// one pick signal from the panel and no colour or rotation, and leaves both stored values as they
// were.
TEST_F(RawControlsTest, EscapeEndsARunningPickOnce)
{
    module->resize(800, 600);
    auto *view = new CRawModuleImage(module.get());
    view->setGeometry(430, 0, 300, 300);
    module->m_pImage = view;
    SRawModuleCustomControlDesc desc;
    desc.iKey = 4;
    auto *colour = new CRawModuleColorPicker(panel, 0, desc);
    desc.iKey = 72;
    auto *rotate = new CRawModuleRotatePicker(panel, 8, desc);
    // The connections the module makes between picker, panel and view.
    QObject::connect(colour, &CRawModuleColorPicker::SigPickColor, panel, &CRawModuleControls::OnPickColor);
    QObject::connect(panel, &CRawModuleControls::SigPickColor, colour, &CRawModuleColorPicker::OnPickColor);
    QObject::connect(panel, &CRawModuleControls::SigPickColor, view, &CRawModuleImage::OnPickColor);
    QObject::connect(view, &CRawModuleImage::SigPickColor, panel, &CRawModuleControls::OnPickColor);
    QObject::connect(view, &CRawModuleImage::SigSetColor, panel, &CRawModuleControls::OnSetColor);
    QObject::connect(rotate, &CRawModuleRotatePicker::SigPickRotate, panel, &CRawModuleControls::OnPickRotate);
    QObject::connect(panel, &CRawModuleControls::SigPickRotate, rotate, &CRawModuleRotatePicker::OnPickRotate);
    QObject::connect(panel, &CRawModuleControls::SigPickRotate, view, &CRawModuleImage::OnPickRotate);
    QObject::connect(view, &CRawModuleImage::SigPickRotate, panel, &CRawModuleControls::OnPickRotate);
    QObject::connect(view, &CRawModuleImage::SigSetRotate, panel, &CRawModuleControls::OnSetRotate);
    // The window must be shown and active, because the key clicks below go to it and a window
    // shortcut only fires in the active window.
    module->show();
    QApplication::setActiveWindow(module.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(module.get()));

    struct Case {
        const char *name;
        QAbstractButton *button;
        CRawModuleImage::EMode mode;
    };
    for (const Case &c : {Case{"colour", colour->m_pPickButton, CRawModuleImage::eMode_PickColor},
                          Case{"rotation", rotate->m_pPickButton, CRawModuleImage::eMode_PickRotate}}) {
        SCOPED_TRACE(c.name);
        // Known values copied before the pick, so the checks after Escape show that the abort
        // changed neither.
        module->m_CurrentData.GetValueAddress(SRawModuleData::eWHITEBALANCE_RED)[0] = 0.25f;
        module->m_CurrentData.GetValueAddress(SRawModuleData::eDISTORTION_ROTATE)[0] = 0.75f;
        const SRawModuleData before = module->m_CurrentData;
        EXPECT_FALSE(panel->m_pAbortShortcut->isEnabled());
        c.button->click();
        // After the click the view is in the pick's mode, the module captures and the shortcut is
        // on.
        ASSERT_EQ(view->m_eMode, c.mode);
        EXPECT_TRUE(module->IsCapturing());
        EXPECT_TRUE(panel->m_pAbortShortcut->isEnabled());

        // The spies start after the pick has begun, so they record only what Escape does.
        QSignalSpy toggles(c.button, &QAbstractButton::toggled);
        QSignalSpy colourPicks(panel, &CRawModuleControls::SigPickColor);
        QSignalSpy rotatePicks(panel, &CRawModuleControls::SigPickRotate);
        QSignalSpy colours(panel, &CRawModuleControls::SigSetColor);
        QSignalSpy rotations(panel, &CRawModuleControls::SigSetRotate);
        QTest::keyClick(module.get(), Qt::Key_Escape);
        EXPECT_EQ(view->m_eMode, CRawModuleImage::eMode_None);
        EXPECT_FALSE(module->IsCapturing());
        EXPECT_FALSE(c.button->isChecked());
        EXPECT_TRUE(toggles.isEmpty());
        EXPECT_EQ(colourPicks.size() + rotatePicks.size(), 1);
        EXPECT_TRUE(colours.isEmpty());
        EXPECT_TRUE(rotations.isEmpty());
        EXPECT_EQ(module->m_CurrentData.GetValueAddress(SRawModuleData::eWHITEBALANCE_RED)[0],
                  before.GetValueAddress(SRawModuleData::eWHITEBALANCE_RED)[0]);
        EXPECT_EQ(module->m_CurrentData.GetValueAddress(SRawModuleData::eDISTORTION_ROTATE)[0],
                  before.GetValueAddress(SRawModuleData::eDISTORTION_ROTATE)[0]);
        // The abort does not pass through the panel's pick slots: the shortcut stays on, and a
        // second Escape finds no pick to end (nor closes the window).
        EXPECT_TRUE(panel->m_pAbortShortcut->isEnabled());
        // The shortcut is still on, yet the second Escape emits no pick signal and leaves the
        // window open.
        QTest::keyClick(module.get(), Qt::Key_Escape);
        EXPECT_EQ(colourPicks.size() + rotatePicks.size(), 1);
        EXPECT_TRUE(module->isVisible());
        EXPECT_EQ(view->m_eMode, CRawModuleImage::eMode_None);
        // The next pick's end switches the shortcut off again.
        c.button->click();
        // Starting and ending a normal pick goes through the panel's slots, which turns the
        // shortcut off, so the next case starts from the disabled state checked above.
        c.button->click();
        EXPECT_EQ(view->m_eMode, CRawModuleImage::eMode_None);
        EXPECT_FALSE(panel->m_pAbortShortcut->isEnabled());
    }
    module->hide();
}

// Folding a section emits one SigUpdate with 0 and prints one line in just two of these cases: the
// grid's own section folded while all categories show with the grid on and drawn, and another
// section folded while the grid is off but still drawn.
TEST_F(RawControlsTest, FoldingRepaintsOnlyWhenTheGridComesOrGoes)
{
    auto *view = new CRawModuleImage(module.get());
    module->m_pImage = view;
    // The grid control of the "Verzeichnung" page.
    auto *grid = dynamic_cast<CRawModuleGridControl *>(panel->FindControl(68));
    ASSERT_NE(grid, nullptr);
    // Section 8 is the one the cases fold as the grid's own section.
    ASSERT_EQ(grid->m_iGroup, 8);

    struct Case {
        const char *name;
        int selected, folded;
        bool enabled, drawn;
        bool repaint;
    };
    const Case cases[] = {
        {"grid section folded, all categories", -1, 8, true, true, true},
        {"grid section folded, its category chosen", 8, 8, true, true, false},
        {"other section folded", -1, 3, true, true, false},
        {"grid off", -1, 8, false, false, false},
        {"grid off but still drawn", -1, 3, false, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // All sections are opened first, so each case folds a section that was open.
        for (CRawModuleGroup *group : panel->m_apGroups)
            group->setExpanded(true);
        panel->m_iSelectedGroup = c.selected;
        grid->m_bEnabled = c.enabled;
        // Set directly and apart from the grid's own flag, so the last case can have a grid that
        // is off but still drawn.
        view->m_bGridDrawn = c.drawn;
        QSignalSpy updates(panel, &CRawModuleControls::SigUpdate);
        // Output is captured on every fold but compared only when a repaint is expected.
        testing::internal::CaptureStdout();
        panel->m_apGroups[c.folded]->setExpanded(false);
        const QStringList lines = rawtest::Lines(testing::internal::GetCapturedStdout());
        ASSERT_EQ(updates.size(), c.repaint ? 1 : 0);
        if (c.repaint) {
            EXPECT_EQ(updates[0][0].toUInt(), 0u);
            EXPECT_EQ(lines, QStringList{QStringLiteral("CRawModuleControls::OnCollapseGroup -> Redraw grid.")});
        }
    }
}

// Clicking the button and moving the two sliders change the grid's settings and emit SigUpdate
// with 4 each time; SetDefaults and UpdateControl change settings and widgets without any signal.
TEST_F(RawControlsTest, GridResetAndRefreshShowItsSettingsSilently)
{
    SRawModuleCustomControlDesc desc;
    desc.iKey = 68;
    CRawModuleGridControl grid(panel, 8, desc);
    QSignalSpy updates(&grid, &CRawModuleGridControl::SigUpdate);

    grid.m_pGridButton->click();
    grid.m_pSizeSlider->SetValue(80, false);
    grid.m_pOpacitySlider->SetValue(10, false);
    EXPECT_TRUE(grid.m_bEnabled);
    // Slider positions are percent: 80 gives 0.8 and 10 gives 0.1.
    EXPECT_FLOAT_EQ(grid.m_fSize, 0.8f);
    EXPECT_FLOAT_EQ(grid.m_fOpacity, 0.1f);
    ASSERT_EQ(updates.size(), 3);
    for (const QList<QVariant> &update : updates)
        EXPECT_EQ(update[0].toUInt(), 4u);

    updates.clear();
    // Defaults are grid off, size 0.5 and opacity 0.5.
    grid.SetDefaults();
    EXPECT_FALSE(grid.m_bEnabled);
    EXPECT_FLOAT_EQ(grid.m_fSize, 0.5f);
    EXPECT_FLOAT_EQ(grid.m_fOpacity, 0.5f);
    // UpdateControl copies the settings to the widgets: an unchecked button, both sliders disabled
    // while the grid is off, both at 50.
    grid.UpdateControl();
    EXPECT_FALSE(grid.m_pGridButton->isChecked());
    EXPECT_FALSE(grid.m_pSizeSlider->Slider()->isEnabled());
    EXPECT_FALSE(grid.m_pOpacitySlider->Slider()->isEnabled());
    EXPECT_EQ(grid.m_pSizeSlider->Value(), 50);
    EXPECT_EQ(grid.m_pOpacitySlider->Value(), 50);
    EXPECT_TRUE(updates.isEmpty());

    grid.m_bEnabled = true;
    grid.m_fSize = 0.25f;
    // The other way round: 0.25 shows as 25 and the size slider is enabled again, still with no
    // signal.
    grid.UpdateControl();
    EXPECT_TRUE(grid.m_pGridButton->isChecked());
    EXPECT_TRUE(grid.m_pSizeSlider->Slider()->isEnabled());
    EXPECT_EQ(grid.m_pSizeSlider->Value(), 25);
    EXPECT_TRUE(updates.isEmpty());
}

// SetDefaults turns the circle flag on, and UpdateControl copies the flag to the button in both
// directions without a toggled signal.
TEST_F(RawControlsTest, RotateCircleFollowsItsFlag)
{
    SRawModuleCustomControlDesc desc;
    desc.iKey = 72;
    CRawModuleRotatePicker rotate(panel, 8, desc);
    QSignalSpy toggles(rotate.m_pCircleButton, &QAbstractButton::toggled);
    rotate.m_bRotateCircle = false;
    rotate.SetDefaults();
    EXPECT_TRUE(rotate.m_bRotateCircle);
    rotate.UpdateControl();
    EXPECT_TRUE(rotate.m_pCircleButton->isChecked());
    rotate.m_bRotateCircle = false;
    rotate.UpdateControl();
    EXPECT_FALSE(rotate.m_pCircleButton->isChecked());
    EXPECT_TRUE(toggles.isEmpty());
}

// Run in a process of its own with the screen of the case; prints the pick line's width.
TEST(RawRotateLineChild, PrintLineWidth)
{
    // Skipped in a normal run; the parent case sets this variable for the child process it starts.
    if (qEnvironmentVariableIsEmpty("RAW_LINE_WIDTH_CHILD"))
        GTEST_SKIP() << "runs only inside RawControlsTest.RotateLineWidthFollowsThePrimaryScreen";
    CRawModule owner;
    CRawModuleControls controls(&owner);
    SRawModuleCustomControlDesc desc;
    CRawModuleRotatePicker rotate(&controls, 8, desc);
    // Set to -1 beforehand, so the printed width must come from SetDefaults.
    rotate.m_iLineWidth = -1;
    rotate.SetDefaults();
    // The parent looks for this exact line in the child's output.
    std::printf("line width %d\n", rotate.m_iLineWidth);
}

// The pick line's width follows the primary screen, so each case runs the child test in a new
// process with its own screen configuration: 2560 by 1440 gives 3, while 1920 by 1080 and 2560 by
// 1080 give 1, so the same width with a lower height does not raise it.
TEST_F(RawControlsTest, RotateLineWidthFollowsThePrimaryScreen)
{
    struct Case {
        const char *screen;
        int width;
    };
    for (const Case &c : {Case{"screen_2560x1440.json", 3}, Case{"screen_1920x1080.json", 1},
                          Case{"screen_2560x1080.json", 1}}) {
        SCOPED_TRACE(c.screen);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("RAW_LINE_WIDTH_CHILD"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        // The test main sets the plain offscreen platform; the argument wins over it.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("-platform"),
                     QStringLiteral("offscreen:configfile=") + QStringLiteral(MP_TEST_SCREENS_DIR) + QLatin1Char('/') +
                         QLatin1String(c.screen),
                     QStringLiteral("--gtest_filter=RawRotateLineChild.PrintLineWidth")});
        // Waits up to 60 seconds for the child to finish.
        ASSERT_TRUE(child.waitForFinished(60000));
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        // The child prints more than the width, so the case searches for the line inside the whole
        // output.
        EXPECT_TRUE(out.contains(QStringLiteral("line width %1\n").arg(c.width))) << out.toStdString();
    }
}

TEST_F(RawControlsTest, ButtonBarClosesTheModule)
{
    struct Case {
        bool apply;
        int result;
    };
    // Apply closes the owner with Accepted, and Close with Rejected.
    for (const Case &c : {Case{true, QDialog::Accepted}, Case{false, QDialog::Rejected}}) {
        CRawModule owner;
        CRawModuleLowerControls bar(&owner);
        EXPECT_EQ(bar.m_pModule, &owner);
        // Rejected is 0, the result a dialog starts with, so setting -1 first makes the Close case
        // show that the click set it.
        owner.setResult(-1);
        (c.apply ? bar.m_pApplyButton : bar.m_pCloseButton)->click();
        EXPECT_EQ(owner.result(), c.result);
    }
    // Captions are checked on a bar for the fixture's module; its tooltip uses the same wrapping
    // as the controls' tooltips.
    CRawModuleLowerControls bar(module.get());
    EXPECT_EQ(bar.m_pApplyButton->text(), QStringLiteral("Anwenden"));
    EXPECT_EQ(bar.m_pCloseButton->text(), QStringLiteral("Schließen"));
    EXPECT_EQ(bar.m_pApplyButton->toolTip(), QStringLiteral("<H4><p>tooltip Raw Adjust Window Anwenden</p></H4><p></p>"));
}

} // namespace
