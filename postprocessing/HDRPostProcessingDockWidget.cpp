/*
 * Builds the post-processing dock, registers it as the global g_pPostProcessingDock, and logs how
 * many milliseconds each build step takes. The constructor's order matters: both catalogues fill
 * the stacked widget before the lists are filled, and the list header and filter buttons come
 * after that. Accessors read the LUT, video and film-type controls, and give fixed fallbacks when
 * a control is missing. requestUpdate and applyPostProcessing connect the dock to the current
 * CPostProcessing, either through a signal or through the shell services.
 */
#include "postprocessing/HDRPostProcessingDockWidget.h"

#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Settings.h"
#include "gui/ClickLabel.h"
#include "gui/ComboBox.h"
#include "gui/HDRSlider.h"
#include "gui/ShellServices.h"
#include "postprocessing/PostProcessing.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QMetaMethod>
#include <QtGui/QIcon>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <cstdio>
#include <cstring>

// Set in the constructor. The destructor clears it only if it still points at that dock.
HDRPostProcessingDockWidget *g_pPostProcessingDock = nullptr;

namespace {

// Prints " <ms> ms - <step>" for the step that just ended and restarts the clock.
void stepLine(QElapsedTimer &clock, const char *text)
{
    std::printf(" %lld ms - %s\n", static_cast<long long>(clock.elapsed()), text);
    std::fflush(stdout);
    clock.restart();
}

// Used by the LUT getters below. A slider that was never created gives that getter's fallback.
float relative(const HDRSlider *slider, float fallback) { return slider ? slider->relativeValue() : fallback; }

} // namespace

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    // The operator lists' icons are compiled into this library.
    Q_INIT_RESOURCE(ListIcons);
    Q_INIT_RESOURCE(StackIcons);
    // 1. Base parts and members.
    QElapsedTimer clock;
    clock.start();
    m_lstKnownKernels.clear();
    // The LUT tables and film-type records start at zero before any initializer fills them.
    std::memset(m_fSourceLUT, 0, sizeof(m_fSourceLUT));
    std::memset(m_fAdjustedLUT, 0, sizeof(m_fAdjustedLUT));
    std::memset(m_fFilmTypes, 0, sizeof(m_fFilmTypes));

    // 2. Title bar, shared values, content layout.
    m_pTitleBar = new QWidget(this);
    m_pTitleBar->setFixedWidth(DockWidth() - 10);
    // The base's spare layout has no owner; the title bar's layout takes its place.
    if (m_pInnerLayout && !m_pInnerLayout->parent())
        delete m_pInnerLayout;
    m_pInnerLayout = new QVBoxLayout(m_pTitleBar);
    m_pInnerLayout->setContentsMargins(4, 5, 4, 5);
    m_pInnerLayout->addWidget(new QLabel(title, m_pTitleBar));
    setTitleBarWidget(m_pTitleBar);
    std::memset(m_fGeometryClipboard, 0, sizeof(m_fGeometryClipboard));
    // Every structure-recover value starts at 1.0.
    for (auto &row : m_fStructureRecoverValues)
        for (float &v : row)
            v = 1.0f;
    if (m_pContentLayout) {
        m_pContentLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
        m_pContentLayout->setSpacing(5);
        m_pContentLayout->setContentsMargins(9, 11, 7, 11);
    }
    g_pPostProcessingDock = this;
    std::memset(m_fOptimizerTrends, 0, sizeof(m_fOptimizerTrends));
    // After the memset, each trend has 0.5 in slot 0 and zero everywhere else.
    for (auto &trend : m_fOptimizerTrends)
        trend[0] = 0.5f;
    stepLine(clock, "Clear Data");

    // 3.
    for (auto &trend : m_fOptimizerTrends)
        trend[1] = trend[2];
    stepLine(clock, "SetupOptimizerTrends");
    InitializeEditingMode();
    stepLine(clock, "InitializeEditingMode");
    InitializeExportArea();
    stepLine(clock, "InitializeExportArea");
    // With these left null, getVideoSplitMode returns 0, getVideoRingLength returns 1 and
    // getVideoRingFilter returns 0.
    m_pVideoSplitButton1 = nullptr;
    m_pVideoSplitButton2 = nullptr;
    m_pVideoRingLengthComboBox = nullptr;
    m_pVideoRingFilterComboBox = nullptr;
    stepLine(clock, "InitializeVideoSplitArea");
    InitializeRadarLabel();
    stepLine(clock, "InitializeRadarLabel");
    stepLine(clock, "InitializeExpertInfoArea");
    InitializeTonemappingPostprocessList(g_pShellServices);
    stepLine(clock, "InitializeTonemappingPostprocessList");
    InitializeGreyConversion();
    stepLine(clock, "InitializeGreyConversion");
    InitializeFilmtypes();
    stepLine(clock, "InitializeFilmtypes");
    InitializeMultipleTonemapping();
    stepLine(clock, "InitializeMultipleTonemapping");
    InitializeStructureDetection();
    stepLine(clock, "InitializeStructureDetection");
    InitializeOptimizerArea();
    stepLine(clock, "InitializeOptimizerArea");
    InitializeColorTones();
    stepLine(clock, "InitializeColorTones");
    InitializeLUTArea();
    stepLine(clock, "InitializeLUTArea");
    InitializeStencilPainter();
    stepLine(clock, "InitializeStencilPainter");
    InitializeWebAnimArea();
    stepLine(clock, "InitializeWebAnimArea");
    InitializeFilterStack(g_pShellServices);
    stepLine(clock, "InitializeFilterStack");
    // The main catalogue is added before the add-ons, so its kernels take precedence.
    // AddEffectsToListWidgets runs only after both, once every group is complete.
    AddMainEffects();
    stepLine(clock, "AddEffectsToStackedWidget");
    AddAddonEffects();
    stepLine(clock, "Addons AddEffectsToStackedWidget");
    AddEffectsToListWidgets();
    stepLine(clock, "AddEffectsToListWidgets");
    stepLine(clock, "RecalcExpertInfoArea");
    updateListHeader();
    stepLine(clock, "updateListHeader");
    updateFilterTMList();
    // The time spent in updateFilterTMList is discarded and never logged.
    clock.restart();
    SetDynamicStyleSheets();
    stepLine(clock, "SetDynamicStyleSheets");
    ResetAllFilterButtons();
    stepLine(clock, "ResetAllFilterButtons");
    SetupDockWidgetByMode();
    stepLine(clock, "SetupDockWidgetByMode");
}

// Items placed in a list widget belong to that list. Only items that never reached a list are
// deleted here.
HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget()
{
    // Items that never reached a list are the dock's own.
    for (QListWidgetItem *item : std::as_const(m_vecCatalogueItems))
        if (!item->listWidget())
            delete item;
    m_vecCatalogueItems.clear();
    // The filter buttons' row stands in no widget.
    delete m_pFilterButtonLayout;
    m_pFilterButtonLayout = nullptr;
    if (g_pPostProcessingDock == this)
        g_pPostProcessingDock = nullptr;
}

QString HDRPostProcessingDockWidget::getInfoText()
{
    // The text is rebuilt and cached each time this is called.
    m_strInfoText = tr("HDRPostProcessingDockWidget tavrel VERSION_PRO") + QStringLiteral("</br>");
    return m_strInfoText;
}

bool HDRPostProcessingDockWidget::isKnownKernel(const QString &kernel) const
{
    // The comparison ignores case, like the duplicate check in AddEffectsToStackedWidget.
    return m_lstKnownKernels.contains(kernel, Qt::CaseInsensitive);
}

QString HDRPostProcessingDockWidget::catalogueKernel(const QString &kernel) const
{
    // Returns the kernel spelled as the catalogue first recorded it, or an empty string when it is
    // unknown.
    for (const QString &known : m_lstKnownKernels)
        if (known.compare(kernel, Qt::CaseInsensitive) == 0)
            return known;
    return QString();
}

void HDRPostProcessingDockWidget::requestUpdate(bool bChanged, bool bAreaChanged)
{
    // Without a current post-processing, nothing is flagged and nobody is notified.
    if (!m_pCurrentPostProcessing)
        return;
    if (bChanged)
        m_pCurrentPostProcessing->m_bChanged = true;
    if (bAreaChanged)
        m_pCurrentPostProcessing->m_bAreaChanged = true;
    // The main window hears the signal when it connected it; otherwise it is called directly.
    if (isSignalConnected(QMetaMethod::fromSignal(&HDRPostProcessingDockWidget::updateCurrentPostProcessing)))
        emit updateCurrentPostProcessing();
    else if (g_pShellServices)
        g_pShellServices->updateCurrentPostProcessing();
}

void HDRPostProcessingDockWidget::applyPostProcessing(CPostProcessing *preset)
{
    // A null preset leaves the current post-processing and the title unchanged.
    if (!preset)
        return;
    m_strTitle = preset->GetDisplayText();
    setHighlighted(false);
    m_pCurrentPostProcessing = preset;
    // The dock's grey-scale and film-type settings are written into the preset before
    // fillStackFromPreset reads it back. The grey-scale values are written only when both sliders
    // exist.
    if (m_pGreyScaleColorSlider && m_pGreyScaleIntensitySlider) {
        preset->SetGreyScaleColor(m_pGreyScaleColorSlider->relativeValue());
        preset->SetGreyScaleSaturation(m_pGreyScaleIntensitySlider->relativeValue());
    }
    if (m_pFilmTypComboBox)
        preset->SetFilmType(m_pFilmTypComboBox->currentData(Qt::UserRole).toInt());
    fillStackFromPreset();
}

void HDRPostProcessingDockWidget::SetDynamicStyleSheets()
{
    setLUTStyleSheets();
    setExportStyleSheets();
}

void HDRPostProcessingDockWidget::setLUTStyleSheets()
{
    // The colour is read as 0xRRGGBB. Each shade mixes it with a constant. For a black background,
    // Ra = 38, Ga = 50, Ba = 38 and Rb = 88, Gb = 114, Bb = 88.
    const int colour = MP_UI_GetBackgroundColor();
    const int R = (colour >> 16) & 0xFF;
    const int G = (colour >> 8) & 0xFF;
    const int B = colour & 0xFF;
    const int Ra = (65 * R + 3885) / 100;
    const int Ga = (65 * (G + 77)) / 100;
    const int Ba = (65 * B + 3885) / 100;
    const int Rb = (20 * R + 8880) / 100;
    const int Gb = (20 * G + 11440) / 100;
    const int Bb = (20 * B + 8880) / 100;
    IShellServices *shell = g_pShellServices;
    if (!shell)
        return;
    for (QPushButton *button : {m_pLUTType1Button, m_pLUTType2Button})
        shell->colorButtonStyleSheet(button, 111, 143, 111, Rb, Gb, Bb, 122, 157, 122, Ra, Ga, Ba);
    // These buttons get the same colours as the type buttons, with the argument groups in swapped
    // positions.
    for (QPushButton *button : {m_pLUTParameterButton, m_pLUTBalanceButton, m_pLUTProtectButton,
                                m_pLUTLoadFromImageButton})
        shell->colorButtonStyleSheet(button, Ra, Ga, Ba, 122, 157, 122, Rb, Gb, Bb, 111, 143, 111);
    if (m_pLUTImageLabel)
        m_pLUTImageLabel
            ->setStyleSheet(shell->expandStyleSheet(
                QStringLiteral("border: 2px solid rgb(%1, %2, %3);").arg(111).arg(143).arg(111), 0));
}

void HDRPostProcessingDockWidget::fillBlendModeComboBox(QComboBox *combo)
{
    // New entries are appended after any items already in the combo.
    if (!combo)
        return;
    int group = MP_LayerMethodTable[0].group;
    for (const MP_LayerMethodEntry &entry : MP_LayerMethodTable) {
        // A separator is added each time the group changes between neighbouring table entries. The
        // first entry starts its own group, so no separator comes before it. Each item carries
        // entry.id as its data.
        if (entry.group != group) {
            combo->insertSeparator(combo->count());
            group = entry.group;
        }
        combo->insertItem(combo->count(), QIcon(),
                          QCoreApplication::translate("HDRPostProcessingDockWidget", entry.textKey),
                          QVariant(entry.id));
    }
}

bool HDRPostProcessingDockWidget::isLUTActive() const
{
    return m_pLUTActiveButton && m_pLUTActiveButton->isChecked();
}

int HDRPostProcessingDockWidget::getLUTSizeChoice() const
{
    // The larger sizes are checked first, so 64 wins if several buttons are checked. When no
    // button is checked, or none exists, the result is 17.
    if (m_pLUTSize64Button && m_pLUTSize64Button->isChecked())
        return 64;
    if (m_pLUTSize32Button && m_pLUTSize32Button->isChecked())
        return 32;
    if (m_pLUTSize25Button && m_pLUTSize25Button->isChecked())
        return 25;
    return 17;
}

int HDRPostProcessingDockWidget::getLUTLayerMethod() const
{
    // Returns the selected blend mode's id from the combo data, or 0 without a combo.
    return m_pLUTLayerComboBox ? m_pLUTLayerComboBox->currentData(Qt::UserRole).toInt()
                               : 0;
}

// Without its slider, intensity falls back to 1, the brightness, contrast, saturation and balance
// values to 0.5, and the protect values to 0.
float HDRPostProcessingDockWidget::getLUTIntensity() const { return relative(m_pLUTIntensitySlider, 1.0f); }
float HDRPostProcessingDockWidget::getLUTBrightness() const { return relative(m_pLUTBrightnessSlider, 0.5f); }
float HDRPostProcessingDockWidget::getLUTContrast() const { return relative(m_pLUTContrastSlider, 0.5f); }
float HDRPostProcessingDockWidget::getLUTSaturation() const { return relative(m_pLUTSaturationSlider, 0.5f); }
float HDRPostProcessingDockWidget::getLUTBalanceShadows() const { return relative(m_pLUTBalanceShadowsSlider, 0.5f); }
float HDRPostProcessingDockWidget::getLUTBalanceLights() const { return relative(m_pLUTBalanceLightsSlider, 0.5f); }
float HDRPostProcessingDockWidget::getLUTBalanceRed() const { return relative(m_pLUTBalanceRedSlider, 0.5f); }
float HDRPostProcessingDockWidget::getLUTBalanceGreen() const { return relative(m_pLUTBalanceGreenSlider, 0.5f); }
float HDRPostProcessingDockWidget::getLUTBalanceBlue() const { return relative(m_pLUTBalanceBlueSlider, 0.5f); }
float HDRPostProcessingDockWidget::getLUTProtectLights() const { return relative(m_pLUTProtectLightsSlider, 0.0f); }
float HDRPostProcessingDockWidget::getLUTProtectShadows() const { return relative(m_pLUTProtectShadowsSlider, 0.0f); }
float HDRPostProcessingDockWidget::getLUTProtectSaturation() const
{
    return relative(m_pLUTProtectSaturationSlider, 0.0f);
}
float HDRPostProcessingDockWidget::getLUTProtectSkin() const { return relative(m_pLUTProtectSkinSlider, 0.0f); }
float HDRPostProcessingDockWidget::getLUTProtectSky() const { return relative(m_pLUTProtectSkySlider, 0.0f); }

int HDRPostProcessingDockWidget::getVideoSplitMode() const
{
    // Button 2 is checked first, so it wins when both are checked. The result is 0 when neither is
    // checked or neither exists.
    if (m_pVideoSplitButton2 && m_pVideoSplitButton2->isChecked())
        return 2;
    if (m_pVideoSplitButton1 && m_pVideoSplitButton1->isChecked())
        return 1;
    return 0;
}

int HDRPostProcessingDockWidget::getVideoRingLength() const
{
    static const int lengths[13] = {1, 2, 3, 5, 10, 20, 30, 50, 100, 200, 300, 500, 1000};
    if (!m_pVideoRingLengthComboBox)
        return 1;
    const int index = m_pVideoRingLengthComboBox->currentIndex();
    // Maps the combo index through the table, so index 4 gives 10. An index of -1, meaning no
    // selection, or any index past 12 gives 1.
    return index >= 0 && index < 13 ? lengths[index] : 1;
}

int HDRPostProcessingDockWidget::getVideoRingFilter() const
{
    // The first entry gives 1, while no selection (index -1) or no combo gives 0.
    return m_pVideoRingFilterComboBox ? m_pVideoRingFilterComboBox->currentIndex() + 1 : 0;
}

const float *HDRPostProcessingDockWidget::filmTypeRecord(int id) const
{
    // Only ids from 1 up to below both m_iFilmTypeCount and PP_FILMTYPE_MAX give a record. Record
    // 0 is never returned.
    if (id < 1 || id >= m_iFilmTypeCount || id >= PP_FILMTYPE_MAX)
        return nullptr;
    return m_fFilmTypes[id];
}
