// Brush strokes and the local blur on ghost maps.
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/operators/hdr/MP_GhostBrush.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr int W = 64, H = 48;

class GhostBrushTest : public ::testing::Test {
protected:
    // Each test starts with the clamp table filled and panorama mode off. TearDown switches
    // panorama off again because one test turns it on.
    void SetUp() override
    {
        MP_FillClampShortTable();
        MP_UI_SetPanoramaImage(0);
    }
    void TearDown() override { MP_UI_SetPanoramaImage(0); }
    // The map holds one signed 16-bit value per pixel and starts at zero everywhere.
    std::vector<std::int16_t> map = std::vector<std::int16_t>(W * H, 0);
    std::int16_t& At(int x, int y) { return map[std::size_t(y) * W + x]; }
};

} // namespace

TEST_F(GhostBrushTest, StrokeProfile)
{
    // The fractional centre acts as pixel (30, 20): the checks below find the profile symmetric
    // about it, with the full 32767 there.
    MP_AddGrey16BrushAtPos(W, H, 30.7f, 20.2f, map.data(), 10.0f, 1.0f);
    EXPECT_EQ(At(30, 20), 32767);
    for (const int d2 : {1, 2, 5, 50, 99}) {
        // A column offset with that squared distance on the centre row or a diagonal.
        for (int dx = 0; dx <= 10; ++dx)
            for (int dy = 0; dy <= 10; ++dy)
                if (dx * dx + dy * dy == d2) {
                    // The profile falls linearly with squared distance. For d² = 5 it gives 95 ×
                    // 327.67 = 31128.65, which truncates to 31128.
                    const int expected = int(float(100 - d2) * (32767.0f / 100.0f));
                    EXPECT_EQ(At(30 + dx, 20 + dy), expected) << dx << "," << dy;
                    EXPECT_EQ(At(30 - dx, 20 - dy), expected) << dx << "," << dy;
                }
    }
    // Distance 10 equals the radius, so the profile has reached zero there; distance 11 lies
    // outside the disc.
    EXPECT_EQ(At(40, 20), 0);
    EXPECT_EQ(At(30, 10), 0);
    EXPECT_EQ(At(41, 20), 0);
}

TEST_F(GhostBrushTest, StrengthAndRadiusRules)
{
    struct Case {
        float radius, strength;
        int strokes;
        int centre;
    };
    // Strength is clamped to [-1, 1] and repeated strokes add with saturation at ±32767. For
    // example, two strokes of -0.5 give 2 × -16383 = -32766, and radius 10.5 gives a centre of 100
    // × 297.21, which truncates to 29720.
    const Case cases[] = {
        {10.0f, -1.0f, 3, -32767},                         // saturates, never -32768
        {10.0f, -0.5f, 2, 2 * int(-0.5f * 32767.0f)},       // twice the negative profile
        {10.0f, 3.0f, 1, 32767},                           // acts as 1
        {10.0f, -3.0f, 1, -32767},                         // acts as -1
        {0.5f, 1.0f, 1, 0},                                // r = 0: nothing
        {10.5f, 1.0f, 1, int(100.0f * (32767.0f / (10.5f * 10.5f)))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius * 100 + c.strength);
        std::vector<std::int16_t> m(W * H, 0);
        for (int i = 0; i < c.strokes; ++i)
            MP_AddGrey16BrushAtPos(W, H, 30.0f, 20.0f, m.data(), c.radius, c.strength);
        EXPECT_EQ(m[20 * W + 30], c.centre);
        for (const std::int16_t v : m)
            ASSERT_NE(v, -32768);
    }
}

TEST_F(GhostBrushTest, DiscsAtAndBeyondTheEdges)
{
    // Centre outside, disc reaching in: the inside part is painted.
    MP_AddGrey16BrushAtPos(W, H, -3.0f, 10.0f, map.data(), 6.0f, 1.0f);
    // With the centre at x = -3, column 0 is 3 away (d² = 9) and column 2 is 5 away (d² = 25).
    // Column 3 is 6 away, on the rim, and stays 0.
    EXPECT_EQ(At(0, 10), int(float(36 - 9) * (32767.0f / 36.0f)));
    EXPECT_EQ(At(2, 10), int(float(36 - 25) * (32767.0f / 36.0f)));
    EXPECT_EQ(At(3, 10), 0);
    const auto painted = map;
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // None of the following calls may touch the map: a disc wholly outside, NaN or infinite
    // inputs, huge values, or a null map.
    MP_AddGrey16BrushAtPos(W, H, -20.0f, 10.0f, map.data(), 6.0f, 1.0f);
    MP_AddGrey16BrushAtPos(W, H, 10.0f, 10.0f, map.data(), nan, 1.0f);
    MP_AddGrey16BrushAtPos(W, H, inf, 10.0f, map.data(), 6.0f, 1.0f);
    MP_AddGrey16BrushAtPos(W, H, 10.0f, 10.0f, map.data(), 6.0f, nan);
    MP_AddGrey16BrushAtPos(W, H, 1e20f, 10.0f, map.data(), 1e20f, 1.0f);
    MP_AddGrey16BrushAtPos(W, H, 10.0f, 10.0f, nullptr, 6.0f, 1.0f);
    MP_BlurGrey16AtPos(W, H, nan, 10.0f, map.data(), 6.0f);
    MP_BlurGrey16AtPos(W, H, 10.0f, 10.0f, map.data(), inf);
    EXPECT_EQ(map, painted);
    // A huge radius costs at most the map and paints the whole of it.
    MP_AddGrey16BrushAtPos(W, H, 10.0f, 10.0f, map.data(), 1e6f, 1.0f);
    EXPECT_GT(At(W - 1, H - 1), 32700);
}

TEST_F(GhostBrushTest, BlurKeepsOutsideRimAndBottomRow)
{
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            At(x, y) = std::int16_t(((x * 7 + y * 13) % 17 - 8) * 3000);
    const auto before = map;
    const int xc = 32, yc = 24, r = 9;
    MP_BlurGrey16AtPos(W, H, float(xc) + 0.4f, float(yc) + 0.4f, map.data(), float(r));
    int changed = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Rows yc - r to yc + r - 1 and columns xc - o to xc + o - 1 are blended, with o the
            // truncated half-width. Both ranges are half-open, so the bottom row y = yc + r and
            // each row's rightmost column keep their values; at dy = 0, o = 9 and columns 23 to 40
            // change.
            const int dy = y - yc, q = r * r - dy * dy;
            const int o = q >= 0 ? int(std::sqrt(float(q))) : -1;
            const bool blended = y >= yc - r && y < yc + r && x >= xc - o && x < xc + o;
            if (!blended)
                ASSERT_EQ(At(x, y), before[std::size_t(y) * W + x]) << x << "," << y;
            else
                changed += At(x, y) != before[std::size_t(y) * W + x];
        }
    EXPECT_GT(changed, 150);
    // The centre takes the blurred value almost entirely: far from its sharp old value.
    EXPECT_LT(std::abs(int(At(xc, yc))), 9000);
}

TEST_F(GhostBrushTest, BlurAtThePanoramaEdgeTakesTheOtherSide)
{
    for (int y = 0; y < H; ++y)
        for (int x = W - 10; x < W; ++x)
            At(x, y) = -20000; // only the right edge is marked
    const auto before = map;
    MP_BlurGrey16AtPos(W, H, 2.0f, 24.0f, map.data(), 8.0f);
    EXPECT_EQ(map, before); // edges clamped: the left side sees only zeros
    // In panorama mode the horizontal edge wraps, so the same blur at x = 2 now reaches the marked
    // right-hand columns.
    MP_UI_SetPanoramaImage(1);
    MP_BlurGrey16AtPos(W, H, 2.0f, 24.0f, map.data(), 8.0f);
    EXPECT_LT(At(2, 24), -1000);
    EXPECT_LT(At(0, 24), -1000);
}

TEST_F(GhostBrushTest, BlurWithoutWindowChangesNothing)
{
    At(10, 10) = 30000;
    const auto before = map;
    // With the first allocation failing, the blur must leave even the marked pixel as it was.
    MP_FailAllocationAt(1);
    MP_BlurGrey16AtPos(W, H, 10.0f, 10.0f, map.data(), 5.0f);
    MP_FailAllocationAt(0);
    EXPECT_EQ(map, before);
    // A window larger than any memory is not even tried.
    MP_BlurGrey16AtPos(W, H, 10.0f, 10.0f, map.data(), 1e9f);
    EXPECT_EQ(map, before);
}
