/*
 * Checks the colour wheel helpers end to end: the forward lookup from a normalised (x, y) position
 * to RGB, the inverse lookup from RGB back to a position, and the two drawers that render the
 * wheel into 32-bit pixel buffers with a row stride. The expected values pin the centre, rim and
 * four compass points, black for NaN or off-disc input, and the error codes for a null buffer or a
 * stride below the width.
 */
#include "engine/image/MP_WidgetGraphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

TEST(ColorWheelTest, ColoursAroundTheWheel)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float x, y, r, g, b;
    };
    const Case cases[] = {
        {0.5f, 0.5f, 1.0f, 1.0f, 1.0f},      // centre: white
        {0.5f, 0.0f, 0.0f, 0.0f, 0.0f},      // rim: black
        {0.5f, 0.25f, 0.5f, 0.25f, 0.25f},   // red at the top
        {0.75f, 0.5f, 0.375f, 0.5f, 0.25f},  // a quarter turn clockwise: yellow-green
        {0.5f, 0.75f, 0.25f, 0.5f, 0.5f},    // bottom: cyan
        {0.25f, 0.5f, 0.375f, 0.25f, 0.5f},  // left: violet
        {1.0f, 1.0f, 0.0f, 0.0f, 0.0f},      // outside the disc
        {nan, 0.5f, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // Outputs start at -1 so a call that leaves them unwritten fails the check rather than
        // passing by chance on zero.
        float r = -1, g = -1, b = -1;
        MP_GetColorWheelRGB(c.x, c.y, &r, &g, &b);
        EXPECT_NEAR(r, c.r, 1e-5f) << c.x << "," << c.y;
        EXPECT_NEAR(g, c.g, 1e-5f) << c.x << "," << c.y;
        EXPECT_NEAR(b, c.b, 1e-5f) << c.x << "," << c.y;
    }
    // Passes only if the call tolerates null output pointers without crashing; there is nothing to
    // compare.
    MP_GetColorWheelRGB(0.3f, 0.3f, nullptr, nullptr, nullptr);  // outputs are optional
}

TEST(ColorWheelTest, InverseLookupFindsTheWheelPosition)
{
    float x = -1, y = -1;
    MP_FindColorWheelPosition(1.0f, 1.0f, 1.0f, &x, &y);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.5f);

    // On the coarse grid and between its points (found by the fine pass).
    const int positions[][2] = {{128, 64}, {130, 70}, {90, 181}, {201, 99}};
    for (const auto& p : positions) {
        float r, g, b;
        MP_GetColorWheelRGB(p[0] / 256.0f, p[1] / 256.0f, &r, &g, &b);
        MP_FindColorWheelPosition(r, g, b, &x, &y);
        // Exact equality, not a tolerance: the inverse must land on the k/256 position itself,
        // including the off-grid points.
        EXPECT_EQ(x, p[0] / 256.0f) << p[0] << "," << p[1];
        EXPECT_EQ(y, p[1] / 256.0f) << p[0] << "," << p[1];
    }

    // A NaN channel is expected to fall back to the centre position.
    MP_FindColorWheelPosition(std::nanf(""), 0.0f, 0.0f, &x, &y);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.5f);
}

TEST(ColorWheelTest, PicturesOfTheWheel)
{
    // The stride S exceeds the width W by 4 words per row; the buffer is prefilled with a marker
    // so any write into that padding shows up.
    const int W = 80, H = 80, S = 84;
    std::vector<std::uint32_t> pic(S * H, 0x12345678u);
    ASSERT_EQ(MP_UI_DrawColorWheel(pic.data(), W, H, S), 0);
    EXPECT_EQ(pic[40 * S + 40], 0xFFFFFFFFu);
    EXPECT_EQ(pic[0 * S + 40], 0xFF000000u);
    // Row 20 at column 40 maps to (0.5, 0.25), red at the top: 0.5 x 255 = 127.5 becomes 0x7F and
    // 0.25 x 255 = 63.75 becomes 0x3F.
    EXPECT_EQ(pic[20 * S + 40], 0xFF7F3F3Fu);  // (0.5, 0.25, 0.25) truncated
    EXPECT_EQ(pic[10 * S + W], 0x12345678u);   // beyond the width, inside the stride

    ASSERT_EQ(MP_UI_DrawColorWheelLuminance(pic.data(), W, H, S, 0.3f, 0.6f, 0.1f), 0);
    EXPECT_EQ(pic[20 * S + 40], 0xFF525252u);  // (0.15 + 0.15 + 0.025) x 255 = 82.875
    ASSERT_EQ(MP_UI_DrawColorWheelLuminance(pic.data(), W, H, S, 2.0f, 2.0f, 2.0f), 0);
    EXPECT_EQ(pic[40 * S + 40], 0xFFFFFFFFu);  // weights above 1 saturate, never spill into alpha

    EXPECT_EQ(MP_UI_DrawColorWheel(nullptr, W, H, S), -2);
    EXPECT_EQ(MP_UI_DrawColorWheelLuminance(nullptr, W, H, S, 1, 1, 1), -2);
    // A stride one less than the width is rejected with its own code.
    EXPECT_EQ(MP_UI_DrawColorWheel(pic.data(), W, H, W - 1), -99);
}

} // namespace
