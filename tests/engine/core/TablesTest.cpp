/*
 * Checks the engine's lookup tables: the power, inverse power and curve tables of 65536 entries,
 * and the cubic spline through six knots evaluated directly, as a table and as per-segment
 * coefficients. It also checks the worker tasks that fill tables in parts. The power and inverse
 * power fills remember their last arguments and skip a repeated request, so tests mark an entry
 * and watch whether it survives, and pick fresh arguments when they need a real fill. The fixture
 * fixes the worker count and clears the abort flag around every test, because an aborted fill must
 * not be remembered as current.
 */
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

namespace {

// Scale from table index to spline x: entry i of a spline table is compared with the curve
// evaluated at i * q.
constexpr float q = 1.5259022e-05f;

class TablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Four workers and a fixed screen give every test the same starting split, since some
        // tests below change the worker count.
        MP_SettingsSetWorkersAndScreen(4, 1920, 1080);
        MP_UI_SetAbort(0);
    }
    // Cleared again so a test that fails while abort is set cannot leave later fills abandoned.
    void TearDown() override { MP_UI_SetAbort(0); }
};

// Six knots of a spline, the x positions and the values at them, which the helpers below pass to
// the engine one float at a time.
struct Row {
    float x[6];
    float y[6];
};

// Direct spline evaluation at x. In the tests below, flag 0 lets the wavy curve leave 0..1 and
// flag 1 agrees with the table.
float splineAt(const Row& r, float x, int clampFlag)
{
    return MP_cubicSpline(x, r.x[0], r.x[1], r.x[2], r.x[3], r.x[4], r.x[5], r.y[0], r.y[1], r.y[2], r.y[3], r.y[4],
                          r.y[5], clampFlag);
}

// Fills entries from first up to but not including end. Indices outside 0..65535 are left
// untouched, as SplineTableStaysInsideItsRange checks.
void fillTable(const Row& r, float* table, int first = 0, int end = 65536)
{
    MP_CalcSplineTable(first, end, table, r.x[0], r.x[1], r.x[2], r.x[3], r.x[4], r.x[5], r.y[0], r.y[1], r.y[2],
                       r.y[3], r.y[4], r.y[5]);
}

// Writes the segment starts and cubic coefficients into p's xp, a, b, c and d arrays.
void coefficients(const Row& r, MP_Params* p)
{
    MP_CalcSplineCoefficients(r.x[0], r.x[1], r.x[2], r.x[3], r.x[4], r.x[5], r.y[0], r.y[1], r.y[2], r.y[3], r.y[4],
                              r.y[5], p);
}

// The device kernels' evaluation of the stored coefficients.
float fromCoefficients(float x, const MP_Params& p)
{
    // Picks the last segment from 2 to 6 whose start x reaches, falling back to 1; segment 0 is
    // never chosen. Since xp[6] is 1.01 for every tested row, any x from 1.01 up lands in segment
    // 6, whose b, c and d are zero, so it returns a[6], the last knot's y.
    int idx = 1;
    for (int i = 2; i <= 6; ++i)
        if (x >= p.xp[i])
            idx = i;
    const float delta = x - p.xp[idx];
    // Horner order. The table is asserted bit-identical to this, so the table fill has to evaluate
    // in the same order.
    const float y = ((p.d[idx] * delta + p.c[idx]) * delta + p.b[idx]) * delta + p.a[idx];
    // Clamped to 0..1, which keeps the overshooting wavy curve inside the range.
    return y < 0.0f ? 0.0f : (y > 1.0f ? 1.0f : y);
}

// Knots on the diagonal, so the curve should be y = x.
const Row kIdentity = {{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}};
const Row kSCurve = {{0.0f, 0.15f, 0.35f, 0.6f, 0.85f, 1.0f}, {0.05f, 0.1f, 0.3f, 0.75f, 0.9f, 0.95f}};
// Values alternating between 0 and 1 make the cubic overshoot between knots.
const Row kWavy = {{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f}};

TEST_F(TablesTest, InvPowTableAndItsCache)
{
    // Entry i is 1 - (i / 65535)^2 x 0.5, so entry 0 is 1 and entry 65535 is 0.5.
    MP_CalcInvPowTable(2.0f, 0.5f);
    EXPECT_FLOAT_EQ(MP_InvPowTable[0], 1.0f);
    EXPECT_NEAR(MP_InvPowTable[65535], 0.5f, 1e-6f);
    EXPECT_NEAR(MP_InvPowTable[32768], 1.0 - std::pow(32768.0 / 65535.0, 2.0) * 0.5, 1e-6);

    // The same arguments compute nothing: a marked entry survives.
    MP_InvPowTable[100] = 42.0f;
    // A repeat of the remembered pair returns without writing, so the marked 42 stays.
    MP_CalcInvPowTable(2.0f, 0.5f);
    EXPECT_EQ(MP_InvPowTable[100], 42.0f);
    // A factor below 0.001 leaves the table, yet is remembered.
    MP_CalcInvPowTable(2.0f, 0.0005f);
    EXPECT_EQ(MP_InvPowTable[100], 42.0f);
    // Now (2, 0.0005) is the remembered pair, so this repeat is skipped too.
    MP_CalcInvPowTable(2.0f, 0.0005f);
    EXPECT_EQ(MP_InvPowTable[100], 42.0f);
    // So asking for (2, 0.5) again refills it.
    MP_CalcInvPowTable(2.0f, 0.5f);
    // The request differs from the remembered (2, 0.0005), so the whole table, including the
    // marked entry, is written again.
    EXPECT_NEAR(MP_InvPowTable[100], 1.0 - std::pow(100.0 / 65535.0, 2.0) * 0.5, 1e-6);
}

TEST_F(TablesTest, PowTableExponentRange)
{
    struct Case {
        float x;
        double e;
    };
    for (const Case& c : {Case{0.0f, 1.001}, Case{1.0f, 2.0}, Case{0.5f, 1.5005}}) {
        // The exponent is x x 0.999 + 1.001, which gives 1.001 at x 0, 2 at x 1 and 1.5005 at x
        // 0.5. Each is checked against (i / 65535)^e.
        MP_CalcPowTable(c.x);
        for (int i : {0, 1, 1000, 32768, 50000, 65535})
            EXPECT_NEAR(MP_PowTable[i], std::pow(i / 65535.0, c.e), 2e-6) << "x " << c.x << " entry " << i;
    }
    // 0.5 was the last argument, so this call is a cache hit and the marker survives.
    MP_PowTable[7] = -1.0f;
    MP_CalcPowTable(0.5f);
    EXPECT_EQ(MP_PowTable[7], -1.0f);
}

TEST_F(TablesTest, AbortedFillIsNotTakenAsCurrent)
{
    // Tables from other arguments, so a skipped refill later would show old values.
    MP_CalcPowTable(0.25f);
    MP_CalcInvPowTable(1.5f, 0.25f);

    // With abort set these fills stop early. If their arguments were still remembered, the repeats
    // after clearing abort would be skipped and would leave partial or old tables.
    MP_UI_SetAbort(1);
    MP_CalcPowTable(0.75f);
    MP_CalcInvPowTable(3.0f, 0.75f);
    MP_UI_SetAbort(0);

    MP_CalcPowTable(0.75f);
    MP_CalcInvPowTable(3.0f, 0.75f);
    // The exponent is 0.75 x 0.999 + 1.001 = 1.75025. These values show that both fills really ran
    // after the abort.
    EXPECT_NEAR(MP_PowTable[40000], std::pow(40000 / 65535.0, 0.75 * 0.999 + 1.001), 2e-6);
    EXPECT_NEAR(MP_InvPowTable[40000], 1.0 - std::pow(40000 / 65535.0, 3.0) * 0.75, 2e-6);
}

TEST_F(TablesTest, CurveTableValues)
{
    struct Case {
        float x;
        int index;
        short value;
    };
    // Expected values come out truncated: with x 0.5, entry 49152 stores 16383 and entry 65535
    // stores 32766. With x 0 every checked entry is 0.
    const Case cases[] = {
        {0.5f, 0, -32767}, {0.5f, 32768, 0}, {0.5f, 65535, 32766}, {0.5f, 49152, 16383},
        {0.0f, 0, 0},      {0.0f, 20000, 0}, {0.0f, 65535, 0},
        {1.0f, 16384, -32767}, {1.0f, 49152, 32767}, {1.0f, 40960, 16383},  // s = 2 steepens and clips
        {0.25f, 0, -16383}, {0.25f, 65535, 16383},                           // s = 0.5: |t|^0.75 x 0.5
        {-2.0f, 32768, 0}, {-2.0f, 32769, -32767},                          // 0 x infinity stores 0
    };
    for (const Case& c : cases) {
        MP_CalcCurveTable(c.x);
        EXPECT_EQ(MP_CurveTable[c.index], c.value) << "x " << c.x << " entry " << c.index;
    }
}

// Each table is first filled with a value no fill produces, NaN for the floats and -32768 for the
// curve, so any entry the worker split skips is caught. Counts such as 3, 7 and 17 do not divide
// 65536 evenly.
TEST_F(TablesTest, EveryEntryIsFilledForAnyWorkerCount)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    float x = 0.1f;
    for (int workers : {1, 3, 7, 16, 17, 64}) {
        MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
        std::fill(std::begin(MP_PowTable), std::end(MP_PowTable), nan);
        std::fill(std::begin(MP_InvPowTable), std::end(MP_InvPowTable), nan);
        std::fill(std::begin(MP_CurveTable), std::end(MP_CurveTable), short(-32768));  // never produced
        x += 0.1f;  // new arguments, so the caches do not skip the fill
        MP_CalcPowTable(x);
        MP_CalcInvPowTable(x, x);
        // The curve argument is 0.5 in every round, so the check passes only if each call writes
        // the table again.
        MP_CalcCurveTable(0.5f);
        for (int i = 0; i < 65536; ++i) {
            // ASSERT stops at the first unfilled entry instead of reporting every one.
            ASSERT_FALSE(std::isnan(MP_PowTable[i])) << workers << " workers, entry " << i;
            ASSERT_FALSE(std::isnan(MP_InvPowTable[i])) << workers << " workers, entry " << i;
            ASSERT_NE(MP_CurveTable[i], -32768) << workers << " workers, entry " << i;
        }
    }
}

TEST_F(TablesTest, SplineWithEqualValuesIsConstant)
{
    const Row flat = {{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f}};
    const Row high = {{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f}};
    // Equal knot values give a constant even outside the knots, at x -1 and 2.
    for (float x : {-1.0f, 0.0f, 0.33f, 1.0f, 2.0f}) {
        EXPECT_EQ(splineAt(flat, x, 0), 0.7f) << x;
        EXPECT_EQ(splineAt(high, x, 1), 1.2f) << x;  // not clamped
    }
}

TEST_F(TablesTest, IdentitySplineFollowsTheDiagonal)
{
    for (float k : {0.2f, 0.4f, 0.6f, 0.8f})
        EXPECT_EQ(splineAt(kIdentity, k, 0), k);  // exact at the inner knots
    // Just below the first knot the curve is near the first value, 0.
    EXPECT_NEAR(splineAt(kIdentity, -0.01f, 0), 0.0f, 1e-6f);
    EXPECT_EQ(splineAt(kIdentity, 1.01f, 0), 1.0f);
    EXPECT_EQ(splineAt(kIdentity, 5.0f, 0), 1.0f);  // beyond the last knot: y6
    std::vector<float> table(65536);
    fillTable(kIdentity, table.data());
    // Every 97th entry of the table lies within 0.01 of the diagonal.
    for (int i = 0; i < 65536; i += 97)
        EXPECT_NEAR(table[i], i / 65535.0f, 0.01f) << i;
}

TEST_F(TablesTest, TableDirectEvaluationAndCoefficientsAgree)
{
    for (const Row& r : {kIdentity, kSCurve, kWavy}) {
        std::vector<float> table(65536);
        fillTable(r, table.data());
        MP_Params p;
        // Zeroing the record gives any field the coefficient routine does not write a known value.
        std::memset(&p, 0, sizeof p);
        coefficients(r, &p);
        for (int i = 0; i < 65536; i += 31) {
            // The x of entry i as the table sees it.
            const float x = static_cast<float>(i) * q;
            ASSERT_GE(table[i], 0.0f);
            ASSERT_LE(table[i], 1.0f);
            // Direct evaluation with flag 1 agrees within 2e-6, while the coefficients must
            // reproduce the table exactly.
            ASSERT_NEAR(table[i], splineAt(r, x, 1), 2e-6f) << i;
            ASSERT_EQ(table[i], fromCoefficients(x, p)) << i;
        }
        // Record layout for every row: segments 0 and 1 start below 0, at -0.02 and -0.01. xp[3]
        // is the third knot's x and xp[6] is 1.01. a[0] is 0 and a[4] is the fourth knot's value.
        // Segment 6 is the constant last value, with zero b, c and d.
        EXPECT_EQ(p.xp[0], -0.02f);
        EXPECT_EQ(p.xp[1], -0.01f);
        EXPECT_EQ(p.xp[3], r.x[2]);
        EXPECT_EQ(p.xp[6], 1.01f);
        EXPECT_EQ(p.a[0], 0.0f);
        EXPECT_EQ(p.a[4], r.y[3]);
        EXPECT_EQ(p.a[6], r.y[5]);
        EXPECT_EQ(p.b[6], 0.0f);
        EXPECT_EQ(p.c[6], 0.0f);
        EXPECT_EQ(p.d[6], 0.0f);
    }
    // The wavy curve overshoots: only the table and the clamp flag keep it in 0..1.
    bool overshoots = false;
    // Without the clamp flag, the wavy curve sampled every 0.01 must leave 0..1 somewhere, which
    // gives the range checks above something to catch.
    for (float x = 0.0f; x < 1.0f; x += 0.01f)
        overshoots = overshoots || splineAt(kWavy, x, 0) > 1.0f || splineAt(kWavy, x, 0) < 0.0f;
    EXPECT_TRUE(overshoots);
}

TEST_F(TablesTest, SegmentTestsStandOnTheirOwn)
{
    // x2 > x3: at 0.4 the test against x2 fails, the one against x3 holds, so segment 3 is used.
    const Row r = {{0.0f, 0.5f, 0.3f, 0.6f, 0.8f, 1.0f}, {0.1f, 0.6f, 0.3f, 0.7f, 0.8f, 0.9f}};
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    coefficients(r, &p);
    const float x = 0.4f;
    const float delta = x - p.xp[3];
    // This sums the terms in a different order from fromCoefficients, and the exact comparison
    // requires the direct evaluation to add them in this order.
    const float expected = p.a[3] + delta * p.b[3] + (delta * p.c[3]) * delta + ((delta * p.d[3]) * delta) * delta;
    EXPECT_EQ(splineAt(r, x, 0), expected);
}

TEST_F(TablesTest, EqualKnotsGiveAFiniteCurve)
{
    // Two rows repeat x 0.3 and one has every x at 0. These zero-width segments must still give
    // table values in 0..1 and finite direct values.
    const Row rows[] = {
        {{0.0f, 0.3f, 0.3f, 0.6f, 0.8f, 1.0f}, {0.0f, 0.2f, 0.5f, 0.6f, 0.8f, 1.0f}},
        {{0.0f, 0.3f, 0.3f, 0.6f, 0.8f, 1.0f}, {0.0f, 0.4f, 0.4f, 0.6f, 0.8f, 1.0f}},
        {{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f}},  // an unset row
    };
    for (const Row& r : rows) {
        std::vector<float> table(65536);
        fillTable(r, table.data());
        // Written as one comparison, which is false for NaN as well as for out-of-range values.
        for (int i = 0; i < 65536; ++i)
            ASSERT_TRUE(table[i] >= 0.0f && table[i] <= 1.0f) << i << ": " << table[i];
        for (float x : {0.0f, 0.3f, 0.5f, 1.0f})
            EXPECT_TRUE(std::isfinite(splineAt(r, x, 0))) << x;
    }
}

TEST_F(TablesTest, SplineTableStaysInsideItsRange)
{
    // Four guard entries of -7 sit on each side. The fill is given base + 4 and the range
    // -4..65540.
    std::vector<float> table(65536 + 8, -7.0f);
    fillTable(kSCurve, table.data() + 4, -4, 65540);
    // Only indices 0..65535 may be written: the guards before index 0 and from index 65536 keep
    // -7, while the first and last real entries change.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(table[i], -7.0f);
        EXPECT_EQ(table[65540 + i], -7.0f);
    }
    EXPECT_NE(table[4], -7.0f);
    EXPECT_NE(table[65539], -7.0f);

    std::fill(table.begin(), table.end(), -7.0f);
    // A partial range writes entries 100 through 199 and nothing outside them.
    fillTable(kSCurve, table.data(), 100, 200);
    EXPECT_EQ(table[99], -7.0f);
    EXPECT_NE(table[100], -7.0f);
    EXPECT_NE(table[199], -7.0f);
    EXPECT_EQ(table[200], -7.0f);
}

TEST_F(TablesTest, RowWorkersFillTheirTables)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    // Rows 2 and 3 of the record hold the six knots as x, y pairs, and each row task reads its own
    // row.
    for (int k = 0; k < 6; ++k) {
        p.p[2][2 * k] = kSCurve.x[k];
        p.p[2][2 * k + 1] = kSCurve.y[k];
        p.p[3][2 * k] = kWavy.x[k];
        p.p[3][2 * k + 1] = kWavy.y[k];
    }
    TaskFuncParams tp{};
    tp.params = &p;
    std::vector<float> expected(65536);

    // Filling in 5 and in 3 parts must each give a table byte-for-byte equal to one whole fill of
    // the same knots.
    MP_MT_RunTableParts(MP_TaskSplineLUTRow2, &tp, 5);
    fillTable(kSCurve, expected.data());
    EXPECT_EQ(0, std::memcmp(expected.data(), MP_SplineTable, sizeof MP_SplineTable));
    MP_MT_RunTableParts(MP_TaskSplineLUTRow3, &tp, 3);
    fillTable(kWavy, expected.data());
    EXPECT_EQ(0, std::memcmp(expected.data(), MP_SplineTable, sizeof MP_SplineTable));

    // The sine task fills MP_WorkTable with 0 at entry 0, 1 at 16384, and values near 0 at 32768
    // and 65535.
    MP_MT_RunTableParts(MP_TaskSineLUT, &tp, 4);
    EXPECT_EQ(MP_WorkTable[0], 0.0f);
    EXPECT_NEAR(MP_WorkTable[16384], 1.0f, 1e-3f);
    EXPECT_NEAR(MP_WorkTable[32768], 0.0f, 1e-3f);
    EXPECT_NEAR(MP_WorkTable[65535], 0.0f, 1e-5f);

    // The exponent reaches the pow task through the job pointer; entries follow (i / 65535)^2.2.
    MP_PowLUTJob job{2.2f};
    tp.job = &job;
    MP_MT_RunTableParts(MP_TaskPowLUT, &tp, 4);
    EXPECT_EQ(MP_WorkTable[0], 0.0f);
    EXPECT_NEAR(MP_WorkTable[32768], std::pow(32768 / 65535.0, 2.2), 2e-6);
    EXPECT_NEAR(MP_WorkTable[65535], 1.0f, 1e-6f);
}

} // namespace
