#pragma once
// The colour module: a modal window that recolours the post-processed picture through up to six
// selective colour layers, shows the result in a zoomable view with radar and histogram, and
// recomputes it whenever a part reports a change through one update road.

#include "dormant/colourmodule/ColorModuleTypes.h"
#include "dormant/engine/MP_ColorModule.h"
#include "gui/Dialog.h"
#include "gui/HelperBuffers.h"
#include "gui/PushButtons.h"

class QCheckBox;
class QPushButton;

namespace GUI {
class CButtonGroup;
class CColorElement;
class CSlider;
}

class CColorModule;

namespace ColorModule {

class CColorControls;
class CHistogrammImage;
class CImage;
class CRadarImage;

class CImageControls : public GUI::CLocalSectionFrame {
    Q_OBJECT
public:
    explicit CImageControls(CColorModule *dialog);
    CColorModule *m_pDialog = nullptr;
    CImage *m_pImage = nullptr;

signals:
    void SigUpdate(unsigned int flags);
public slots:
    void OnUpdate(unsigned int flags) { emit SigUpdate(flags); }
};

class CRadarControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CRadarControls(CColorModule *dialog);
    void UpdateControls();

    CColorModule *m_pDialog = nullptr;
    bool m_bDisableWhilePicking = true;
    CRadarImage *m_pRadar = nullptr;
    QPushButton *m_p1To1Button = nullptr;
    GUI::CSlider *m_pZoomSlider = nullptr;

signals:
    void SigUpdate(unsigned int flags);
public slots:
    void OnUpdate(unsigned int flags) { emit SigUpdate(flags); }
    void OnZoom();
};

class CHistogrammControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CHistogrammControls(CColorModule *dialog);

    CColorModule *m_pDialog = nullptr;
    bool m_bDisableWhilePicking = true;
    CHistogrammImage *m_pHistogram = nullptr;
    GUI::CColorElement *m_pColor[3] = {};

public slots:
    void OnSetMouseColor(bool visible, const QColor &color);
};

class CDisplayControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CDisplayControls(CColorModule *dialog);
    void UpdateControls();
    QColor GetMarkingColor() const { return MarkingColor(m_iMarkingColor); }
    QColor GetPickableMaskColor() const { return PickableMaskColor(m_iPickableMaskColor); }

    CColorModule *m_pDialog = nullptr;
    bool m_bDisableWhilePicking = true;
    bool m_bRealtime = true;
    int m_iPickableMaskColor = 0;
    int m_iMarkingColor = 1;
    QPushButton *m_pRealtimeButton = nullptr;
    QCheckBox *m_pPickableMaskBox = nullptr;
    GUI::CButtonGroup *m_pMarkingGroup = nullptr;
    QPushButton *m_pMarkingButton[8] = {};

signals:
    void SigUpdate(unsigned int flags);
public slots:
    void OnRealtimeUpdate(bool on);
    void OnMMColorChanged(int id);
    void OnPMColorChanged(bool white);
};

class CPageControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CPageControls(CColorModule *dialog);

    CColorModule *m_pDialog = nullptr;
    bool m_bDisableWhilePicking = true;
    QPushButton *m_pAbortButton = nullptr;
    QPushButton *m_pCloseButton = nullptr;

signals:
    void SigUpdate(unsigned int flags);
public slots:
    void OnUpdate(unsigned int flags) { emit SigUpdate(flags); }
};

} // namespace ColorModule

class CColorModule : public GUI::CDialog {
    Q_OBJECT
public:
    explicit CColorModule(QWidget *parent = nullptr);
    ~CColorModule() override;

    // The record for the result (mask off) or the open layer's mask input (mask on): the active
    // layers, all of them for a negative limit, else those at positions below it. Throws
    // Helper::CExceptionInvalidImageMetric when the picture and the buffer differ in size.
    MP_CMParams *GetCMParams(int limit, bool mask);
    static void ClearCMParams(MP_CMParams *params);
    static bool IsEqualCMParams(const MP_CMParams &a, const MP_CMParams &b);
    // Computes unless the record equals the last one computed for its target.
    bool CalcImage(MP_CMParams *params);
    bool IsPicking() const;
    // The result and mask-input buffers at the post-processed picture's size; false without one.
    bool CreateBuffers();
    void SetAbortEnabled(bool enabled);

    ColorModule::CImageControls *m_pImageControls = nullptr;
    ColorModule::CRadarControls *m_pRadarControls = nullptr;
    ColorModule::CHistogrammControls *m_pHistogrammControls = nullptr;
    ColorModule::CDisplayControls *m_pDisplayControls = nullptr;
    ColorModule::CColorControls *m_pColorControls = nullptr;
    ColorModule::CPageControls *m_pPageControls = nullptr;
    Helper::CRGB48Buffer m_ResultBuffer;
    Helper::CRGB48Buffer m_MaskInputBuffer;
    MP_CMParams m_CMParams{};
    QPushButton *m_pAbortButton = nullptr;
    MP_CMParams m_LastResultParams{};
    bool m_bLastResultValid = false;
    MP_CMParams m_LastMaskParams{};
    bool m_bLastMaskValid = false;
    // Engine runs of this window, for the diagnostics.
    int m_iEngineRuns = 0;

    ColorModule::CImage *GetImage() const;

public slots:
    void reject() override;
    void OnAbort();
    void OnClose();
    void OnUpdate(unsigned int flags);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void CreateShortcuts();
    void SetSectionEnabled(QWidget *section, bool disableWhilePicking);
    bool m_bOpened = false;
};
