/*
 * Draws the video dock's timeline into a screen-wide pixel buffer: an empty film strip first, then
 * thumbnails laid over it as CMovieHandling extracts frames, with the marker and time code painted
 * on top in paintEvent. Show, resize and palette events set m_bRebuild and call Refresh. Refresh
 * builds the strip only when the dock has a valid source and no job is running, and clears the
 * flag only once every active slot holds an image. Slot positions, band geometry and the stage
 * that fits the width all come from the static helpers, so drawing and extraction share one
 * layout. Mouse presses and drags move m_fXPosRel, and release asks the dock to load the main
 * image.
 */
#include "video/CTimelineLabel.h"

#include "engine/core/MP_Settings.h"
#include "gui/HelperServices.h"
#include "gui/Modal.h"
#include "gui/PainterHelpers.h"
#include "gui/ShellServices.h"
#include "gui/ValueHelpers.h"
#include "video/CVideoDockWidget.h"
#include "video/WidgetDisableGuard.h"

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <cmath>

namespace {

using GUI::Log;

constexpr int kBorder = 12;
const QColor kFilmColor(0x0E, 0x0E, 0x0E);

} // namespace

// The height is fixed to the same value UpdateImage uses for its picture, so the strip image and
// the label match; mouse tracking lets hover work without a pressed button.
CTimelineLabel::CTimelineLabel(CVideoDockWidget *dock) : GUI::CBaseLabel(dock), m_pDock(dock)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(TimelineHeight());
    setScaledContents(true);
    setMouseTracking(true);
    Reset();
}

CTimelineLabel::~CTimelineLabel() = default;

// ---- Geometry ------------------------------------------------------------------------------------

int CTimelineLabel::TimelineHeight(const QSize &largestScreen)
{
    // A largest screen 1080 high gives 1080 / 14 = 77.14, rounded to 77, before GUI::ScaleToScreen
    // is applied.
    return GUI::ScaleToScreen(Helper::Round(float(largestScreen.height()) / 14.0f), -1.0f);
}

int CTimelineLabel::TimelineHeight() const
{
    return TimelineHeight(GUI::GetLargestScreenSize());
}

int CTimelineLabel::ThumbnailHeight(int timelineHeight)
{
    // Leaves kBorder (12) rows above and below for the perforation: a height of 77 gives 53, and
    // anything under 25 gives 0.
    return timelineHeight >= 2 * kBorder + 1 ? timelineHeight - 2 * kBorder : 0;
}

int CTimelineLabel::BandTop(int timelineHeight)
{
    // Centres the band: 77 high with a 53 band gives (77 - 53) / 2 = 12, the same as kBorder; with
    // a band of 0 the result is half the height.
    return qMax(0, Helper::Round(float(timelineHeight - ThumbnailHeight(timelineHeight)) * 0.5f));
}

int CTimelineLabel::ThumbnailWidth(int bandHeight, const QSize &videoSize)
{
    if (videoSize.width() < 1 || videoSize.height() < 1 || bandHeight < 1)
        return 0;
    // Keeps the video's aspect ratio: a 53 band for 1920 x 1080 gives 53 * 1.778 = 94.2, rounded
    // to 94.
    return Helper::Round(float(bandHeight) * (float(videoSize.width()) / float(videoSize.height())));
}

int CTimelineLabel::SlotCount(int stage)
{
    // Stage 0 has 3 slots, and each further stage halves the gaps: 5, 9, 17, 33 and finally 65 at
    // stage 5, equal to kSlots.
    return (stage < 0 || stage >= kStages) ? 0 : (2 << stage) + 1;
}

bool CTimelineLabel::SlotInStage(int stage, int slot)
{
    if (stage < 0 || stage >= kStages || slot < 0 || slot >= kSlots)
        return false;
    // A slot belongs to a stage when it is a multiple of 2^(5 - stage). Stage 0 takes every 32nd
    // slot (0, 32, 64) and stage 5 takes all 65, so each stage contains every slot of the stages
    // below it.
    return slot % (1 << (kStages - 1 - stage)) == 0;
}

bool CTimelineLabel::IsSlotActive(int stage, int slot) const
{
    // Because the stages nest, this gives exactly the slots of the coarser of the two stages.
    return SlotInStage(stage, slot) && SlotInStage(m_iActiveStage, slot);
}

int CTimelineLabel::HighestStageFitting(int thumbWidth, int width)
{
    // Searches from the densest stage down and returns the first one whose thumbnails, each with 4
    // pixels of room, fit in the width; the 64-bit multiply avoids overflow. With 94-pixel
    // thumbnails, 98 * 9 = 882 fits a width of 1000 but 98 * 17 = 1666 does not, giving stage 2.
    // If nothing fits, the result is 0.
    for (int k = kStages - 1; k >= 0; --k)
        if (qint64(thumbWidth + 4) * SlotCount(k) < qint64(width))
            return k;
    return 0;
}

int CTimelineLabel::SlotLeft(int width, int thumbWidth, float xPos)
{
    // Equals (width - thumbWidth) * xPos, so a slot at 0 starts at the left edge and one at 1 ends
    // flush with the right edge; width 1000, thumb 94 and xPos 0.5 give 453.
    return Helper::Round(float(width) * xPos - float(thumbWidth) * xPos);
}

int CTimelineLabel::SlotTimeMs(int durationMs, int thumbWidth, int screenWidth, int slot)
{
    const float base = float(slot) / float(kSlots - 1);
    float x = base;
    // Moves the sample time from the slot's left edge to the centre the thumbnail has on a strip
    // screenWidth wide. Slot 0 with thumb 94 on 1920 gives x = 94 / 1920 * 0.5 = 0.0245, so for
    // 60000 ms the frame is taken at 1469 ms, and for slot 64 at 58531 ms.
    if (screenWidth > 0)
        x += (float(thumbWidth) / float(screenWidth)) * (0.5f - base);
    x = qBound(0.0f, x, 1.0f);
    return Helper::Round(float(durationMs) * x);
}

float CTimelineLabel::SanitisePosRel(float pos)
{
    // Checked first: NaN fails every comparison, so qBound on its own would not map it to 0.
    if (std::isnan(pos))
        return 0.0f;
    return qBound(0.0f, pos, 1.0f);
}

int CTimelineLabel::CalcHighestActiveStage(int width) const
{
    Log(QStringLiteral("CTimelineLabel::CalcHighestActiveStage()"));
    // Without a dock or a known video size there is no thumbnail width, so only stage 0 is
    // offered.
    if (!m_pDock || m_pDock->m_VideoSize.width() < 1 || m_pDock->m_VideoSize.height() < 1)
        return 0;
    const int w = ThumbnailWidth(ThumbnailHeight(TimelineHeight()), m_pDock->m_VideoSize);
    return HighestStageFitting(w, width);
}

// ---- State ---------------------------------------------------------------------------------------

void CTimelineLabel::Reset()
{
    m_bMousePressed = false;
    m_bFlipTimestamp = false;
    m_bMarkerHover = false;
    m_bRebuild = false;
    m_iDurationMs = 0;
    m_iActiveStage = 0;
    m_fXPosRel = 0.0f;
    m_Placeholder = QImage();
    // (-2, -2) marks the size as not yet computed; UpdateImage sets the real one.
    m_ThumbSize = QSize(-2, -2);
    for (int i = 0; i < kSlots; ++i) {
        m_aThumbnails[i] = QImage();
        m_afXPos[i] = 0.0f;
    }
    // The pixmap is cleared only when one is actually shown.
    const QPixmap shown = pixmap();
    if (GUI::IsValidPixmap(&shown))
        setPixmap(QPixmap());
}

bool CTimelineLabel::IsBusy() const
{
    // Busy means CMovieHandling is running a job; while it runs, seeking, stage changes and
    // rebuilds are put off.
    return m_pDock && m_pDock->m_pMovieHandling && m_pDock->m_pMovieHandling->IsBusy();
}

void CTimelineLabel::SetPosRel(float pos)
{
    Log(QStringLiteral("CTimelineLabel::SetPosRel(): ") + QString::number(pos));
    // Position changes made while a job runs are dropped, not queued.
    if (IsBusy())
        return;
    m_fXPosRel = SanitisePosRel(pos);
    if (m_pDock)
        m_pDock->Update();
}

void CTimelineLabel::SetImageActiveState(int stage)
{
    Log(QStringLiteral("CTimelineLabel::SetImageActiveState(): ") + QString::number(stage));
    if (stage < 0 || stage >= kStages || IsBusy())
        return;
    // Only marks the strip; the new slots are extracted on the next Refresh, which callers reach
    // through the dock's Update.
    m_bRebuild = true;
    m_iActiveStage = stage;
}

void CTimelineLabel::SaveState(QSettings *settings) const
{
    settings->beginGroup(QStringLiteral("Timeline"));
    settings->setValue(QStringLiteral("m_fXPosRel"), QVariant::fromValue<float>(m_fXPosRel));
    settings->setValue(QStringLiteral("m_bFlipTimestamp"), m_bFlipTimestamp);
    settings->endGroup();
}

void CTimelineLabel::LoadState(QSettings *settings)
{
    // Reset comes first, so thumbnails and the stage from the previous project do not survive the
    // load.
    Reset();
    settings->beginGroup(QStringLiteral("Timeline"));
    // The file is outside input: a position that is not a number, or out of range, must not reach
    // the pixel arithmetic.
    m_fXPosRel = SanitisePosRel(settings->value(QStringLiteral("m_fXPosRel"), 0.0f).toFloat());
    m_bFlipTimestamp = settings->value(QStringLiteral("m_bFlipTimestamp"), false).toBool();
    settings->endGroup();
}

// ---- Building the strip --------------------------------------------------------------------------

void CTimelineLabel::Refresh(bool noExtraction)
{
    if (!m_pDock)
        return;
    const CMovieHandling::SSrcDesc src = m_pDock->m_SrcDesc;
    if (!src.IsValid())
        return;
    // The duration is taken even when no rebuild follows, so the time code drawn in paintEvent
    // stays current.
    m_iDurationMs = m_pDock->m_iDurationMs;
    // A running job owns the temporary files: the strip is rebuilt once it has ended.
    if (!m_bRebuild || IsBusy())
        return;
    // The guard is held for the whole extraction and released when Refresh returns.
    SWidgetDisableGuard guard(g_pShellServices, false, true);
    for (int i = 0; i < kSlots; ++i)
        m_afXPos[i] = qBound(0.0f, float(i) / float(kSlots - 1), 1.0f);
    // m_bRebuild is cleared only when every active slot has an image; otherwise the next Refresh
    // tries again.
    if (UpdateImage(src.m_strPath, m_pDock->m_VideoSize, m_iDurationMs, noExtraction))
        m_bRebuild = false;
}

QColor CTimelineLabel::StripColor() const
{
    // darker(143) divides the background's brightness by 1.43; DrawThumbnails darkens this once
    // more, by 200, for the placeholder.
    return QColor(QRgb(unsigned(MP_UI_GetBackgroundColor()))).darker(143);
}

void CTimelineLabel::ShowPicture(const QImage &picture)
{
    SThreadSafePixmap pixmap(&picture);
    setPixmap(pixmap.m_Pixmap);
    // repaint, unlike update, paints at once, so each thumbnail appears while the extraction loop
    // in UpdateImage is still running.
    repaint();
}

void CTimelineLabel::DrawPerforation(QPainter &painter, int width, int y0)
{
    // Six 1-pixel rows starting at y0 form the sprocket holes: the outer two use 6-on, 10-off
    // dashes shifted by one pixel, and the inner four use 8-on, 8-off.
    for (int line = 0; line < 6; ++line) {
        QPen pen(kFilmColor, 1);
        const bool outer = line == 0 || line == 5;
        pen.setDashPattern(outer ? QVector<qreal>{6, 10} : QVector<qreal>{8, 8});
        pen.setDashOffset(outer ? -1 : 0);
        painter.setPen(pen);
        painter.drawLine(0, y0 + line, width, y0 + line);
    }
}

void CTimelineLabel::DrawFilmStrip(QPainter &painter, int width, int height) const
{
    painter.save();
    // The band runs from kBorder for ThumbnailHeight rows, which matches BandTop for heights of 25
    // and above.
    painter.fillRect(QRect(0, kBorder, width, ThumbnailHeight(height)), StripColor());
    painter.setPen(QPen(kFilmColor, 1));
    painter.drawLine(0, 0, width, 0);
    const int bottom = qMax(0, height - 1);
    painter.drawLine(0, bottom, width, bottom);
    // Perforation occupies rows 3 to 8 at the top and height - 9 to height - 4 at the bottom, both
    // inside the 12-pixel borders.
    DrawPerforation(painter, width, 3);
    DrawPerforation(painter, width, qMax(0, height - 9));
    painter.restore();
}

void CTimelineLabel::ShowFilmStrip(QImage &picture)
{
    {
        // The painter lives in its own scope, so it has finished with the image before ShowPicture
        // turns it into a pixmap.
        QPainter painter(&picture);
        DrawFilmStrip(painter, width(), picture.height());
    }
    ShowPicture(picture);
}

bool CTimelineLabel::DrawThumbnails(QImage &picture, const QSize &thumbSize)
{
    if (thumbSize.width() < 1 || thumbSize.height() < 1)
        return false;
    // The placeholder is made once, at the first size seen, and kept until Reset.
    if (m_Placeholder.isNull()) {
        m_Placeholder = QImage(thumbSize, QImage::Format_ARGB32);
        m_Placeholder.fill(StripColor().darker(200));
    }
    const int w = width();
    const int y = BandTop(picture.height());
    // The stage is measured against the label's current width, so slots beyond what fits are
    // skipped even if m_iActiveStage is higher.
    const int highest = CalcHighestActiveStage(w);
    int counted = 0, filled = 0;
    {
        QPainter painter(&picture);
        for (int i = 0; i < kSlots; ++i) {
            if (!IsSlotActive(highest, i))
                continue;
            ++counted;
            const QRect target(SlotLeft(w, thumbSize.width(), m_afXPos[i]), y, thumbSize.width(), thumbSize.height());
            if (!m_aThumbnails[i].isNull()) {
                painter.drawImage(target, m_aThumbnails[i]);
                ++filled;
            } else if (!m_Placeholder.isNull()) {
                painter.drawImage(target, m_Placeholder);
            }
        }
    }
    ShowPicture(picture);
    // True when every drawn slot had an image of its own; a placeholder copy stored in
    // m_aThumbnails counts as its own.
    return filled == counted;
}

bool CTimelineLabel::UpdateImage(const QString &path, const QSize &videoSize, int durationMs, bool noExtraction)
{
    Log(QStringLiteral("CTimelineLabel::UpdateImage()"));
    const QSize screen = GUI::GetLargestScreenSize();
    const int height = TimelineHeight(screen);
    if (!QFile::exists(path) || videoSize.width() < 1 || videoSize.height() < 1 || durationMs <= 0 ||
        screen.width() < 1 || screen.height() < 1 || height <= 0)
        return false;
    // The buffer is as wide as the largest screen, which is also the dock's maximum width. The
    // QImage wraps it without copying, so the buffer must stay in place while picture is in use.
    m_PixelBuffer.tCreate(uint32_t(screen.width()) * uint32_t(height), Helper::eCP_NO_CLEAR);
    QImage picture(reinterpret_cast<uchar *>(m_PixelBuffer.HandleClearPolicy()), screen.width(), height,
                   qsizetype(screen.width()) * 4, QImage::Format_ARGB32);
    picture.fill(StripColor());
    // The empty strip is shown before any job opens, so something is visible even when extraction
    // is refused or slow.
    ShowFilmStrip(picture);

    CMovieHandling *movies = m_pDock->m_pMovieHandling;
    const CMovieHandling::SJob job = movies->OpenJob(m_pDock->m_SrcDesc, m_pDock->m_DstDesc);
    // A refused job means another one is open: leave its files alone and try again later.
    const bool opened = job.m_iJobId != 0;
    const int band = ThumbnailHeight(height);
    const int w = ThumbnailWidth(band, videoSize);
    m_ThumbSize = QSize(Helper::SnapToMultiple(w, 2), band);
    bool result = false;
    if (m_ThumbSize.width() < 1 || m_ThumbSize.height() < 1) {
        Log(QStringLiteral("CTimelineLabel::UpdateImage(): Invalid size of movie images."));
    } else if (!opened) {
        // Only cached images and placeholders are drawn; result stays false, so m_bRebuild
        // survives and a later Refresh tries again.
        DrawThumbnails(picture, m_ThumbSize);
    } else {
        result = DrawThumbnails(picture, m_ThumbSize);
        for (int i = 0; i < kSlots; ++i) {
            // Only missing slots of the active stage are extracted, so expanding by one stage
            // fetches just the new slots.
            if (!SlotInStage(m_iActiveStage, i) || !m_aThumbnails[i].isNull())
                continue;
            QString file;
            // With noExtraction, as passed from resizeEvent, file stays empty and the missing slot
            // receives a placeholder copy instead.
            if (!noExtraction)
                file = movies->ExtractSrcFrame(job.m_SrcDesc, QStringLiteral("png"),
                                               SlotTimeMs(durationMs, w, screen.width(), i), 5000, false,
                                               m_ThumbSize);
            if (!file.isEmpty() && QFile::exists(file)) {
                if (m_aThumbnails[i].load(file, "PNG"))
                    result = DrawThumbnails(picture, m_ThumbSize);
                else
                    Log(QStringLiteral("CTimelineLabel::UpdateImage(): Couldn't load image ") + file);
            } else if (!m_Placeholder.isNull()) {
                m_aThumbnails[i] = m_Placeholder.copy();
            }
        }
        result = DrawThumbnails(picture, m_ThumbSize);
    }
    // Only a job that was actually opened is closed.
    if (opened)
        movies->CloseJob(job);
    return result;
}

// ---- Events --------------------------------------------------------------------------------------

void CTimelineLabel::paintEvent(QPaintEvent *)
{
    const QPixmap current = pixmap();
    // Nothing is painted until a strip has been shown.
    if (!GUI::IsValidPixmap(&current))
        return;
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1.0 : 0.5);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawPixmap(0, 0, current);
    const int w = width(), h = height();
    // The !(>= 0) form also rejects NaN.
    if (w <= 0 || h <= 0 || !(m_fXPosRel >= 0.0f))
        return;
    int xm = Helper::Round(float(w) * m_fXPosRel);
    xm = qBound(0, xm, w - 1);
    // The second clamp keeps the 3-pixel marker line inside the label: for w 800, a position of
    // 1.0 gives 800, clamped to 799 and then to 798.
    xm = qBound(1, xm, w - 2);
    painter.setPen(QPen(QColor(64, 64, 64), 3));
    painter.drawLine(xm, 0, xm, h);
    painter.setPen(QPen(m_bMarkerHover ? QColor(255, 255, 255) : QColor(128, 128, 128), 1));
    painter.drawLine(xm, h, xm, 0);

    const QString text = Helper::TimeCodeText(Helper::Round(float(m_iDurationMs) * m_fXPosRel));
    const QFontMetrics metrics(font());
    const QSize textSize = metrics.size(Qt::TextSingleLine | Qt::TextExpandTabs, text);
    const int tw = textSize.width(), th = textSize.height();
    const float points = float(font().pointSizeF());
    const int o = Helper::Round(points), t = Helper::Round(2.0f * points), u = Helper::Round(0.25f * points);
    // Hysteresis: the time code moves to the left of the marker when it would cross the right
    // edge, and moves back only when the left side would cross the left edge. With a 9-point font
    // (o 9, t 18) and 60-pixel text on 1000 pixels, it flips left past x 913 and back below x 87.
    // In between it keeps its side, so it does not jump while dragging.
    if (xm + t > w - tw - o)
        m_bFlipTimestamp = true;
    else if (xm - t < tw + o)
        m_bFlipTimestamp = false;
    const int tx = m_bFlipTimestamp ? xm - tw - o : xm + o;
    // Places the baseline so the text's centre sits at the label's vertical middle.
    const int ty = Helper::Round(float(th - 1) * 0.5f) + Helper::Round(float(h) * 0.5f);
    // DestinationIn keeps what is already drawn but scales its alpha by 64/255, fading the strip
    // behind the time code before the text is drawn over it.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.setPen(QColor(0, 0, 0, 64));
    painter.setBrush(QColor(0, 0, 0, 64));
    painter.drawRect(QRect(QPoint(tx - u, ty - th + u), QPoint(tx + tw + u, ty + u)));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(Qt::white);
    GUI::DrawShadowedText(painter, tx, ty, text);
}

void CTimelineLabel::showEvent(QShowEvent *event)
{
    Log(QStringLiteral("CTimelineLabel::showEvent()"));
    m_bRebuild = true;
    // Showing the label rebuilds the strip with extraction.
    Refresh(false);
    GUI::CBaseLabel::showEvent(event);
}

void CTimelineLabel::resizeEvent(QResizeEvent *event)
{
    Log(QStringLiteral("CTimelineLabel::resizeEvent()"));
    m_bRebuild = true;
    // A resize rebuilds without extraction, so dragging the dock's size starts no frame jobs;
    // missing slots get placeholders.
    Refresh(true);
    GUI::CBaseLabel::resizeEvent(event);
}

bool CTimelineLabel::event(QEvent *event)
{
    // A palette change rebuilds the strip with its colours read again; the event is consumed here
    // and not passed on to QLabel.
    if (event->type() == QEvent::PaletteChange) {
        event->accept();
        m_bRebuild = true;
        Refresh(false);
        return true;
    }
    return QLabel::event(event);
}

void CTimelineLabel::leaveEvent(QEvent *event)
{
    m_bMarkerHover = false;
    repaint();
    GUI::CBaseLabel::leaveEvent(event);
}

void CTimelineLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // The pressed flag is set even while busy, so a drag still moves the marker; only the
        // strip refresh is put off.
        m_bMousePressed = true;
        if (!IsBusy()) {
            const int w = width();
            // x is clamped to w - 1, so a click always yields a position below 1; a click at 400
            // of 800 gives 0.5.
            const int x = qMin(int(event->position().x()), w - 1);
            if (x >= 0 && w > 0) {
                m_bMarkerHover = true;
                m_fXPosRel = float(x) / float(w);
                Log(QStringLiteral("CTimelineLabel::mousePressEvent() -> Pos: ") + QString::number(x) +
                    QStringLiteral(" -> ") + QString::number(m_fXPosRel));
                Refresh(false);
            }
            repaint();
        }
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CTimelineLabel::mouseMoveEvent(QMouseEvent *event)
{
    m_bMarkerHover = false;
    const int w = width();
    const int x = qMin(int(event->position().x()), w - 1);
    if (x >= 0 && w > 0) {
        const float f = float(x) / float(w);
        // Hover holds within 1% of the width of the marker, which is 8 pixels on an 800-pixel
        // label.
        m_bMarkerHover = std::fabs(f - m_fXPosRel) <= 0.01f;
        if (m_bMousePressed) {
            m_fXPosRel = f;
            if (!IsBusy())
                Refresh(false);
        }
    }
    repaint();
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CTimelineLabel::mouseReleaseEvent(QMouseEvent *event)
{
    m_bMousePressed = false;
    if (m_pDock) {
        // The main image is loaded only on release, so a drag moves the marker without extracting
        // a frame on every move.
        if (!IsBusy())
            m_pDock->UpdateMainImage();
        m_pDock->Update();
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}
