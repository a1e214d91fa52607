/*
 * Builds the options section, whose zoom and brightness sliders steer the large view. Moving a
 * slider sets the view's zoom or brightness and asks the module for a control refresh.
 * UpdateSliders carries the view's state back into the sliders.
 */
#include "raw/views/CRawModuleOptionsAera.h"

#include "gui/Sliders.h"
#include "gui/Tooltip.h"
#include "gui/ValueHelpers.h"
#include "raw/CRawModule.h"
#include "raw/views/CRawModuleImage.h"
#include "raw/views/RawModuleAreaFrame.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Each slider sits in its own row, and value is both its start position and its reset position.
GUI::CSlider *addSlider(QWidget *parent, QVBoxLayout *layout, const QString &caption, const QString &groove,
                        float value, const QString &tooltip)
{
    auto *row = new QHBoxLayout();
    auto *slider = new GUI::CSlider(parent, caption, QStringLiteral("-"), QStringLiteral("+"));
    slider->SetGrooveGradient(groove);
    slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    slider->SetResetRelativeValue(value);
    slider->SetRelativeValue(value, true);
    slider->SetTracking(true);
    slider->setToolTip(GUI::TooltipHtml(tooltip));
    row->addWidget(slider);
    layout->addLayout(row);
    return slider;
}

} // namespace

CRawModuleOptionsAera::CRawModuleOptionsAera(CRawModule *module) : HDRCollapsible(module), m_pModule(module)
{
    QVBoxLayout *layout = RawArea::BuildFrame(this, tr("Optionen"));
    QWidget *content = layout->parentWidget();
    m_pZoomSlider = addSlider(content, layout, tr("Zoom"), QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), 0.0f,
                              tr("tooltip Raw Adjust Window Zoom"));
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptionsAera::OnZoom);
    m_pBrightnessSlider = addSlider(content, layout, tr("Helligkeit"),
                                    QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"), 0.5f,
                                    tr("tooltip Raw Adjust Window Brightness"));
    connect(m_pBrightnessSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptionsAera::OnBrightness);
    layout->addSpacing(2);
}

void CRawModuleOptionsAera::OnZoom()
{
    if (CRawModuleImage *image = RawArea::ModuleImage(m_pModule)) {
        const float m = Helper::LogBase(1.1f, image->GetMaxZoom());
        // The mapping is logarithmic: zoom = 1.1^(fraction*m), with m the base-1.1 logarithm of
        // the largest zoom, so 0 gives 1 and 1 gives the largest. With a largest zoom of 8, m is
        // about 21.8 and the middle of the slider gives about 2.83, the square root of 8.
        image->SetZoom(std::pow(1.1f, std::clamp(m_pZoomSlider->GetRelativeValue() * m, 0.0f, m)));
    }
    // Flag 4 is eUpdate_Controls: the controls refresh without developing the picture again.
    emit SigUpdate(4);
}

void CRawModuleOptionsAera::OnBrightness()
{
    if (CRawModuleImage *image = RawArea::ModuleImage(m_pModule))
        image->SetBrightness(m_pBrightnessSlider->GetRelativeValue());
    emit SigUpdate(4);
}

void CRawModuleOptionsAera::UpdateSliders()
{
    const CRawModuleImage *image = RawArea::ModuleImage(m_pModule);
    if (!image)
        return;
    m_pZoomSlider->SetRelativeValue(image->GetZoomFraction(), true);
    // The zoom slider is greyed out when the view cannot zoom.
    m_pZoomSlider->setEnabled(image->IsZoomable());
    m_pBrightnessSlider->SetRelativeValue(BrightnessFraction(image->m_fBrightness), true);
}

float CRawModuleOptionsAera::BrightnessFraction(float brightness)
{
    // The inverse of the view's gamma: the fourth root from 1 on, the square root below.
    const float b = std::pow(brightness, brightness >= 1.0f ? 0.25f : 0.5f);
    // For example, brightness 1 gives b = 1 and fraction 0.5, the brightness slider's reset
    // position. 0.36 gives b = 0.6 and fraction 0. 3.8416 = 1.4^4 gives b = 1.4 and fraction 1. A
    // result that is not finite maps to 0.
    const float fraction = (b - 0.6f) / 0.79999995f;
    return std::isfinite(fraction) ? std::clamp(fraction, 0.0f, 1.0f) : 0.0f;
}
