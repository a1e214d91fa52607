#include "RenderTestSupport.h"

#include "engine/core/MP_EngineBusy.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_Panorama.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace RenderTest;

namespace {

class PanoramaTest : public RenderFixture {};

constexpr std::uint32_t kCanary = 0xDEADBEEFu;
constexpr float kPi = 3.1415927f;

struct PanoramaScene {
    int pw, ph;
    std::vector<std::uint16_t> pano;
    PanoramaScene(int w, int h) : pw(w), ph(h), pano(coordinateRGB16(w, h)) {}

    std::vector<std::uint32_t> render(float yaw, float pitch, float zoom, int vw, int vh, int rowLength = 0) const
    {
        if (rowLength == 0)
            rowLength = vw;
        std::vector<std::uint32_t> view(static_cast<std::size_t>(rowLength) * vh, kCanary);
        MP_UI_CalcPanoramaView(yaw, pitch, zoom, vw, vh, rowLength, pw, ph, pano.data(), view.data());
        return view;
    }
};

// The 4096 x 2048 picture is built once for the tests that need the full size.
const PanoramaScene& largeScene()
{
    static const PanoramaScene scene(4096, 2048);
    return scene;
}

// Distance of column c from the longitude seam.
int seamDistance(int c, int width) { return std::min(c, width - c); }

TEST_F(PanoramaTest, CentreOfTheViewLooksAtAQuarterOfTheWidthOnTheHorizon)
{
    const PanoramaScene& s = largeScene();
    const int vw = 1536, vh = 768;
    const auto view = s.render(0.0f, 0.0f, 1.0f, vw, vh);
    const std::uint32_t centre = view[static_cast<std::size_t>(vh / 2) * vw + vw / 2];
    EXPECT_NEAR(columnOf(centre), 1024, 1);
    EXPECT_NEAR(rowOf(centre), 1024, 1);
    // The left of the view shows smaller columns, its top smaller rows.
    EXPECT_LT(columnOf(view[static_cast<std::size_t>(vh / 2) * vw + 100]), columnOf(centre));
    EXPECT_LT(rowOf(view[static_cast<std::size_t>(100) * vw + vw / 2]), rowOf(centre));
    // Every pixel was written, opaque.
    for (std::uint32_t p : view)
        ASSERT_EQ(p >> 24, 0xFFu);
}

TEST_F(PanoramaTest, TheSeamIsRenderedExactlyWithoutSmear)
{
    const PanoramaScene& s = largeScene();
    const int vw = 1536, vh = 768;
    const auto view = s.render(kPi / 2, 0.0f, 1.0f, vw, vh);
    const std::size_t row = static_cast<std::size_t>(vh / 2) * vw;
    EXPECT_LE(seamDistance(columnOf(view[row + vw / 2]), 4096), 2);
    // Columns on both sides of the seam come from both ends of the panorama, never from between.
    bool sawLeftEnd = false, sawRightEnd = false;
    for (int x = vw / 2 - 64; x < vw / 2 + 64; ++x) {
        const int c = columnOf(view[row + x]);
        ASSERT_LE(seamDistance(c, 4096), 120) << "column " << x << " reads " << c;
        sawLeftEnd |= c < 2048;
        sawRightEnd |= c >= 2048;
    }
    EXPECT_TRUE(sawLeftEnd);
    EXPECT_TRUE(sawRightEnd);
}

TEST_F(PanoramaTest, LookingStraightDownReachesTheBottomRow)
{
    const PanoramaScene s(512, 256);
    const int vw = 192, vh = 96;
    const auto view = s.render(0.0f, kPi / 2, 1.0f, vw, vh);
    // pv = panorama height at the centre, wrapped: the last or the first row.
    const int r = rowOf(view[static_cast<std::size_t>(vh / 2) * vw + vw / 2]);
    EXPECT_TRUE(r >= 250 || r <= 2) << r;
}

TEST_F(PanoramaTest, PooledBandsMatchOneBand)
{
    // With 5 workers on 768 rows the band ends 153, 307, ... round down to 128, 288, ...; any end
    // that is not a multiple of the block size would change the interpolation grid.
    const PanoramaScene s(1024, 512);
    for (const float yaw : {0.3f, 2.0f}) {
        setWorkers(1);
        const auto ref = s.render(yaw, 0.4f, 1.3f, 384, 256);
        for (int n : kWorkerCounts) {
            setWorkers(n);
            EXPECT_EQ(s.render(yaw, 0.4f, 1.3f, 384, 256), ref) << n << " workers, yaw " << yaw;
        }
    }
}

TEST_F(PanoramaTest, ViewsOfOddSizesStayInsideTheirRows)
{
    const PanoramaScene s(512, 256);
    // 1599 uses 16-pixel blocks, 1600 32-pixel ones; the last block of 1599 is cut at the width.
    for (int vw : {1599, 1600}) {
        const auto view = s.render(1.0f, -0.3f, 2.0f, vw, 64, 1608);
        for (int y = 0; y < 64; ++y) {
            ASSERT_NE(view[static_cast<std::size_t>(y) * 1608 + vw - 1], kCanary) << vw;
            for (int x = vw; x < 1608; ++x)
                ASSERT_EQ(view[static_cast<std::size_t>(y) * 1608 + x], kCanary) << vw << " " << x;
        }
    }
    // Rows past the last multiple of 32 are not drawn.
    const auto view = s.render(1.0f, 0.0f, 1.0f, 64, 40);
    EXPECT_NE(view[31 * 64], kCanary);
    EXPECT_EQ(view[32 * 64], kCanary);
}

TEST_F(PanoramaTest, NothingIsDrawnForBadInputOrWhileBusy)
{
    const PanoramaScene s(64, 32);
    std::vector<std::uint32_t> view(64 * 32, kCanary);
    MP_UI_CalcPanoramaView(0, 0, 1, 64, 32, 64, 64, 32, nullptr, view.data());
    MP_UI_CalcPanoramaView(0, 0, 1, 0, 32, 64, 64, 32, s.pano.data(), view.data());
    MP_UI_CalcPanoramaView(0, 0, 1, 64, 32, 64, 0, 32, s.pano.data(), view.data());
    MP_UI_SetCalculating(1);
    MP_UI_CalcPanoramaView(0, 0, 1, 64, 32, 64, 64, 32, s.pano.data(), view.data());
    MP_UI_SetCalculating(0);
    // Nor while an operator run holds the engine.
    ASSERT_TRUE(MP_TryEnterEngine());
    MP_UI_CalcPanoramaView(0, 0, 1, 64, 32, 64, 64, 32, s.pano.data(), view.data());
    MP_LeaveEngine();
    for (std::uint32_t p : view)
        ASSERT_EQ(p, kCanary);
}

// Sixteen-bit channel of pixel (x, y).
std::uint16_t channel(const std::vector<std::uint16_t>& img, int w, int x, int y, int c)
{
    return img[(static_cast<std::size_t>(y) * w + x) * 3 + static_cast<std::size_t>(c)];
}

std::vector<std::uint16_t> rampRGB16(int w, int h)
{
    std::vector<std::uint16_t> v(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint16_t* p = &v[(static_cast<std::size_t>(y) * w + x) * 3];
            p[0] = static_cast<std::uint16_t>(1000 + x * 900);
            p[1] = static_cast<std::uint16_t>(1000 + y * 900);
            p[2] = 30000;
        }
    return v;
}

TEST_F(PanoramaTest, PolarRemapIdentityAndQuarterTurn)
{
    const int w = 64, h = 48;
    const auto src = rampRGB16(w, h);
    std::vector<std::uint16_t> dst(src.size());
    // Angle 0.5, spiral 0.5, zoom 0: the picture scaled by 0.9995 toward the centre.
    ASSERT_EQ(MP_MT_CalcPolarDistortion(w, h, src.data(), dst.data(), 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0), 0);
    EXPECT_EQ(channel(dst, w, 32, 24, 0), channel(src, w, 32, 24, 0));
    for (int x : {5, 20, 50})
        EXPECT_NEAR(channel(dst, w, x, 24, 0), channel(src, w, x, 24, 0), 40) << x;
    // Angle 0.75: a quarter turn; the pixel right of the centre comes from below it.
    ASSERT_EQ(MP_MT_CalcPolarDistortion(w, h, src.data(), dst.data(), 0.75f, 0.5f, 0.0f, 0.5f, 0.5f, 0), 0);
    EXPECT_NEAR(channel(dst, w, 42, 24, 0), channel(src, w, 32, 34, 0), 40);
    EXPECT_NEAR(channel(dst, w, 42, 24, 1), channel(src, w, 32, 34, 1), 900);
    // The corners of the turned non-square picture fall outside it: black without wrap, tiled with.
    EXPECT_EQ(channel(dst, w, 0, 0, 2), 0);
    ASSERT_EQ(MP_MT_CalcPolarDistortion(w, h, src.data(), dst.data(), 0.75f, 0.5f, 0.0f, 0.5f, 0.5f, 1), 0);
    EXPECT_EQ(channel(dst, w, 0, 0, 2), 30000);
    // A spiral twists the picture: results differ from the plain turn away from the centre.
    std::vector<std::uint16_t> twisted(src.size());
    ASSERT_EQ(MP_MT_CalcPolarDistortion(w, h, src.data(), twisted.data(), 0.75f, 0.0f, 0.0f, 0.5f, 0.5f, 1), 0);
    EXPECT_NE(twisted, dst);
}

TEST_F(PanoramaTest, PolarRemapInPlaceAndPooledMatch)
{
    const int w = 64, h = 48;
    const auto src = randomRGB16(w, h, 5);
    for (int wrap : {0, 1}) {
        setWorkers(1);
        std::vector<std::uint16_t> ref(src.size());
        ASSERT_EQ(MP_MT_CalcPolarDistortion(w, h, src.data(), ref.data(), 0.61f, 0.2f, 0.3f, 0.4f, 0.55f, wrap), 0);
        for (int n : kWorkerCounts) {
            setWorkers(n);
            std::vector<std::uint16_t> same = src;
            ASSERT_EQ(MP_MT_CalcPolarDistortion(w, h, same.data(), same.data(), 0.61f, 0.2f, 0.3f, 0.4f, 0.55f, wrap), 0);
            EXPECT_EQ(same, ref) << n << " workers, wrap " << wrap;
        }
    }
    std::vector<std::uint16_t> dst(src.size(), 7);
    EXPECT_EQ(MP_MT_CalcPolarDistortion(w, h, nullptr, dst.data(), 0.5f, 0.5f, 0, 0.5f, 0.5f, 0), -2);
    EXPECT_EQ(dst[0], 7);
    // Angles far outside 0..1 and NaN do not index outside the sine table.
    EXPECT_EQ(MP_MT_CalcPolarDistortion(w, h, src.data(), dst.data(), 1.0e12f, 0.5f, 0, 0.5f, 0.5f, 1), 0);
    EXPECT_EQ(MP_MT_CalcPolarDistortion(w, h, src.data(), dst.data(), NAN, 0.5f, 0, 0.5f, 0.5f, 1), 0);
}

} // namespace
