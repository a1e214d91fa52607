/*
 * Stateless geometry, colour and painting helpers built on Round and InterpolateInt from
 * ValueHelpers. Between clamps a value between two bounds given in either order, so callers need
 * not sort their rectangle edges or points. Angle helpers share WrapAngle to bring degrees into
 * 0..360; the colour wheel uses it to turn a screen angle into a hue. The painting functions draw
 * straight into a QImage or a QPainter the caller owns and report false instead of painting when
 * their input is unusable.
 */
#include "gui/ToolWindowHelpers.h"

#include "gui/ValueHelpers.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

template <typename T>
T Between(T v, T a, T b)
{
    // Bounds in either order: Between(5, 10, 0) gives 5 and Between(12, 10, 0) gives 10.
    return std::clamp(v, std::min(a, b), std::max(a, b));
}

} // namespace

namespace Helper {

float SquaredDistance(const QPointF &a, const QPointF &b)
{
    // Differences are narrowed to float before squaring, so large coordinates lose precision.
    const float dy = float(b.y() - a.y());
    const float dx = float(b.x() - a.x());
    return dy * dy + dx * dx;
}

float Distance(const QPointF &a, const QPointF &b)
{
    return std::sqrt(SquaredDistance(a, b));
}

quint16 InterpolateUShort(quint16 a, quint16 b, float t)
{
    // InterpolateInt keeps the result between a and b, so narrowing back to quint16 cannot
    // overflow.
    return quint16(InterpolateInt(int(a), int(b), t));
}

float WrapAngle(float x)
{
    // -30 takes one turn and gives 330; 450 takes floor(-0.25) = -1 turn and gives 90; 720 also
    // takes one turn and gives 360.
    if (x < 0.0f)
        x += std::ceil(-x / 360.0f) * 360.0f;
    else if (x > 360.0f)
        x += std::floor((360.0f - x) / 360.0f) * 360.0f;
    else if (x == 360.0f)
        x = 0.0f;
    // Guards against float rounding pushing the result just outside 0..360.
    return std::clamp(x, 0.0f, 360.0f);
}

float AngleDegrees(const QPointF &p, const QPointF &q)
{
    const double dx = q.x() - p.x(), dy = q.y() - p.y();
    // atan2 of two zeros is avoided; coinciding points give 0.
    if (std::abs(dx) <= 1e-12 && std::abs(dy) <= 1e-12)
        return 0.0f;
    // dy is negated because screen y grows downward: q straight above p gives 90; 57.29578 is
    // degrees per radian.
    return WrapAngle(float(std::atan2(-dy, dx)) * 57.29578f);
}

} // namespace Helper

namespace GUI {

bool IsPointInRectSize(const QRect &r, const QPoint &p)
{
    // A rectangle from (10, 10) to (19, 19) has size 10, so p = (9, 9) passes and (10, 0) does
    // not; only upper bounds are checked.
    return r.right() >= r.left() && r.bottom() >= r.top() && p.x() < r.right() - r.left() + 1 &&
           p.y() < r.bottom() - r.top() + 1;
}

bool ToGreyscaleImage(QImage &image)
{
    if (image.isNull())
        return false;
    // Non-32-bit pictures are converted to ARGB32 first; any 32-bit format is processed in place
    // as it is.
    if (image.depth() != 32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = row[x];
            // The weights sum to 32, so white stays 255: 32 * 255 >> 5 = 255.
            const uint g = (11u * uint(qRed(p)) + 16u * uint(qGreen(p)) + 5u * uint(qBlue(p))) >> 5;
            row[x] = (p & 0xFF000000u) | (g << 16) | (g << 8) | g;
        }
    }
    return true;
}

void DrawCircleF(QPainter &painter, const QPointF &c, float r)
{
    // The negated test also rejects a NaN radius.
    if (!(r > 0.0f))
        return;
    painter.drawEllipse(QRectF(c.x() - r, c.y() - r, 2.0 * r, 2.0 * r));
}

void DrawCircleArcF(QPainter &painter, const QPointF &c, float r, float start, float span)
{
    if (!(r > 0.0f))
        return;
    // QPainter takes arc angles in sixteenths of a degree: 90 becomes 1440.
    painter.drawArc(QRectF(c.x() - r, c.y() - r, 2.0 * r, 2.0 * r), Helper::Round(16.0f * start),
                    Helper::Round(16.0f * span));
}

QSize ToSize(const QSizeF &s, bool round)
{
    if (round)
        return QSize(Helper::Round(float(s.width())), Helper::Round(float(s.height())));
    // Truncation toward zero: 2.7 becomes 2 and -2.7 becomes -2.
    return QSize(int(s.width()), int(s.height()));
}

void ClampRectToRect(QRect &r, const QRect &b)
{
    // Each edge is clamped alone, so a rectangle wholly outside collapses onto the nearest border
    // of b.
    r.setLeft(Between(r.left(), b.left(), b.right()));
    r.setRight(Between(r.right(), b.left(), b.right()));
    r.setTop(Between(r.top(), b.top(), b.bottom()));
    r.setBottom(Between(r.bottom(), b.top(), b.bottom()));
}

QPointF ClampPointF(const QPointF &p, const QPointF &a, const QPointF &b)
{
    return QPointF(Between(p.x(), a.x(), b.x()), Between(p.y(), a.y(), b.y()));
}

QColor InterpolateColor(const QColor &a, const QColor &b, float t)
{
    return QColor(Helper::InterpolateInt(a.red(), b.red(), t), Helper::InterpolateInt(a.green(), b.green(), t),
                  Helper::InterpolateInt(a.blue(), b.blue(), t), Helper::InterpolateInt(a.alpha(), b.alpha(), t));
}

int ColorDistance(const QColor &a, const QColor &b)
{
    // Ranges from 0 for equal colours to 765 for black against white.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

bool PaintCheckerboard(QImage &image, int count, const QColor &c1, const QColor &c2)
{
    if (image.isNull() || count <= 0 || !c1.isValid() || !c2.isValid())
        return false;
    const int w = image.width(), h = image.height();
    // Few squares on a large picture stay large; many on a small one never shrink below 16.
    const float s = std::max(float(std::max(w, h)) / float(count), 16.0f);
    QPainter painter(&image);
    // Source mode writes the colours' alpha as it is instead of blending with the old pixels.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(image.rect(), c1);
    for (int i = 0; i < count; ++i) {
        const float top = float(i) * s;
        // Rows that start below the picture end the loop.
        if (!(top < float(h)))
            break;
        // Even rows start at column 1 and odd rows at column 0, which leaves c1 in the top-left
        // square.
        for (int j = (i % 2 == 0) ? 1 : 0; j < count; j += 2) {
            const float left = float(j) * s;
            if (!(left < float(w)))
                break;
            // The last column and row reach one pixel further, so rounding leaves no seam.
            const float extraW = j == count - 1 ? 1.0f : 0.0f;
            const float extraH = i == count - 1 ? 1.0f : 0.0f;
            painter.fillRect(QRectF(left, top, s + extraW, s + extraH), c2);
        }
    }
    return true;
}

bool PaintColorWheel(QImage &image, float margin, float inner, const std::pair<float, float> &saturation, float value,
                     bool fill, bool opaque)
{
    // A negative inner radius counts as 0, and both saturations are clamped into 0..1.
    inner = std::max(inner, 0.0f);
    const float satOuter = std::clamp(saturation.first, 0.0f, 1.0f);
    const float satInner = std::clamp(saturation.second, 0.0f, 1.0f);
    if (image.isNull())
        return false;
    const int w = image.width(), h = image.height();
    // A 200 x 150 picture with margin 5 gets R = 75 - 5 = 70.
    const float R = float(Helper::Round(float(std::min(w, h)) * 0.5f)) - std::max(margin, 0.0f);
    if (!(R > 0.0f && inner <= R))
        return false;
    const int cx = Helper::Round(float(w) * 0.5f), cy = Helper::Round(float(h) * 0.5f);
    if (fill)
        image.fill(QColor(0, 0, 0, opaque ? 255 : 0));
    const float v = std::clamp(value, 0.0f, 1.0f);
    const float span = R - inner;
    // 32-bit rows are written directly; other depths go through setPixel, which converts the
    // colour.
    const bool direct = image.depth() == 32;
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // dx runs from the pixel to the centre, so a pixel right of centre gets atan2(0,
            // negative) = 180.
            const float dy = float(cy - y), dx = float(cx - x);
            const float d = std::sqrt(dy * dy + dx * dx);
            if (d < inner || d > R)
                continue;
            // A ring of no width is its rim.
            const float t = span > 0.0f ? std::clamp((d - inner) / span, 0.0f, 1.0f) : 1.0f;
            // Top centre gives -90, wrapped to 270 and then 360 - 270 - 90 = 0, red; right of
            // centre gives hue 90 / 360, so hue grows clockwise.
            const float angle = (x == cx && y == cy)
                                    ? 0.0f
                                    : float(std::atan2(double(y - cy), double(cx - x)) * (180.0 / std::numbers::pi));
            const float hue = std::clamp(
                Helper::WrapAngle(360.0f - Helper::WrapAngle(angle) - 90.0f) / 360.0f, 0.0f, 1.0f);
            // Between keeps the saturation inside the two ends whichever is larger.
            const float sat = Between(satInner + (satOuter - satInner) * t, satInner, satOuter);
            QColor c;
            c.setHsvF(hue, sat, v, 1.0f);
            if (direct)
                row[x] = c.rgba();
            else
                image.setPixel(x, y, c.rgba());
        }
    }
    return true;
}

QColor NormalizedColor(const QColor &color)
{
    // HSV, CMYK and other specs are returned untouched.
    if (color.spec() != QColor::Rgb)
        return color;
    const float m = std::max({color.redF(), color.greenF(), color.blueF()});
    // Black, and any colour with no positive component, is returned untouched, which avoids
    // dividing by zero.
    if (!(m > 0.0f))
        return color;
    QColor result = color;
    // (0.2, 0.4, 0.1) becomes (0.5, 1.0, 0.25); alpha is kept.
    result.setRgbF(std::clamp(color.redF() / m, 0.0f, 1.0f), std::clamp(color.greenF() / m, 0.0f, 1.0f),
                   std::clamp(color.blueF() / m, 0.0f, 1.0f), color.alphaF());
    return result;
}

} // namespace GUI
