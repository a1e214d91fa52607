#pragma once
// The page items that are more than one slider, spin box or check box: the grid over the large
// view, the white balance picked from a colour of the picture, and the straightening by a line
// drawn on the picture. Their own settings live only here and are saved nowhere.

#include "raw/controls/CRawModuleControl.h"

#include <QtGui/QColor>

class QLabel;
class QPixmap;

namespace GUI {
class CPushButton;
class CSlider;
} // namespace GUI

class CRawModuleCustomControl : public CRawModuleControl<QWidget, SRawModuleCustomControlDesc> {
    Q_OBJECT
public:
    CRawModuleCustomControl(QWidget *parent, int group, const SRawModuleCustomControlDesc &desc);

    // The control's own settings back to their start values; each time the panel is reset.
    virtual void SetDefaults() {}
    // Shows the control's settings in its widgets; at each refresh of the panel.
    virtual void UpdateControl() {}
};

class CRawModuleGridControl : public CRawModuleCustomControl {
    Q_OBJECT
public:
    CRawModuleGridControl(QWidget *parent, int group, const SRawModuleCustomControlDesc &desc);

    void SetDefaults() override;
    void UpdateControl() override;

    bool m_bEnabled = false;
    float m_fSize = 0.5f;    // fraction of the size slider
    float m_fOpacity = 0.5f; // fraction of the opacity slider
    GUI::CPushButton *m_pGridButton = nullptr;
    GUI::CSlider *m_pSizeSlider = nullptr;
    GUI::CSlider *m_pOpacitySlider = nullptr;

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnGridEnable(bool bState);
    void OnGridSize();
    void OnGridOpacity();
};

class CRawModuleColorPicker : public CRawModuleCustomControl {
    Q_OBJECT
public:
    CRawModuleColorPicker(QWidget *parent, int group, const SRawModuleCustomControlDesc &desc);

    ~CRawModuleColorPicker() override;

    // Swatch from the three channel spin boxes; reset enabled while one is off its reset value.
    void UpdateControl() override;

    CRawModuleControls *m_pControls = nullptr;
    GUI::CPushButton *m_pPickButton = nullptr;
    GUI::CPushButton *m_pResetButton = nullptr;
    QLabel *m_pSwatch = nullptr;
    QPixmap *m_pSwatchPixmap = nullptr;
    QColor m_Color;

signals:
    void SigControlUpdate();
    void SigPickColor(bool bState);
    void SigResetColor();

public slots:
    void OnControlUpdated();
    // The picked colour into the spin boxes, silently; then one store of all three.
    void OnSetColor(QColor Color);
    void OnResetColor();
    // Brings the pipette in line; only a click on the pipette itself starts or ends a pick.
    void OnPickColor(bool bState);
};

class CRawModuleRotatePicker : public CRawModuleCustomControl {
    Q_OBJECT
public:
    CRawModuleRotatePicker(QWidget *parent, int group, const SRawModuleCustomControlDesc &desc);

    void SetDefaults() override;
    void UpdateControl() override;

    bool m_bRotateCircle = true;
    int m_iLineWidth = 1; // pixels of the line drawn in the large view while picking
    CRawModuleControls *m_pControls = nullptr;
    GUI::CPushButton *m_pPickButton = nullptr;
    GUI::CPushButton *m_pCircleButton = nullptr;

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigControlUpdate();
    void SigPickRotate(bool bState);

public slots:
    void OnControlUpdated();
    // Brings the horizon button in line; only a click on it starts or ends a pick.
    void OnPickRotate(bool bState);
    void OnRotateCircle(bool bState);
    // The picked angle into the rotation slider, silently; then one store.
    void OnSetRotate(int iRotate);
};
