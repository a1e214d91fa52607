#include "gui/PainterHelpers.h"

#include "gui/ValueHelpers.h"

#include <QtGui/QPainter>
#include <QtGui/QPolygon>

namespace GUI {

namespace {

// A copy of the current pen in the shadow colour; a positive width replaces the pen's own.
QPen shadowPen(const QPainter &painter, int width)
{
    QPen pen = painter.pen();
    pen.setColor(QColor(kShadowColor));
    if (width > 0)
        pen.setWidth(width);
    return pen;
}

QRectF circleSquare(const QPoint &c, int r)
{
    return QRectF(QPointF(c.x() - r, c.y() - r), QPointF(c.x() + r, c.y() + r));
}

void crossLines(QPainter &painter, const QPointF &centre, float size)
{
    const float x = float(Helper::Round(float(centre.x())));
    const float y = float(Helper::Round(float(centre.y())));
    const float h = size / 2.0f;
    painter.drawLine(QPointF(x - h, y - h), QPointF(x + h, y + h));
    painter.drawLine(QPointF(x - h, y + h), QPointF(x + h, y - h));
}

} // namespace

void DrawRectOutline(QPainter &painter, const QRect &rect, const QColor &color)
{
    if (!rect.isValid())
        return;
    painter.save();
    painter.setPen(QPen(color, 1));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

void DrawRectTwoColor(QPainter &painter, const QRect &rect, const QColor &first, const QColor &second)
{
    if (!rect.isValid())
        return;
    painter.save();
    painter.setPen(second);
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.setPen(first);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.restore();
}

void DrawPolygon(QPainter &painter, const QPoint *points, int count)
{
    if (!points || count <= 0)
        return;
    painter.drawPolygon(points, count, Qt::OddEvenFill);
}

void DrawCircle(QPainter &painter, const QPoint &centre, int radius)
{
    if (radius <= 0)
        return;
    painter.drawEllipse(circleSquare(centre, radius));
}

void DrawCircleArc(QPainter &painter, const QPoint &centre, int radius, float startAngle, float spanAngle)
{
    if (radius <= 0)
        return;
    painter.drawArc(circleSquare(centre, radius), int(startAngle * 16.0f), int(spanAngle * 16.0f));
}

void DrawCrossF(QPainter &painter, const QPointF &centre, float size)
{
    if (size <= 0.0f)
        return;
    crossLines(painter, centre, size);
}

void DrawShadowedText(QPainter &painter, int x, int y, const QString &text)
{
    painter.save();
    painter.setPen(shadowPen(painter, 0));
    painter.drawText(x + 1, y + 1, text);
    painter.restore();
    painter.drawText(x, y, text);
}

void DrawShadowedLine(QPainter &painter, const QLine &line, int width)
{
    painter.save();
    const QPen pen = painter.pen();
    painter.setPen(shadowPen(painter, width));
    painter.drawLine(line.translated(1, 1));
    painter.setPen(pen);
    painter.drawLine(line);
    painter.restore();
}

void DrawShadowedCircle(QPainter &painter, const QPoint &centre, int radius, int width)
{
    painter.save();
    if (radius > 0) {
        const QPen pen = painter.pen();
        painter.setPen(shadowPen(painter, width));
        DrawCircle(painter, centre + QPoint(1, 1), radius);
        painter.setPen(pen);
        DrawCircle(painter, centre, radius);
    }
    painter.restore();
}

void DrawShadowedCircleArc(QPainter &painter, const QPoint &centre, int radius, float startAngle, float spanAngle,
                           int width)
{
    painter.save();
    if (radius > 0) {
        const QPen pen = painter.pen();
        painter.setPen(shadowPen(painter, width));
        DrawCircleArc(painter, centre + QPoint(1, 1), radius, startAngle, spanAngle);
        painter.setPen(pen);
        DrawCircleArc(painter, centre, radius, startAngle, spanAngle);
    }
    painter.restore();
}

void DrawShadowedArc(QPainter &painter, const QRect &rect, float startAngle, float spanAngle, int width)
{
    painter.save();
    if (rect.width() > 0 && rect.height() > 0) {
        const QPen pen = painter.pen();
        painter.setPen(shadowPen(painter, width));
        painter.drawArc(rect.translated(1, 1), int(startAngle * 16.0f), int(spanAngle * 16.0f));
        painter.setPen(pen);
        painter.drawArc(rect, int(startAngle * 16.0f), int(spanAngle * 16.0f));
    }
    painter.restore();
}

void DrawShadowedCrossF(QPainter &painter, const QPointF &centre, float size, int width)
{
    painter.save();
    if (size > 0.0f) {
        const QPen pen = painter.pen();
        painter.setPen(shadowPen(painter, width));
        crossLines(painter, centre + QPointF(1.0, 1.0), size);
        painter.setPen(pen);
        crossLines(painter, centre, size);
    }
    painter.restore();
}

} // namespace GUI
