// The structure-detection area of the post-processing dock: ten structure types, each splitting the
// picture into up to four region classes with a strength each, remembered per type and handed with
// the smoothing, the display flag and the region colours to every preset.
#include "engine/core/MP_Settings.h"
#include "gui/Tooltip.h"
#include "gui/ScreenStep.h"
#include "gui/HDRSlider.h"
#include "gui/ShellServices.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/DockTexts.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSignalBlocker>
#include <QtGui/QIcon>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

using PostProcessingDockTexts::tip;
using PostProcessingDockTexts::tr;

// One region class of a structure type: its slider caption, the end colour of the slider groove,
// and a colour value passed to the presets dock.
struct SRegionClass {
    const char *caption;
    // Only type 0 has null here. That type is shown with all sliders hidden, so the groove left
    // over from the previous type is never visible.
    const char *gradientEnd;  // null leaves the groove as it is
    // Copied into m_iStructureColors by setStructureDetectionType and handed on by
    // handOnStructureDetection.
    int color;
};

// Rows 0..10: the region classes 1..4 of each structure type.
const SRegionClass kStructureTypes[11][4] = {
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), nullptr, 0xffffff},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), nullptr, 0xffffff},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), nullptr, 0xffffff},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), nullptr, 0xffffff}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "organisch"), "7fdf7f", 0x1fdf1f},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "blauer Himmel"), "7f7fdf", 0x1f1fdf},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Wolken/Nebel"), "dfdfdf", 0xdfdfdf},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "df7fdf", 0xdf1fdf}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel"), "7f7fdf", 0x1f1fdf},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Holz/Steine"), "dfaf7f", 0xdfaf1f},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Beton/Wolken"), "dfdfdf", 0xdfdfdf},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "df7fdf", 0xdf1fdf}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Sand"), "dfbf7f", 0xdfbf1f},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Wasser/Himmel"), "7f7fdf", 0x1f1fdf},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Wolken/Gischt"), "dfdfdf", 0xdfdfdf},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "df7fdf", 0xdf1fdf}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel"), "7f7fdf", 0x1f1fdf},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blüten"), "df7f7f", 0xdf1f1f},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "organisch"), "7fdf7f", 0x1fdf1f},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "df7fdf", 0xdf1fdf}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "grünes Laub"), "7fdf7f", 0x1fdf1f},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Herbstlaub"), "df9f7f", 0xdf5f1f},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel/Wolken"), "7f7fdf", 0x1f1fdf},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "df7fdf", 0xdf1fdf}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Sand/Steine"), "dfaf7f", 0xdf8f1f},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "organisch"), "7fdf7f", 0x1fdf1f},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel/Wolken"), "7f7fdf", 0x1f1fdf},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "df7fdf", 0xdf1fdf}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Schnee/Wolken"), "dfdfdf", 0xdfdfdf},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "blauer Himmel"), "7f7fdf", 0x1f1fdf},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "organisch"), "7fdf7f", 0x1fdf1f},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "df7fdf", 0xdf1fdf}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hohe Schärfe"), "df7f7f", 0xdf1f1f},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "mittlere Schärfe"), "7fdf7f", 0x1fdf1f},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "geringe Schärfe"), "7f7fdf", 0x1f1fdf},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), "dfdfdf", 0x0f0f0f}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Lichter"), "dfdf7f", 0xdfdf7f},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Mitteltöne"), "bfbfbf", 0xbfbfbf},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Schatten"), "7f7fdf", 0x1f1f7f},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), "dfdfdf", 0x0f0f0f}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "kräftige Farbe"), "df7f7f", 0xdf1f1f},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "normale Farbe"), "afaf5f", 0xdfdf7f},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gringe Farbe"), "afafaf", 0xafafaf},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), "dfdfdf", 0x0f0f0f}},
};

// Tooltip key and theme icon for one structure-type button, indexed by type.
struct STypeButton {
    const char *tooltip;
    const char *icon;  // null: the text "-"
};

// The index is the structure type. Entry 0 has no icon and shows as a narrow "-" button.
const STypeButton kTypeButtons[11] = {
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ keiner"), nullptr},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Landschaft"), "StrukturTyp_01_Wiese"},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Altstadt"), "StrukturTyp_02_Altstadt"},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Strand"), "StrukturTyp_03_Strand"},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Blumen"), "StrukturTyp_04_Blume"},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Wald"), "StrukturTyp_05_Wald"},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Wüste"), "StrukturTyp_06_Wuste"},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Schneeberge"), "StrukturTyp_07_Schneeberg"},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Schärfe"), "StrukturTyp_08_Sharpness"},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Helligkeit"), "StrukturTyp_09_Luminanz"},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Farbe"), "StrukturTyp_10_Saturation"},
};

// Builds a hidden 0-100 % strength slider whose default is stored separately from its start value.
// setStructureDetectionType decides later whether it is shown.
HDRSlider *makeStructureSlider(QWidget *parent, const QString &caption, const char *tooltip, const QString &gradient,
                               int value, int defaultValue)
{
    auto *slider = new HDRSlider(parent, caption, QCoreApplication::translate("HDRPostProcessingDockWidget", "0%"),
                                 QCoreApplication::translate("HDRPostProcessingDockWidget", "100%"),
                                 QStringLiteral("%"), 0, 100, 10, 1, false, gradient, false, 1);
    slider->setToolTip(tip(tooltip));
    if (slider->innerSlider())
        slider->innerSlider()->setKeyInterval(400.0);
    slider->setDefaultValue(defaultValue);
    slider->setValueSilent(value);
    slider->hide();
    return slider;
}

} // namespace

// Builds the group box with its type buttons, show button, zero and full buttons, separator lines,
// four strength sliders and a smoothing slider. It starts hidden, with type 0 checked.
void HDRPostProcessingDockWidget::InitializeStructureDetection()
{
    // The icons of the structure-detection and optimizer areas.
    Q_INIT_RESOURCE(StructureIcons);
    const int w = MP_UI_GetScreenWidth();
    // large switches the button heights to their taller values; s widens the box. Example: the
    // fixed width is 254 + s.
    const bool large = w >= 3840;
    const int s = GUI::ScreenStep(w);
    m_pStructureGroupBox = new QGroupBox(tr("Struktur-Assistent"), this);
    m_pStructureGroupBox->setToolTip(tip(QT_TR_NOOP("tooltip Struktur-Assistent")));
    m_pStructureGroupBox->setFixedWidth(254 + s);
    QWidget *box = m_pStructureGroupBox;
    if (m_pContentLayout)
        m_pContentLayout->addWidget(box);
    auto *column = new QVBoxLayout(box);

    // Button index t is structure type t. Every button uses the same slot, which tells them apart
    // by sender().
    for (int t = 0; t < 11; ++t) {
        auto *b = new QPushButton(box);
        b->setCheckable(true);
        b->setToolTip(tip(kTypeButtons[t].tooltip));
        if (kTypeButtons[t].icon) {
            b->setIcon(QIcon::fromTheme(QString::fromLatin1(kTypeButtons[t].icon)));
            b->setFixedHeight(large ? 32 : 22);
        } else {
            b->setText(tr("-"));
            b->setFixedSize(20, large ? 28 : 22);
        }
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::structureTypButtonClicked);
        m_pStructureTypButtons[t] = b;
    }
    // Only type 0 starts checked. The show, zero and full buttons stay disabled until a type above
    // 0 is chosen.
    m_pStructureTypButtons[0]->setChecked(true);
    m_pStructureShowButton = new QPushButton(box);
    m_pStructureShowButton->setCheckable(true);
    m_pStructureShowButton->setToolTip(tip(QT_TR_NOOP("tooltip Struktur anzeigen")));
    m_pStructureShowButton->setIcon(QIcon::fromTheme(QStringLiteral("StructureShowDetection")));
    m_pStructureShowButton->setFixedSize(20, large ? 28 : 22);
    m_pStructureShowButton->setEnabled(false);
    // The show button shares the type slot; that slot skips the type switch when the show button
    // sent the signal.
    connect(m_pStructureShowButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::structureTypButtonClicked);
    // Makes one of the zero and full buttons, which start disabled and are enabled by
    // setStructureDetectionType.
    const auto setValueButton = [&](const char *tooltip, void (HDRPostProcessingDockWidget::*slot)()) {
        auto *b = new QPushButton(box);
        b->setToolTip(tip(tooltip));
        b->setIcon(QIcon::fromTheme(QStringLiteral("StrukturSetValue")));
        b->setFixedSize(20, large ? 24 : 18);
        b->setEnabled(false);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    m_pStructureTypToZeroButton = setValueButton(QT_TR_NOOP("tooltip Struktur Typ Zero"),
                                                 &HDRPostProcessingDockWidget::structureTypToZeroButtonClicked);
    m_pStructureTypToFullButton = setValueButton(QT_TR_NOOP("tooltip Struktur Typ Full"),
                                                 &HDRPostProcessingDockWidget::structureTypToFullButtonClicked);

    // The first row holds types 0 to 5 and the show button. The second holds the zero button,
    // types 6 to 10 and the full button.
    auto *row1 = new QHBoxLayout();
    for (int t = 0; t <= 5; ++t)
        row1->addWidget(m_pStructureTypButtons[t]);
    row1->addWidget(m_pStructureShowButton);
    column->addLayout(row1);
    auto *row2 = new QHBoxLayout();
    row2->addWidget(m_pStructureTypToZeroButton);
    for (int t = 6; t <= 10; ++t)
        row2->addWidget(m_pStructureTypButtons[t]);
    row2->addWidget(m_pStructureTypToFullButton);
    column->addLayout(row2);

    // Without shell services, the separator line gets no style sheet.
    const auto makeLine = [&] {
        auto *line = new QWidget(box);
        line->setFixedHeight(2);
        if (g_pShellServices)
            line->setStyleSheet(
                g_pShellServices->expandStyleSheet(QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+1;"), 0));
        line->hide();
        column->addWidget(line);
        return line;
    };
    m_pStructureLines[0] = makeLine();
    // The caption " " is only a placeholder; setStructureDetectionType replaces it with the region
    // name for each type. The sliders start at 100 with a default of 50.
    for (HDRSlider *&slider : m_pStructureSliders) {
        slider = makeStructureSlider(box, QStringLiteral(" "), QT_TR_NOOP("tooltip Struktur Slider"),
                                     QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), 100, 50);
        column->addWidget(slider);
        connect(slider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::structureSliderChanged);
    }
    m_pStructureLines[1] = makeLine();
    // The smoothing slider starts at 25 with a default of 25. It shares the strength sliders' slot
    // but is not stored per type.
    m_pStructureSmoothSlider = makeStructureSlider(
        box, tr("Glättung"), QT_TR_NOOP("tooltip Struktur Glättung Slider"),
        QStringLiteral("stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, "
                       "stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 "
                       "#bfbfbf, stop:1 #3f3f3f"),
        25, 25);
    column->addWidget(m_pStructureSmoothSlider);
    connect(m_pStructureSmoothSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::structureSliderChanged);
    m_pStructureGroupBox->hide();
}

// The highest checked index wins; with no button checked the result is 0.
int HDRPostProcessingDockWidget::structureDetectionType() const
{
    for (int t = 10; t >= 0; --t)
        if (m_pStructureTypButtons[t] && m_pStructureTypButtons[t]->isChecked())
            return t;
    return 0;
}

// Every button is unchecked first. An out-of-range type therefore leaves none checked, and
// structureDetectionType then reports 0.
void HDRPostProcessingDockWidget::setStructureDetectionType(int type)
{
    if (!m_pStructureGroupBox)
        return;
    for (QPushButton *b : m_pStructureTypButtons)
        b->setChecked(false);
    if (type < 0 || type > 10)
        return;
    // For type 0, the show button is unchecked and disabled, the zero and full buttons are
    // disabled, and the lines, smoothing and strength sliders are hidden.
    const bool chosen = type > 0;
    if (!chosen)
        m_pStructureShowButton->setChecked(false);
    m_pStructureShowButton->setEnabled(chosen);
    m_pStructureTypToZeroButton->setEnabled(chosen);
    m_pStructureTypToFullButton->setEnabled(chosen);
    m_pStructureTypButtons[type]->setChecked(true);
    for (QWidget *line : m_pStructureLines)
        line->setVisible(chosen);
    m_pStructureSmoothSlider->setVisible(chosen);
    for (int k = 0; k < 4; ++k) {
        const SRegionClass &region = kStructureTypes[type][k];
        // Sharpness, brightness and colour strength know three region classes only.
        m_pStructureSliders[k]->setVisible(chosen && (k < 3 || type <= 7));
        m_pStructureSliders[k]->setNameText(tr(region.caption));
        // When gradientEnd is null, the groove keeps its previous gradient.
        if (region.gradientEnd)
            m_pStructureSliders[k]->setGrooveGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #") +
                                                      QString::fromLatin1(region.gradientEnd));
        m_iStructureColors[k] = region.color;
    }
}

// Sets the smoothing and the four strengths with each slider's signals blocked. This fires no
// structureSliderChanged, hands nothing on, and leaves m_fStructureRecoverValues as it was.
void HDRPostProcessingDockWidget::setStructureDetectionValues(float smoothing, float strength1, float strength2,
                                                              float strength3, float strength4)
{
    if (!m_pStructureSmoothSlider)
        return;
    const float strengths[4] = {strength1, strength2, strength3, strength4};
    const QSignalBlocker blocker(m_pStructureSmoothSlider);
    m_pStructureSmoothSlider->setRelativeValue(smoothing);
    for (int k = 0; k < 4; ++k) {
        const QSignalBlocker sliderBlocker(m_pStructureSliders[k]);
        m_pStructureSliders[k]->setRelativeValue(strengths[k]);
    }
}

// Sends the type, smoothing, four strengths, show state and four region colours to the presets
// dock. Nothing is sent without shell services or that dock.
void HDRPostProcessingDockWidget::handOnStructureDetection(int type)
{
    IShellServices *shell = g_pShellServices;
    if (!shell || !shell->m_pPresetsDock)
        return;
    shell->m_pPresetsDock->setStructureDetection(
        type, m_pStructureSmoothSlider->relativeValue(), m_pStructureSliders[0]->relativeValue(),
        m_pStructureSliders[1]->relativeValue(), m_pStructureSliders[2]->relativeValue(),
        m_pStructureSliders[3]->relativeValue(), m_pStructureShowButton->isChecked(), m_iStructureColors[0],
        m_iStructureColors[1], m_iStructureColors[2], m_iStructureColors[3]);
}

// Handles both the type buttons and the show button.
void HDRPostProcessingDockWidget::structureTypButtonClicked()
{
    if (!m_pStructureGroupBox)
        return;
    const QObject *from = sender();
    int type = structureDetectionType();
    // A click on the show button skips the type switch and only hands on the current type with the
    // new display flag.
    if (from != m_pStructureShowButton) {
        int sent = -1;
        int previous = -1;
        // The scan finds the sender's index and the highest other checked button, which is the
        // type being left.
        for (int t = 10; t >= 0; --t) {
            if (m_pStructureTypButtons[t] == from)
                sent = t;
            else if (previous < 0 && m_pStructureTypButtons[t]->isChecked())
                previous = t;
        }
        // A sender that is not one of the type buttons changes nothing.
        if (sent < 0)
            return;
        // When no other button is checked, the type found before the scan is used instead.
        if (previous < 0)
            previous = type;
        // Strengths are saved under the type being left, and the new type's saved strengths are
        // loaded. Example: going from type 2 to 5 stores the sliders in row 2 and loads row 5.
        for (int k = 0; k < 4; ++k)
            m_fStructureRecoverValues[previous][k] = m_pStructureSliders[k]->relativeValue();
        type = sent;
        for (int k = 0; k < 4; ++k)
            m_pStructureSliders[k]->setRelativeValue(m_fStructureRecoverValues[type][k]);
        // Afterwards exactly the sent type's button is checked, and the sliders and colours match
        // that type.
        setStructureDetectionType(type);
    }
    handOnStructureDetection(type);
    // While the detection is displayed the preset previews keep running.
    const bool display = m_pStructureShowButton->isChecked();
    IShellServices *shell = g_pShellServices;
    IPresetsDockSurface *presets = shell ? shell->m_pPresetsDock : nullptr;
    // With the display off, preview creation is stopped before the update and the previews are
    // refreshed after it. With the display on, neither call is made.
    if (!display && presets)
        presets->stopPreviewCreation();
    requestUpdate(true, true);
    if (!display && presets)
        presets->updatePreviews();
}

// Sets all four strengths to fraction unless they already match. For 1.0, match means every slider
// is at 1.0 or above; for 0, every slider equals 0.
void HDRPostProcessingDockWidget::setStructureStrengths(float fraction)
{
    if (!m_pStructureSliders[0])
        return;
    bool unchanged = true;
    for (HDRSlider *slider : m_pStructureSliders) {
        const float f = slider->relativeValue();
        // Example: strengths 1.0, 1.0, 1.0, 1.0 with fraction 1.0 leave unchanged true, so the
        // full button does nothing.
        unchanged = unchanged && (fraction > 0.0f ? f >= fraction : f == fraction);
    }
    if (unchanged)
        return;
    for (HDRSlider *slider : m_pStructureSliders)
        slider->setRelativeValue(fraction);
    // All four sliders are set, including one that the current type hides.
    handOnStructureDetection(structureDetectionType());
    lutChangeSequence(false);
}

// Sets every strength to 0 through setStructureStrengths.
void HDRPostProcessingDockWidget::structureTypToZeroButtonClicked() { setStructureStrengths(0.0f); }

// Sets every strength to 1 through setStructureStrengths.
void HDRPostProcessingDockWidget::structureTypToFullButtonClicked() { setStructureStrengths(1.0f); }

// Stores all four strengths under the current type, so switching away and back restores them. The
// current values are then handed on. The smoothing slider also lands here, but its value is not
// stored per type.
void HDRPostProcessingDockWidget::structureSliderChanged()
{
    if (!m_pStructureSliders[0])
        return;
    const int type = structureDetectionType();
    for (int k = 0; k < 4; ++k)
        m_fStructureRecoverValues[type][k] = m_pStructureSliders[k]->relativeValue();
    handOnStructureDetection(type);
    // The same lutChangeSequence(false) call follows setStructureStrengths, so slider moves and
    // the zero and full buttons end the same way.
    lutChangeSequence(false);
}
