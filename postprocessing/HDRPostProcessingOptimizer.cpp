// The optimizer area of the post-processing dock: eight optimizer types with a browser, five items
// (denoise, tone value, clarity, dynamics, sharpness) whose sliders keep a trend against an optimal
// position, an opacity slider and the reset of the trends. The chain reads none of it.
#include "engine/core/MP_Settings.h"
#include "gui/Tooltip.h"
#include "gui/ScreenStep.h"
#include "gui/ComboBox.h"
#include "gui/Dialog.h"
#include "gui/HDRSlider.h"
#include "gui/ShellServices.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/DockTexts.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QSignalBlocker>
#include <QtCore/QTextStream>
#include <QtGui/QIcon>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace {

using PostProcessingDockTexts::tip;
using PostProcessingDockTexts::tr;

using PostProcessingDockTexts::usageEvent;

// Fields of a trend record in m_fOptimizerTrends.
enum { kOptimum = 0, kTrend = 1, kStoredTrend = 2 };

// Member pointers let one loop build all five items and one pair of slots serve them by index; the
// array position is the item number used everywhere else.
struct SOptimizerItem {
    QPushButton *HDRPostProcessingDockWidget::*button;
    HDRSlider *HDRPostProcessingDockWidget::*slider;
    const char *text, *tooltip, *icon;
    const char *low, *high, *sliderTooltip;
    void (HDRPostProcessingDockWidget::*buttonSlot)();
    void (HDRPostProcessingDockWidget::*sliderSlot)();
};

using D = HDRPostProcessingDockWidget;
// Index order: 0 denoise, 1 tone value, 2 clarity, 3 dynamics, 4 sharpness; the set*Optimum
// wrappers, the slot wrappers and the rows of m_fOptimizerTrends use the same numbers.
const SOptimizerItem kItems[5] = {
    {&D::m_pOptimizeDenoiseButton, &D::m_pOptimizeDenoiseSlider,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Entrauschung"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Entrauschen Optimal"), "OptimizerEntrauschen",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "schwächer"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "stärker"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Entrauschen Slider"), &D::optimizeDenoiseButtonClicked,
     &D::optimizeDenoiseSliderChanged},
    {&D::m_pOptimizeGammaButton, &D::m_pOptimizeGammaSlider,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimaler Tonwert"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Gamma Optimal"), "OptimizerTonwert",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "dunkel"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hell"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Gamma Slider"), &D::optimizeGammaButtonClicked,
     &D::optimizeGammaSliderChanged},
    {&D::m_pOptimizeContrastButton, &D::m_pOptimizeContrastSlider,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Klarheit"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Klarheit Optimal"), "OptimizerKlarheity",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "schwach"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "stark"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Klarheit Slider"), &D::optimizeContrastButtonClicked,
     &D::optimizeContrastSliderChanged},
    {&D::m_pOptimizeColorButton, &D::m_pOptimizeColorSlider,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Dynamik"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Farbdynamik Optimal"), "OptimizerColor", "gering",
     "hoch", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Farbdynamik Slider"),
     &D::optimizeColorButtonClicked, &D::optimizeColorSliderChanged},
    {&D::m_pOptimizeSharpenButton, &D::m_pOptimizeSharpenSlider,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Schärfe"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Schärfen Optimal"), "OptimizerScharf", "gering", "hoch",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Schärfen Slider"), &D::optimizeSharpenButtonClicked,
     &D::optimizeSharpenSliderChanged},
};

// The combo box entry index equals the position in this array.
const char *const kOptimizerTypes[8] = {
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: natürlich"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: brillant"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: fein"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: weich"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: intensiv"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: gedeckte Farben"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: High Key"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: Low Key"),
};

// Six decimals with a point, whatever the locale: the single-precision value widened to double.
QString fixed6(float value) { return QString::number(double(value), 'f', 6); }

} // namespace

void HDRPostProcessingDockWidget::InitializeOptimizerArea()
{
    // Here the large-screen test is a screen width of at least 3840 pixels, and the screen step is
    // derived from that width.
    const int w = MP_UI_GetScreenWidth();
    const bool large = w >= 3840;
    const int s = GUI::ScreenStep(w);
    // The group box is created with this dock as parent and added to the content layout only if
    // one exists.
    m_pOptimizeGroupBox = new QGroupBox(tr("Optimierungs-Assistent"), this);
    m_pOptimizeGroupBox->setToolTip(tip(QT_TR_NOOP("tooltip Optimierungs-Assistent")));
    // The fixed width s + 254 matches the web animation and stencil boxes.
    m_pOptimizeGroupBox->setFixedWidth(s + 254);
    QWidget *box = m_pOptimizeGroupBox;
    if (m_pContentLayout)
        m_pContentLayout->addWidget(box);
    auto *column = new QVBoxLayout(box);

    auto *row1 = new QHBoxLayout();
    m_pOptimizeTypBrowserButton = new QPushButton(box);
    m_pOptimizeTypBrowserButton->setToolTip(tip(QT_TR_NOOP("Tooltip OptimizerVarianten Browser Button")));
    m_pOptimizeTypBrowserButton->setIcon(QIcon::fromTheme(QStringLiteral("HDRBrowser")));
    m_pOptimizeTypBrowserButton->setFixedSize(32, large ? 32 : 26);
    // Browser button and type combo box start hidden; their slots are connected regardless.
    m_pOptimizeTypBrowserButton->hide();
    connect(m_pOptimizeTypBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeTypBrowserButtonClicked);
    row1->addWidget(m_pOptimizeTypBrowserButton);
    m_pOptimizeTypComboBox = new GUI::CComboBox(box);
    m_pOptimizeTypComboBox->setToolTip(tip(QT_TR_NOOP("Tooltip OptimizeType Combobox")));
    m_pOptimizeTypComboBox->setFixedHeight(large ? 32 : 26);
    m_pOptimizeTypComboBox->setMaxVisibleItems(20);
    for (const char *type : kOptimizerTypes)
        m_pOptimizeTypComboBox->addItem(tr(type));
    // The first type is selected before the connect below, so filling the list calls no slot.
    m_pOptimizeTypComboBox->setCurrentIndex(0);
    m_pOptimizeTypComboBox->hide();
    connect(m_pOptimizeTypComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::optimizeTypComboBoxChanged);
    row1->addWidget(m_pOptimizeTypComboBox);
    column->addLayout(row1);

    auto *row2 = new QHBoxLayout();
    m_pOptimizeResetButton = new QPushButton(box);
    m_pOptimizeResetButton->setFlat(true);
    m_pOptimizeResetButton->setToolTip(tip(QT_TR_NOOP("Tooltip Optimizer Reset")));
    m_pOptimizeResetButton->setIcon(QIcon::fromTheme(QStringLiteral("ResetOptimizer")));
    m_pOptimizeResetButton->setFixedSize(18, 18);
    // The reset button starts disabled.
    m_pOptimizeResetButton->setEnabled(false);
    connect(m_pOptimizeResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeResetButtonClicked);
    row2->addWidget(m_pOptimizeResetButton);
    // Builds the two flat checkable buttons alike and adds each to the second row.
    const auto allButton = [&](const char *text, const char *tooltip, void (HDRPostProcessingDockWidget::*slot)()) {
        auto *b = new QPushButton(tr(text), box);
        b->setFlat(true);
        b->setCheckable(true);
        b->setToolTip(tip(tooltip));
        b->setFixedHeight(large ? 24 : 20);
        connect(b, &QPushButton::clicked, this, slot);
        row2->addWidget(b);
        return b;
    };
    m_pOptimizeAllActiveButton =
        allButton(QT_TR_NOOP("Alle aktivieren"), QT_TR_NOOP("tooltip Optimize Alle aktivieren"),
                  &HDRPostProcessingDockWidget::optimizeAllActiveButtonClicked);
    m_pOptimizeAllInActiveButton =
        allButton(QT_TR_NOOP("Alle abschalten"), QT_TR_NOOP("tooltip Optimize Alles abschalten"),
                  &HDRPostProcessingDockWidget::optimizeAllInActiveButtonClicked);
    column->addLayout(row2);

    // Opacity runs 0 to 100 percent with default 100; the slider starts hidden.
    m_pOptimizeOpacitySlider = new HDRSlider(box, tr("Deckkraft"), QStringLiteral("-"), QStringLiteral("+"),
                                             QStringLiteral("%"), 0, 100, 10, 1, false,
                                             QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false, 1);
    m_pOptimizeOpacitySlider->setToolTip(tip(QT_TR_NOOP("tooltip OptimizerOpacity Slider")));
    m_pOptimizeOpacitySlider->setDefaultValue(100);
    m_pOptimizeOpacitySlider->setValueSilent(100);
    m_pOptimizeOpacitySlider->hide();
    connect(m_pOptimizeOpacitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::optimizeOpacitySliderChanged);
    column->addWidget(m_pOptimizeOpacitySlider);
    column->addSpacing(10);

    // Each item gets a checkable button and a hidden slider at the middle, 0.5, which is also its
    // default until setOptimizerOptimum moves both.
    for (const SOptimizerItem &item : kItems) {
        auto *button = new QPushButton(QIcon::fromTheme(QString::fromLatin1(item.icon)), tr(item.text), box);
        button->setCheckable(true);
        button->setToolTip(tip(item.tooltip));
        button->setFixedHeight(large ? 40 : 32);
        connect(button, &QPushButton::clicked, this, item.buttonSlot);
        column->addWidget(button);
        auto *slider = new HDRSlider(box, tr(item.low), tr(item.high));
        slider->setGrooveGradient(QStringLiteral("stop:0 #5f5f5f, stop:1 #5f5f5f"));
        slider->setToolTip(tip(item.sliderTooltip));
        slider->hide();
        slider->setRelativeValue(0.5f);
        slider->setRelativeDefaultValue(0.5f);
        // The slider is connected after its start value is set, so construction runs no trend
        // calculation.
        connect(slider, &HDRSlider::valueUpdated, this, item.sliderSlot);
        column->addWidget(slider);
        this->*item.button = button;
        this->*item.slider = slider;
    }
    m_pOptimizeGroupBox->hide();
}

// item must lie in 0..4; kItems is indexed without a check.
HDRSlider *HDRPostProcessingDockWidget::optimizerSlider(int item) const { return this->*kItems[item].slider; }

QPushButton *HDRPostProcessingDockWidget::optimizerButton(int item) const { return this->*kItems[item].button; }

// Builds groove gradient stops that highlight the span between optimum o and current value c, with
// 0.001-wide edges. For o = 0.3, c = 0.5: stops 0 and 0.299 base, 0.3 and 0.5 light, 0.501 and 1
// base. When c is below o the span uses the middle grey instead; when equal, a single light stop
// at o is framed. Callers keep both in 0.01..0.99 so every stop stays inside 0..1.
QString HDRPostProcessingDockWidget::optimizerGrooveStops(float o, float c)
{
    const float d = 0.001f;
    QString stops = QStringLiteral("stop:0 #5f5f5f");
    const auto add = [&stops](float at, const char *colour) {
        stops += QStringLiteral(", stop:") + fixed6(at) + QStringLiteral(" #") + QLatin1String(colour);
    };
    if (o == c) {
        add(o - d, "5f5f5f");
        add(o, "bfbfbf");
        add(c + d, "5f5f5f");
    } else if (c > o) {
        add(o - d, "5f5f5f");
        add(o, "bfbfbf");
        add(c, "bfbfbf");
        add(c + d, "5f5f5f");
    } else {
        add(c - d, "5f5f5f");
        add(c, "9f9f9f");
        add(o, "9f9f9f");
        add(o + d, "5f5f5f");
    }
    return stops + QStringLiteral(", stop:1 #5f5f5f");
}

void HDRPostProcessingDockWidget::setOptimizerOptimum(int item, float optimum)
{
    HDRSlider *slider = optimizerSlider(item);
    if (!slider)
        return;
    // The record keeps the item's optimum and trend; the slider shows their sum clamped to 0..1,
    // e.g. optimum 0.6 with trend 0.5 shows 1.0.
    float *record = m_fOptimizerTrends[item];
    record[kOptimum] = optimum;
    slider->setRelativeValue(std::clamp(optimum + record[kTrend], 0.0f, 1.0f));
    // The slider's default is set to the bare optimum, without the trend.
    slider->setRelativeDefaultValue(optimum);
    // The clamped copies only feed the groove; a value at 0 or 1 draws at 0.01 or 0.99.
    const float o = std::clamp(optimum, 0.01f, 0.99f);
    const float c = std::clamp(slider->relativeValue(), 0.01f, 0.99f);
    slider->setGrooveGradient(optimizerGrooveStops(o, c));
}

// Public setters for each item's optimum; the index they pass is the item's place in kItems.
void HDRPostProcessingDockWidget::setDenoiseOptimum(float optimum) { setOptimizerOptimum(0, optimum); }
void HDRPostProcessingDockWidget::setGammaOptimum(float optimum) { setOptimizerOptimum(1, optimum); }
void HDRPostProcessingDockWidget::setContrastOptimum(float optimum) { setOptimizerOptimum(2, optimum); }
void HDRPostProcessingDockWidget::setColorOptimum(float optimum) { setOptimizerOptimum(3, optimum); }
void HDRPostProcessingDockWidget::setSharpenOptimum(float optimum) { setOptimizerOptimum(4, optimum); }

void HDRPostProcessingDockWidget::optimizerItemButtonClicked(int item)
{
    QPushButton *button = optimizerButton(item);
    // Re-checking an item brings back its stored trend; unchecking leaves the trend as it is, and
    // either way the chain reruns.
    if (button && button->isChecked())
        m_fOptimizerTrends[item][kTrend] = m_fOptimizerTrends[item][kStoredTrend];
    requestUpdate(true, true);
}

void HDRPostProcessingDockWidget::optimizerItemSliderChanged(int item)
{
    if (HDRSlider *slider = optimizerSlider(item))
        m_fOptimizerTrends[item][kTrend] = slider->relativeValue() - m_fOptimizerTrends[item][kOptimum];
    requestUpdate(true, true);
}

// Thin wrappers so each connection in kItems names a parameterless slot; the number is the kItems
// index.
void HDRPostProcessingDockWidget::optimizeDenoiseButtonClicked() { optimizerItemButtonClicked(0); }
void HDRPostProcessingDockWidget::optimizeGammaButtonClicked() { optimizerItemButtonClicked(1); }
void HDRPostProcessingDockWidget::optimizeContrastButtonClicked() { optimizerItemButtonClicked(2); }
void HDRPostProcessingDockWidget::optimizeColorButtonClicked() { optimizerItemButtonClicked(3); }
void HDRPostProcessingDockWidget::optimizeSharpenButtonClicked() { optimizerItemButtonClicked(4); }
void HDRPostProcessingDockWidget::optimizeDenoiseSliderChanged() { optimizerItemSliderChanged(0); }
void HDRPostProcessingDockWidget::optimizeGammaSliderChanged() { optimizerItemSliderChanged(1); }
void HDRPostProcessingDockWidget::optimizeContrastSliderChanged() { optimizerItemSliderChanged(2); }
void HDRPostProcessingDockWidget::optimizeColorSliderChanged() { optimizerItemSliderChanged(3); }
void HDRPostProcessingDockWidget::optimizeSharpenSliderChanged() { optimizerItemSliderChanged(4); }

void HDRPostProcessingDockWidget::optimizeTypComboBoxChanged(int)
{
    // Writes a trace line to standard output on every type change, before the usage event and full
    // update.
    QTextStream(stdout) << "HDRPostProcessingDockWidget::optimizeTypComboBoxChanged()\n";
    usageEvent("0451_OptimizerTypeChanged");
    requestUpdate(true, true);
}

void HDRPostProcessingDockWidget::optimizeAllActiveButtonClicked()
{
    // The box is resized to its contents only while it is visible.
    if (m_pOptimizeGroupBox && m_pOptimizeGroupBox->isVisible())
        m_pOptimizeGroupBox->adjustSize();
    usageEvent("0452_OptimizerOn");
    // Both all-buttons only resize, log and rerun; neither touches the item buttons' check states
    // here.
    requestUpdate(true, true);
}

void HDRPostProcessingDockWidget::optimizeAllInActiveButtonClicked()
{
    if (m_pOptimizeGroupBox && m_pOptimizeGroupBox->isVisible())
        m_pOptimizeGroupBox->adjustSize();
    usageEvent("0453_OptimizerOff");
    requestUpdate(true, true);
}

void HDRPostProcessingDockWidget::optimizeOpacitySliderChanged()
{
    usageEvent("0455_OptimizerOpacity");
    requestUpdate(true, true);
}

void HDRPostProcessingDockWidget::resetOptimizerTrends()
{
    IShellServices *shell = g_pShellServices;
    const QString folder = shell ? shell->getUserFolder() : m_strUserFolder;
    // The file name is appended with no separator, so the folder string has to end in one; without
    // shell services the dock's own m_strUserFolder is used.
    const QString path = folder + QStringLiteral("optimizer.ini");
    // A file that cannot be removed changes nothing the program reads.
    if (!folder.isEmpty() && QFile::exists(path))
        QFile::remove(path);
    // Both trend fields of every row go to zero while the optimums stay, so re-applying each
    // optimum puts every slider back at its optimum with a narrow groove mark.
    for (auto &record : m_fOptimizerTrends)
        record[kTrend] = record[kStoredTrend] = 0.0f;
    for (int item = 0; item < 5; ++item)
        setOptimizerOptimum(item, m_fOptimizerTrends[item][kOptimum]);
    // The LUT change sequence runs only while the shell reports the post-processing stage.
    if (shell && shell->isPostProcessingStage())
        lutChangeSequence(false);
}

void HDRPostProcessingDockWidget::optimizeResetButtonClicked()
{
    // Nothing is reset unless the user confirms.
    if (!GUI::SecurityQuery(this, tr("Alle Trends löschen?"), tr("Sollen alle Trends gelöscht werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    // The usage event is logged only after confirmation, before the trends are reset.
    usageEvent("0454_OptimizerReset");
    resetOptimizerTrends();
}

void HDRPostProcessingDockWidget::optimizeTypBrowserButtonClicked()
{
    // Without the combo box there is nothing to browse.
    if (!m_pOptimizeTypComboBox)
        return;
    // Switching on is proposed when tone value (item 1) or clarity (item 2) is off.
    const bool switchOn = !m_pOptimizeGammaButton->isChecked() || !m_pOptimizeContrastButton->isChecked();
    if (switchOn &&
        !GUI::SecurityQuery(this, tr("Optimierungen einschalten?"),
                            tr("Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten "
                               "die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese "
                               "Optimierungen aktivieren?"),
                            tr("Ja"), tr("Nein"), true, false))
        return;
    // The usage event is logged only once the dialog has been passed or was not needed.
    usageEvent("0450_OptimizerBrowser");
    // Each of items 1 and 2 still off is checked and run through its click handler, which restores
    // its stored trend and requests an update; preset preview creation is then stopped.
    if (switchOn) {
        for (int item : {1, 2}) {
            QPushButton *button = optimizerButton(item);
            if (!button->isChecked()) {
                button->setChecked(true);
                optimizerItemButtonClicked(item);
            }
        }
        IShellServices *shell = g_pShellServices;
        if (shell && shell->m_pPresetsDock)
            shell->m_pPresetsDock->stopPreviewCreation();
    }
    GUI::CComboBox *combo = m_pOptimizeTypComboBox;
    // The current entry is remembered as the reference, and select blocks the combo box signals so
    // moving between entries does not fire optimizeTypComboBoxChanged.
    const int remembered = combo->currentIndex();
    const auto select = [combo](int entry) {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(entry);
    };
    // The run offers every entry as a candidate with the remembered one as reference; captions are
    // the entry texts, and apply with a negative entry falls back to the remembered index.
    SPPVariantRun run;
    run.candidates = combo->count();
    run.reference = remembered;
    run.select = [select](int entry) {
        select(entry);
        return true;
    };
    run.caption = [combo](int entry) { return combo->itemText(entry); };
    run.apply = [remembered, select](int entry) { select(entry >= 0 ? entry : remembered); };
    browseVariants(run);
}
