/*
 * Builds a modal dialog that animates the current exposure series by blending two neighbouring
 * exposures at a moving position, with a thumbnail timeline, playback controls and blend settings.
 * CSequencePlayer owns the shared state (position, frame pair, fraction, speed, direction, mode
 * and blend flags), and the picture label, timeline label and top control bar read or write it
 * directly through their player pointer. A repeating timer started in showEvent advances the
 * position. UpdateFrame turns that position into frames A and B plus a fraction, and the labels
 * render them into grow-only pixel buffers that become pixmaps. Timeline clicks and drags set the
 * position, and control changes go through Refresh, which recomputes the frame before redrawing
 * both labels.
 */
#include "video/CSequencePlayer.h"
#include "gui/Tooltip.h"

#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_ViewRender.h"
#include "gui/HDRSlider.h"
#include "gui/ShellServices.h"
#include "gui/Sliders.h"
#include "gui/SpinBoxes.h"
#include "gui/ValueHelpers.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Timer period for OnTimer; elapsed time is measured on each tick, so a late tick still advances
// the position by the right amount.
constexpr int kTickMs = 10;
// The picture is re-rendered at most about once per this much accumulated dt, while the frame
// state and the timeline playhead update on every tick.
constexpr float kRenderEveryMs = 50.0f;
// Shared by Reset, OnDefault, IsDefault and the weight slider's reset value, so all four agree on
// what the default weight is.
constexpr float kDefaultWeightBlend = 0.75f;
const QString kGrooveGradient = QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf");

// Base size for square buttons and spacings, scaled by GUI::ScaleToScreen from 34.
int unit() { return GUI::ScaleToScreen(34, 1.0f); }

// Flushes after each line so trace messages appear at once even when stdout is buffered, e.g. when
// it is piped to a file.
void printLine(const char *text)
{
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Makes a fixed-size button with a theme icon and an HTML tooltip; the parent passed here owns it,
// and the caller places it in a layout.
QPushButton *iconButton(QWidget *parent, const char *icon, const QString &tip, int w, int h, bool checkable)
{
    auto *b = new QPushButton(parent);
    b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    b->setToolTip(GUI::TooltipHtml(tip));
    b->setFixedSize(w, h);
    b->setCheckable(checkable);
    return b;
}

// The ARGB32 pixels of a growing buffer as a pixmap made on the GUI thread.
QPixmap pixmapOf(uint32_t *pixels, int w, int h)
{
    // The QImage wraps the buffer without copying, with 4*w bytes per row, so pixels must hold at
    // least w*h values and stay valid until the conversion below has produced its pixmap.
    const QImage image(reinterpret_cast<const uchar *>(pixels), w, h, 4 * w, QImage::Format_ARGB32);
    SThreadSafePixmap converted(&image);
    return converted.m_Pixmap;
}

// The display rectangle for a picture of the series' working size fitted into inner, centred.
QRectF fittedRect(const QRectF &inner, const CExposureSeries *series)
{
    // Makes the same preview-or-full choice as the renderers, so the rectangle has the aspect of
    // the data they read; no series or a zero dimension gives an empty rectangle.
    const bool preview = COptions::instance()->m_bPreviewMode;
    const int w = series ? (preview ? series->m_iPreviewWidth : series->m_iWidth) : 0;
    const int h = series ? (preview ? series->m_iPreviewHeight : series->m_iHeight) : 0;
    if (w < 1 || h < 1)
        return QRectF();
    const QSizeF fit = GUI::FitSizeF(inner.size(), QSizeF(w, h), 0);
    // Centres the fitted size: e.g. inner starting at x=3 and 800 wide, with a fitted width of
    // 534, gives x = 3 + 133 = 136.
    return QRectF(inner.x() + (inner.width() - fit.width()) / 2.0, inner.y() + (inner.height() - fit.height()) / 2.0,
                  fit.width(), fit.height());
}

} // namespace

// ---- Picture label ----

CSequenceImageLabel::CSequenceImageLabel(CSequencePlayer *player)
    : GUI::CBaseLabel(player), m_pPlayer(player)
{
    SetMargin(3.0f);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CSequenceImageLabel::UpdateImage()
{
    // Cleared first so that any early return leaves paintEvent an empty target rectangle instead
    // of one from an earlier size.
    m_DisplayRect = QRectF();
    const QRectF inner = GetInnerRectF();
    if (inner.isEmpty())
        return;
    CExposureSeries *series = m_pPlayer->Series();
    const QRectF rect = fittedRect(inner, series);
    // Truncated to whole pixels, and the render target is exactly vw*vh, e.g. 533.7 by 400 becomes
    // 533 by 400.
    const int vw = int(rect.width()), vh = int(rect.height());
    if (vw < 1 || vh < 1)
        return;
    m_DisplayRect = rect;
    // Grows only; false just means the buffer was big enough.
    m_Buffer.tCreate(uint32_t(vw) * uint32_t(vh), Helper::eCP_ON_CREATE);
    const unsigned n = unsigned(m_pPlayer->ExposureCount());
    const unsigned a = m_pPlayer->m_uFrameA, b = m_pPlayer->m_uFrameB;
    // A valid pair needs a < b < n; after ResetFrameState both are 0, so nothing is rendered until
    // UpdateFrame has run with at least two exposures.
    if (!(a < b && b < n))
        return;
    const bool preview = COptions::instance()->m_bPreviewMode;
    const int w = preview ? series->m_iPreviewWidth : series->m_iWidth;
    const int h = preview ? series->m_iPreviewHeight : series->m_iHeight;
    const uint16_t *imageA = series->GetExposureImage(int(a)), *imageB = series->GetExposureImage(int(b));
    const uint16_t *weightA = series->GetExposureWeightMap(int(a)), *weightB = series->GetExposureWeightMap(int(b));
    const int16_t *ghostA = series->GetExposureGhostMap(int(a)), *ghostB = series->GetExposureGhostMap(int(b));
    // All six per-exposure images and maps are required; if any one is missing, the label keeps
    // its previous pixmap.
    if (!imageA || !imageB || !weightA || !weightB || !ghostA || !ghostB)
        return;
    uint32_t *view = m_Buffer.HandleClearPolicy();
    // The renderer's non-zero result counts as failure and the old pixmap stays; the trailing
    // arguments pass the fraction between A and B, the weight blend and the image blend flag as 0
    // or 1.
    if (!view || MP_UI_CalcSequencePlayerFrame(w, h, imageA, weightA, ghostA, imageB, weightB, ghostB, vw, vh, view,
                                      m_pPlayer->m_fFraction, m_pPlayer->m_fWeightBlend, 1,
                                      m_pPlayer->m_bImageBlend ? 1 : 0) != 0)
        return;
    setPixmap(pixmapOf(view, vw, vh));
}

// Repaints only when the state actually changes; this is driven by the timeline label's hover
// signals as well as by this label's own enter and leave events.
void CSequenceImageLabel::OnShowFileName(bool show)
{
    if (show == m_bShowFileName)
        return;
    m_bShowFileName = show;
    update();
}

void CSequenceImageLabel::enterEvent(QEnterEvent *event)
{
    GUI::CBaseLabel::enterEvent(event);
    OnShowFileName(true);
}

void CSequenceImageLabel::leaveEvent(QEvent *event)
{
    GUI::CBaseLabel::leaveEvent(event);
    OnShowFileName(false);
}

void CSequenceImageLabel::paintEvent(QPaintEvent *)
{
    const QPixmap shown = pixmap();
    if (shown.isNull())
        return;
    QPainter painter(this);
    // Source mode overwrites the area with the pixmap; it is switched to SourceOver before the
    // text so that glyph edges blend with the picture.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    DrawBorder(painter);
    painter.drawPixmap(m_DisplayRect, shown, QRectF(shown.rect()));
    CExposureSeries *series = m_pPlayer->Series();
    if (!m_bShowFileName || !series)
        return;
    // Names the exposure that dominates the blend: a fraction below 0.5 picks A, so a fraction of
    // 0.7 between exposures 3 and 4 shows the name of 4.
    const int index = int(m_pPlayer->m_fFraction < 0.5f ? m_pPlayer->m_uFrameA : m_pPlayer->m_uFrameB);
    const QString name = series->GetExposureFileName(index);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setFont(QFont(QStringLiteral("Arial"), 16));
    const QRect area = contentsRect().adjusted(16, 16, -16, -16);
    painter.setPen(QColor(0x2E, 0x2E, 0x2E));
    // A dark copy offset by one pixel sits under the white text, so the name stays readable on
    // bright pictures.
    painter.drawText(area.translated(1, 1), Qt::AlignHCenter | Qt::AlignBottom, name);
    painter.setPen(Qt::white);
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignBottom, name);
}

// ---- Timeline label ----

CSequenceTimelineLabel::CSequenceTimelineLabel(CSequencePlayer *player)
    : GUI::CBaseLabel(player), m_pPlayer(player)
{
    SetMargin(3.0f);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Only marks the strip as stale; the rebuild happens in the next UpdateStrip, which OnTimer calls
// on every tick.
void CSequenceTimelineLabel::OnUpdateTimeline()
{
    printLine("CSequenceTimelineLabel::OnUpdateTimeline:");
    m_bStripNeedsUpdate = true;
}

void CSequenceTimelineLabel::UpdateStrip()
{
    const QRectF inner = GetInnerRectF();
    // The strip fills the whole inner rectangle rather than an aspect-fitted one. The rectangle is
    // stored before the early returns so the playhead and RelativeX use the current geometry.
    m_DisplayRect = inner;
    if (inner.isEmpty())
        return;
    const int sw = int(inner.width()), sh = int(inner.height());
    if (sw < 1 || sh < 1)
        return;
    m_Buffer.tCreate(uint32_t(sw) * uint32_t(sh), Helper::eCP_ON_CREATE);
    CExposureSeries *series = m_pPlayer->Series();
    const int n = m_pPlayer->ExposureCount();
    // The costly strip is rebuilt only when flagged and when there are at least two exposures;
    // otherwise only a repaint happens, so the playhead still moves.
    if (m_bStripNeedsUpdate && series && n > 1) {
        const bool preview = COptions::instance()->m_bPreviewMode;
        const int w = preview ? series->m_iPreviewWidth : series->m_iWidth;
        const int h = preview ? series->m_iPreviewHeight : series->m_iHeight;
        // Holds one image pointer per exposure in index order; entries go to the renderer as
        // returned, with no null check here.
        std::vector<const uint16_t *> frames(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            frames[size_t(i)] = series->GetExposureImage(i);
        uint32_t *strip = m_Buffer.HandleClearPolicy();
        if (strip && MP_UI_CalcSequenceStrip(w, h, sw, sh, n, frames.data(), strip, m_pPlayer->m_bImageBlend ? 1 : 0) == 0)
            setPixmap(pixmapOf(strip, sw, sh));
    }
    // Cleared even when the series is missing or rendering failed, so a failed build is not
    // retried until OnUpdateTimeline flags it again.
    m_bStripNeedsUpdate = false;
    update();
}

void CSequenceTimelineLabel::paintEvent(QPaintEvent *)
{
    const QPixmap shown = pixmap();
    if (shown.isNull())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    DrawBorder(painter);
    painter.drawPixmap(m_DisplayRect, shown, QRectF(shown.rect()));
    // Playhead x = left + position * width, clamped into the rectangle; e.g. left 3, width 600 and
    // position 0.25 give x = 153.
    const qreal x = std::clamp(m_DisplayRect.x() + qreal(m_pPlayer->m_fPosition) * m_DisplayRect.width(),
                               m_DisplayRect.left(), m_DisplayRect.right());
    painter.setPen(Qt::white);
    painter.drawLine(QPointF(x, m_DisplayRect.top()), QPointF(x, m_DisplayRect.bottom()));
}

// Maps a widget x to 0..1 across the display rectangle: left 3, width 600 and x = 303 give 0.5,
// and points outside clamp to 0 or 1. A zero width yields 0.
float CSequenceTimelineLabel::RelativeX(float x) const
{
    if (m_DisplayRect.width() <= 0.0)
        return 0.0f;
    return std::clamp(float((x - m_DisplayRect.x()) / m_DisplayRect.width()), 0.0f, 1.0f);
}

// A drag starts only inside the strip, but once started, every move reports a clamped position
// until release.
void CSequenceTimelineLabel::mousePressEvent(QMouseEvent *event)
{
    if (!m_DisplayRect.contains(event->position()))
        return;
    m_bDragging = true;
    emit SigSequencePosRel(RelativeX(float(event->position().x())));
}

void CSequenceTimelineLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (m_bDragging)
        emit SigSequencePosRel(RelativeX(float(event->position().x())));
}

// Release ends any drag, even when the press was outside the strip and none started.
void CSequenceTimelineLabel::mouseReleaseEvent(QMouseEvent *) { m_bDragging = false; }

// Hovering over the timeline shows the file name on the picture label, through the connection made
// in the player's constructor.
void CSequenceTimelineLabel::enterEvent(QEnterEvent *event)
{
    GUI::CBaseLabel::enterEvent(event);
    emit SigShowFileName(true);
}

void CSequenceTimelineLabel::leaveEvent(QEvent *event)
{
    GUI::CBaseLabel::leaveEvent(event);
    emit SigShowFileName(false);
}

// ---- Control bars ----

CSePlTopControls::CSePlTopControls(CSequencePlayer *player)
    : GUI::CGlobalSectionFrame(player), m_pPlayer(player)
{
    const int u = unit();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *row = new QHBoxLayout(this);
    row->addStretch();
    // Checkable; its state is the image blend flag, and UpdateControls also sets it from
    // m_bImageBlend.
    m_pBlendButton = iconButton(this, "SequenceEnableBlend", tr("tooltip Sequence Player Window Enable Image Blend"), u,
                                u, true);
    row->addWidget(m_pBlendButton);
    row->addSpacing(u);
    m_pWeightSlider = new GUI::CSlider(this, tr("Gewichtung"), QStringLiteral("-"), QStringLiteral("+"));
    m_pWeightSlider->SetGrooveGradient(kGrooveGradient);
    m_pWeightSlider->setFixedWidth(8 * u);
    // Resetting the slider returns it to kDefaultWeightBlend, matching the player's Reset and
    // OnDefault.
    m_pWeightSlider->SetResetRelativeValue(kDefaultWeightBlend);
    m_pWeightSlider->SetTracking(true);
    m_pWeightSlider->setToolTip(GUI::TooltipHtml(tr("tooltip Sequence Player Window Weight Blend")));
    row->addWidget(m_pWeightSlider);
    row->addStretch();
    connect(m_pBlendButton, &QPushButton::toggled, this, &CSePlTopControls::OnEnableImageBlend);
    connect(m_pWeightSlider, &GUI::CSlider::SigValueChanged, this, &CSePlTopControls::OnWeightBlendUpdated);
}

// Both signals are delivered directly on the GUI thread. The Refresh triggered by SigUpdate
// therefore runs UpdateStrip before SigUpdateTimeline marks the strip stale, so the strip rendered
// with the new blend flag appears on a later tick.
void CSePlTopControls::OnEnableImageBlend(bool enable)
{
    printLine(enable ? "CSePlTopControls::OnEnableImageBlend:1" : "CSePlTopControls::OnEnableImageBlend:0");
    m_pPlayer->m_bImageBlend = enable;
    emit SigUpdate(true);
    emit SigUpdateTimeline();
}

void CSePlTopControls::OnWeightBlendUpdated()
{
    printLine("CSePlTopControls::OnWeightBlendUpdated");
    // The player's weight is the slider's relative value; only the picture uses it, so the strip
    // is not marked stale here.
    m_pPlayer->m_fWeightBlend = m_pWeightSlider->GetRelativeValue();
    emit SigUpdate(true);
}

CSePlBottomControls::CSePlBottomControls(CSequencePlayer *player)
    : GUI::CGlobalSectionFrame(player)
{
    // Both bottom buttons share this width (twice a scaled 76) and the unit height.
    const int u = unit(), wide = 2 * GUI::ScaleToScreen(76, 1.0f);
    auto *row = new QHBoxLayout(this);
    m_pDefaultButton = iconButton(this, "SetDefault", tr("tooltip Sequence Player Window Defaults"), wide, u, false);
    row->addWidget(m_pDefaultButton, 0, Qt::AlignLeft);
    row->addStretch();
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(wide, u);
    m_pCloseButton->setToolTip(GUI::TooltipHtml(tr("tooltip Sequence Player Window Close")));
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight);
}

// ---- The player ----

CSequencePlayer::CSequencePlayer(QWidget *parent)
    : GUI::CDialog(parent)
{
    // Falls back to 1280x800 when there is no primary screen.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize(1280, 800);
    // The dialog is fixed at 80% of the screen, e.g. 1920x1080 gives 1536x864; the timeline height
    // below is derived from this.
    m_iWindowWidth = int(float(size.width()) * 0.8f);
    m_iWindowHeight = int(float(size.height()) * 0.8f);
    setFixedSize(m_iWindowWidth, m_iWindowHeight);
    setWindowModality(Qt::WindowModal);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Sequence Player"));

    const int u = unit();
    auto *column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_pTopControls = new CSePlTopControls(this);
    column->addWidget(m_pTopControls);
    column->addSpacing(u / 2);
    m_pImageLabel = new CSequenceImageLabel(this);
    column->addWidget(m_pImageLabel);

    auto *row = new QHBoxLayout();
    row->addStretch();
    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->setExclusive(true);
    // Button ids 0..2 follow this order and must equal the eMODE_ values, because OnModeChanged
    // compares ids with them and UpdateControls looks buttons up by m_iMode.
    const char *modeIcons[] = {"SequenceFlipFlop", "SequenceForward", "SequenceBackward"};
    const QString modeTips[] = {tr("tooltip Sequence Player Window Mode PingPong"),
                                tr("tooltip Sequence Player Window Mode Forward"),
                                tr("tooltip Sequence Player Window Mode Backward")};
    for (int i = 0; i < 3; ++i) {
        QPushButton *b = iconButton(this, modeIcons[i], modeTips[i], u, u, true);
        m_pModeGroup->addButton(b, i);
        row->addWidget(b);
    }
    row->addSpacing(u);
    m_pPlayButton = iconButton(this, "SequencePlay", tr("tooltip Sequence Player Window Play Pause"), 2 * u, u, false);
    row->addWidget(m_pPlayButton);
    row->addSpacing(u);
    m_pSpeedSlider = new HDRSlider(this, tr("Geschwindigkeit"), QStringLiteral("-"), QStringLiteral("+"), QString(), 0,
                                   100, 1, 1, true, kGrooveGradient, false, 1);
    // Only the slider position is used, through its relative value, so the labels and the value
    // box are hidden.
    m_pSpeedSlider->setLabelsVisible(false);
    if (m_pSpeedSlider->valueBox())
        m_pSpeedSlider->valueBox()->hide();
    m_pSpeedSlider->setFixedWidth(8 * u);
    m_pSpeedSlider->m_bTracking = true;
    m_pSpeedSlider->setToolTip(GUI::TooltipHtml(tr("tooltip Sequence Player Window Speed")));
    row->addWidget(m_pSpeedSlider);
    row->addStretch();
    column->addLayout(row);

    m_pTimelineLabel = new CSequenceTimelineLabel(this);
    // One sixteenth of the window height, e.g. 864 / 16 = 54 pixels.
    m_pTimelineLabel->setFixedHeight(m_iWindowHeight / 16);
    column->addWidget(m_pTimelineLabel);
    column->addSpacing(u / 2);
    m_pBottomControls = new CSePlBottomControls(this);
    column->addWidget(m_pBottomControls);

    // Repeating; started in showEvent and stopped in hideEvent.
    m_Timer.setSingleShot(false);
    connect(m_pTopControls, &CSePlTopControls::SigUpdate, this, &CSequencePlayer::OnUpdate);
    connect(m_pTopControls, &CSePlTopControls::SigUpdateTimeline, m_pTimelineLabel,
            &CSequenceTimelineLabel::OnUpdateTimeline);
    connect(m_pModeGroup, &QButtonGroup::idPressed, this, &CSequencePlayer::OnModeChanged);
    connect(m_pPlayButton, &QPushButton::clicked, this, &CSequencePlayer::OnPlay);
    connect(m_pSpeedSlider, &HDRSlider::valueUpdated, this, &CSequencePlayer::OnSpeedUpdated);
    connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigShowFileName, m_pImageLabel,
            &CSequenceImageLabel::OnShowFileName);
    // A timeline position only sets m_fPosition; the next timer tick turns it into frames and
    // redraws.
    connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigSequencePosRel, this, &CSequencePlayer::OnSequencePosRel);
    connect(&m_Timer, &QTimer::timeout, this, &CSequencePlayer::OnTimer);
    connect(m_pBottomControls->m_pDefaultButton, &QPushButton::clicked, this, &CSequencePlayer::OnDefault);
    connect(m_pBottomControls->m_pCloseButton, &QPushButton::clicked, this, &CSequencePlayer::OnFinish);
    // Sets the initial state; the speed range and step size depend on the exposure count and are
    // set in showEvent.
    Reset();
}

CSequencePlayer::~CSequencePlayer() = default;

CExposureSeries *CSequencePlayer::Series() const
{
    // Returns null when there are no shell services, and ExposureCount then reports 0.
    return g_pShellServices ? g_pShellServices->getExposureSeries() : nullptr;
}

int CSequencePlayer::ExposureCount() const
{
    const CExposureSeries *series = Series();
    return series ? series->GetExposureCount() : 0;
}

// Equal frames A and B mark the pair as invalid, which UpdateImage and OnSequencePosRel check. A
// zero step keeps playback still until showEvent sets it for two or more exposures.
void CSequencePlayer::ResetFrameState()
{
    m_uFrameA = m_uFrameB = 0;
    m_fFraction = 0.0f;
    m_fStepPerMs = 0.0f;
    m_uPositionRange = 0;
}

// A speed of 0 is below the 0.2 floor, so the first SetSpeedRange replaces it with the count-based
// default.
void CSequencePlayer::Reset()
{
    m_iMode = eMODE_PINGPONG;
    m_bImageBlend = true;
    m_fSpeed = 0.0f;
    m_fDirection = 1.0f;
    m_fPosition = 0.0f;
    m_fWeightBlend = kDefaultWeightBlend;
    m_fSpeedMin = 0.2f;
    m_fSpeedMax = 500.0f;
    m_fSpeedDefault = 0.0f;
    ResetFrameState();
    m_bPlaying = false;
    m_fRenderAccumulator = 0.0f;
}

// Decides whether the Defaults button is enabled. Speed counts as default within 1% of its range,
// e.g. 0.048 for 0.2..5; direction and position are ignored.
bool CSequencePlayer::IsDefault() const
{
    return m_iMode == eMODE_PINGPONG && m_bImageBlend &&
           std::abs(m_fSpeed - m_fSpeedDefault) <= 0.01f * (m_fSpeedMax - m_fSpeedMin) &&
           std::abs(m_fWeightBlend - kDefaultWeightBlend) <= 0.01f;
}

// With n = count / 2.5, 10 exposures give n = 4, min 0.8, max 20 and default 4, while 2 exposures
// give n = 0.8, min 0.2, max 5 and default 0.8.
void CSequencePlayer::SetSpeedRange(int exposureCount)
{
    const float n = float(exposureCount) / 2.5f;
    m_fSpeedMin = std::clamp(0.2f * n, 0.2f, 1.0f);
    m_fSpeedMax = std::clamp(5.0f * n, 5.0f, 500.0f);
    m_fSpeedDefault = std::clamp(n, m_fSpeedMin, m_fSpeedMax);
    // The negated test also catches NaN; a speed below 0.2, as after Reset, takes the default
    // before it is clamped into the new range.
    if (!(m_fSpeed >= 0.2f))
        m_fSpeed = m_fSpeedDefault;
    m_fSpeed = std::clamp(m_fSpeed, m_fSpeedMin, m_fSpeedMax);
}

// Maps m_fPosition in 0..1 to frames A and B and the fraction between them; with fewer than two
// exposures the previous state is kept.
void CSequencePlayer::UpdateFrame()
{
    const unsigned n = unsigned(ExposureCount());
    // Uses 255 fixed-point steps per gap between neighbouring exposures, plus one for the end:
    // (n-1)*255+1, e.g. 511 for 3 exposures.
    const unsigned range = n >= 2 ? n * 255 - 254 : 0;
    if (n < 2 || range == 0)
        return;
    const unsigned v = std::min(unsigned(float(range) * m_fPosition), range);
    // E.g. n = 3 and position 0.6 give v = 306, a = 1, b = 2 and fraction = 51/256, about 0.2.
    const unsigned a = std::min(v / 255, n - 1), b = std::min(v / 255 + 1, n - 1);
    if (a < b) {
        m_uFrameA = a, m_uFrameB = b;
        m_fFraction = float(v % 255) / 256.0f;
    } else {
        // At the very end (v of 510 or 511 for n = 3) the last pair is shown fully at B, because
        // dividing by 256 never reaches 1 otherwise.
        m_uFrameA = n - 2, m_uFrameB = n - 1;
        m_fFraction = 1.0f;
    }
}

// Pushes the player state into the widgets; the speed slider's signals are blocked so setting it
// does not call OnSpeedUpdated and refresh a second time.
void CSequencePlayer::UpdateControls()
{
    if (QAbstractButton *mode = m_pModeGroup->button(m_iMode))
        mode->setChecked(true);
    const float range = m_fSpeedMax - m_fSpeedMin;
    m_pSpeedSlider->blockSignals(true);
    // Converts speed to slider position, e.g. speed 4 in 0.8..20 gives 3.2 / 19.2, about 0.167.
    m_pSpeedSlider->setRelativeValueRounded(range > 0.0f ? (m_fSpeed - m_fSpeedMin) / range : 0.0f);
    m_pSpeedSlider->blockSignals(false);
    GUI::SetCheckedSilently(m_pTopControls->m_pBlendButton, m_bImageBlend, true);
    m_pTopControls->m_pWeightSlider->SetRelativeValue(m_fWeightBlend, true);
    m_pBottomControls->m_pDefaultButton->setEnabled(!IsDefault());
}

// UpdateFrame runs first because both labels read the frame pair and fraction it sets.
void CSequencePlayer::Refresh(bool withControls)
{
    UpdateFrame();
    m_pImageLabel->UpdateImage();
    m_pTimelineLabel->UpdateStrip();
    if (withControls)
        UpdateControls();
}

void CSequencePlayer::OnUpdate(bool updateControls)
{
    printLine(updateControls ? "CSequencePlayer::OnUpdate: 1" : "CSequencePlayer::OnUpdate: 0");
    Refresh(updateControls);
}

void CSequencePlayer::OnFinish() { accept(); }

// Restarts the elapsed-time clock so the first advance after pressing play is measured from the
// press.
void CSequencePlayer::OnPlay()
{
    m_bPlaying = !m_bPlaying;
    if (m_bPlaying)
        m_dLastTick = MP_GetTime();
    Refresh(true);
}

void CSequencePlayer::OnModeChanged(int iButtonIdx)
{
    // Ping-pong keeps the current travel direction, normalised to plus or minus 1; the other two
    // modes force the direction.
    if (iButtonIdx == eMODE_PINGPONG)
        m_fDirection = m_fDirection >= 0.0f ? 1.0f : -1.0f;
    else if (iButtonIdx == eMODE_FORWARD)
        m_fDirection = 1.0f;
    else if (iButtonIdx == eMODE_BACKWARD)
        m_fDirection = -1.0f;
    // Ids outside 0..2 leave the mode unchanged.
    if (iButtonIdx >= 0 && iButtonIdx <= 2)
        m_iMode = iButtonIdx;
    Refresh(true);
}

void CSequencePlayer::OnSpeedUpdated()
{
    // A linear map from slider to speed, e.g. 0.5 in 0.8..20 gives 10.4.
    const float r = m_pSpeedSlider->relativeValueClamped();
    m_fSpeed = std::clamp(m_fSpeedMin + (m_fSpeedMax - m_fSpeedMin) * r, m_fSpeedMin, m_fSpeedMax);
    Refresh(true);
}

// Restores the settings the Defaults button covers; position, play state and travel direction are
// kept.
void CSequencePlayer::OnDefault()
{
    m_bImageBlend = true;
    m_fWeightBlend = kDefaultWeightBlend;
    m_fSpeed = m_fSpeedDefault;
    m_iMode = eMODE_PINGPONG;
    m_fDirection = m_fDirection >= 0.0f ? 1.0f : -1.0f;
    Refresh(true);
}

// Ignored until a valid frame pair exists; only the position is stored, and the next timer tick
// derives the frames from it.
void CSequencePlayer::OnSequencePosRel(float fPosRel)
{
    const unsigned n = unsigned(ExposureCount());
    if (m_uFrameA < m_uFrameB && m_uFrameB < n)
        m_fPosition = std::clamp(fPosRel, 0.0f, 1.0f);
}

// Does nothing while hidden, and the tick clock is not advanced.
void CSequencePlayer::OnTimer()
{
    if (!isVisible())
        return;
    // dt is measured from the previous tick, not assumed to be kTickMs.
    const float dt = float(MP_GetTimeSince(m_dLastTick));
    m_dLastTick = MP_GetTime();
    if (m_bPlaying && !m_pTimelineLabel->IsDragging()) {
        // Position moves speed / (1000*n) per unit of dt: n = 10, speed 4 and dt 10 give 0.004, so
        // one pass takes 250 such ticks. Nothing moves while the timeline is being dragged.
        const float p = m_fPosition + m_fStepPerMs * m_fSpeed * dt * m_fDirection;
        // Past an end, ping-pong stops at that end and reverses, while forward and backward wrap
        // to the opposite end; the overshoot is dropped in both cases.
        if (p > 1.0f) {
            if (m_iMode == eMODE_PINGPONG)
                m_fDirection = -1.0f, m_fPosition = 1.0f;
            else
                m_fPosition = 0.0f;
        } else if (p < 0.0f) {
            if (m_iMode == eMODE_PINGPONG)
                m_fDirection = 1.0f, m_fPosition = 0.0f;
            else
                m_fPosition = 1.0f;
        } else {
            m_fPosition = p;
        }
    }
    bool due = false;
    m_fRenderAccumulator += dt;
    // Subtracting rather than zeroing keeps the average rate; e.g. a dt of 120 leaves 70, so the
    // next tick renders again.
    if (m_fRenderAccumulator >= kRenderEveryMs) {
        m_fRenderAccumulator = std::max(0.0f, m_fRenderAccumulator - kRenderEveryMs);
        due = true;
    }
    // Frame state and the timeline playhead follow every tick; only the costly picture render
    // waits for the throttle.
    UpdateFrame();
    if (due)
        m_pImageLabel->UpdateImage();
    m_pTimelineLabel->UpdateStrip();
}

// Each show stops playback and rebuilds the count-dependent values, but keeps m_fPosition and the
// user's settings.
void CSequencePlayer::showEvent(QShowEvent *event)
{
    GUI::CDialog::showEvent(event);
    m_bPlaying = false;
    m_fRenderAccumulator = 0.0f;
    ResetFrameState();
    const int n = ExposureCount();
    if (n >= 2) {
        SetSpeedRange(n);
        const float range = m_fSpeedMax - m_fSpeedMin;
        m_pSpeedSlider->setRelativeDefaultValue(range > 0.0f ? (m_fSpeedDefault - m_fSpeedMin) / range : 0.0f);
        // Scaling the step by 1/n makes a pass take longer with more exposures at the same speed.
        m_fStepPerMs = 0.001f / float(n);
        m_uPositionRange = unsigned(n) * 255 - 254;
        Refresh(true);
        // Marked stale after Refresh has already run UpdateStrip, so the rebuild happens in the
        // UpdateStrip call just below.
        m_pTimelineLabel->OnUpdateTimeline();
    }
    // Also runs with fewer than two exposures; there, the invalid frame pair left by
    // ResetFrameState means the picture renders nothing.
    UpdateFrame();
    m_pImageLabel->UpdateImage();
    m_pTimelineLabel->UpdateStrip();
    UpdateControls();
    // The clock restarts before the timer so the first tick's dt does not include the time the
    // dialog was hidden.
    m_dLastTick = MP_GetTime();
    m_Timer.start(kTickMs);
    setFocus();
}

void CSequencePlayer::hideEvent(QHideEvent *event)
{
    // Stopped first so that no tick runs against a hidden dialog.
    m_Timer.stop();
    GUI::CDialog::hideEvent(event);
}
