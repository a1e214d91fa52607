/*
 * Thumbnail label inside one CRawModuleExposure. It reads the owner's exposure index and selection
 * flag, starts developments only while visible, and paints the picture scaled to fit and centred,
 * with a selection frame over it. All instances share one growing buffer.
 */
#include "raw/views/CRawModuleExposureLabel.h"

#include "gui/BaseLabel.h"
#include "gui/ScreenStep.h"
#include "gui/ValueHelpers.h"
#include "raw/views/CRawModuleExposure.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include <algorithm>
#include <cmath>

namespace {

Helper::CGrowingBuffer<unsigned short> &thumbnailBuffer()
{
    // A single buffer for every thumbnail label, kept for the rest of the program's run.
    static Helper::CGrowingBuffer<unsigned short> buffer;
    return buffer;
}

} // namespace

CRawModuleExposureLabel::CRawModuleExposureLabel(CRawModuleExposure *owner)
    : CRawModuleLabel(owner, true), m_pOwner(owner)
{
    setFixedSize(GetThumbnailSize());
}

QSize CRawModuleExposureLabel::GetThumbnailSize()
{
    const int s = GUI::ScreenStep();
    // Height is three quarters of width, so the size stays 4:3: step 0 gives 160 x 120, and step
    // 40 gives 200 x 150.
    return QSize(s + 160, (3 * s + 480) / 4);
}

Helper::CGrowingBuffer<unsigned short> &CRawModuleExposureLabel::GetBuffer()
{
    return thumbnailBuffer();
}

void CRawModuleExposureLabel::OnImageShown(const Helper::SImageRef &) {}

void CRawModuleExposureLabel::Update(bool recalculate, const SRawModuleData &values)
{
    if (recalculate)
        SetPending();
    else if (!m_bCalculating)
        repaint();
    // Labels that are hidden or scrolled out of sight start no calculation.
    if (m_bCalculating && m_pOwner && !visibleRegion().isEmpty())
        StartCalculation(m_pOwner->m_iExposureIndex, values);
}

void CRawModuleExposureLabel::paintEvent(QPaintEvent *event)
{
    {
        // The painter lives in its own scope so it is finished before the base class paints on the
        // same widget.
        QPainter painter(this);
        // Source mode makes the fill replace the old pixels instead of blending with them.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const QRect contents = contentsRect();
        painter.fillRect(contents, GetBackgroundColor());
        const QPixmap picture = pixmap();
        if (GUI::IsValidPixmap(&picture)) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            const QSize target = GUI::FitSize(contents.size(), picture.size(), 0);
            // Centred with rounding: a 150-wide picture in 201 pixels starts at floor(25.5 + 0.5)
            // = 26, and the offset is clamped at 0 when the picture is wider.
            const int x = std::max(0, int(std::floor((contents.width() - target.width()) / 2.0 + 0.5)));
            const int y = std::max(0, int(std::floor((contents.height() - target.height()) / 2.0 + 0.5)));
            painter.drawPixmap(QRect(x, y, target.width(), target.height()), picture);
        }
        if (m_pOwner && m_pOwner->m_bSelected)
            DrawSelection(painter);
    }
    CRawModuleLabel::paintEvent(event);
}

void CRawModuleExposureLabel::DrawSelection(QPainter &painter)
{
    painter.save();
    const QRect r = contentsRect();
    QColor select;
    if (r.right() >= r.left() && r.bottom() >= r.top() && GUI::ThemeColor(QStringLiteral("STYLE_SELECTCOLOR"), select)) {
        // Four nested one-pixel rectangles: the outer and inner ones dark grey, the two middle
        // ones in the theme's selection colour. Nothing is drawn when the colour is not found or
        // the rectangle is empty.
        for (int i = 0; i < 4; ++i) {
            painter.setPen(QPen(i == 0 || i == 3 ? QColor(0x2E2E2E) : select, 1, Qt::SolidLine));
            const int left = r.left() + i, top = r.top() + i, right = r.right() - i, bottom = r.bottom() - i;
            painter.drawLine(left, top, right, top);
            painter.drawLine(right, top, right, bottom);
            painter.drawLine(right, bottom, left, bottom);
            painter.drawLine(left, bottom, left, top);
        }
    }
    painter.restore();
}
