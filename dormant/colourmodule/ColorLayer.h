#pragma once
// One layer of the colour module's layer list: its settings, its position, its open and pick
// states, and the slots that change them. Every change is reported with SigUpdate(uint).

#include "dormant/colourmodule/ColorWheelView.h"
#include "dormant/colourmodule/LayerSettings.h"

#include <QtWidgets/QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QSettings;

namespace ColorModule {

class CColorControls;

class CColorLayer : public QWidget {
    Q_OBJECT
public:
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
    // Closed, not picking, default settings; sends nothing.
    void ResetState();
    void UpdateControls();
    void UpdateColorFields();

    CColorControls *m_pList = nullptr;
    int m_iIndex = -1;
    SLayerSettings m_Settings;
    bool m_bOpen = false;
    bool m_bPickSrc = false;
    bool m_bPickDst = false;
    CColorImage *m_pColorImage = nullptr;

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

private:
    void SetAbortEnabled(bool enabled);

    QPushButton *m_pOpenButton = nullptr;
    QLabel *m_pTitleLabel = nullptr;
    QCheckBox *m_pActiveBox = nullptr;
    QPushButton *m_pPickSrcButton = nullptr;
    QPushButton *m_pPickDstButton = nullptr;
    QPushButton *m_pRemoveButton = nullptr;
    QPushButton *m_pMoveUpButton = nullptr;
    QPushButton *m_pMoveDownButton = nullptr;
};

} // namespace ColorModule
