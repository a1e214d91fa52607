// The RAW dialog's remaining panels: folding states kept with a project, the category selector,
// the group headers with defaults and presets, the capture data and the histogram.
#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/Modal.h"
#include "raw/CRawModule.h"
#include "raw/catalogues/CRawModuleGroupData.h"
#include "raw/controls/CRawModuleControls.h"
#include "raw/controls/CRawModuleCustomControls.h"
#include "raw/controls/CRawModuleSelector.h"
#include "raw/views/CRawModuleHistogramm.h"
#include "raw/views/CRawModuleHistogrammAera.h"
#include "raw/views/CRawModuleInformationAera.h"
#include "raw/views/CRawModuleOptionsAera.h"
#include "tests/common/AnswerScript.h"
#include "tests/raw/RawTestSupport.h"
#include "tests/raw/RawViewsSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using namespace rawtest;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

class RawPanelsTest : public testing::Test {
protected:
    // Two workers and a 1920x1080 screen are set and the registry is cleared before anything else.
    // A 6000x4000 master exposure is then placed in the series the shell points to, and only after
    // that is the module built.
    void SetUp() override
    {
        MP_SettingsSetWorkersAndScreen(2, 1920, 1080);
        ClearRegistry();
        exposure = new CExposure;
        exposure->m_bMaster = true;
        series.m_Exposures.push_back(exposure);
        series.m_iWidth = exposure->m_iWidth = 6000;
        series.m_iHeight = exposure->m_iHeight = 4000;
        shell.series = &series;
        module = std::make_unique<CRawModule>();
        controls = module->m_pControls;
    }
    void TearDown() override
    {
        // Clears any modal handler left by an AnswerScript, then destroys the module before
        // clearing the registry again.
        GUI::SetModalHandler({});
        module.reset();
        ClearRegistry();
    }
    // Mirrors opening the dialog: show, prepare the controls, select every category, then refresh
    // with update flag 4. The preset tests rely on this refresh to pick the matching preset.
    void Open()
    {
        module->show();
        controls->PrepareShow();
        module->m_pSelector->SelectAll();
        module->OnUpdate(4);
    }
    // Linear search by the value each slider edits. It returns nullptr when no slider matches, so
    // callers ASSERT_NE before use.
    CRawModuleSlider *SliderOf(SRawModuleData::EValueFloat value) const
    {
        for (CRawModuleSlider *slider : controls->m_Sliders)
            if (slider->m_Desc.eValue == value)
                return slider;
        return nullptr;
    }
    // Combos and default buttons are matched by GetIndex, which holds their group number.
    GUI::CComboBox *ComboOf(int group) const
    {
        for (GUI::CComboBox *combo : controls->m_GroupPresetCombos)
            if (combo->GetIndex() == group)
                return combo;
        return nullptr;
    }
    GUI::CPushButton *DefaultsButtonOf(int group) const
    {
        for (GUI::CPushButton *button : controls->m_GroupDefaultButtons)
            if (button->GetIndex() == group)
                return button;
        return nullptr;
    }
    // A slider of the group moved by the user to a finished new value.
    void MoveSlider(CRawModuleSlider *slider, float fraction)
    {
        slider->SetRelativeValue(fraction, true);
        emit slider->SigControlFinished();
    }
    // Order is options, histogram, information, as in every expected list below.
    QList<bool> States() const
    {
        return {module->m_pOptionsAera->isExpanded(), module->m_pHistogrammAera->isExpanded(),
                module->m_pInformationAera->isExpanded()};
    }

    CViewShell shell;
    CExposureSeries series;
    CExposure *exposure = nullptr;
    std::unique_ptr<CRawModule> module;
    CRawModuleControls *controls = nullptr;
};

} // namespace

TEST_F(RawPanelsTest, ProjectKeepsTheFoldingStates)
{
    QTemporaryDir project;
    const QString data = project.path();
    // These states differ from those of a freshly built module, which starts with options open and
    // the other two folded.
    module->m_pOptionsAera->setExpanded(false);
    module->m_pHistogrammAera->setExpanded(true);
    module->m_pInformationAera->setExpanded(true);
    // Other files of the module's folder go; a subfolder stays.
    QDir().mkpath(data + QStringLiteral("/RawModule/sub"));
    QFile stale(data + QStringLiteral("/RawModule/stale.txt"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    CaptureStdout();
    module->SaveProject(nullptr, data);
    QStringList lines = Lines(GetCapturedStdout());
    // The save logs its target folder and the data version V1.0.
    EXPECT_TRUE(lines.contains(QStringLiteral("CRawModule::SaveProject() -> ") + data));
    EXPECT_TRUE(lines.contains(QStringLiteral("CRawModule::SaveProject() -> Saving data version  V1.0")));
    EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("/RawModule/stale.txt")));
    EXPECT_TRUE(QFileInfo(data + QStringLiteral("/RawModule/sub")).isDir());
    const QString file = data + QStringLiteral("/RawModule/RawModule.ini");
    {
        QSettings settings(file, QSettings::IniFormat);
        EXPECT_EQ(settings.value(QStringLiteral("VersionMajor")).toInt(), 1);
        EXPECT_EQ(settings.value(QStringLiteral("VersionMinor")).toInt(), 0);
        // The keys carry the group names as the module writes them; only the options and histogram
        // groups are read back here.
        EXPECT_FALSE(settings.value(QStringLiteral("OptionesAera/HDRCollapsible::IsOpened()")).toBool());
        EXPECT_TRUE(settings.value(QStringLiteral("HistogrammAera/HDRCollapsible::IsOpened()")).toBool());
    }

    CRawModule other;
    // The fresh module's opening states are checked first, so the loaded {false, true, true} can
    // only come from the saved file.
    EXPECT_EQ((QList<bool>{other.m_pOptionsAera->isExpanded(), other.m_pHistogrammAera->isExpanded(),
                           other.m_pInformationAera->isExpanded()}),
              (QList<bool>{true, false, false}));
    CaptureStdout();
    other.LoadProject(nullptr, data);
    lines = Lines(GetCapturedStdout());
    EXPECT_TRUE(lines.contains(QStringLiteral("CRawModule::LoadProject() -> Found data version  V1.0")));
    EXPECT_EQ((QList<bool>{other.m_pOptionsAera->isExpanded(), other.m_pHistogrammAera->isExpanded(),
                           other.m_pInformationAera->isExpanded()}),
              (QList<bool>{false, true, true}));
}

TEST_F(RawPanelsTest, StateFilesOfOtherVersionsAreIgnored)
{
    struct Case {
        const char *what;
        QByteArray text;
        QString line; // the version line, empty for none
        QList<bool> states;
    };
    // The same two INI groups as a saved file, written with QSettings' key encoding.
    const QByteArray openAll = "[OptionesAera]\nHDRCollapsible%3A%3AIsOpened%28%29=false\n"
                               "[HistogrammAera]\nHDRCollapsible%3A%3AIsOpened%28%29=true\n";
    // Before each load, options are folded and information is open. Each row then shows what the
    // load leaves. Only "version 1" with the groups applies the file, giving {false, true, false};
    // every other row ends at the opening states {true, false, false}. A missing version part is
    // logged as -1, as in "V1.-1". A stored value that is not a plain boolean does not fold the
    // options area.
    const Case cases[] = {
        {"version 2", "VersionMajor=2\nVersionMinor=3\n" + openAll, QStringLiteral("V2.3"), {true, false, false}},
        {"no version", openAll, QStringLiteral("V-1.-1"), {true, false, false}},
        {"version 1 without groups", "VersionMajor=1\nVersionMinor=0\n", QStringLiteral("V1.0"), {true, false, false}},
        {"version 1", "VersionMajor=1\n" + openAll, QStringLiteral("V1.-1"), {false, true, false}},
        {"serialized picture", "VersionMajor=1\n[OptionesAera]\nHDRCollapsible%3A%3AIsOpened%28%29=@Variant(\\0\\0\\0\\x46)\n",
         QString(), {true, false, false}},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir project;
        // Each case in a folder of its own: the settings store caches files by name, size and time.
        const QString data = project.path() + QStringLiteral("/p%1").arg(n++);
        QDir().mkpath(data + QStringLiteral("/RawModule"));
        QFile file(data + QStringLiteral("/RawModule/RawModule.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.text);
        file.close();
        module->m_pOptionsAera->setExpanded(false);
        module->m_pInformationAera->setExpanded(true);
        CaptureStdout();
        module->LoadProject(nullptr, data);
        const QStringList lines = Lines(GetCapturedStdout());
        // Every load logs Clear, whether or not the file is accepted.
        EXPECT_TRUE(lines.contains(QStringLiteral("CRawModule::Clear()")));
        // The version line is checked only when the case names one.
        if (!c.line.isEmpty())
            EXPECT_TRUE(lines.contains(QStringLiteral("CRawModule::LoadProject() -> Found data version  ") + c.line))
                << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(States(), c.states);
    }
}

TEST_F(RawPanelsTest, SavingNeverEmptiesAFolderBehindALink)
{
    QTemporaryDir project;
    QTemporaryDir elsewhere;
    const QString precious = elsewhere.path() + QStringLiteral("/precious.txt");
    QFile file(precious);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();
    // The module folder is a link to another directory holding a file that must survive.
    ASSERT_TRUE(QFile::link(elsewhere.path(), project.path() + QStringLiteral("/RawModule")));
    // Saving must not empty or write through the link. The precious file stays, no INI appears in
    // the linked directory, and the module folder becomes a real directory holding the INI.
    module->SaveProject(nullptr, project.path());
    EXPECT_TRUE(QFileInfo::exists(precious));
    EXPECT_FALSE(QFileInfo::exists(elsewhere.path() + QStringLiteral("/RawModule.ini")));
    const QFileInfo folder(project.path() + QStringLiteral("/RawModule"));
    EXPECT_TRUE(folder.isDir());
    EXPECT_FALSE(folder.isSymLink());
    EXPECT_TRUE(QFileInfo::exists(folder.filePath() + QStringLiteral("/RawModule.ini")));

    // A link to a file inside the folder goes as a link; its target stays.
    ASSERT_TRUE(QFile::link(precious, folder.filePath() + QStringLiteral("/linked.txt")));
    module->SaveProject(nullptr, project.path());
    EXPECT_TRUE(QFileInfo::exists(precious));
    // After the next save the linked entry is no longer a link, while the file it pointed to still
    // exists.
    EXPECT_FALSE(QFileInfo(folder.filePath() + QStringLiteral("/linked.txt")).isSymLink());
}

TEST_F(RawPanelsTest, SelectorShowsTheCategoriesInUse)
{
    ClearRegistry();
    // A 400x3000 picture, with the module rebuilt after the size changes.
    series.m_iWidth = exposure->m_iWidth = 400;
    series.m_iHeight = exposure->m_iHeight = 3000;
    module = std::make_unique<CRawModule>();
    controls = module->m_pControls;
    CRawModuleSelector *selector = module->m_pSelector;
    QList<int> groups;
    for (CRawModuleGroupButton *button : selector->m_Buttons)
        groups << button->m_iGroup;
    // The first button is the "all" button with group -1. Twelve buttons means it plus one per
    // category.
    EXPECT_EQ(groups.first(), -1);
    EXPECT_EQ(groups.size(), 12) << "every category has page entries";
    module->show();
    controls->PrepareShow();
    CaptureStdout();
    selector->SelectAll();
    const QStringList lines = Lines(GetCapturedStdout());
    for (CRawModuleGroupButton *button : selector->m_Buttons) {
        // A button is visible exactly when it is the "all" button or its group is in
        // g_RawActiveGroups. Each hidden one logs a "Disable selector" line with its group number.
        const bool active = button->m_iGroup == -1 || g_RawActiveGroups.contains(button->m_iGroup);
        EXPECT_EQ(!button->isHidden(), active) << button->m_iGroup;
        EXPECT_EQ(lines.contains(QStringLiteral("CRawModuleSelector::EnableSelectors() -> Disable selector: %1")
                                     .arg(button->m_iGroup)),
                  !active);
    }
    EXPECT_TRUE(selector->m_Buttons.first()->isChecked());
    // "Farbfilter" (5) and "FX" (9) have no control: never shown; every category with one is.
    for (CRawModuleGroupButton *button : selector->m_Buttons)
        EXPECT_EQ(button->isHidden(), button->m_iGroup == 5 || button->m_iGroup == 9) << button->m_iGroup;

    // Pressing the checked button selects its category again.
    QSignalSpy chosen(selector, &CRawModuleSelector::SigGroupSelected);
    CRawModuleGroupButton *white = nullptr;
    for (CRawModuleGroupButton *button : selector->m_Buttons)
        if (button->m_iGroup == 0)
            white = button;
    ASSERT_NE(white, nullptr);
    // Two clicks give two signals: clicking the already checked button still emits group 0 and
    // leaves it checked.
    QTest::mouseClick(white, Qt::LeftButton);
    QTest::mouseClick(white, Qt::LeftButton);
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen[1][0].toInt(), 0);
    EXPECT_TRUE(white->isChecked());
    // The tooltip carries the category's group name.
    EXPECT_TRUE(white->toolTip().contains(CRawModuleGroupData::GetGroupName(0)));

    // A changed category is outlined, the all button never.
    selector->SelectAll();
    // Only the white balance temperature changes, so after the refresh only group 0's button gets
    // a style sheet.
    module->m_CurrentData.SetValue(SRawModuleData::eWHITEBALANCE_TEMPERATURE, 0.95f);
    module->OnUpdate(4);
    for (CRawModuleGroupButton *button : selector->m_Buttons)
        EXPECT_EQ(button->styleSheet().isEmpty(), button->m_iGroup != 0) << button->m_iGroup;
    module->hide();
}

TEST(RawSelectorSizes, ButtonsFollowTheScreen)
{
    CViewShell shell;
    // The category button's side grows with screen width: 22 at 1920, 24 at 2560, 28 at 3840.
    const struct {
        int screen, side;
    } cases[] = {{1920, 22}, {2560, 24}, {3840, 28}};
    for (const auto &c : cases) {
        // The screen width holds only within one iteration; with only group 0 available the
        // selector has the "all" button and that group's button.
        CScreenWidth screen(c.screen);
        ClearRegistry();
        CRawModuleContentManagement::AddAvailableGroup(0);
        CRawModuleSelector selector;
        ASSERT_EQ(selector.m_Buttons.size(), 2);
        EXPECT_EQ(selector.m_Buttons[1]->size(), QSize(c.side, c.side)) << c.screen;
    }
    ClearRegistry();
}

TEST_F(RawPanelsTest, GroupDefaultsButtonResetsOnlyItsGroup)
{
    Open();
    // Groups 0 to 9 each have a defaults button and a preset combo, all disabled while values
    // equal the defaults; group 10 has neither.
    for (int g = 0; g < 10; ++g) {
        EXPECT_NE(DefaultsButtonOf(g), nullptr) << g;
        ASSERT_NE(ComboOf(g), nullptr) << g;
        EXPECT_FALSE(DefaultsButtonOf(g)->isEnabled()) << "at the defaults: " << g;
    }
    EXPECT_EQ(DefaultsButtonOf(10), nullptr);
    EXPECT_EQ(ComboOf(10), nullptr);
    // Without presets only the two display entries, neither selectable.
    GUI::CComboBox *combo = ComboOf(3);
    // With no presets the combo holds only its two display entries and starts at the first.
    ASSERT_EQ(combo->count(), 2);
    EXPECT_TRUE(combo->toolTip().contains(QStringLiteral("tooltip Raw Adjust Window No Presets Available")));
    EXPECT_EQ(combo->currentIndex(), 0);

    SRawModuleData &current = module->m_CurrentData;
    const SRawModuleData &defaults = module->m_DefaultData;
    // Rotate and vignette belong to group 8, EV to another group, so resetting group 8 must leave
    // EV at 0.9.
    current.SetValue(SRawModuleData::eDISTORTION_ROTATE, 0.9f);
    current.SetValue(SRawModuleData::eDISTORTION_VIGNETTE, 0.9f);
    current.SetValue(SRawModuleData::eEXPOSE_EV, 0.9f);
    module->OnUpdate(4);
    ASSERT_TRUE(DefaultsButtonOf(8)->isEnabled());
    // A changed group shows entry 1, "User", and enables its defaults button.
    EXPECT_EQ(ComboOf(8)->currentIndex(), 1) << "User";
    {
        // The reset asks first; "Nein" leaves the rotate value untouched.
        AnswerScript answers({QStringLiteral("Nein")});
        DefaultsButtonOf(8)->click();
    }
    EXPECT_FLOAT_EQ(current.GetValue(SRawModuleData::eDISTORTION_ROTATE), 0.9f);
    QSignalSpy updates(controls, &CRawModuleControls::SigUpdate);
    {
        // "Ja" resets group 8's values to the module's defaults.
        AnswerScript answers({QStringLiteral("Ja")});
        DefaultsButtonOf(8)->click();
    }
    EXPECT_FLOAT_EQ(current.GetValue(SRawModuleData::eDISTORTION_ROTATE),
                    defaults.GetValue(SRawModuleData::eDISTORTION_ROTATE));
    EXPECT_FLOAT_EQ(current.GetValue(SRawModuleData::eDISTORTION_VIGNETTE),
                    defaults.GetValue(SRawModuleData::eDISTORTION_VIGNETTE));
    EXPECT_FLOAT_EQ(current.GetValue(SRawModuleData::eEXPOSE_EV), 0.9f) << "another group";
    ASSERT_FALSE(updates.isEmpty());
    // The first SigUpdate emitted by the reset carries 7.
    EXPECT_EQ(updates[0][0].toUInt(), 7u);
    EXPECT_FALSE(DefaultsButtonOf(8)->isEnabled());
    EXPECT_EQ(ComboOf(8)->currentIndex(), 0) << "Defaults";
    CRawModuleSlider *vignette = SliderOf(SRawModuleData::eDISTORTION_VIGNETTE);
    ASSERT_NE(vignette, nullptr);
    // The vignette slider's reset position becomes the control position of the default value.
    EXPECT_EQ(vignette->Slider()->ResetValue(),
              vignette->m_Desc.GetControlValue(defaults.GetValue(SRawModuleData::eDISTORTION_VIGNETTE)));
    module->hide();
}

TEST_F(RawPanelsTest, GroupPresetsFollowTheValues)
{
    // Group 3 gets three presets; the third equals the values the dialog opens with.
    QList<CRawModuleGroupData::SGroupPreset> &presets = module->m_pGroupData->GetPresets(3);
    CRawModuleSlider *ev = SliderOf(SRawModuleData::eEXPOSE_EV);
    ASSERT_NE(ev, nullptr);
    for (int i = 0; i < 3; ++i) {
        CRawModuleGroupData::SGroupPreset preset;
        preset.sValues = module->m_DefaultData;
        preset.sValues.SetValue(SRawModuleData::eEXPOSE_EV, 0.1f * float(i + 1));
        preset.strPresetName = QStringLiteral("Preset %1").arg(i);
        presets.append(preset);
    }
    GUI::CComboBox *combo = ComboOf(3);
    combo->clear();
    controls->FillPresetCombo(3, combo);
    ASSERT_EQ(combo->count(), 6);
    EXPECT_TRUE(combo->toolTip().contains(QStringLiteral("tooltip Raw Adjust Window List Of Section Presets")));
    // 0.3 equals the third preset's EV (0.1 × 3), so Open selects "Preset 2" and records 2 for
    // group 3.
    module->m_CurrentData.SetValue(SRawModuleData::eEXPOSE_EV, 0.3f);
    Open();
    EXPECT_EQ(combo->currentText(), QStringLiteral("Preset 2"));
    EXPECT_EQ(controls->m_aiGroupPreset[3], 2);

    // One slider change: "User" without a question.
    {
        // An empty script: the test expects no question for a slider move, and the combo moves to
        // "User".
        AnswerScript none;
        MoveSlider(ev, 0.35f);
    }
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(controls->m_aiGroupPreset[3], CRawModuleGroupData::eGROUP_PRESET_USER);

    // Choosing a preset over "User" asks; "Nein" keeps the values and "User".
    {
        AnswerScript answers({QStringLiteral("Nein")});
        combo->setCurrentIndex(3);
        // No answer left over means the one answer was used, so a question was asked.
        EXPECT_EQ(answers.pending(), 0);
    }
    EXPECT_FLOAT_EQ(module->m_CurrentData.GetValue(SRawModuleData::eEXPOSE_EV), 0.35f);
    EXPECT_EQ(combo->currentIndex(), 1);
    {
        AnswerScript answers({QStringLiteral("Ja")});
        // Index 3 is the first preset, so "Ja" applies EV 0.1 and shows "Preset 0".
        combo->setCurrentIndex(3);
    }
    EXPECT_FLOAT_EQ(module->m_CurrentData.GetValue(SRawModuleData::eEXPOSE_EV), 0.1f);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Preset 0"));

    // Reopened while on "User": the first refresh records nothing, so a preset applies at once.
    MoveSlider(ev, 0.45f);
    ASSERT_EQ(combo->currentIndex(), 1);
    // After the reopen nothing is recorded for group 3 (-1), so picking index 4 applies at once.
    // EV becomes 0.2, that is 0.1 × 2.
    Open();
    EXPECT_EQ(controls->m_aiGroupPreset[3], -1);
    {
        AnswerScript none;
        combo->setCurrentIndex(4);
    }
    EXPECT_FLOAT_EQ(module->m_CurrentData.GetValue(SRawModuleData::eEXPOSE_EV), 0.2f);
    module->hide();
}

TEST(RawInformationTest, CaptureDataAsShown)
{
    struct Time {
        float seconds;
        const char *shown;
    };
    // Short times show as a reciprocal, and some are rounded, such as 1/125 to "1/120" and 1/12345
    // to "1/12000". Zero, negative, NaN and infinite times show "---".
    const Time times[] = {{0.004f, "1/250 sec"},
                          {1.0f / 8000.0f, "1/8000 sec"},
                          {2.5f, "2.5 sec"},
                          {1.0f / 12345.0f, "1/12000 sec"},
                          {1.0f / 125.0f, "1/120 sec"},
                          {1.0f, "1 sec"},
                          {0.0f, "---"},
                          {-0.5f, "---"},
                          {std::numeric_limits<float>::quiet_NaN(), "---"},
                          {std::numeric_limits<float>::infinity(), "---"},
                          {1e-12f, "1/1000000000000 sec"},
                          {std::numeric_limits<float>::denorm_min(), "1/1000000000000000 sec"}};
    for (const Time &t : times)
        EXPECT_EQ(CRawModuleInformationAera::FormatExposureTime(t.seconds), QLatin1String(t.shown)) << t.seconds;

    CViewShell shell;
    CExposureSeries series;
    auto *exposure = new CExposure;
    exposure->m_bMaster = true;
    series.m_Exposures.push_back(exposure);
    shell.series = &series;
    CRawModuleInformationAera area(nullptr);
    struct Case {
        int width, height;
        const char *resolution;
    };
    // Megapixels are width times height over a million; 100x40 is 4000 pixels, shown as 0.004 MP.
    const Case sizes[] = {{6000, 4000, "Resolution: 6000x4000 Pixel (24 MP)"},
                          {100, 40, "Resolution: 100x40 Pixel (0.004 MP)"},
                          {10, 10, "Resolution: 10x10 Pixel (0.0001 MP)"},
                          {100000, 100000, "Resolution: 100000x100000 Pixel (10000 MP)"}};
    for (const Case &c : sizes) {
        exposure->m_iWidth = c.width;
        exposure->m_iHeight = c.height;
        area.UpdateInfoField();
        EXPECT_EQ(area.m_pInfoLabel->text(), QLatin1String(c.resolution));
    }
    // Without capture data every field shows "---".
    for (QLabel *label : {area.m_pFNumberLabel, area.m_pExposureTimeLabel, area.m_pFocalLengthLabel, area.m_pISOLabel})
        EXPECT_EQ(label->text(), QStringLiteral("---"));

    // The aperture text holds markup, which must appear as written. The focal length "50.0 mm" is
    // shown as "50 mm".
    exposure->m_strAperture = QStringLiteral("<b>f/8</b>");
    exposure->m_fExposureTime = 0.004f;
    exposure->m_strFocalLength = QStringLiteral("50.0 mm");
    exposure->m_iISO = 200;
    area.UpdateInfoField();
    EXPECT_EQ(area.m_pFNumberLabel->text(), QStringLiteral("<b>f/8</b>"));
    EXPECT_EQ(area.m_pFNumberLabel->textFormat(), Qt::PlainText) << "metadata shows as written";
    EXPECT_EQ(area.m_pExposureTimeLabel->text(), QStringLiteral("1/250 sec"));
    EXPECT_EQ(area.m_pFocalLengthLabel->text(), QStringLiteral("50 mm"));
    EXPECT_EQ(area.m_pISOLabel->text(), QStringLiteral("ISO 200"));
}

TEST_F(RawPanelsTest, SlidersFollowTheView)
{
    CRawModuleOptionsAera *options = module->m_pOptionsAera;
    struct Case {
        float gamma, fraction;
    };
    // The brightness fraction maps gamma 0.36 to 0, 1 to 0.5 and 3.8416 to 1. Values beyond either
    // end stay at 0 or 1.
    for (const Case c : {Case{0.36f, 0.0f}, Case{1.0f, 0.5f}, Case{3.8416f, 1.0f}, Case{0.01f, 0.0f}, Case{9.0f, 1.0f}})
        EXPECT_NEAR(CRawModuleOptionsAera::BrightnessFraction(c.gamma), c.fraction, 1e-5) << c.gamma;
    // With no picture loaded, an update leaves the zoom slider disabled at zero.
    module->OnUpdate(0);
    EXPECT_FALSE(options->m_pZoomSlider->isEnabled()) << "no picture";
    EXPECT_FLOAT_EQ(options->m_pZoomSlider->GetRelativeValue(), 0.0f);
}

TEST(RawHistogramTest, KeepsTheLastHistogramWhenNothingCanBeDrawn)
{
    CViewShell shell;
    CRawModuleHistogramm histogram(CRawModuleHistogrammAera::GetHistogramWidth(),
                                   CRawModuleHistogrammAera::GetHistogramHeight());
    // The histogram takes its 396x158 size from the histogram area.
    EXPECT_EQ(histogram.size(), QSize(396, 158));
    histogram.Clear();
    const QImage empty = histogram.pixmap().toImage();
    ASSERT_FALSE(empty.isNull());

    // A red picture: the histogram differs from the empty one.
    std::vector<std::uint16_t> red(64 * 32 * 3, 0);
    for (size_t i = 0; i < red.size(); i += 3)
        red[i] = 50000;
    ASSERT_TRUE(histogram.SetPicture(red.data(), 64, 32));
    const QImage drawn = histogram.pixmap().toImage();
    EXPECT_NE(drawn, empty);
    // Nothing to draw: the previous histogram stays.
    EXPECT_FALSE(histogram.SetPicture(nullptr, 64, 32));
    EXPECT_FALSE(histogram.SetPicture(red.data(), 0, 32));
    EXPECT_EQ(histogram.pixmap().toImage(), drawn);
    CRawModuleHistogramm none(0, 0);
    EXPECT_FALSE(none.SetPicture(red.data(), 64, 32));
}
