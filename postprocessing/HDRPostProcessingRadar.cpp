// Two fixed areas of the post-processing dock: the light effect, which sets how often the chain
// runs a tone-mapping operator, and the radar, a 1:1 before/after detail around the pointer.
#include "engine/core/MP_Settings.h"
#include "gui/Tooltip.h"
#include "gui/ScreenStep.h"
#include "engine/image/MP_PreviewRender.h"
#include "gui/ClickLabel.h"
#include "gui/HDRCollapsible.h"
#include "gui/HDRSlider.h"
#include "gui/ShellServices.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Builds two fixed dock areas and handles their input: a group of three exclusive buttons plus an
// edge-protect slider, whose choice and value go to the engine through MP_UI_SetMultipleTMMode and
// MP_UI_SetTMEdgeProtect, and a collapsible panel showing a split preview of the HDR and
// post-processed images. Buttons and engine mode are kept in step both ways: clicks push
// modeOfButtons to the engine, and updateTonemappingMultipleButtons pulls the engine mode back
// into the buttons. The radar draws into a buffer sized by radarSize through
// MP_UI_CalcSplitPreview, at a position that follows the pointer unless locked. The panel's open
// state is kept by the shell under this key.
const QString kRadarStateKey = QStringLiteral("PostProcessingDock/Radar");

// The light effect of the buttons, tested in order so that a later checked button wins.
int modeOfButtons(const QPushButton *day, const QPushButton *dusk, const QPushButton *night)
{
    // None checked gives 0; dusk and night both checked gives 2.
    int mode = 0;
    if (day && day->isChecked())
        mode = 0;
    if (dusk && dusk->isChecked())
        mode = 1;
    if (night && night->isChecked())
        mode = 2;
    return mode;
}

} // namespace

// ---- Light effect --------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::InitializeMultipleTonemapping()
{
    // The box is fixed at s + 254 pixels wide, the same width the radar panel gets.
    const int width = MP_UI_GetScreenWidth();
    const int s = GUI::ScreenStep(width);
    m_pTonemappingMultipleGroupBox = new QGroupBox(tr("Lichtwirkung"), this);
    m_pTonemappingMultipleGroupBox->setToolTip(GUI::TooltipHtml(tr("tooltip Lichtwirkung im Tonemapping")));
    m_pTonemappingMultipleGroupBox->setMinimumWidth(s + 254);
    m_pTonemappingMultipleGroupBox->setMaximumWidth(s + 254);
    if (m_pContentLayout)
        m_pContentLayout->addWidget(m_pTonemappingMultipleGroupBox);
    auto *column = new QVBoxLayout(m_pTonemappingMultipleGroupBox);
    auto *row = new QHBoxLayout();
    column->addLayout(row);

    auto makeButton = [&](const char *text, const char *tooltip) {
        auto *button = new QPushButton(tr(text), m_pTonemappingMultipleGroupBox);
        button->setToolTip(GUI::TooltipHtml(tr(tooltip)));
        button->setCheckable(true);
        // Taller buttons from a screen width of 3840.
        button->setFixedHeight(width >= 3840 ? 32 : 24);
        row->addWidget(button);
        // All three buttons share this one handler.
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::tonemappingMultipleButtonClicked);
        return button;
    };
    m_pTonemappingDaylightButton = makeButton(QT_TR_NOOP("Tageslicht"), QT_TR_NOOP("tooltip Lichtwirkung Tageslicht"));
    m_pTonemappingDuskButton = makeButton(QT_TR_NOOP("Dämmerung"), QT_TR_NOOP("tooltip Lichtwirkung Dämmerung"));
    m_pTonemappingNightButton = makeButton(QT_TR_NOOP("Nacht"), QT_TR_NOOP("tooltip Lichtwirkung Nacht"));
    // Daylight starts checked, so the mode pushed below is 0.
    m_pTonemappingDaylightButton->setChecked(true);

    m_pTonemappingEdgeProtectSlider =
        new HDRSlider(m_pTonemappingMultipleGroupBox, tr("Detailschutz"), tr("-"), tr("+"), QStringLiteral("%"), 0,
                      100, 10, 1, false, QStringLiteral("stop:0 #7f7f7f, stop:1 #2f2f2f"), false, 1);
    m_pTonemappingEdgeProtectSlider->setToolTip(GUI::TooltipHtml(tr("tooltip TM Detailschutz Slider")));
    column->addWidget(m_pTonemappingEdgeProtectSlider);

    // Default 0 and reset, so the engine receives 0 below.
    m_pTonemappingEdgeProtectSlider->setRelativeDefaultValue(0.0f);
    m_pTonemappingEdgeProtectSlider->resetToDefault();
    // The inner slider may be absent, so the key interval is set only when it exists.
    if (m_pTonemappingEdgeProtectSlider->innerSlider())
        m_pTonemappingEdgeProtectSlider->innerSlider()->setKeyInterval(400.0);
    connect(m_pTonemappingEdgeProtectSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked);

    // Engine values are set from the controls at build time so both start in step.
    MP_UI_SetMultipleTMMode(
        modeOfButtons(m_pTonemappingDaylightButton, m_pTonemappingDuskButton, m_pTonemappingNightButton));
    MP_UI_SetTMEdgeProtect(m_pTonemappingEdgeProtectSlider->relativeValue());
    // Hidden after the engine is set, so the engine values hold even while the area is not shown.
    m_pTonemappingEdgeProtectSlider->hide();
    m_pTonemappingMultipleGroupBox->hide();
}

void HDRPostProcessingDockWidget::tonemappingMultipleButtonClicked()
{
    // Mode before the click, to tell whether anything changed.
    const int before = MP_UI_GetMultipleTMMode();
    const std::initializer_list<QPushButton *> group = {m_pTonemappingDaylightButton, m_pTonemappingDuskButton,
                                                        m_pTonemappingNightButton};
    // A click on the checked button unchecks it; it stays the chosen one all the same.
    if (auto *clicked = qobject_cast<QPushButton *>(sender());
        clicked && std::find(group.begin(), group.end(), clicked) != group.end())
        for (QPushButton *button : group)
            if (button)
                button->setChecked(button == clicked);
    // With exclusivity restored the clicked button is the checked one; a call whose sender is not
    // one of the three just re-reads the buttons.
    const int mode = modeOfButtons(m_pTonemappingDaylightButton, m_pTonemappingDuskButton, m_pTonemappingNightButton);
    MP_UI_SetMultipleTMMode(mode);
    // lutChangeSequence(false) runs only on a real change; a click on the light already chosen
    // leaves the chain alone.
    if (mode != before)
        lutChangeSequence(false);
}

void HDRPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked()
{
    if (m_pTonemappingEdgeProtectSlider)
        MP_UI_SetTMEdgeProtect(m_pTonemappingEdgeProtectSlider->relativeValue());
    // Every slider update requests an update with both flags set, even when the slider is missing.
    requestUpdate(true, true);
}

void HDRPostProcessingDockWidget::updateTonemappingMultipleButtons()
{
    if (!m_pTonemappingDaylightButton || !m_pTonemappingDuskButton || !m_pTonemappingNightButton)
        return;
    // Blocked so the check changes below send no signals to any handler.
    const QSignalBlocker b1(m_pTonemappingDaylightButton), b2(m_pTonemappingDuskButton),
        b3(m_pTonemappingNightButton);
    const int mode = MP_UI_GetMultipleTMMode();
    // Any mode other than 1 or 2 shows as daylight.
    m_pTonemappingDaylightButton->setChecked(mode != 1 && mode != 2);
    m_pTonemappingDuskButton->setChecked(mode == 1);
    m_pTonemappingNightButton->setChecked(mode == 2);
}

// ---- Radar ---------------------------------------------------------------------------------------

QSize HDRPostProcessingDockWidget::radarSize()
{
    const int s = GUI::ScreenStep(MP_UI_GetScreenWidth());
    // Width s + 230 and height three quarters of that, truncated; s = 0 gives 230 × 172.
    return {s + 230, (3 * s + 690) / 4};
}

void HDRPostProcessingDockWidget::InitializeRadarLabel()
{
    Q_INIT_RESOURCE(RadarIcons);
    const int width = MP_UI_GetScreenWidth();
    const int s = GUI::ScreenStep(width);
    m_pRadarCollapsible = new HDRCollapsible(this);
    if (m_pContentLayout)
        m_pContentLayout->addWidget(m_pRadarCollapsible);
    m_pRadarCollapsible->setTitle(tr("Lupe"));
    m_pRadarCollapsible->setMinimumWidth(s + 254);
    m_pRadarCollapsible->setMaximumWidth(s + 254);
    m_pRadarCollapsible->setStyleSheet(QStringLiteral("padding-top: 0px;"));
    // Empty key text until setRadarToolTip receives a real one.
    setRadarToolTip(QString());

    m_pRadarWindowButton = new QPushButton(QStringLiteral(" ") + tr("RadarWindow Button"), m_pRadarCollapsible);
    m_pRadarWindowButton->setToolTip(GUI::TooltipHtml(tr("Tooltip RadarWindow Button")));
    m_pRadarWindowButton->setIcon(QIcon::fromTheme(QStringLiteral("RadarCompareWindow")));
    m_pRadarWindowButton->setFixedHeight(width >= 3840 ? 36 : 24);
    m_pRadarWindowButton->setCheckable(false);
    m_pRadarCollapsible->addWidget(m_pRadarWindowButton, true, false);
    connect(m_pRadarWindowButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::RadarWindowButtonClicked);

    auto *spacer = new QLabel();
    spacer->setFixedHeight(5);
    m_pRadarCollapsible->addWidget(spacer, true, false);

    // The label's fixed size equals radarSize, the buffer size each redraw uses, so pictures fill
    // it exactly.
    m_pRadarLabel = new _QRadarLabel(this);
    m_pRadarLabel->setFixedSize(radarSize());
    m_pRadarCollapsible->addWidget(m_pRadarLabel, true, true);
    connect(m_pRadarLabel, &_QLabel::clicked, this, &HDRPostProcessingDockWidget::RadarLabelClicked);

    // Starts at the picture centre, unlocked, in mode 0.
    resetRadarState();
}

void HDRPostProcessingDockWidget::setRadarToolTip(const QString &keyText)
{
    // Stored even before the panel exists.
    m_strRadarKeyText = keyText;
    if (!m_pRadarCollapsible)
        return;
    // The key text goes in as it is; arg() would also read placeholders inside it.
    QString text = tr("tooltip Radar groupBox");
    text.replace(QStringLiteral("%1"), keyText);
    m_pRadarCollapsible->setToolTip(GUI::TooltipHtml(text));
    m_pRadarCollapsible->moveToolTipToTitle();
}

void HDRPostProcessingDockWidget::updateRadar(float x, float y)
{
    // A negative x or a y of 0 or less, as the -1, -1 redraw calls pass, keeps the current
    // position; a locked radar keeps it too.
    if (!m_bRadarLocked && x >= 0.0f && y > 0.0f) {
        // Pointer coordinates are scaled by the load downscale factor, at least 1, then clamped;
        // factor 2 turns x 0.3 into 0.6 and x 0.7 into 1.0.
        const float f = float(std::max(1, MP_UI_GetLoadDownscaleFactor()));
        m_fRadarActualY = std::clamp(f * y, 0.0f, 1.0f);
        m_fRadarActualX = std::clamp(f * x, 0.0f, 1.0f);
    }
    // Stored on every call, -1 included, so OnRadarLock later redraws from these values.
    m_fRadarLastX = x;
    m_fRadarLastY = y;

    IShellServices *shell = g_pShellServices;
    if (!shell || !m_pRadarLabel)
        return;
    int hdrWidth = 0, hdrHeight = 0, resultWidth = 0, resultHeight = 0;
    const uint16_t *hdr = shell->getHDRImage(&hdrWidth, &hdrHeight);
    const uint16_t *result = shell->getPostProcessedImage(&resultWidth, &resultHeight);
    // Nothing is drawn unless both images exist and have the same size.
    if (!hdr || !result || hdrWidth != resultWidth || hdrHeight != resultHeight)
        return;
    const QSize size = radarSize();
    std::vector<std::uint32_t> pixels(size_t(size.width()) * size_t(size.height()));
    // Row stride in pixels is the width; a nonzero return leaves the previous picture in place.
    if (MP_UI_CalcSplitPreview(pixels.data(), size.width(), size.height(), size.width(), m_fRadarActualX,
                               m_fRadarActualY, hdrWidth, hdrHeight, hdr, result, m_iRadarMode,
                               m_bRadarLocked ? 1 : 0) != 0)
        return;
    // The image wraps the buffer without copying, 4 bytes per pixel, so it is used only while
    // pixels lives.
    const QImage image(reinterpret_cast<const uchar *>(pixels.data()), size.width(), size.height(),
                       size.width() * 4, QImage::Format_ARGB32);
    const SThreadSafePixmap pixmap(&image);
    m_pRadarLabel->setPixmap(pixmap.m_Pixmap);
}

void HDRPostProcessingDockWidget::RadarLabelClicked()
{
    // Flips between modes 0 and 1 and redraws at the held position.
    m_iRadarMode = 1 - m_iRadarMode;
    updateRadar(-1.0f, -1.0f);
}

void HDRPostProcessingDockWidget::radarTypIndexChanged() { updateRadar(-1.0f, -1.0f); }

void HDRPostProcessingDockWidget::OnRadarLock()
{
    IShellServices *shell = g_pShellServices;
    // Toggles only while the dock is visible and the pointer is over the preview.
    if (!isVisible() || !shell || !shell->m_pImagePreview || !shell->m_pImagePreview->isPreviewLabelHovered())
        return;
    m_bRadarLocked = !m_bRadarLocked;
    // Redraws from the last pointer values, so unlocking moves the radar to where the pointer last
    // was.
    updateRadar(m_fRadarLastX, m_fRadarLastY);
}

void HDRPostProcessingDockWidget::RadarWindowButtonClicked()
{
    IShellServices *shell = g_pShellServices;
    if (!shell)
        return;
    int hdrWidth = 0, hdrHeight = 0, resultWidth = 0, resultHeight = 0;
    const uint16_t *hdr = shell->getHDRImage(&hdrWidth, &hdrHeight);
    const uint16_t *result = shell->getPostProcessedImage(&resultWidth, &resultHeight);
    // Logs a usage event, then hands both images with their sizes to the compare window.
    shell->addUsageEvent(QStringLiteral("0210_RadarCompareWindow"));
    shell->showSRCompareWindow(tr("Vergleichsansicht"), hdr, hdrWidth, hdrHeight, result, resultWidth, resultHeight);
}

void HDRPostProcessingDockWidget::restoreRadarPanelState()
{
    IShellServices *shell = g_pShellServices;
    // Without a stored state the panel keeps its current open state.
    if (shell && m_pRadarCollapsible && shell->hasCollapsibleState(kRadarStateKey))
        m_pRadarCollapsible->setExpanded(shell->getCollapsibleState(kRadarStateKey));
}

void HDRPostProcessingDockWidget::storeRadarPanelState()
{
    IShellServices *shell = g_pShellServices;
    if (shell && m_pRadarCollapsible)
        shell->setCollapsibleState(kRadarStateKey, m_pRadarCollapsible->isExpanded());
}

void HDRPostProcessingDockWidget::resetRadarPicture()
{
    if (!m_pRadarLabel)
        return;
    const QSize size = radarSize();
    std::vector<std::uint32_t> pixels(size_t(size.width()) * size_t(size.height()));
    // Fills the buffer with the cleared preview picture, at the same size and stride updateRadar
    // uses.
    MP_UI_ClearSplitPreview(pixels.data(), size.width(), size.height(), size.width());
    const QImage image(reinterpret_cast<const uchar *>(pixels.data()), size.width(), size.height(),
                       size.width() * 4, QImage::Format_ARGB32);
    const SThreadSafePixmap pixmap(&image);
    m_pRadarLabel->setPixmap(pixmap.m_Pixmap);
}

void HDRPostProcessingDockWidget::resetRadarState()
{
    // Centre position, unlocked, mode 0, with the last pointer position also at the centre.
    m_fRadarActualX = 0.5f;
    m_fRadarActualY = 0.5f;
    m_bRadarLocked = false;
    m_iRadarMode = 0;
    m_fRadarLastX = 0.5f;
    m_fRadarLastY = 0.5f;
}
