// The weight-plane blur: pass radius and count, fixed-point normalisation, repeated passes on one
// or two planes, panorama wrapping and degenerate planes.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversHDR.h"
#include "engine/core/MP_Settings.h"
#include "tests/engine/operators/hdr/HDRWeightTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using Plane = std::vector<std::uint16_t>;

// Each sample is the low 16 bits of one draw from a generator seeded with `seed`, so the same seed
// always gives the same plane and tests can be repeated exactly.
Plane randomPlane(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    Plane p(static_cast<std::size_t>(w) * h);
    for (auto& v : p)
        v = static_cast<std::uint16_t>(rng() & 0xFFFF);
    return p;
}

// One pass of radius c written from the definition: 2c samples per window, no running sums.
Plane referencePass(const Plane& in, int w, int h, int c, bool wrap)
{
    // The radius is limited to the width only, never the height. For example, radius 20 on a plane
    // 5 wide becomes 4, so the 2c-sample window never spans more than the row.
    if (c >= w)
        c = w - 1;
    // The window sum is normalised by integer fixed point instead of a division. With c = 1, q =
    // 32768, and two samples of 65535 give s = 131070; s >> 8 = 511, and (511 x 32768) >> 8 =
    // 65408. The low bits dropped by both shifts are lost on every pass.
    const std::int64_t q = 65536 / (2 * c);
    auto norm = [&](std::int64_t s) { return static_cast<std::uint16_t>(((s >> 8) * q) >> 8); };
    Plane mid(in.size()), out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::int64_t s = 0;
            // The window runs from x - c + 1 to x + c. It is one sample longer to the right than
            // to the left, so with c = 2 at x = 0 it reads columns -1 to 2.
            for (int k = x - c + 1; k <= x + c; ++k) {
                // In panorama mode, columns off either edge wrap around, so k = -1 on a plane 32
                // wide reads column 31. Otherwise the edge column is repeated.
                const int xx = wrap ? ((k % w) + w) % w : std::clamp(k, 0, w - 1);
                s += in[static_cast<std::size_t>(y) * w + xx];
            }
            mid[static_cast<std::size_t>(y) * w + x] = norm(s);
        }
    // The vertical pass reads the horizontal result and always clamps rows. Rows never wrap, in
    // either mode.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::int64_t s = 0;
            for (int k = y - c + 1; k <= y + c; ++k)
                s += mid[static_cast<std::size_t>(std::clamp(k, 0, h - 1)) * w + x];
            out[static_cast<std::size_t>(y) * w + x] = norm(s);
        }
    return out;
}

class HDRLinBlurTest : public hdrtest::HDRWeightTest {
protected:
    // Builds a record with weight 0.5 and the other rows zero. The blur reads its radius from row
    // 0 and its pass count from row 1.
    static MP_Params blurRecord(float radius, float passes)
    {
        MP_Params p = record(0.0f, 0.0f, 0.5f, 0.0f, 0.0f);
        p.p[0][0] = radius;
        p.p[1][0] = passes;
        return p;
    }
};

// The expected plane treats radius 10 over 3 passes as three passes of radius 3, just as radius 40
// over 2 passes becomes 20 further down.
TEST_F(HDRLinBlurTest, PassesOfTheSplitRadiusOnOneOrTwoPlanes)
{
    const int w = 64, h = 48;
    const Plane src = randomPlane(w, h, 7);
    Plane expected = src;
    for (int i = 0; i < 3; ++i)
        expected = referencePass(expected, w, h, 3, false);

    MP_Params p = blurRecord(10.0f, 3.0f);
    Plane two(src.size(), 0);
    Plane in = src;
    // The two-plane call must leave its source as it was and put the whole result in the second
    // plane.
    EXPECT_EQ(MP_calcPixelHDRlinBlurHorVer(w, h, in.data(), two.data(), 2, 2, &p), 0);
    EXPECT_EQ(in, src);
    EXPECT_EQ(two, expected);

    Plane one = src;
    // Passing the same buffer as source and destination must give the same result as two separate
    // planes.
    EXPECT_EQ(MP_calcPixelHDRlinBlurHorVer(w, h, one.data(), one.data(), 2, 2, &p), 0);
    EXPECT_EQ(one, expected);

    // Through the executor by key, as the dispatcher reaches it.
    Plane viaKey(src.size(), 0);
    in = src;
    EXPECT_EQ(OpenCLManager::getInstance()->executeKernel("MP_calcPixelHDRlinBlurHorVer", w, h, in.data(), viaKey.data(),
                                                          2, 2, &p, -1, 0.0f, 1.0f, false, false),
              0);
    EXPECT_EQ(viaKey, expected);
}

// None of these records yields a usable pass: no passes, radius 2 split over 3 passes, radius 0,
// or a NaN or infinite value. Each call still returns 0, and the 4242 sentinel must survive
// everywhere.
TEST_F(HDRLinBlurTest, NoPassWritesNothing)
{
    struct Case {
        float radius, passes;
    } cases[] = {{5.0f, 0.0f}, {2.0f, 3.0f}, {0.0f, 1.0f}, {NAN, 2.0f}, {5.0f, NAN}, {INFINITY, 1.0f}};
    const Plane src = randomPlane(16, 8, 3);
    for (const Case& c : cases) {
        MP_Params p = blurRecord(c.radius, c.passes);
        Plane in = src, out(src.size(), 4242);
        EXPECT_EQ(MP_calcPixelHDRlinBlurHorVer(16, 8, in.data(), out.data(), 2, 2, &p), 0) << c.radius << " " << c.passes;
        EXPECT_EQ(out, Plane(src.size(), 4242)) << c.radius << " " << c.passes;
    }
}

TEST_F(HDRLinBlurTest, ConstantFullPlaneLosesTheFixedPointRemainder)
{
    MP_Params p = blurRecord(1.0f, 1.0f);
    Plane in(64 * 48, 65535), out(in.size(), 0);
    ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(64, 48, in.data(), out.data(), 2, 2, &p), 0);
    // 65408 is the constant 65535 after one horizontal and one vertical pass of radius 1. Each
    // pass keeps 65408, as traced in referencePass.
    EXPECT_EQ(out, Plane(in.size(), 65408));
}

TEST_F(HDRLinBlurTest, PanoramaWrapsColumnsButNotRows)
{
    const int w = 32, h = 24;
    // A bright left column and a bright top row.
    Plane src(static_cast<std::size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y)
        src[static_cast<std::size_t>(y) * w] = 60000;
    for (int x = 0; x < w; ++x)
        src[x] = 60000;
    MP_Params p = blurRecord(2.0f, 1.0f);
    MP_UI_SetPanoramaMode(1);
    Plane pano(src.size(), 0), in = src;
    ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(w, h, in.data(), pano.data(), 2, 2, &p), 0);
    MP_UI_SetPanoramaMode(0);
    Plane flat(src.size(), 0);
    in = src;
    ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(w, h, in.data(), flat.data(), 2, 2, &p), 0);

    EXPECT_EQ(pano, referencePass(src, w, h, 2, true));
    EXPECT_EQ(flat, referencePass(src, w, h, 2, false));
    const int mid = h / 2;
    // The right edge picks up the left column only in panorama mode.
    EXPECT_GT(pano[static_cast<std::size_t>(mid) * w + w - 1], 0);
    EXPECT_EQ(flat[static_cast<std::size_t>(mid) * w + w - 1], 0);
    // The bottom rows never see the top row.
    EXPECT_EQ(pano[static_cast<std::size_t>(h - 1) * w + w / 2], 0);
}

TEST_F(HDRLinBlurTest, RadiusBeyondTheWidthAndSingleColumn)
{
    const Plane src = randomPlane(5, 9, 11);
    MP_Params p = blurRecord(40.0f, 2.0f);  // c = 20 -> 4 on a plane 5 wide
    Plane out(src.size(), 0), in = src;
    ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(5, 9, in.data(), out.data(), 2, 2, &p), 0);
    EXPECT_EQ(out, referencePass(referencePass(src, 5, 9, 4, false), 5, 9, 4, false));

    const Plane column = randomPlane(1, 9, 12);
    Plane colOut(column.size(), 0), colIn = column;
    ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(1, 9, colIn.data(), colOut.data(), 2, 2, &p), 0);
    // A plane one column wide must come back unchanged.
    EXPECT_EQ(colOut, column);
}

TEST_F(HDRLinBlurTest, FailedAllocationWritesNothing)
{
    MP_Params p = blurRecord(4.0f, 1.0f);
    Plane in = randomPlane(16, 8, 5), out(in.size(), 7);
    // While allocation failure is armed, the driver must return -1 and leave the sentinel 7 in
    // place. It is disarmed again before the check, so later code allocates normally.
    MP_FailAllocationAt(1);
    EXPECT_EQ(MP_calcPixelHDRlinBlurHorVer(16, 8, in.data(), out.data(), 2, 2, &p), -1);
    MP_FailAllocationAt(0);
    EXPECT_EQ(out, Plane(in.size(), 7));
}

} // namespace
