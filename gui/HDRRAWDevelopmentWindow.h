#pragma once
// The import and development options that every loaded picture passes through: white balance,
// colour space and the hidden groups (image type, scaling, RAW decoding, noise reduction,
// exposure optimisation, alignment, deghosting). The loaders, the series and the operator dock
// read its controls directly; "rawdev.ini" of the per-user folder keeps them between runs.

#include "gui/ComboBox.h"
#include "gui/HDRInfoDialog.h"
#include "gui/SpinBoxes.h"

#include <QtWidgets/QLabel>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class HDRSlider;

// The colour-temperature bar: a press, or a move with a button held, picks the temperature under
// the pointer.
class HDRWhiteBalanceLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void valueSelected(float kelvin);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void emitAt(QMouseEvent *event);
};

// The typed temperature; reports when it takes the focus, so its number becomes readable.
class HDRWhiteBalanceSpinBox : public GUI::CSpinBox {
    Q_OBJECT
public:
    using GUI::CSpinBox::CSpinBox;

signals:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent *event) override;
};

class HDRRAWDevelopmentWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    explicit HDRRAWDevelopmentWindow(QWidget *parent = nullptr);
    ~HDRRAWDevelopmentWindow() override;
    // Makes the window's theme pictures ("rawdevelopment", "Continue", the image types) available.
    static void initIcons();

    // ---- What the loaders, the series and the main window read ----
    // 1..9 for the first checked image-type button, 0 when none is.
    int getImageType() const;
    // 2 "Qualität ultra", else 1 "Qualität hoch", else 0 "Qualität normal"; 1 when none is checked.
    int getDenoiseQuality() const;
    // 4..0 for alignment buttons 5 down to 1, the highest checked first; 1 when none is checked.
    int getAlignQuality() const;

    // ---- The option groups around an open without RAW development ----
    void storeGroupStates();
    void restoreGroupStates();
    void clearGroupStates();

    // ---- "<name>.ini" of the per-user folder ----
    void saveSettings(const QString &name);
    void loadSettings(const QString &name);
    // The reset of the calculation settings: defaults, saved, handed to the operator dock.
    void resetToDefaults();

    // Copies the HDR operator dock's deghosting controls into this window's; nothing without a dock.
    void SetDeGhostValuesFromOperatorDock();

    // Draws the bar with its marker at kelvin; the temperature it stands for becomes the window's.
    void updateWhiteBalanceBar(float kelvin);

    // The group order of the stored flags: colour space, white balance, RAW options, denoise,
    // optimisation, alignment, deghosting.
    static constexpr int kGroupCount = 7;
    QGroupBox *optionGroup(int i) const;

    float m_fWhiteBalanceTemperature = -1.0f; // kelvin; -1 automatic
    bool m_bConfirmed = false;                // Continue pressed since the window was last shown
    bool m_bStoredGroupStates[kGroupCount] = {};

    // Image type ("Typ1Button" .. "Typ9Button").
    QGroupBox *m_pImageTypeGroupBox = nullptr;
    QPushButton *m_pImageTypeButtons[9] = {};

    // Scaling.
    QGroupBox *m_pScaleGroupBox = nullptr;
    GUI::CDoubleSpinBox *m_pScaleSpinBox = nullptr;
    GUI::CComboBox *m_pScaleComboBox = nullptr;

    // White balance.
    QGroupBox *m_pWhiteBalanceGroupBox = nullptr;
    QListWidget *m_pWhiteBalanceListWidget = nullptr;
    HDRWhiteBalanceSpinBox *m_pWhiteBalanceSpinBox = nullptr;
    HDRWhiteBalanceLabel *m_pWhiteBalanceLabel = nullptr;

    // RAW decoding.
    QGroupBox *m_pRAWOptionsGroupBox = nullptr;
    QCheckBox *m_pRAWNormalizeCheckBox = nullptr;
    QCheckBox *m_pRAWjpgprvlumCheckBox = nullptr;
    QCheckBox *m_pRAWOptimizeCheckBox = nullptr;
    QCheckBox *m_pOrientationCheckBox = nullptr;

    // Colour space.
    QGroupBox *m_pColorspaceGroupBox = nullptr;
    GUI::CComboBox *m_pColorspaceComboBox = nullptr;

    // Noise reduction.
    QGroupBox *m_pDenoiseGroupBox = nullptr;
    QPushButton *m_pDenoiseQualityButton1 = nullptr;
    QPushButton *m_pDenoiseQualityButton2 = nullptr;
    QPushButton *m_pDenoiseQualityButton3 = nullptr;
    HDRSlider *m_pDenoiseSlider = nullptr;
    QCheckBox *m_pDenoiseDarkCheckBox = nullptr;
    QCheckBox *m_pDenoiseHotPixelCheckBox = nullptr;

    // Exposure optimisation.
    QGroupBox *m_pOptimizeGroupBox = nullptr;
    QCheckBox *m_pOptimizeExposureCheckBox = nullptr;
    QCheckBox *m_pOptimizeDarkGreyCheckBox = nullptr;
    QCheckBox *m_pOptimizeLightsCheckBox = nullptr;
    QCheckBox *m_pOptimizeUseSensorDataCheckBox = nullptr;

    // Alignment.
    QGroupBox *m_pAlignmentGroupBox = nullptr;
    QPushButton *m_pAlignmentQualityButton1 = nullptr;
    QPushButton *m_pAlignmentQualityButton2 = nullptr;
    QPushButton *m_pAlignmentQualityButton3 = nullptr;
    QPushButton *m_pAlignmentQualityButton4 = nullptr;
    QPushButton *m_pAlignmentQualityButton5 = nullptr;
    GUI::CComboBox *m_pAlignmentMTBsizeComboBox = nullptr;
    QCheckBox *m_pAlignmentAutoCropCheckBox = nullptr;
    GUI::CComboBox *m_pAlignmentReduceArtifactsComboBox = nullptr;
    QCheckBox *m_pAlignmentDisplacementCheckBox = nullptr;
    QCheckBox *m_pAlignmentRotateCheckBox = nullptr;
    QCheckBox *m_pAlignmentZoomCheckBox = nullptr;
    QCheckBox *m_pAlignmentDetailCheckBox = nullptr;
    QCheckBox *m_pAlignmentMicroDetailsCheckBox = nullptr;
    HDRSlider *m_pAlignmentPrecisionSlider = nullptr;
    HDRSlider *m_pAlignmentSearchRadiusSlider = nullptr;
    QCheckBox *m_pAlignmentAlignGeneticCheckBox = nullptr;

    // Deghosting.
    QGroupBox *m_pDeGhostGroupBox = nullptr;
    QCheckBox *m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox *m_pDeGhostLocalComboBox = nullptr;
    HDRSlider *m_pDeGhostBlendSlider = nullptr;
    HDRSlider *m_pDeGhostSlider = nullptr;
    QCheckBox *m_pDeGhostPanoramaCheckBox = nullptr;

    // Bottom row.
    QPushButton *m_pDefaultButton = nullptr;
    QCheckBox *m_pShowAgainCheckBox = nullptr;
    QPushButton *m_pConfirmButton = nullptr;

signals:
    void closed();

public slots:
    void whiteBalanceSelected(int row);
    void whiteBalanceSelected(float kelvin);
    void whiteBalanceSpinboxUpdated();
    void whiteBalanceSpinboxChanged();
    void alignmentAlgorithmSelected();
    void confirmClicked();
    void defaultClicked();
    void imageTypeClicked();
    void deGhostLocalClicked();
    void denoiseQualityClicked();
    void alignQualityClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildImageTypeGroup(QVBoxLayout *content);
    void buildScaleGroup(QVBoxLayout *column);
    void buildColorspaceGroup(QVBoxLayout *column);
    void buildWhiteBalanceGroup(QVBoxLayout *column);
    void buildRAWOptionsGroup(QVBoxLayout *column);
    void buildDenoiseGroup(QVBoxLayout *column);
    void buildOptimizeGroup(QVBoxLayout *column);
    void buildAlignmentGroup(QVBoxLayout *column);
    void buildDeGhostGroup(QVBoxLayout *column);
    void buildBottomRow(QVBoxLayout *content);
    void connectControls();
    void updateLocalMethodEnabled();
    void setMTBSizeFromCombo();
    void askDockToSync();

    QString m_strDockTextAtShow;
    bool m_bDockTextTaken = false;
};
