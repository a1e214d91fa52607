#include "engine/core/MP_Settings.h"
#include "engine/image/MP_WidgetGraphics.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr std::uint32_t kBackground = 0xFF202020u;
constexpr std::uint32_t kGrid = 0xFF606060u;

struct Source {
    int w, h;
    std::vector<std::uint16_t> px;
    Source(int w_, int h_) : w(w_), h(h_), px(static_cast<std::size_t>(w_) * h_ * 3, 0) {}
    void set(int x, int y, std::uint16_t r, std::uint16_t g, std::uint16_t b)
    {
        std::uint16_t* p = &px[3 * (static_cast<std::size_t>(y) * w + x)];
        p[0] = r;
        p[1] = g;
        p[2] = b;
    }
    void fill(std::uint16_t r, std::uint16_t g, std::uint16_t b)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                set(x, y, r, g, b);
    }
};

class HistogramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_GetLuminanceWeights(&wr_, &wg_, &wb_);
        MP_UI_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
    }
    void TearDown() override { MP_UI_SetLuminanceWeights(wr_, wg_, wb_); }

    struct Picture {
        int W, H;
        std::vector<std::uint32_t> px;
        std::uint32_t at(int x, int y) const { return px[static_cast<std::size_t>(y) * W + x]; }
    };

    static Picture draw(const Source* src, int W, int H, int lum, int r, int g, int b, int cumulative = 0,
                        int fullGrid = 0, int* result = nullptr)
    {
        Picture p{W, H, std::vector<std::uint32_t>(static_cast<std::size_t>(W) * H, 0u)};
        const int rc = MP_UI_DrawHistogram(src ? src->px.data() : nullptr, p.px.data(), W, src ? src->w : 0,
                                           src ? src->h : 0, W, H, lum, r, g, b, cumulative, fullGrid);
        if (result)
            *result = rc;
        else
            EXPECT_EQ(rc, 0);
        return p;
    }

    // Rows of a column painted by the red channel (fill or outline): red above green and blue.
    static int redRows(const Picture& p, int x)
    {
        int n = 0;
        for (int y = 0; y < p.H; ++y) {
            const std::uint32_t v = p.at(x, y);
            if (((v >> 16) & 0xFF) > ((v >> 8) & 0xFF))
                ++n;
        }
        return n;
    }
    // True when the column shows only background and grid.
    static bool emptyColumn(const Picture& p, int x)
    {
        for (int y = 0; y < p.H; ++y)
            if (p.at(x, y) != kBackground && p.at(x, y) != kGrid)
                return false;
        return true;
    }

private:
    float wr_ = 0, wg_ = 0, wb_ = 0;
};

TEST_F(HistogramTest, MissingBuffersAndTheGrid)
{
    int rc = 0;
    // Without a source: background and grid, -2. Rows every 10 from the bottom, columns every 10.
    Picture full = draw(nullptr, 50, 50, 1, 1, 1, 1, 0, 1, &rc);
    EXPECT_EQ(rc, -2);
    Picture border = draw(nullptr, 50, 50, 1, 1, 1, 1, 0, 0, &rc);
    EXPECT_EQ(rc, -2);
    struct Case {
        int x, y;
        std::uint32_t fullGrid, borderOnly;
    };
    const Case cases[] = {
        {2, 49, kGrid, kGrid},              // first row from the bottom
        {2, 9, kGrid, kGrid},               // last row
        {2, 39, kGrid, kBackground},        // inner rows only with the full grid
        {3, 49, kBackground, kBackground},  // rows are dotted
        {0, 2, kGrid, kGrid},               // first column
        {40, 2, kGrid, kGrid},              // last column
        {20, 2, kGrid, kBackground},
        {20, 3, kBackground, kBackground},  // columns are dotted
        {1, 1, kBackground, kBackground},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(full.at(c.x, c.y), c.fullGrid) << c.x << "," << c.y;
        EXPECT_EQ(border.at(c.x, c.y), c.borderOnly) << c.x << "," << c.y;
    }

    Source src(8, 8);
    EXPECT_EQ(MP_UI_DrawHistogram(src.px.data(), nullptr, 50, 8, 8, 50, 50, 1, 1, 1, 1, 0, 0), -2);
    // Pictures narrower than the grid step still finish.
    std::vector<std::uint32_t> tiny(9, 0u);
    EXPECT_EQ(MP_UI_DrawHistogram(src.px.data(), tiny.data(), 3, 8, 8, 3, 3, 1, 1, 1, 1, 1, 1), 0);
    EXPECT_EQ(MP_UI_DrawHistogram(src.px.data(), tiny.data(), 2, 8, 8, 3, 3, 1, 1, 1, 1, 0, 0), -99);
}

TEST_F(HistogramTest, SmoothedOnlyFromFiftyBins)
{
    Source grey(64, 48);
    grey.fill(32768, 32768, 32768);

    // 40 bins: the one bin (20) stands alone; its neighbour 22 stays empty.
    Picture narrow = draw(&grey, 40, 30, 0, 1, 0, 0);
    EXPECT_GT(redRows(narrow, 20), 20);
    EXPECT_TRUE(emptyColumn(narrow, 22));
    EXPECT_TRUE(emptyColumn(narrow, 18));

    // 300 bins: bin 150 spreads over 148..152 (e = 2), outlines touch 147; 146 and 154 stay empty.
    Picture wide = draw(&grey, 300, 30, 0, 1, 0, 0);
    for (int x = 148; x <= 152; ++x)
        EXPECT_GT(redRows(wide, x), 20) << x;
    EXPECT_TRUE(emptyColumn(wide, 146));
    EXPECT_TRUE(emptyColumn(wide, 154));
}

TEST_F(HistogramTest, OuterBinsDoNotSetTheScale)
{
    // Three quarters black (bin 0, outside the scale range), one quarter red in bin 21: the red
    // bar sets the scale alone and reaches the top.
    Source src(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 48; x < 64; ++x)
            src.set(x, y, 35000, 0, 0);
    Picture p = draw(&src, 40, 30, 0, 1, 0, 0);
    EXPECT_EQ(redRows(p, 21), 29);  // all rows below the top one

    // A uniform black source: G stays 1 and the luminance bar fills column 0 to the top.
    Source black(64, 64);
    Picture q = draw(&black, 40, 30, 1, 0, 0, 0);
    for (int y : {1, 3, 7, 27})  // rows off the dotted grid
        EXPECT_EQ(q.at(0, y), 0xFF000000u) << y;  // grey 0 of bin 0
    EXPECT_TRUE(emptyColumn(q, 2));
}

TEST_F(HistogramTest, ChannelsMixAdditivelyOverTheGreyRamp)
{
    // One sample per bin and row: a red-green gradient over 40 bins.
    Source src(160, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 160; ++x) {
            const auto v = static_cast<std::uint16_t>(x * 65536 / 160 + 200);
            src.set(x, y, v, v, 0);
        }
    Picture p = draw(&src, 40, 30, 0, 1, 1, 0);
    // Column 21: ramp 133 added to the red and green bytes of the background: yellow.
    EXPECT_EQ(p.at(21, 15), 0xFFA5A520u);
    EXPECT_EQ(p.at(21, 0), kBackground);   // the top row is the bar's top: not filled
    EXPECT_EQ(p.at(21, 1), 0xFF00FF00u);   // green outline drawn after red

    // With luminance the grey ramp lies below the luminance top.
    Picture l = draw(&src, 40, 30, 1, 0, 0, 0);
    bool sawGrey = false;
    for (int y = 0; y < 30; ++y)
        if (l.at(21, y) == 0xFF858585u)
            sawGrey = true;
    EXPECT_TRUE(sawGrey);
}

TEST_F(HistogramTest, CumulativeGrowsToTheRight)
{
    Source src(160, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 160; ++x)
            src.set(x, y, static_cast<std::uint16_t>(x * 65536 / 160 + 200), 0, 0);
    Picture p = draw(&src, 40, 78, 0, 1, 0, 0, 1);
    int last = 0;
    for (int x = 1; x < 40; x += 2) {
        const int rows = redRows(p, x);
        EXPECT_GE(rows, last) << x;
        last = rows;
    }
    EXPECT_GE(redRows(p, 39), 77);  // the last bin tops the scale
    // Bin 0 keeps its own count: 2 of 78 in the scale, about 2 rows (one of them the outline).
    int bin0 = 0;
    for (int y = 1; y < 78; y += 2)
        if (p.at(0, y) != kBackground)
            ++bin0;
    EXPECT_LE(bin0, 2);
    EXPECT_GE(bin0, 1);
}

TEST_F(HistogramTest, FloatBinsAboveSixteenThousandBins)
{
    // White with weights summing to 1 in float but to 255/256 in 8-bit fixed point:
    // up to 16,383 bins luminance lands in bin 16,319, above in the last bin.
    Source white(64, 64);
    white.fill(65535, 65535, 65535);
    Picture small = draw(&white, 16383, 8, 1, 0, 0, 0);
    Picture large = draw(&white, 16384, 8, 1, 0, 0, 0);
    EXPECT_FALSE(emptyColumn(small, 16220));  // inside 16,319 +- 109
    EXPECT_TRUE(emptyColumn(large, 16220));   // outside 16,383 - 109
    EXPECT_FALSE(emptyColumn(large, 16300));
}

} // namespace
