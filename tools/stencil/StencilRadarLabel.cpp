/*
 * Shows the whole picture, window pixmap 1, fitted and centred in the radar, with the view's
 * visible part drawn over it as a frame or, when that is under five pixels, as a cross.
 * UpdateGeometry sets the rectangles that painting, MapRect and ToImagePos read, so it has to run
 * before they give results. Pressing and dragging emit picture fractions as a new zoom centre, and
 * the wheel is passed on as a signal with its delta and position.
 */
#include "tools/stencil/StencilRadarLabel.h"

#include "gui/PainterHelpers.h"
#include "gui/ValueHelpers.h"
#include "tools/CStencilPainter.h"
#include "tools/stencil/StencilLabel.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>

#include <algorithm>

CStencilPainterRadarLabel::CStencilPainterRadarLabel(CStencilPainter *window)
    : GUI::CBaseLabel(window), m_pWindow(window)
{
    SetMargin(0.0f);
    setMouseTracking(true);
}

CStencilPainterRadarLabel::~CStencilPainterRadarLabel() = default;

void CStencilPainterRadarLabel::Reset()
{
    m_bPressed = false;
    m_ContentsRect = m_SourceRect = m_TargetRect = QRectF();
}

void CStencilPainterRadarLabel::UpdateGeometry()
{
    m_ContentsRect = m_SourceRect = m_TargetRect = QRectF();
    const QRect contents = contentsRect();
    if (!contents.isValid() || !m_pWindow || !m_pWindow->HasPicture())
        return;
    m_ContentsRect = QRectF(contents);
    const double cw = m_ContentsRect.width(), ch = m_ContentsRect.height();
    const QSize picture = m_pWindow->Picture().size;
    m_SourceRect = QRectF(0.0, 0.0, picture.width(), picture.height());
    // Fits the picture into the contents less 6 pixels, and the leftover space is split evenly on
    // both sides.
    const QSizeF fit = GUI::FitSizeF(QSizeF(cw - 6.0, ch - 6.0), QSizeF(picture), 0);
    const double tx = std::max(cw - fit.width(), 0.0) / 2.0;
    const double ty = std::max(ch - fit.height(), 0.0) / 2.0;
    m_TargetRect = QRectF(tx, ty, fit.width(), fit.height());
}

QPointF CStencilPainterRadarLabel::ToImagePos(const QPoint &p) const
{
    if (m_TargetRect.isEmpty())
        return QPointF(-1.0, -1.0);
    const QPointF rel = ToRelativePos(p);
    const QSizeF contents = contentsRect().size();
    const double px = rel.x() * contents.width(), py = rel.y() * contents.height();
    return QPointF((px - m_TargetRect.x()) / m_TargetRect.width(), (py - m_TargetRect.y()) / m_TargetRect.height());
}

QRectF CStencilPainterRadarLabel::MapRect(const QRectF &rect) const
{
    if (m_TargetRect.isEmpty())
        return QRectF();
    // Maps picture fractions to radar pixels: (0.25, 0, 0.5, 1) on a target at (3, 10) sized 194
    // by 130 spans x 51.5 to 148.5 and y 10 to 140.
    const double tx = m_TargetRect.x(), ty = m_TargetRect.y(), tw = m_TargetRect.width(), th = m_TargetRect.height();
    const QPointF topLeft(rect.x() * tw + tx, rect.y() * th + ty);
    const QPointF bottomRight((rect.x() + rect.width()) * tw + tx, (rect.y() + rect.height()) * th + ty);
    return QRectF(topLeft, bottomRight);
}

QRectF CStencilPainterRadarLabel::ReducedFrame() const
{
    QRectF frame = MapRect(m_pWindow && m_pWindow->View() ? m_pWindow->View()->VisibleRect() : QRectF());
    frame.setWidth(frame.width() - 1.0);
    frame.setHeight(frame.height() - 1.0);
    return frame;
}

QRectF CStencilPainterRadarLabel::FrameRect() const
{
    const QRectF frame = ReducedFrame();
    // Uses the same five-pixel limit as paintEvent, so it is empty exactly when the cross is
    // drawn.
    return frame.width() < 5.0 || frame.height() < 5.0 ? QRectF() : frame;
}

void CStencilPainterRadarLabel::paintEvent(QPaintEvent *)
{
    if (!m_pWindow)
        return;
    const QPixmap picture = m_pWindow->GetPixmap(1);
    if (picture.isNull() || m_SourceRect.isEmpty() || m_TargetRect.isEmpty())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.fillRect(m_ContentsRect, GetBackgroundColor());
    painter.drawPixmap(m_TargetRect, picture, m_SourceRect);
    painter.setPen(QPen(QBrush(Qt::white), 1.0, Qt::SolidLine));
    const QRectF frame = ReducedFrame();
    // Too small to read as a frame: a cross marks the spot.
    if (frame.width() < 5.0 || frame.height() < 5.0)
        GUI::DrawCrossF(painter, frame.center(), 6.0f);
    else
        painter.drawRect(frame);
}

void CStencilPainterRadarLabel::mousePressEvent(QMouseEvent *event)
{
    m_bPressed = true;
    // The centre is emitted as given and can lie outside 0..1 or be (-1, -1); the view's
    // UpdateGeometry clamps a centre set through OnSetZoomCenter.
    emit SigSetZoomCenter(ToImagePos(event->position().toPoint()));
}

void CStencilPainterRadarLabel::mouseMoveEvent(QMouseEvent *event)
{
    // Drag updates only while a press begun in this widget is held.
    if (m_bPressed)
        emit SigSetZoomCenter(ToImagePos(event->position().toPoint()));
}

void CStencilPainterRadarLabel::mouseReleaseEvent(QMouseEvent *)
{
    m_bPressed = false;
}

void CStencilPainterRadarLabel::wheelEvent(QWheelEvent *event)
{
    // Passed on unchanged instead of zooming here.
    emit SigWheel(event->angleDelta().y(), event->position().toPoint());
    event->accept();
}
