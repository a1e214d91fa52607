/*
 * Checks the row worker helpers: filling the global radial weight table from the exponential
 * table, the per-row weight task, the fixed-point luminance plane, and the clamping and wrapping
 * texel fetches. fillAll prefills the weight table with a sentinel and rebuilds the scalar tables,
 * so MP_ExpTable holds its start-up values. Each test can then see which entries a call wrote.
 */
#include "engine/core/MP_RowWorkers.h"

#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Both indices are shifted by 500, so kernel offset (0, 0) is row 500, column 500 of the square
// table.
float weight(int ky, int kx) { return MP_RadialWeightTable[(ky + 500) * MP_RADIAL_TABLE_SIDE + (kx + 500)]; }

// The weight table with every entry v, and the exponential table as engine start-up leaves it.
void fillAll(float v)
{
    for (float& w : MP_RadialWeightTable)
        w = v;
    MP_FillScalarTables();
}

TEST(RowWorkers, RadialWeightsAreAGaussianOfSigmaRadius)
{
    fillAll(-1.0f);
    // The MP_ExpTable index is d² times the radius-10 scale: d² = 100 lands on 32767, and d² = 200
    // lands at the end of the table, about exp(-1). With a reach of 0, only the square out to the
    // radius is written.
    MP_MT_CalcRadialKernelWeights(10, 0);
    EXPECT_EQ(weight(0, 0), 1.0f);
    EXPECT_EQ(weight(0, 10), MP_ExpTable[32767]);
    EXPECT_EQ(weight(-10, 0), MP_ExpTable[32767]);
    EXPECT_NEAR(weight(10, -10), 0.3679f, 1e-4f);
    // Symmetric, and exactly the square -10..10.
    for (int ky = -10; ky <= 10; ++ky)
        for (int kx = -10; kx <= 10; ++kx)
            ASSERT_EQ(weight(ky, kx), weight(-ky, -kx)) << ky << "," << kx;
    EXPECT_EQ(weight(0, 11), -1.0f);
    EXPECT_EQ(weight(11, 0), -1.0f);
}

TEST(RowWorkers, ZeroRadiusGivesOneAtTheCentre)
{
    fillAll(-1.0f);
    EXPECT_TRUE(std::isinf(MP_RadialWeightScale(0)));
    MP_MT_CalcRadialKernelWeights(0, 0);
    EXPECT_EQ(weight(0, 0), 1.0f);
    EXPECT_EQ(weight(0, 1), -1.0f);
    // Reaching past a zero radius: clamped indices, no NaN.
    MP_MT_CalcRadialKernelWeights(0, 2);
    EXPECT_EQ(weight(0, 0), 1.0f);
    EXPECT_EQ(weight(2, 1), MP_ExpTable[65535]);
}

TEST(RowWorkers, WalkPastTheRadiusReadsThisFill)
{
    // Whatever ran before, the weights out to the reach belong to this radius.
    for (float before : {0.0f, 5.0f}) {
        // Prefills of 0 and 5 show that the result does not depend on what the table held before.
        fillAll(before);
        MP_MT_CalcRadialKernelWeights(4, 5);
        const float s = MP_RadialWeightScale(4);
        // Rebuilds the expected index as d² times the scale, truncated and capped at 65535; for
        // example, (5, 5) gives d² = 50.
        const auto at = [s](int d2) { return MP_ExpTable[std::min(static_cast<int>(static_cast<float>(d2) * s), 65535)]; };
        EXPECT_EQ(weight(0, 5), at(25));
        EXPECT_EQ(weight(5, 5), at(50));
        EXPECT_EQ(weight(-5, -4), at(41));
        EXPECT_EQ(weight(-3, 2), at(13));
        EXPECT_EQ(weight(0, 6), before);
    }
}

TEST(RowWorkers, WeightTaskFillsItsInclusiveRowsAndStaysInTheTable)
{
    fillAll(-1.0f);
    // Radius 3 with its own scale. Since y0 and y1 are both 2 and rows are inclusive, only row 2
    // is written.
    MP_RowWorkerJob job{3, MP_RadialWeightScale(3), 0, nullptr, nullptr};
    TaskFuncParams tp{};
    tp.job = &job;
    tp.y0 = tp.y1 = 2;
    MP_TaskRadialKernelWeights(tp);
    for (int ky = -3; ky <= 3; ++ky)
        EXPECT_EQ(weight(ky, 0) != -1.0f, ky == 2) << ky;
    // A radius and rows beyond the table are kept inside it.
    job = MP_RowWorkerJob{900, std::nanf(""), 0, nullptr, nullptr};
    tp.y0 = 499;
    tp.y1 = 700;
    MP_TaskRadialKernelWeights(tp);
    EXPECT_EQ(weight(500, -500), 1.0f);  // NaN index reads entry 0
    EXPECT_EQ(weight(499, 500), 1.0f);
}

TEST(RowWorkers, LuminancePlaneInFixedPoint)
{
    MP_SettingsResetToProgramStart();
    MP_Params p{};
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    const int w = 64, h = 48;
    std::vector<std::uint16_t> src(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0; i < src.size(); ++i)
        src[i] = static_cast<std::uint16_t>(i * 7919 % 65536);
    src[0] = src[1] = src[2] = 65535;
    // Prefilled with 1 so that an unwritten output fails the per-pixel check.
    std::vector<std::uint16_t> grey(static_cast<std::size_t>(w) * h, 1);
    ASSERT_EQ(MP_MT_CalcLuminancePlane(w, h, src.data(), grey.data(), &p), MP_SUCCESS);
    EXPECT_EQ(grey[0], 65527);  // (4,898 + 9,617 + 1,867) x 65,535 >> 14
    for (std::size_t i = 0; i < grey.size(); ++i) {
        // The expected value applies 4898, 9617 and 1867 out of 16384 to red, green and blue, then
        // shifts right by 14.
        const std::uint32_t want = (1867u * src[3 * i + 2] + 9617u * src[3 * i + 1] + 4898u * src[3 * i]) >> 14;
        ASSERT_EQ(grey[i], want) << i;
    }
    // Weights that sum above 1 cannot wrap the 16-bit result.
    p.lumr = p.lumg = p.lumb = 1.0f;
    ASSERT_EQ(MP_MT_CalcLuminancePlane(w, h, src.data(), grey.data(), &p), MP_SUCCESS);
    EXPECT_EQ(grey[0], 65535);
    EXPECT_EQ(MP_MT_CalcLuminancePlane(w, h, nullptr, grey.data(), &p), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_CalcLuminancePlane(0, h, src.data(), grey.data(), &p), MP_BADSIZE);
}

TEST(RowWorkers, TexelFetchesClampAndWrap)
{
    const int w = 5, h = 4;
    std::vector<std::uint8_t> p8(w * h * 3);
    std::vector<std::uint16_t> p16(w * h * 3);
    // Red carries the pixel index, so each fetch shows which pixel it read. The 8-bit fetch
    // returns values shifted left by 8, and the 16-bit one returns them unchanged.
    for (int i = 0; i < w * h; ++i) {
        p8[3 * i] = static_cast<std::uint8_t>(i);
        p8[3 * i + 1] = 100;
        p8[3 * i + 2] = 255;
        p16[3 * i] = static_cast<std::uint16_t>(1000 + i);
        p16[3 * i + 1] = 65535;
        p16[3 * i + 2] = 0;
    }
    struct Clip {
        float x, y;
        int pixel;
    };
    // Coordinates truncate, so (2.9, 1.2) is column 2, row 1. Huge and NaN coordinates clamp to
    // the edges.
    const Clip clips[] = {
        {-0.7f, 3.9f, 3 * w + 0}, {w + 5.0f, 0.0f, w - 1}, {2.9f, 1.2f, w + 2},
        {std::nanf(""), -1e30f, 0}, {1e30f, 1e30f, w * h - 1},
    };
    for (const Clip& c : clips) {
        int r = -1, g = -1, b = -1;
        MP_tex2D8intClip(c.x, c.y, w, h, p8.data(), &r, &g, &b);
        EXPECT_EQ(r, c.pixel << 8) << c.x << "," << c.y;
        EXPECT_EQ(g, 100 << 8);
        EXPECT_EQ(b, 255 << 8);
        MP_tex2D16intClipInt(c.x, c.y, w, h, p16.data(), &r, &g, &b);
        EXPECT_EQ(r, 1000 + c.pixel) << c.x << "," << c.y;
        EXPECT_EQ(g, 65535);
        EXPECT_EQ(b, 0);
    }
    // With wrapping, -1.5 lands on the last column, 2w + 3 on column 3, and y = -1 on the last
    // row. -1e30 has no fixed pixel, so only its range is checked.
    const Clip wraps[] = {
        {-1.5f, 0.0f, w - 1}, {2.0f * w + 3.0f, 0.0f, 3}, {0.0f, -1.0f, (h - 1) * w}, {-1e30f, 0.5f, -1},
    };
    for (const Clip& c : wraps) {
        float rgb[3] = {-1.0f, -1.0f, -1.0f};
        MP_tex2D16intSeemlessXY(c.x, c.y, w, h, p16.data(), rgb);
        if (c.pixel >= 0) {
            EXPECT_EQ(rgb[0], static_cast<float>(1000 + c.pixel) * MP_INV65535) << c.x << "," << c.y;
        }
        EXPECT_GE(rgb[0], 1000 * MP_INV65535);  // always some pixel of the picture
        EXPECT_EQ(rgb[1], 65535.0f * MP_INV65535);
        EXPECT_EQ(rgb[2], 0.0f);
    }
}

} // namespace
