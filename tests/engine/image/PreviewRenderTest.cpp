#include "RenderTestSupport.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_EngineBusy.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_PreviewRender.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace RenderTest;

namespace {

class PreviewRenderTest : public RenderFixture {};

constexpr std::uint32_t kBg = 0xFF123456u;
constexpr std::uint32_t kCanary = 0xDEADBEEFu;

TEST_F(PreviewRenderTest, FitRectangleFollowsTheLetterboxRule)
{
    struct Case {
        int vw, vh, iw, ih;
        float l, t, r, b;     // int rule
        float lf, tf, rf, bf; // float rule
    };
    const Case cases[] = {
        // Fills the width: top 50, bottom 250 of 300.
        {400, 300, 1000, 500, 0.0f, 50.0f / 300, 1.0f, 250.0f / 300, 0.0f, 50.0f / 300, 1.0f, 250.0f / 300},
        // Fills the height: left 75, right 225.
        {300, 300, 500, 1000, 0.25f, 0.0f, 0.75f, 1.0f, 0.25f, 0.0f, 0.75f, 1.0f},
        // Truncation: fitted height 33 in int, 33.33 in float.
        {100, 100, 3, 1, 0.0f, 0.33f, 1.0f, 0.66f, 0.0f, (100.0f - 100.0f / 3.0f) * 0.5f / 100.0f, 1.0f,
         ((100.0f - 100.0f / 3.0f) * 0.5f + 100.0f / 3.0f) / 100.0f},
        // Same aspect: the whole view.
        {64, 48, 640, 480, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        float l = -9, t = -9, r = -9, b = -9;
        ASSERT_EQ(MP_UI_CalcFitRect(c.vw, c.vh, c.iw, c.ih, &l, &t, &r, &b), 1);
        EXPECT_FLOAT_EQ(l, c.l) << c.vw << "x" << c.vh << " of " << c.iw << "x" << c.ih;
        EXPECT_FLOAT_EQ(t, c.t);
        EXPECT_FLOAT_EQ(r, c.r);
        EXPECT_FLOAT_EQ(b, c.b);
        ASSERT_EQ(MP_UI_CalcFitRectF(c.vw, c.vh, c.iw, c.ih, &l, &t, &r, &b), 1);
        EXPECT_FLOAT_EQ(l, c.lf);
        EXPECT_FLOAT_EQ(t, c.tf);
        EXPECT_FLOAT_EQ(r, c.rf);
        EXPECT_FLOAT_EQ(b, c.bf);
    }
    // Null pointers are skipped; a picture without pixels is refused instead of dividing by zero.
    EXPECT_EQ(MP_UI_CalcFitRect(300, 300, 500, 1000, nullptr, nullptr, nullptr, nullptr), 1);
    float l = -9;
    EXPECT_EQ(MP_UI_CalcFitRect(300, 300, 0, 1000, &l, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(MP_UI_CalcFitRectF(300, 300, 500, 0, &l, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(l, -9);
}

// Columns of row y that show the colour (not the grey surround) of a saturated red picture.
std::vector<int> colouredColumns(const std::vector<std::uint32_t>& view, int vw, int y)
{
    std::vector<int> cols;
    for (int x = 0; x < vw; ++x)
        if (view[static_cast<std::size_t>(y) * vw + x] == 0xFFFF0000u)
            cols.push_back(x);
    return cols;
}

TEST_F(PreviewRenderTest, CropBoundsAroundTheMiddleOfA401PixelRectangle)
{
    const int vw = 401, vh = 100;
    const auto img = uniformRGB16(vw, vh, 65535, 0, 0);
    std::vector<std::uint32_t> view(static_cast<std::size_t>(vw) * vh);
    float l = 0, r = 0;
    // Crop left 0.5: cl = 200 - 1 = 199, first coloured column 200.
    ASSERT_EQ(MP_UI_CalcCropPreview(vw, vh, view.data(), vw, vh, img.data(), 0.5f, 0.0f, 1.0f, 1.0f, nullptr, nullptr,
                                    &r, nullptr),
              1);
    auto cols = colouredColumns(view, vw, 50);
    ASSERT_FALSE(cols.empty());
    EXPECT_EQ(cols.front(), 200);
    EXPECT_EQ(cols.back(), 399);  // cr = 400 itself is outside
    EXPECT_FLOAT_EQ(r, 1.0f);
    // The surround is the dimmed grey (((255 + 0 + 0) >> 2) + 32) >> 1 = 47.
    EXPECT_EQ(view[50 * vw + 199], grey(47));
    // Crop right 0.5: cr = 201, last coloured column 200.
    ASSERT_EQ(MP_UI_CalcCropPreview(vw, vh, view.data(), vw, vh, img.data(), 0.0f, 0.0f, 0.5f, 1.0f, &l, nullptr,
                                    nullptr, nullptr),
              1);
    cols = colouredColumns(view, vw, 50);
    ASSERT_FALSE(cols.empty());
    EXPECT_EQ(cols.front(), 1);
    EXPECT_EQ(cols.back(), 200);
    // Rows: top 0 gives ct = 0 and bottom 1 gives cb = 99, so rows 0 and 99 stay grey.
    EXPECT_TRUE(colouredColumns(view, vw, 0).empty());
    EXPECT_TRUE(colouredColumns(view, vw, 99).empty());
    EXPECT_FALSE(colouredColumns(view, vw, 98).empty());
}

TEST_F(PreviewRenderTest, CropPreviewMeasuresOnlyWhenLeftTopAndRightAreAsked)
{
    const int vw = 64, vh = 48;
    const auto img = uniformRGB16(32, 32, 65535, 0, 0);
    std::vector<std::uint32_t> view(static_cast<std::size_t>(vw) * vh, kCanary);
    float l, t, r, b;
    ASSERT_EQ(MP_UI_CalcCropPreview(vw, vh, view.data(), 32, 32, img.data(), 0, 0, 1, 1, &l, &t, &r, &b), 1);
    EXPECT_FLOAT_EQ(l, 8.0f / 64);
    EXPECT_FLOAT_EQ(r, 56.0f / 64);
    EXPECT_FLOAT_EQ(t, 0.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    for (std::uint32_t p : view)
        ASSERT_EQ(p, kCanary);
    // Drawing fills the whole view with the background first.
    ASSERT_EQ(MP_UI_CalcCropPreview(vw, vh, view.data(), 32, 32, img.data(), 0, 0, 1, 1, nullptr, &t, &r, &b), 1);
    EXPECT_EQ(view[0], kBg);
    EXPECT_EQ(view[7], kBg);
    EXPECT_EQ(view[56], kBg);
    EXPECT_NE(view[8 + 20 * vw], kBg);
}

TEST_F(PreviewRenderTest, CropPreviewFailuresReportMinusOne)
{
    const auto img = uniformRGB16(8, 8, 1, 2, 3);
    std::vector<std::uint32_t> view(64 * 48, kCanary);
    float l = 0, t = 0, r = 0;
    EXPECT_EQ(MP_UI_CalcCropPreview(64, 48, view.data(), 8, 8, nullptr, 0, 0, 1, 1, &l, &t, &r, nullptr), 0);
    EXPECT_EQ(l, -1.0f);
    EXPECT_EQ(t, -1.0f);
    EXPECT_EQ(r, -1.0f);
    EXPECT_EQ(MP_UI_CalcCropPreview(64, 48, nullptr, 8, 8, img.data(), 0, 0, 1, 1, nullptr, nullptr, &r, nullptr), 0);
    // Drawing is refused while an operator runs; the view is left alone.
    MP_UI_SetCalculating(1);
    EXPECT_EQ(MP_UI_CalcCropPreview(64, 48, view.data(), 8, 8, img.data(), 0, 0, 1, 1, nullptr, nullptr, &r, nullptr), 0);
    MP_UI_SetCalculating(0);
    ASSERT_TRUE(MP_TryEnterEngine());
    EXPECT_EQ(MP_UI_CalcCropPreview(64, 48, view.data(), 8, 8, img.data(), 0, 0, 1, 1, nullptr, nullptr, &r, nullptr), 0);
    EXPECT_EQ(MP_UI_CalcCompareView(64, 48, view.data(), 8, 8, img.data(), img.data(), 0, 0, 0.5f, 0, 0.5f, 1, 0, 0,
                                    0, 0, 1),
              0);
    // Measuring alone takes no shared state and still answers.
    EXPECT_EQ(MP_UI_CalcCropPreview(64, 48, view.data(), 8, 8, img.data(), 0, 0, 1, 1, &l, &t, &r, nullptr), 1);
    MP_LeaveEngine();
    for (std::uint32_t p : view)
        ASSERT_EQ(p, kCanary);
}

struct CompareScene {
    static constexpr int vw = 401, vh = 40;
    std::vector<std::uint16_t> a = uniformRGB16(vw, vh, 0x1000, 0x1000, 0x1000);  // grey 0x10
    std::vector<std::uint16_t> b = uniformRGB16(vw, vh, 0x2000, 0x2000, 0x2000);  // grey 0x20
    std::vector<std::uint32_t> view = std::vector<std::uint32_t>(static_cast<std::size_t>(vw) * vh, kCanary);

    int draw(float x0, float y0, float x1, float y1, int swap = 0)
    {
        return MP_UI_CalcCompareView(vw, vh, view.data(), vw, vh, a.data(), b.data(), 0, 0, x0, y0, x1, y1, swap, 0, 0,
                                     0, 1);
    }
    std::uint32_t at(int x, int y) const { return view[static_cast<std::size_t>(y) * vw + x]; }
    // First column of row y that shows the second picture, vw when none.
    int firstRight(int y) const
    {
        for (int x = 0; x < vw; ++x)
            if (at(x, y) == grey(0x20))
                return x;
        return vw;
    }
};

TEST_F(PreviewRenderTest, CompareViewSplitColumns)
{
    CompareScene s;
    // Vertical line at x 0.5: split 200; columns 0..199 left, 200..400 right.
    ASSERT_EQ(s.draw(0.5f, 0.0f, 0.5f, 1.0f), 1);
    for (int y : {0, 17, 39}) {
        EXPECT_EQ(s.firstRight(y), 200) << y;
        EXPECT_EQ(s.at(199, y), grey(0x10));
        EXPECT_EQ(s.at(400, y), grey(0x20));
    }
    // Swap exchanges the pictures.
    ASSERT_EQ(s.draw(0.5f, 0.0f, 0.5f, 1.0f, 1), 1);
    EXPECT_EQ(s.at(0, 5), grey(0x20));
    EXPECT_EQ(s.at(400, 5), grey(0x10));
    // Horizontal line at y 0.5 (Yt = 19): the upper rows are left but their last column, the
    // lower rows right.
    ASSERT_EQ(s.draw(0.0f, 0.5f, 1.0f, 0.5f), 1);
    EXPECT_EQ(s.firstRight(18), 400);
    EXPECT_EQ(s.firstRight(0), 400);
    EXPECT_EQ(s.firstRight(19), 0);
    EXPECT_EQ(s.firstRight(39), 0);
    // A split left of the rectangle gives the row to the right picture; one beyond its right end
    // still gives the right picture the last column.
    ASSERT_EQ(s.draw(-0.5f, 0.0f, -0.5f, 1.0f), 1);
    EXPECT_EQ(s.firstRight(10), 0);
    ASSERT_EQ(s.draw(1.5f, 0.0f, 1.5f, 1.0f), 1);
    EXPECT_EQ(s.firstRight(10), 400);
    // Points given bottom first are ordered; a slanted line moves right row by row and continues
    // past its points.
    ASSERT_EQ(s.draw(0.75f, 1.0f, 0.25f, 0.0f), 1);
    EXPECT_EQ(s.firstRight(0), 100);
    EXPECT_LT(s.firstRight(10), s.firstRight(30));
    // Points far outside the rectangle, or not numbers, still draw a whole picture.
    ASSERT_EQ(s.draw(-1.0e10f, -1.0e10f, 1.0e10f, 1.0e10f), 1);
    ASSERT_EQ(s.draw(NAN, 0.0f, 0.3f, NAN), 1);
    for (std::uint32_t p : s.view)
        ASSERT_TRUE(p == grey(0x10) || p == grey(0x20));
}

TEST_F(PreviewRenderTest, CompareViewHatchAndLabelDifferAtTheLowerBound)
{
    // A flat picture at luminance L = trunc(0.5 x 65535) = 32767.
    const int vw = 64, vh = 48;
    const auto img = uniformRGB16(vw, vh, 32767, 32767, 32767);
    std::vector<std::uint32_t> view(static_cast<std::size_t>(vw) * vh);
    auto draw = [&](int mode, float lo, float hi, int colour) {
        return MP_UI_CalcCompareView(vw, vh, view.data(), vw, vh, img.data(), img.data(), 0, 0, 0.5f, 0.0f, 0.5f,
                                     1.0f, 0, lo, hi, mode, colour);
    };
    struct Case {
        int mode;
        float lo, hi;
        bool marked;
    };
    const Case cases[] = {
        {0, 0.5f, 0.5f, false},
        {2, 0.5f, 0.8f, true},   // lower bound included
        {2, 0.2f, 0.49f, false},
        {3, 0.5f, 0.8f, true},   // L <= lo, included
        {3, 0.2f, 0.5f, true},   // L >= hi
        {3, 0.4f, 0.6f, false},
        {1, 0.52f, 0.9f, true},  // within 1/22 of lo
        {1, 0.1f, 0.6f, false},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(draw(c.mode, c.lo, c.hi, 1), 1);
        // Hatch positions: x mod 4 = y mod 4, or (x + y) mod 4 = 2.
        EXPECT_EQ(view[5 * vw + 5], c.marked ? grey(0x80) : grey(0x7F)) << c.mode << " " << c.lo << " " << c.hi;
        EXPECT_EQ(view[5 * vw + 1], c.marked ? grey(0x80) : grey(0x7F));  // (1 + 5) mod 4 = 2
        EXPECT_EQ(view[5 * vw + 6], grey(0x7F));                            // not a hatch position
    }

    // The label excludes the lower bound: mode 2 with trunc(lo x 255) = i leaves column i unmarked.
    const int lw = 255, lh = 6;  // column i shows grey c = i
    std::vector<std::uint32_t> label(static_cast<std::size_t>(lw) * lh);
    auto labelColumnMarked = [&](int i) {
        // Column i (no tick) is f = c everywhere unless marked, where hatch rows differ.
        for (int j = 0; j < lh; ++j)
            if (label[static_cast<std::size_t>(j) * lw + i] != grey(i))
                return true;
        return false;
    };
    ASSERT_EQ(MP_UI_DrawLuminanceLabel(lw, lh, label.data(), 100.5f / 255, 150.5f / 255, 2, 0), 1);
    EXPECT_FALSE(labelColumnMarked(100));
    EXPECT_TRUE(labelColumnMarked(101));
    EXPECT_TRUE(labelColumnMarked(150));
    EXPECT_FALSE(labelColumnMarked(151));
    // Mode 3 with lo 0.2 and hi 0.8: 0..50 and 204.. are marked.
    ASSERT_EQ(MP_UI_DrawLuminanceLabel(lw, lh, label.data(), 0.2f, 0.8f, 3, 0), 1);
    EXPECT_TRUE(labelColumnMarked(50));
    EXPECT_FALSE(labelColumnMarked(51));
    EXPECT_FALSE(labelColumnMarked(203));
    EXPECT_TRUE(labelColumnMarked(204));
    EXPECT_TRUE(labelColumnMarked(254));
}

TEST_F(PreviewRenderTest, LuminanceLabelRampTicksAndHatch)
{
    const int lw = 255, lh = 6;
    std::vector<std::uint32_t> label(static_cast<std::size_t>(lw) * lh);
    auto at = [&](int i, int j) { return label[static_cast<std::size_t>(j) * lw + i]; };
    // Mode 0: flat ramp (c >> 2) + 63; tick column 23 (= trunc(255 / 11)) is (303 - 23) >> 1 = 140
    // except on the hatch rows, which keep the ramp.
    ASSERT_EQ(MP_UI_DrawLuminanceLabel(lw, lh, label.data(), 0.0f, 0.0f, 0, 0), 1);
    EXPECT_EQ(at(0, 0), grey(63));
    EXPECT_EQ(at(254, 3), grey((254 >> 2) + 63));
    EXPECT_EQ(at(22, 1), grey((22 >> 2) + 63));
    // Column 23: hatch rows are those with (phase + j) mod 6 = 23 mod 6 = 5 or 5 - (24 mod 6) = 5.
    EXPECT_EQ(at(23, 5), grey((23 >> 2) + 63));
    EXPECT_EQ(at(23, 0), grey(140));
    // Column 0 and the last column never get ticks.
    EXPECT_EQ(at(0, 3), grey(63));
    // A marked column: each channel (176 f + 80 (255 - c)) >> 8 on its hatch rows.
    ASSERT_EQ(MP_UI_DrawLuminanceLabel(lw, lh, label.data(), 0.0f, 0.2f, 2, 0), 1);
    EXPECT_EQ(at(50, 2), grey((176 * 50 + 80 * 205) >> 8));  // 50 mod 6 = 2
    EXPECT_EQ(at(50, 1), grey(50));
    // The phase moves the hatch by one row.
    ASSERT_EQ(MP_UI_DrawLuminanceLabel(lw, lh, label.data(), 0.0f, 0.2f, 2, 1), 1);
    EXPECT_EQ(at(50, 1), grey((176 * 50 + 80 * 205) >> 8));
    ASSERT_EQ(MP_UI_DrawLuminanceLabel(lw, lh, label.data(), 0.0f, 0.2f, 2, -1), 1);
    EXPECT_EQ(at(50, 3), grey((176 * 50 + 80 * 205) >> 8));
    EXPECT_EQ(MP_UI_DrawLuminanceLabel(0, lh, label.data(), 0.0f, 0.2f, 2, 0), 0);
    EXPECT_EQ(MP_UI_DrawLuminanceLabel(lw, lh, nullptr, 0.0f, 0.2f, 2, 0), 0);
}

TEST_F(PreviewRenderTest, CompareViewGammaUsesTheEngineGamma)
{
    MP_UI_SetGamma(2.0f);
    const int vw = 64, vh = 48;
    // 32768: (32768 / 65535)^2 x 65535 = 16384.25, so 16384 >> 8 = 64; grey 0x80 without gamma.
    const auto img = uniformRGB16(vw, vh, 32768, 32768, 32768);
    std::vector<std::uint32_t> view(static_cast<std::size_t>(vw) * vh);
    ASSERT_EQ(MP_UI_CalcCompareView(vw, vh, view.data(), vw, vh, img.data(), img.data(), 1, 0, 0.5f, 0, 0.5f, 1, 0, 0,
                                    0, 0, 1),
              1);
    EXPECT_EQ(view[10 * vw + 5], grey(64));
    EXPECT_EQ(view[10 * vw + 50], grey(0x80));
    // Swap moves the gamma flag with its picture.
    ASSERT_EQ(MP_UI_CalcCompareView(vw, vh, view.data(), vw, vh, img.data(), img.data(), 1, 0, 0.5f, 0, 0.5f, 1, 1, 0,
                                    0, 0, 1),
              1);
    EXPECT_EQ(view[10 * vw + 5], grey(0x80));
    EXPECT_EQ(view[10 * vw + 50], grey(64));
}

TEST_F(PreviewRenderTest, CompareViewGreyAndBackground)
{
    const int vw = 64, vh = 48;
    const auto img = uniformRGB16(32, 32, 0x3000, 0x6000, 0x0000);
    std::vector<std::uint32_t> view(static_cast<std::size_t>(vw) * vh, kCanary);
    ASSERT_EQ(MP_UI_CalcCompareView(vw, vh, view.data(), 32, 32, img.data(), img.data(), 0, 0, 0.5f, 0, 0.5f, 1, 0, 0,
                                    0, 0, 0),
              1);
    EXPECT_EQ(view[10 * vw + 20], grey((0x30 + 0x60) / 3));
    EXPECT_EQ(view[10 * vw + 7], kBg);
    EXPECT_EQ(view[10 * vw + 56], kBg);
    EXPECT_EQ(MP_UI_CalcCompareView(vw, vh, view.data(), 32, 32, img.data(), nullptr, 0, 0, 0.5f, 0, 0.5f, 1, 0, 0, 0,
                                    0, 0),
              0);
}

TEST_F(PreviewRenderTest, GeometryPreviewLiftsTheSetAreaTowardGrey)
{
    const int vw = 64, vh = 48;
    const auto img = uniformRGB16(vw, vh, 65535, 65535, 65535);
    std::vector<std::uint32_t> view(static_cast<std::size_t>(vw) * vh, kCanary);
    // Without a row: the picture's high bytes.
    ASSERT_EQ(MP_UI_CalcGeometryPreview(vw, vh, view.data(), vw, vh, img.data(), nullptr, 0, 1.0f), 1);
    EXPECT_EQ(view[20 * vw + 30], grey(255));
    // A row without sets: half bright, ((256 - v) x c) >> 17.
    std::vector<float> row(256, 0.0f);
    ASSERT_EQ(MP_UI_CalcGeometryPreview(vw, vh, view.data(), vw, vh, img.data(), row.data(), 256, 0.5f), 1);
    EXPECT_EQ(view[20 * vw + 30], grey((128 * 65535) >> 17));
    // One additive set around the centre with area opacity 0.5 there: the centre is lifted to
    // (128 x 65535 + 128 x 32767) >> 17 = 95, the far corner stays at 63.
    const float set[8] = {1.0f, 0.25f, 0.25f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    std::memcpy(row.data(), set, sizeof(set));
    ASSERT_EQ(MP_UI_CalcGeometryPreview(vw, vh, view.data(), vw, vh, img.data(), row.data(), 8, 0.5f), 1);
    EXPECT_EQ(view[24 * vw + 32], grey(95));
    EXPECT_EQ(view[0], grey(63));
    // A count beyond one row reads only that row.
    ASSERT_EQ(MP_UI_CalcGeometryPreview(vw, vh, view.data(), vw, vh, img.data(), row.data(), 100000, 0.5f), 1);
    EXPECT_EQ(view[24 * vw + 32], grey(95));
    // Refused while a calculation runs.
    std::fill(view.begin(), view.end(), kCanary);
    MP_UI_SetCalculating(1);
    EXPECT_EQ(MP_UI_CalcGeometryPreview(vw, vh, view.data(), vw, vh, img.data(), row.data(), 8, 0.5f), 0);
    MP_UI_SetCalculating(0);
    for (std::uint32_t p : view)
        ASSERT_EQ(p, kCanary);
}

TEST_F(PreviewRenderTest, PictureSlotPreviewByKind)
{
    const int slot = 1279, vw = 64, vh = 48, sw = 16, sh = 16;  // rectangle 8..55
    struct Case {
        int kind, bpp;
        std::uint16_t r, g, b;
        std::uint32_t expected;  // at view pixel (40, 20); (x mod 16, y mod 16) = (8, 4)
    };
    const Case cases[] = {
        {0, 6, 0x1111, 0x4321, 0x9999, grey(0x43)},
        {1, 6, 0x1234, 0x5678, 0x9ABC, 0xFF12569Au},
        {1, 6, 0xFF00, 0x0000, 0xFFFF, grey(0x4F)},                    // transparency key: checkerboard
        {2, 6, 0x0000, 0x8000, 0xFFFF, 0xFF000000u | (32767 >> 9) << 16 | ((0x8000 + 32767) >> 9) << 8 | ((0xFFFF + 32767) >> 9)},
        {3, 6, 0x4000, 0x2000, 0xFFFF, grey((0x4000 + 0x2000) >> 9)},
        {0, 3, 0x1100, 0x4300, 0x9900, grey(0x43)},
        {1, 3, 0xFF00, 0x0000, 0xFF00, grey(0x4F)},
        {3, 3, 0x4000, 0x2000, 0xFF00, grey((0x4000 + 0x2000) >> 9)},
    };
    for (const Case& c : cases) {
        MP_UI_AllocTexture(slot, sw, sh, c.bpp, c.kind);
        unsigned char* px = MP_GetTextureData(slot);
        ASSERT_NE(px, nullptr);
        for (int i = 0; i < sw * sh; ++i) {
            if (c.bpp == 6) {
                auto* p = reinterpret_cast<std::uint16_t*>(px) + 3 * i;
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
            } else {
                px[3 * i] = static_cast<unsigned char>(c.r >> 8);
                px[3 * i + 1] = static_cast<unsigned char>(c.g >> 8);
                px[3 * i + 2] = static_cast<unsigned char>(c.b >> 8);
            }
        }
        std::vector<std::uint32_t> view(static_cast<std::size_t>(vw) * vh, kCanary);
        ASSERT_EQ(MP_UI_CalcPictureSlotPreview(vw, vh, view.data(), slot), 1);
        EXPECT_EQ(view[20 * vw + 40], c.expected) << "kind " << c.kind << " bpp " << c.bpp;
        EXPECT_EQ(view[0], kBg);
        if (c.kind == 1 && c.g == 0) {
            EXPECT_EQ(view[20 * vw + 36], grey(0x2F));  // (4, 4): both below 8
        }
    }
    MP_UI_FreeTexture(slot);
    std::vector<std::uint32_t> view(static_cast<std::size_t>(vw) * vh, kCanary);
    EXPECT_EQ(MP_UI_CalcPictureSlotPreview(vw, vh, view.data(), slot), 0);
    EXPECT_EQ(MP_UI_CalcPictureSlotPreview(vw, vh, view.data(), 1280), 0);
    EXPECT_EQ(MP_UI_CalcPictureSlotPreview(vw, vh, view.data(), -1), 0);
    for (std::uint32_t p : view)
        ASSERT_EQ(p, kCanary);
}

TEST_F(PreviewRenderTest, PooledPreviewsMatchOneThread)
{
    const int vw = 64, vh = 48, iw = 50, ih = 45;
    const auto a = randomRGB16(iw, ih, 11);
    const auto b = randomRGB16(iw, ih, 12);
    std::vector<float> row(256, 0.0f);
    const float set[8] = {1.0f, 0.3f, 0.2f, 0.5f, 1.0f, 0.8f, 0.4f, 0.6f};
    std::memcpy(row.data(), set, sizeof(set));
    MP_UI_AllocTexture(1000, iw, ih, 6, 0);
    std::memcpy(MP_GetTextureData(1000), a.data(), a.size() * 2);

    auto renderAll = [&]() {
        std::vector<std::uint32_t> out;
        std::vector<std::uint32_t> view(static_cast<std::size_t>(vw) * vh);
        MP_UI_CalcCropPreview(vw, vh, view.data(), iw, ih, a.data(), 0.2f, 0.3f, 0.7f, 0.8f, nullptr, nullptr, nullptr,
                              nullptr);
        out.insert(out.end(), view.begin(), view.end());
        MP_UI_CalcCompareView(vw, vh, view.data(), iw, ih, a.data(), b.data(), 1, 0, 0.3f, 0.1f, 0.6f, 0.9f, 0, 0.3f,
                              0.6f, 2, 1);
        out.insert(out.end(), view.begin(), view.end());
        MP_UI_CalcGeometryPreview(vw, vh, view.data(), iw, ih, a.data(), row.data(), 8, 0.7f);
        out.insert(out.end(), view.begin(), view.end());
        MP_UI_CalcPictureSlotPreview(vw, vh, view.data(), 1000);
        out.insert(out.end(), view.begin(), view.end());
        return out;
    };
    setWorkers(1);
    const auto reference = renderAll();
    for (int n : kWorkerCounts) {
        setWorkers(n);
        EXPECT_EQ(renderAll(), reference) << n << " workers";
    }
    MP_UI_FreeTexture(1000);
}

TEST_F(PreviewRenderTest, SplitPreviewPlacesTheCropAndDrawsTheMarks)
{
    const int vw = 64, vh = 48, rl = 70;
    MP_UI_SetFrameColor(0x204060);
    const int bright = MP_UI_GetFrameColor(2);
    auto mix = [&](std::uint32_t p) {
        std::uint32_t out = 0xFF000000u;
        for (int s = 16; s >= 0; s -= 8)
            out += (((p >> s) & 0xFF) / 2 + ((static_cast<std::uint32_t>(bright) >> s) & 0xFF) / 2) << s;
        return out;
    };
    std::vector<std::uint32_t> view(static_cast<std::size_t>(rl) * vh, kCanary);
    auto at = [&](int x, int y) { return view[static_cast<std::size_t>(y) * rl + x]; };

    ASSERT_EQ(MP_UI_ClearSplitPreview(view.data(), vw, vh, rl), 0);
    EXPECT_EQ(at(5, 5), kBg);
    EXPECT_EQ(at(32, 7), mix(kBg));
    EXPECT_EQ(at(64, 0), kCanary);  // beyond the width, inside the row length

    // Mode 0 with a picture smaller than the view: centred (offsets -16, -16) in translucent black.
    const auto before = uniformRGB16(32, 16, 0x1000, 0x2000, 0x3000);
    const auto after = uniformRGB16(32, 16, 0x4000, 0x5000, 0x6000);
    ASSERT_EQ(MP_UI_CalcSplitPreview(view.data(), vw, vh, rl, 0.5f, 0.5f, 32, 16, before.data(), after.data(), 0, 0), 0);
    EXPECT_EQ(at(5, 5), 0x3F000000u);
    EXPECT_EQ(at(20, 20), 0xFF102030u);
    EXPECT_EQ(at(40, 20), 0xFF405060u);
    EXPECT_EQ(at(16, 16), 0xFF102030u);
    EXPECT_EQ(at(15, 16), 0x3F000000u);
    // Border: halved once on the edges, twice in the corners, alpha made opaque.
    EXPECT_EQ(at(0, 20), 0xFF000000u);
    EXPECT_EQ(at(32, 20), mix(0xFF405060u));
    // Mode 1 with image width < view width / 2: offset (16 - 64) / 4 = -12 on both halves.
    const auto narrowB = uniformRGB16(16, 48, 0x1000, 0x2000, 0x3000);
    const auto narrowA = uniformRGB16(16, 48, 0x4000, 0x5000, 0x6000);
    ASSERT_EQ(MP_UI_CalcSplitPreview(view.data(), vw, vh, rl, 0.5f, 0.5f, 16, 48, narrowB.data(), narrowA.data(), 1, 0), 0);
    EXPECT_EQ(at(11, 20), 0x3F000000u);
    EXPECT_EQ(at(12, 20), 0xFF102030u);
    EXPECT_EQ(at(27, 20), 0xFF102030u);
    EXPECT_EQ(at(28, 20), 0x3F000000u);
    EXPECT_EQ(at(43, 20), 0x3F000000u);
    EXPECT_EQ(at(44, 20), 0xFF405060u);
    // Mode 0 on a large picture: position 0.5 of 200 wide gives offset 100 - 32 = 68.
    const auto big = coordinateRGB16(200, 100);
    ASSERT_EQ(MP_UI_CalcSplitPreview(view.data(), vw, vh, rl, 0.5f, 0.5f, 200, 100, big.data(), big.data(), 0, 0), 0);
    EXPECT_EQ(columnOf(at(10, 10)), 78);
    EXPECT_EQ(rowOf(at(10, 10)), 36);
    // Position 1 clamps to the last full crop.
    ASSERT_EQ(MP_UI_CalcSplitPreview(view.data(), vw, vh, rl, 1.0f, 1.0f, 200, 100, big.data(), big.data(), 0, 0), 0);
    EXPECT_EQ(columnOf(at(10, 10)), 136 + 10);
    // Dashed frame over the outer 3 pixels where (x + y) mod 8 < 4.
    ASSERT_EQ(MP_UI_CalcSplitPreview(view.data(), vw, vh, rl, 0.5f, 0.5f, 200, 100, big.data(), big.data(), 0, 1), 0);
    const std::uint32_t fc = 0xFF000000u | static_cast<std::uint32_t>(MP_UI_GetFrameColor(3));
    EXPECT_EQ(at(1, 1), fc);
    EXPECT_NE(at(2, 2), fc);
    EXPECT_EQ(at(63, 44), fc);  // right strip, (63 + 44) mod 8 = 3
    EXPECT_NE(at(63, 45), fc);  // (63 + 45) mod 8 = 4
    EXPECT_NE(at(10, 10), fc);
    EXPECT_EQ(at(64, 0), kCanary);

    EXPECT_EQ(MP_UI_CalcSplitPreview(nullptr, vw, vh, rl, 0.5f, 0.5f, 32, 16, before.data(), after.data(), 0, 0), -2);
    EXPECT_EQ(MP_UI_ClearSplitPreview(nullptr, vw, vh, rl), -2);
    EXPECT_EQ(MP_UI_CalcSplitPreview(view.data(), vw, vh, rl, 0.5f, 0.5f, 32, 16, nullptr, after.data(), 0, 0), -2);
}

} // namespace
