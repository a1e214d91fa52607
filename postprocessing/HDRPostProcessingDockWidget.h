#pragma once
// The post-processing dock: the frame that builds its areas in a fixed order, the state the chain
// reads (LUT tables and settings, film types), and the request that reruns the chain. The areas
// of the catalogue, stack, film types, radar and editing modes are filled in by their own files.

#include "document/Project.h"
#include "gui/HDRDockWidget.h"

#include <QtCore/QStringList>
#include <QtCore/QVarLengthArray>

#include <initializer_list>

class CPostProcessing;
class HDRSlider;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class _QLabel;
namespace GUI {
class CComboBox;
}

constexpr int PP_LUT_MAX_SIZE = 64;
constexpr int PP_LUT_FLOATS = PP_LUT_MAX_SIZE * PP_LUT_MAX_SIZE * PP_LUT_MAX_SIZE * 3;
constexpr int PP_FILMTYPE_MAX = 512;
constexpr int PP_FILMTYPE_VALUES = 25;

class HDRPostProcessingDockWidget : public HDRDockWidget, public IProject {
    Q_OBJECT
public:
    explicit HDRPostProcessingDockWidget(const QString &title = QString(), QWidget *parent = nullptr,
                                Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRPostProcessingDockWidget() override;

    QString getInfoText() override;
    void SaveProject(QSettings *settings, const QString &folder) override;
    void LoadProject(QSettings *settings, const QString &folder) override;

    // Whether the catalogue holds the kernel key, compared without regard to case.
    bool isKnownKernel(const QString &kernel) const;

    void setUserFolder(const QString &folder) { m_strUserFolder = folder; }
    const QString &userFolder() const { return m_strUserFolder; }

    // Marks the current preset (a false argument leaves its flag alone) and reruns the chain once.
    void requestUpdate(bool bChanged, bool bAreaChanged);
    // Makes the preset the current one and copies the dock's settings into it.
    void applyPostProcessing(CPostProcessing *preset);
    CPostProcessing *currentPostProcessing() const { return m_pCurrentPostProcessing; }

    void setLUTStyleSheets();
    void SetDynamicStyleSheets();

    // Appends the layer blend modes, grouped with separators, the mode id under Qt::UserRole.
    static void fillBlendModeComboBox(QComboBox *combo);

    // What the chain reads.
    int getLUTSize() const { return m_iLUTSize; }
    float *getSourceLUT() { return m_fSourceLUT; }
    float *getAdjustedLUT() { return m_fAdjustedLUT; }
    bool isLUTActive() const;
    int getLUTSizeChoice() const;
    int getLUTLayerMethod() const;
    float getLUTIntensity() const;
    float getLUTBrightness() const;
    float getLUTContrast() const;
    float getLUTSaturation() const;
    float getLUTBalanceShadows() const;
    float getLUTBalanceLights() const;
    float getLUTBalanceRed() const;
    float getLUTBalanceGreen() const;
    float getLUTBalanceBlue() const;
    float getLUTProtectLights() const;
    float getLUTProtectShadows() const;
    float getLUTProtectSaturation() const;
    float getLUTProtectSkin() const;
    float getLUTProtectSky() const;

    int getVideoSplitMode() const;
    int getVideoRingLength() const;
    int getVideoRingFilter() const;

    // The film-type record of an id; null for 0 and for ids outside the table.
    const float *filmTypeRecord(int id) const;

    // Radar calls of the main window and the central view.
    void restoreRadarPanelState() {}
    void storeRadarPanelState() {}
    void setRadarToolTip(const QString &keyText = QString()) { m_strRadarKeyText = keyText; }
    QString m_strRadarKeyText;  // the key of the magnifier lock, shown in the radar tooltip
    void OnRadarLock() {}
    void updateRadar(float, float) {}
    void resetRadarPicture() {}
    void resetRadarState() {}

    // Kernel keys of the catalogue's built operators, in catalogue order.
    QStringList m_lstKnownKernels;

    int m_iLUTSize = 0;
    QString m_sLUTTitle;
    QString m_sLUTImagePath;
    float m_fSourceLUT[PP_LUT_FLOATS];
    float m_fAdjustedLUT[PP_LUT_FLOATS];

    float m_fFilmTypes[PP_FILMTYPE_MAX][PP_FILMTYPE_VALUES];
    int m_iFilmTypeCount = 0;
    // Film-type controls of the film-type area; null until that area is built.
    QComboBox *m_pFilmTypeComboBox = nullptr;
    HDRSlider *m_pFilmTypeIntensitySlider = nullptr;
    HDRSlider *m_pFilmTypeGrainSlider = nullptr;

    float m_fGeometryClipboard[256];
    float m_fStructureRecoverValues[11][4];
    float m_fOptimizerTrends[5][3];

    // The video split controls are never built; their accessors give the defaults.
    QPushButton *m_pVideoSplitButton1 = nullptr;
    QPushButton *m_pVideoSplitButton2 = nullptr;
    QComboBox *m_pVideoRingLengthComboBox = nullptr;
    QComboBox *m_pVideoRingFilterComboBox = nullptr;

    // LUT area.
    QGroupBox *m_pLUTGroupBox = nullptr;
    QPushButton *m_pLUTResetButton = nullptr;
    QPushButton *m_pLUTLoadFromImageButton = nullptr;
    QPushButton *m_pLUTActiveButton = nullptr;
    QPushButton *m_pLUTCreateNewButton = nullptr;
    QPushButton *m_pLUTLoadFromFileButton = nullptr;
    QPushButton *m_pLUTPrevImageButton = nullptr;
    _QLabel *m_pLUTImageLabel = nullptr;
    QPushButton *m_pLUTNextImageButton = nullptr;
    QPushButton *m_pLUTSize17Button = nullptr;
    QPushButton *m_pLUTSize25Button = nullptr;
    QPushButton *m_pLUTSize32Button = nullptr;
    QPushButton *m_pLUTSize64Button = nullptr;
    QPushButton *m_pLUTType1Button = nullptr;
    QPushButton *m_pLUTType2Button = nullptr;
    QPushButton *m_pLUTBrowserButton = nullptr;
    GUI::CComboBox *m_pLUTComboBox = nullptr;
    QPushButton *m_pLUTAddDatabaseButton = nullptr;
    QPushButton *m_pLUTDelDatabaseButton = nullptr;
    QPushButton *m_pLUTSaveButton = nullptr;
    QPushButton *m_pLUTLayerBrowserButton = nullptr;
    GUI::CComboBox *m_pLUTLayerComboBox = nullptr;
    QPushButton *m_pLUTResetParameterButton = nullptr;
    QPushButton *m_pLUTParameterButton = nullptr;
    QPushButton *m_pLUTResetBalanceButton = nullptr;
    QPushButton *m_pLUTBalanceButton = nullptr;
    QPushButton *m_pLUTResetProtectButton = nullptr;
    QPushButton *m_pLUTProtectButton = nullptr;
    HDRSlider *m_pLUTIntensitySlider = nullptr;
    HDRSlider *m_pLUTBrightnessSlider = nullptr;
    HDRSlider *m_pLUTContrastSlider = nullptr;
    HDRSlider *m_pLUTSaturationSlider = nullptr;
    HDRSlider *m_pLUTBalanceLightsSlider = nullptr;
    HDRSlider *m_pLUTBalanceShadowsSlider = nullptr;
    HDRSlider *m_pLUTBalanceRedSlider = nullptr;
    HDRSlider *m_pLUTBalanceGreenSlider = nullptr;
    HDRSlider *m_pLUTBalanceBlueSlider = nullptr;
    HDRSlider *m_pLUTProtectLightsSlider = nullptr;
    HDRSlider *m_pLUTProtectShadowsSlider = nullptr;
    HDRSlider *m_pLUTProtectSaturationSlider = nullptr;
    HDRSlider *m_pLUTProtectSkinSlider = nullptr;
    HDRSlider *m_pLUTProtectSkySlider = nullptr;

    // LUT area: the state rule, and the return to the no-LUT state.
    void updateLUTArea();
    void clearLUT();
    // Whether a slider stands off its default by at least 0.001 of its range.
    static bool isOffDefault(const HDRSlider *slider);

signals:
    void updateCurrentPostProcessing();

public slots:
    void lutActiveButtonClicked();
    void lutLayerComboBoxChanged(int index);
    void lutIntensitySliderChanged();
    void lutBrightnessSliderChanged();
    void lutContrastSliderChanged();
    void lutSaturationSliderChanged();
    void lutBalanceSliderChanged();
    void lutProtectLightsSliderChanged();
    void lutProtectShadowsSliderChanged();
    void lutProtectSaturationSliderChanged();
    void lutProtectSkinSliderChanged();
    void lutProtectSkySliderChanged();
    void lutParameterButtonClicked();
    void lutBalanceButtonClicked();
    void lutProtectButtonClicked();
    void lutResetParameterButtonClicked();
    void lutResetBalanceButtonClicked();
    void lutResetProtectButtonClicked();
    void lutSizeButtonClicked();
    void lutTypeButtonClicked();
    // Library, files and browsers of the LUT area; their bodies come with the LUT library.
    void lutResetButtonClicked() {}
    void lutLoadFromImageButtonClicked() {}
    void lutCreateNewButtonClicked() {}
    void lutLoadFromFileButtonClicked() {}
    void lutPrevImageButtonClicked() {}
    void lutNextImageButtonClicked() {}
    void lutBrowserButtonClicked() {}
    void lutComboBoxChanged(int) {}
    void lutAddDatabaseButtonClicked() {}
    void lutDelDatabaseButtonClicked() {}
    void lutSaveButtonClicked() {}
    void lutLayerBrowserButtonClicked() {}
    void lutLoadIndexAddImage(int) {}

protected:
    // Construction steps whose areas are built by their own files.
    void InitializeEditingMode() {}
    void InitializeExportArea() {}
    void InitializeRadarLabel() {}
    void InitializeTonemappingPostprocessList() {}
    void InitializeGreyConversion() {}
    void InitializeFilmtypes() {}
    void InitializeMultipleTonemapping() {}
    void InitializeStructureDetection() {}
    void InitializeOptimizerArea() {}
    void InitializeColorTones() {}
    void InitializeLUTArea();
    void InitializeStencilPainter() {}
    void InitializeWebAnimArea() {}
    void InitializeFilterStack() {}
    // Reads a catalogue's operator kernels into the known-kernel list.
    void AddEffectsToStackedWidget(const QString &path);
    void AddAddonEffects() {}
    void AddEffectsToListWidgets() {}
    void updateListHeader() {}
    void updateFilterTMList() {}
    void ResetAllFilterButtons() {}
    void SetupDockWidgetByMode() {}

private:
    // The change sequence of the fixed areas; the state rule runs only when asked.
    void lutChangeSequence(bool applyStateRule);
    void exclusiveChoice(QPushButton *clicked, std::initializer_list<QPushButton *> group);

    QLabel *m_pLUTSpacerRow5 = nullptr;
    QLabel *m_pLUTLayerSpacer = nullptr;
    QLabel *m_pLUTLayerLabel = nullptr;
    QLabel *m_pLUTParameterSpacer = nullptr;
    QString m_strUserFolder;
    CPostProcessing *m_pCurrentPostProcessing = nullptr;
    QWidget *m_pTitleBar = nullptr;
};

// The one post-processing dock; null until it is built.
extern HDRPostProcessingDockWidget *g_pPostProcessingDock;
