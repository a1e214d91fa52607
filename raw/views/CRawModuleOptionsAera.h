#pragma once
// The "Optionen" section of the RAW module: zoom and display brightness of the large view.

#include "gui/HDRCollapsible.h"

#include <QtCore/QtGlobal>

class CRawModule;
namespace GUI {
class CSlider;
}

class CRawModuleOptionsAera : public HDRCollapsible {
    Q_OBJECT
public:
    explicit CRawModuleOptionsAera(CRawModule *module);

    CRawModule *m_pModule = nullptr;
    GUI::CSlider *m_pZoomSlider = nullptr;
    GUI::CSlider *m_pBrightnessSlider = nullptr;

    // Both sliders from the large view, silently; zoom only while the picture can be zoomed.
    void UpdateSliders();
    // Slider fraction 0..1 of a display gamma.
    static float BrightnessFraction(float brightness);

signals:
    void SigResetZoom();
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnZoom();
    // The view's display gamma from the slider; the picture is not developed again.
    void OnBrightness();
};
