// The dock's part of a project file: its keys under "PostProcessingDock/" and the source LUT in
// the side file "lut.cube" of the data folder. Film type, graining, multiple tone mapping and
// structure detection are written but come back in their reset state; loading reruns nothing.
#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/HDRCollapsible.h"
#include "gui/HDRSlider.h"
#include "gui/ShellServices.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

// Writes and reads the dock's state as QSettings values, each key built by prefixing this group,
// and keeps the source LUT as a side file in the project folder. SaveProject reads controls and
// member arrays through small helpers that accept null, so a control that was never built is saved
// as unchecked, collapsed or at a given fallback fraction. LoadProject works through numbered
// steps, pushing values into controls and into the engine through the MP_UI_ setters, and ends by
// clearing the LUT data and reading the side file. The LUT keys come from shared pointer-to-member
// tables, so save and load visit the same controls in the same order.
const QString kGroup = QStringLiteral("PostProcessingDock/");
// The record field the catalogue calls "grainstrength".
constexpr int kGrainStrengthField = 6;

// Builds the full key, so "RadarMode" becomes "PostProcessingDock/RadarMode".
QString key(const char *name) { return kGroup + QLatin1String(name); }

void putBool(QSettings *s, const char *name, bool v) { s->setValue(key(name), QVariant(v)); }
// Stored as a 32-bit integer value whatever the width of int.
void putInt(QSettings *s, const char *name, int v) { s->setValue(key(name), QVariant(qint32(v))); }
// Takes a complete key, for the structure-detection names that are formatted with arg() and
// already carry kGroup; the char overload below adds the group itself.
void putFloat(QSettings *s, const QString &k, float v) { s->setValue(k, QVariant(v)); }
void putFloat(QSettings *s, const char *name, float v) { putFloat(s, key(name), v); }

// A missing button counts as unchecked.
bool checkedState(const QAbstractButton *b) { return b && b->isChecked(); }
// A control this program does not build is written in the state it would start in.
float fraction(const HDRSlider *s, float fallback) { return s ? s->relativeValue() : fallback; }
// A missing panel counts as collapsed.
bool expanded(const HDRCollapsible *c) { return c && c->isExpanded(); }

// Table keys of the LUT area, in the order they are written and read.
struct SLUTButtonKey {
    const char *name;
    // Pointer to member, applied to this with ->*, so one table serves both SaveProject and
    // LoadProject.
    QPushButton *HDRPostProcessingDockWidget::*button;
};
struct SLUTSliderKey {
    const char *name;
    HDRSlider *HDRPostProcessingDockWidget::*slider;
};
using D = HDRPostProcessingDockWidget;
// Size and type buttons of the LUT area; each key name is the member's name.
const SLUTButtonKey kLUTSizeTypeButtons[] = {
    {"m_pLUTSize17Button", &D::m_pLUTSize17Button}, {"m_pLUTSize25Button", &D::m_pLUTSize25Button},
    {"m_pLUTSize32Button", &D::m_pLUTSize32Button}, {"m_pLUTSize64Button", &D::m_pLUTSize64Button},
    {"m_pLUTType1Button", &D::m_pLUTType1Button},   {"m_pLUTType2Button", &D::m_pLUTType2Button},
};
// The three groups: their show-values button, then their sliders.
struct SLUTGroupKeys {
    SLUTButtonKey button;
    // Five slots per group; a group with fewer sliders ends with a {nullptr, nullptr} slot, which
    // both loops skip by testing name.
    SLUTSliderKey sliders[5];
};
const SLUTGroupKeys kLUTGroups[] = {
    {{"m_pLUTParameterButton", &D::m_pLUTParameterButton},
     {{"m_pLUTIntensitySlider", &D::m_pLUTIntensitySlider},
      {"m_pLUTBrightnessSlider", &D::m_pLUTBrightnessSlider},
      {"m_pLUTContrastSlider", &D::m_pLUTContrastSlider},
      {"m_pLUTSaturationSlider", &D::m_pLUTSaturationSlider},
      {nullptr, nullptr}}},
    {{"m_pLUTBalanceButton", &D::m_pLUTBalanceButton},
     {{"m_pLUTBalanceShadowsSlider", &D::m_pLUTBalanceShadowsSlider},
      {"m_pLUTBalanceLightsSlider", &D::m_pLUTBalanceLightsSlider},
      {"m_pLUTBalanceRedSlider", &D::m_pLUTBalanceRedSlider},
      {"m_pLUTBalanceGreenSlider", &D::m_pLUTBalanceGreenSlider},
      {"m_pLUTBalanceBlueSlider", &D::m_pLUTBalanceBlueSlider}}},
    {{"m_pLUTProtectButton", &D::m_pLUTProtectButton},
     {{"m_pLUTProtectLightsSlider", &D::m_pLUTProtectLightsSlider},
      {"m_pLUTProtectShadowsSlider", &D::m_pLUTProtectShadowsSlider},
      {"m_pLUTProtectSaturationSlider", &D::m_pLUTProtectSaturationSlider},
      {"m_pLUTProtectSkinSlider", &D::m_pLUTProtectSkinSlider},
      {"m_pLUTProtectSkySlider", &D::m_pLUTProtectSkySlider}}},
};

// Index-matched to the five optimize buttons in SaveProject and to the rows of m_fOptimizerTrends.
const char *const kOptimizerChecked[5] = {"OptimizerDeNoiseChecked", "OptimizerGammaChecked",
                                          "OptimizerContrastChecked", "OptimizerColorChecked",
                                          "OptimizerSharpenChecked"};
const char *const kOptimizerTrend[5] = {"OptimizerDeNoiseTrend", "OptimizerGammaTrend", "OptimizerContrastTrend",
                                        "OptimizerColorTrend", "OptimizerSharpenTrend"};

} // namespace

// The side file sits directly in the given folder: a folder X gives X/lut.cube.
QString HDRPostProcessingDockWidget::projectLUTFilePath(const QString &folder)
{
    return folder + QStringLiteral("/lut.cube");
}

void HDRPostProcessingDockWidget::SaveProject(QSettings *settings, const QString &folder)
{
    // A null settings object writes nothing, not even the side file.
    if (!settings)
        return;
    QSettings *s = settings;
    putBool(s, "ToneMapping", expanded(m_pTonemappingCollapsible));
    putBool(s, "PostProcess", expanded(m_pPostProcessCollapsible));
    putBool(s, "Radar", expanded(m_pRadarCollapsible));
    putBool(s, "EnhanceButton", checkedState(m_pFilterEnhanceButton));
    putBool(s, "GeometryButton", checkedState(m_pFilterGeometryButton));
    putBool(s, "ExposureButton", checkedState(m_pFilterExposureButton));
    putBool(s, "ColorizeButton", checkedState(m_pFilterColorizeButton));
    putBool(s, "SmoothButton", checkedState(m_pFilterSmoothButton));
    putBool(s, "ArtisticButton", checkedState(m_pFilterArtisticButton));
    putBool(s, "MaskButton", checkedState(m_pFilterMaskButton));
    putBool(s, "PanoramaButton", checkedState(m_pFilterPanoramaButton));
    // Save and load both use this exact key spelling, so it must change on both sides together.
    putBool(s, "ParnoramaMode", checkedState(m_pPanoramaModeCheckBox));
    putBool(s, "RadiusDisplay", checkedState(m_pRadiusDisplayButton));
    // These fallbacks match the defaults LoadProject applies when the grey keys are missing.
    putFloat(s, "GreyScaleColor", fraction(m_pGreyScaleColorSlider, 0.5f));
    putFloat(s, "GreyScaleSaturation", fraction(m_pGreyScaleIntensitySlider, 0.0f));
    // Index 0 when there is no combo box.
    putInt(s, "FilmTyp", m_pFilmTypComboBox ? m_pFilmTypComboBox->currentIndex() : 0);
    putInt(s, "FilmTypPrePost", MP_UI_GetFilmTypePost());
    putFloat(s, "FilmTypIntensitySlider", fraction(m_pFilmTypIntensitySlider, 1.0f));
    putFloat(s, "FilmTypGrainingSlider", fraction(m_pFilmTypGrainingSlider, 0.0f));
    putInt(s, "TonemappingMultipleMode", MP_UI_GetMultipleTMMode());
    putFloat(s, "TonemappingEdgeProtectExponent", fraction(m_pTonemappingEdgeProtectSlider, 0.0f));

    // The last checked structure button wins; with none checked the type is 0.
    int structureType = 0;
    for (int t = 0; t < int(std::size(m_pStructureTypButtons)); ++t)
        if (checkedState(m_pStructureTypButtons[t]))
            structureType = t;
    putInt(s, "StructureDetectionTyp", structureType);
    putFloat(s, "StructureDetectionValueSmooth", fraction(m_pStructureSmoothSlider, 0.25f));
    // Always four keys, Value1 to Value4; a slot past the end of m_pStructureSliders is written as
    // 1.0.
    for (int k = 0; k < 4; ++k)
        putFloat(s, kGroup + QStringLiteral("StructureDetectionValue%1").arg(k + 1),
                 fraction(k < int(std::size(m_pStructureSliders)) ? m_pStructureSliders[k] : nullptr, 1.0f));
    // 11 × 4 keys, e.g. t = 3, k = 0 gives
    // "PostProcessingDock/StructureDetectionRecoverTyp3/Value1".
    for (int t = 0; t < 11; ++t)
        for (int k = 0; k < 4; ++k)
            putFloat(s, kGroup + QStringLiteral("StructureDetectionRecoverTyp%1/Value%2").arg(t).arg(k + 1),
                     m_fStructureRecoverValues[t][k]);

    putFloat(s, "m_pOptimizeOpacitySlider", fraction(m_pOptimizeOpacitySlider, 1.0f));
    const QPushButton *optimizeButtons[5] = {m_pOptimizeDenoiseButton, m_pOptimizeGammaButton,
                                             m_pOptimizeContrastButton, m_pOptimizeColorButton,
                                             m_pOptimizeSharpenButton};
    for (int i = 0; i < 5; ++i)
        putBool(s, kOptimizerChecked[i], checkedState(optimizeButtons[i]));
    // A trend record holds the optimal position, the trend and the stored trend.
    for (int i = 0; i < 5; ++i)
        putFloat(s, kOptimizerTrend[i], m_fOptimizerTrends[i][1]);

    // ActualX/Y is the position the radar picture shows, LastX/Y the last pointer position it was
    // given.
    putFloat(s, "RadarActualX", m_fRadarActualX);
    putFloat(s, "RadarActualY", m_fRadarActualY);
    putInt(s, "RadarMode", m_iRadarMode);
    putFloat(s, "RadarLastX", m_fRadarLastX);
    putFloat(s, "RadarLastY", m_fRadarLastY);
    putBool(s, "RadarLocked", m_bRadarLocked);

    // LUT area in table order: active button, layer, size and type buttons, then each group's
    // button followed by its sliders.
    putBool(s, "m_pLUTActiveButton", checkedState(m_pLUTActiveButton));
    putInt(s, "m_pLUTLayerComboBox", m_pLUTLayerComboBox ? m_pLUTLayerComboBox->currentIndex() : 0);
    for (const SLUTButtonKey &b : kLUTSizeTypeButtons)
        putBool(s, b.name, checkedState(this->*b.button));
    for (const SLUTGroupKeys &g : kLUTGroups) {
        putBool(s, g.button.name, checkedState(this->*g.button.button));
        for (const SLUTSliderKey &k : g.sliders)
            if (k.name)
                putFloat(s, k.name, fraction(this->*k.slider, 0.0f));
    }

    // The side file. Without a LUT there is nothing to write, and a file left from an earlier
    // save of this project would bring back a LUT it no longer has: it goes.
    const QString path = projectLUTFilePath(folder);
    // An m_iLUTSize of 0 means no LUT is held.
    if (m_iLUTSize == 0) {
        // Failures only print to stderr; the keys above are already written and SaveProject
        // returns nothing to report them.
        if (QFile::exists(path) && !QFile::remove(path))
            std::fprintf(stderr, "lut.cube could not be removed: %s\n", qPrintable(path));
    } else if (!writeLUTFile(path, m_fSourceLUT)) {
        std::fprintf(stderr, "lut.cube could not be written: %s\n", qPrintable(path));
    }
}

// Expects the dock in its start state, since several steps use click(), which toggles the button
// and runs its connected handlers, instead of setting a state.
void HDRPostProcessingDockWidget::LoadProject(QSettings *settings, const QString &folder)
{
    if (!settings)
        return;
    QSettings *s = settings;
    // Both lambdas build the prefixed key; boolOf yields false for a missing key.
    auto has = [s](const char *name) { return s->contains(key(name)); };
    auto boolOf = [s](const char *name) { return s->value(key(name)).toBool(); };

    // 1. Catalogue panels.
    if (m_pTonemappingCollapsible)
        m_pTonemappingCollapsible->setExpanded(boolOf("ToneMapping"));
    if (m_pPostProcessCollapsible)
        m_pPostProcessCollapsible->setExpanded(boolOf("PostProcess"));

    // 2. Category filters: the dock starts with all of them shown, a click hides one.
    const std::pair<const char *, QPushButton *> categories[] = {
        {"EnhanceButton", m_pFilterEnhanceButton}, {"GeometryButton", m_pFilterGeometryButton},
        {"ExposureButton", m_pFilterExposureButton}, {"ColorizeButton", m_pFilterColorizeButton},
        {"SmoothButton", m_pFilterSmoothButton},     {"ArtisticButton", m_pFilterArtisticButton}};
    // A missing key reads as false, so that filter is clicked and hidden.
    for (const auto &[name, button] : categories)
        if (button && !boolOf(name))
            button->click();
    // The mask filter is clicked only when its key exists, so a project without the key keeps it
    // shown.
    if (m_pFilterMaskButton && has("MaskButton") && !boolOf("MaskButton"))
        m_pFilterMaskButton->click();

    // 3. Panorama filter.
    if (m_pFilterPanoramaButton) {
        // Unchecked first, so that a saved true is applied by a click that both checks the button
        // and runs its handler.
        m_pFilterPanoramaButton->setChecked(false);
        if (boolOf("PanoramaButton"))
            m_pFilterPanoramaButton->click();
    }

    // 4. Panorama mode and radius display.
    if (m_pPanoramaModeCheckBox) {
        m_pPanoramaModeCheckBox->setChecked(false);
        if (boolOf("ParnoramaMode"))
            m_pPanoramaModeCheckBox->setChecked(true);
    }
    // The engine gets the checkbox state, 0 when there is no checkbox.
    MP_UI_SetPanoramaMode(checkedState(m_pPanoramaModeCheckBox) ? 1 : 0);
    if (m_pRadiusDisplayButton) {
        m_pRadiusDisplayButton->setChecked(false);
        if (boolOf("RadiusDisplay"))
            m_pRadiusDisplayButton->setChecked(true);
    }
    MP_UI_SetRadiusDisplay(checkedState(m_pRadiusDisplayButton) ? 1 : 0);

    // 5. Grey conversion.
    if (m_pGreyScaleColorSlider && m_pGreyScaleIntensitySlider) {
        // Blocked so the sliders' own change handlers do not run; the reset button and the presets
        // dock are updated explicitly below.
        const QSignalBlocker b1(m_pGreyScaleColorSlider), b2(m_pGreyScaleIntensitySlider);
        // One missing key sends both sliders to their defaults, 0.5 and 0.0.
        const bool both = has("GreyScaleColor") && has("GreyScaleSaturation");
        m_pGreyScaleColorSlider->setRelativeValue(both ? s->value(key("GreyScaleColor")).toFloat() : 0.5f);
        m_pGreyScaleIntensitySlider->setRelativeValue(both ? s->value(key("GreyScaleSaturation")).toFloat() : 0.0f);
        updateGreyScaleResetButton();
        if (g_pShellServices && g_pShellServices->m_pPresetsDock)
            g_pShellServices->m_pPresetsDock->setGreyScale(m_pGreyScaleColorSlider->relativeValue(),
                                                           m_pGreyScaleIntensitySlider->relativeValue());
    }

    // 6. Film type: back to the first entry.
    if (m_pFilmTypComboBox) {
        int id = 0;
        {
            const QSignalBlocker blocker(m_pFilmTypComboBox);
            m_pFilmTypComboBox->setCurrentIndex(0);
            // The id behind entry 0; the reset button is enabled only when that id is not 0.
            id = currentFilmTypeId();
            if (g_pShellServices && g_pShellServices->m_pPresetsDock)
                g_pShellServices->m_pPresetsDock->setFilmType(id);
            if (m_pFilmTypResetButton)
                m_pFilmTypResetButton->setEnabled(id != 0);
        }
        if (m_pFilmTypGrainingSlider) {
            // Default grain from field 6 of that film type's record, or 0 for an id outside the
            // table such as -1.
            const float grain = id >= 0 && id < m_iFilmTypeCount ? m_fFilmTypes[id][kGrainStrengthField] : 0.0f;
            // Graining goes back to the film type's own default, not to the saved fraction.
            m_pFilmTypGrainingSlider->setRelativeDefaultValue(grain);
            m_pFilmTypGrainingSlider->resetToDefault();
        }
    }

    // 7. Multiple tone mapping off.
    MP_UI_SetMultipleTMMode(0);
    if (m_pTonemappingEdgeProtectSlider)
        m_pTonemappingEdgeProtectSlider->resetToDefault();
    // The buttons follow the engine mode just set, so Daylight ends up checked; edge protect then
    // reaches the engine from the slider's reset value.
    updateTonemappingMultipleButtons();
    MP_UI_SetTMEdgeProtect(fraction(m_pTonemappingEdgeProtectSlider, 0.0f));

    // 8. Film position.
    const int position = has("FilmTypPrePost") ? s->value(key("FilmTypPrePost")).toInt() : 1;
    MP_UI_SetFilmTypePost(position);
    if (m_pFilmTypPreButton && m_pFilmTypPostButton) {
        const QSignalBlocker b1(m_pFilmTypPreButton), b2(m_pFilmTypPostButton);
        m_pFilmTypPreButton->setChecked(position == 0);
        m_pFilmTypPostButton->setChecked(position != 0);
    }

    // 9. Structure detection reset.
    setStructureDetectionType(0);
    // Smooth 0.25 and the four values 1.0, the same fallbacks SaveProject uses.
    setStructureDetectionValues(0.25f, 1.0f, 1.0f, 1.0f, 1.0f);

    // 10. Editing mode.
    if (m_pExpertModeButton && has("SplittedModeExpertChecked"))
        m_pExpertModeButton->setChecked(boolOf("SplittedModeExpertChecked"));
    // SaveProject writes neither mode key, so these buttons change only for files that hold them.
    if (m_pFinishModeButton && has("SplittedModeFinishChecked"))
        m_pFinishModeButton->setChecked(boolOf("SplittedModeFinishChecked"));
    // Lays the dock out for the mode buttons just set, before the LUT area is filled.
    SetupDockWidgetByMode();

    // 11. LUT area.
    if (m_pLUTActiveButton && has("m_pLUTActiveButton"))
        m_pLUTActiveButton->setChecked(boolOf("m_pLUTActiveButton"));
    // Back to entry 0 with signals blocked, so its change handler does not run.
    if (m_pLUTComboBox) {
        const QSignalBlocker blocker(m_pLUTComboBox);
        m_pLUTComboBox->setCurrentIndex(0);
    }
    if (m_pLUTLayerComboBox && has("m_pLUTLayerComboBox")) {
        const QSignalBlocker blocker(m_pLUTLayerComboBox);
        m_pLUTLayerComboBox->setCurrentIndex(s->value(key("m_pLUTLayerComboBox")).toInt());
    }
    // Each control keeps its current state when its key is missing.
    for (const SLUTButtonKey &b : kLUTSizeTypeButtons)
        if (QPushButton *button = this->*b.button; button && has(b.name))
            button->setChecked(boolOf(b.name));
    for (const SLUTGroupKeys &g : kLUTGroups) {
        if (QPushButton *button = this->*g.button.button; button && has(g.button.name))
            button->setChecked(boolOf(g.button.name));
        for (const SLUTSliderKey &k : g.sliders)
            if (k.name && this->*k.slider && has(k.name))
                (this->*k.slider)->setRelativeValue(s->value(key(k.name)).toFloat());
    }

    // 12. The side file. The LUT data of the project open before must not survive into this
    // one: a missing or rejected file leaves no LUT. The area's controls keep their keys.
    m_iLUTSize = 0;
    // Title and image path are cleared along with the data, so the area shows no LUT if the read
    // fails.
    m_sLUTTitle.clear();
    m_sLUTImagePath.clear();
    // The adjusted table is zeroed too, so nothing of the previous LUT remains in either.
    std::memset(m_fSourceLUT, 0, sizeof(m_fSourceLUT));
    std::memset(m_fAdjustedLUT, 0, sizeof(m_fAdjustedLUT));
    readLUTFile(projectLUTFilePath(folder), m_fSourceLUT, false);
    // Refreshes the area from whatever LUT state the read left.
    updateLUTArea();
}
