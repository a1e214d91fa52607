#pragma once
// The hue, saturation and value sliders of one colour of a colour-module layer, and the flat
// button that heads the layer's source and destination sections.

#include "gui/PushButtons.h"

#include <QtWidgets/QWidget>

namespace GUI {
class CSlider;
}

namespace ColorModule {

class CColorBaseControls : public QWidget {
    Q_OBJECT
public:
    enum EKind : int { eSOURCE = 0, eDESTINATION = 1 };

    // Any other kind builds an empty widget without sliders.
    CColorBaseControls(int kind, QWidget *parent);

    int m_iKind = eSOURCE;
    GUI::CSlider *m_pHueSlider = nullptr;
    GUI::CSlider *m_pSatSlider = nullptr;
    GUI::CSlider *m_pValSlider = nullptr;

signals:
    void SigHueFinished();
    void SigSatFinished();
    void SigValFinished();

private slots:
    void OnHue();
    void OnSat();
    void OnVal();
};

// Flat, as wide as its layout allows, one line high; styled like the main window's buttons.
class CHeadlineButton : public GUI::CPushButton {
    Q_OBJECT
public:
    explicit CHeadlineButton(QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace ColorModule
