// The zoom table shapes and the pixel movers of the alignment.
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/operators/hdr/MP_AlignResample.h"
#include "engine/operators/hdr/MP_Alignment.h"
#include "tests/engine/operators/hdr/AlignTestScenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

using namespace AlignTest;
using MP_Align::SColumn;

namespace {

// Restores the start-up table after each test.
class ZoomTableTest : public ::testing::Test {
protected:
    void TearDown() override { MP_FillLinearZoomTable(); }
};

std::array<std::uint16_t, 3> Pixel(const Image &img, int w, int x, int y)
{
    const std::uint16_t *p = &img[(std::size_t(y) * w + x) * 3];
    return {p[0], p[1], p[2]};
}

std::array<std::uint16_t, 3> Sample(float x, float y, int w, int h, const Image &img)
{
    std::array<std::uint16_t, 3> out{};
    MP_SampleRGB16BilinearClamp(x, y, w, h, img.data(), out.data());
    return out;
}

} // namespace

TEST_F(ZoomTableTest, ShapesEndsAndSteepness)
{
    MP_FillLinearZoomTable();
    std::vector<int> linear(ZoomTable, ZoomTable + 256);
    for (int shape = 1; shape <= 6; ++shape) {
        MP_UI_CalcZoomTable(shape);
        EXPECT_EQ(ZoomTable[0], 0) << shape;
        EXPECT_EQ(ZoomTable[255], 16384) << shape;
        EXPECT_TRUE(std::is_sorted(ZoomTable, ZoomTable + 256)) << shape;
        if (shape == 1)
            EXPECT_EQ(std::vector<int>(ZoomTable, ZoomTable + 256), linear);
        if (shape == 2 || shape == 3) {
            EXPECT_GT(ZoomTable[128] - ZoomTable[127], 4 * (linear[128] - linear[127])) << shape;
            EXPECT_LT(ZoomTable[1] - ZoomTable[0], linear[1] - linear[0]) << shape;
        }
    }
    for (const int shape : {0, 7, -3}) {
        MP_UI_CalcZoomTable(shape);
        EXPECT_EQ(std::count(ZoomTable, ZoomTable + 256, 0), 256) << shape;
    }
    // The print names the shape as passed, also one that gives zeros.
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(1);
    testing::internal::CaptureStdout();
    MP_UI_CalcZoomTable(7);
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "MP_UI_CalcZoomTable: 7\r\n");
    MP_UI_SetVerbose(verbose);
}

TEST_F(ZoomTableTest, BilinearSampler)
{
    const int w = 8, h = 6;
    const Image img = Noise(w, h, 9);
    // At pixel positions the weights are entry 0: the pixel itself, whatever the shape.
    for (int shape = 1; shape <= 6; ++shape) {
        MP_UI_CalcZoomTable(shape);
        for (const auto &[x, y] : {std::pair{0, 0}, std::pair{3, 2}, std::pair{7, 5}, std::pair{7, 0}})
            EXPECT_EQ(Sample(float(x), float(y), w, h, img), Pixel(img, w, x, y)) << shape;
    }
    MP_UI_CalcZoomTable(1);
    // Half a pixel before the right edge: the right neighbour is the column itself.
    EXPECT_EQ(Sample(w - 0.5f, 2.0f, w, h, img), Pixel(img, w, w - 1, 2));
    // Midway between two pixels on a row: entry trunc(0.5 x 255) = 127 weighs the right one.
    const auto a = Pixel(img, w, 2, 1), b = Pixel(img, w, 3, 1), m = Sample(2.5f, 1.0f, w, h, img);
    const int wx = ZoomTable[127];
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(m[c], (a[c] * (16384 - wx) + b[c] * wx) >> 14) << c;

    // -0.5 reads entry 129 (the low eight bits of -127): only that entry gives the right column.
    std::fill(ZoomTable, ZoomTable + 256, 0);
    ZoomTable[129] = 16384;
    EXPECT_EQ(Sample(-0.5f, 0.0f, w, h, img), Pixel(img, w, 1, 0));
    // An all-zero table returns the pixel at (x0, y0).
    ZoomTable[129] = 0;
    EXPECT_EQ(Sample(4.7f, 3.2f, w, h, img), Pixel(img, w, 4, 3));
    EXPECT_EQ(Sample(-0.5f, 2.9f, w, h, img), Pixel(img, w, 0, 2));
}

TEST(AlignResample, ShiftRepeatsTheEdges)
{
    const int w = 7, h = 5;
    const Image src = Noise(w, h, 1);
    for (const auto &[dx, dy] : {std::pair{0, 0}, std::pair{2, -1}, std::pair{-3, 2}, std::pair{w, 0},
                                 std::pair{-w - 4, 0}, std::pair{1, 9}}) {
        Image dst(src.size(), 0);
        MP_ShiftImageRows(dx, dy, w, h, 0, h, dst.data(), src.data());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                EXPECT_EQ(Pixel(dst, w, x, y), Pixel(src, w, std::clamp(x + dx, 0, w - 1), std::clamp(y + dy, 0, h - 1)))
                    << dx << "," << dy << " at " << x << "," << y;
    }
}

TEST(AlignResample, IdentityRotationAndZoomKeepThePicture)
{
    const int w = 16, h = 12;
    const Image src = Noise(w, h, 4);
    MP_UI_CalcZoomTable(1);
    const float identity[8] = {0, 0, float(w), 0, 0, float(h), float(w), float(h)};
    for (const int interpolation : {0, 1}) {
        Image dst(src.size(), 0);
        MP_RotateImageRows(interpolation, w, h, 0, h, identity, dst.data(), src.data());
        EXPECT_EQ(dst, src) << interpolation;
        std::fill(dst.begin(), dst.end(), 0);
        MP_ZoomImageRows(interpolation, w, h, 0, h, identity, dst.data(), src.data(), nullptr);
        EXPECT_EQ(dst, src) << interpolation;
    }
    // Zoom 1 about an off-centre point, through the column table.
    std::vector<SColumn> table(w);
    MP_CalcResampleColumnTable(0.0f, 1.0f, w, table.data());
    Image dst(src.size(), 0);
    MP_ZoomImageRows(1, w, h, 0, h, identity, dst.data(), src.data(), table.data());
    EXPECT_EQ(dst, src);
}

TEST(AlignResample, OutsideSourcesKeepTheDestination)
{
    const int w = 10, h = 8;
    const Image src = Noise(w, h, 2);
    // Shifted three columns left and two rows up: the right and bottom borders have no source.
    const float corners[8] = {3, 2, float(w) + 3, 2, 3, float(h) + 2, float(w) + 3, float(h) + 2};
    for (const int interpolation : {0, 1}) {
        Image dst(src.size(), 7);
        MP_RotateImageRows(interpolation, w, h, 0, h, corners, dst.data(), src.data());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool inside = x + 3 < w && y + 2 < h;
                const auto want = inside ? Pixel(src, w, x + 3, y + 2) : std::array<std::uint16_t, 3>{7, 7, 7};
                EXPECT_EQ(Pixel(dst, w, x, y), want) << interpolation << " " << x << "," << y;
            }
        Image zoomed(src.size(), 7);
        MP_ZoomImageRows(interpolation, w, h, 0, h, corners, zoomed.data(), src.data(), nullptr);
        EXPECT_EQ(zoomed, dst) << interpolation;
    }
    // The column table writes only the flag of columns without source.
    std::vector<SColumn> table(w, SColumn{-5, -5, -5, -5});
    MP_CalcResampleColumnTable(-2.5f, 1.0f, w, table.data());
    EXPECT_EQ(table[0].inside, 0);
    EXPECT_EQ(table[0].first, -5);
    EXPECT_EQ(table[1].inside, 0);
    EXPECT_EQ(table[2].inside, 1) << "-0.5 truncates to 0";
    EXPECT_EQ(table[2].first, 0);
    EXPECT_EQ(table[9].second, 7 * 3);
}

TEST(AlignResample, BandedCopyEqualsTheImage)
{
    const int w = 33, h = 17;
    const Image src = Noise(w, h, 6);
    for (const int g : {-1, 3, 64}) {
        Image dst(src.size(), 0);
        MP_MT_CopyRGB16InGroup(4, g, w, h, src.data(), dst.data());
        EXPECT_EQ(dst, src) << g;
    }
}
