// The options dialog's controls that act at once: engine settings, exclusive buttons, the
// balanced luminance weights and the explanatory pictures.
#include "tests/gui/OptionsTestSupport.h"

#include "engine/image/MP_WidgetGraphics.h"
#include "gui/ComboBox.h"
#include "gui/Modal.h"
#include "gui/OptionsBuild.h"
#include "gui/SpinBoxes.h"

#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <cstdint>
#include <thread>
#include <vector>

namespace {

// While an instance is alive, every dialog shown must be a QMessageBox. It records the box's text
// and number of buttons and clicks the first button so the box closes without a user; the
// destructor clears the handler again.
struct SWarnings {
    SWarnings()
    {
        GUI::SetModalHandler([this](QDialog &dialog) {
            auto *box = qobject_cast<QMessageBox *>(&dialog);
            ASSERT_NE(box, nullptr);
            texts << box->text();
            buttons << box->buttons().size();
            box->buttons().first()->click();
        });
    }
    ~SWarnings() { GUI::SetModalHandler(nullptr); }
    QStringList texts;
    QList<qsizetype> buttons;
};

QImage shownPicture(const QLabel *label) { return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32); }

using Draw = int (*)(std::uint32_t *, int, int, int, float);
// The engine fills w·h ARGB pixels with a stride of w pixels, which the image reads as 4·w bytes
// per line; copy() lets the image own its data once the vector is freed.
QImage drawn(Draw draw, int w, int h, float parameter)
{
    std::vector<std::uint32_t> pixels(size_t(w) * size_t(h));
    draw(pixels.data(), w, h, w, parameter);
    return QImage(reinterpret_cast<const uchar *>(pixels.data()), w, h, 4 * w, QImage::Format_ARGB32).copy();
}

void expectSliders(HDROptionsWindow &o, int r, int g, int b)
{
    EXPECT_EQ(o.m_pLuminanceRSlider->value(), r);
    EXPECT_EQ(o.m_pLuminanceGSlider->value(), g);
    EXPECT_EQ(o.m_pLuminanceBSlider->value(), b);
}

void expectEngineWeights(float r, float g, float b)
{
    float er = 0, eg = 0, eb = 0;
    MP_UI_GetLuminanceWeights(&er, &eg, &eb);
    EXPECT_NEAR(er, r, 1e-5f);
    EXPECT_NEAR(eg, g, 1e-5f);
    EXPECT_NEAR(eb, b, 1e-5f);
}

using OptionsControls = OptionsDialogTest;

// setTabDefaults moves the sliders without telling the engine: the compression slider shows 1
// while the engine keeps 4. Only a user's move then writes each position, 0 to 5 for compression
// and 0 to 20 for TM3d, into the engine.
TEST_F(OptionsControls, EngineSettingsFollowOnlyTheUsersMoves)
{
    MP_UI_SetCompressionLevel(4);
    MP_UI_SetTM3d(13);
    window->setTabDefaults(true, false, true, false, false);
    EXPECT_EQ(window->m_pCompressionSlider->value(), 1);
    EXPECT_EQ(window->m_pTM3dRSlider->value(), 0);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 4) << "the defaults set the slider silently";
    EXPECT_EQ(MP_UI_GetTM3d(), 13);

    struct SCase {
        HDRSlider *slider;
        int positions;
        int (*level)();
    };
    for (const SCase &c : {SCase{window->m_pCompressionSlider, 5, &MP_UI_GetCompressionLevel},
                           SCase{window->m_pTM3dRSlider, 20, &MP_UI_GetTM3d}}) {
        // Downwards from the top, so every position is a change from the one before.
        for (int k = c.positions; k >= 0; --k) {
            move(c.slider, k);
            EXPECT_EQ(c.level(), k) << "position " << k;
        }
    }

    // setChecked does not reach the engine, so the first click, which unchecks the box, writes 0
    // and the second click writes 1.
    window->m_pUndoSaveCheckBox->setChecked(true);
    window->m_pUndoSaveCheckBox->click();
    EXPECT_EQ(MP_UI_GetSaveUndo(), 0);
    window->m_pUndoSaveCheckBox->click();
    EXPECT_EQ(MP_UI_GetSaveUndo(), 1);
}

// Clicking 1:1 unchecks Fast and disables the preview size; a second click on 1:1 unchecks it and
// enables the size again.
TEST_F(OptionsControls, PreviewAndSampleRateButtonsExcludeEachOther)
{
    QPushButton *one = window->m_pPreview1to1Button;
    QPushButton *fast = window->m_pPreviewFastButton;
    fast->click();
    one->click();
    EXPECT_TRUE(one->isChecked());
    EXPECT_FALSE(fast->isChecked());
    EXPECT_FALSE(window->m_pPreviewSizeSpinBox->isEnabled());
    one->click();
    EXPECT_TRUE(window->m_pPreviewSizeSpinBox->isEnabled());

    struct SCase {
        int button;
        const char *warning;
    };
    // After each click exactly one of the six buttons is checked. Buttons 4 and 5 raise one
    // single-button warning, button 1 none, and a second click on the checked button 1 keeps it
    // checked.
    for (const SCase &c : {SCase{4, "Achtung: Abtastdichte Stufe 5"}, SCase{1, nullptr}, SCase{1, nullptr},
                           SCase{5, "Achtung: Abtastdichte Stufe 6"}}) {
        SWarnings warnings;
        window->m_pSampleRateButton[c.button]->click();
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(window->m_pSampleRateButton[i]->isChecked(), i == c.button) << c.button << " / " << i;
        if (c.warning) {
            EXPECT_EQ(warnings.texts, QStringList{OptionsBuild::text(c.warning)});
            EXPECT_EQ(warnings.buttons, QList<qsizetype>{1});
        } else {
            EXPECT_TRUE(warnings.texts.isEmpty());
        }
    }
}

// Each preset sets all three sliders and stays shown; its index is above 0 because index 0 is the
// entry for the user's own weighting.
TEST_F(OptionsControls, PresetsAndMovedSlidersKeepTheWeightsBalanced)
{
    GUI::CComboBox *presets = window->m_pLuminancePresetsComboBox;
    struct SPreset {
        const char *name;
        int r, g, b;
    };
    for (const SPreset &p : {SPreset{"HDTV", 21, 72, 7}, SPreset{"SDTV", 30, 59, 11}, SPreset{"Linear", 33, 33, 33}}) {
        const int index = presets->findText(OptionsBuild::text(p.name));
        ASSERT_GT(index, 0) << p.name;
        presets->setCurrentIndex(index);
        expectSliders(*window, p.r, p.g, p.b);
        EXPECT_EQ(presets->currentIndex(), index) << p.name;
    }

    struct SMove {
        HDRSlider *HDROptionsWindow::*slider;
        int to;
        int r, g, b;
    };
    // The weights keep summing to 100. R at 100 leaves G and B at 0, R at 40 splits the other 60
    // into 30 and 30, and B at 50 from 40/30/30 ends at 28/21/51, with R and G in their 4:3 ratio.
    for (const SMove &m : {SMove{&HDROptionsWindow::m_pLuminanceRSlider, 100, 100, 0, 0},
                           SMove{&HDROptionsWindow::m_pLuminanceRSlider, 40, 40, 30, 30},
                           SMove{&HDROptionsWindow::m_pLuminanceBSlider, 50, 28, 21, 51}}) {
        move(window.get()->*m.slider, m.to);
        expectSliders(*window, m.r, m.g, m.b);
        EXPECT_EQ(presets->currentIndex(), 0) << "a moved slider is the user's own weighting";
    }
    // A worker thread applies what the GUI thread last set.
    MP_UI_SetLuminanceWeights(1.0f, 0.0f, 0.0f);
    std::thread([this] { window->applyLuminanceWeights(); }).join();
    expectEngineWeights(0.28f, 0.21f, 0.51f);

    presets->setCurrentIndex(presets->findText(OptionsBuild::text("SDTV")));
    const qint64 grey = window->m_pLuminanceGrayLabel->pixmap().cacheKey();
    // Equal weights set the sliders to 100 each and the engine to a third each, while the preset
    // text and the grey picture stay as they were.
    window->setLuminanceWeights(1.0f, 1.0f, 1.0f);
    expectSliders(*window, 100, 100, 100);
    expectEngineWeights(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f);
    EXPECT_EQ(presets->currentText(), OptionsBuild::text("SDTV"));
    EXPECT_EQ(window->m_pLuminanceGrayLabel->pixmap().cacheKey(), grey);
    // Applying again restores the thirds, so the weights applied are the ones setLuminanceWeights
    // stored and not the engine's current value.
    MP_UI_SetLuminanceWeights(1.0f, 0.0f, 0.0f);
    std::thread([this] { window->applyLuminanceWeights(); }).join();
    expectEngineWeights(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f);
}

// setValueSilent sends no change, so qualityChanged is called by hand. A 100x60 label gets a 40x24
// curve at the minimum and a 95x57 one at the maximum, with exponent 7 and 0; a 3x3 label still
// gets a 5x5 picture.
TEST_F(OptionsControls, QualityAndExposurePicturesFollowTheirSliders)
{
    struct SCase {
        int labelW, labelH;
        bool maximum;
        int w, h;
        float exponent;
    };
    for (const SCase &c : {SCase{100, 60, false, 40, 24, 7.0f}, SCase{100, 60, true, 95, 57, 0.0f},
                           SCase{3, 3, false, 5, 5, 7.0f}}) {
        window->m_pQualityLabel->setFixedSize(c.labelW, c.labelH);
        for (HDRSlider *s : {window->m_pQualitySlider, window->m_pSuperquadricSlider})
            s->setValueSilent(c.maximum ? s->maximum() : s->minimum());
        window->qualityChanged();
        EXPECT_EQ(shownPicture(window->m_pQualityLabel), drawn(&MP_UI_DrawQualityCurve, c.w, c.h, c.exponent))
            << c.labelW << "x" << c.labelH << (c.maximum ? " max" : " min");
    }

    const int w = window->m_pOptimizeLabel->width();
    const int h = window->m_pOptimizeLabel->height();
    // At the label's size, slider value -100 draws the optimize curve with power 4 and value 100
    // with power 0.25.
    for (const auto &[value, power] : {std::pair{-100, 4.0f}, std::pair{100, 0.25f}}) {
        move(window->m_pOptimizeSlider, value);
        EXPECT_EQ(shownPicture(window->m_pOptimizeLabel), drawn(&MP_UI_DrawOptimizeCurve, w, h, power)) << value;
    }
}

// Moving the G slider keeps both the colour wheel's pixel buffer and the colour label's pixmap.
TEST_F(OptionsControls, TheColourWheelIsDrawnOnceAndTheGreyWheelTakesTheRawFractions)
{
    const unsigned char *wheel = window->m_pColorWheelPixels;
    ASSERT_NE(wheel, nullptr);
    const qint64 colour = window->m_pLuminanceColorLabel->pixmap().cacheKey();
    for (int v : {90, 10, 60}) {
        move(window->m_pLuminanceGSlider, v);
        EXPECT_EQ(window->m_pColorWheelPixels, wheel);
        EXPECT_EQ(window->m_pLuminanceColorLabel->pixmap().cacheKey(), colour);
    }
    const int w = window->m_pLuminanceColorLabel->width();
    const int h = window->m_pLuminanceColorLabel->height();
    std::vector<std::uint32_t> grey(size_t(w) * size_t(h));
    // The grey wheel is expected from the sliders' relative values as they are, without scaling
    // them to a sum of one.
    MP_UI_DrawColorWheelLuminance(grey.data(), w, h, w, window->m_pLuminanceRSlider->relativeValue(),
                                  window->m_pLuminanceGSlider->relativeValue(),
                                  window->m_pLuminanceBSlider->relativeValue());
    EXPECT_EQ(shownPicture(window->m_pLuminanceGrayLabel),
              QImage(reinterpret_cast<const uchar *>(grey.data()), w, h, 4 * w, QImage::Format_ARGB32).copy());
}

} // namespace
