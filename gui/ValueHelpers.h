#pragma once
// Arithmetic the windows repeat: rounding, ranges, wrapping, interpolation, fitting, eliding and
// screen-dependent pixel sizes, plus the clamped value records of the comparison and crop views.

#include <QtCore/QPoint>
#include <QtCore/QSize>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtCore/Qt>
#include <QtGui/QColor>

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

// A value kept inside the closed interval between two bounds given in either order.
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
    T m_max = T(1);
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
    void GetValues(T &x, T &y) const
    {
        x = m_x.Value();
        y = m_y.Value();
    }
    CClampedValue<T> &X() { return m_x; }
    CClampedValue<T> &Y() { return m_y; }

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

private:
    CClampedPoint<T> m_topLeft;
    CClampedPoint<T> m_bottomRight;
};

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
