#pragma once
// The HDR operator dock: how an exposure series becomes its HDR result. The merge operator of the
// compiled-in catalogue with its sliders, HDR presets, fusion, deghosting, depth map and the
// HDR-Dynamik curve. Every choice re-merges through the parent's operatorUpdated slots.

#include "gui/HDRDockWidget.h"
#include "document/Project.h"
#include "docks/HDROperatorCatalogue.h"

#include <QtCore/QByteArray>
#include <QtCore/QVector>

class HDRSlider;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class _QLabel;
class _QListWidgetWithContextMenu;
namespace GUI {
class CComboBox;
}

class HDROperatorDockWidget : public HDRDockWidget, public IProject {
    Q_OBJECT
public:
    HDROperatorDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    // Built from the given catalogue text instead of the compiled-in one; a null array stands for a
    // catalogue that does not open.
    HDROperatorDockWidget(const QByteArray &catalogue, const QString &title, QWidget *parent,
                          Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDROperatorDockWidget() override;
    QString getInfoText() override;
    void SaveProject(QSettings *settings, const QString &folder) override;
    void LoadProject(QSettings *settings, const QString &folder) override;

    // The kernel key of the selected merge operator (empty without one) and its slider fractions:
    // slot k at float k x 256 of 11 x 256, everything else 0. GUI thread.
    QString currentOperatorKernel() const;
    void getOperatorParameters(float params[11][256]) const;
    // Takes the deghosting controls of the RAW development window.
    void SetDeGhostValuesFromRAWDevelopment();
    void updateDynamicRangeLabel();
    void setImportApplication(const QString &application, const QString &mode);
    void updateExportButtonStyles();
    void updateStyleSheets();
    // Every slider to its default, list row 1 (0 with one operator), Kompression to its default.
    void resetAll();
    // Preset index 3, applied.
    void resetPresetToDefault();
    void updateSigmoidCurve();
    // Sets Kompression to (1 - L)^p of the merged picture's mean luminance until L settles.
    void optimizeDynamic(double power);

    GUI::CComboBox *m_pPresetComboBox = nullptr;
    _QListWidgetWithContextMenu *m_pOperatorList = nullptr;
    QGroupBox *m_pPresetGroupBox = nullptr;
    QGroupBox *m_pSmoothingGroupBox = nullptr;
    GUI::CComboBox *m_pSmoothingComboBox = nullptr;
    QGroupBox *m_pParameterGroupBox = nullptr;
    QStackedWidget *m_pParameterStack = nullptr;
    HDRSlider ***m_pppParameterSliders = nullptr;
    QPushButton *m_pExportLRButton = nullptr;
    QPushButton *m_pExportPSButton = nullptr;
    QPushButton *m_pExportPSEButton = nullptr;
    QPushButton *m_pExportCancelButton = nullptr;
    QGroupBox *m_pHDRMethodGroupBox = nullptr;
    GUI::CComboBox *m_pFusionComboBox = nullptr;
    QPushButton *m_pHDRMode1Button = nullptr;
    QPushButton *m_pHDRMode2Button = nullptr;
    _QLabel *m_pScenarioLabel = nullptr;
    GUI::CComboBox *m_pFusionMetricComboBox = nullptr;
    QGroupBox *m_pFusionSumGroupBox = nullptr;
    QPushButton *m_pFusionSumButton = nullptr;
    QPushButton *m_pFusionSum2Button = nullptr;
    QPushButton *m_pFusionSum3Button = nullptr;
    QPushButton *m_pFusionSharpButton = nullptr;
    QGroupBox *m_pSigmoidGroupBox = nullptr;
    HDRSlider *m_pSigmoidSlider = nullptr; // "Kompression", -100..100
    _QLabel *m_pSigmoidCurveLabel = nullptr;
    QPushButton *m_pSigmoidDarkButton = nullptr;
    QPushButton *m_pSigmoidOptimalButton = nullptr;
    QPushButton *m_pSigmoidBrightButton = nullptr;
    QLabel *m_pDynamicRangeLabel = nullptr;
    QGroupBox *m_pDeGhostGroupBox = nullptr;
    QCheckBox *m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox *m_pDeGhostLocalComboBox = nullptr;
    HDRSlider *m_pDeGhostBlendSlider = nullptr;
    HDRSlider *m_pDeGhostSlider = nullptr;
    QCheckBox *m_pDeGhostPanoramaCheckBox = nullptr;
    QGroupBox *m_pDepthmapGroupBox = nullptr;
    HDRSlider *m_pDepthmapSmoothSlider = nullptr;
    HDRSlider *m_pDepthmapErodeSlider = nullptr;
    QPushButton *m_pDepthmapInvertButton = nullptr;
    QPushButton *m_pDepthmapSaveButton = nullptr;
    quint32 m_uiOperatorCount = 0;

signals:
    void operatorUpdated();
    void operatorUpdatedForced();

public slots:
    void deGhostGroupBoxClicked();
    void deGhostLocalCheckBoxClicked();
    void deGhostLocalComboBoxIndexChanged(int index);
    void deGhostPanoramaCheckBoxClicked();
    void deGhostSliderValueChanged();
    void deGhostBlendSliderValueChanged();
    void deghostOptimizeButtonClicked();
    void hdrFusionButtonClicked();
    void fusionMetricComboBoxIndexChanged(int index);
    void fusionComboBoxIndexChanged(int index);
    void comboBoxIndexChanged(int index);
    void hdrFusionSumButtonClicked();

private slots:
    void operatorSelected(int row);
    void parameterSliderValueChanged();
    void depthmapSmoothSliderValueChanged();
    void depthmapErodeSliderValueChanged();
    void depthmapInvertButtonClicked();
    void depthmapSaveButtonClicked();
    void sigmoidSliderValueChanged();
    void sigmoidDarkButtonClicked();
    void sigmoidOptimalButtonClicked();
    void sigmoidBrightButtonClicked();
    void bwCheckBoxChanged();
    void itemDoubleClicked(QListWidgetItem *item);
    void listItemEntered(QListWidgetItem *item);
    void smoothingSelected(int index);
    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    void exportCancelButtonClicked();

private:
    void build(const QByteArray &catalogue, bool opened);
    void createExportButtons();
    bool presetDiffers() const;
    void updateSmoothingComboBox();
    void resetOperatorSliders(int row);
    void updateFusionButtons();
    void updateDeGhostLocalComboBox();
    void dynamicButton(const char *counter, const char *event, double power);
    bool askQuestion(const QString &title, const QString &text);
    // The current list row when it has a slider row; -1 otherwise.
    int currentSliderRow() const;
};

extern HDROperatorDockWidget *g_pHDROperatorDock;
