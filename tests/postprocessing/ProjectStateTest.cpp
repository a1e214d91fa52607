// The dock's part of a project: what SaveProject writes and LoadProject restores or resets, the
// category clicks of loading, the "lut.cube" side file, and the dock's place among the project's
// participants.

#include "EffectAreaTestSupport.h"

#include "document/Project.h"
#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/HDRCollapsible.h"
#include "gui/HDRSlider.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Dock = HDRPostProcessingDockWidget;

// The fixture starts each test with a dock built inside a temporary folder that serves as the
// current directory. It restores the global UI settings, and the previous current directory, after
// each test.
class ProjectState : public EffectAreaTest::Fixture<> {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // The four global modes are saved here because the tests change them and TearDown writes
        // them back in this order.
        saved_ = {MP_UI_GetPanoramaMode(), MP_UI_GetRadiusDisplay(), MP_UI_GetFilmTypePost(),
                  MP_UI_GetMultipleTMMode()};
        // SetUp makes the temporary folder the current directory, so the old one is remembered
        // here and restored in TearDown.
        oldCurrent_ = QDir::currentPath();
        // The first film type's grain strength shows where the graining slider is reset to.
        QDir().mkpath(dir_.filePath(QStringLiteral("settings")));
        QFile file(dir_.filePath(QStringLiteral("settings/filmtypes_tavrel.xml")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The first entry's grainstrength of 0.3 is what the reset test expects to see as graining
        // slider value 30.
        file.write("<filmtypes>\n<operator visible=\"1\" name=\"Neutral\" grainstrength=\"0.3\"/>\n"
                   "<operator visible=\"1\" name=\"Look\" grainstrength=\"0.7\"/>\n</filmtypes>\n");
        file.close();
        // Changed before makeDock, so the dock made here already finds the relative settings
        // folder in the temporary folder.
        QDir::setCurrent(dir_.path());
        makeDock();
    }
    void TearDown() override
    {
        Fixture::TearDown();
        QDir::setCurrent(oldCurrent_);
        MP_UI_SetPanoramaMode(saved_[0]);
        MP_UI_SetRadiusDisplay(saved_[1]);
        MP_UI_SetFilmTypePost(saved_[2]);
        MP_UI_SetMultipleTMMode(saved_[3]);
    }
    QString folder(const char *name) const
    {
        const QString path = dir_.filePath(QString::fromLatin1(name));
        QDir().mkpath(path);
        return path;
    }
    // Each call opens a new QSettings object on the same file, so a test that saves and then loads
    // through separate objects reads what was written to the file.
    std::unique_ptr<QSettings> project(const char *name) const
    {
        return std::make_unique<QSettings>(dir_.filePath(QString::fromLatin1(name) + QStringLiteral(".ini")),
                                           QSettings::IniFormat);
    }
    // Counts the clicks of every category filter button, named by its key.
    void watchClicks()
    {
        clicks_.clear();
        for (const auto &[name, button] : categoryButtons())
            QObject::connect(button, &QPushButton::clicked, button, [this, n = name] { clicks_ << n; });
    }
    std::vector<std::pair<QString, QPushButton *>> categoryButtons() const
    {
        Dock &d = *dock_;
        return {{"Enhance", d.m_pFilterEnhanceButton},   {"Geometry", d.m_pFilterGeometryButton},
                {"Exposure", d.m_pFilterExposureButton}, {"Colorize", d.m_pFilterColorizeButton},
                {"Smooth", d.m_pFilterSmoothButton},     {"Artistic", d.m_pFilterArtisticButton},
                {"Mask", d.m_pFilterMaskButton}};
    }
    // Fills n³ cells with 3 floats each; for n = 2 that is 24 values, so index 23 is the last one
    // written.
    void giveLUT(int n, float value, const QString &title)
    {
        dock_->m_iLUTSize = n;
        dock_->m_sLUTTitle = title;
        for (int i = 0; i < n * n * n * 3; ++i)
            dock_->m_fSourceLUT[i] = value;
    }
    // True if the shell recorded a call to updateCurrentPostProcessing.
    bool reranOrClicked() const { return shell_->m_RecordedCalls.contains(QStringLiteral("updateCurrentPostProcessing")); }

    QTemporaryDir dir_;
    QString oldCurrent_;
    std::vector<int> saved_;
    QStringList clicks_;
};

TEST_F(ProjectState, KeysAndTheirValueTypes)
{
    auto settings = project("keys");
    dock_->SaveProject(settings.get(), folder("keys"));
    settings->beginGroup(QStringLiteral("PostProcessingDock"));
    const QStringList keys = settings->allKeys();
    // The exact number of keys under the dock's group, so any key added or removed changes this
    // count.
    EXPECT_EQ(keys.size(), 113);
    // One key of each kind of row, with the type it is written as.
    struct Case {
        const char *key;
        QMetaType::Type type;
    } cases[] = {
        {"ToneMapping", QMetaType::Bool},
        {"ParnoramaMode", QMetaType::Bool},
        {"GreyScaleColor", QMetaType::Float},
        {"FilmTyp", QMetaType::Int},
        {"FilmTypPrePost", QMetaType::Int},
        {"TonemappingMultipleMode", QMetaType::Int},
        {"StructureDetectionTyp", QMetaType::Int},
        {"StructureDetectionValue4", QMetaType::Float},
        {"StructureDetectionRecoverTyp0/Value1", QMetaType::Float},
        {"StructureDetectionRecoverTyp10/Value4", QMetaType::Float},
        {"m_pOptimizeOpacitySlider", QMetaType::Float},
        {"OptimizerSharpenChecked", QMetaType::Bool},
        {"OptimizerDeNoiseTrend", QMetaType::Float},
        {"RadarMode", QMetaType::Int},
        {"RadarLocked", QMetaType::Bool},
        {"m_pLUTLayerComboBox", QMetaType::Int},
        {"m_pLUTType2Button", QMetaType::Bool},
        {"m_pLUTProtectSkySlider", QMetaType::Float},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(keys.contains(QString::fromLatin1(c.key)));
        // Checks the QVariant type of each value as this QSettings object returns it.
        EXPECT_EQ(settings->value(QString::fromLatin1(c.key)).typeId(), int(c.type));
    }
    // The editing-mode keys are read, never written.
    EXPECT_FALSE(keys.contains(QStringLiteral("SplittedModeExpertChecked")));
    EXPECT_FALSE(keys.contains(QStringLiteral("SplittedModeFinishChecked")));
}

TEST_F(ProjectState, RestoredStateComesBackThroughAFile)
{
    Dock &d = *dock_;
    d.m_pTonemappingCollapsible->setExpanded(true);
    d.m_pPostProcessCollapsible->setExpanded(false);
    d.m_pFilterPanoramaButton->click();
    d.m_pPanoramaModeCheckBox->setChecked(true);
    d.m_pRadiusDisplayButton->setChecked(true);
    d.m_pGreyScaleColorSlider->setRelativeValue(0.3f);
    d.m_pGreyScaleIntensitySlider->setRelativeValue(0.4f);
    MP_UI_SetFilmTypePost(0);
    d.m_pLUTActiveButton->setChecked(false);
    d.m_pLUTLayerComboBox->setCurrentIndex(5);
    d.m_pLUTSize64Button->setChecked(true);
    d.m_pLUTBalanceButton->setChecked(true);
    d.m_pLUTBalanceRedSlider->setRelativeValue(0.25f);
    d.m_pLUTProtectSkySlider->setRelativeValue(0.75f);
    // Slider positions are read after setting relative values, so the comparison after loading is
    // made in the sliders' own integer steps.
    const int greyColor = d.m_pGreyScaleColorSlider->value(), greyIntensity = d.m_pGreyScaleIntensitySlider->value();
    const int red = d.m_pLUTBalanceRedSlider->value(), sky = d.m_pLUTProtectSkySlider->value();
    {
        // The QSettings object is destroyed at the end of this block, which writes the file before
        // a second object reads it.
        auto settings = project("restore");
        d.SaveProject(settings.get(), folder("restore"));
    }

    makeDock();
    Dock &e = *dock_;
    // The globals are cleared first, so the expected 1 values can only have come from the file.
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetRadiusDisplay(0);
    auto settings = project("restore");
    e.LoadProject(settings.get(), folder("restore"));
    EXPECT_TRUE(e.m_pTonemappingCollapsible->isExpanded());
    EXPECT_FALSE(e.m_pPostProcessCollapsible->isExpanded());
    EXPECT_TRUE(e.m_pFilterPanoramaButton->isChecked());
    EXPECT_TRUE(e.m_pPanoramaModeCheckBox->isChecked());
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    EXPECT_TRUE(e.m_pRadiusDisplayButton->isChecked());
    EXPECT_EQ(MP_UI_GetRadiusDisplay(), 1);
    EXPECT_EQ(e.m_pGreyScaleColorSlider->value(), greyColor);
    EXPECT_EQ(e.m_pGreyScaleIntensitySlider->value(), greyIntensity);
    EXPECT_TRUE(e.m_pGreyScaleResetButton->isEnabled());
    EXPECT_EQ(MP_UI_GetFilmTypePost(), 0);
    EXPECT_TRUE(e.m_pFilmTypPreButton->isChecked());
    EXPECT_FALSE(e.m_pFilmTypPostButton->isChecked());
    EXPECT_FALSE(e.m_pLUTActiveButton->isChecked());
    EXPECT_EQ(e.m_pLUTLayerComboBox->currentIndex(), 5);
    EXPECT_TRUE(e.m_pLUTSize64Button->isChecked());
    EXPECT_TRUE(e.m_pLUTBalanceButton->isChecked());
    EXPECT_EQ(e.m_pLUTBalanceRedSlider->value(), red);
    EXPECT_EQ(e.m_pLUTProtectSkySlider->value(), sky);
    // The presets get the grey values; nothing is recomputed.
    EXPECT_TRUE(shell_->m_RecordedCalls.contains(
        QStringLiteral("setGreyScale %1 %2")
            .arg(double(e.m_pGreyScaleColorSlider->relativeValue()))
            .arg(double(e.m_pGreyScaleIntensitySlider->relativeValue()))));
    // Restoring pushes the grey values to the shell but must not rerun post-processing.
    EXPECT_FALSE(reranOrClicked());
}

TEST_F(ProjectState, CategoryButtonsClickedOnlyWhereHidden)
{
    struct Case {
        const char *name;
        // A pointer to the Dock member holding the one button clicked (unchecked) before saving.
        QPushButton *Dock::*hidden;  // null: all categories shown when saved
        QStringList clicks;
    } cases[] = {
        {"all shown", nullptr, {}},
        {"mask hidden", &Dock::m_pFilterMaskButton, {"Mask"}},
        {"smooth hidden", &Dock::m_pFilterSmoothButton, {"Smooth"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case saves from a fresh dock and loads into another fresh dock, so only the saved
        // state decides which buttons are clicked.
        makeDock();
        if (c.hidden)
            ((*dock_).*c.hidden)->click();
        auto settings = project(c.name);
        dock_->SaveProject(settings.get(), folder("categories"));
        makeDock();
        watchClicks();
        dock_->LoadProject(settings.get(), folder("categories"));
        EXPECT_EQ(clicks_, c.clicks);
        for (const auto &[name, button] : categoryButtons())
            EXPECT_EQ(button->isChecked(), !c.clicks.contains(name)) << name.toStdString();
    }
}

TEST_F(ProjectState, ProjectWithoutKeysGivesTheResetState)
{
    Dock &d = *dock_;
    d.m_pTonemappingCollapsible->setExpanded(true);
    d.m_pGreyScaleColorSlider->setRelativeValue(0.1f);
    d.m_pGreyScaleIntensitySlider->setRelativeValue(0.9f);
    d.m_pFilmTypComboBox->setCurrentIndex(1);
    d.m_pFilmTypGrainingSlider->setRelativeValue(0.9f);
    d.m_pFilmTypIntensitySlider->setRelativeValue(0.4f);
    const int intensity = d.m_pFilmTypIntensitySlider->value();
    d.m_pTonemappingNightButton->click();
    d.m_pTonemappingEdgeProtectSlider->setRelativeValue(0.6f);
    MP_UI_SetFilmTypePost(0);
    MP_UI_SetPanoramaMode(1);
    MP_UI_SetRadiusDisplay(1);
    d.m_pLUTSize25Button->setChecked(true);
    const bool expert = d.m_pExpertModeButton->isChecked();
    d.m_pLUTComboBox->addItem(QStringLiteral("entry"));
    d.m_pLUTComboBox->setCurrentIndex(d.m_pLUTComboBox->count() - 1);
    clear();
    watchClicks();

    auto settings = project("empty");
    d.LoadProject(settings.get(), folder("empty"));
    EXPECT_FALSE(d.m_pTonemappingCollapsible->isExpanded());
    EXPECT_FALSE(d.m_pPostProcessCollapsible->isExpanded());
    // A project without keys clicks every category button except Mask, which stays checked.
    EXPECT_EQ(clicks_, (QStringList{"Enhance", "Geometry", "Exposure", "Colorize", "Smooth", "Artistic"}));
    EXPECT_TRUE(d.m_pFilterMaskButton->isChecked());
    EXPECT_FALSE(d.m_pFilterPanoramaButton->isChecked());
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    EXPECT_EQ(MP_UI_GetRadiusDisplay(), 0);
    EXPECT_FLOAT_EQ(d.m_pGreyScaleColorSlider->relativeValue(), 0.5f);
    EXPECT_FLOAT_EQ(d.m_pGreyScaleIntensitySlider->relativeValue(), 0.0f);
    EXPECT_FALSE(d.m_pGreyScaleResetButton->isEnabled());
    // Film type back to the first entry, its grain strength the graining default; intensity kept.
    EXPECT_EQ(d.m_pFilmTypComboBox->currentIndex(), 0);
    EXPECT_FALSE(d.m_pFilmTypResetButton->isEnabled());
    // Matches the 0.3 grain strength of the first film type written in SetUp, shown as 30.
    EXPECT_EQ(d.m_pFilmTypGrainingSlider->value(), 30);
    // The intensity slider is not part of the reset and keeps the value set above.
    EXPECT_EQ(d.m_pFilmTypIntensitySlider->value(), intensity);
    EXPECT_EQ(MP_UI_GetFilmTypePost(), 1);
    EXPECT_TRUE(d.m_pFilmTypPostButton->isChecked());
    EXPECT_FALSE(d.m_pFilmTypPreButton->isChecked());
    EXPECT_EQ(MP_UI_GetMultipleTMMode(), 0);
    EXPECT_TRUE(d.m_pTonemappingDaylightButton->isChecked());
    EXPECT_FALSE(d.m_pTonemappingNightButton->isChecked());
    EXPECT_FLOAT_EQ(d.m_pTonemappingEdgeProtectSlider->relativeValue(), 0.0f);
    // The expert mode button keeps its state when the project has no editing-mode keys.
    EXPECT_EQ(d.m_pExpertModeButton->isChecked(), expert);
    // The 25 size button stays checked, while the LUT list goes back to its first entry.
    EXPECT_TRUE(d.m_pLUTSize25Button->isChecked());
    EXPECT_EQ(d.m_pLUTComboBox->currentIndex(), 0);
    EXPECT_TRUE(shell_->m_RecordedCalls.contains(QStringLiteral("setFilmType 0")));
    EXPECT_FALSE(reranOrClicked());
}

TEST_F(ProjectState, EditingModeKeysAppliedWherePresent)
{
    Dock &d = *dock_;
    auto settings = project("modes");
    // Only the editing-mode keys are present, written directly because SaveProject never writes
    // them.
    settings->setValue(QStringLiteral("PostProcessingDock/SplittedModeExpertChecked"), false);
    settings->setValue(QStringLiteral("PostProcessingDock/SplittedModeFinishChecked"), true);
    d.LoadProject(settings.get(), folder("modes"));
    EXPECT_FALSE(d.m_pExpertModeButton->isChecked());
    EXPECT_TRUE(d.m_pFinishModeButton->isChecked());
    EXPECT_FALSE(d.m_pLUTGroupBox->isHidden());
}

TEST_F(ProjectState, LUTOfTheProjectOpenBeforeDoesNotSurvive)
{
    giveLUT(2, 0.25f, QStringLiteral("warm"));
    auto withLUT = project("with");
    dock_->SaveProject(withLUT.get(), folder("with"));
    // The LUT is written as lut.cube into the data folder passed to SaveProject.
    EXPECT_TRUE(QFile::exists(folder("with") + QStringLiteral("/lut.cube")));

    makeDock();
    auto without = project("without");
    dock_->SaveProject(without.get(), folder("without"));

    makeDock();
    dock_->LoadProject(withLUT.get(), folder("with"));
    ASSERT_EQ(dock_->m_iLUTSize, 2);
    EXPECT_EQ(dock_->m_sLUTTitle, QStringLiteral("warm"));
    EXPECT_FLOAT_EQ(dock_->m_fSourceLUT[23], 0.25f);
    // The image path is set by hand, so that the next load must clear it along with the rest of
    // the LUT state.
    dock_->m_sLUTImagePath = QStringLiteral("picture.jpg");

    // Loading a project saved without a LUT empties every part of the LUT state left over from the
    // previous load.
    dock_->LoadProject(without.get(), folder("without"));
    EXPECT_EQ(dock_->m_iLUTSize, 0);
    EXPECT_TRUE(dock_->m_sLUTTitle.isEmpty());
    EXPECT_TRUE(dock_->m_sLUTImagePath.isEmpty());
    EXPECT_EQ(dock_->m_fSourceLUT[0], 0.0f);
    EXPECT_FALSE(dock_->m_pLUTResetButton->isEnabled());
}

TEST_F(ProjectState, SavingWithoutALUTDropsTheSideFileOfAnEarlierSave)
{
    const QString data = folder("resaved");
    giveLUT(2, 0.5f, QStringLiteral("old"));
    auto settings = project("resaved");
    dock_->SaveProject(settings.get(), data);
    // The second save goes into the same folder after the LUT is cleared; loading afterwards must
    // not pick up the lut.cube written by the first save.
    dock_->clearLUT();
    dock_->SaveProject(settings.get(), data);

    makeDock();
    dock_->LoadProject(settings.get(), data);
    EXPECT_EQ(dock_->m_iLUTSize, 0);
}

TEST_F(ProjectState, SideFileThatCannotBeWrittenIsLogged)
{
    giveLUT(2, 0.5f, QStringLiteral("lost"));
    // The folder does not exist and is not created, so the side file cannot be written.
    const QString missing = dir_.filePath(QStringLiteral("no/such/folder"));
    auto settings = project("unwritable");
    testing::internal::CaptureStderr();
    dock_->SaveProject(settings.get(), missing);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("lut.cube could not be written"), std::string::npos) << log;
    // The logged message must name the folder that could not be written.
    EXPECT_NE(log.find(missing.toStdString()), std::string::npos) << log;
    // The keys are written all the same.
    EXPECT_TRUE(settings->contains(QStringLiteral("PostProcessingDock/m_pLUTProtectSkySlider")));
}

TEST_F(ProjectState, StructureTypeIsWrittenButNotRestored)
{
    Dock &d = *dock_;
    ASSERT_NE(d.m_pStructureTypButtons[5], nullptr);
    // Type 5 is chosen because it is not the type that loading selects.
    d.setStructureDetectionType(5);
    auto settings = project("structure");
    d.SaveProject(settings.get(), folder("structure"));
    EXPECT_EQ(settings->value(QStringLiteral("PostProcessingDock/StructureDetectionTyp")).toInt(), 5);
    // Loading ignores the saved type: button 0 is checked, and the key in the settings stays at 5.
    d.LoadProject(settings.get(), folder("structure"));
    EXPECT_TRUE(d.m_pStructureTypButtons[0]->isChecked());
    for (int t = 1; t < 11; ++t)
        EXPECT_FALSE(d.m_pStructureTypButtons[t]->isChecked()) << t;
    EXPECT_EQ(settings->value(QStringLiteral("PostProcessingDock/StructureDetectionTyp")).toInt(), 5);
}

// A participant that notes the multiple tone-mapping mode it finds and then sets its own.
struct SModeParticipant : IProject {
    SModeParticipant(int mode, std::vector<int> &seen) : m_iMode(mode), m_Seen(seen) {}
    void SaveProject(QSettings *settings, const QString &) override
    {
        // Notes 1 if the dock's ToneMapping key was already in the settings when this participant
        // saved, which shows whether the dock saved before it.
        m_Seen.push_back(settings->contains(QStringLiteral("PostProcessingDock/ToneMapping")) ? 1 : 0);
    }
    void LoadProject(QSettings *, const QString &) override
    {
        // Notes the mode left by the participant loaded just before it, and then sets its own.
        m_Seen.push_back(MP_UI_GetMultipleTMMode());
        MP_UI_SetMultipleTMMode(m_iMode);
    }
    int m_iMode;
    std::vector<int> &m_Seen;
};

TEST_F(ProjectState, ProjectPassesReachTheDockInItsRegistrationPlace)
{
    std::vector<int> seen;
    // The dock is removed first so that it is made again between the two participants; the
    // construction order before, dock, after is the order expected in both passes.
    dock_.reset();
    SModeParticipant before(2, seen);
    makeDock();
    SModeParticipant after(1, seen);

    auto settings = project("all");
    testing::internal::CaptureStderr();
    IProject::SaveAll(settings.get(), folder("all"));
    // Output on stderr during the save is captured and thrown away.
    testing::internal::GetCapturedStderr();
    // "before" saves ahead of the dock and finds no key (0); "after" saves behind it and finds the
    // key (1).
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));

    seen.clear();
    // Trace: "before" sees this 1 and sets 2, the dock then sets the mode to 0, and "after" sees
    // that 0.
    MP_UI_SetMultipleTMMode(1);
    IProject::LoadAll(settings.get(), folder("all"));
    // The dock, between the two, turned the mode "before" set back to 0.
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
}

} // namespace
