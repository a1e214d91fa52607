#pragma once
// One layer of the colour module's layer list: its settings, its position, its open and pick
// states, and the slots that change them. Every change is reported with SigUpdate(uint). The
// widget shows a headline at all times and, while the layer is open, a tool row and a parameter
// area with the layer's colour wheel and its source and destination sliders.

#include "dormant/colourmodule/ColorWheelView.h"
#include "dormant/colourmodule/LayerSettings.h"

#include <QtWidgets/QWidget>

class QLabel;
class QSettings;

namespace GUI {
class CCheckBox;
class CColorElement;
class CPushButton;
class CSlider;
}

namespace ColorModule {

class CColorBaseControls;
class CColorControls;
class CHeadlineButton;

class CColorLayer : public QWidget {
    Q_OBJECT
public:
    // The background of the layer's three areas: the theme's background, two steps brighter.
    class CNestedAreaBaseWidget : public QWidget {
    public:
        explicit CNestedAreaBaseWidget(QWidget *parent);

    protected:
        void showEvent(QShowEvent *event) override;
    };

    // A hue fraction h shows as the hue slider's relative value h x 360/359: the slider's
    // 0..359 degrees are then h x 360.
    static constexpr float kHueScale = 1.0027856f;

    explicit CColorLayer(CColorControls *list);
    ~CColorLayer() override;

    // "%1." with number + 1; a negative number takes the index, and a negative index gives "".
    QString GetTitle(int number) const;
    // "Layer%1" with the index; empty while the layer has no position.
    QString GetSettingsGroup() const;
    // Reads the layer's group of an outside layer file: values that are not finite keep the
    // present ones, hues are taken round the circle and fractions into their ranges.
    void LoadSettings(QSettings &settings);
    void SaveSettings(QSettings &settings) const;

    void SetSrcResetValues();
    void SetDstResetValues();
    // Ends this layer's source and destination picks, each with one SigUpdate(99).
    void EndPick();
    // Closed, not picking, black colour fields, default settings; sends nothing.
    void ResetState();
    // The controls from the settings and the state; the contrast sliders report a position
    // that differs from the stored value, which then takes the slider's step.
    void UpdateControls();
    // Both colour fields and their tooltips; enabled exactly while the layer is active.
    void UpdateColorFields();

    CColorControls *m_pList = nullptr;
    int m_iIndex = -1;
    SLayerSettings m_Settings;
    CNestedAreaBaseWidget *m_pHeadline = nullptr;
    CNestedAreaBaseWidget *m_pToolRow = nullptr;
    CNestedAreaBaseWidget *m_pParameterArea = nullptr;
    bool m_bOpen = false;
    bool m_bPickSrc = false;
    bool m_bPickDst = false;

    GUI::CPushButton *m_pOpenButton = nullptr;
    QLabel *m_pTitleLabel = nullptr;
    GUI::CCheckBox *m_pActiveBox = nullptr;
    GUI::CPushButton *m_pPickSrcButton = nullptr;
    GUI::CColorElement *m_pSrcColorField = nullptr;
    GUI::CPushButton *m_pPickDstButton = nullptr;
    GUI::CColorElement *m_pDstColorField = nullptr;
    GUI::CPushButton *m_pRemoveButton = nullptr;
    GUI::CPushButton *m_pMoveUpButton = nullptr;
    GUI::CPushButton *m_pMoveDownButton = nullptr;

    GUI::CPushButton *m_pInvertButton = nullptr;
    GUI::CPushButton *m_pCopyButton = nullptr;
    GUI::CPushButton *m_pPasteButton = nullptr;
    GUI::CPushButton *m_pShowMaskButton = nullptr;
    GUI::CPushButton *m_pSaveMaskButton = nullptr;

    CHeadlineButton *m_pSrcHeadline = nullptr;
    CColorImage *m_pColorImage = nullptr;
    CColorBaseControls *m_pSrcControls = nullptr;
    GUI::CSlider *m_pSoftnessSlider = nullptr;
    CHeadlineButton *m_pDstHeadline = nullptr;
    CColorBaseControls *m_pDstControls = nullptr;
    GUI::CSlider *m_pSatContrastSlider = nullptr;
    GUI::CSlider *m_pValContrastSlider = nullptr;
    GUI::CPushButton *m_pResetButton = nullptr;

signals:
    void SigUpdate(unsigned int flags);
    void SigRemoveLayer(int index);
    void SigSaveModifiedMask();
    void SigMoveUp(int index);
    void SigMoveDown(int index);

public slots:
    void OnOpen(bool on);
    void OnPickSrcColor(bool on);
    void OnPickDstColor(bool on);
    void OnInvert(bool on);
    void OnMoveUp();
    void OnMoveDown();
    void OnCopy();
    void OnPaste();
    void OnShowModifiedMask(bool on);
    void OnSaveModifiedMask();
    void OnReset();

private slots:
    void OnRemove();
    void OnLayerActive(bool on);
    void OnUpdate(unsigned int flags);
    void OnSrcHeadline();
    void OnSrcHue();
    void OnSrcSat();
    void OnSrcVal();
    void OnSrcSoftness();
    void OnDstHeadline();
    void OnDstHue();
    void OnDstSat();
    void OnDstVal();
    void OnDstSatContrast();
    void OnDstValContrast();

private:
    // W(n) of the layout: the screen's extra width + 380 - n scaled to the screen.
    static int AreaWidth(int n);
    void BuildHeadline();
    void BuildToolRow();
    void BuildParameterArea();
    void SetAbortEnabled(bool enabled);
};

} // namespace ColorModule
