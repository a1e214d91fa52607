#pragma once
// Overlay drawing shared by the image views: outlines, bevels, markers, arcs, crosses and texts,
// most with a dark drop shadow one pixel to the right and down.

#include <QtCore/QLine>
#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtGui/QColor>

class QPainter;

namespace GUI {

constexpr QRgb kShadowColor = 0x2E2E2E;

void DrawRectOutline(QPainter &painter, const QRect &rect, const QColor &color);
void DrawRectTwoColor(QPainter &painter, const QRect &rect, const QColor &first, const QColor &second);
void DrawPolygon(QPainter &painter, const QPoint *points, int count);
void DrawCircle(QPainter &painter, const QPoint &centre, int radius);
void DrawCircleArc(QPainter &painter, const QPoint &centre, int radius, float startAngle, float spanAngle);
void DrawCrossF(QPainter &painter, const QPointF &centre, float size);
void DrawShadowedText(QPainter &painter, int x, int y, const QString &text);
void DrawShadowedLine(QPainter &painter, const QLine &line, int width);
void DrawShadowedCircle(QPainter &painter, const QPoint &centre, int radius, int width);
void DrawShadowedCircleArc(QPainter &painter, const QPoint &centre, int radius, float startAngle, float spanAngle,
                           int width);
void DrawShadowedArc(QPainter &painter, const QRect &rect, float startAngle, float spanAngle, int width);
void DrawShadowedCrossF(QPainter &painter, const QPointF &centre, float size, int width);

} // namespace GUI
