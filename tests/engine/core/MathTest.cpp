/*
 * Pins the edge behaviour of the scalar helpers: NaN and signed zero in the sign, min, max and
 * clamp wrappers, saturating conversions to 16-bit and int, the unsigned short quicksort,
 * normalisation, HSV and HSL round trips, and the skin, sky and foliage weights. Each test calls
 * the helpers directly on fixed or seeded inputs, so there is no shared state.
 */
#include "engine/core/MP_Math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

TEST(MathTest, ScalarWrappers)
{
    // Negative zero has sign 0 and NaN sign -1; MP_fmin and MP_fmax return the other argument when
    // the first is NaN, but MP_fmin(1, NaN) is NaN, so argument order matters.
    EXPECT_EQ(MP_sign(-0.0f), 0.0f);
    EXPECT_EQ(MP_sign(NAN), -1.0f);
    EXPECT_EQ(MP_sign(2.0f), 1.0f);
    EXPECT_TRUE(std::isnan(MP_clamp(NAN, 0.0f, 1.0f)));
    EXPECT_TRUE(std::isnan(MP_fmin(1.0f, NAN)));
    EXPECT_EQ(MP_fmin(NAN, 1.0f), 1.0f);
    EXPECT_EQ(MP_fmax(NAN, 1.0f), 1.0f);
    EXPECT_EQ(MP_clampInt(-5, 0, 10), 0);
}

TEST(MathTest, StoresNeverOverflow)
{
    // MP_StoreU16 truncates v * 65535, so 0.5 gives 32767 from 32767.5; NaN and negatives give 0,
    // and anything above 1, infinity included, gives 65535.
    struct Case { float v; std::uint16_t u16; } cases[] = {
        {NAN, 0}, {-1.0f, 0}, {0.0f, 0}, {0.5f, 32767}, {1.0f, 65535}, {7.0f, 65535}, {INFINITY, 65535}, {-INFINITY, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(MP_StoreU16(c.v), c.u16) << c.v;
    // MP_ClampU16 takes raw sample values: it truncates 1234.9 to 1234 and caps 70000 at 65535.
    EXPECT_EQ(MP_ClampU16(NAN), 0);
    EXPECT_EQ(MP_ClampU16(70000.0f), 65535);
    EXPECT_EQ(MP_ClampU16(1234.9f), 1234);
    // MP_TruncToInt truncates and clamps to its bounds; NaN gives the lower bound 0 here.
    EXPECT_EQ(MP_TruncToInt(NAN, 0, 255), 0);
    EXPECT_EQ(MP_TruncToInt(1e30f, 0, 255), 255);
    EXPECT_EQ(MP_TruncToInt(3.7f, 0, 255), 3);
}

// Lengths from 1 to 1000, with values below 3 (many duplicates) or spread over the full range, are
// checked against std::sort.
TEST(MathTest, QuickSortSortsAnyLength)
{
    std::mt19937 rng(5);
    for (int n : {1, 2, 16, 17, 100, 1000}) {
        for (int range : {3, 65536}) {
            std::vector<std::uint16_t> v(n);
            for (auto& x : v)
                x = static_cast<std::uint16_t>(rng() % range);
            auto expect = v;
            std::sort(expect.begin(), expect.end());
            // Both bounds are inclusive, so the last index n - 1 is passed.
            MP_QuickSortUShort(v.data(), 0, n - 1);
            EXPECT_EQ(v, expect) << n << " values below " << range;
        }
    }
}

TEST(MathTest, Normalize)
{
    // A zero vector gets the fixed component 0.57734996 both in place and in the returned copy;
    // (3, 0, 4) scales to length 1.
    MP_Vec3 z{0, 0, 0};
    MP_Vec3 r = MP_normalize(&z);
    EXPECT_EQ(z.x, 0.57734996f);
    EXPECT_EQ(r.z, 0.57734996f);
    MP_Vec3 v{3, 0, 4};
    MP_normalize(&v);
    EXPECT_FLOAT_EQ(v.x, 0.6f);
    EXPECT_FLOAT_EQ(v.z, 0.8f);
}

// Red, blue, magenta, black and grey go to HSV with hue in 0..1 (blue is 2/3) and back, then
// through HSL and back, within 1e-5.
TEST(MathTest, ColourSpaces)
{
    struct Case { float r, g, b, h, s, v; } cases[] = {
        {1, 0, 0, 0, 1, 1}, {0, 0, 1, 2.0f / 3.0f, 1, 1}, {1, 0, 1, 5.0f / 6.0f, 1, 1}, {0, 0, 0, 0, 0, 0}, {0.5f, 0.5f, 0.5f, 0, 0, 0.5f}};
    for (const auto& c : cases) {
        float h, s, v;
        MP_RGBtoHSV(c.r, c.g, c.b, &h, &s, &v);
        EXPECT_NEAR(h, c.h, 1e-6);
        EXPECT_NEAR(s, c.s, 1e-6);
        EXPECT_NEAR(v, c.v, 1e-6);
        float r = -1, g = -1, b = -1;
        MP_HSVtoRGB(h, s, v, &r, &g, &b);
        EXPECT_NEAR(r, c.r, 1e-5);
        EXPECT_NEAR(g, c.g, 1e-5);
        EXPECT_NEAR(b, c.b, 1e-5);
        MP_RGBtoHSL(c.r, c.g, c.b, &h, &s, &v);
        MP_HSLtoRGB(h, s, v, &r, &g, &b);
        EXPECT_NEAR(r, c.r, 1e-5);
        EXPECT_NEAR(g, c.g, 1e-5);
        EXPECT_NEAR(b, c.b, 1e-5);
    }
    // Hue 1 leaves red at -7 and NaN hue leaves green at -7, while saturation 0 writes the value
    // 0.25 into blue.
    float r = -7, g = -7, b = -7;
    MP_HSVtoRGB(1.0f, 0.5f, 0.5f, &r, &g, &b);
    EXPECT_EQ(r, -7);
    MP_HSVtoRGB(NAN, 0.5f, 0.5f, &r, &g, &b);
    EXPECT_EQ(g, -7);
    MP_HSVtoRGB(0.7f, 0.0f, 0.25f, &r, &g, &b);
    EXPECT_EQ(b, 0.25f);
    EXPECT_EQ(MP_hue2rgb(0.1f, 0.9f, -0.2f), 0.1f);
}

// Skin is about 1 with first argument 0.083 and 0 at 0.5; sky is 0 for 0, 0.6 and 0.9 when the
// third argument is 0.05, but above 0.5 at 0.6 with 0.9; foliage at 0.31 is 0 when the second or
// the third argument is small.
TEST(MathTest, MembershipWeights)
{
    EXPECT_NEAR(MP_calcSkinWeight(0.083f, 0.35f, 0.6f, 0.0f), 1.0f, 1e-4);
    EXPECT_EQ(MP_calcSkinWeight(0.5f, 0.35f, 0.6f, 0.0f), 0.0f);
    for (float h : {0.0f, 0.6f, 0.9f})
        EXPECT_EQ(MP_calcSkyWeight(h, 0.7f, 0.05f, 0.5f), 0.0f);
    EXPECT_GT(MP_calcSkyWeight(0.6f, 0.7f, 0.9f, 0.5f), 0.5f);
    EXPECT_EQ(MP_calcFoliageWeight(0.31f, 0.025f, 0.9f, 0.5f), 0.0f);
    EXPECT_EQ(MP_calcFoliageWeight(0.31f, 0.5f, 0.03f, 0.5f), 0.0f);
    EXPECT_GT(MP_calcFoliageWeight(0.31f, 0.5f, 0.5f, 0.5f), 0.0f);
}
