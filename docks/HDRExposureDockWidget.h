#pragma once
// The exposure-series dock of the merge stage: one group box shows the series' first exposure with
// its colour and weight-map thumbnails, its activation, its global weight and exposure value and a
// delete button. Every change goes to the main window through the group box's signals, which the
// dock connects to the main window's slots of the same signatures.

#include "document/Project.h"
#include "gui/HDRDockWidget.h"

#include <QtWidgets/QGroupBox>

class QCheckBox;
class QLabel;
class QPushButton;
class CExposure;
class CExposureSeries;
class HDRExposureLabel;
class HDRSlider;
namespace GUI {
class CComboBox;
}

class HDRExposureGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit HDRExposureGroupBox(QWidget *parent = nullptr);

    // refreshOnly redraws the thumbnails and nothing else; null hides and clears the box.
    void setExposure(CExposure *exposure, bool refreshOnly);
    void setLabelHighlights(bool colour, bool weightmap);

    CExposure *m_pExposure = nullptr; // not owned
    QLabel *m_pMasterLabel = nullptr;
    QCheckBox *m_pSyntheticCheckBox = nullptr;
    QPushButton *m_pDeleteButton = nullptr;
    HDRExposureLabel *m_pColourLabel = nullptr;
    HDRExposureLabel *m_pWeightmapLabel = nullptr;
    HDRSlider *m_pGlobalWeightSlider = nullptr;
    HDRSlider *m_pEVSlider = nullptr;
    QWidget *m_pSpacer = nullptr;
    // The new selected state of the thumbnail clicked last.
    bool m_bLabelSelected = false;
    bool m_bStyled = false;

signals:
    void activateExposure(CExposure *exposure, bool active);
    void syntheticExposure(CExposure *exposure);
    void deleteExposure(CExposure *exposure);
    void displayExposureColour(CExposure *exposure);
    void displayExposureWeightmap(CExposure *exposure);
    void globalWeightChanged(CExposure *exposure, float weight);
    void synExposureValueChanged(CExposure *exposure, float value);
    void selectWeightColor();

public slots:
    void activateClicked(bool checked);
    void labelClicked();
    void deleteClicked();
    void syntheticClicked();
    void sliderWeightValueChanged();
    void sliderSynExposureValueChanged();
    // Move the shown exposure one place within the series; no control calls them.
    void upButtonClicked();
    void downButtonClicked();
    void setMasterClicked() {}

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setThumbnails(CExposure *exposure);
    void enableControls(bool on);
};

class HDRExposureDockWidget : public HDRDockWidget, public IProject {
    Q_OBJECT
public:
    // parent: the main window, whose exposure slots receive the group box's signals.
    HDRExposureDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRExposureDockWidget() override;
    QString getInfoText() override;
    // "ExposureDock/Preset": the weight preset's index.
    void SaveProject(QSettings *settings, const QString &folder) override;
    void LoadProject(QSettings *settings, const QString &folder) override;

    HDRExposureGroupBox *m_pGroupBox = nullptr;
    // Group boxes that show an exposure (0 or 1).
    int m_iGroupBoxCount = 0;
    // The weight preset, items 0..4; hidden, and read by the merge.
    GUI::CComboBox *m_pWeightPresetComboBox = nullptr;

    // thumbnailsOnly redraws the pictures of the shown exposure and changes nothing else.
    void setExposureSeries(CExposureSeries *series, bool thumbnailsOnly);
    void clearSelectedStates(CExposureSeries *series);
    void scrollToTop();
    // 0 for the dock's group box, -1 for anything else.
    int indexOfGroupBox(const QObject *object) const;
    // The series analysis' sharpness, dark and bright thresholds; null pointers are skipped.
    static void GetAnalyseExposureValues(float *sharpness, float *dark, float *bright);
    QString storedTitle() const { return m_strTitle; }

public slots:
    void resetLabelHighlights();
    // Sets the preset without recomputing anything.
    void ResetPresetToIndex(int index);
    void comboBoxIndexChanged(int index);
    void invertOrder();
    void removeUnused();
    void resetAnalyseExposureSeries();
    void analyseExposureSeries();
    void selectWeightColor() {}
    void weightPresetButtonClicked() {}
    void SetWeightPresetButtonByComboBoxIndex() {}

private:
    void connectToMainWindow(QObject *window);
};
