/*
 * Checks the position-picker drawing code, from single primitives on 16-bit RGB pictures up to the
 * full ARGB32 view. The primitives covered are lines, blended and thick lines, handle squares, the
 * grid and the curve view. Picture holds an interleaved RGB buffer and reports which pixels differ
 * from a fill value. View wraps MP_UI_DrawPositionPickerView with fixed background and flag
 * arguments. The fixture pins the process-wide handle size to 2 and restores it afterwards, and
 * every expected handle pattern depends on that size. Error codes cover null buffers (-2), a zero
 * width (-99) and a busy engine (-9).
 */
#include "engine/core/MP_EngineBusy.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_PositionPicker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <cmath>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace {

using RGB = std::array<std::uint16_t, 3>;

struct Picture {
    int W, H;
    std::vector<std::uint16_t> px;
    // Every channel of every pixel starts at v.
    Picture(int w, int h, std::uint16_t v = 0) : W(w), H(h), px(static_cast<std::size_t>(w) * h * 3, v) {}
    RGB at(int x, int y) const
    {
        const std::size_t i = (static_cast<std::size_t>(y) * W + x) * 3;
        return {px[i], px[i + 1], px[i + 2]};
    }
    std::uint16_t* data() { return px.data(); }
    // Pixels that differ from v in any channel.
    std::set<std::pair<int, int>> changed(std::uint16_t v) const
    {
        std::set<std::pair<int, int>> s;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (at(x, y) != RGB{v, v, v})
                    s.insert({x, y});
        return s;
    }
};

// The handle size is global, so it is saved in SetUp and put back in TearDown. A size of 2 gives a
// 5 x 5 handle square.
class PositionPickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedHandle_ = MP_UI_GetPickerHandleSize();
        MP_UI_SetPickerHandleSize(2);
    }
    void TearDown() override { MP_UI_SetPickerHandleSize(savedHandle_); }

private:
    int savedHandle_ = 4;
};

TEST_F(PositionPickerTest, DottedLines)
{
    using Dots = std::set<std::pair<int, int>>;
    struct Case {
        float x0, y0, x1, y1;
        Dots dots;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Horizontally, 0 to 10 marks pixels 0..9, so the end point is not drawn. A line with NaN or
    // infinite coordinates draws nothing but still returns 0.
    const Case cases[] = {
        {0, 2, 10, 2, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 2}}},
        {3, 3, 3, 3, {{3, 3}}},                                    // no length: one dot at the start
        {-5, -5, 5, 5, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}},  // truncation towards 0; off-picture dots skipped
        {std::nanf(""), 0, 5, 5, {}},
        {0, 0, inf, 0, {}},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh black 12 x 6 picture, so changed(0) sees only that case's line.
        Picture p(12, 6);
        ASSERT_EQ(MP_DrawLineRGB16(p.data(), p.W, p.H, c.x0, c.y0, c.x1, c.y1, 1, 2, 3), 0);
        EXPECT_EQ(p.changed(0), c.dots) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
        for (const auto& d : c.dots)
            EXPECT_EQ(p.at(d.first, d.second), (RGB{1, 2, 3}));
    }

    Picture p(12, 6, 40000);
    // At alpha 0.25 each pixel becomes old * 0.75 + colour * 0.25. Green, for example, is 30000 +
    // 16383.75, truncated to 46383. The end pixel (4, 1) keeps its fill.
    ASSERT_EQ(MP_DrawBlendedLineRGB16(p.data(), p.W, p.H, 0, 1, 4, 1, 0, 65535, 40000, 0.25f), 0);
    EXPECT_EQ(p.at(2, 1), (RGB{30000, 46383, 40000}));  // old x 0.75 + colour x 0.25, truncated
    EXPECT_EQ(p.at(4, 1), (RGB{40000, 40000, 40000}));

    Picture t(12, 6);
    // A thick line of zero length still covers the 2 x 2 block at its start.
    ASSERT_EQ(MP_DrawThickLineRGB16(t.data(), t.W, t.H, 0, 0, 0, 0, 9, 9, 9), 0);
    EXPECT_EQ(t.changed(0), (Dots{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));

    EXPECT_EQ(MP_DrawLineRGB16(nullptr, 4, 4, 0, 0, 1, 1, 0, 0, 0), -2);
    EXPECT_EQ(MP_DrawBlendedLineRGB16(nullptr, 4, 4, 0, 0, 1, 1, 0, 0, 0, 0.5f), -2);
    EXPECT_EQ(MP_DrawThickLineRGB16(nullptr, 4, 4, 0, 0, 1, 1, 0, 0, 0), -2);
}

TEST_F(PositionPickerTest, HandleSquareIsKeptInsideThePicture)
{
    struct Case {
        int x, y;
        int cx, cy;  // centre after clamping
    };
    // The centre is clamped into 1..8, which is 1..W-2, so that the 3 x 3 core stays inside. For
    // example, 20 becomes 8 and -40 becomes 1.
    const Case cases[] = {{5, 5, 5, 5}, {0, 0, 1, 1}, {-40, 3, 1, 3}, {20, 20, 8, 8}, {9, 0, 8, 1}};
    for (const Case& c : cases) {
        Picture p(10, 10);
        MP_DrawPickerHandle(c.x, c.y, p.W, p.H, p.W, 2, p.data());
        std::set<std::pair<int, int>> want;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const int x = c.cx + dx, y = c.cy + dy;
                // The four corners of the 5 x 5 square are never drawn.
                if ((dx == 2 || dx == -2) && (dy == 2 || dy == -2))
                    continue;
                // A clamped centre can still put the outer ring at -1 or 10, and those cells are
                // cut off.
                if (x < 0 || y < 0 || x >= 10 || y >= 10)
                    continue;
                want.insert({x, y});
                const std::uint16_t v = (dx == 2 || dx == -2 || dy == 2 || dy == -2) ? 0x3FFF : 0xFFFF;
                EXPECT_EQ(p.at(x, y), (RGB{v, v, v})) << c.x << "," << c.y << " at " << x << "," << y;
            }
        EXPECT_EQ(p.changed(0), want) << c.x << "," << c.y;
    }

    Picture b(10, 10);
    // Blending at 0.5 halves both levels with truncation: 0xFFFF becomes 0x7FFF at the core, and
    // 0x3FFF becomes 0x1FFF on the ring.
    MP_DrawPickerHandleBlended(5, 5, b.W, b.H, b.W, 2, b.data(), 0.5f);
    EXPECT_EQ(b.at(5, 5), (RGB{0x7FFF, 0x7FFF, 0x7FFF}));
    EXPECT_EQ(b.at(7, 5), (RGB{0x1FFF, 0x1FFF, 0x1FFF}));

    // A huge handle fills the picture without walking the square's off-picture part.
    Picture huge(10, 10);
    // Every pixel becomes 0xFFFF, so no pixel differs from that value.
    EXPECT_EQ(MP_DrawPickerHandle(5, 5, huge.W, huge.H, huge.W, 1 << 30, huge.data()), 0);
    EXPECT_EQ(huge.changed(0xFFFF).size(), 0u);

    EXPECT_EQ(MP_DrawPickerHandle(5, 5, 10, 10, 10, 2, nullptr), -2);
    EXPECT_EQ(MP_DrawPickerHandleBlended(5, 5, 10, 10, 10, 2, nullptr, 0.5f), -2);
    EXPECT_EQ(MP_DrawGridRGB16(nullptr, 10, 10, 10, 4), -2);
}

TEST_F(PositionPickerTest, GridOfFourParts)
{
    // 11 x 9: rows 8, 6, 4, 2, 0 dotted on even columns; columns 0, 2, 5, 7, 10 dotted on even rows.
    Picture p(11, 9);
    // An outer line sets 0xBFFF (49151). An inner line moves a value half-way towards it: 0
    // becomes 24575, and done twice, 24575 becomes 36863. A pixel already at 49151 stays there.
    MP_DrawGridRGB16(p.data(), p.W, p.H, p.W, 4);
    struct Case {
        int x, y;
        std::uint16_t v;
    };
    const Case cases[] = {
        {0, 0, 0xBFFF},  {4, 8, 0xBFFF},  {10, 6, 0xBFFF},  // outer rows and columns
        {4, 4, 24575},   {5, 2, 24575},                      // inner lines lighten half-way...
        {3, 4, 0},       {5, 1, 0},                          // ...on every second pixel only
        {2, 2, 36863},                                       // two inner lines: lightened twice
        {0, 2, 49151},                                       // outer column, then inner row
        {10, 4, 0xBFFF},                                     // inner row, then outer column
    };
    for (const Case& c : cases)
        EXPECT_EQ(p.at(c.x, c.y)[0], c.v) << c.x << "," << c.y;
}

TEST_F(PositionPickerTest, CurveViewColoursAndClipping)
{
    MP_UI_SetPickerHandleSize(0);  // no handles: only the grid and the curve
    struct Case {
        float level;
        int kind;
        std::vector<int> rows;
        RGB colour;
    };
    const Case cases[] = {
        {0.525f, 0, {9, 10, 11}, {52000, 52000, 52000}},
        {1.5f, 0, {0, 1}, {52000, 22000, 16000}},    // above 1: orange, clipped to the first row
        {-0.5f, 0, {18, 19}, {16000, 16000, 52000}},  // below 0: blue, clipped to the last row
        {0.525f, 1, {9, 10, 11}, {52000, 26000, 26000}},
        {0.525f, 6, {9, 10, 11}, {26000, 52000, 26000}},
        {0.525f, 7, {9, 10, 11}, {26000, 26000, 52000}},
    };
    for (const Case& c : cases) {
        Picture p(11, 20);  // column 5 is no grid column and lies off the dotted rows
        // The points are (x, y) pairs spread evenly across 0..1.
        const float pts[12] = {0, c.level, 0.2f, c.level, 0.4f, c.level, 0.6f, c.level, 0.8f, c.level, 1, c.level};
        ASSERT_EQ(MP_DrawCurveView(p.data(), p.W, p.H, p.W, pts, c.kind), 0);
        for (int y = 0; y < 20; ++y) {
            const bool onCurve = std::find(c.rows.begin(), c.rows.end(), y) != c.rows.end();
            if (onCurve)
                EXPECT_EQ(p.at(5, y), c.colour) << c.level << " row " << y;
            else
                EXPECT_EQ(p.at(5, y), (RGB{0, 0, 0})) << c.level << " row " << y;
        }
    }
    EXPECT_EQ(MP_DrawCurveView(nullptr, 10, 10, 10, nullptr, 0), -2);
}

// The whole view: W x H ARGB32.
struct View {
    int W, H;
    std::vector<std::uint32_t> out;
    // Every pixel starts at a marker value, so unwritten pixels remain visible.
    View(int w, int h) : W(w), H(h), out(static_cast<std::size_t>(w) * h, 0x12345678u) {}
    std::uint32_t at(int x, int y) const { return out[static_cast<std::size_t>(y) * W + x]; }
    // The background channels are all 0x2E00, and the source-present flag follows the source
    // pointer. The five booleans choose how g is read.
    int draw(const float* g, bool point, bool line, bool triangle, bool curve, bool wheel, int style = 0,
             int kind = 0, const std::uint16_t* source = nullptr, int sw = 0, int sh = 0)
    {
        return MP_UI_DrawPositionPickerView(sw, sh, source, W, H, out.data(), g, 0x2E00, 0x2E00, 0x2E00, true,
                                            source != nullptr, point, line, triangle, curve, wheel, style, kind,
                                            false);
    }
};

// The high byte of 0x2E00 per channel, with an opaque alpha.
constexpr std::uint32_t kBackground = 0xFF2E2E2Eu;
constexpr std::uint32_t kWhitePixel = 0xFFFFFFFFu;
constexpr std::uint32_t kLinePixel = 0xFFCBCBCBu;  // 52000 >> 8 = 203

TEST_F(PositionPickerTest, ViewRefusesBadArgumentsAndABusyEngine)
{
    View v(40, 30);
    const float g[2] = {0.5f, 0.5f};
    EXPECT_EQ(MP_UI_DrawPositionPickerView(0, 0, nullptr, 40, 30, nullptr, g, 0, 0, 0, true, false, true, false,
                                           false, false, false, 0, 0, false),
              -2);
    // A null position array is refused just like a null output.
    EXPECT_EQ(v.draw(nullptr, true, false, false, false, false), -2);
    EXPECT_EQ(MP_UI_DrawPositionPickerView(0, 0, nullptr, 0, 30, v.out.data(), g, 0, 0, 0, true, false, true, false,
                                           false, false, false, 0, 0, false),
              -99);

    ASSERT_TRUE(MP_TryEnterEngine());
    // While another holder has the engine, the view returns -9 without drawing.
    EXPECT_EQ(v.draw(g, true, false, false, false, false), -9);
    MP_LeaveEngine();
    EXPECT_EQ(v.at(0, 0), 0x12345678u);  // nothing drawn while busy
    EXPECT_EQ(v.draw(g, true, false, false, false, false), 0);
    // After a successful draw the engine is free again.
    EXPECT_FALSE(MP_IsEngineBusy());
}

TEST_F(PositionPickerTest, PointAtTheCornerMovesTheHandleInside)
{
    View v(40, 30);
    const float g[2] = {0.0f, 0.0f};
    ASSERT_EQ(v.draw(g, true, false, false, false, false), 0);
    EXPECT_EQ(v.at(1, 1), kWhitePixel);    // handle centre moved to (1, 1)
    EXPECT_EQ(v.at(3, 1), 0xFF3F3F3Fu);    // its border
    EXPECT_EQ(v.at(3, 3), kBackground);    // its corners are left out
    EXPECT_EQ(v.at(0, 5), kWhitePixel);    // the cross, cut at the view's edge
    EXPECT_EQ(v.at(5, 0), kWhitePixel);
    EXPECT_EQ(v.at(0, 8), 0xFFBFBFBFu);    // beyond the cross: the outer grid column
    EXPECT_EQ(v.at(0, 9), kBackground);
    // Here the point sits at (0, 0) in a 40 x 30 view.
    EXPECT_EQ(v.at(9, 12), 0xFF767676u);   // inner grid column, lightened half-way: 0x2E00 / 2 + 24575.625
}

TEST_F(PositionPickerTest, PointMarkerStyles)
{
    const float g[2] = {0.5f, 0.5f};
    View rays(40, 30);
    // Style 1 draws yellow rays only.
    ASSERT_EQ(rays.draw(g, true, false, false, false, false, 1), 0);
    int yellow = 0, white = 0;
    for (std::uint32_t p : rays.out) {
        yellow += p == 0xFFFFFF00u;
        white += p == kWhitePixel;
    }
    EXPECT_GT(yellow, 0);
    EXPECT_EQ(white, 0);  // rays only: no cross, no handle

    View bar(40, 30);
    // Style 3 draws a grey bar three rows thick through the point's row, with the handle on top of
    // it.
    ASSERT_EQ(bar.draw(g, true, false, false, false, false, 3), 0);
    for (int x : {0, 10, 39})  // the thick grey line across the whole row 15
        for (int y : {14, 15, 16})
            EXPECT_EQ(bar.at(x, y), kLinePixel) << x << "," << y;
    EXPECT_EQ(bar.at(20, 15), kWhitePixel);  // handle over it
}

TEST_F(PositionPickerTest, LineThroughBothPointsAndEqualPoints)
{
    View v(40, 30);
    const float through[4] = {0.25f, 0.5f, 0.75f, 0.5f};
    // The points map to (10, 15) and (30, 15). The line is extended across the whole width and is
    // three rows thick.
    ASSERT_EQ(v.draw(through, false, true, false, false, false), 0);
    for (int x : {0, 5, 20, 39})
        for (int y : {14, 15, 16})
            EXPECT_EQ(v.at(x, y), kLinePixel) << x << "," << y;
    EXPECT_EQ(v.at(10, 15), kWhitePixel);
    EXPECT_EQ(v.at(30, 15), kWhitePixel);

    View same(40, 30);
    const float equal[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    // Two equal points give no direction, so no line is drawn and only the handle appears.
    ASSERT_EQ(same.draw(equal, false, true, false, false, false), 0);
    for (std::uint32_t p : same.out)
        EXPECT_NE(p, kLinePixel);
    EXPECT_EQ(same.at(20, 15), kWhitePixel);
}

TEST_F(PositionPickerTest, TriangleHasNoGrid)
{
    View v(40, 30);
    const float g[6] = {0.1f, 0.1f, 0.9f, 0.1f, 0.5f, 0.9f};
    // Point (0.1, 0.1) maps to (4, 3) in 40 x 30. With the triangle, no grid is drawn, so the
    // corner keeps the background.
    ASSERT_EQ(v.draw(g, false, false, true, false, false), 0);
    EXPECT_EQ(v.at(0, 0), kBackground);
    EXPECT_EQ(v.at(20, 3), kLinePixel);   // edge from (4, 3) to (36, 3)
    EXPECT_EQ(v.at(4, 3), kWhitePixel);   // handle
}

TEST_F(PositionPickerTest, CurveBarRampsAndTicks)
{
    MP_UI_SetPickerHandleSize(0);
    const float g[12] = {0, 0.9f, 0.2f, 0.9f, 0.4f, 0.9f, 0.6f, 0.9f, 0.8f, 0.9f, 1, 0.9f};
    // Both views share the control points and differ only in kind, 5 against 1.
    View quadratic(44, 40), linear(44, 40);
    ASSERT_EQ(quadratic.draw(g, false, false, false, true, false, 0, 5), 0);
    ASSERT_EQ(linear.draw(g, false, false, false, true, false, 0, 1), 0);
    // x = 22 is half-way: kind 5 has N = 0.25 x 65535, kind 1 N = 0.5 x 65535, red tint 255, 96, 64.
    EXPECT_EQ(quadratic.at(22, 33), 0xFF3F170Fu);
    EXPECT_EQ(linear.at(22, 33), 0xFF7F2F1Fu);
    // Ticks every W / 11 columns in kind 1 only; the first bar row is grey everywhere.
    EXPECT_EQ(linear.at(4, 33), 0xFF8C8C8Cu);
    EXPECT_NE(quadratic.at(4, 33), 0xFF8C8C8Cu);
    EXPECT_EQ(linear.at(22, 28), 0xFF585858u);  // (77823 - 32767) >> 1
    // Above the bar the picture is seen through the curve, at most at half brightness.
    const std::uint32_t p = linear.at(21, 20);
    // The pixel seen through the curve is grey, so its red equals its green.
    EXPECT_EQ(p & 0xFF, (p >> 8) & 0xFF);
    EXPECT_NEAR(static_cast<int>(p & 0xFF), 105, 1);  // (0.9 x 0.9 + 0x2E00 / 65535 x 0.1) x 32767 >> 8
}

TEST_F(PositionPickerTest, ColourWheelCornersShowTheChosenColour)
{
    View v(80, 80);
    const float g[5] = {0.5f, 0.5f, 1.0f, 1.0f, 1.0f};
    // The view is 80 x 80, and g holds a position followed by three more values.
    ASSERT_EQ(v.draw(g, false, false, false, false, true), 0);
    EXPECT_EQ(v.at(0, 0), kWhitePixel);
    EXPECT_EQ(v.at(30, 0), kWhitePixel);
    EXPECT_EQ(v.at(79, 79), kWhitePixel);
    EXPECT_EQ(v.at(64, 15), kWhitePixel);     // (79 - 64) + 15 = 30
    EXPECT_EQ(v.at(31, 0), 0xFF000000u);      // outside the triangle: the wheel's black corner
    EXPECT_EQ(v.at(40, 40), kWhitePixel);     // handle at the position
}

TEST_F(PositionPickerTest, SourceIsScaledOverTheView)
{
    std::vector<std::uint16_t> src(6 * 4 * 3);
    for (std::size_t i = 0; i < src.size(); i += 3) {
        src[i] = 0x1234;
        src[i + 1] = 0x5678;
        src[i + 2] = 0x9ABC;
    }
    View v(12, 8);
    const float g[2] = {0.5f, 0.5f};
    // The 6 x 4 source is scaled 2x to fill 12 x 8, and each channel keeps its high byte: 0x12,
    // 0x56 and 0x9A. No marker is chosen, so nothing covers it.
    ASSERT_EQ(MP_UI_DrawPositionPickerView(6, 4, src.data(), 12, 8, v.out.data(), g, 0, 0, 0, true, true, false,
                                           false, false, false, false, 0, 0, false),
              0);
    for (std::uint32_t p : v.out)
        EXPECT_EQ(p, 0xFF12569Au);
}

TEST_F(PositionPickerTest, PositionsOutsideTheViewKeepTheHandleInside)
{
    const float nan = std::nanf("");
    struct Case {
        const char* name;
        std::vector<float> g;
        bool point, line, triangle, curve, wheel;
        int hx, hy;  // a handle centre that must be drawn
    };
    // A handle centre is clamped into 1..38 by 1..28 in a 40 x 30 view, so positions far outside
    // or NaN still produce a visible handle. In the point cases NaN ends up at (1, 1).
    const Case cases[] = {
        {"point far right below", {5.0f, 7.0f}, true, false, false, false, false, 38, 28},
        {"point far left above", {-3.0f, -1.0f}, true, false, false, false, false, 1, 1},
        {"point NaN", {nan, nan}, true, false, false, false, false, 1, 1},
        {"line ends outside", {-2.0f, 0.5f, 3.0f, 0.5f}, false, true, false, false, false, 38, 15},
        {"triangle outside", {-1.0f, -1.0f, 2.0f, 2.0f, 0.5f, 0.5f}, false, false, true, false, false, 20, 15},
        {"wheel outside", {9.0f, -9.0f, -1.0f, 2.0f, nan}, false, false, false, false, true, 38, 1},
    };
    for (const Case& c : cases) {
        View v(40, 30);
        ASSERT_EQ(v.draw(c.g.data(), c.point, c.line, c.triangle, c.curve, c.wheel), 0) << c.name;
        EXPECT_EQ(v.at(c.hx, c.hy), kWhitePixel) << c.name;
    }

    // A curve whose points leave 0..1 or are not numbers is still drawn inside the view.
    MP_UI_SetPickerHandleSize(0);
    const float wild[12] = {0, -5.0f, 0.2f, 4.0f, 0.4f, nan, 0.6f, 0.5f, 0.8f, 9.0f, 1, -9.0f};
    View curve(30, 24);
    // Only the return code is checked, which shows the draw finished without failing.
    EXPECT_EQ(curve.draw(wild, false, false, false, true, false, 0, 2), 0);
}

} // namespace
