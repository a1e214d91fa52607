/*
 * Supplies number helpers (rounding, range tests, wrapping, interpolation and phase) and GUI
 * helpers (colour mixing, aspect fitting, point clamping, screen scaling and eliding). The helpers
 * build on one another: InterpolateInt uses Round, PulseInterpolateInt uses InterpolateInt, and
 * MixColor applies it to each channel; FitSize uses FitSizeF, and ElideTextToWidth tries
 * ElideMiddle at shrinking lengths. Nothing keeps state; ScaleToScreen and GetLargestScreenSize
 * read the current screens on every call.
 */
#include "gui/ValueHelpers.h"

#include "engine/core/MP_Settings.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <cmath>
#include <cstdlib>

namespace Helper {

int Round(float x)
{
    // Half away from zero: 2.5 gives 3 and -2.5 gives -3.
    return x >= 0.0f ? int(x + 0.5f) : int(x - 0.5f);
}

float RoundToDecimals(float x, unsigned n)
{
    // More than 8 decimals returns x unchanged.
    if (n > 8)
        return x;
    if (n == 0)
        return float(Round(x));
    const float scale = std::pow(10.0f, float(n));
    // 1.23456 with n = 2 scales to 123.456, rounds to 123 and gives 1.23.
    return float(Round(x * scale)) / scale;
}

float LogBase(float base, float value)
{
    // 0 for a base of 1 or less, a value below 1, or NaN in either.
    if (!(base > 1.0f) || !(value >= 1.0f))
        return 0.0f;
    return std::log(value) / std::log(base);
}

bool IsInRange(int value, int minimum, int maximum)
{
    return minimum <= value && value <= maximum;
}

bool IsValidIndex(int index, int count)
{
    // A count of 0 or less accepts no index.
    return index >= 0 && index <= count - 1;
}

bool FuzzyEqual(float a, float b)
{
    // An absolute threshold, so for large values the comparison is almost exact equality.
    return std::fabs(a - b) < 1.1920929e-6f;
}

int DigitCount(int n)
{
    // Widening before llabs keeps the smallest int from overflowing; 0 has one digit and -120
    // three.
    long long v = std::llabs(static_cast<long long>(n));
    int digits = 1;
    while (v >= 10) {
        v /= 10;
        ++digits;
    }
    return digits;
}

int SnapToMultiple(int value, int step)
{
    // Only a positive remainder snaps down: 17 with step 5 gives 15, while -7 keeps its value
    // because -7 % 5 is -2.
    if (step > 0 && value % step > 0) {
        const int snapped = value - value % step;
        return snapped < 0 ? 0 : snapped;
    }
    return value;
}

// Floor division for ints (C++ division truncates towards zero).
static long long FloorDiv(long long a, long long b)
{
    long long q = a / b;
    // C++ truncates -7 / 2 to -3; the correction gives the floor, -4.
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

int WrapToRange(int value, int minimum, int maximum)
{
    long long v = value;
    // A 64-bit range keeps a span over the whole int type from overflowing. With 0..9, -3 gains
    // one range of 10 and gives 7, and 23 loses two and gives 3.
    if (maximum >= minimum) {
        const long long range = (long long)maximum - minimum + 1;
        if (v < minimum)
            v += range * -FloorDiv((long long)value - minimum, range);      // ceil((min - v) / range)
        else if (v > maximum)
            v += range * FloorDiv((long long)maximum - value, range);
    }
    // With maximum below minimum there is no wrapping; the value is only clamped between the two.
    const long long lo = minimum < maximum ? minimum : maximum;
    const long long hi = minimum < maximum ? maximum : minimum;
    return int(v < lo ? lo : (v > hi ? hi : v));
}

int InterpolateInt(int from, int to, float t)
{
    // From 0 to 10 at t = 0.25, 2.5 rounds to 3; t outside 0..1 is clamped to the ends.
    const int v = Round(float(from) + float(to - from) * t);
    const int lo = from < to ? from : to;
    const int hi = from < to ? to : from;
    return v < lo ? lo : (v > hi ? hi : v);
}

int PulseInterpolateInt(int from, int to, float t)
{
    float f = 0.0f;
    // A triangle pulse: t = 0 and 1 give from, t = 0.5 gives to, and t outside 0..1 gives from.
    if (t >= 0.0f && t <= 0.5f)
        f = 2.0f * t;
    else if (t > 0.5f && t <= 1.0f)
        f = 2.0f - 2.0f * t;
    return InterpolateInt(from, to, f);
}

float CalcPhase(float position, float period, float offset)
{
    // A position or period of 0 or less gives phase 0.
    if (position <= 0.0f || period <= 0.0f)
        return 0.0f;
    float p = position / period;
    // Only a positive offset wraps the phase into 0..1: position 250, period 100 and offset 0.25
    // give 0.75, while without the offset 2.5 is clamped to 1.
    if (offset > 0.0f) {
        p = p + offset;
        p = p - std::floor(p);
    }
    return p < 0.0f ? 0.0f : (p > 1.0f ? 1.0f : p);
}

} // namespace Helper

namespace GUI {

QColor MixColor(const QColor &from, const QColor &to, float t)
{
    // t = 0.5 yields the colour to, and both ends of 0..1 yield from.
    return QColor(Helper::PulseInterpolateInt(from.red(), to.red(), t),
                  Helper::PulseInterpolateInt(from.green(), to.green(), t),
                  Helper::PulseInterpolateInt(from.blue(), to.blue(), t),
                  Helper::PulseInterpolateInt(from.alpha(), to.alpha(), t));
}

QSizeF FitSizeF(const QSizeF &size, const QSizeF &aspect, int mode)
{
    qreal w = size.width(), h = size.height();
    if (w <= 0 || h <= 0 || aspect.width() <= 0 || aspect.height() <= 0)
        return size;
    const float r = float(aspect.width()) / float(aspect.height());
    // Mode 1 keeps the width, mode 2 keeps the height, and any other mode shrinks one side to fit:
    // 200 x 100 with aspect 1:1 becomes 100 x 100.
    if (mode == 1) {
        h = w / r;
    } else if (mode == 2) {
        w = r * h;
    } else {
        const qreal current = w / h;
        if (r < current)
            w = r * h;
        else if (r > current)
            h = w / r;
    }
    return QSizeF(w, h);
}

QSize FitSize(const QSize &size, const QSize &aspect, int mode)
{
    if (size.width() <= 0 || size.height() <= 0 || aspect.width() <= 0 || aspect.height() <= 0)
        return size;
    // toSize rounds each side to the nearest integer.
    return FitSizeF(QSizeF(size), QSizeF(aspect), mode).toSize();
}

QPoint MinPoint(const QPoint &a, const QPoint &b)
{
    return QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y()));
}

QPoint MaxPoint(const QPoint &a, const QPoint &b)
{
    return QPoint(qMax(a.x(), b.x()), qMax(a.y(), b.y()));
}

QPoint ClampPoint(const QPoint &value, const QPoint &bound1, const QPoint &bound2)
{
    const QPoint lo = MinPoint(bound1, bound2);
    const QPoint hi = MaxPoint(bound1, bound2);
    return QPoint(qBound(lo.x(), value.x(), hi.x()), qBound(lo.y(), value.y(), hi.y()));
}

bool IsValidPixmap(const QPixmap *pixmap)
{
    return pixmap && !pixmap->isNull();
}

int ScaleToScreen(int pixels, float factor)
{
    const int screen = MP_UI_GetScreenWidth();
    float extra = 0.0f;
    // Widths at or above 3840 add a quarter and at or above 2560 a twelfth, scaled by factor: 22
    // becomes 24 at 2560.
    if (screen >= 3840)
        extra = float(pixels) * 0.25f;
    else if (screen >= 2560)
        extra = float(pixels) / 12.0f;
    return Helper::Round(extra * factor + float(pixels));
}

QSize GetLargestScreenSize()
{
    int w = 0, h = 0;
    // Width and height are the largest found separately, possibly on different screens; with no
    // screens the result is 0 x 0.
    for (const QScreen *screen : QGuiApplication::screens()) {
        w = qMax(w, screen->geometry().width());
        h = qMax(h, screen->geometry().height());
    }
    return QSize(w, h);
}

QString ElideMiddle(const QString &text, const QString &separator, int n)
{
    // A length of 0 or 1 gives an empty string; n = 5 on "abcdefgh" keeps "ab", the separator and
    // "fgh".
    if (n >= text.size())
        return text;
    if (n > 1)
        return text.left(n / 2) + separator + text.right(n - n / 2);
    return QString();
}

QString ElideTextToWidth(const QString &text, const QString &separator, const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    // Two average character widths of the width are reserved before fitting.
    const int rest = width - 2 * metrics.averageCharWidth();
    if (rest <= 0)
        return QString();
    QString candidate;
    // The longest candidate that fits wins, so the first length that fits ends the search.
    for (int n = int(text.size()); n >= 0; --n) {
        candidate = ElideMiddle(text, separator, n);
        if (metrics.horizontalAdvance(candidate) <= rest)
            return candidate;
    }
    return QString();
}

} // namespace GUI

bool CaseInsensitiveLessThan(const QString &first, const QString &second)
{
    // Both strings are lowered on each call and then compared by UTF-16 code units.
    return first.toLower() < second.toLower();
}
