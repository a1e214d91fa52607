/*
 * Builds the hue, saturation and value sliders for either a layer's source or its destination
 * colour, plus the flat headline button that sits above each group. The constructor fills the
 * three sliders from one table of rows and stores each new slider into the member pointer its row
 * refers to; owners then read and set those pointers directly. Each slider's finished signal
 * passes through a private slot that re-emits it as the hue, saturation or value signal, so a
 * listener knows which component ended.
 */
#include "dormant/colourmodule/ColorBaseControls.h"

#include "gui/ScreenStep.h"
#include "gui/Sliders.h"
#include "gui/Tooltip.h"
#include "gui/ValueHelpers.h"

#include <QtGui/QColor>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace ColorModule {

namespace {

const char *const kHueGradient = "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, "
                                 "stop:0.66 #0000ff, stop:0.83 #ff00ff, stop:1.0 #ff0000";
const char *const kSatGradient =
    "stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 #af7f7f, stop:0.375 #7faf7f, "
    "stop:0.499 #7f7faf, stop:0.5 #cf7f7f, stop:0.625 #7fcf7f, stop:0.749 #7f7fcf, stop:0.75 #ef7f7f, "
    "stop:0.875 #7fef7f, stop:1 #7f7fef";
const char *const kValGradient = "stop:0 #0f0f0f, stop:1 #efefef";

} // namespace

CColorBaseControls::CColorBaseControls(int kind, QWidget *parent) : QWidget(parent), m_iKind(kind)
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    auto *layout = new QVBoxLayout(this);
    // The sliders' fixed widths decide the size, so the layout takes no constraint and drops the
    // side margins while keeping the widget's top and bottom ones.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    const QMargins own = contentsMargins();
    layout->setContentsMargins(0, own.top(), 0, own.bottom());
    if (kind != eSOURCE && kind != eDESTINATION)
        return;

    const bool source = kind == eSOURCE;
    // A source colour needs some saturation and brightness to select anything.
    const int low = source ? 10 : 0;
    // Same formula as the layer's AreaWidth(58), so these rows line up with the layer's softness
    // and contrast sliders.
    const int width = 380 + GUI::ScreenStep() - GUI::ScaleToScreen(58, 1.0f);
    // A double click returns every slider to pure red.
    const QColor red(255, 0, 0);

    // Each row writes its new slider back through the reference member, which is bound to one of
    // the three member pointers.
    struct SRow {
        GUI::CSlider *&slider;
        QString title;
        QString tooltip;
        const char *unit;
        int minimum;
        int maximum;
        const char *gradient;
        float reset;
        void (CColorBaseControls::*finished)();
    };
    // For red, hsvHueF is 0 and saturation and value are 1; the max guards the -1 that Qt returns
    // as the hue of an achromatic colour.
    const SRow rows[3] = {
        {m_pHueSlider, source ? tr("Quell Farbton") : tr("Ziel Farbton"),
         source ? tr("tooltip Color Adjust Window Quell Farbton") : tr("tooltip Color Adjust Window Ziel Farbton"),
         "°", 0, 359, kHueGradient, std::max(0.0f, float(red.hsvHueF())), &CColorBaseControls::OnHue},
        {m_pSatSlider, source ? tr("Quell Sättigung") : tr("Ziel Sättigung"),
         source ? tr("tooltip Color Adjust Window Quell Sättigung")
                : tr("tooltip Color Adjust Window Ziel Sättigung"),
         "%", low, 100, kSatGradient, float(red.hsvSaturationF()), &CColorBaseControls::OnSat},
        {m_pValSlider, source ? tr("Quell Belichtung") : tr("Ziel Belichtung"),
         source ? tr("tooltip Color Adjust Window Quell Belichtung")
                : tr("tooltip Color Adjust Window Ziel Belichtung"),
         "%", low, 100, kValGradient, float(red.valueF()), &CColorBaseControls::OnVal},
    };
    for (const SRow &row : rows) {
        auto *slider = new GUI::CSlider(this, row.title, QString(), QString(), QString::fromUtf8(row.unit), row.minimum,
                                        row.maximum, 0);
        slider->SetGrooveGradient(QLatin1String(row.gradient));
        slider->setFixedWidth(width);
        // Compared by address: only the row bound to m_pHueSlider gets the expanding policy and
        // stretch 1.
        const bool hue = &row.slider == &m_pHueSlider;
        if (hue)
            slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        slider->setToolTip(GUI::TooltipHtml(row.tooltip));
        slider->SetResetRelativeValue(row.reset);
        slider->SetTracking(false);
        layout->addWidget(slider, hue ? 1 : 0, Qt::AlignHCenter);
        // Only SigControlFinished is connected; the slot named in the row turns it into the
        // matching component signal.
        connect(slider, &GUI::CSlider::SigControlFinished, this, row.finished);
        row.slider = slider;
    }
}

void CColorBaseControls::OnHue() { emit SigHueFinished(); }
void CColorBaseControls::OnSat() { emit SigSatFinished(); }
void CColorBaseControls::OnVal() { emit SigValFinished(); }

CHeadlineButton::CHeadlineButton(QWidget *parent) : GUI::CPushButton(parent, true)
{
    setFlat(true);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(GUI::ScaleToScreen(22, 1.0f));
}

// The style is applied on every show, before the base handler runs, so it is in place when the
// button appears.
void CHeadlineButton::showEvent(QShowEvent *event)
{
    GUI::ApplyButtonStyle(this);
    GUI::CPushButton::showEvent(event);
}

} // namespace ColorModule
