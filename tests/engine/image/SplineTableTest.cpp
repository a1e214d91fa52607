/*
 * Checks MP_CalcCubicSplineTable, which fills count + 1 evenly spaced samples from x0 to x1 of a
 * curve through the given points. The tests cover following a straight line, passing through the
 * points, cutting negative values to zero, ranges beyond the points, degenerate input, and the
 * one-point and zero-point cases.
 */
#include "engine/image/MP_SplineTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(SplineTableTest, StraightLineIsFollowedOverTheFullTable)
{
    // Ten evenly spaced points on y = x, so the table should reproduce the line.
    std::vector<float> xs(10), ys(10);
    for (int k = 0; k < 10; ++k)
        xs[k] = ys[k] = static_cast<float>(k) / 9.0f;
    // One spare entry prefilled with -7 detects a write past count + 1 entries.
    std::vector<float> table(65536 + 1, -7.0f);
    MP_CalcCubicSplineTable(0.0f, 1.0f, 65535, table.data(), 10, xs.data(), ys.data());
    EXPECT_EQ(table[0], 0.0f);
    EXPECT_EQ(table[65536], -7.0f);  // count + 1 entries, not one more
    // Entry j sits at x = j / 65535, so it must equal that value within float error.
    for (int j = 0; j <= 65535; ++j)
        ASSERT_NEAR(table[j], static_cast<float>(j) / 65535.0f, 2e-5f) << j;
}

TEST(SplineTableTest, PassesThroughItsPoints)
{
    const float xs[] = {0.0f, 0.1f, 0.35f, 0.5f, 0.8f, 1.0f};
    const float ys[] = {0.2f, 0.9f, 0.4f, 0.45f, 1.3f, 0.7f};
    std::vector<float> table(2001);
    MP_CalcCubicSplineTable(0.0f, 1.0f, 2000, table.data(), 6, xs, ys);
    for (int k = 0; k < 5; ++k)  // the last point is reached by accumulated steps
        EXPECT_NEAR(table[static_cast<int>(std::lround(xs[k] * 2000.0f))], ys[k], 1e-3f) << k;
    EXPECT_NEAR(table[2000], 0.7f, 1e-3f);
}

TEST(SplineTableTest, DipsBelowZeroAreCut)
{
    const float xs[] = {0.0f, 0.4f, 0.6f, 1.0f};
    const float ys[] = {1.0f, 0.0f, 0.0f, 1.0f};
    std::vector<float> table(1001);
    // Points 0.4 and 0.6 bound entries 400 to 600, so more than 100 zeros shows the cut covers
    // that stretch, not single entries.
    MP_CalcCubicSplineTable(0.0f, 1.0f, 1000, table.data(), 4, xs, ys);
    int zeros = 0;
    for (float v : table) {
        ASSERT_GE(v, 0.0f);
        zeros += v == 0.0f;
    }
    EXPECT_GT(zeros, 100);  // the whole middle segment dips
}

TEST(SplineTableTest, RangesBeyondTheLastPointAndOddInputStayFinite)
{
    struct Case {
        std::vector<float> xs, ys;
        float x0, x1;
    };
    const Case cases[] = {
        {{0.0f, 0.5f, 1.0f}, {0.0f, 1.0f, 0.5f}, -0.5f, 3.0f},  // both sides beyond the points
        {{0.0f, 0.5f, 0.5f, 1.0f}, {0.0f, 1.0f, 0.2f, 0.5f}, 0.0f, 1.0f},  // a repeated x
        {{0.0f, 0.0f}, {0.3f, 0.3f}, 0.0f, 1.0f},
        {{0.2f, 0.7f}, {0.25f, 0.75f}, 0.0f, 1.0f},  // two points: a line
    };
    for (const Case& c : cases) {
        // Prefilled with -1 so that any entry left unwritten fails the non-negative check.
        std::vector<float> table(101, -1.0f);
        MP_CalcCubicSplineTable(c.x0, c.x1, 100, table.data(), static_cast<int>(c.xs.size()), c.xs.data(), c.ys.data());
        for (float v : table)
            ASSERT_TRUE(std::isfinite(v) && v >= 0.0f) << c.x0 << " " << c.x1 << " n " << c.xs.size();
    }
    // Beyond the last point the last segment continues: a line stays a line.
    const float lx[] = {0.0f, 0.5f, 1.0f};
    const float ly[] = {0.0f, 0.5f, 1.0f};
    std::vector<float> t(41);
    MP_CalcCubicSplineTable(0.0f, 2.0f, 40, t.data(), 3, lx, ly);
    // At x = 2 the continued line gives 2.
    EXPECT_NEAR(t[40], 2.0f, 1e-4f);
}

TEST(SplineTableTest, OnePointFillsAndNoPointsWriteNothing)
{
    const float x = 0.5f, y = 0.25f;
    std::vector<float> table(5, -1.0f);
    // A count of 3 writes four entries, each the single point's y; the fifth stays -1.
    MP_CalcCubicSplineTable(0.0f, 1.0f, 3, table.data(), 1, &x, &y);
    EXPECT_EQ(table, (std::vector<float>{0.25f, 0.25f, 0.25f, 0.25f, -1.0f}));
    std::vector<float> untouched(5, -1.0f);
    // With zero points nothing is written, even though valid pointers are passed.
    MP_CalcCubicSplineTable(0.0f, 1.0f, 3, untouched.data(), 0, &x, &y);
    EXPECT_EQ(untouched, std::vector<float>(5, -1.0f));
}

} // namespace
