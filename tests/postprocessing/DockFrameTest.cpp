// The post-processing dock's frame: construction log, accessors, the change request, the LUT
// styles and the blend-mode table.

#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessing.h"

#include "engine/core/MP_Settings.h"
#include "gui/ShellServices.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(DockFrame, ConstructionLogsEveryTimedStepInOrder)
{
    // Capture has to start before the dock is built, because the timing lines are printed while
    // the constructor runs; reading the captured text ends the capture.
    testing::internal::CaptureStdout();
    auto dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Post"));
    const std::string log = testing::internal::GetCapturedStdout();
    // The constructor records the new dock in the global pointer, and destroying the dock clears
    // that pointer again, which the end of the test checks.
    EXPECT_EQ(g_pPostProcessingDock, dock.get());
    // Entry i of this array must match the i-th kept log line, so its 26 entries and the size
    // assertion below must change together when a step is added or removed.
    const char *steps[] = {"Clear Data", "SetupOptimizerTrends", "InitializeEditingMode", "InitializeExportArea",
                           "InitializeVideoSplitArea", "InitializeRadarLabel", "InitializeExpertInfoArea",
                           "InitializeTonemappingPostprocessList", "InitializeGreyConversion",
                           "InitializeFilmtypes", "InitializeMultipleTonemapping", "InitializeStructureDetection",
                           "InitializeOptimizerArea", "InitializeColorTones", "InitializeLUTArea",
                           "InitializeStencilPainter", "InitializeWebAnimArea", "InitializeFilterStack",
                           "AddEffectsToStackedWidget", "Addons AddEffectsToStackedWidget",
                           "AddEffectsToListWidgets", "RecalcExpertInfoArea", "updateListHeader",
                           "SetDynamicStyleSheets", "ResetAllFilterButtons", "SetupDockWidgetByMode"};
    std::istringstream in(log);
    std::string line;
    std::vector<std::string> lines;
    // The catalogue's own timing lines stand inside its step, before the step's line.
    const std::regex catalogueLine("^ (init |base |eCOMBO|eGEO |eSLIDER|eSPLINE|eLINE |ePOS |eCOLOR|total ) +[0-9]+ ms.*$");
    // Both kinds of catalogue lines are counted and left out of the step list, so the step lines
    // keep their own indices.
    int catalogueLines = 0;
    int filmTypeLines = 0;
    while (std::getline(in, line)) {
        // The film-type catalogue's line stands inside the film-type step.
        if (line.rfind("filmtypes: ", 0) == 0) {
            ++filmTypeLines;
            // Nine lines already kept means steps 0 to 8 have printed, ending at
            // "InitializeGreyConversion", so the film-type line comes just before
            // "InitializeFilmtypes".
            EXPECT_EQ(lines.size(), 9u) << line;
            continue;
        }
        if (std::regex_match(line, catalogueLine)) {
            ++catalogueLines;
            // Eighteen lines already kept means steps 0 to 17 have printed, ending at
            // "InitializeFilterStack", so every catalogue timing line falls inside
            // "AddEffectsToStackedWidget", before its own line.
            EXPECT_EQ(lines.size(), 18u) << line;
            continue;
        }
        lines.push_back(line);
    }
    // The regex allows ten labels, and exactly ten matching lines are expected; the test does not
    // check that each label appears.
    EXPECT_EQ(catalogueLines, 10) << log;
    EXPECT_EQ(filmTypeLines, 1) << log;
    ASSERT_EQ(lines.size(), 26u) << log;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Step names are put into the regex without escaping, which works only because they
        // contain letters and spaces alone.
        const std::regex pattern(std::string("^ [0-9]+ ms - ") + steps[i] + "$");
        EXPECT_TRUE(std::regex_match(lines[i], pattern)) << lines[i];
    }
    // The catalogue's kernels are known, each once; the title bar carries the spare layout.
    EXPECT_TRUE(dock->isKnownKernel(QStringLiteral("mp_calcpixeldenoiselumhd")));
    // removeDuplicates returns the number of entries it dropped, so zero shows that no kernel name
    // was listed twice.
    EXPECT_EQ(dock->m_lstKnownKernels.removeDuplicates(), 0);
    EXPECT_NE(dock->titleBarWidget(), nullptr);
    // These two spot checks catch a table entry that construction failed to fill.
    EXPECT_EQ(dock->m_fStructureRecoverValues[10][3], 1.0f);
    EXPECT_EQ(dock->m_fOptimizerTrends[4][0], 0.5f);
    dock.reset();
    EXPECT_EQ(g_pPostProcessingDock, nullptr);
}

// The fixture discards the constructor's timing output so it does not clutter the test log; this
// dock is built without a title.
class Dock : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::internal::CaptureStdout();
        dock_ = std::make_unique<HDRPostProcessingDockWidget>();
        testing::internal::GetCapturedStdout();
    }
    std::unique_ptr<HDRPostProcessingDockWidget> dock_;
};

TEST_F(Dock, LUTSizeChoice)
{
    // The cases show the order of precedence: 64 beats 25, 25 beats 17, and 32 beats 25. With no
    // button checked, or only 17 checked, the result is 17.
    struct Case {
        bool b17, b25, b32, b64;
        int size;
    } cases[] = {{false, false, false, false, 17}, {false, true, false, true, 64}, {true, true, false, false, 25},
                 {false, true, true, false, 32}, {true, false, false, false, 17}};
    for (const Case &c : cases) {
        dock_->m_pLUTSize17Button->setChecked(c.b17);
        dock_->m_pLUTSize25Button->setChecked(c.b25);
        dock_->m_pLUTSize32Button->setChecked(c.b32);
        dock_->m_pLUTSize64Button->setChecked(c.b64);
        EXPECT_EQ(dock_->getLUTSizeChoice(), c.size);
    }
}

TEST_F(Dock, VideoSplitAccessors)
{
    // As built, the dock reads mode 0, ring length 1 and filter 0.
    EXPECT_EQ(dock_->getVideoSplitMode(), 0);
    EXPECT_EQ(dock_->getVideoRingLength(), 1);
    EXPECT_EQ(dock_->getVideoRingFilter(), 0);
    QComboBox ring;
    for (int i = 0; i < 14; ++i)
        ring.addItem(QString::number(i));
    dock_->m_pVideoRingLengthComboBox = &ring;
    // Each pair maps a combo index to a ring length: index 4 gives 10, index 12 gives 1000, and
    // both index 0 and index 13 give 1.
    const std::pair<int, int> lengths[] = {{0, 1}, {4, 10}, {12, 1000}, {13, 1}};
    for (const auto &[index, length] : lengths) {
        ring.setCurrentIndex(index);
        EXPECT_EQ(dock_->getVideoRingLength(), length) << index;
    }
    dock_->m_pVideoRingFilterComboBox = &ring;
    ring.setCurrentIndex(2);
    // The filter is read from the combo index and does not equal it: index 2 reads filter 3.
    EXPECT_EQ(dock_->getVideoRingFilter(), 3);
    QPushButton one, two;
    one.setCheckable(true);
    two.setCheckable(true);
    dock_->m_pVideoSplitButton1 = &one;
    dock_->m_pVideoSplitButton2 = &two;
    one.setChecked(true);
    EXPECT_EQ(dock_->getVideoSplitMode(), 1);
    two.setChecked(true);
    // With both buttons checked the mode is 2, so button 2 takes precedence over button 1.
    EXPECT_EQ(dock_->getVideoSplitMode(), 2);
    // These pointers are cleared because the local combo and buttons are destroyed at the end of
    // the test body, while the dock lives on until the fixture is destroyed.
    dock_->m_pVideoRingLengthComboBox = nullptr;
    dock_->m_pVideoRingFilterComboBox = nullptr;
    dock_->m_pVideoSplitButton1 = nullptr;
    dock_->m_pVideoSplitButton2 = nullptr;
}

TEST_F(Dock, RequestUpdateMarksAndRerunsOnce)
{
    IShellServices shell;
    // The count of recorded "updateCurrentPostProcessing" calls measures how many reruns the shell
    // was asked for.
    auto reruns = [&] { return shell.m_RecordedCalls.count(QStringLiteral("updateCurrentPostProcessing")); };
    dock_->requestUpdate(true, true);
    // With no preset applied, requestUpdate neither sets flags nor asks for a rerun.
    EXPECT_EQ(reruns(), 0);

    CPostProcessing preset;
    dock_->applyPostProcessing(&preset);
    EXPECT_EQ(dock_->currentPostProcessing(), &preset);
    struct Case {
        bool changed, area;
    } cases[] = {{false, true}, {true, false}, {false, false}, {true, true}};
    for (const Case &c : cases) {
        preset.m_bChanged = false;
        preset.m_bAreaChanged = false;
        shell.m_RecordedCalls.clear();
        dock_->requestUpdate(c.changed, c.area);
        EXPECT_EQ(preset.m_bChanged, c.changed);
        EXPECT_EQ(preset.m_bAreaChanged, c.area);
        EXPECT_EQ(reruns(), 1);
    }
    // A false argument leaves a set flag alone.
    preset.m_bChanged = true;
    dock_->requestUpdate(false, true);
    EXPECT_TRUE(preset.m_bChanged);

    // A connected main window hears the signal and is not called a second time.
    int emitted = 0;
    // Once something is connected to the dock's signal, the dock emits the signal instead of
    // calling the shell, so the shell records no rerun.
    QObject::connect(dock_.get(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing, [&] { ++emitted; });
    shell.m_RecordedCalls.clear();
    dock_->requestUpdate(true, false);
    EXPECT_EQ(emitted, 1);
    EXPECT_EQ(reruns(), 0);
}

TEST_F(Dock, LUTStyleSheetsFollowTheBackground)
{
    IShellServices shell;
    // The background colour is global, so it is saved here and restored after the loop to keep it
    // from leaking into other tests.
    const int saved = MP_UI_GetBackgroundColor();
    struct Case {
        int colour;
        int Ra, Ga, Ba, Rb, Gb, Bb;
    } cases[] = {{0x1E2832, 58, 76, 71, 94, 122, 98}, {0xFF0080, 204, 50, 122, 139, 114, 114}};
    for (const Case &c : cases) {
        MP_UI_SetBackgroundColor(c.colour);
        dock_->setLUTStyleSheets();
        QPushButton typeRef, areaRef;
        // The reference buttons are styled through the shell's own helper. The type buttons and
        // the area buttons use the same four colours in reversed order, so one shared stylesheet
        // text is expected per group.
        shell.colorButtonStyleSheet(&typeRef, 111, 143, 111, c.Rb, c.Gb, c.Bb, 122, 157, 122, c.Ra, c.Ga, c.Ba);
        shell.colorButtonStyleSheet(&areaRef, c.Ra, c.Ga, c.Ba, 122, 157, 122, c.Rb, c.Gb, c.Bb, 111, 143, 111);
        EXPECT_EQ(dock_->m_pLUTType1Button->styleSheet(), typeRef.styleSheet());
        EXPECT_EQ(dock_->m_pLUTType2Button->styleSheet(), typeRef.styleSheet());
        for (QPushButton *b : {dock_->m_pLUTParameterButton, dock_->m_pLUTBalanceButton, dock_->m_pLUTProtectButton,
                               dock_->m_pLUTLoadFromImageButton})
            EXPECT_EQ(b->styleSheet(), areaRef.styleSheet());
    }
    MP_UI_SetBackgroundColor(saved);
}

TEST(BlendModes, FillAppendsTheGroupedTable)
{
    QComboBox combo;
    HDRPostProcessingDockWidget::fillBlendModeComboBox(&combo);
    // 81 entries, 15 of them separators, leaves 66 selectable modes.
    ASSERT_EQ(combo.count(), 81);
    struct Entry {
        int index;
        const char *text;
        int id;
    } entries[] = {{0, "Blendmode Normal", 0},
                   {5, "Blendmode Addieren", 45},
                   {53, "Blendmode Grünkanal", 38},
                   {80, "Blendmode HSL Maximum Farbe", 68}};
    for (const Entry &e : entries) {
        // Each checked entry pairs its visible text with the mode id stored under Qt::UserRole;
        // the ids do not follow the list order (index 5 holds id 45).
        EXPECT_EQ(combo.itemText(e.index), QString::fromUtf8(e.text));
        EXPECT_EQ(combo.itemData(e.index, Qt::UserRole).toInt(), e.id);
    }
    int separators = 0;
    for (int i = 0; i < combo.count(); ++i)
        if (combo.itemData(i, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator"))
            ++separators;
    EXPECT_EQ(separators, 15);
    EXPECT_EQ(combo.itemData(4, Qt::AccessibleDescriptionRole).toString(), QStringLiteral("separator"));
    // A separator row carries no mode id, so code reading the UserRole value must handle an
    // invalid variant there.
    EXPECT_FALSE(combo.itemData(4, Qt::UserRole).isValid());

    // A null combo box is accepted and simply ignored.
    HDRPostProcessingDockWidget::fillBlendModeComboBox(nullptr);
    QComboBox twice;
    twice.addItem(QStringLiteral("keep"));
    HDRPostProcessingDockWidget::fillBlendModeComboBox(&twice);
    HDRPostProcessingDockWidget::fillBlendModeComboBox(&twice);
    // The fill appends without clearing the box: 1 existing item plus two fills of 81 gives 163,
    // and index 82 is the first entry of the second fill.
    ASSERT_EQ(twice.count(), 163);
    EXPECT_EQ(twice.itemText(0), QStringLiteral("keep"));
    EXPECT_EQ(twice.itemText(82), QStringLiteral("Blendmode Normal"));
}

} // namespace
