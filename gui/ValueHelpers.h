#pragma once
// Arithmetic the windows repeat: rounding, ranges, wrapping, interpolation, fitting, eliding and
// screen-dependent pixel sizes, plus the clamped value records of the comparison and crop views.

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtCore/Qt>
#include <QtGui/QColor>

#include <type_traits>

class QFont;
class QPixmap;

namespace Helper {

int Round(float x);
float RoundToDecimals(float x, unsigned n);
float LogBase(float base, float value);
bool IsInRange(int value, int minimum, int maximum);
bool IsValidIndex(int index, int count);
bool FuzzyEqual(float a, float b);
int DigitCount(int n);
int SnapToMultiple(int value, int step);
int WrapToRange(int value, int minimum, int maximum);
int InterpolateInt(int from, int to, float t);
int PulseInterpolateInt(int from, int to, float t);
float CalcPhase(float position, float period, float offset);

// A rectangle in fractions of a picture (x, y, width, height), as a view hands its visible part on.
class CRectF {
public:
    CRectF() = default;
    CRectF(double x, double y, double width, double height) : m_dX(x), m_dY(y), m_dWidth(width), m_dHeight(height) {}
    double X() const { return m_dX; }
    double Y() const { return m_dY; }
    double Width() const { return m_dWidth; }
    double Height() const { return m_dHeight; }
    bool IsEmpty() const { return !(m_dWidth > 0.0) || !(m_dHeight > 0.0); }
    bool operator==(const CRectF &other) const = default;

private:
    double m_dX = 0.0;
    double m_dY = 0.0;
    double m_dWidth = 0.0;
    double m_dHeight = 0.0;
};

// A value kept inside the closed interval between two bounds given in either order. Int forms
// start with the range [0, 0] (pixel rectangles get their limits before use), float forms [0, 1].
template <typename T>
class CClampedValue {
public:
    CClampedValue() = default;
    explicit CClampedValue(T v) { SetValue(v); }
    CClampedValue(T v, T bound1, T bound2) : m_min(bound1), m_max(bound2) { SetValue(v); }

    T SetValue(T v)
    {
        const T lo = m_min < m_max ? m_min : m_max;
        const T hi = m_min < m_max ? m_max : m_min;
        m_value = v < lo ? lo : (v > hi ? hi : v);
        return m_value;
    }
    void SetRange(T bound1, T bound2)
    {
        m_min = bound1;
        m_max = bound2;
        SetValue(m_value);
    }
    T Value() const { return m_value; }
    T Minimum() const { return m_min; }
    T Maximum() const { return m_max; }

private:
    T m_value = T(0);
    T m_min = T(0);
    T m_max = std::is_integral_v<T> ? T(0) : T(1);
};

template <typename T>
class CClampedPoint {
public:
    CClampedPoint() = default;
    CClampedPoint(T x, T y) { SetValues(x, y); }
    void SetValues(T x, T y)
    {
        m_x.SetValue(x);
        m_y.SetValue(y);
    }
    void Reset() { SetValues(T(0), T(0)); }
    void ResetValues() { Reset(); }
    void GetValues(T &x, T &y) const
    {
        x = m_x.Value();
        y = m_y.Value();
    }
    CClampedValue<T> &X() { return m_x; }
    CClampedValue<T> &Y() { return m_y; }
    const CClampedValue<T> &X() const { return m_x; }
    const CClampedValue<T> &Y() const { return m_y; }

private:
    CClampedValue<T> m_x;
    CClampedValue<T> m_y;
};

template <typename T>
class CClampedRect {
public:
    CClampedRect() = default;
    void SetValues(T left, T top, T right, T bottom)
    {
        m_topLeft.SetValues(left, top);
        m_bottomRight.SetValues(right, bottom);
    }
    void GetValues(T &left, T &top, T &right, T &bottom) const
    {
        m_topLeft.GetValues(left, top);
        m_bottomRight.GetValues(right, bottom);
    }
    CClampedPoint<T> &TopLeft() { return m_topLeft; }
    CClampedPoint<T> &BottomRight() { return m_bottomRight; }

    T Left() const { return m_topLeft.X().Value(); }
    T Top() const { return m_topLeft.Y().Value(); }
    T Right() const { return m_bottomRight.X().Value(); }
    T Bottom() const { return m_bottomRight.Y().Value(); }
    const CClampedValue<T> &LeftEdge() const { return m_topLeft.X(); }
    const CClampedValue<T> &TopEdge() const { return m_topLeft.Y(); }
    const CClampedValue<T> &RightEdge() const { return m_bottomRight.X(); }
    const CClampedValue<T> &BottomEdge() const { return m_bottomRight.Y(); }
    // Width and height as factors: never negative.
    T Width() const { return Right() - Left() > T(0) ? Right() - Left() : T(0); }
    T Height() const { return Bottom() - Top() > T(0) ? Bottom() - Top() : T(0); }
    // Only a rectangle with a positive extent both ways may be drawn, hit-tested or divided by.
    bool IsUsable() const { return Right() - Left() > T(0) && Bottom() - Top() > T(0); }

    void SetLeft(T v) { m_topLeft.X().SetValue(v); }
    void SetTop(T v) { m_topLeft.Y().SetValue(v); }
    void SetRight(T v) { m_bottomRight.X().SetValue(v); }
    void SetBottom(T v) { m_bottomRight.Y().SetValue(v); }
    // The pair as another rectangle's edge stores it (min, then max); left, then right, re-clamped.
    void SetHorizontalRange(T min, T max)
    {
        m_topLeft.X().SetRange(min, max);
        m_bottomRight.X().SetRange(min, max);
    }
    void SetVerticalRange(T min, T max)
    {
        m_topLeft.Y().SetRange(min, max);
        m_bottomRight.Y().SetRange(min, max);
    }
    void SetToFullRange()
    {
        SetLeft(LeftEdge().Minimum());
        SetTop(TopEdge().Minimum());
        SetRight(RightEdge().Maximum());
        SetBottom(BottomEdge().Maximum());
    }
    // The current values become the limits: nothing may grow past them later.
    void LimitToValues()
    {
        const T l = Left(), t = Top(), r = Right(), b = Bottom();
        SetHorizontalRange(l, r);
        SetVerticalRange(t, b);
    }
    QRect GetRect() const { return QRect(QPoint(int(Left()), int(Top())), QPoint(int(Right()), int(Bottom()))); }

    // A pixel rectangle placed inside outer by fractions; its edges are limited by outer's left and
    // top ranges, so it never leaves them, whatever the fractions.
    static CClampedRect<int> FromRelative(const CClampedRect<int> &outer, const CClampedRect<float> &relative);

private:
    CClampedPoint<T> m_topLeft;
    CClampedPoint<T> m_bottomRight;
};

template <typename T>
CClampedRect<int> CClampedRect<T>::FromRelative(const CClampedRect<int> &outer, const CClampedRect<float> &relative)
{
    CClampedRect<int> result;
    result.SetHorizontalRange(outer.LeftEdge().Minimum(), outer.LeftEdge().Maximum());
    result.SetVerticalRange(outer.TopEdge().Minimum(), outer.TopEdge().Maximum());
    const float w = float(outer.Width());
    const float h = float(outer.Height());
    result.SetLeft(outer.Left() + Round(w * relative.Left()));
    result.SetTop(outer.Top() + Round(h * relative.Top()));
    result.SetRight(outer.Left() + Round(w * relative.Right()));
    result.SetBottom(outer.Top() + Round(h * relative.Bottom()));
    return result;
}

} // namespace Helper

namespace GUI {

QColor MixColor(const QColor &from, const QColor &to, float t);
QSizeF FitSizeF(const QSizeF &size, const QSizeF &aspect, int mode);
QSize FitSize(const QSize &size, const QSize &aspect, int mode);
QPoint MinPoint(const QPoint &a, const QPoint &b);
QPoint MaxPoint(const QPoint &a, const QPoint &b);
QPoint ClampPoint(const QPoint &value, const QPoint &bound1, const QPoint &bound2);
inline bool IsLeftButton(Qt::MouseButton button) { return button == Qt::LeftButton; }
inline bool IsRightButton(Qt::MouseButton button) { return button == Qt::RightButton; }
inline bool HasLeftButton(Qt::MouseButtons buttons) { return buttons.testFlag(Qt::LeftButton); }
bool IsValidPixmap(const QPixmap *pixmap);
int ScaleToScreen(int pixels, float factor);
inline int PixelSize(int pixels) { return pixels; }
QSize GetLargestScreenSize();
QString ElideMiddle(const QString &text, const QString &separator, int n);
QString ElideTextToWidth(const QString &text, const QString &separator, const QFont &font, int width);

} // namespace GUI

// Order of name lists shown to the user: by the lower-cased texts.
bool CaseInsensitiveLessThan(const QString &first, const QString &second);
