/*
 * Draws overlay figures on a caller's QPainter: outlines, a two-colour bevel, polygons, circles,
 * arcs and crosses, and shadowed versions of text, lines, circles, arcs and crosses. Each shadowed
 * figure hands drawWithShadow a lambda that takes an offset. The lambda is called with 1 under the
 * shadow pen, then with 0 under the caller's pen, so the shadow lies one pixel right and down
 * beneath the figure. Helpers that change the pen save and restore the painter, so the caller's
 * pen is the same afterwards.
 */
#include "gui/PainterHelpers.h"

#include "gui/ValueHelpers.h"

#include <QtGui/QPainter>
#include <QtGui/QPolygon>

namespace GUI {

namespace {

// A copy of the current pen in the shadow colour; a positive width replaces the pen's own.
QPen shadowPen(const QPainter &painter, int width)
{
    // The pen is copied so its style, cap and join carry over to the shadow; only the colour
    // changes, and the width too when a positive width is given.
    QPen pen = painter.pen();
    pen.setColor(QColor(kShadowColor));
    if (width > 0)
        pen.setWidth(width);
    return pen;
}

// The bounding square that drawEllipse and drawArc take: centre (10, 10) with radius 3 gives
// corners (7, 7) and (13, 13).
QRectF circleSquare(const QPoint &c, int r)
{
    return QRectF(QPointF(c.x() - r, c.y() - r), QPointF(c.x() + r, c.y() + r));
}

void crossLines(QPainter &painter, const QPointF &centre, float size)
{
    // The centre goes through Helper::Round before the half size is added, so both diagonals share
    // one centre and each spans size in x and in y.
    const float x = float(Helper::Round(float(centre.x())));
    const float y = float(Helper::Round(float(centre.y())));
    const float h = size / 2.0f;
    painter.drawLine(QPointF(x - h, y - h), QPointF(x + h, y + h));
    painter.drawLine(QPointF(x - h, y + h), QPointF(x + h, y - h));
}

} // namespace

void DrawRectOutline(QPainter &painter, const QRect &rect, const QColor &color)
{
    // An invalid rect (right left of left or bottom above top) draws nothing.
    if (!rect.isValid())
        return;
    painter.save();
    painter.setPen(QPen(color, 1));
    // A 1-pixel pen outlines a QRect one pixel past its right and bottom edges; shrinking by one
    // keeps a 10x10 rect's outline on its own 10x10 pixels.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

void DrawRectTwoColor(QPainter &painter, const QRect &rect, const QColor &first, const QColor &second)
{
    if (!rect.isValid())
        return;
    painter.save();
    // Right and bottom go first in the second colour, then top and left in the first colour, so
    // the first colour wins the shared top-right and bottom-left corners.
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
    // With odd-even fill, a region the outline encloses twice, as where it crosses itself, stays
    // unfilled.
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
    // QPainter takes angles in sixteenths of a degree: 90.0 becomes 1440, and anything finer than
    // 1/16 degree is truncated.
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

// Saves the painter, draws the figure at (1, 1) with the shadow pen, then in place with the
// painter's own pen, and restores the painter; a figure of no size draws nothing.
template <typename Draw>
static void drawWithShadow(QPainter &painter, bool hasSize, int width, Draw draw)
{
    painter.save();
    if (hasSize) {
        const QPen pen = painter.pen();
        painter.setPen(shadowPen(painter, width));
        // The shadow is drawn first, so the in-place figure, drawn with the caller's pen restored,
        // lies on top of it.
        draw(1);
        painter.setPen(pen);
        draw(0);
    }
    painter.restore();
}

void DrawShadowedLine(QPainter &painter, const QLine &line, int width)
{
    // A line always counts as having size, so even a zero-length line is passed on to drawLine.
    drawWithShadow(painter, true, width, [&](int d) { painter.drawLine(line.translated(d, d)); });
}

void DrawShadowedCircle(QPainter &painter, const QPoint &centre, int radius, int width)
{
    drawWithShadow(painter, radius > 0, width,
                   [&](int d) { DrawCircle(painter, centre + QPoint(d, d), radius); });
}

void DrawShadowedCircleArc(QPainter &painter, const QPoint &centre, int radius, float startAngle, float spanAngle,
                           int width)
{
    drawWithShadow(painter, radius > 0, width,
                   [&](int d) { DrawCircleArc(painter, centre + QPoint(d, d), radius, startAngle, spanAngle); });
}

void DrawShadowedArc(QPainter &painter, const QRect &rect, float startAngle, float spanAngle, int width)
{
    drawWithShadow(painter, rect.width() > 0 && rect.height() > 0, width, [&](int d) {
        painter.drawArc(rect.translated(d, d), int(startAngle * 16.0f), int(spanAngle * 16.0f));
    });
}

void DrawShadowedCrossF(QPainter &painter, const QPointF &centre, float size, int width)
{
    drawWithShadow(painter, size > 0.0f, width,
                   [&](int d) { crossLines(painter, centre + QPointF(d, d), size); });
}

} // namespace GUI
