/*
 * Drives the exposure dock. A single HDRExposureGroupBox shows the first exposure of a series,
 * with colour and weight-map thumbnails, an active check, a delete button and weight and
 * exposure-value sliders, above a hidden weight-preset combo box. The box turns user actions into
 * signals that carry its CExposure; the dock connects them by signature to the main window and
 * resets highlights itself. setExposureSeries binds the box to an exposure, and handlers that need
 * m_pExposure return early while it is null. Series-wide actions such as reordering, removing
 * unused images and analysis go through g_pShellServices.
 */
#include "docks/HDRExposureDockWidget.h"
#include "gui/Tooltip.h"
#include "gui/ScreenStep.h"

#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/HDRExposureLabel.h"
#include "gui/HDRInfoDialog.h"
#include "gui/HDRSlider.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"

#include <QtCore/QMetaMethod>
#include <QtCore/QSettings>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

namespace {

// Holds the combo box index in project files; LoadProject checks it against kPresetCount.
const char kPresetKey[] = "ExposureDock/Preset";
constexpr int kPresetCount = 5;

bool largeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

// Placeholders such as "#STYLE_TEXTCOLOR+2" are expanded only when shell services exist; otherwise
// the sheet is used as written.
QString expanded(const QString &sheet)
{
    return g_pShellServices ? g_pShellServices->expandStyleSheet(sheet, 2147483647) : sheet;
}

// The main window's series; null without a main window or a series.
CExposureSeries *mainSeries() { return g_pShellServices ? g_pShellServices->getExposureSeries() : nullptr; }

// Logs milliseconds since start, e.g. " 12 ms - spacerItem".
void logStep(double start, const char *text)
{
    GUI::Log(QStringLiteral(" %1 ms - %2").arg(int(MP_GetTimeSince(start))).arg(QLatin1String(text)));
}

} // namespace

// ---- Group box ----

HDRExposureGroupBox::HDRExposureGroupBox(QWidget *parent) : QGroupBox(parent)
{
    // QGroupBox emits clicked only while checkable, and the constructor ends uncheckable, so
    // activation clicks arrive only after setExposure binds an exposure.
    connect(this, &QGroupBox::clicked, this, &HDRExposureGroupBox::activateClicked);
    const int s = GUI::ScreenStep();
    setMaximumWidth(260 + s);
    auto *layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setContentsMargins(4, largeScreen() ? 10 : 5, 4, 5);
    layout->setSpacing(5);

    auto *thumbnails = new QHBoxLayout();
    thumbnails->setContentsMargins(0, 1, 0, 1);
    thumbnails->setSpacing(2);
    m_pColourLabel = new HDRExposureLabel(this);
    m_pColourLabel->setToolTip(GUI::TooltipHtml(tr("tooltip Belichtungsreihenbild")));
    m_pWeightmapLabel = new HDRExposureLabel(this);
    m_pWeightmapLabel->setToolTip(GUI::TooltipHtml(tr("tooltip Gewichtungsbild")));
    thumbnails->addWidget(m_pColourLabel);
    thumbnails->addWidget(m_pWeightmapLabel);
    layout->addLayout(thumbnails);
    connect(m_pColourLabel, &HDRExposureLabel::clicked, this, &HDRExposureGroupBox::labelClicked);
    connect(m_pWeightmapLabel, &HDRExposureLabel::clicked, this, &HDRExposureGroupBox::labelClicked);

    auto *row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    m_pMasterLabel = new QLabel(tr("Master"), this);
    m_pMasterLabel->hide();
    m_pSyntheticCheckBox = new QCheckBox(tr("Synthetisch"), this);
    m_pSyntheticCheckBox->setToolTip(GUI::TooltipHtml(tr("tooltip Synthetisch checkbox")));
    connect(m_pSyntheticCheckBox, &QCheckBox::clicked, this, &HDRExposureGroupBox::syntheticClicked);
    m_pDeleteButton = new QPushButton(this);
    m_pDeleteButton->setIcon(QIcon::fromTheme(QStringLiteral("ExposureDelete")));
    m_pDeleteButton->setMaximumSize(largeScreen() ? QSize(24, 24) : QSize(18, 18));
    m_pDeleteButton->setToolTip(GUI::TooltipHtml(tr("Bild entfernen")));
    connect(m_pDeleteButton, &QPushButton::clicked, this, &HDRExposureGroupBox::deleteClicked);
    row->addWidget(m_pMasterLabel);
    row->addWidget(m_pSyntheticCheckBox);
    row->addWidget(m_pDeleteButton, 0, Qt::AlignRight);
    layout->addLayout(row);

    m_pGlobalWeightSlider = new HDRSlider(this, tr("Globales Gewicht"), tr("schwach"), tr("stark"),
                                          QStringLiteral("%"), 0, 100, 5, 1, false,
                                          QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false, 1);
    m_pGlobalWeightSlider->setDefaultValue(50);
    m_pGlobalWeightSlider->setMinimumWidth(246);
    m_pGlobalWeightSlider->setToolTip(GUI::TooltipHtml(tr("tooltip Global weight slider")));
    connect(m_pGlobalWeightSlider, &HDRSlider::valueUpdated, this, &HDRExposureGroupBox::sliderWeightValueChanged);
    layout->addWidget(m_pGlobalWeightSlider);

    m_pEVSlider = new HDRSlider(this, tr("Belichtungswert"), tr("dunkel"), tr("hell"), QStringLiteral("%"), -100, 100,
                                10, 1, false, QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"), false, 1);
    m_pEVSlider->setDefaultValue(0);
    m_pEVSlider->setToolTip(GUI::TooltipHtml(tr("tooltip EV slider")));
    connect(m_pEVSlider, &HDRSlider::valueUpdated, this, &HDRExposureGroupBox::sliderSynExposureValueChanged);
    layout->addWidget(m_pEVSlider);

    m_pSpacer = new QWidget(this);
    m_pSpacer->setFixedHeight(80);
    layout->addWidget(m_pSpacer);

    // Until setExposure runs, the box stays disabled and has no check mark of its own.
    m_pSyntheticCheckBox->hide();
    setCheckable(false);
    setChecked(false);
    setEnabled(false);
}

void HDRExposureGroupBox::setThumbnails(CExposure *exposure)
{
    // Pixmaps are requested at the labels' sizes at call time; refreshOnly calls repeat this
    // without touching any other state.
    m_pColourLabel->setPixmap(exposure->GetPixmap(m_pColourLabel->width(), m_pColourLabel->height()));
    m_pWeightmapLabel->setPixmap(
        exposure->GetWeightmapPixmap(m_pWeightmapLabel->width(), m_pWeightmapLabel->height()));
}

void HDRExposureGroupBox::enableControls(bool on)
{
    m_pDeleteButton->setEnabled(on);
    m_pGlobalWeightSlider->setEnabledSilent(on);
    m_pEVSlider->setEnabledSilent(on);
}

void HDRExposureGroupBox::setExposure(CExposure *exposure, bool refreshOnly)
{
    if (refreshOnly) {
        if (exposure)
            setThumbnails(exposure);
        return;
    }
    m_pSyntheticCheckBox->setText(tr("Synthetisch"));
    m_pColourLabel->show();
    m_pWeightmapLabel->show();
    // A bound exposure makes the box checkable with its active flag, and the thumbnails and
    // controls are enabled only while it is active. The master exposure shows its label and hides
    // the delete button, so it cannot be deleted from here.
    if (exposure) {
        show();
        setCheckable(true);
        setChecked(exposure->m_bActive);
        setEnabled(true);
        setTitle(exposure->GetFileName());
        m_pSyntheticCheckBox->setChecked(exposure->m_bSynthetic);
        const bool on = isChecked();
        m_pColourLabel->setEnabled(on);
        m_pWeightmapLabel->setEnabled(on);
        setThumbnails(exposure);
        enableControls(on);
        m_pGlobalWeightSlider->setRelativeValue(exposure->m_fGlobalWeight);
        m_pEVSlider->setRelativeValue(exposure->m_fExposureValue);
        m_pMasterLabel->setVisible(exposure->m_bMaster);
        m_pSyntheticCheckBox->hide();
        m_pDeleteButton->setVisible(!exposure->m_bMaster);
    } else {
        // Without an exposure the box is hidden, emptied and made uncheckable; m_pExposure becomes
        // null below, so its handlers return early.
        hide();
        setChecked(false);
        setCheckable(false);
        setEnabled(false);
        setTitle(QString());
        m_pSyntheticCheckBox->setChecked(false);
        m_pSyntheticCheckBox->show();
        m_pDeleteButton->setEnabled(true);
        m_pDeleteButton->hide();
        m_pMasterLabel->hide();
        m_pColourLabel->clear();
        m_pWeightmapLabel->clear();
    }
    m_pGlobalWeightSlider->show();
    m_pEVSlider->show();
    m_pSpacer->hide();
    m_pExposure = exposure;
}

void HDRExposureGroupBox::setLabelHighlights(bool colour, bool weightmap)
{
    m_pColourLabel->setHighlighted(colour);
    m_pWeightmapLabel->setHighlighted(weightmap);
}

void HDRExposureGroupBox::activateClicked(bool checked)
{
    if (!m_pExposure)
        return;
    // The last active exposure stays active.
    if (!checked && g_pCurrentExposureSeries && g_pCurrentExposureSeries->CountActiveExposures() == 1) {
        // Example: with one active exposure, unchecking its box is undone here with signals
        // blocked, so nothing is emitted and the box stays checked.
        const QSignalBlocker quiet(this);
        setChecked(true);
        return;
    }
    emit activateExposure(m_pExposure, checked);
    // The controls follow the check state as it stands after the activateExposure slots have run.
    enableControls(isChecked());
}

void HDRExposureGroupBox::labelClicked()
{
    if (!m_pExposure)
        return;
    const QObject *from = sender();
    // Only the two thumbnail labels count as senders; any other caller, including a direct call
    // with no sender, leaves here.
    HDRExposureLabel *label = from == m_pColourLabel      ? m_pColourLabel
                              : from == m_pWeightmapLabel ? m_pWeightmapLabel
                                                          : nullptr;
    if (!label)
        return;
    if (g_pShellServices)
        g_pShellServices->ClearAllSelectedExposureDockStates();
    // Read after the selection states are cleared (when shell services exist); the flag ends as
    // the opposite of the label's highlight at that moment.
    m_bLabelSelected = !label->m_bHighlighted;
    // Either signal makes the dock clear both labels' highlights.
    if (label == m_pColourLabel)
        emit displayExposureColour(m_pExposure);
    else
        emit displayExposureWeightmap(m_pExposure);
}

void HDRExposureGroupBox::deleteClicked()
{
    if (!m_pExposure)
        return;
    const CExposureSeries *series = mainSeries();
    // Deletion needs at least two active exposures: with 2 the exposure is deleted, while with 1,
    // or with no series, an information box explains why not.
    if (series && series->CountActiveExposures() > 1) {
        if (g_pShellServices)
            g_pShellServices->ClearAllSelectedExposureDockStates();
        emit deleteExposure(m_pExposure);
        return;
    }
    HDRMessageBox box(this, QMessageBox::Information, tr("Löschen nicht möglich"),
                      tr("Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist."),
                      QString(), tr("Ok"));
    box.setStyleSheet(largeScreen() ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                    : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    GUI::ExecModal(box);
}

void HDRExposureGroupBox::syntheticClicked()
{
    if (m_pExposure)
        emit syntheticExposure(m_pExposure);
}

void HDRExposureGroupBox::sliderWeightValueChanged()
{
    if (m_pExposure)
        emit globalWeightChanged(m_pExposure, m_pGlobalWeightSlider->relativeValue());
}

void HDRExposureGroupBox::sliderSynExposureValueChanged()
{
    // The sender check drops direct calls, unlike sliderWeightValueChanged, which the preset
    // change calls directly.
    if (m_pExposure && sender() == m_pEVSlider)
        emit synExposureValueChanged(m_pExposure, m_pEVSlider->relativeValue());
}

namespace {

const HDRExposureDockWidget *dockOf(const QObject *box)
{
    // Walks up the parent chain from the box and returns the nearest exposure dock, or null.
    for (const QObject *o = box ? box->parent() : nullptr; o; o = o->parent())
        if (const auto *dock = qobject_cast<const HDRExposureDockWidget *>(o))
            return dock;
    return nullptr;
}

} // namespace

void HDRExposureGroupBox::upButtonClicked()
{
    const HDRExposureDockWidget *dock = dockOf(this);
    CExposureSeries *series = mainSeries();
    const int k = dock ? dock->indexOfGroupBox(this) : -1;
    // Moving up needs 1 <= k < count, e.g. k = 2 swaps exposures 2 and 1.
    if (!series || k <= 0 || k >= series->GetExposureCount())
        return;
    series->SwapExposures(k, k - 1);
    // mainSeries was non-null, so g_pShellServices exists here.
    g_pShellServices->recalculateHDR(true, false);
}

void HDRExposureGroupBox::downButtonClicked()
{
    const HDRExposureDockWidget *dock = dockOf(this);
    CExposureSeries *series = mainSeries();
    const int k = dock ? dock->indexOfGroupBox(this) : -1;
    // Moving down needs 0 <= k <= count - 2: with 5 exposures k = 3 swaps exposures 3 and 4, while
    // k = 4 returns.
    if (!series || k < 0 || k >= series->GetExposureCount() - 1)
        return;
    series->SwapExposures(k, k + 1);
    g_pShellServices->recalculateHDR(true, false);
}

void HDRExposureGroupBox::showEvent(QShowEvent *event)
{
    // Styles are applied on the first show only; m_bStyled keeps later shows from repeating the
    // expansion and adjustSize.
    if (!m_bStyled) {
        m_pMasterLabel->setStyleSheet(expanded(QStringLiteral("font-weight: bold; color: #STYLE_TEXTCOLOR+2;")));
        m_pSpacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
        adjustSize();
        m_bStyled = true;
    }
    QGroupBox::showEvent(event);
}

// ---- Dock ----

HDRExposureDockWidget::HDRExposureDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    double start = MP_GetTime();
    // The content widget takes its layout's size hint and cannot be resized any other way.
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setSpacing(5);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);

    auto *presetBox = new QGroupBox(tr("HDR WeightPresets"), m_pContentWidget);
    presetBox->setToolTip(GUI::TooltipHtml(tr("tooltip HDRWeightPreset Groupbox")));
    auto *presetLayout = new QVBoxLayout(presetBox);
    presetLayout->setContentsMargins(4, largeScreen() ? 7 : 1, 4, 5);
    m_pWeightPresetComboBox = new GUI::CComboBox(presetBox);
    // Item order fixes the index handed to CalcGlobalHDRWeights and stored in projects: 0 custom,
    // 1 equal, 2 luminance, 3 congruence, 4 luminance with congruence.
    for (const char *key : {QT_TR_NOOP("HDR WeightPreset custom"), QT_TR_NOOP("HDR WeightPreset equal"),
                            QT_TR_NOOP("HDR WeightPreset Luminance"), QT_TR_NOOP("HDR WeightPreset Congruence"),
                            QT_TR_NOOP("HDR WeightPreset LuminanceCongruence")})
        m_pWeightPresetComboBox->addItem(QIcon(), tr(key));
    m_pWeightPresetComboBox->setMaxVisibleItems(10);
    {
        const QSignalBlocker quiet(m_pWeightPresetComboBox);
        // Index 1 is set with signals blocked, so construction runs no weight calculation.
        m_pWeightPresetComboBox->setCurrentIndex(1);
    }
    connect(m_pWeightPresetComboBox, &QComboBox::currentIndexChanged, this,
            &HDRExposureDockWidget::comboBoxIndexChanged);
    presetLayout->addWidget(m_pWeightPresetComboBox);
    m_pContentLayout->addWidget(presetBox);
    // The preset box stays hidden, yet its index is still saved, loaded and applied.
    presetBox->hide();
    logStep(start, "HDRWeightPresets");

    start = MP_GetTime();
    m_pGroupBox = new HDRExposureGroupBox(m_pContentWidget);
    m_pContentLayout->addWidget(m_pGroupBox);
    connectToMainWindow(parent);
    connect(m_pGroupBox, &HDRExposureGroupBox::displayExposureColour, this,
            &HDRExposureDockWidget::resetLabelHighlights);
    connect(m_pGroupBox, &HDRExposureGroupBox::displayExposureWeightmap, this,
            &HDRExposureDockWidget::resetLabelHighlights);
    connect(m_pGroupBox, &HDRExposureGroupBox::selectWeightColor, this, &HDRExposureDockWidget::selectWeightColor);
    m_pGroupBox->setToolTip(GUI::TooltipHtml(tr("tooltip Belichtungsreihenbild an/aus")));
    logStep(start, "HDRGroupBoxes");

    start = MP_GetTime();
    auto *spacer = new QWidget(m_pContentWidget);
    spacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    spacer->setFixedHeight(200);
    m_pContentLayout->addWidget(spacer);
    logStep(start, "spacerItem");
}

void HDRExposureDockWidget::connectToMainWindow(QObject *window)
{
    if (!window)
        return;
    // By signature, so that the dock needs nothing of the main window but its slots' names; the
    // main window's slot runs before the dock's own reactions.
    static const char *const kSignatures[] = {
        "activateExposure(CExposure*,bool)", "syntheticExposure(CExposure*)",
        "deleteExposure(CExposure*)",        "displayExposureColour(CExposure*)",
        "displayExposureWeightmap(CExposure*)", "globalWeightChanged(CExposure*,float)",
        "synExposureValueChanged(CExposure*,float)"};
    const QMetaObject *from = m_pGroupBox->metaObject();
    const QMetaObject *to = window->metaObject();
    for (const char *signature : kSignatures) {
        // A signature absent on either side is skipped, and using one signature string for both
        // keeps the argument lists identical; e.g. a window without a
        // "syntheticExposure(CExposure*)" slot simply gets no connection for that signal.
        const int signal = from->indexOfSignal(signature);
        const int slot = to->indexOfSlot(signature);
        if (signal >= 0 && slot >= 0)
            QObject::connect(m_pGroupBox, from->method(signal), window, to->method(slot));
    }
}

HDRExposureDockWidget::~HDRExposureDockWidget()
{
    const double start = MP_GetTime();
    // Deleted explicitly before the base destructor, so the log below times the box's teardown.
    delete m_pGroupBox;
    m_pGroupBox = nullptr;
    GUI::Log(QStringLiteral("~HDRExposureDockWidget: %1 ms").arg(int(MP_GetTimeSince(start))));
}

QString HDRExposureDockWidget::getInfoText() { return tr("HDRExposureDockWidget tavrel"); }

void HDRExposureDockWidget::SaveProject(QSettings *settings, const QString &)
{
    // Only the preset index is stored; null settings write nothing.
    if (settings)
        settings->setValue(QLatin1String(kPresetKey), m_pWeightPresetComboBox->currentIndex());
}

void HDRExposureDockWidget::LoadProject(QSettings *settings, const QString &)
{
    if (!settings)
        return;
    bool ok = false;
    // A missing key yields an empty string and so ok = false; "7" parses but is out of range and
    // "abc" fails, so both load as 0. Signals are blocked, so loading recomputes no weights.
    int index = settings->value(QLatin1String(kPresetKey), QString()).toInt(&ok);
    // The merge hands the index to the weighting: anything outside the list counts as missing.
    if (!ok || index < 0 || index >= kPresetCount)
        index = 0;
    const QSignalBlocker quiet(m_pWeightPresetComboBox);
    m_pWeightPresetComboBox->setCurrentIndex(index);
}

void HDRExposureDockWidget::setExposureSeries(CExposureSeries *series, bool thumbnailsOnly)
{
    const bool hasExposures = series && series->GetExposureCount() > 0;
    if (thumbnailsOnly) {
        // A thumbnail refresh touches only the first exposure's pixmaps and leaves state, title
        // and height alone.
        if (hasExposures)
            m_pGroupBox->setExposure(series->GetExposure(0), true);
        return;
    }
    if (hasExposures) {
        m_iGroupBoxCount = 0;
        m_pGroupBox->setExposure(series->GetExposure(0), false);
        m_iGroupBoxCount = 1;
        // %n picks the plural form from the exposure count, though the box shows only the first
        // exposure.
        m_strTitle = tr("Belichtungsreihe mit %n Bild(ern)", nullptr, series->GetExposureCount());
        // Height is (box height + 20) times the box count, e.g. a 300-pixel box gives 320.
        m_pContentWidget->setFixedHeight((m_pGroupBox->height() + 20) * m_iGroupBoxCount);
    } else {
        m_pGroupBox->setExposure(nullptr, false);
        // Content height keeps its last value in this case.
        m_strTitle = tr("Belichtungsreihe");
    }
}

void HDRExposureDockWidget::clearSelectedStates(CExposureSeries *series)
{
    // Only the single box's flag is cleared, and only when the series has exposures.
    if (series && series->GetExposureCount() > 0)
        m_pGroupBox->m_bLabelSelected = false;
}

void HDRExposureDockWidget::resetLabelHighlights() { m_pGroupBox->setLabelHighlights(false, false); }

void HDRExposureDockWidget::scrollToTop() { m_pScrollArea->verticalScrollBar()->setValue(0); }

// Only the dock's one box maps to index 0; any other object gives -1, which the move handlers
// reject.
int HDRExposureDockWidget::indexOfGroupBox(const QObject *object) const { return object == m_pGroupBox ? 0 : -1; }

void HDRExposureDockWidget::GetAnalyseExposureValues(float *sharpness, float *dark, float *bright)
{
    // Fixed values are written only through non-null pointers; no exposure is examined.
    if (sharpness)
        *sharpness = 0.25f;
    if (dark)
        *dark = 0.02f;
    if (bright)
        *bright = 0.9f;
}

void HDRExposureDockWidget::ResetPresetToIndex(int index)
{
    // Blocking signals moves the combo box without recomputing weights.
    const QSignalBlocker quiet(m_pWeightPresetComboBox);
    m_pWeightPresetComboBox->setCurrentIndex(index);
}

void HDRExposureDockWidget::comboBoxIndexChanged(int index)
{
    // Uses the current series global; without one the index change is shown but nothing is
    // recomputed.
    CExposureSeries *series = g_pCurrentExposureSeries;
    if (!series)
        return;
    series->CalcGlobalHDRWeights(index);
    if (CExposure *first = series->GetExposureCount() > 0 ? series->GetExposure(0) : nullptr) {
        HDRSlider *slider = m_pGroupBox->m_pGlobalWeightSlider;
        // Example: the preset gives the first exposure 0.6. The slider shows 0.6 and the weight
        // becomes -1 while the signal goes out with 0.6; if no slot replaced the -1, the slider's
        // 0.6 is written back.
        slider->setRelativeValue(first->m_fGlobalWeight);
        // The marker tells the main window that this weight comes from the preset, not the user.
        first->m_fGlobalWeight = -1.0f;
        m_pGroupBox->sliderWeightValueChanged();
        // Whoever took the signal, the marker ends here.
        if (first->m_fGlobalWeight == -1.0f)
            first->m_fGlobalWeight = slider->relativeValue();
    }
    // Rebinding the box refreshes all its controls from the series after the new weights.
    setExposureSeries(series, false);
}

void HDRExposureDockWidget::invertOrder()
{
    CExposureSeries *series = mainSeries();
    if (!series)
        return;
    const int n = series->GetExposureCount();
    // Swaps mirrored pairs: with 5 exposures it swaps (0,4) and (1,3) and leaves 2; with 0 or 1
    // exposures nothing moves, yet the HDR is still recalculated.
    for (int i = 0; i < n / 2; ++i)
        series->SwapExposures(i, n - 1 - i);
    g_pShellServices->recalculateHDR(true, false);
}

void HDRExposureDockWidget::removeUnused()
{
    // Runs only when the main window has a series.
    if (mainSeries())
        g_pShellServices->removeUnusedImages();
}

void HDRExposureDockWidget::resetAnalyseExposureSeries()
{
    if (mainSeries())
        g_pShellServices->resetAnalyseExposureSeries();
}

void HDRExposureDockWidget::analyseExposureSeries()
{
    if (!mainSeries())
        return;
    // The statistic counter is optional; the usage event and the analysis run either way.
    if (g_pShellServices->m_pHDRStatistic)
        g_pShellServices->m_pHDRStatistic->addValue(QStringLiteral("m_iAnalyseExposureSeries"), 1);
    g_pShellServices->addUsageEvent(QStringLiteral("0325_SmartExposureAnalyse"));
    g_pShellServices->analyseExposureSeries();
}
