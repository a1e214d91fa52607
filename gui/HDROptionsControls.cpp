// The options dialog's controls that act at once: engine settings, preview and sample-rate
// buttons, the explanatory pictures and the three balanced luminance weights.
#include "gui/ShellServices.h"

#include "engine/core/MP_Settings.h"
#include "engine/image/MP_WidgetGraphics.h"
#include "gui/ComboBox.h"
#include "gui/HDRSlider.h"
#include "gui/OptionsBuild.h"
#include "gui/SpinBoxes.h"

#include <QtGui/QImage>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <cmath>
#include <cstdint>
#include <memory>

namespace {
// The pixels stay owned by the caller; the pixmap is a copy made on the GUI thread.
void showPicture(QLabel *label, const std::uint32_t *pixels, int w, int h)
{
    // The image wraps the caller's buffer in place, so pixels must stay valid until the pixmap
    // below exists. Each row is 4 * w bytes because every pixel is one 32-bit ARGB word.
    const QImage image(reinterpret_cast<const uchar *>(pixels), w, h, 4 * w, QImage::Format_ARGB32);
    // The label gets the m_Pixmap member of the SThreadSafePixmap built from the image.
    const SThreadSafePixmap pixmap(&image);
    label->setPixmap(pixmap.m_Pixmap);
}
} // namespace

void HDROptionsWindow::CompressionLevelChanged()
{
    // The relative value is scaled by 5 and truncated. For example, 0.5 gives 2.5, which becomes
    // level 2.
    MP_UI_SetCompressionLevel(int(std::trunc(m_pCompressionSlider->relativeValue() * 5.0f)));
    anythingChanged();
}

void HDROptionsWindow::UndoSaveChanged()
{
    // The engine takes the checkbox state as an int, 1 or 0.
    MP_UI_SetSaveUndo(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
    anythingChanged();
}

void HDROptionsWindow::TM3dChanged()
{
    // The relative value is scaled by 20 and truncated. For example, 0.37 gives 7.4, which becomes
    // 7.
    MP_UI_SetTM3d(int(std::trunc(m_pTM3dRSlider->relativeValue() * 20.0f)));
    anythingChanged();
}

void HDROptionsWindow::previewSizeClicked()
{
    // The 1:1 and fast preview buttons exclude each other: clicking one unchecks the other. Both
    // may still end up unchecked.
    if (sender() == m_pPreview1to1Button)
        m_pPreviewFastButton->setChecked(false);
    else if (sender() == m_pPreviewFastButton)
        m_pPreview1to1Button->setChecked(false);
    // A custom preview size can be edited only while neither fixed preview mode is checked.
    m_pPreviewSizeSpinBox->setEnabled(!m_pPreview1to1Button->isChecked() && !m_pPreviewFastButton->isChecked());
    anythingChanged();
}

void HDROptionsWindow::sampleRateClicked()
{
    // If the sender is not one of the six buttons, clicked stays -1 and no button's checked state
    // is touched.
    int clicked = -1;
    for (int i = 0; i < 6; ++i)
        if (sender() == m_pSampleRateButton[i])
            clicked = i;
    // The buttons behave like radio buttons: the clicked one ends checked even if the click had
    // just unchecked it.
    if (clicked >= 0)
        for (int i = 0; i < 6; ++i)
            m_pSampleRateButton[i]->setChecked(i == clicked);
    // Buttons 4 and 5 are the two that the calc page builds flat and hidden. Choosing either one
    // shows a warning.
    if (clicked == 4)
        OptionsBuild::warn(this, QT_TR_NOOP("Achtung: Abtastdichte Stufe 5"));
    else if (clicked == 5)
        OptionsBuild::warn(this, QT_TR_NOOP("Achtung: Abtastdichte Stufe 6"));
    anythingChanged();
}

void HDROptionsWindow::qualityChanged()
{
    const float q = m_pQualitySlider->relativeValue();
    const float s = m_pSuperquadricSlider->relativeValue();
    // For q from 0 to 1, f runs from 0.4 to 0.95. For example, q = 0.5 gives f = 0.675, and a
    // 101-pixel label gives int(68.175) = 68.
    const float f = q * 0.55f + 0.4f;
    const int W = m_pQualityLabel->width();
    const int H = m_pQualityLabel->height();
    // The size is clamped to 5 pixels at least and the label size at most, so a label with no size
    // yet still gets a 5x5 picture.
    auto fit = [](int v, int limit) { return v < 5 ? 5 : (v > limit ? limit : v); };
    const int w = fit(int(std::trunc(float(W) * f)), W);
    const int h = fit(int(std::trunc(float(H) * f)), H);
    // The buffer is zero-filled, which is fully transparent in ARGB32, before the engine draws
    // into it.
    std::unique_ptr<std::uint32_t[]> pixels(new std::uint32_t[size_t(w) * size_t(h)]());
    // The row stride is given in pixels. The superquadric value is inverted: s = 0 passes 7, and s
    // = 1 passes 0.
    MP_UI_DrawQualityCurve(pixels.get(), w, h, w, (1.0f - s) * 7.0f);
    showPicture(m_pQualityLabel, pixels.get(), w, h);
    anythingChanged();
}

void HDROptionsWindow::optimizeChanged()
{
    const float o = m_pOptimizeSlider->relativeValue();
    const int W = m_pOptimizeLabel->width();
    const int H = m_pOptimizeLabel->height();
    // Unlike qualityChanged, a label with no size skips drawing and does not report a change.
    if (W <= 0 || H <= 0)
        return;
    std::unique_ptr<std::uint32_t[]> pixels(new std::uint32_t[size_t(W) * size_t(H)]());
    // The curve parameter falls from 4.0 at o = 0 to 0.25 at o = 1. For example, o = 0.5 gives
    // 2.125.
    MP_UI_DrawOptimizeCurve(pixels.get(), W, H, W, (1.0f - o) * 3.75f + 0.25f);
    showPicture(m_pOptimizeLabel, pixels.get(), W, H);
    anythingChanged();
}

void HDROptionsWindow::luminanceUpdated()
{
    const float r = m_pLuminanceRSlider->relativeValue();
    const float g = m_pLuminanceGSlider->relativeValue();
    const float b = m_pLuminanceBSlider->relativeValue();
    const int W = m_pLuminanceColorLabel->width();
    const int H = m_pLuminanceColorLabel->height();
    if (W <= 0 || H <= 0)
        return;
    // The wheel does not depend on the weights: drawn once, its pixels kept for the dialog's life.
    if (!m_pColorWheelPixels) {
        // The byte buffer holds W * H * 4 bytes, one 32-bit pixel each. Its size comes from the
        // label's size on the first call only.
        m_pColorWheelPixels = new unsigned char[size_t(W) * size_t(H) * 4]();
        MP_UI_DrawColorWheel(reinterpret_cast<std::uint32_t *>(m_pColorWheelPixels), W, H, W);
        showPicture(m_pLuminanceColorLabel, reinterpret_cast<const std::uint32_t *>(m_pColorWheelPixels), W, H);
    }
    // The grey picture is recomputed on every call from the current weights, at the same size as
    // the colour wheel.
    std::unique_ptr<std::uint32_t[]> grey(new std::uint32_t[size_t(W) * size_t(H)]());
    MP_UI_DrawColorWheelLuminance(grey.get(), W, H, W, r, g, b);
    showPicture(m_pLuminanceGrayLabel, grey.get(), W, H);
}

void HDROptionsWindow::luminancePresetSelected()
{
    // Index 0 is the user entry, with data -1. Selecting it, including when luminanceSliderUpdated
    // resets the box, leaves the sliders as they are.
    if (m_pLuminancePresetsComboBox->currentIndex() == 0)
        return;
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // The entry's item data (1, 3 or 2 in build order) selects the engine preset, which fills r, g
    // and b.
    MP_UI_GetLuminancePreset(m_pLuminancePresetsComboBox->currentData().toInt(), &r, &g, &b);
    m_pLuminanceRSlider->setRelativeValue(r);
    m_pLuminanceGSlider->setRelativeValue(g);
    m_pLuminanceBSlider->setRelativeValue(b);
    takeLuminanceWeights();
    luminanceUpdated();
    anythingChanged();
}

void HDROptionsWindow::luminanceSliderUpdated()
{
    // Moving any slider turns the preset into the user entry. The resulting call to
    // luminancePresetSelected returns at once for index 0.
    m_pLuminancePresetsComboBox->setCurrentIndex(0);
    HDRSlider *const sliders[3] = {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider};
    int moved = -1;
    for (int i = 0; i < 3; ++i)
        if (sender() == sliders[i])
            moved = i;
    if (moved < 0)
        return;
    // The other two sliders keep R, G, B order: moving 0 uses 1 and 2, moving 1 uses 0 and 2, and
    // moving 2 uses 0 and 1.
    HDRSlider *m = sliders[moved];
    HDRSlider *a = sliders[moved == 0 ? 1 : 0];
    HDRSlider *b = sliders[moved == 2 ? 1 : 2];
    // The sum is kept at 1 by sharing the remainder in proportion to the other two's old values.
    // For example, m = 0.5, a = 0.3 and b = 0.1 give shares of 0.75 and 0.25, so a = 0.375 and b =
    // 0.125.
    const float rest = 1.0f - m->relativeValue();
    const float sum = a->relativeValue() + b->relativeValue();
    // A near-zero pair (sum ≤ 0.01) is split evenly instead of dividing by a tiny sum.
    const float shareA = sum <= 0.01f ? 0.5f : a->relativeValue() / sum;
    const float shareB = sum <= 0.01f ? 0.5f : b->relativeValue() / sum;
    a->setRelativeValue(shareA * rest);
    b->setRelativeValue(shareB * rest);
    // The moved slider takes what the step quantisation of the other two left over.
    m->setRelativeValue(1.0f - (b->relativeValue() + a->relativeValue()));
    takeLuminanceWeights();
    luminanceUpdated();
    anythingChanged();
}

void HDROptionsWindow::setLuminanceWeights(float r, float g, float b)
{
    // No balancing is done here. The engine receives the values the sliders hold after being set,
    // not the raw arguments.
    m_pLuminanceRSlider->setRelativeValue(r);
    m_pLuminanceGSlider->setRelativeValue(g);
    m_pLuminanceBSlider->setRelativeValue(b);
    takeLuminanceWeights();
    MP_UI_SetLuminanceWeights(m_pLuminanceRSlider->relativeValue(), m_pLuminanceGSlider->relativeValue(),
                              m_pLuminanceBSlider->relativeValue());
}
