// The RAW module dialog as a whole: its window, running it on a series, which controls a picture
// size allows, storing a control's change in the working values and the custom controls.
#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/Modal.h"
#include "raw/CRawModule.h"
#include "raw/catalogues/CRawModuleGroupData.h"
#include "raw/controls/CRawModuleControls.h"
#include "raw/controls/CRawModuleCustomControls.h"
#include "raw/profiles/CRawModuleProfile.h"
#include "raw/profiles/CRawModuleProfileControls.h"
#include "raw/views/CRawModuleHistogrammAera.h"
#include "raw/views/CRawModuleInformationAera.h"
#include "raw/views/CRawModuleOptionsAera.h"
#include "tests/common/AnswerScript.h"
#include "tests/raw/RawTestSupport.h"
#include "tests/raw/RawViewsSupport.h"

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

// Stands in for the view. Every record handed to applyRawModuleData is kept in applied, so a test
// can count the hand-overs and read their values.
class CApplyShell : public rawtest::CViewShell {
public:
    QList<SRawModuleData> applied;
    void applyRawModuleData(const SRawModuleData &data) override { applied.append(data); }
};

class RawDialogTest : public testing::Test {
protected:
    // The settings get two workers and a 1920 x 1080 screen, the registry and the profile folder
    // are emptied, and the series gets one exposure at 6000 x 4000 before the dialog is built.
    // controls points into the module and is valid only while module lives.
    void SetUp() override
    {
        MP_SettingsSetWorkersAndScreen(2, 1920, 1080);
        rawtest::ClearRegistry();
        // Every run scans the profiles: each test starts without any.
        QDir(CRawModuleProfile::GetFamilyFolder()).removeRecursively();
        auto *exposure = new CExposure;
        // One exposure is enough for Run to open the dialog, unlike the empty series in
        // RunHandsTheValuesOverOnlyWhenApplied.
        series.m_Exposures.push_back(exposure);
        SetSize(6000, 4000);
        shell.series = &series;
        module = std::make_unique<CRawModule>();
        controls = module->m_pControls;
    }
    void TearDown() override
    {
        // The handler is cleared first because a test's handler captures its locals by reference
        // and must not run after they are gone. The module is then destroyed before the registry
        // and the profile folder are emptied.
        GUI::SetModalHandler({});
        module.reset();
        rawtest::ClearRegistry();
        QDir(CRawModuleProfile::GetFamilyFolder()).removeRecursively();
    }
    void SetSize(int width, int height)
    {
        series.m_iWidth = width;
        series.m_iHeight = height;
    }
    // Returns the index of the group with that name as text, or an empty string when no group
    // matches, so a missing name can be told apart from group 0.
    QString GroupNamed(const QString &name) const
    {
        for (int g = 0; g < CRawModuleGroupData::kGroupCount; ++g)
            if (CRawModuleGroupData::GetGroupName(g) == name)
                return QString::number(g);
        return QString();
    }
    // -1 stands for a name that no group has.
    int GroupIndex(const QString &name) const { return GroupNamed(name).isEmpty() ? -1 : GroupNamed(name).toInt(); }
    // Returns the first slider whose descriptor carries the value, or nullptr when no slider shows
    // it.
    CRawModuleSlider *SliderOf(SRawModuleData::EValueFloat value) const
    {
        for (CRawModuleSlider *slider : controls->m_Sliders)
            if (slider->m_Desc.eValue == value)
                return slider;
        return nullptr;
    }

    // Members are destroyed in reverse order, so module, if TearDown has not already reset it,
    // goes before series and shell.
    CApplyShell shell;
    CExposureSeries series;
    std::unique_ptr<CRawModule> module;
    CRawModuleControls *controls = nullptr;
};

// Checks the window's title, modality and buttons and its fixed size, and that g_pRawModule points
// at the dialog while it exists and is nullptr afterwards.
TEST_F(RawDialogTest, WindowPanelsAndTheModulePointer)
{
    EXPECT_EQ(module->windowTitle(), QStringLiteral("Raw Adjust Window"));
    EXPECT_EQ(module->windowModality(), Qt::WindowModal);
    const Qt::WindowFlags flags = module->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Minimum and maximum are both nine tenths of the primary screen, truncated to int, so the
    // dialog cannot be resized.
    EXPECT_EQ(module->minimumSize(), QSize(int(screen.width() * 0.9), int(screen.height() * 0.9)));
    EXPECT_EQ(module->maximumSize(), module->minimumSize());
    EXPECT_EQ(g_pRawModule, module.get());
    EXPECT_TRUE(module->m_pOptionsAera->isExpanded());
    EXPECT_FALSE(module->m_pHistogrammAera->isExpanded());
    EXPECT_FALSE(module->m_pInformationAera->isExpanded());
    module.reset();
    EXPECT_EQ(g_pRawModule, nullptr);
}

// Run in a process of its own on a 1920 x 1080 screen; prints the dialog's size.
TEST(RawDialogChild, PrintSize)
{
    if (qEnvironmentVariableIsEmpty("RAW_DIALOG_SIZE_CHILD"))
        GTEST_SKIP() << "runs only inside RawDialogTest.TakesNineTenthsOfTheScreen";
    CRawModule module;
    std::printf("dialog %dx%d\n", module.width(), module.height());
}

// The same test binary is started again on the offscreen platform with a 1920 x 1080 screen file,
// so the result does not depend on the screen the tests run on: 1920 * 0.9 = 1728 and 1080 * 0.9 =
// 972.
TEST_F(RawDialogTest, TakesNineTenthsOfTheScreen)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("RAW_DIALOG_SIZE_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("-platform"),
                 QStringLiteral("offscreen:configfile=") + QStringLiteral(MP_TEST_SCREENS_DIR) +
                     QStringLiteral("/screen_1920x1080.json"),
                 QStringLiteral("--gtest_filter=RawDialogChild.PrintSize")});
    // The child gets up to sixty seconds; a timeout fails the test instead of reading partial
    // output.
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("dialog 1728x972\n"))) << out.toStdString();
}

// Before any change the working record equals the defaults, and while the dialog is open each
// slider holds its descriptor's default fraction.
TEST_F(RawDialogTest, FirstOpeningStartsAtTheDefaults)
{
    EXPECT_TRUE(module->m_CurrentData.IsEqual(module->m_DefaultData));
    // Not a record of zeros: some default must be set for the test to mean anything.
    SRawModuleData zeros;
    zeros.Clear();
    ASSERT_FALSE(module->m_DefaultData.IsEqual(zeros));
    // The handler is called with the dialog open during Run; it checks the sliders and then clicks
    // Apply.
    GUI::SetModalHandler([this](QDialog &) {
        for (CRawModuleSlider *slider : controls->m_Sliders) {
            const float value = module->m_CurrentData.GetValue(slider->m_Desc.eValue);
            EXPECT_FLOAT_EQ(value, slider->m_Desc.GetDefaultFraction()) << slider->m_Desc.eValue;
        }
        QTest::mouseClick(module->m_pLowerControls->m_pApplyButton, Qt::LeftButton);
    });
    module->Run();
    // Applying an untouched dialog hands over the defaults, never zeros.
    for (const SRawModuleData &applied : shell.applied)
        EXPECT_TRUE(applied.IsEqual(module->m_DefaultData));
}

// Run opens nothing without a series or with an empty one. Otherwise it loads the values of the
// camera profile. Only Apply hands the working record to the shell; Close keeps the record without
// handing it over.
TEST_F(RawDialogTest, RunHandsTheValuesOverOnlyWhenApplied)
{
    // Without a series, or with an empty one, nothing opens.
    int opened = 0;
    // Counts each opening and rejects the dialog at once, so any opening here would show up in
    // opened.
    GUI::SetModalHandler([&opened](QDialog &dialog) {
        ++opened;
        dialog.reject();
    });
    shell.series = nullptr;
    module->Run();
    CExposureSeries empty;
    shell.series = &empty;
    module->Run();
    EXPECT_EQ(opened, 0);
    shell.series = &series;

    module->m_CurrentData.SetValue(SRawModuleData::eEXPOSE_EV, 0.75f);
    // Each opening takes the values of the camera's profile: here it holds the same change.
    CRawModuleProfile camera;
    // A profile with the base name Unknown is saved. It holds the changed record together with its
    // name, a hash of Unknown.prf and type 0, so that opening finds EV at 0.75.
    camera.strBaseName = QStringLiteral("Unknown");
    camera.Data = module->m_CurrentData;
    camera.Data.strName = camera.strBaseName;
    camera.Data.strHash = CRawModuleProfileControls::GetProfileHash(QStringLiteral("Unknown.prf"));
    camera.Data.iType = 0;
    ASSERT_TRUE(CRawModuleProfile::Save(camera));
    struct Case {
        const char *name;
        bool apply;
        int handedOver;
    };
    // The names are the German captions of Close and Apply and serve only to label the trace;
    // Close hands over nothing and Apply hands over one record.
    for (const Case &c : {Case{"Schließen", false, 0}, Case{"Anwenden", true, 1}}) {
        SCOPED_TRACE(c.name);
        shell.applied.clear();
        // c is captured by value because each Run installs a new handler for its own case.
        GUI::SetModalHandler([&, c](QDialog &) {
            ++opened;
            // The change is there again.
            EXPECT_FLOAT_EQ(module->m_CurrentData.GetValue(SRawModuleData::eEXPOSE_EV), 0.75f);
            module->OnUpdate(0);
            QPushButton *button =
                c.apply ? module->m_pLowerControls->m_pApplyButton : module->m_pLowerControls->m_pCloseButton;
            EXPECT_TRUE(button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton);
        });
        module->Run();
        ASSERT_EQ(shell.applied.size(), c.handedOver);
        if (c.handedOver)
            EXPECT_FLOAT_EQ(shell.applied[0].GetValue(SRawModuleData::eEXPOSE_EV), 0.75f);
        // Either way the working record keeps the change after the dialog closes.
        EXPECT_FLOAT_EQ(module->m_CurrentData.GetValue(SRawModuleData::eEXPOSE_EV), 0.75f);
    }
    // There are two openings, one per case, and none from the missing or empty series.
    EXPECT_EQ(opened, 2);
}

// PrepareShow puts values and groups in use according to the picture size. More float values come
// in as the picture grows, the Detail group only from 400 x 3000 up, and the bool values stay at
// two throughout.
TEST_F(RawDialogTest, ActiveValuesFollowThePictureSize)
{
    struct Case {
        const char *name;
        int width, height; // 0: no series
        int floats;
        bool detail;
    };
    // The last case shrinks the picture again, showing that PrepareShow drops what the larger
    // picture added rather than only adding.
    const Case cases[] = {
        {"no series", 0, 0, 62, false},
        {"40 x 40", 40, 40, 66, false},
        {"400 x 3000", 400, 3000, 73, true},
        {"6000 x 4000", 6000, 4000, 80, true},
        // Smaller again: the values and the category of the larger picture go.
        {"40 x 40 again", 40, 40, 66, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A width of 0 also removes the series, which gives the no series case.
        shell.series = c.width ? &series : nullptr;
        SetSize(c.width, c.height);
        controls->PrepareShow();
        EXPECT_EQ(g_RawActiveFloatValues.size(), c.floats);
        EXPECT_EQ(g_RawActiveBoolValues.size(), 2);
        const int detail = GroupIndex(QStringLiteral("Detail"));
        EXPECT_EQ(g_RawActiveGroups.contains(detail), c.detail);
    }

    SetSize(400, 3000);
    shell.series = &series;
    controls->PrepareShow();
    QList<int> groups = g_RawActiveGroups;
    std::sort(groups.begin(), groups.end());
    // The list is sorted because the registry keeps activation order; groups 5 and 9 are the ones
    // left out at this size.
    EXPECT_EQ(groups, QList<int>({0, 1, 2, 3, 4, 6, 7, 8, 10}));
    // These values need a larger picture than 400 x 3000, while eDENOISE_COLORCLOUDS below does
    // not.
    for (SRawModuleData::EValueFloat value :
         {SRawModuleData::eDENOISE_BANDING, SRawModuleData::eEXPOSE_SOFTCONTRAST, SRawModuleData::eDETAIL_CLARITY,
          SRawModuleData::eDETAIL_CLARITY_SHADOWS, SRawModuleData::eDETAIL_CLARITY_MIDTONES,
          SRawModuleData::eDETAIL_CLARITY_LIGHTS, SRawModuleData::eDETAIL_SOFTDETAIL})
        EXPECT_FALSE(g_RawActiveFloatValues.contains(value)) << SRawModuleData::GetValueName(value);
    EXPECT_TRUE(g_RawActiveFloatValues.contains(SRawModuleData::eDENOISE_COLORCLOUDS));

    // A limit equal to the shorter side is met; one pixel less is not.
    CRawModuleSlider *banding = SliderOf(SRawModuleData::eDENOISE_BANDING);
    ASSERT_NE(banding, nullptr);
    const int limit = banding->m_Desc.iMinImageSide;
    ASSERT_GT(limit, 0);
    // The banding slider's own limit is the boundary, with the height held at 3000. At a width
    // equal to the limit, both the slider and its value are active; at one less, both are out.
    for (int side : {limit, limit - 1}) {
        SetSize(side, 3000);
        controls->PrepareShow();
        EXPECT_EQ(banding->m_bActive, side == limit) << side;
        EXPECT_EQ(g_RawActiveFloatValues.contains(SRawModuleData::eDENOISE_BANDING), side == limit) << side;
    }
}

TEST_F(RawDialogTest, SeparatorsHeadlinesAndLookups)
{
    testing::internal::CaptureStdout();
    // PrepareShow reports the counts of separators and headlines on stdout. Groups 0, 5, 8, 9 and
    // 10 hold 5, 1, 25, 6 and 1 control ids.
    controls->PrepareShow();
    const QStringList lines = rawtest::Lines(testing::internal::GetCapturedStdout());
    EXPECT_TRUE(lines.contains(QStringLiteral("CRawModuleControls::EnableControls() -> Number of control seperators: 32")));
    EXPECT_TRUE(lines.contains(QStringLiteral("CRawModuleControls::EnableControls() -> Number of control headlines: 25")));
    const std::pair<int, int> idCounts[] = {{0, 5}, {5, 1}, {8, 25}, {9, 6}, {10, 1}};
    for (const auto &[group, count] : idCounts)
        EXPECT_EQ(controls->m_apGroups[group]->m_aiControlIds.size(), count) << group;

    const int fx = GroupIndex(QStringLiteral("FX"));
    const int filter = GroupIndex(QStringLiteral("Farbfilter"));
    ASSERT_GE(fx, 0);
    ASSERT_GE(filter, 0);
    // Every separator of the FX and Farbfilter groups is inactive, and so is every FX headline.
    for (CRawModuleLayoutControlSeperator *separator : controls->m_Seperators)
        if (separator->m_iGroup == fx || separator->m_iGroup == filter)
            EXPECT_FALSE(separator->m_bActive) << separator->m_iGroup;
    for (CRawModuleLayoutControlHeadline *headline : controls->m_Headlines)
        if (headline->m_iGroup == fx)
            EXPECT_FALSE(headline->m_bActive);

    // The rotation slider and the channel spin boxes live inside their pickers, in no section.
    auto *rotation = dynamic_cast<CRawModuleSlider *>(controls->FindControl(71));
    ASSERT_NE(rotation, nullptr);
    EXPECT_EQ(rotation->m_Desc.eValue, SRawModuleData::eDISTORTION_ROTATE);
    EXPECT_NE(qobject_cast<CRawModuleRotatePicker *>(rotation->parentWidget()), nullptr);
    for (int key : {1, 2, 3}) {
        auto *channel = dynamic_cast<CRawModuleSpinBox *>(controls->FindControl(key));
        ASSERT_NE(channel, nullptr) << key;
        EXPECT_NE(qobject_cast<CRawModuleColorPicker *>(channel->parentWidget()), nullptr) << key;
        for (CRawModuleGroup *group : controls->m_apGroups)
            EXPECT_FALSE(group->m_aiControlIds.contains(channel->m_iRunningId)) << key;
    }
    // Key 107 finds the first separator, the same key given to the layout descriptors in
    // RawDescriptorTest. An unknown key gives nullptr, and FindControlById matches on the running
    // id instead of the key.
    EXPECT_EQ(controls->FindControl(107), controls->m_Seperators.front());
    EXPECT_EQ(controls->FindControl(999), nullptr);
    EXPECT_EQ(controls->FindControlById(controls->m_Sliders.front()->m_iRunningId), controls->m_Sliders.front());
}

// A control's change reaches the working record only once the control is finished. It then
// triggers one SigUpdate, enables Apply and marks the group; resetting to the defaults clears all
// of that.
TEST_F(RawDialogTest, FinishedChangesAreStoredOnce)
{
    // The working record starts as a copy of the defaults, so Apply starts disabled.
    CRawModule::CopyValueBlock(module->m_CurrentData, module->m_DefaultData);
    module->show();
    controls->PrepareShow();
    module->OnUpdate(7);
    CRawModuleSlider *temperature = SliderOf(SRawModuleData::eWHITEBALANCE_TEMPERATURE);
    ASSERT_NE(temperature, nullptr);
    QSignalSpy updates(controls, &CRawModuleControls::SigUpdate);
    QPushButton *apply = module->m_pLowerControls->m_pApplyButton;
    EXPECT_FALSE(apply->isEnabled());

    // Dragging alone stores nothing.
    temperature->SetValue(7750, true);
    emit temperature->SigValueChanged();
    EXPECT_EQ(updates.size(), 0);
    EXPECT_NE(module->m_CurrentData.GetValue(SRawModuleData::eWHITEBALANCE_TEMPERATURE), 0.5f);

    emit temperature->SigControlFinished();
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates[0][0].toUInt(), 7u);
    EXPECT_FLOAT_EQ(module->m_CurrentData.GetValue(SRawModuleData::eWHITEBALANCE_TEMPERATURE), 0.5f);
    EXPECT_TRUE(apply->isEnabled());
    EXPECT_TRUE(controls->IsGroupChanged(0));
    EXPECT_FALSE(controls->m_bChangedByControls); // cleared by the refresh it triggered

    // The same value again writes nothing.
    emit temperature->SigControlFinished();
    EXPECT_EQ(updates.size(), 1);

    // Back to the defaults: nothing marked, the changed sections fold.
    controls->m_apGroups[0]->setExpanded(true);
    {
        // AnswerScript supplies Ja as the scripted answer while the block lasts; the scope ends
        // the script before the checks run.
        AnswerScript answers({QStringLiteral("Ja")});
        module->OnResetToDefaults();
    }
    EXPECT_FALSE(apply->isEnabled());
    // Group 0 was expanded just above and must fold as well.
    for (int g = 0; g < CRawModuleControls::kGroupCount; ++g) {
        EXPECT_FALSE(controls->IsGroupChanged(g)) << g;
        EXPECT_FALSE(controls->m_apGroups[g]->isExpanded()) << g;
    }
    EXPECT_TRUE(module->m_CurrentData.IsEqual(module->m_DefaultData));

    // A stored value outside 0..1 shows at the range end.
    float *ev = module->m_CurrentData.GetValueAddress(SRawModuleData::eWHITEBALANCE_TEMPERATURE);
    *ev = 1.7f;
    module->OnUpdate(4);
    EXPECT_EQ(temperature->Value(), temperature->m_Desc.iMax);
    module->hide();
}

// SetGroupData copies into the record only one group's values from the source. It returns false
// for an index outside the groups or when nothing differs, and it updates the sliders' reset
// values in both cases.
TEST_F(RawDialogTest, GroupDataCopiesOnlyThatGroupsValues)
{
    SRawModuleData &current = module->m_CurrentData;
    const SRawModuleData &defaults = module->m_DefaultData;
    CRawModule::CopyValueBlock(current, defaults);
    // Rotation belongs to group 8 and temperature to group 0, as FinishedChangesAreStoredOnce
    // shows, so copying group 8 must change only rotation.
    current.SetValue(SRawModuleData::eDISTORTION_ROTATE, 0.9f);
    current.SetValue(SRawModuleData::eWHITEBALANCE_TEMPERATURE, 0.9f);
    const int distortion = GroupIndex(QStringLiteral("Verzeichnung"));
    ASSERT_EQ(distortion, 8);

    // Indices 11 and -1 lie outside the groups, so the call returns false and leaves the record
    // alone.
    EXPECT_FALSE(controls->SetGroupData(11, &current, &defaults, true));
    EXPECT_FALSE(controls->SetGroupData(-1, &current, &defaults, true));
    EXPECT_FLOAT_EQ(current.GetValue(SRawModuleData::eDISTORTION_ROTATE), 0.9f);

    EXPECT_TRUE(controls->SetGroupData(8, &current, &defaults, true));
    EXPECT_FLOAT_EQ(current.GetValue(SRawModuleData::eDISTORTION_ROTATE),
                    defaults.GetValue(SRawModuleData::eDISTORTION_ROTATE));
    EXPECT_FLOAT_EQ(current.GetValue(SRawModuleData::eWHITEBALANCE_TEMPERATURE), 0.9f);
    // The reset values follow the record even when nothing is left to copy.
    CRawModuleSlider *temperature = SliderOf(SRawModuleData::eWHITEBALANCE_TEMPERATURE);
    temperature->SetResetRelativeValue(0.0f);
    SRawModuleData same = current;
    EXPECT_FALSE(controls->SetGroupData(0, &same, &current, true));
    // The reset value becomes the control value for 0.9, the temperature held in current.
    EXPECT_EQ(temperature->Slider()->ResetValue(), temperature->m_Desc.GetControlValue(0.9f));

    // A hidden panel only forgets that the change came from its controls.
    controls->m_bChangedByControls = true;
    temperature->SetValue(temperature->m_Desc.iMin, true);
    // The module is not shown in this test, so UpdateControls(true) leaves the slider at iMin
    // instead of reloading it from the record.
    controls->UpdateControls(true);
    EXPECT_FALSE(controls->m_bChangedByControls);
    EXPECT_EQ(temperature->Value(), temperature->m_Desc.iMin);
}

TEST_F(RawDialogTest, PickersStoreThroughOneUpdate)
{
    module->show();
    controls->PrepareShow();
    module->OnUpdate(4);
    auto *colour = dynamic_cast<CRawModuleColorPicker *>(controls->FindControl(4));
    ASSERT_NE(colour, nullptr);
    QSignalSpy updates(controls, &CRawModuleControls::SigUpdate);
    // Each 8-bit channel is stored divided by 255: 10 becomes about 0.0392, 20 about 0.0784 and 30
    // about 0.1176.
    colour->OnSetColor(QColor(10, 20, 30));
    ASSERT_EQ(updates.size(), 1);
    EXPECT_FLOAT_EQ(module->m_CurrentData.GetValue(SRawModuleData::eWHITEBALANCE_RED), 10.0f / 255.0f);
    EXPECT_FLOAT_EQ(module->m_CurrentData.GetValue(SRawModuleData::eWHITEBALANCE_GREEN), 20.0f / 255.0f);
    EXPECT_FLOAT_EQ(module->m_CurrentData.GetValue(SRawModuleData::eWHITEBALANCE_BLUE), 30.0f / 255.0f);
    EXPECT_EQ(colour->m_Color, QColor(10, 20, 30));
    EXPECT_TRUE(colour->m_pResetButton->isEnabled());
    // The same colour again still asks for a store, which then writes nothing.
    QSignalSpy asks(colour, &CRawModuleColorPicker::SigControlUpdate);
    // The picker still emits SigControlUpdate for the same colour, but the controls find nothing
    // changed and emit no second SigUpdate.
    colour->OnSetColor(QColor(10, 20, 30));
    EXPECT_EQ(asks.size(), 1);
    EXPECT_EQ(updates.size(), 1);
    colour->OnResetColor();
    EXPECT_FALSE(colour->m_pResetButton->isEnabled());

    auto *rotate = dynamic_cast<CRawModuleRotatePicker *>(controls->FindControl(72));
    ASSERT_NE(rotate, nullptr);
    rotate->OnSetRotate(120);
    EXPECT_FLOAT_EQ(module->m_CurrentData.GetValue(SRawModuleData::eDISTORTION_ROTATE), 0.55f);

    // The grid starts off at the middle on every opening.
    auto *grid = dynamic_cast<CRawModuleGridControl *>(controls->FindControl(68));
    ASSERT_NE(grid, nullptr);
    // The grid is switched on and enlarged through its own button and size slider, so the next
    // PrepareShow has something to undo.
    grid->m_pGridButton->setChecked(true);
    grid->m_pSizeSlider->SetRelativeValue(0.9f, false);
    EXPECT_TRUE(grid->m_bEnabled);
    EXPECT_FLOAT_EQ(grid->m_fSize, 0.9f);
    controls->PrepareShow();
    EXPECT_FALSE(grid->m_bEnabled);
    EXPECT_FLOAT_EQ(grid->m_fSize, 0.5f);
    EXPECT_FLOAT_EQ(grid->m_fOpacity, 0.5f);
    module->hide();
}

// While a capture runs, neither the Close button nor reject hides the dialog. Only CloseControlled
// ends the capture and hides the dialog; it leaves no override cursor and hands nothing over, even
// with EV changed.
TEST_F(RawDialogTest, ControlledCloseEndsABusyRunWithoutApplying)
{
    bool closedByButton = true;
    GUI::SetModalHandler([&](QDialog &) {
        // StartCapture with nullptr must succeed; otherwise the close calls below would act on an
        // idle dialog.
        ASSERT_TRUE(module->StartCapture(nullptr));
        QTest::mouseClick(module->m_pLowerControls->m_pCloseButton, Qt::LeftButton);
        module->reject();
        // The visibility is read after both the click and reject, so false means neither of them
        // closed the dialog.
        closedByButton = !module->isVisible();
        module->CloseControlled();
    });
    module->m_CurrentData.SetValue(SRawModuleData::eEXPOSE_EV, 0.75f);
    module->Run();
    EXPECT_FALSE(closedByButton);
    EXPECT_FALSE(module->isVisible());
    EXPECT_FALSE(module->IsCapturing());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(shell.applied.isEmpty());
}

} // namespace
