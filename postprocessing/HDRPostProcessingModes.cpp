// The post-processing dock's editing modes (finishing page and expert page), the send-to buttons
// of a plug-in hand-off, the web animation and stencil areas, and the slots that copy the result
// back into the series or switch engine modes.
#include "document/ExposureSeries.h"
#include "gui/ExportButtons.h"
#include "gui/Tooltip.h"
#include "gui/ScreenStep.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_Resample.h"
#include "gui/HDRCollapsible.h"
#include "gui/HDRInfoDialog.h"
#include "gui/HDRSlider.h"
#include "gui/LineEdit.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PPListWidgets.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/DockTexts.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using PostProcessingDockTexts::tip;
using PostProcessingDockTexts::tr;

using PostProcessingDockTexts::usageEvent;

// Tolerates a null widget, so the page switch can pass every area pointer without checking each
// one first.
void showArea(QWidget *widget, bool visible)
{
    if (widget)
        widget->setVisible(visible);
}

// Toggles the central view's preview-mode button, which switches the mode and reruns the chain.
void togglePreviewMode(IImagePreviewSurface *view)
{
    // Without a view nothing is toggled, so the preview flag in COptions keeps its value and
    // callers that compare it afterwards see no change.
    if (view)
        view->setPreviewModeChecked(!view->isPreviewModeChecked());
}

} // namespace

// ---- Construction ----------------------------------------------------------------------------

void HDRPostProcessingDockWidget::InitializeEditingMode()
{
    // The icons of the hand-off, web animation and stencil controls are compiled into this library.
    Q_INIT_RESOURCE(ModeIcons);
    // One height serves both mode buttons: 32 pixels on a large screen, 24 otherwise.
    const int height = GUI::LargeScreen() ? 32 : 24;
    auto *row = new QHBoxLayout();
    // Each entry names the member to fill and the source texts; QT_TR_NOOP only marks the strings
    // for extraction, and tr translates them when the button is built.
    const struct {
        QPushButton **member;
        const char *text;
        const char *tooltip;
    } buttons[] = {{&m_pFinishModeButton, QT_TR_NOOP("Finalisieren"), QT_TR_NOOP("tooltip Finalisieren Button")},
                   {&m_pExpertModeButton, QT_TR_NOOP("Experte"), QT_TR_NOOP("tooltip Expertenmodus Button")}};
    // Both buttons are checkable and wired to the same slot, which tells them apart with sender()
    // and sets one checked and the other unchecked; no QButtonGroup enforces that.
    for (const auto &b : buttons) {
        auto *button = new QPushButton(tr(b.text), m_pTitleBar);
        button->setToolTip(tip(b.tooltip));
        button->setCheckable(true);
        button->setFixedHeight(height);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::modeButtonClicked);
        row->addWidget(button);
        *b.member = button;
    }
    // The finishing page is the starting state; SetupDockWidgetByMode reads these two check states
    // to decide which areas are shown.
    m_pFinishModeButton->setChecked(true);
    m_pExpertModeButton->setChecked(false);
    // Only a project sets the expert mode; nothing in the dock offers it.
    m_pExpertModeButton->hide();
    // Without an inner layout the buttons still belong to the title bar but are not placed in any
    // layout.
    if (m_pInnerLayout)
        m_pInnerLayout->addLayout(row);
}

void HDRPostProcessingDockWidget::InitializeExportArea()
{
    // The texts GUI::CreateExportButtons looks up in this dock's context.
    [[maybe_unused]] static const char *const kExportTexts[] = {
        QT_TR_NOOP("Export -> Lightroom"),
        QT_TR_NOOP("Export -> Photoshop"),
        QT_TR_NOOP("Export -> Photoshop Elements"),
        QT_TR_NOOP("Abbrechen"),
        QT_TR_NOOP("tooltip Abschließen and Export to LR"),
        QT_TR_NOOP("tooltip Abschließen and Export to Photoshop"),
        QT_TR_NOOP("tooltip Abschließen and Export to Photoshop Elements"),
        QT_TR_NOOP("tooltip Export Abbrechen")};
    // The button members are passed by address for GUI::CreateExportButtons to fill, and the
    // connects below use them, so they must be set once the call returns.
    GUI::CreateExportButtons({&m_pExportLRButton, &m_pExportPSButton, &m_pExportPSEButton, &m_pExportCancelButton},
                             m_pTitleBar, m_pInnerLayout, "HDRPostProcessingDockWidget");
    // The Photoshop and Photoshop Elements slots forward to the Lightroom slot, so all three send
    // the result the same way.
    connect(m_pExportLRButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::exportLRButtonClicked);
    connect(m_pExportPSButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::exportPSButtonClicked);
    connect(m_pExportPSEButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::exportPSEButtonClicked);
    connect(m_pExportCancelButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::exportCancelButtonClicked);
}

void HDRPostProcessingDockWidget::InitializeWebAnimArea()
{
    const int s = GUI::ScreenStep();
    const bool large = GUI::LargeScreen();
    m_pWebAnimGroupBox = new QGroupBox(tr("Web-Animationen"), this);
    m_pWebAnimGroupBox->setToolTip(tip(QT_TR_NOOP("tooltip Web-Animationen")));
    // The box is pinned to s + 254 pixels by equal minimum and maximum widths; with s = 100 that
    // is 354.
    m_pWebAnimGroupBox->setMinimumWidth(s + 254);
    m_pWebAnimGroupBox->setMaximumWidth(s + 254);
    if (m_pContentLayout)
        m_pContentLayout->addWidget(m_pWebAnimGroupBox);
    auto *column = new QVBoxLayout(m_pWebAnimGroupBox);

    // Each row pairs a label with a line edit and stores the edit in the named member for
    // webAnimSaveButtonClicked to read.
    const struct {
        GUI::CLineEdit **member;
        const char *label;
        const char *tooltip;
    } rows[] = {{&m_pWebAnimTitleEdit, QT_TR_NOOP("Titel:"), QT_TR_NOOP("Tooltip WebAnim Title")},
                {&m_pWebAnimAuthorEdit, QT_TR_NOOP("Autor:"), QT_TR_NOOP("Tooltip WebAnim Autor")}};
    for (const auto &r : rows) {
        auto *row = new QHBoxLayout();
        auto *label = new QLabel(tr(r.label), m_pWebAnimGroupBox);
        // The label width follows the screen step with integer division: s = 100 gives 100 / 3 +
        // 50 = 83 pixels.
        label->setFixedWidth(s / 3 + 50);
        auto *edit = new GUI::CLineEdit(1, QString(), m_pWebAnimGroupBox);
        edit->setToolTip(tip(r.tooltip));
        edit->setFixedHeight(large ? 32 : 22);
        row->addWidget(label);
        row->addWidget(edit);
        column->addLayout(row);
        *r.member = edit;
    }

    // A one-pixel-high plain widget serves as a horizontal rule; without shell services it gets no
    // border style.
    auto *separator = new QWidget(m_pWebAnimGroupBox);
    separator->setFixedHeight(1);
    if (g_pShellServices)
        separator->setStyleSheet(
            g_pShellServices->expandStyleSheet(QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+1;"), 0));
    column->addWidget(separator);

    // The slider runs from 10 to 100 percent; webAnimQuality turns its relative position r back
    // into 10 + 90 r, so the default 80 matches r of about 0.778.
    m_pWebAnimQualitySlider = new HDRSlider(
        m_pWebAnimGroupBox, tr("Jpg-Qualität"), tr("gering"), tr("hoch"), QStringLiteral("%"), 10, 100, 10, 1, false,
        QStringLiteral("stop:0 #af3f3f, stop:0.25 #af3f3f, stop:0.35 #afaf3f, stop:0.65 #afaf3f, stop:0.75 #3faf3f, "
                       "stop:1 #3faf3f"),
        false, 1);
    m_pWebAnimQualitySlider->setToolTip(tip(QT_TR_NOOP("tooltip Jpg-Qualität")));
    m_pWebAnimQualitySlider->setDefaultValue(80);
    m_pWebAnimQualitySlider->setValueSilent(80);
    column->addWidget(m_pWebAnimQualitySlider);

    m_pWebAnimSaveButton = new QPushButton(tr("Web-Animation speichern"), m_pWebAnimGroupBox);
    m_pWebAnimSaveButton->setIcon(QIcon::fromTheme(QStringLiteral("AnimWeb")));
    m_pWebAnimSaveButton->setToolTip(tip(QT_TR_NOOP("tooltip Web-Animation speichern")));
    m_pWebAnimSaveButton->setFixedHeight(large ? 40 : 32);
    connect(m_pWebAnimSaveButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::webAnimSaveButtonClicked);
    column->addWidget(m_pWebAnimSaveButton);
    // The box starts hidden, and SetupDockWidgetByMode hides it again on both pages.
    m_pWebAnimGroupBox->hide();
}

void HDRPostProcessingDockWidget::InitializeStencilPainter()
{
    const int s = GUI::ScreenStep();
    const bool large = GUI::LargeScreen();
    m_pStencilGroupBox = new QGroupBox(tr("Kratzer/Sensorverunreinigungen"), this);
    m_pStencilGroupBox->setToolTip(tip(QT_TR_NOOP("tooltip Kratzer & Sensorfehler")));
    m_pStencilGroupBox->setMinimumWidth(s + 254);
    m_pStencilGroupBox->setMaximumWidth(s + 254);
    if (m_pContentLayout)
        m_pContentLayout->addWidget(m_pStencilGroupBox);
    auto *column = new QVBoxLayout(m_pStencilGroupBox);
    auto *row = new QHBoxLayout();
    m_pStencilOpenButton = new QPushButton(tr("Korrekturfenster Öffnen"), m_pStencilGroupBox);
    m_pStencilOpenButton->setToolTip(tip(QT_TR_NOOP("tooltip Korrekturfenster Öffnen")));
    m_pStencilOpenButton->setFixedHeight(large ? 40 : 32);
    m_pStencilActiveButton = new QPushButton(m_pStencilGroupBox);
    m_pStencilActiveButton->setToolTip(tip(QT_TR_NOOP("tooltip Stencil an/aus")));
    m_pStencilActiveButton->setIcon(QIcon::fromTheme(QStringLiteral("StencilView")));
    m_pStencilActiveButton->setCheckable(true);
    // The toggle starts checked, the same state stencilOpenButtonClicked restores after the
    // painter closes.
    m_pStencilActiveButton->setChecked(true);
    m_pStencilActiveButton->setFixedSize(large ? 28 : 22, large ? 28 : 22);
    connect(m_pStencilOpenButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::stencilOpenButtonClicked);
    connect(m_pStencilActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::stencilActiveButtonClicked);
    row->addWidget(m_pStencilOpenButton);
    row->addWidget(m_pStencilActiveButton);
    column->addLayout(row);
    m_pStencilGroupBox->hide();
}

// ---- Editing mode ----------------------------------------------------------------------------

void HDRPostProcessingDockWidget::SetupDockWidgetByMode()
{
    // What neither page shows. The radar, the title bar and the colour-tone area are left alone.
    const auto hideFixedAreas = [this] {
        // The casts give the initializer list one element type, QWidget pointer; entries may be
        // null because showArea ignores them.
        for (QWidget *area : {static_cast<QWidget *>(m_pTonemappingCollapsible),
                              static_cast<QWidget *>(m_pPostProcessCollapsible),
                              static_cast<QWidget *>(m_pGreyScaleGroupBox),
                              static_cast<QWidget *>(m_pFilmTypGroupBox),
                              static_cast<QWidget *>(m_pTonemappingMultipleGroupBox),
                              static_cast<QWidget *>(m_pStructureGroupBox),
                              static_cast<QWidget *>(m_pOptimizeGroupBox),
                              static_cast<QWidget *>(m_pStencilGroupBox), m_pStencilSecondControl,
                              static_cast<QWidget *>(m_pWebAnimGroupBox)})
            showArea(area, false);
    };
    // Expert page: the chosen-filter list is shown, and the filter stack only while that list
    // holds at least one entry.
    if (m_pExpertModeButton && m_pExpertModeButton->isChecked()) {
        hideFixedAreas();
        showArea(m_pLUTGroupBox, false);
        showArea(m_pChoosenGroupBox, true);
        showArea(m_pFilterStackedWidget, m_pChoosenListWidget && m_pChoosenListWidget->count() > 0);
    }
    // Not an else branch: if both buttons were checked the finishing page wins because it runs
    // last; if neither is checked nothing changes.
    if (m_pFinishModeButton && m_pFinishModeButton->isChecked()) {
        hideFixedAreas();
        showArea(m_pLUTGroupBox, true);
        showArea(m_pChoosenGroupBox, false);
        showArea(m_pFilterStackedWidget, false);
    }
}

void HDRPostProcessingDockWidget::modeButtonClicked()
{
    // sender() identifies the clicked button; a call that comes from neither button only refreshes
    // the layout.
    QObject *source = sender();
    if (m_pExpertModeButton && source == m_pExpertModeButton) {
        // The click has already flipped the check state, so checked here means the expert page was
        // off before, and the usage event counts only real switches.
        if (m_pExpertModeButton->isChecked())
            usageEvent("0701_ExpertMode");
        // Re-checking undoes the toggle Qt applied, so clicking the active page button never
        // leaves both buttons unchecked.
        m_pExpertModeButton->setChecked(true);
        if (m_pFinishModeButton)
            m_pFinishModeButton->setChecked(false);
    } else if (m_pFinishModeButton && source == m_pFinishModeButton) {
        if (m_pExpertModeButton)
            m_pExpertModeButton->setChecked(false);
        m_pFinishModeButton->setChecked(true);
    }
    SetupDockWidgetByMode();
}

// Does what a click on the finishing button does but needs no sender, so other code can call it
// directly.
void HDRPostProcessingDockWidget::finishModeButtonClicked()
{
    if (m_pExpertModeButton)
        m_pExpertModeButton->setChecked(false);
    if (m_pFinishModeButton)
        m_pFinishModeButton->setChecked(true);
    SetupDockWidgetByMode();
}

// ---- Plug-in hand-off ------------------------------------------------------------------------

void HDRPostProcessingDockWidget::setImportApplication(const QString &application, const QString &mode)
{
    // GUI::ShowExportButtons receives the four buttons together with the host application and
    // mode; this dock keeps no copy of either string.
    GUI::ShowExportButtons({&m_pExportLRButton, &m_pExportPSButton, &m_pExportPSEButton, &m_pExportCancelButton},
                           application, mode);
}

void HDRPostProcessingDockWidget::setExportStyleSheets()
{
    GUI::StyleExportButtons({&m_pExportLRButton, &m_pExportPSButton, &m_pExportPSEButton, &m_pExportCancelButton});
}

// The main window remembers the host; whichever button was clicked, the result goes there.
void HDRPostProcessingDockWidget::exportLRButtonClicked()
{
    if (g_pShellServices)
        g_pShellServices->sendResultImageToImportApplication();
}

void HDRPostProcessingDockWidget::exportPSButtonClicked() { exportLRButtonClicked(); }

void HDRPostProcessingDockWidget::exportPSEButtonClicked() { exportLRButtonClicked(); }

void HDRPostProcessingDockWidget::exportCancelButtonClicked()
{
    // The host keeps its own picture: nothing here is worth a save question.
    MP_UI_SetUnsavedChanges(0);
    // The unsaved-changes flag is cleared even when no shell services exist and nothing exits.
    if (g_pShellServices)
        g_pShellServices->exit();
}

void HDRPostProcessingDockWidget::VideoSplitButtonClicked()
{
    QObject *source = sender();
    // Checking one split button unchecks the other; unchecking a button leaves the other alone, so
    // both can end up off but never both on through these clicks.
    if (m_pVideoSplitButton1 && source == m_pVideoSplitButton1 && m_pVideoSplitButton1->isChecked()) {
        if (m_pVideoSplitButton2)
            m_pVideoSplitButton2->setChecked(false);
    } else if (m_pVideoSplitButton2 && source == m_pVideoSplitButton2 && m_pVideoSplitButton2->isChecked()) {
        if (m_pVideoSplitButton1)
            m_pVideoSplitButton1->setChecked(false);
    }
}

// ---- Web animation ---------------------------------------------------------------------------

int HDRPostProcessingDockWidget::webAnimQuality(float relative)
{
    // Maps r linearly onto 10 to 100 and truncates: r = 0 gives 10, r = 0.5 gives 55, r = 1 gives
    // 100. The lower bound 1 only matters for negative r, e.g. r = -0.2 gives -8, clamped to 1.
    const double q = std::clamp(double(relative) * 90.0 + 10.0, 1.0, 100.0);
    return int(std::trunc(q));
}

void HDRPostProcessingDockWidget::webAnimSaveButtonClicked()
{
    usageEvent("0460_WebAnimAsHtml");
    // Without a slider, 0.778 yields 0.778 × 90 + 10 = 80.02, truncated to 80, the slider's own
    // default.
    const int quality = webAnimQuality(m_pWebAnimQualitySlider ? m_pWebAnimQualitySlider->relativeValue() : 0.778f);
    const QString author = m_pWebAnimAuthorEdit ? m_pWebAnimAuthorEdit->text() : QString();
    const QString title = m_pWebAnimTitleEdit ? m_pWebAnimTitleEdit->text() : QString();
    if (g_pShellServices)
        g_pShellServices->saveWebAnimation(quality, author, title);
}

void HDRPostProcessingDockWidget::webAnimVideoSaveButtonClicked()
{
    usageEvent("0461_WebAnimAsMov");
    // Takes the same quality, author and title as the HTML export and differs only in the shell
    // call.
    const int quality = webAnimQuality(m_pWebAnimQualitySlider ? m_pWebAnimQualitySlider->relativeValue() : 0.778f);
    const QString author = m_pWebAnimAuthorEdit ? m_pWebAnimAuthorEdit->text() : QString();
    const QString title = m_pWebAnimTitleEdit ? m_pWebAnimTitleEdit->text() : QString();
    if (g_pShellServices)
        g_pShellServices->saveWebAnimationVideo(quality, author, title);
}

// ---- Stencil painter -------------------------------------------------------------------------

void HDRPostProcessingDockWidget::stencilActiveButtonClicked()
{
    // The engine flag follows the toggle, 1 when checked and 0 otherwise, and a full update
    // follows.
    MP_UI_SetStencilActive(m_pStencilActiveButton && m_pStencilActiveButton->isChecked() ? 1 : 0);
    requestUpdate(true, true);
}

void HDRPostProcessingDockWidget::stencilOpenButtonClicked()
{
    IShellServices *shell = g_pShellServices;
    IImagePreviewSurface *view = shell ? shell->m_pImagePreview : nullptr;
    IPresetsDockSurface *presets = shell ? shell->m_pPresetsDock : nullptr;
    // With the auto-undo option checked, an undo state is recorded before the painter can change
    // anything.
    if (shell && g_pOptionsWindow && g_pOptionsWindow->m_pAutoUndoStencilCheckBox &&
        g_pOptionsWindow->m_pAutoUndoStencilCheckBox->isChecked())
        shell->setUndo();
    if (shell && shell->m_pHDRStatistic)
        shell->m_pHDRStatistic->addValue(QStringLiteral("m_iStencilWindowOpened"), 1);
    usageEvent("0403_SensorCorrection");

    // The painter works on the result without the stencil and with the chain's painter mode.
    const int stencilActive = MP_UI_GetStencilActive();
    // Both engine flags are saved first and restored after the rerun, so the painter state applies
    // only to the image produced here.
    MP_UI_SetStencilActive(0);
    const int windowOpen = MP_UI_GetStencilWindowOpen();
    MP_UI_SetStencilWindowOpen(1);
    COptions *options = COptions::instance();
    const bool previewMode = options->m_bPreviewMode;
    // The view state is saved before the preview mode may switch and restored at the end whether
    // or not the painter was accepted.
    if (view)
        view->saveViewState();
    // In preview mode a rerun suffices; otherwise toggling the view switches to preview mode,
    // which reruns the chain itself.
    if (previewMode)
        requestUpdate(true, true);
    else
        togglePreviewMode(view);
    // Pending events are processed before the flags are restored and the result is fetched.
    QCoreApplication::processEvents();
    if (presets)
        presets->stopPreviewCreation();
    MP_UI_SetStencilWindowOpen(windowOpen);
    MP_UI_SetStencilActive(stencilActive);

    int width = 0, height = 0;
    uint16_t *picture = shell ? shell->getPostProcessedImage(&width, &height) : nullptr;
    // A null picture comes with zero width and height, so the painter never gets sizes for a
    // missing buffer.
    if (!picture)
        width = height = 0;
    const bool accepted = shell && shell->showStencilPainter(picture, width, height);

    // Whatever state was saved above, the stencil ends up active and its toggle checked.
    if (m_pStencilActiveButton)
        m_pStencilActiveButton->setChecked(true);
    MP_UI_SetStencilActive(1);
    // Only an accepted painter marks the current post-processing as changed in content and area;
    // the preview mode is switched back if it was toggled on entry, which reruns the chain, else a
    // plain update is requested.
    if (accepted) {
        if (m_pCurrentPostProcessing) {
            m_pCurrentPostProcessing->m_bChanged = true;
            m_pCurrentPostProcessing->m_bAreaChanged = true;
        }
        if (options->m_bPreviewMode != previewMode)
            togglePreviewMode(view);
        else
            requestUpdate(false, false);
    }
    if (view)
        view->restoreViewState();
    // Preset previews, stopped before the painter, are refreshed after the view state is restored.
    if (presets)
        presets->updatePreviews();
}

void HDRPostProcessingDockWidget::combinedRAWSelectiveStencilInfoButtonClicked()
{
    QObject *source = sender();
    QString text;
    // The sender picks the message; an unknown or missing sender leaves the text empty and no box
    // is shown.
    if (source && source == m_pRAWInfoButton)
        text = tr("combinedRAWSelectiveStencil Info RAW Message Text");
    else if (source && source == m_pSelectivePainterInfoButton)
        text = tr("combinedRAWSelectiveStencil Info SelectivePainter Message Text");
    else if (source && source == m_pStencilPainterInfoButton)
        text = tr("combinedRAWSelectiveStencil Info StencilPainter Message Text");
    if (text.isEmpty())
        return;
    HDRMessageBox box(this, QMessageBox::Information, tr("combinedRAWSelectiveStencil Info Message Box Title"), text,
                      QString(), tr("Ok"));
    // Large screens get bigger minimum button sizes, 80 by 30 instead of 50 by 20.
    box.setStyleSheet(GUI::LargeScreen() ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                    : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    // Keeps the box above other windows while it runs modally.
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    GUI::ExecModal(box);
}

// ---- Engine modes of the stack group ---------------------------------------------------------

void HDRPostProcessingDockWidget::panoramaModeClicked()
{
    // The engine flag is set first, then the series' HDR is recalculated and the chain reruns;
    // without a current series only the rerun happens.
    MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox && m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
    if (g_pCurrentExposureSeries)
        g_pCurrentExposureSeries->CalcHDR(false, true);
    requestUpdate(true, true);
}

void HDRPostProcessingDockWidget::radiusDisplayClicked()
{
    // The flag is 1 when the button is checked; the full update redraws with the new setting.
    MP_UI_SetRadiusDisplay(m_pRadiusDisplayButton && m_pRadiusDisplayButton->isChecked() ? 1 : 0);
    requestUpdate(true, true);
}

// ---- Copy of the result into the series ------------------------------------------------------

void HDRPostProcessingDockWidget::copyToOriginalClicked()
{
    IShellServices *shell = g_pShellServices;
    IImagePreviewSurface *view = shell ? shell->m_pImagePreview : nullptr;
    IPresetsDockSurface *presets = shell ? shell->m_pPresetsDock : nullptr;
    usageEvent("0117_CopyResultToSource");
    // Undo state is recorded before any exposure buffer is overwritten.
    if (shell)
        shell->setUndo();

    // The copy takes the full-size result.
    COptions *options = COptions::instance();
    const bool previewMode = options->m_bPreviewMode;
    if (view)
        view->saveViewState();
    if (presets)
        presets->stopPreviewCreation();
    // The preview mode is toggled off here and toggled back below whenever the flag then differs
    // from the value saved above.
    if (options->m_bPreviewMode)
        togglePreviewMode(view);

    int width = 0, height = 0;
    const uint16_t *result = shell ? shell->getCurrentImage(&width, &height) : nullptr;
    CExposureSeries *series = g_pCurrentExposureSeries;
    if (result && series) {
        const int fullW = series->m_iWidth, fullH = series->m_iHeight;
        const int previewW = series->m_iPreviewWidth, previewH = series->m_iPreviewHeight;
        // The copy runs only when the result has exactly the series' size; any other size,
        // including zero, is logged and the exposures stay untouched.
        if (width == fullW && height == fullH && width > 0 && height > 0) {
            // The count is computed in size_t: at 20000 × 20000 the 1.2 billion values need 2.4
            // billion bytes, past the int range.
            const std::size_t values = std::size_t(width) * std::size_t(height) * 3;
            for (int i = 0; i < series->GetExposureCount(); ++i) {
                CExposure *e = series->GetExposure(i);
                // Synthetic, dark and flat exposures and those without both buffers are left as
                // they are.
                if (!e || !e->m_pImage || !e->m_pPreviewImage || e->m_bSynthetic || e->m_bDark || e->m_bFlat)
                    continue;
                // Buffers of another size than the series' would be written past their end.
                if (e->m_iWidth != fullW || e->m_iHeight != fullH || e->m_iPreviewWidth != previewW ||
                    e->m_iPreviewHeight != previewH)
                    continue;
                // The series' result may be this exposure's own pixels.
                if (e->m_pImage != result)
                    std::memcpy(e->m_pImage, result, values * sizeof(uint16_t));
                // The preview buffer is rebuilt from the new full image so both sizes show the
                // same pixels.
                MP_MT_ResampleRGB16(float(previewW), float(previewH), float(previewW), float(fullW), float(fullH), 0.0f,
                                    0.0f, float(fullW), float(fullH), e->m_pImage, e->m_pPreviewImage);
            }
        } else {
            GUI::Log(QStringLiteral("Copy to the series skipped: the result is %1 x %2, the series %3 x %4")
                         .arg(width)
                         .arg(height)
                         .arg(fullW)
                         .arg(fullH));
        }
        // Synthetic exposures are updated from the new data, then every synthetic exposure that
        // holds an image is deactivated; this runs even when the copy was skipped.
        series->UpdateSyntheticExposures();
        for (int i = 0; i < series->GetExposureCount(); ++i) {
            CExposure *e = series->GetExposure(i);
            if (e && e->m_bSynthetic && e->m_pImage)
                e->m_bActive = false;
        }
    }

    // click() runs the button's connected slot as a user click would.
    if (m_pChoosenAllInactiveButton)
        m_pChoosenAllInactiveButton->click();
    if (shell)
        shell->recalculateHDR(false, false);
    // If the preview mode was not toggled above, the chain is marked changed and updated;
    // otherwise toggling back reruns it.
    if (options->m_bPreviewMode == previewMode) {
        if (m_pCurrentPostProcessing) {
            m_pCurrentPostProcessing->m_bChanged = true;
            requestUpdate(false, false);
        }
    } else {
        togglePreviewMode(view);
    }
    if (view)
        view->restoreViewState();
    if (presets)
        presets->updatePreviews();
}

// ---- Main window calls -----------------------------------------------------------------------

void HDRPostProcessingDockWidget::resetFilterToAll()
{
    // click() triggers the filter button's slot as if the user had pressed it.
    if (m_pFilterAllButton)
        m_pFilterAllButton->click();
}
