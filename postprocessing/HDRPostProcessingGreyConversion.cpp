// The grey-conversion and colour-tone areas of the post-processing dock: colour filters that place
// the grey conversion's hue and intensity, handed to every preset, and tinting presets that place
// the colour tone's opacity, saturation and hue.
#include "engine/core/MP_Settings.h"
#include "gui/Tooltip.h"
#include "gui/ScreenStep.h"
#include "gui/HDRSlider.h"
#include "gui/ShellServices.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/DockTexts.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

using PostProcessingDockTexts::tip;
using PostProcessingDockTexts::tr;

// Same pattern as the film-type buttons, but it takes the icon name as a QString so callers can
// build names such as "Farbtonung1" to "Farbtonung8".
QPushButton *filterButton(QWidget *parent, const char *tooltip, const QString &icon, bool checkable)
{
    auto *button = new QPushButton(parent);
    button->setToolTip(tip(tooltip));
    button->setIcon(QIcon::fromTheme(icon));
    button->setCheckable(checkable);
    return button;
}

// One grey-conversion filter button: its tooltip, theme icon and usage event, plus the relative
// hue and intensity it puts on the two grey sliders.
struct SColorFilter {
    const char *tooltip;
    const char *icon;
    const char *event;
    // Relative position on the hue slider, from 0 to 1. 0.5 is the slider's middle, the start
    // value 180 of its 0..360 range.
    float hue;
    // Relative position on the intensity slider. 0 is its start value, which only the white entry
    // and the reset use.
    float intensity;
};

// White, red, orange, yellow, green, cyan, blue, violet.
const SColorFilter kColorFilters[8] = {
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter weiss"), "Farbfilter_weiss",
     "0470_ColorFilterWhite", 0.5f, 0.0f},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter rot"), "Farbfilter_rot",
     "0471_ColorFilterRed", 0.0f, 0.333f},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter orange"), "Farbfilter_orange",
     "0472_ColorFilterOrange", 1.0f / 12.0f, 0.333f},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter gelb"), "Farbfilter_gelb",
     "0473_ColorFilterYellow", 1.0f / 6.0f, 0.333f},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter grun"), "Farbfilter_grun",
     "0474_ColorFilterGreen", 1.0f / 3.0f, 0.333f},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter cyan"), "Farbfilter_cyan",
     "0475_ColorFilterCyan", 0.5f, 0.333f},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter blau"), "Farbfilter_blau",
     "0476_ColorFilterBlue", 2.0f / 3.0f, 0.333f},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter violett"), "Farbfilter_violett",
     "0477_ColorFilterPurple", 5.0f / 6.0f, 0.333f},
};

// Relative opacity, saturation and hue that one tone preset puts on the colour-tone sliders.
// colortonesButtonClicked starts from all -1 to mark that no preset or reset matched.
struct SColorTone {
    float opacity, saturation, hue;
};

// One preset per tone button, in button order: kColorTones[k] belongs to the button with icon
// Farbtonung(k+1).
const SColorTone kColorTones[8] = {
    {0.5f, 0.5f, 1.0f / 15.0f}, {0.75f, 0.75f, 37.0f / 60.0f}, {0.5f, 0.35f, 0.25f},         {0.5f, 0.6f, 0.5f},
    {0.4f, 0.6f, 0.4f},         {0.6f, 0.25f, 0.75f},          {0.5f, 0.4f, 19.0f / 120.0f}, {0.5f, 0.35f, 1.0f / 36.0f},
};

// Hue stops shared by both hue sliders, ending without a stop at 1.0. The grey hue slider appends
// one final colour there and the tone angle slider appends another.
constexpr const char *kHueGradientStops = "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 "
                                          "#00ffff, stop:0.66 #0000ff, stop:0.83 #ff00ff, ";

// Start value and default are in slider units, from 0 to maximum. makeSlider sets the default
// first and the start value after it.
struct SGreySliderSpec {
    const char *caption, *low, *high, *tooltip;
    const char *unit;
    int maximum;
    QString gradient;
    int value, defaultValue;
};

// Shared builder for the grey and tone sliders. Callers connect valueUpdated only after it
// returns, so setting the start value here starts no change sequence.
HDRSlider *makeSlider(QWidget *parent, const SGreySliderSpec &spec)
{
    const QString unit = QString::fromUtf8(spec.unit);
    auto *slider = new HDRSlider(parent, tr(spec.caption), tr(spec.low), tr(spec.high),
                                 unit, 0, spec.maximum, 10, 1, false, spec.gradient, false, 1);
    slider->setToolTip(tip(spec.tooltip));
    if (slider->innerSlider())
        slider->innerSlider()->setKeyInterval(400.0);
    slider->setDefaultValue(spec.defaultValue);
    slider->setValueSilent(spec.value);
    return slider;
}

using PostProcessingDockTexts::usageEvent;

} // namespace

// Builds the hidden grey-conversion box: a row of the reset plus eight filter buttons that all run
// farbfilterButtonClicked, then the hue and intensity sliders.
void HDRPostProcessingDockWidget::InitializeGreyConversion()
{
    // The icons of the film-type, grey-conversion and colour-tone areas.
    Q_INIT_RESOURCE(FilmIcons);
    const int s = GUI::ScreenStep();
    m_pGreyScaleGroupBox = new QGroupBox(tr("Grauwandlung"), this);
    m_pGreyScaleGroupBox->setFixedWidth(254 + s);
    auto *column = new QVBoxLayout(m_pGreyScaleGroupBox);
    QWidget *box = m_pGreyScaleGroupBox;
    if (m_pContentLayout)
        m_pContentLayout->addWidget(box);

    auto *row = new QHBoxLayout();
    m_pGreyScaleResetButton =
        filterButton(box, QT_TR_NOOP("Tooltip Farbfilter Reset"), QStringLiteral("FarbfilterToDefault"), false);
    m_pGreyScaleResetButton->setFixedSize(18, GUI::LargeScreen() ? 22 : 18);
    // Starts disabled because both sliders start at the neutral values that
    // updateGreyScaleResetButton tests for.
    m_pGreyScaleResetButton->setEnabled(false);
    row->addWidget(m_pGreyScaleResetButton);
    // The reset shares the filter slot, which tells it apart from the filters by sender().
    connect(m_pGreyScaleResetButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::farbfilterButtonClicked);
    // Filter buttons grow with the screen step: s 0 gives 18-pixel squares, s 90 gives 28.
    const int side = s / 9 + 18;
    for (int k = 0; k < 8; ++k) {
        QPushButton *b = filterButton(box, kColorFilters[k].tooltip, QString::fromLatin1(kColorFilters[k].icon), false);
        b->setFixedSize(side, side);
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::farbfilterButtonClicked);
        m_pGreyScaleFilterButtons[k] = b;
    }
    column->addLayout(row);

    // Range 0..360, labelled -180° to 180°, with start and default 180. That middle is relative
    // 0.5, the hue that the reset and the white filter choose.
    m_pGreyScaleColorSlider =
        makeSlider(box, {QT_TR_NOOP("Farbton"), QT_TR_NOOP("-180°"), QT_TR_NOOP("180°"),
                         QT_TR_NOOP("tooltip Greyscale Farbton Slider"), "°", 360,
                         QString::fromLatin1(kHueGradientStops) + QStringLiteral("stop:1.0 #ff0000"), 180, 180});
    // Range 0..300 with start and default 0. The coloured filters set relative 0.333, about 100 of
    // 300.
    m_pGreyScaleIntensitySlider = makeSlider(box, {QT_TR_NOOP("Intensität"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"),
                                                   QT_TR_NOOP("tooltip Greyscale Intensity Slider"), "%", 300,
                                                   QStringLiteral("stop:0 #7f7f7f, stop:1 #ffffff"), 0, 0});
    for (HDRSlider *slider : {m_pGreyScaleColorSlider, m_pGreyScaleIntensitySlider})
        column->addWidget(slider);
    connect(m_pGreyScaleColorSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::greyScaleColorSliderChanged);
    connect(m_pGreyScaleIntensitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::greyScaleIntensitySliderChanged);
    m_pGreyScaleGroupBox->hide();
}

// Builds the hidden colour-tone box: a reset and eight checkable preset buttons on
// colortonesButtonClicked, then angle, saturation and opacity sliders that stay hidden until a
// preset is checked.
void HDRPostProcessingDockWidget::InitializeColorTones()
{
    const int s = GUI::ScreenStep();
    const int side = GUI::LargeScreen() ? 24 : 18;
    m_pColorTonesGroupBox = new QGroupBox(tr("Farbtonungen"), this);
    m_pColorTonesGroupBox->setToolTip(tip(QT_TR_NOOP("tooltip Farbtonungen Groupbox")));
    m_pColorTonesGroupBox->setFixedWidth(254 + s);
    auto *column = new QVBoxLayout(m_pColorTonesGroupBox);
    QWidget *box = m_pColorTonesGroupBox;
    if (m_pContentLayout)
        m_pContentLayout->addWidget(box);

    auto *row = new QHBoxLayout();
    m_pColorTonesResetButton =
        filterButton(box, QT_TR_NOOP("Tooltip ColorTones Reset"), QStringLiteral("FarbfilterToDefault"), false);
    m_pColorTonesResetButton->setFixedSize(side, side);
    // Disabled until a preset is checked; updateColorTonesControls keeps it in step with the
    // buttons.
    m_pColorTonesResetButton->setEnabled(false);
    row->addWidget(m_pColorTonesResetButton);
    connect(m_pColorTonesResetButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::colortonesButtonClicked);
    static const char *const tooltips[8] = {QT_TR_NOOP("Tooltip Colortones 1"), QT_TR_NOOP("Tooltip Colortones 2"),
                                            QT_TR_NOOP("Tooltip Colortones 3"), QT_TR_NOOP("Tooltip Colortones 4"),
                                            QT_TR_NOOP("Tooltip Colortones 5"), QT_TR_NOOP("Tooltip Colortones 6"),
                                            QT_TR_NOOP("Tooltip Colortones 7"), QT_TR_NOOP("Tooltip Colortones 8")};
    for (int k = 0; k < 8; ++k) {
        QPushButton *b = filterButton(box, tooltips[k], QStringLiteral("Farbtonung%1").arg(k + 1), true);
        b->setFixedSize(side, side);
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::colortonesButtonClicked);
        m_pColorTonesButtons[k] = b;
    }
    column->addLayout(row);

    const QString grey = QStringLiteral("stop:0.0 #3f3f3f, stop:1.0 #bfbfbf");
    // Starts at 0 with default 180; colortonesButtonClicked later replaces the default with the
    // chosen value.
    m_pColorTonesAngleSlider =
        makeSlider(box, {QT_TR_NOOP("Farbton"), QT_TR_NOOP("-180°"), QT_TR_NOOP("180°"),
                         QT_TR_NOOP("tooltip ColorTones Angle Slider"), "°", 360,
                         QString::fromLatin1(kHueGradientStops) + QStringLiteral("stop:1.0 #ff00ff"), 0, 180});
    m_pColorTonesSaturationSlider =
        makeSlider(box, {QT_TR_NOOP("Sättigung"), "gering", "hoch", QT_TR_NOOP("tooltip ColorTones Saturation Slider"),
                         "%", 100, grey, 0, 50});
    m_pColorTonesOpacitySlider = makeSlider(
        box, {"Deckkraft", "gering", "hoch", QT_TR_NOOP("tooltip ColorTones Deckkraft Slider"), "%", 100, grey, 0, 50});
    // All three start hidden and all run ColorTonesChanged.
    for (HDRSlider *slider : {m_pColorTonesAngleSlider, m_pColorTonesSaturationSlider, m_pColorTonesOpacitySlider}) {
        slider->hide();
        column->addWidget(slider);
        connect(slider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::ColorTonesChanged);
    }
    m_pColorTonesGroupBox->hide();
}

// Enabled unless hue lies within 0.001 of the middle and intensity within 0.001 of zero. For
// example, hue 0.5 with intensity 0.0005 keeps it disabled, while intensity 0.01 enables it.
void HDRPostProcessingDockWidget::updateGreyScaleResetButton()
{
    // Returns before InitializeGreyConversion has built the widgets.
    if (!m_pGreyScaleResetButton)
        return;
    const float h = m_pGreyScaleColorSlider->relativeValue();
    const float i = m_pGreyScaleIntensitySlider->relativeValue();
    m_pGreyScaleResetButton->setEnabled(!(std::fabs(h - 0.5f) < 0.001f && std::fabs(i) < 0.001f));
}

// Common end of every grey change: refresh the reset button, pass the relative hue and intensity
// to the presets dock and the current post-processing object, then run the change sequence.
void HDRPostProcessingDockWidget::GreyScaleChanged()
{
    if (!m_pGreyScaleColorSlider)
        return;
    updateGreyScaleResetButton();
    // Both values are relative, from 0 to 1, e.g. hue 0.5 for the slider's middle.
    const float h = m_pGreyScaleColorSlider->relativeValue();
    const float i = m_pGreyScaleIntensitySlider->relativeValue();
    IShellServices *shell = g_pShellServices;
    if (shell && shell->m_pPresetsDock)
        shell->m_pPresetsDock->setGreyScale(h, i);
    if (m_pCurrentPostProcessing) {
        m_pCurrentPostProcessing->SetGreyScaleColor(h);
        m_pCurrentPostProcessing->SetGreyScaleSaturation(i);
    }
    lutChangeSequence(false);
}

void HDRPostProcessingDockWidget::greyScaleColorSliderChanged()
{
    usageEvent("0479_ColorFilterColor");
    GreyScaleChanged();
}

void HDRPostProcessingDockWidget::greyScaleIntensitySliderChanged()
{
    usageEvent("0480_ColorFilterIntensity");
    GreyScaleChanged();
}

// Finds the record for the clicked button through sender(). The reset maps to a local record with
// hue 0.5 and intensity 0, and filter button k maps to kColorFilters[k]. With no matching sender
// the sliders stay as they are and only GreyScaleChanged runs.
void HDRPostProcessingDockWidget::farbfilterButtonClicked()
{
    if (!m_pGreyScaleColorSlider)
        return;
    const QObject *from = sender();
    const SColorFilter *filter = nullptr;
    if (from && from == m_pGreyScaleResetButton) {
        // Static so the pointer taken to it stays valid after the block ends.
        static const SColorFilter reset = {nullptr, nullptr, "0478_ColorFilterReset", 0.5f, 0.0f};
        filter = &reset;
    }
    for (int k = 0; k < 8 && !filter; ++k)
        if (from && from == m_pGreyScaleFilterButtons[k])
            filter = &kColorFilters[k];
    if (filter) {
        usageEvent(filter->event);
        m_pGreyScaleColorSlider->setRelativeValue(filter->hue);
        m_pGreyScaleIntensitySlider->setRelativeValue(filter->intensity);
    }
    GreyScaleChanged();
}

// Makes the tone buttons act as one group. All are unchecked, then the clicked preset is checked
// again and its values are set. The reset sets all three sliders to 0 and leaves every button
// unchecked, which hides the sliders.
void HDRPostProcessingDockWidget::colortonesButtonClicked()
{
    if (!m_pColorTonesAngleSlider)
        return;
    const QObject *from = sender();
    for (QPushButton *b : m_pColorTonesButtons)
        b->setChecked(false);
    // All -1 marks that there are no values to apply. It stays so when the sender is none of the
    // buttons, and the sliders are then left alone.
    SColorTone tone = {-1.0f, -1.0f, -1.0f};
    if (from && from == m_pColorTonesResetButton) {
        usageEvent("0417_ColorTonesReset");
        tone = {0.0f, 0.0f, 0.0f};
    } else {
        usageEvent("0416_ColorTonesButton");
        for (int k = 0; k < 8; ++k)
            if (from && from == m_pColorTonesButtons[k]) {
                tone = kColorTones[k];
                // Clicking the chosen preset keeps it: only the reset empties the group.
                m_pColorTonesButtons[k]->setChecked(true);
            }
    }
    // Only opacity is tested, since every preset and the reset have an opacity of at least 0.
    if (tone.opacity >= 0.0f) {
        m_pColorTonesOpacitySlider->setRelativeValue(tone.opacity);
        m_pColorTonesSaturationSlider->setRelativeValue(tone.saturation);
        m_pColorTonesAngleSlider->setRelativeValue(tone.hue);
    }
    // The chosen values become the sliders' double-click defaults.
    for (HDRSlider *slider : {m_pColorTonesOpacitySlider, m_pColorTonesSaturationSlider, m_pColorTonesAngleSlider})
        slider->setRelativeDefaultValue(slider->relativeValue());
    updateColorTonesControls();
    lutChangeSequence(false);
}

void HDRPostProcessingDockWidget::ColorTonesChanged()
{
    updateColorTonesControls();
    lutChangeSequence(false);
}

// Shows the three sliders and enables the reset only while some preset is checked, then recolours
// the saturation groove for the current angle.
void HDRPostProcessingDockWidget::updateColorTonesControls()
{
    if (!m_pColorTonesAngleSlider)
        return;
    const bool chosen = std::any_of(std::begin(m_pColorTonesButtons), std::end(m_pColorTonesButtons),
                                    [](const QPushButton *b) { return b->isChecked(); });
    for (HDRSlider *slider : {m_pColorTonesAngleSlider, m_pColorTonesSaturationSlider, m_pColorTonesOpacitySlider})
        slider->setVisible(chosen);
    m_pColorTonesResetButton->setEnabled(chosen);
    updateColorTonesSaturationGradient();
}

// Maps the angle slider's relative value over six corner colours, blending linearly within each
// sixth. For example, relative 0.25 gives c 1.5, sector 1 and t 0.5, halfway between corners 1 and
// 2, so r 0.55, g 1, b 0.1.
void HDRPostProcessingDockWidget::colorTonesHueColor(float &r, float &g, float &b) const
{
    static const float corners[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                                        {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};
    const float c = 6.0f * (m_pColorTonesAngleSlider ? m_pColorTonesAngleSlider->relativeValue() : 0.0f);
    const int sector = static_cast<int>(c);
    // A full turn (the slider's end) is red again.
    const int i = sector % 6;
    // The next corner wraps, so sector 5 blends toward corner 0.
    const int j = (sector + 1) % 6;
    const float t = c - std::floor(c);
    r = (1.0f - t) * corners[i][0] + t * corners[j][0];
    g = (1.0f - t) * corners[i][1] + t * corners[j][1];
    b = (1.0f - t) * corners[i][2] + t * corners[j][2];
}

// Colours the saturation groove from a near-grey stop to the current hue. Each stop raises the hue
// colour's channels to a power, scales them to unit length, then scales that to 0..255.
void HDRPostProcessingDockWidget::updateColorTonesSaturationGradient()
{
    if (!m_pColorTonesSaturationSlider)
        return;
    float rgb[3];
    colorTonesHueColor(rgb[0], rgb[1], rgb[2]);
    // Power 0.01 pulls every channel close to 1, so that stop is almost an even grey near 147 per
    // channel (255 divided by the square root of 3). Power 1.01 keeps the hue's proportions.
    auto stop = [&rgb](float power) {
        float p[3];
        for (int k = 0; k < 3; ++k)
            p[k] = std::pow(rgb[k], power);
        // The 0.001 floor keeps the division finite even if every channel were 0.
        const float length = std::max(std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]), 0.001f);
        int c[3];
        for (int k = 0; k < 3; ++k)
            c[k] = static_cast<int>(p[k] / length * 255.0f);
        return IShellServices::hexColorString(c[0], c[1], c[2], 1.0f);
    };
    // A faintly tinted grey to the saturated hue.
    m_pColorTonesSaturationSlider->setGrooveGradient(QStringLiteral("stop:0.0 #") + stop(0.01f) +
                                                     QStringLiteral(", stop:1.0 #") + stop(1.01f));
}
