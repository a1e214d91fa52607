/*
 * Turns EXIF text into display and numeric values. Fraction exposure times become "1/n" with n
 * snapped to common shutter steps, or become whole seconds. EXIF date-times become seconds counted
 * from the start of 1980. Degree:minute:second GPS text becomes decimal degrees. Unparsable parts
 * count as zero, except in dates, where any bad part rejects the whole text with -1.
 */
#include "document/ExifText.h"

#include <QtCore/QStringList>
#include <climits>
#include <cmath>

namespace {

// Candidates run from first to last in steps of step, and each one captures inputs within
// ±tolerance. Every tolerance is below half its step, so inside one stage a snapped value is never
// caught again by the next candidate.
struct SSnapStage {
    int first, last, step, tolerance;
};
const SSnapStage kSnapStages[] = {
    {10, 100, 5, 2}, {100, 200, 10, 4}, {200, 500, 25, 12}, {500, 1000, 50, 24}, {1000, 10000, 500, 249},
};

// A part that is not an integer counts 0.
int toIntOrZero(const QString &s)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// A file's fraction can be anything up to 2^31 - 1 over 1 (or its inverse): computed in double and
// clamped, so no value overflows the int it is shown as. NaN gives -1: no snapped value.
int clampedInt(double v)
{
    if (std::isnan(v))
        return -1;
    if (v >= double(INT_MAX))
        return INT_MAX;
    if (v <= double(INT_MIN))
        return INT_MIN;
    return int(v);
}

} // namespace

// Example: 98 falls within 100 ± 2 of the first stage and becomes 100; 123 falls within 120 ± 4 of
// the second stage and becomes 120. A value such as 7 lies outside every window and stays as it
// is.
int SnapShutterValue(int n)
{
    for (const SSnapStage &stage : kSnapStages)
        for (int c = stage.first; c <= stage.last; c += stage.step)
            if (c - stage.tolerance <= n && n <= c + stage.tolerance)
                n = c;
    return n;
}

QString ExposureTimeTableText(const QString &text, float *seconds)
{
    // The text after the last blank is taken as the unit. Without a blank the unit is empty, and a
    // rewritten result then ends in a blank.
    const qsizetype lastBlank = text.lastIndexOf(QLatin1Char(' '));
    const QString body = lastBlank >= 0 ? text.left(lastBlank) : text;
    const QString unit = lastBlank >= 0 ? text.mid(lastBlank + 1) : QString();
    const qsizetype slash = body.indexOf(QLatin1Char('/'));
    const int N = slash >= 0 ? toIntOrZero(body.left(slash)) : 0;
    const int D = slash >= 0 ? toIntOrZero(body.mid(slash + 1)) : toIntOrZero(body);

    // Without a slash, the number counts as whole seconds: "2 s" gives 2. A zero denominator gives
    // 0 seconds.
    if (seconds) {
        if (N == 0)
            *seconds = float(D);
        else if (D == 0)
            *seconds = 0.0f;
        else
            *seconds = float(N) / float(D);
    }
    if (N > 0 && D > 0) {
        const double ratio = double(N) / double(D);
        if (N < D) {
            const int inverse = clampedInt(1.0 / ratio);
            if (inverse <= 0)
                return text;
            // Example: "10/2500 s" gives 0.004 seconds. The inverse lands at 250, or at 249 after
            // truncation, and snapping turns either into 250, giving "1/250 s".
            return QStringLiteral("1/%1 ").arg(SnapShutterValue(inverse)) + unit;
        }
        // Example: "30/10 s" gives ratio 3 and the text "3 s". Any fraction at or above 1 is
        // truncated to whole seconds.
        return QStringLiteral("%1 ").arg(clampedInt(ratio)) + unit;
    }
    return text;
}

int64_t ExifDateTimeToCaptureTime(const QString &text)
{
    QString t = text;
    // "YYYY:MM:DD hh:mm:ss" becomes six colon-separated fields. Any other count is rejected.
    t.replace(QLatin1Char(' '), QLatin1Char(':'));
    const QStringList parts = t.split(QLatin1Char(':'));
    if (parts.size() != 6)
        return -1;
    int v[6];
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        v[i] = parts[i].toInt(&ok);
        if (!ok)
            return -1;
    }
    const int year = v[0], month = v[1], day = v[2], hours = v[3], minutes = v[4], secs = v[5];
    // The range keeps every year inside the every-fourth-year leap rule used below, since 2000 is
    // a leap year and 2100 is never reached.
    if (year < 1980 || year > 2054)
        return -1;
    // The month indexes a 12-entry table; every other field is checked as well.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hours < 0 || hours > 23 || minutes < 0 || minutes > 59 ||
        secs < 0 || secs > 60)
        return -1;
    static const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int64_t days = 365 * int64_t(year - 1980);
    for (int y = 1980; y < year; ++y)
        if (y % 4 == 0)
            ++days;
    // The current year's leap day counts only from March on.
    if (year % 4 == 0 && month >= 3)
        ++days;
    for (int m = 0; m < month - 1; ++m)
        days += kMonthDays[m];
    days += day - 1;
    // Example: "1980:03:01 00:00:00" counts 31 + 29 days, giving day 60 and 5184000 seconds.
    return ((days * 24 + hours) * 60 + minutes) * 60 + secs;
}

QString GPSTextToDecimal(const QString &text)
{
    // Empty text gives an empty result rather than "0.00000000".
    if (text.isEmpty())
        return QString();
    const qsizetype c1 = text.indexOf(QLatin1Char(':'));
    const qsizetype c2 = c1 >= 0 ? text.indexOf(QLatin1Char(':'), c1 + 1) : -1;
    const qsizetype dot = c2 >= 0 ? text.indexOf(QLatin1Char('.'), c2 + 1) : -1;
    // Missing parts count as 0, so "48" gives 48.00000000. The digits after the dot are read as an
    // integer and divided by 360000.
    const int degrees = toIntOrZero(c1 >= 0 ? text.left(c1) : text);
    const int minutes = c1 >= 0 ? toIntOrZero(text.mid(c1 + 1, c2 >= 0 ? c2 - c1 - 1 : -1)) : 0;
    const int seconds = c2 >= 0 ? toIntOrZero(text.mid(c2 + 1, dot >= 0 ? dot - c2 - 1 : -1)) : 0;
    const int hundredths = dot >= 0 ? toIntOrZero(text.mid(dot + 1)) : 0;
    // Example: "48:8:30.50" gives 48 + 8/60 + 30/3600 + 50/360000, about 48.1418. The sum is
    // computed in float, so the trailing printed digits are not exact.
    const float value = float(degrees) + float(minutes) / 60.0f + float(seconds) / 3600.0f +
                        float(hundredths) / 360000.0f;
    return QString::asprintf("%.8f", double(value));
}
