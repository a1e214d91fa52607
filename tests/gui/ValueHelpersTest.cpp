/*
 * Tests pin the results of the Helper and GUI value functions: rounding, logarithms, index and
 * range checks, snapping, wrapping, interpolation, phases, colour mixing, size fitting, the
 * clamped value, point and rectangle templates, screen scaling and eliding. Screen scaling reads
 * the engine's screen width, so that test sets it for each row through
 * MP_SettingsSetWorkersAndScreen. The clamped templates clamp each edge on its own, keep a
 * reversed range as given, and place one rectangle inside another by fractions.
 */
#include "gui/ValueHelpers.h"

#include "engine/core/MP_Settings.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <gtest/gtest.h>

using namespace Helper;

TEST(ValueHelpers, RoundingAndNumbers)
{
    // Halves round away from zero. RoundToDecimals(…, 9) returns the float unchanged.
    EXPECT_EQ(Round(-2.5f), -3);
    EXPECT_EQ(Round(2.5f), 3);
    EXPECT_EQ(Round(-0.4f), 0);
    EXPECT_FLOAT_EQ(RoundToDecimals(1.23456f, 2), 1.23f);
    EXPECT_EQ(RoundToDecimals(1.23456f, 9), 1.23456f);
    EXPECT_EQ(RoundToDecimals(2.5f, 0), 3.0f);
    // LogBase gives 0 for base 1 and for 0.5 in base 2, where log2 would be -1. Only the last case
    // is an ordinary logarithm: 2³ = 8.
    EXPECT_EQ(LogBase(1, 8), 0.0f);
    EXPECT_EQ(LogBase(2, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(LogBase(2, 8), 3.0f);
    EXPECT_FALSE(IsValidIndex(0, 0));
    EXPECT_TRUE(IsValidIndex(2, 3));
    // With 6 as the low bound and 4 as the high, 5 is rejected; the bounds are not swapped.
    EXPECT_FALSE(IsInRange(5, 6, 4));
    EXPECT_EQ(DigitCount(0), 1);
    EXPECT_EQ(DigitCount(-12345), 5);
    // The sign is not counted (-12345 has 5 digits), and INT_MIN gives 10.
    EXPECT_EQ(DigitCount(INT_MIN), 10);
    // A difference of 1e-6 counts as equal; 1e-5 does not.
    EXPECT_TRUE(FuzzyEqual(1.0f, 1.000001f));
    EXPECT_FALSE(FuzzyEqual(1.0f, 1.00001f));
}

TEST(ValueHelpers, SnapWrapInterpolatePhase)
{
    // 7 snaps down to 6, a step of 0 leaves the value as it is, and -3 comes back unchanged.
    struct { int v, step, want; } snaps[] = {{7, 2, 6}, {-3, 2, -3}, {5, 0, 5}, {8, 4, 8}};
    for (auto c : snaps)
        EXPECT_EQ(SnapToMultiple(c.v, c.step), c.want) << c.v;

    // Values wrap with period hi - lo + 1: 370 - 360 = 10, -721 + 3·360 = 359, and 5 + 11 = 16 in
    // 10..20. With lo above hi, 15 stays 15 and 25 gives 20. INT_MAX gives INT_MAX % 360 without
    // overflowing.
    struct { int v, lo, hi, want; } wraps[] = {
        {370, 0, 359, 10}, {-1, 0, 359, 359}, {720, 0, 359, 0}, {-721, 0, 359, 359},
        {5, 10, 20, 16}, {25, 10, 20, 14}, {15, 20, 10, 15}, {25, 20, 10, 20}, {INT_MAX, 0, 359, INT_MAX % 360},
    };
    for (auto c : wraps)
        EXPECT_EQ(WrapToRange(c.v, c.lo, c.hi), c.want) << c.v << " in " << c.lo << ".." << c.hi;

    // PulseInterpolateInt rises from a to b by t = 0.5 and then falls back: 0.25 gives 50, 0.5
    // gives 100, and 1.5 gives 0. InterpolateInt clamps t, and 12.5 rounds up to 13.
    EXPECT_EQ(PulseInterpolateInt(0, 100, 0.25f), 50);
    EXPECT_EQ(PulseInterpolateInt(0, 100, 0.5f), 100);
    EXPECT_EQ(PulseInterpolateInt(0, 100, 1.5f), 0);
    EXPECT_EQ(InterpolateInt(100, 0, 2.0f), 0);
    EXPECT_EQ(InterpolateInt(10, 20, 0.25f), 13);

    EXPECT_EQ(CalcPhase(2500, 2000, 0), 1.0f);
    EXPECT_FLOAT_EQ(CalcPhase(2500, 2000, 0.5f), 0.75f);
    // A zero time or a zero period gives phase 0 rather than a division.
    EXPECT_EQ(CalcPhase(0, 2000, 0.5f), 0.0f);
    EXPECT_EQ(CalcPhase(100, 0, 0.5f), 0.0f);

    const QColor a(64, 64, 64), b(255, 0, 128, 0);
    // MixColor pulses like PulseInterpolateInt: it gives a at t = 0 and t = 1, and b at 0.5.
    EXPECT_EQ(GUI::MixColor(a, b, 0.0f), a);
    EXPECT_EQ(GUI::MixColor(a, b, 1.0f), a);
    EXPECT_EQ(GUI::MixColor(a, b, 0.5f), b);
}

TEST(ValueHelpers, FitSizePointsAndClampedRecords)
{
    // Modes 0 and 2 fit the 1:1 aspect inside 400x300, giving 300x300; mode 1 covers by the longer
    // side, giving 400x400. 16:9 across a width of 400 gives 400·9/16 = 225 in height. An aspect
    // with a zero side returns the container size.
    EXPECT_EQ(GUI::FitSize(QSize(400, 300), QSize(1, 1), 0), QSize(300, 300));
    EXPECT_EQ(GUI::FitSize(QSize(400, 300), QSize(1, 1), 1), QSize(400, 400));
    EXPECT_EQ(GUI::FitSize(QSize(400, 300), QSize(1, 1), 2), QSize(300, 300));
    EXPECT_EQ(GUI::FitSize(QSize(400, 300), QSize(16, 9), 0), QSize(400, 225));
    EXPECT_EQ(GUI::FitSize(QSize(400, 300), QSize(0, 9), 0), QSize(400, 300));
    EXPECT_EQ(GUI::ClampPoint(QPoint(50, -5), QPoint(10, 10), QPoint(0, 0)), QPoint(10, 0));

    // A default CClampedValue clamps to [0, 1], and SetValue returns the stored value. The
    // reversed one also clamps into [0, 1] without swapping its bounds.
    CClampedValue<float> v;
    EXPECT_EQ(v.SetValue(1.5f), 1.0f);
    CClampedValue<float> reversed(0.5f, 1.0f, 0.0f);
    EXPECT_EQ(reversed.SetValue(1.5f), 1.0f);
    EXPECT_EQ(reversed.SetValue(-1.0f), 0.0f);
    CClampedRect<int> r;
    r.SetHorizontalRange(0, 1);
    r.SetValues(-4, 0, 3, 1);
    int left, top, right, bottom;
    r.GetValues(left, top, right, bottom);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 1);
    CClampedPoint<float> p(0.25f, 2.0f);
    float x, y;
    p.GetValues(x, y);
    EXPECT_EQ(x, 0.25f);
    EXPECT_EQ(y, 1.0f);
}

TEST(ValueHelpers, ScreenScalingFollowsTheEngineScreenWidth)
{
    struct { int screen, want125, want1; } cases[] = {{1920, 24, 24}, {2560, 27, 26}, {3840, 32, 30}};
    for (auto c : cases) {
        MP_SettingsSetWorkersAndScreen(1, c.screen, 1080);
        EXPECT_EQ(GUI::ScaleToScreen(24, 1.25f), c.want125) << c.screen;
        EXPECT_EQ(GUI::ScaleToScreen(24, 1.0f), c.want1) << c.screen;
    }
    const QSize largest = GUI::GetLargestScreenSize();
    EXPECT_GT(largest.width(), 0);
}

TEST(ValueHelpers, Eliding)
{
    EXPECT_EQ(GUI::ElideMiddle("abcdef", "..", 4), "ab..ef");
    EXPECT_EQ(GUI::ElideMiddle("abcdef", "..", 6), "abcdef");
    EXPECT_EQ(GUI::ElideMiddle("abcdef", "..", 1), "");
    EXPECT_EQ(GUI::ElideMiddle("abcdef", "..", 5), "ab..def");

    QFont font;
    const QFontMetrics fm(font);
    const QString text = "a rather long file name.tif";
    EXPECT_EQ(GUI::ElideTextToWidth(text, "...", font, 2 * fm.averageCharWidth()), "");
    const QString whole = GUI::ElideTextToWidth(text, "...", font, 10000);
    EXPECT_EQ(whole, text);
    const int width = fm.horizontalAdvance(text) / 2 + 2 * fm.averageCharWidth();
    const QString cut = GUI::ElideTextToWidth(text, "...", font, width);
    EXPECT_TRUE(cut.contains("..."));
    EXPECT_LE(fm.horizontalAdvance(cut), width - 2 * fm.averageCharWidth());
}

// Pixel rectangles: every edge keeps to its own limits, and a rectangle placed by fractions never
// leaves the limits of the one it is placed in.
TEST(ValueHelpers, ClampedIntRectanglesKeepEveryEdgeInsideItsRange)
{
    // The four edges are inclusive, so the QRect is right - left + 1 wide.
    auto values = [](const CClampedRect<int> &r) { return QRect(QPoint(r.Left(), r.Top()), QPoint(r.Right(), r.Bottom())); };

    CClampedRect<int> fresh;
    fresh.SetValues(5, 5, 10, 10);
    // Default int ranges are [0, 0], which pulls every edge to 0. Float edges default to [0, 1]
    // and are clamped one by one, so Right 0 ends up left of Left 0.5.
    EXPECT_EQ(values(fresh), QRect(QPoint(0, 0), QPoint(0, 0)));
    CClampedPoint<int> point;
    point.SetValues(3, 4);
    EXPECT_EQ(point.X().Value(), 0);
    CClampedRect<float> relativeStart;
    relativeStart.SetValues(0.5f, 2.0f, -1.0f, 0.25f);
    EXPECT_EQ(relativeStart.Left(), 0.5f);
    EXPECT_EQ(relativeStart.Top(), 1.0f);
    EXPECT_EQ(relativeStart.Right(), 0.0f);

    // A range stored the wrong way round clamps into [max, min] and is never reordered.
    CClampedRect<int> reversed;
    reversed.SetHorizontalRange(10, 0);
    struct { int in, want; } leftCases[] = {{20, 10}, {-5, 0}, {7, 7}};
    for (auto c : leftCases) {
        reversed.SetLeft(c.in);
        EXPECT_EQ(reversed.Left(), c.want) << c.in;
    }
    EXPECT_EQ(reversed.LeftEdge().Minimum(), 10);
    EXPECT_EQ(reversed.LeftEdge().Maximum(), 0);

    CClampedRect<int> full;
    full.SetHorizontalRange(0, 639);
    full.SetVerticalRange(0, 479);
    full.SetToFullRange();
    EXPECT_EQ(values(full), QRect(QPoint(0, 0), QPoint(639, 479)));
    EXPECT_EQ(full.GetRect(), QRect(0, 0, 640, 480));

    CClampedRect<int> limited;
    limited.SetHorizontalRange(0, 1000);
    limited.SetVerticalRange(0, 1000);
    limited.SetValues(10, 20, 110, 220);
    // After LimitToValues the edges cannot move outward from their current values: SetRight(500)
    // stays 110 and SetLeft(-3) stays 10.
    limited.LimitToValues();
    limited.SetRight(500);
    limited.SetLeft(-3);
    EXPECT_EQ(values(limited), QRect(QPoint(10, 20), QPoint(110, 220)));

    // FromRelative: outer (100, 50)-(105, 90) with its ranges [100, 105] and [50, 90].
    CClampedRect<int> outer;
    outer.SetHorizontalRange(100, 105);
    outer.SetVerticalRange(50, 90);
    outer.SetToFullRange();
    // Outer is 5 pixels across and 40 down. Left 0.5 is 102.5, rounded to 103; top 0.25 is 50 + 10
    // = 60; right 0.2 is 101; bottom 0.5 is 70. Fractions outside [0, 1] still land inside outer's
    // ranges.
    struct {
        float l, t, r, b;
        QRect want;
    } relCases[] = {
        {0.5f, 0.0f, 1.0f, 1.0f, QRect(QPoint(103, 50), QPoint(105, 90))},  // 2.5 rounds away from zero
        {-1.0f, -1.0f, 2.0f, 2.0f, QRect(QPoint(100, 50), QPoint(105, 90))}, // stays inside the ranges
        {0.0f, 0.25f, 0.2f, 0.5f, QRect(QPoint(100, 60), QPoint(101, 70))},
    };
    for (const auto &c : relCases) {
        CClampedRect<float> rel;
        // The relative ranges are widened to ±5 so that -1 and 2 reach FromRelative unclamped,
        // which tests FromRelative's own clamping.
        rel.SetHorizontalRange(-5.0f, 5.0f);
        rel.SetVerticalRange(-5.0f, 5.0f);
        rel.SetValues(c.l, c.t, c.r, c.b);
        const CClampedRect<int> placed = CClampedRect<int>::FromRelative(outer, rel);
        EXPECT_EQ(values(placed), c.want) << c.l << " " << c.t;
        // The placed rectangle takes outer's edge ranges as its own.
        EXPECT_EQ(placed.LeftEdge().Minimum(), 100);
        EXPECT_EQ(placed.BottomEdge().Maximum(), 90);
    }
    // Without width both horizontal edges sit at outer's left.
    CClampedRect<int> flat = outer;
    flat.SetRight(100);
    CClampedRect<float> half;
    half.SetValues(0.5f, 0.0f, 1.0f, 1.0f);
    // The span comes from outer's current edges, 100 to 100, not from its ranges of 100 to 105, so
    // both fractions map to 100.
    const CClampedRect<int> onLeft = CClampedRect<int>::FromRelative(flat, half);
    EXPECT_EQ(onLeft.Left(), 100);
    EXPECT_EQ(onLeft.Right(), 100);
}
