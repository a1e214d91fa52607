/*
 * Checks the ARGB32 widget drawing helpers against pixel-exact expectations: a line with clamped
 * colour, the sigmoid, quality and power curves over a grey ramp, a colour-temperature bar with
 * its marker, and a style field with its inverse colour lookup. Each test draws into a zero-filled
 * Picture whose row stride defaults to its width, then reads pixels back with at(). Expected
 * pixels are rebuilt with the same formulas the drawing follows, grey() for the ramp and
 * kelvinPixel() for the bar. The sigmoid test reads the global UI background colour, so its
 * fixture sets that colour before the test and restores the old value afterwards. The line, curve
 * and bar entry points return -2 for a null buffer, while the style preview still returns its
 * colour.
 */
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/image/MP_WidgetGraphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Zero-filled 32-bit pixel buffer of S * H entries. S is the row stride in pixels and takes the
// width when 0 is passed, so at() and direct writes index y * S + x.
struct Picture {
    int W, H, S;
    std::vector<std::uint32_t> px;
    Picture(int w, int h, int s = 0) : W(w), H(h), S(s ? s : w), px(static_cast<std::size_t>(S) * h, 0u) {}
    std::uint32_t at(int x, int y) const { return px[static_cast<std::size_t>(y) * S + x]; }
    std::uint32_t* data() { return px.data(); }
};

// Opaque grey with g copied into the red, green and blue bytes, e.g. grey(128) = 0xFF808080; meant
// for g in 0..255.
std::uint32_t grey(int g) { return 0xFF000000u + static_cast<std::uint32_t>(g) * 0x010101u; }

// Each case draws onto a fresh 20 x 8 picture and compares the whole buffer, so stray pixels
// anywhere fail the case. A 10-unit horizontal line gets only the eight dots x 0..7 because the
// count is capped at H = 8, and a vertical line of length 3 gets dots y 1..3.
TEST(WidgetCurvesTest, LineOfDots)
{
    struct Case {
        float x0, y0, x1, y1;
        std::vector<std::pair<int, int>> dots;
    };
    const Case cases[] = {
        // At most H dots, one per unit of length.
        {0, 5, 10, 5, {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}}},
        {3, 1, 3, 4, {{3, 1}, {3, 2}, {3, 3}}},
        {-5, -5, 5, 5, {{0, 0}}},  // dots off the picture are skipped
        {2, 2, 2.5f, 2, {}},       // shorter than one pixel
        {std::nanf(""), 0, 5, 5, {}},
    };
    for (const Case& c : cases) {
        Picture p(20, 8);
        // Degenerate and NaN lines still return 0 and leave the picture empty; only a null buffer
        // gives an error code.
        ASSERT_EQ(MP_DrawLineARGB32(p.data(), p.S, p.W, p.H, c.x0, c.y0, c.x1, c.y1, 300, 128, -5), 0);
        Picture want(20, 8);
        for (auto [x, y] : c.dots)
            want.px[y * want.S + x] = 0xFFFF8000u;  // colour bytes clamped to 0..255
        EXPECT_EQ(p.px, want.px) << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
    }
    EXPECT_EQ(MP_DrawLineARGB32(nullptr, 4, 4, 4, 0, 0, 3, 3, 1, 1, 1), -2);
}

// The sigmoid drawing fills its background from the global UI colour, so the fixture fixes it to
// 0x123456 and puts the old value back even when the test fails.
class SigmoidCurveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = MP_UI_GetBackgroundColor();
        MP_UI_SetBackgroundColor(0x123456);
    }
    void TearDown() override { MP_UI_SetBackgroundColor(saved_); }

private:
    int saved_ = 0;
};

TEST_F(SigmoidCurveTest, GreyRampUnderTheCurveOnBackgroundAndGrid)
{
    Picture p(64, 48);
    ASSERT_EQ(MP_UI_DrawSigmoidCurve(p.data(), p.W, p.H, p.S, 0.5f), 0);
    EXPECT_EQ(p.at(1, 1), 0xFF123456u);   // background
    // 47 - 35.25 = 11.75, truncated to row 11.
    EXPECT_EQ(p.at(2, 11), 0xFF808080u);  // grid row trunc(47 - 3 x 47 x 0.25)
    // The grid line alternates pixels, so the neighbour of a grid pixel shows the background.
    EXPECT_EQ(p.at(3, 11), 0xFF123456u);  // dotted
    EXPECT_EQ(p.at(15, 0), 0xFF808080u);  // grid column trunc(63 x 0.25)
    EXPECT_EQ(p.at(15, 1), 0xFF123456u);

    // Column 0 has no area, the last column is full; the area grows to the right and every
    // filled pixel is the grey of its column.
    int lastTop = p.H + 1;
    for (int x = 0; x < p.W; ++x) {
        // The fill grey of column x is trunc(x / 64 * 255), e.g. column 32 gives 127 and
        // 0xFF7F7F7F.
        const std::uint32_t ramp = grey(static_cast<int>(static_cast<float>(x) / 64.0f * 255.0f));
        int top = p.H;
        // Walks up from the bottom row while pixels keep the column's ramp grey; top is then the
        // first filled row, or H when nothing is filled.
        while (top > 0 && p.at(x, top - 1) == ramp)
            --top;
        for (int y = top; y < p.H; ++y)
            ASSERT_EQ(p.at(x, y), ramp);
        // lastTop starts at H + 1 so column 0 passes; after that the fill may only rise from
        // column to column.
        EXPECT_LE(top, lastTop) << "column " << x;
        lastTop = top;
        if (x == 0) {
            EXPECT_EQ(top, p.H);
        }
        if (x == p.W - 1) {
            EXPECT_EQ(top, 0);
        }
    }
    EXPECT_EQ(MP_UI_DrawSigmoidCurve(nullptr, 4, 4, 4, 0.5f), -2);
    // A NaN steepness on a 1 x 1 picture still reports success.
    EXPECT_EQ(MP_UI_DrawSigmoidCurve(p.data(), 1, 1, 1, std::nanf("")), 0);
}

TEST(WidgetCurvesTest, QualityCurveShapes)
{
    const std::uint32_t dark = 0xFF2E2E2Eu, white = 0xFFFFFFFFu;
    // Returns the first x and the number of white pixels in row y, leaving out the centre column W
    // / 2 where the vertical axis is drawn; (-1, 0) means the row holds only the axis.
    auto rowSpan = [&](const Picture& p, int y) {
        int first = -1, count = 0;
        for (int x = 0; x < p.W; ++x)
            if (p.at(x, y) == white && x != p.W / 2) {
                if (first < 0)
                    first = x;
                ++count;
            }
        return std::make_pair(first, count);
    };

    Picture diamond(64, 64);
    ASSERT_EQ(MP_UI_DrawQualityCurve(diamond.data(), 64, 64, 64, 2.0f), 0);
    // Parameter 2 gives a diamond: at row 16 the white span x 16..47 has 32 pixels, 31 once the
    // axis column is left out.
    EXPECT_EQ(rowSpan(diamond, 16), std::make_pair(16, 31));  // x 16..47 without the axis
    EXPECT_EQ(rowSpan(diamond, 0), std::make_pair(-1, 0));    // only the axis
    EXPECT_EQ(diamond.at(32, 0), white);
    EXPECT_EQ(rowSpan(diamond, 32), std::make_pair(0, 63));  // the widest row: x 0..63
    EXPECT_EQ(diamond.at(0, 31), dark);

    Picture full(64, 64);
    // Parameter 0 makes every row of the 64 x 64 picture fully white.
    ASSERT_EQ(MP_UI_DrawQualityCurve(full.data(), 64, 64, 64, 0.0f), 0);
    for (int y = 0; y < 64; ++y)
        ASSERT_EQ(rowSpan(full, y), std::make_pair(0, 63)) << y;

    Picture odd(7, 5);
    ASSERT_EQ(MP_UI_DrawQualityCurve(odd.data(), 7, 5, 7, std::nanf("")), 0);
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(odd.at(3, y), white);  // no shape: only the axes
    // On 7 x 5 the horizontal axis in row 2 runs over x 0..5; without the axis column x 3 that is
    // 5 pixels starting at 0.
    EXPECT_EQ(rowSpan(odd, 2), std::make_pair(0, 5));  // middle row up to W - 2
    EXPECT_EQ(odd.at(6, 2), dark);
    EXPECT_EQ(odd.at(2, 1), dark);
    EXPECT_EQ(MP_UI_DrawQualityCurve(nullptr, 4, 4, 4, 1.0f), -2);
}

TEST(WidgetCurvesTest, OptimizeCurveFillsUnderThePower)
{
    struct Case {
        float p;
        int column, top;
    };
    // Each case names a power, a column and the first filled row. For p = 2 at column 32, 0.5^2 =
    // 0.25 of 64 rows is 16, so the fill starts at row 48; for p = 0.5 at column 16, sqrt(0.25) =
    // 0.5 gives row 32; column 0 has no fill, so top is 64.
    const Case cases[] = {{1.0f, 32, 32}, {2.0f, 32, 48}, {1.0f, 0, 64}, {0.5f, 16, 32}};
    for (const Case& c : cases) {
        Picture pic(64, 64);
        ASSERT_EQ(MP_UI_DrawOptimizeCurve(pic.data(), 64, 64, 64, c.p), 0);
        const std::uint32_t ramp = grey(static_cast<int>(c.column / 64.0f * 255.0f));
        for (int y = 0; y < 64; ++y)
            ASSERT_EQ(pic.at(c.column, y), y < c.top ? 0xFF2E2E2Eu : ramp) << "p " << c.p << " row " << y;
    }
    EXPECT_EQ(MP_UI_DrawOptimizeCurve(nullptr, 4, 4, 4, 1.0f), -2);
}

// Rebuilds the bar pixel expected at a given temperature. marker 0 inverts each channel, -2 and -1
// give (v + 0.7) / 2, 1 and 2 give (v + 0.3) / 2, and 99 leaves the plain colour.
std::uint32_t kelvinPixel(float kelvin, int marker)
{
    float c[3];
    MP_ColorTemperatureToRGB(kelvin, &c[0], &c[1], &c[2]);
    std::uint32_t out = 0xFF000000u;
    for (int i = 0; i < 3; ++i) {
        float v = c[i];
        if (marker == 0)
            v = 1.0f - v;
        else if (marker < 0)
            v = (v + 0.7f) / 2.0f;
        else if (marker > 0 && marker != 99)
            v = (v + 0.3f) / 2.0f;
        // Channel i goes to bit 16 - 8i, so red, green and blue fill the bytes below the alpha;
        // the value is truncated, not rounded.
        out += static_cast<std::uint32_t>(static_cast<int>(v * 255.0f)) << (16 - 8 * i);
    }
    return out;
}

TEST(WidgetCurvesTest, TemperatureBarAndItsMarker)
{
    struct Case {
        float position;
        int markerColumn;  // -100: none on the picture
    };
    // The marker column is position x 100 with positions above 1 held at the last column 99;
    // position -1 puts no marker on the picture, and -100 keeps every offset x - (-100) outside
    // -2..2.
    const Case cases[] = {{0.5f, 50}, {0.0f, 0}, {1.0f, 99}, {2.0f, 99}, {-1.0f, -100}};
    for (const Case& c : cases) {
        Picture p(100, 30);
        const float t = MP_UI_DrawColorTemperatureBar(p.data(), 100, 30, 100, 1000.0f, 16500.0f, c.position);
        // The returned temperature is not limited to the range: position 2 gives 1000 + 31000 =
        // 32000 while the marker stays at column 99.
        EXPECT_FLOAT_EQ(t, 1000.0f + 15500.0f * c.position);
        for (int x = 0; x < 100; ++x) {
            const int d = x - c.markerColumn;
            const int marker = (d >= -2 && d <= 2) ? d : 99;
            const std::uint32_t want = kelvinPixel(static_cast<float>(x) / 100.0f * 15500.0f + 1000.0f, marker);
            ASSERT_EQ(p.at(x, 0), want) << "position " << c.position << " column " << x;
            // Rows 0 and 29 are both checked, so colour and marker must fill the whole height of
            // the bar.
            ASSERT_EQ(p.at(x, 29), want);
        }
    }
    Picture p(100, 30);
    MP_UI_DrawColorTemperatureBar(p.data(), 100, 30, 100, 1000.0f, 16500.0f, -1.0f);
    EXPECT_EQ(p.at(0, 10), 0xFFFF1100u);  // 1000 K: red 1.0, green 0.07, blue 0
    // A NaN position makes the bar return NaN; with a null buffer it returns -2 as a float.
    EXPECT_TRUE(std::isnan(MP_UI_DrawColorTemperatureBar(p.data(), 100, 30, 100, 1000.0f, 16500.0f, std::nanf(""))));
    EXPECT_EQ(MP_UI_DrawColorTemperatureBar(nullptr, 100, 30, 100, 1000.0f, 16500.0f, 0.5f), -2.0f);
}

TEST(WidgetCurvesTest, TemperatureGains)
{
    struct Case {
        float kelvin, r, g, b;
    };
    // 6500 K and 6501 K are both listed because their green gains differ by about 0.028, which
    // pins the values on each side of 6500.
    const Case cases[] = {
        {6500.0f, 1.0f, 0.9977f, 1.0f},
        {1000.0f, 1.0f, 0.0700f, 0.0f},
        {10000.0f, 0.6406f, 0.7389f, 1.0f},
        {6501.0f, 1.0f, 0.9701f, 1.0f},
    };
    for (const Case& c : cases) {
        float r, g, b;
        MP_ColorTemperatureToRGB(c.kelvin, &r, &g, &b);
        EXPECT_NEAR(r, c.r, 1e-4f) << c.kelvin;
        EXPECT_NEAR(g, c.g, 1e-4f) << c.kelvin;
        EXPECT_NEAR(b, c.b, 1e-4f) << c.kelvin;
    }
    float r = -1;
    // Below the range the red gain becomes 0, and null green and blue pointers are accepted.
    MP_ColorTemperatureToRGB(799.0f, &r, nullptr, nullptr);
    EXPECT_EQ(r, 0.0f);
}

TEST(WidgetCurvesTest, StyleFieldMarkerValues)
{
    struct Case {
        float mx, my;
        bool bright;
        int colour;
    };
    // The field covers x and y in [0, 1); mx = 1, a negative my and a huge mx all fall outside and
    // return grey 0x5F5F5F.
    const Case cases[] = {
        {0.0f, 0.0f, false, 0x633535},  // red 99, green 53, blue 53
        {0.0f, 0.0f, true, 0xBD6666},   // red 189, green 102, blue 102
        {1.0f, 0.5f, false, 0x5F5F5F},  // outside the field
        {0.5f, -0.1f, false, 0x5F5F5F},
        {1e30f, 0.5f, false, 0x5F5F5F},
    };
    for (const Case& c : cases) {
        Picture p(350, 150);
        const int got = MP_UI_DrawStyleSelectPreview(p.data(), 350, 150, 350, c.mx, c.my, c.bright);
        EXPECT_EQ(got, c.colour) << c.mx << "," << c.my << (c.bright ? " bright" : "");
    }

    Picture p(350, 150);
    MP_UI_DrawStyleSelectPreview(p.data(), 350, 150, 350, 0.0f, 0.0f, false);
    // 0xE5 is 229 = trunc(0.9 x 255), and 0x19 below is 25 = trunc(0.1 x 255); the marker is
    // clipped at the picture edge instead of shifted inward.
    EXPECT_EQ(p.at(0, 0), 0xFFE5E5E5u);  // inner 5 x 5: grey 0.9
    EXPECT_EQ(p.at(2, 2), 0xFFE5E5E5u);
    EXPECT_EQ(p.at(3, 1), 0xFF191919u);  // ring: grey 0.1
    EXPECT_EQ(p.at(1, 3), 0xFF191919u);
    // Pixel (4, 0) lies outside the 7 x 7 marker, so it shows the field's red byte 0x63 again.
    EXPECT_EQ(p.at(4, 0) & 0xFFFF0000u, 0xFF630000u);  // the field again

    Picture q(350, 150);
    // mx = 1 puts the marker centre at x 350, one past the last column: the ring reaches back to
    // 347, inner pixels cover 348..349 and 346 is field.
    MP_UI_DrawStyleSelectPreview(q.data(), 350, 150, 350, 1.0f, 0.5f, false);  // centre just off the right edge
    EXPECT_EQ(q.at(347, 75), 0xFF191919u);
    EXPECT_EQ(q.at(349, 75), 0xFFE5E5E5u);
    EXPECT_NE(q.at(346, 75), 0xFF191919u);

    // With a null buffer nothing is drawn, yet the colour at (0.5, 0.5) is still returned.
    EXPECT_EQ(MP_UI_DrawStyleSelectPreview(nullptr, 350, 150, 350, 0.5f, 0.5f, false), 0x5F5F5F);
}

TEST(WidgetCurvesTest, StyleFieldInverseLookup)
{
    // A colour taken from the field is found again at (or next to) its place.
    for (bool bright : {false, true})
        for (auto [mx, my] : {std::pair{0.3f, 0.2f}, std::pair{0.75f, 0.6f}, std::pair{0.1f, 0.5f}}) {
            Picture p(400, 100);
            // Colours returned by the preview must be found again within 0.02 across and 0.05
            // down, for both brightness settings.
            const int colour = MP_UI_DrawStyleSelectPreview(p.data(), 400, 100, 400, mx, my, bright);
            float x = -1, y = -1;
            MP_UI_FindStyleSelectPosition(400, 100, colour, bright, &x, &y);
            EXPECT_NEAR(x, mx, 0.02f) << bright;
            EXPECT_NEAR(y, my, 0.05f) << bright;
        }

    float x = -1, y = -1;
    // A zero-height field gives the centre (0.5, 0.5) as the result.
    MP_UI_FindStyleSelectPosition(400, 0, 0x633535, false, &x, &y);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.5f);
    // With a null y pointer nothing is written, so x keeps 0.5 from the call before.
    MP_UI_FindStyleSelectPosition(400, 100, 0x633535, false, &x, nullptr);  // nothing, no crash
    MP_UI_FindStyleSelectPosition(400, 100, 0x633535, false, &x, &y);
    // 0x633535 is the dark colour at (0, 0) from StyleFieldMarkerValues, so the lookup lands on
    // the origin.
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
}

} // namespace
