#pragma once
// The post-processing dock: the frame that builds its areas in a fixed order, the state the chain
// reads (LUT tables and settings, film types), and the request that reruns the chain. The areas
// of the catalogue, stack, film types, radar and editing modes are filled in by their own files.

#include "document/Project.h"
#include "gui/HDRDockWidget.h"
#include "postprocessing/PPTypes.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSize>
#include <QtCore/QStringList>
#include <QtCore/QVarLengthArray>
#include <QtCore/QVector>
#include <QtXml/QDomDocument>

#include <functional>
#include <initializer_list>

class CPostProcessing;
class HDRCollapsible;
class HDRPositionPicker;
class HDRPostProcessListWidget;
class HDRSlider;
class HDRTonemappingListWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class _QLabel;
class _QListWidget;
// The radar picture: a label that reports a press as clicked().
using _QRadarLabel = _QLabel;
namespace GUI {
class CComboBox;
class CDoubleSpinBox;
class CLineEdit;
}

// The controls of one operator page, entry i of a list belonging to the i-th catalogue element
// of that kind; the geometry button lists hold null for a geometry element that is not shown.
struct SPPPageControls {
    QList<GUI::CComboBox *> layerCombos;
    QList<GUI::CDoubleSpinBox *> opacitySpinBoxes;
    QList<HDRSlider *> sliders;
    QList<QPushButton *> textureButtons;
    QList<HDRPositionPicker *> positionPickers;
    QList<HDRPositionPicker *> linePickers;
    QList<HDRPositionPicker *> colorPickers;
    QList<HDRPositionPicker *> splinePickers;
    QList<HDRPositionPicker *> geometryPickers;
    QList<QPushButton *> geometryEditButtons;
    QList<QPushButton *> geometryCopyButtons;
    QList<QPushButton *> geometryPasteButtons;
    QList<QPushButton *> geometryDeleteButtons;
};

// One run of a variant browser. The run selects each candidate in turn (select returns false for
// one that is no variant, such as a separator), renders it and shows the renderings; apply then
// gets the chosen candidate, or -1 to bring back the setting from before the run.
struct SPPVariantRun {
    int candidates = 0;
    int reference = -1;  // the candidate of the current setting, the browser's marked variant
    std::function<bool(int)> select;
    std::function<QString(int)> caption;
    std::function<void(int)> apply;
};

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
    // The catalogue's own spelling of a known kernel key (any case), empty for an unknown one.
    QString catalogueKernel(const QString &kernel) const;

    void setUserFolder(const QString &folder) { m_strUserFolder = folder; }
    const QString &userFolder() const { return m_strUserFolder; }

    // Marks the current preset (a false argument leaves its flag alone) and reruns the chain once.
    void requestUpdate(bool bChanged, bool bAreaChanged);
    // Makes the preset the current one and copies the dock's settings into it.
    void applyPostProcessing(CPostProcessing *preset);
    CPostProcessing *currentPostProcessing() const { return m_pCurrentPostProcessing; }
    // The preset is going away: the dock no longer points to it.
    void forgetPostProcessing(CPostProcessing *preset)
    {
        if (m_pCurrentPostProcessing == preset)
            m_pCurrentPostProcessing = nullptr;
    }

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
    void restoreRadarPanelState();
    void storeRadarPanelState();
    void setRadarToolTip(const QString &keyText = QString());
    QString m_strRadarKeyText;  // the key of the magnifier lock, shown in the radar tooltip
    void OnRadarLock();
    void updateRadar(float x, float y);
    void resetRadarPicture();
    void resetRadarState();
    // One click on the select-all category button: the dock's reset button.
    void resetFilterToAll();

    // Kernel keys of the catalogue's built operators, in catalogue order.
    QStringList m_lstKnownKernels;

    // ---- Operator stack editing: rows parallel to the current preset's operators ----
    // Appends a checked copy of the catalogue item; with select the new row's page is shown.
    QListWidgetItem *addOperator(QListWidgetItem *item, bool select);
    QListWidgetItem *addOperator(QListWidgetItem *item) { return addOperator(item, true); }
    // Empties list and preset from the last row to the first, then reruns the chain.
    void removeAllStackRows();
    // Icon, state text and tooltip of every row from its operator's layer-effect code.
    void refreshStackItemLooks();
    void setStackItemLook(QListWidgetItem *item, int code);
    // The look table: the row icon's theme name (empty for a code outside the table) and the
    // untranslated state text.
    static QString stackItemIconName(int code);
    static const char *stackItemStateText(int code);
    // The active-flag list from the rows' check states.
    void rebuildStackRowFlags();
    // One checked row per operator of the current preset, the inactive ones unchecked; the
    // pickers adapt to the picture and row 0 is selected.
    void fillStackFromPreset();
    // The active state of each row last seen; a check-state change recomputes only against it.
    QVarLengthArray<bool, 256> m_StackRowFlags;

    // ---- Operator catalogue: one catalogue index for items, entries, pages and page records ----
    // The main catalogue's file; tests point it at their own catalogues before building a dock.
    static QString s_strCataloguePath;
    // Builds every operator of one catalogue document and prints its timing log.
    void AddEffectsToStackedWidget(QDomDocument document);
    // Fills the two catalogue lists from the type groups; once, after every document.
    void AddEffectsToListWidgets();
    // Catalogue index of the first item carrying the operator id; 0 when none does.
    int catalogueIndexOf(quint32 id) const;
    QVector<QListWidgetItem *> m_vecCatalogueItems;
    QVector<SPPOperator> m_vecCatalogueEntries;
    // The operator pages are framed with the catalogue and filled with their controls when first
    // shown or first asked for; every reader of a page or its record goes through these.
    int pageCount() const { return int(m_vecPageControls.size()); }
    SPPPageControls &pageControls(int index);
    QGroupBox *operatorPage(int index);
    bool isPageBuilt(int index) const;
    void buildAllPages();
    // Drops the pages from index count on, with their records (catalogue tools that add and take
    // back trial documents).
    void truncatePages(int count);
    // Distinct "type" texts of built operators in first-seen order, and their items in build order.
    QStringList m_lstTypeNames;
    QHash<QString, QList<QListWidgetItem *>> m_TypeGroups;
    QStackedWidget *m_pFilterStackedWidget = nullptr;

    // ---- Operator lists and filters ----
    HDRCollapsible *m_pTonemappingCollapsible = nullptr;
    HDRCollapsible *m_pPostProcessCollapsible = nullptr;
    HDRTonemappingListWidget *m_pTonemappingListWidget = nullptr;
    HDRPostProcessListWidget *m_pPostProcessListWidget = nullptr;
    QGroupBox *m_pChoosenGroupBox = nullptr;
    _QListWidget *m_pChoosenListWidget = nullptr;
    QHBoxLayout *m_pFilterButtonLayout = nullptr;
    QPushButton *m_pFilterAllButton = nullptr;
    QPushButton *m_pFilterMaskButton = nullptr;
    QPushButton *m_pFilterEnhanceButton = nullptr;
    QPushButton *m_pFilterGeometryButton = nullptr;
    QPushButton *m_pFilterExposureButton = nullptr;
    QPushButton *m_pFilterColorizeButton = nullptr;
    QPushButton *m_pFilterSmoothButton = nullptr;
    QPushButton *m_pFilterArtisticButton = nullptr;
    QPushButton *m_pFilterPanoramaButton = nullptr;
    QPushButton *m_pFilterNoneButton = nullptr;
    GUI::CLineEdit *m_pFilterSearchLineEdit = nullptr;
    QPushButton *m_pChoosenAllActiveButton = nullptr;
    QPushButton *m_pChoosenUpToThisButton = nullptr;
    QPushButton *m_pChoosenOnlyThisButton = nullptr;
    QPushButton *m_pChoosenAllInactiveButton = nullptr;
    QCheckBox *m_pPanoramaModeCheckBox = nullptr;
    QPushButton *m_pRadiusDisplayButton = nullptr;
    int m_iMaxVisibleStackRows = 30;
    // Panel and group titles with their counts, and the stack list's height.
    void updateListHeader();

    int m_iLUTSize = 0;
    QString m_sLUTTitle;
    QString m_sLUTImagePath;
    float m_fSourceLUT[PP_LUT_FLOATS];
    float m_fAdjustedLUT[PP_LUT_FLOATS];

    float m_fFilmTypes[PP_FILMTYPE_MAX][PP_FILMTYPE_VALUES];
    int m_iFilmTypeCount = 0;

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

    // LUT files: the ".cube" writer (N and title of the dock) and the two-pass reader, which
    // changes the LUT state only when the whole file was accepted.
    bool writeLUTFile(const QString &path, const float *table);
    bool readLUTFile(const QString &path, float *table, bool showMessages);

    // LUT library: the folder of named ".cube" files behind m_pLUTComboBox. Each library entry
    // keeps its real file name as item data, so captions that collide or differ in case still
    // load and delete their own file.
    static QString lutLibraryFolder();
    void fillLUTComboBox();
    QString lutLibraryFilePath(int index) const;
    void selectLUTComboEntry(const QString &name);
    // Empty when name is usable as a library file name, else the reason it is refused.
    static QString lutLibraryNameProblem(const QString &name);
    // The closing steps of the LUT operations: state rule, chain rerun, preset preview.
    void lutClosingSteps();
    // The adjusted LUT from the source LUT with the area's fourteen values.
    void deriveAdjustedLUT();

    // LUT from a picture: an empty path asks for one; clearFirst starts from no LUT.
    void makeLUTFromImage(const QString &path, bool clearFirst);
    // The size the picture label shows a picture of width x height at on a screen that wide.
    static QSize lutImageDisplaySize(int width, int height, int screenWidth);

    // Variant browsers: every candidate rendered on the current image and offered side by side.
    // Returns the chosen candidate, -1 when none was chosen, -2 when the choice was made void.
    int browseVariants(const SPPVariantRun &run);
    // The pictures of a folder the LUT image browser steps through, in its order.
    static QStringList lutImageFolderListing(const QString &folder);

    // ---- Multiple tone mapping (light effect) and radar ----
public:
    // Checks the light-effect button of the engine's multiple tone-mapping mode; no signal, no rerun.
    void updateTonemappingMultipleButtons();
    // The radar picture's size on the current screen: (s + 230) x ((3 s + 690) / 4).
    static QSize radarSize();
    QGroupBox *m_pTonemappingMultipleGroupBox = nullptr;
    QPushButton *m_pTonemappingDaylightButton = nullptr;
    QPushButton *m_pTonemappingDuskButton = nullptr;
    QPushButton *m_pTonemappingNightButton = nullptr;
    HDRSlider *m_pTonemappingEdgeProtectSlider = nullptr;
    HDRCollapsible *m_pRadarCollapsible = nullptr;
    QPushButton *m_pRadarWindowButton = nullptr;
    _QRadarLabel *m_pRadarLabel = nullptr;
    int m_iRadarMode = 0;  // 0 split view, 1 side by side
    float m_fRadarActualX = 0.5f;
    float m_fRadarActualY = 0.5f;
    bool m_bRadarLocked = false;
    float m_fRadarLastX = 0.5f;
    float m_fRadarLastY = 0.5f;
public slots:
    void tonemappingMultipleButtonClicked();
    void tonemappingEdgeProtectSliderClicked();
    void RadarLabelClicked();
    void radarTypIndexChanged();
    void RadarWindowButtonClicked();
public:
    // ---- end of multiple tone mapping and radar ----

signals:
    void updateCurrentPostProcessing();

public slots:
    // Category filter and search over the post-processing list.
    void updateFilterList();
    void filterButtonClicked();
    void updateFilterTMList();
    void removeFilterButtonMargins();
    // The hovered item's operator description becomes its list's tooltip.
    void listItemEntered(QListWidgetItem *item);
    // Stack editing: the stack's composition comes from the applied preset, so adding, copying
    // and removing single rows change nothing.
    QListWidgetItem *addNewOperator(QListWidgetItem *) { return nullptr; }
    QListWidgetItem *copyOperator(QListWidgetItem *) { return nullptr; }
    void removeOperator(QListWidgetItem *) {}
    void removeAllOperators();
    void resetOperator(QListWidgetItem *item);
    void operatorItemChanged(QListWidgetItem *item);
    void operatorOrderChanged();
    void choosenFilterButtonClicked();
    void opactiySpinBoxValueChanged();
    void panoramaModeClicked();
    void radiusDisplayClicked();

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
    void lutResetButtonClicked();
    void lutLoadFromImageButtonClicked();
    void lutCreateNewButtonClicked();
    void lutLoadFromFileButtonClicked();
    void lutPrevImageButtonClicked();
    void lutNextImageButtonClicked();
    void lutBrowserButtonClicked();
    void lutComboBoxChanged(int index);
    void lutAddDatabaseButtonClicked();
    void lutDelDatabaseButtonClicked();
    void lutSaveButtonClicked();
    void lutLayerBrowserButtonClicked();
    void lutLoadIndexAddImage(int step);

    // ---- Operator parameter pages: loading a stack row into its page, storing every edit ----
public slots:
    void selectOperator(int row);
    void parameterValueChanged();
    void geometryButtonPressed();
    void textureButtonPressed();
    void layermodeTypBrowserButtonClicked();
    // The real-time preview: sweeps the slider of the sending texture button through its range.
    void sliderButtonPressed();
public:
    // The stored row of control index i of a kind in the grouped row order; -1 when the operator
    // has no such row.
    static int groupedRow(const SPPPageControls &record, EPPParameterType kind, int index);
    // Whether stack row r is checked and a current preset exists.
    bool isActiveStackRow(int row) const;
    // ---- end of operator parameter pages ----

    // ---- Operator page builder ----
    // Builds the controls of one catalogue element of kind k (PPElementKindNames order) onto the page.
    void addPageElement(int kind, const QDomElement &element, QGroupBox *page, QVBoxLayout *layout,
                        SPPPageControls &record);
    // True when no element of the operator gives its page a control to show.
    static bool needsNoParameterLabel(const QDomElement &operatorElement);
    void addNoParameterLabel(QGroupBox *page, QVBoxLayout *layout);
    // ---- end of operator page builder ----

    // ---- Editing mode, export, web animation and stencil areas ----
    // Shows the finishing page (LUT area) or the expert page (stack and its pages) by the mode
    // buttons; the other fixed areas stay hidden in both.
    void SetupDockWidgetByMode();
    // The send-to button of the named host and, for the mode "FILTER", the cancel button.
    void setImportApplication(const QString &application, const QString &mode);
    void setExportStyleSheets();
    // The JPEG quality of a relative slider position: trunc(clamp(f x 90 + 10, 1, 100)).
    static int webAnimQuality(float relative);
    // The information dock's text while the dock is highlighted.
    QString m_strInfoText;
    QPushButton *m_pFinishModeButton = nullptr;
    QPushButton *m_pExpertModeButton = nullptr;
    QPushButton *m_pExportLRButton = nullptr;
    QPushButton *m_pExportPSButton = nullptr;
    QPushButton *m_pExportPSEButton = nullptr;
    QPushButton *m_pExportCancelButton = nullptr;
    QGroupBox *m_pWebAnimGroupBox = nullptr;
    GUI::CLineEdit *m_pWebAnimTitleEdit = nullptr;
    GUI::CLineEdit *m_pWebAnimAuthorEdit = nullptr;
    HDRSlider *m_pWebAnimQualitySlider = nullptr;
    QPushButton *m_pWebAnimSaveButton = nullptr;
    QGroupBox *m_pStencilGroupBox = nullptr;
    QPushButton *m_pStencilOpenButton = nullptr;
    QPushButton *m_pStencilActiveButton = nullptr;
    QWidget *m_pStencilSecondControl = nullptr;  // never built
    // Information buttons of the RAW module, the selective painter and the stencil painter; never built.
    QPushButton *m_pRAWInfoButton = nullptr;
    QPushButton *m_pSelectivePainterInfoButton = nullptr;
    QPushButton *m_pStencilPainterInfoButton = nullptr;
public slots:
    void modeButtonClicked();
    void finishModeButtonClicked();
    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    void exportCancelButtonClicked();
    void VideoSplitButtonClicked();
    void webAnimSaveButtonClicked();
    void webAnimVideoSaveButtonClicked();
    void stencilActiveButtonClicked();
    void stencilOpenButtonClicked();
    void combinedRAWSelectiveStencilInfoButtonClicked();
    void copyToOriginalClicked();
public:
    // ---- end of editing mode, export, web animation and stencil areas ----

    // ---- Film types ----
public:
    // The film-type catalogue beside the program, read once when the area is built.
    static QString filmTypeCataloguePath();
    // Fills the combo box and the table from a catalogue file and logs the taken names.
    void readFilmTypeCatalogue(const QString &path);
    // The film-type id of the current combo entry; 0 without one.
    int currentFilmTypeId() const;
    QGroupBox *m_pFilmTypGroupBox = nullptr;
    QPushButton *m_pFilmTypBrowserButton = nullptr;
    QPushButton *m_pFilmTypResetButton = nullptr;
    GUI::CComboBox *m_pFilmTypComboBox = nullptr;
    QPushButton *m_pFilmTypPreButton = nullptr;
    QPushButton *m_pFilmTypPostButton = nullptr;
    HDRSlider *m_pFilmTypIntensitySlider = nullptr;
    HDRSlider *m_pFilmTypGrainingSlider = nullptr;
public slots:
    void filmTypIndexChanged();
    void handleFilmTypIndexChanged();
    void filmTypResetButtonClicked();
    void filmTypPreButtonClicked();
    void filmTypPostButtonClicked();
    void SetFilmTypPrePost();
    void filmTypeTypBrowserButtonClicked();
    void filmTypIntensitySliderChanged();
    void filmTypGrainingSliderChanged();
    // ---- end of film types ----

    // ---- Grey conversion and colour tones ----
public:
    void updateGreyScaleResetButton();
    void updateColorTonesControls();
    void updateColorTonesSaturationGradient();
    // The colour (0..1 each) of the colour-tone hue slider's position on a six-sector wheel.
    void colorTonesHueColor(float &r, float &g, float &b) const;
    QGroupBox *m_pGreyScaleGroupBox = nullptr;
    QPushButton *m_pGreyScaleResetButton = nullptr;
    // White, red, orange, yellow, green, cyan, blue, violet.
    QPushButton *m_pGreyScaleFilterButtons[8] = {};
    HDRSlider *m_pGreyScaleColorSlider = nullptr;
    HDRSlider *m_pGreyScaleIntensitySlider = nullptr;
    QGroupBox *m_pColorTonesGroupBox = nullptr;
    QPushButton *m_pColorTonesResetButton = nullptr;
    QPushButton *m_pColorTonesButtons[8] = {};
    HDRSlider *m_pColorTonesAngleSlider = nullptr;
    HDRSlider *m_pColorTonesSaturationSlider = nullptr;
    HDRSlider *m_pColorTonesOpacitySlider = nullptr;
public slots:
    void farbfilterButtonClicked();
    void greyScaleColorSliderChanged();
    void greyScaleIntensitySliderChanged();
    void GreyScaleChanged();
    void colortonesButtonClicked();
    void ColorTonesChanged();
    // ---- end of grey conversion and colour tones ----

    // ---- Project state ----
public:
    // The side file beside the project's keys, in the data folder.
    static QString projectLUTFilePath(const QString &folder);
    // ---- end of project state ----

    // ---- Structure detection ----
public:
    // Checks the type's button and sets captions, grooves, colours and visibility; hands nothing on.
    void setStructureDetectionType(int type);
    // The highest type whose button is checked; 0 when none is.
    int structureDetectionType() const;
    // Places the five sliders by fraction without any slot running.
    void setStructureDetectionValues(float smoothing, float strength1, float strength2, float strength3,
                                     float strength4);
    QGroupBox *m_pStructureGroupBox = nullptr;
    QPushButton *m_pStructureTypButtons[11] = {};
    QPushButton *m_pStructureShowButton = nullptr;
    QPushButton *m_pStructureTypToZeroButton = nullptr;
    QPushButton *m_pStructureTypToFullButton = nullptr;
    QWidget *m_pStructureLines[2] = {};
    HDRSlider *m_pStructureSliders[4] = {};
    HDRSlider *m_pStructureSmoothSlider = nullptr;
    int m_iStructureColors[4] = {0xffffff, 0xffffff, 0xffffff, 0xffffff};
public slots:
    void structureTypButtonClicked();
    void structureTypToZeroButtonClicked();
    void structureTypToFullButtonClicked();
    void structureSliderChanged();
private:
    void handOnStructureDetection(int type);
    void setStructureStrengths(float fraction);
public:
    // ---- end of structure detection ----

    // ---- Optimizer ----
public:
    // Deletes "optimizer.ini", zeroes every trend and returns the sliders to their optima.
    void resetOptimizerTrends();
    void setDenoiseOptimum(float optimum);
    void setGammaOptimum(float optimum);
    void setContrastOptimum(float optimum);
    void setColorOptimum(float optimum);
    void setSharpenOptimum(float optimum);
    // The groove stops of an item slider with its optimum o and handle c.
    static QString optimizerGrooveStops(float o, float c);
    QGroupBox *m_pOptimizeGroupBox = nullptr;
    QPushButton *m_pOptimizeTypBrowserButton = nullptr;
    GUI::CComboBox *m_pOptimizeTypComboBox = nullptr;
    QPushButton *m_pOptimizeResetButton = nullptr;
    QPushButton *m_pOptimizeAllActiveButton = nullptr;
    QPushButton *m_pOptimizeAllInActiveButton = nullptr;
    HDRSlider *m_pOptimizeOpacitySlider = nullptr;
    QPushButton *m_pOptimizeDenoiseButton = nullptr;
    HDRSlider *m_pOptimizeDenoiseSlider = nullptr;
    QPushButton *m_pOptimizeGammaButton = nullptr;
    HDRSlider *m_pOptimizeGammaSlider = nullptr;
    QPushButton *m_pOptimizeContrastButton = nullptr;
    HDRSlider *m_pOptimizeContrastSlider = nullptr;
    QPushButton *m_pOptimizeColorButton = nullptr;
    HDRSlider *m_pOptimizeColorSlider = nullptr;
    QPushButton *m_pOptimizeSharpenButton = nullptr;
    HDRSlider *m_pOptimizeSharpenSlider = nullptr;
public slots:
    void optimizeTypComboBoxChanged(int index);
    void optimizeTypBrowserButtonClicked();
    void optimizeResetButtonClicked();
    void optimizeAllActiveButtonClicked();
    void optimizeAllInActiveButtonClicked();
    void optimizeOpacitySliderChanged();
    void optimizeDenoiseButtonClicked();
    void optimizeGammaButtonClicked();
    void optimizeContrastButtonClicked();
    void optimizeColorButtonClicked();
    void optimizeSharpenButtonClicked();
    void optimizeDenoiseSliderChanged();
    void optimizeGammaSliderChanged();
    void optimizeContrastSliderChanged();
    void optimizeColorSliderChanged();
    void optimizeSharpenSliderChanged();
private:
    // Item k in the order denoise, tone value, clarity, dynamics, sharpness; m_fOptimizerTrends[k]
    // holds its optimal position, trend and stored trend.
    HDRSlider *optimizerSlider(int item) const;
    QPushButton *optimizerButton(int item) const;
    void setOptimizerOptimum(int item, float optimum);
    void optimizerItemButtonClicked(int item);
    void optimizerItemSliderChanged(int item);
public:
    // ---- end of optimizer ----

protected:
    // Construction steps whose areas are built by their own files.
    void InitializeEditingMode();
    void InitializeExportArea();
    void InitializeRadarLabel();
    void InitializeTonemappingPostprocessList(QObject *mainWindow);
    void InitializeGreyConversion();
    void InitializeFilmtypes();
    void InitializeMultipleTonemapping();
    void InitializeStructureDetection();
    void InitializeOptimizerArea();
    void InitializeColorTones();
    void InitializeLUTArea();
    void InitializeStencilPainter();
    void InitializeWebAnimArea();
    void InitializeFilterStack(QObject *mainWindow);
    // Reads and builds the main catalogue, then the catalogues of the active add-ons.
    void AddMainEffects();
    void AddAddonEffects();
    void ResetAllFilterButtons();

private:
    // The change sequence of the fixed areas; the state rule runs only when asked.
    void lutChangeSequence(bool applyStateRule);
    void exclusiveChoice(QPushButton *clicked, std::initializer_list<QPushButton *> group);

    // A page's controls built onto its frame; the page's source element is then let go.
    void buildPage(int index);
    void watchPageShow(QGroupBox *page);

    QVector<SPPPageControls> m_vecPageControls;
    // Per page: its frame and, until the page is built, the catalogue element it is built from.
    QVector<QGroupBox *> m_vecPageFrames;
    QVector<QDomElement> m_vecPageSources;
    QObject *m_pPageShowWatcher = nullptr;
    // What pages built later must still take over: a geometry copy enables every paste button,
    // and the pickers adapt to the picture the last applied preset met.
    bool m_bGeometryCopied = false;
    QSize m_AdaptedPictureSize;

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

