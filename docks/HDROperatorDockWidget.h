#pragma once
// The HDR operator dock: the tone-mapping operators of the series. Stands in until the window is built; records the calls it gets.

#include "gui/HDRDockWidget.h"
#include "document/Project.h"
#include <QtCore/QStringList>

class HDRSlider;
class QCheckBox;
class QGroupBox;
namespace GUI {
class CComboBox;
}

class HDROperatorDockWidget : public HDRDockWidget, public IProject {
    Q_OBJECT
public:
    HDROperatorDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDROperatorDockWidget() override;
    QString getInfoText() override;
    void SaveProject(QSettings *settings, const QString &folder) override;
    void LoadProject(QSettings *settings, const QString &folder) override;
    void resetOperatorEntries();
    void updateDynamicRangeLabel();

    // The kernel key of the selected merge operator and its slider values (11 rows of 256).
    QString currentOperatorKernel() const;
    void getOperatorParameters(float params[11][256]) const;
    // Takes the deghosting controls of the RAW development window.
    void SetDeGhostValuesFromRAWDevelopment();

    QStringList m_RecordedCalls;
    // Until the operator list exists: the selection and the slider values it would give.
    QString m_strCurrentOperatorKernel;
    float m_fOperatorParameters[11][256] = {};
    // The "Kompression" slider, -100..100 %, centred.
    HDRSlider *m_pSigmoidSlider = nullptr;
    // --- temporary stand-ins: wt-43-info ---
    QGroupBox *m_pDeGhostGroupBox = nullptr;
    QCheckBox *m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox *m_pDeGhostLocalComboBox = nullptr;
    HDRSlider *m_pDeGhostBlendSlider = nullptr;
    HDRSlider *m_pDeGhostSlider = nullptr;
    QCheckBox *m_pDeGhostPanoramaCheckBox = nullptr;
    // --- end of temporary stand-ins: wt-43-info ---
};
