#pragma once
// Small geometry, colour and picture helpers of the colour module and the selective painter.
// Angles are degrees counter-clockwise from 3 o'clock with the y axis pointing up on the screen;
// colour wheels put hue 0 (red) at 12 o'clock. No helper keeps state; GUI thread only for those
// that paint.

#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QSizeF>
#include <QtGui/QColor>

#include <utility>

class QImage;
class QPainter;

namespace Helper {

float SquaredDistance(const QPointF &a, const QPointF &b);
float Distance(const QPointF &a, const QPointF &b);
// Rounded half away from zero and kept between the two ends, also for t outside 0..1.
quint16 InterpolateUShort(quint16 a, quint16 b, float t);
// Into 0..360: 360 and its negative multiples give 0, but larger whole multiples give 360.
float WrapAngle(float degrees);
// Direction from p to q, 0 when the two coincide.
float AngleDegrees(const QPointF &p, const QPointF &q);

} // namespace Helper

namespace GUI {

// r is valid and p lies below its size (width = right - left + 1): p is a size, not a position.
bool IsPointInRectSize(const QRect &r, const QPoint &p);
// Every 32-bit pixel to grey (11 R + 16 G + 5 B) >> 5, alpha kept; false for a null picture.
bool ToGreyscaleImage(QImage &image);
void DrawCircleF(QPainter &painter, const QPointF &centre, float radius);
// start and span in degrees.
void DrawCircleArcF(QPainter &painter, const QPointF &centre, float radius, float start, float span);
// Sides rounded half away from zero, or truncated toward zero.
QSize ToSize(const QSizeF &size, bool round);
void ClampRectToRect(QRect &rect, const QRect &bounds);
QPointF ClampPointF(const QPointF &point, const QPointF &a, const QPointF &b);
// Each of red, green, blue and alpha as Helper::InterpolateUShort does it.
QColor InterpolateColor(const QColor &a, const QColor &b, float t);
// Sum of the absolute differences of the 8-bit red, green and blue.
int ColorDistance(const QColor &a, const QColor &b);
// count squares along the longer side, at least 16 pixels each; c1 at the top left.
bool PaintCheckerboard(QImage &image, int count, const QColor &c1, const QColor &c2);
// HSV ring from radius inner to the outer radius (half the smaller side less the margin), the
// saturation running from saturation.second inside to saturation.first at the rim. With fill the
// picture is first filled black (opaque or transparent); other pixels are left as they are.
// False, and the picture untouched, unless the outer radius is positive and not below inner.
bool PaintColorWheel(QImage &image, float margin, float inner, const std::pair<float, float> &saturation, float value,
                     bool fill, bool opaque);
// An RGB colour scaled so that its largest component is full; other specs come back as they are.
QColor NormalizedColor(const QColor &color);

} // namespace GUI
