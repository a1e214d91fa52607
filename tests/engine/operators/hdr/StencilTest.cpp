// Stencil retouch: best-match search, stamp application, disc marking and the stencil picture.

#include "engine/core/MP_EngineBusy.h"
#include "engine/core/MP_NeighbourSettings.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/hdr/MP_Stencil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

using Picture = std::vector<std::uint16_t>;

// The picture size for the larger search tests; stamp radii are fractions of H, so 14.f / H is a
// 14-pixel radius.
constexpr int W = 160, H = 120;

// A texture that repeats every 16 pixels, with small deterministic noise so no two places are
// exactly alike.
Picture Texture(int w, int h, int noise)
{
    // Three interleaved 16-bit channels per pixel, row-major, so sample (x, y, c) sits at (y * w +
    // x) * 3 + c, the layout every test here indexes with.
    Picture p(std::size_t(w) * h * 3);
    std::uint32_t seed = 12345;
    const double k = 2.0 * 3.14159265358979 / 16.0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            for (int c = 0; c < 3; ++c) {
                // A fixed-seed linear congruential step, advanced once per channel sample, so the
                // same picture comes out on every run.
                seed = seed * 1664525u + 1013904223u;
                // The noise lies in [-noise, noise], e.g. -150..150 for noise 150; with noise 0
                // the seed still advances but nothing is added.
                const int n = noise ? int(seed >> 16) % (2 * noise + 1) - noise : 0;
                // 30000 plus or minus 14000 plus or minus 6000 keeps every sample between 10000
                // and 50000, so the noise cannot wrap the uint16; k makes the first term repeat
                // every 16 pixels.
                const double v = 30000.0 + 14000.0 * std::sin(k * x + c) * std::cos(k * y + 0.5 * c) +
                                 6000.0 * std::sin(k * (x + y) * 0.5 + c);
                p[(std::size_t(y) * w + x) * 3 + c] = std::uint16_t(v + n);
            }
        }
    }
    return p;
}

// Paints a filled disc of value 2000 with no clipping, so the disc must lie inside the picture;
// centre (80, 60) with radius 10 spans columns 70..90 and rows 50..70.
void PasteDarkSpot(Picture& p, int w, int cx, int cy, int radius)
{
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius)
                for (int c = 0; c < 3; ++c)
                    p[(std::size_t(y) * w + x) * 3 + c] = 2000;
}

// Root-mean-square difference over all channel samples; both pictures must have the same size, and
// an empty one divides by zero.
double Rms(const Picture& a, const Picture& b)
{
    double s = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        s += (double(a[i]) - b[i]) * (double(a[i]) - b[i]);
    return std::sqrt(s / double(a.size()));
}

// The stencil calls read the global verbose flag, thread count and quality preset, so SetUp saves
// them and TearDown puts them back; otherwise a test that changes workers or quality would leak
// into the next one.
class StencilTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitNormalTable();
        m_verbose = MP_UI_GetVerbose();
        m_workers = MP_UI_GetThreadCount();
        MP_UI_SetVerbose(0);
        MP_SetStencilQuality(1);
    }
    void TearDown() override
    {
        // The setter takes workers and screen size together, so the current screen size is passed
        // back unchanged.
        MP_SettingsSetWorkersAndScreen(m_workers, MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight());
        MP_UI_SetVerbose(m_verbose);
        MP_SetStencilQuality(1);
    }
    int m_verbose = 0;
    int m_workers = 1;
};

TEST_F(StencilTest, SpotIsCoveredFromOutsideEveryStampAndTheErrorDrops)
{
    const Picture clean = Texture(W, H, 150);
    Picture spotted = clean;
    PasteDarkSpot(spotted, W, 80, 60, 10);  // 20 pixels across

    // The spot's stamp (14 pixels) and a second stamp elsewhere that the source must avoid too.
    std::vector<float> tx{0.5f, 0.25f}, ty{0.5f, 0.3f}, r{14.f / H, 0.08f};
    std::vector<float> sx{-1.f, -1.f}, sy{-1.f, -1.f};
    // The source for the first stamp comes back normalised in sx[0], sy[0]; the second stamp is
    // passed so the chosen patch must also stay clear of it.
    ASSERT_EQ(MP_StencilFindBestMatch(1.f, 2, 0, tx.data(), ty.data(), r.data(), W, H, spotted.data(), &sx[0], &sy[0]),
              0);
    // Converts the normalised source centre to pixels for the distance checks.
    const float px = sx[0] * W, py = sy[0] * H;
    for (int i = 0; i < 2; ++i) {
        // Target centres are floored to whole pixels; the gap required is both radii plus one
        // pixel, e.g. 14 + 14 + 1 = 29 pixels for stamp 0 and 9.6 + 14 + 1 = 24.6 for stamp 1.
        const float d = std::hypot(px - std::floor(tx[i] * W), py - std::floor(ty[i] * H));
        EXPECT_GE(d, (r[i] + r[0]) * H + 1.f - 1e-3f) << "stamp " << i;
    }
    // The patch keeps R pixels from every border.
    EXPECT_GE(px, 14.f);
    EXPECT_LT(px + 14.f, float(W));

    Picture fixed = spotted;
    // Only the first stamp is applied: the second has no source.
    MP_StencilApplyList(1, tx.data(), ty.data(), r.data(), sx.data(), sy.data(), W, H, fixed.data(), fixed.data());
    // The repaired picture must at least halve the RMS error the spot caused.
    EXPECT_LE(Rms(fixed, clean), 0.5 * Rms(spotted, clean));
}

// The floats are compared exactly, so splitting the search over eight workers must not change
// which candidate wins, ties included.
TEST_F(StencilTest, OneAndEightWorkersChooseTheSameSource)
{
    const Picture pic = Texture(W, H, 300);
    const float tx = 0.4f, ty = 0.55f, r = 0.1f;
    float x1 = 0, y1 = 0, x8 = 0, y8 = 0;
    MP_SettingsSetWorkersAndScreen(1, MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight());
    ASSERT_EQ(MP_StencilFindBestMatch(1.f, 1, 0, &tx, &ty, &r, W, H, pic.data(), &x1, &y1), 0);
    MP_SettingsSetWorkersAndScreen(8, MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight());
    ASSERT_EQ(MP_StencilFindBestMatch(1.f, 1, 0, &tx, &ty, &r, W, H, pic.data(), &x8, &y8), 0);
    EXPECT_EQ(x1, x8);
    EXPECT_EQ(y1, y8);
}

TEST_F(StencilTest, ReducedSearchStillFindsAnAllowedSource)
{
    const Picture pic = Texture(W, H, 150);
    const float tx = 0.5f, ty = 0.5f, r = 0.1f;
    float x = -5, y = -5;
    // A first argument of 0.5 runs a reduced search; the source must still be at least 2 x 0.1 x
    // 120 = 24 pixels from the target, less 2 pixels of slack.
    ASSERT_EQ(MP_StencilFindBestMatch(0.5f, 1, 0, &tx, &ty, &r, W, H, pic.data(), &x, &y), 0);
    EXPECT_GE(std::hypot((x - tx) * W, (y - ty) * H), 2 * r * H - 2.f);
}

TEST_F(StencilTest, SearchFailures)
{
    const Picture pic = Texture(64, 48, 0);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float tx, ty, r;
    } cases[] = {{-0.1f, 0.5f, 0.1f}, {0.5f, 1.5f, 0.1f}, {nan, 0.5f, 0.1f}, {0.5f, 0.5f, 5.f}, {0.5f, 0.5f, nan}};
    for (const Case& c : cases) {
        float x = 7, y = 7;
        EXPECT_EQ(MP_StencilFindBestMatch(1.f, 1, 0, &c.tx, &c.ty, &c.r, 64, 48, pic.data(), &x, &y), -3);
        // On -3 the outputs are reset to -1 rather than left at their old value.
        EXPECT_EQ(x, -1.f);
        EXPECT_EQ(y, -1.f);
    }
    // Too large for any candidate to keep its radius from the borders.
    const float tx = 0.5f, ty = 0.5f, big = 0.6f;
    float x = 7, y = 7;
    // A radius of 0.6 x 48 = 28.8 pixels would need a picture at least 57.6 rows high to keep
    // every border clear, so no candidate fits.
    EXPECT_EQ(MP_StencilFindBestMatch(1.f, 1, 0, &tx, &ty, &big, 64, 48, pic.data(), &x, &y), -3);
    EXPECT_LT(x, 0.f);
    EXPECT_LT(y, 0.f);
    // A target on the far corner with a sub-pixel radius: its only sample lies outside the
    // picture, so no candidate compares anything and none may win.
    const float corner = 1.0f, tiny = 0.001f;
    x = y = 7;
    // A radius of 0.001 x 48 is below one pixel, so only the centre sample counts, and at (64, 48)
    // that sample lies off the picture.
    EXPECT_EQ(MP_StencilFindBestMatch(1.f, 1, 0, &corner, &corner, &tiny, 64, 48, pic.data(), &x, &y), -3);
    EXPECT_LT(x, 0.f);
    EXPECT_LT(y, 0.f);
    // Missing inputs leave the outputs alone.
    x = y = 7;
    // A null input returns -2 before touching the outputs, unlike the -3 cases above.
    EXPECT_EQ(MP_StencilFindBestMatch(1.f, 1, 0, nullptr, &ty, &big, 64, 48, pic.data(), &x, &y), -2);
    EXPECT_EQ(MP_StencilFindBestMatch(1.f, 1, 0, &tx, &ty, &big, 64, 48, nullptr, &x, &y), -2);
    EXPECT_EQ(x, 7.f);
    EXPECT_EQ(y, 7.f);
}

TEST_F(StencilTest, ABusyEngineWritesNothing)
{
    Picture pic = Texture(64, 48, 100);
    const Picture before = pic;
    const float tx = 0.5f, ty = 0.5f, r = 0.1f;
    float x = 7, y = 7;
    // Holding the engine makes the stencil calls see it busy; it is released before the checks so
    // later tests find it free.
    ASSERT_TRUE(MP_TryEnterEngine());
    EXPECT_EQ(MP_StencilFindBestMatch(1.f, 1, 0, &tx, &ty, &r, 64, 48, pic.data(), &x, &y), MP_ENGINEBUSY);
    MP_CreateStencilPicture(0.5f, 64, 48, pic.data(), pic.data());
    MP_LeaveEngine();
    EXPECT_EQ(x, 7.f);
    EXPECT_EQ(y, 7.f);
    // MP_CreateStencilPicture wrote nothing into the in-place picture while the engine was held.
    EXPECT_EQ(pic, before);
}

TEST_F(StencilTest, PresetsOutsideTheTableLeaveTheSettings)
{
    // Quality 3 is the reference: 9 points per ray. The values 5 and 50 lie past the preset table
    // and must leave those settings in place.
    MP_SetStencilQuality(3);
    const MP_StencilSearchSettings three = MP_GetStencilSearchSettings();
    EXPECT_EQ(three.pointsPerRay, 9);
    for (int q : {5, 50}) {
        MP_SetStencilQuality(q);
        const MP_StencilSearchSettings s = MP_GetStencilSearchSettings();
        EXPECT_EQ(s.pointsPerRay, 9) << q;
        EXPECT_EQ(s.outerRing, three.outerRing) << q;
        EXPECT_EQ(s.rayDensity, three.rayDensity) << q;
    }
    // A negative quality does change the settings, to 3 points per ray, rings 1.0 and 0.75 and ray
    // density 0.2.
    MP_SetStencilQuality(-7);
    const MP_StencilSearchSettings s = MP_GetStencilSearchSettings();
    EXPECT_EQ(s.pointsPerRay, 3);
    EXPECT_EQ(s.outerRing, 1.0f);
    EXPECT_EQ(s.innerRing, 0.75f);
    EXPECT_EQ(s.rayDensity, 0.2f);
}

TEST_F(StencilTest, NormalTablePacksTheColourDirection)
{
    // (i, j, k) = (31, 0, 0) points along red only; (16, 16, 16) is grey.
    EXPECT_EQ(MP_NormalTable[0], 0u);
    // The table index packs i, j, k as 5 bits each (i * 1024 + j * 32 + k), and the result holds
    // red in bits 16..23, green in 8..15 and blue in 0..7; for (31, 0, 0), red is 255 x 0.96875 /
    // 0.97675 = 252.9, truncated to 252.
    EXPECT_EQ(MP_NormalTable[31 * 1024], std::uint32_t(int(255.f * (31.f / 32.f) / (31.f / 32.f + 0.001f))) << 16);
    const std::uint32_t grey = MP_NormalTable[16 * 1024 + 16 * 32 + 16];
    EXPECT_EQ(grey >> 16, grey & 255);
    EXPECT_EQ((grey >> 8) & 255, grey & 255);
    EXPECT_EQ(grey & 255, 147u);  // 255 x 0.5 / (0.866 + 0.001), truncated
}

TEST_F(StencilTest, RadiusZeroCopiesExactlyTheCentrePixel)
{
    const Picture a = Texture(32, 24, 0);
    Picture b = Texture(32, 24, 500);
    const Picture bBefore = b;
    Picture dst = a;
    // Target centre (0.5 x 32, 0.5 x 24) = (16, 12) takes source pixel (0.25 x 32, 0.25 x 24) =
    // (8, 6); with radius 0 no other pixel changes.
    ASSERT_EQ(MP_StencilApplyStamp(0.5f, 0.5f, 0.f, 0.25f, 0.25f, 32, 24, dst.data(), b.data()), 0);
    for (std::size_t i = 0; i < dst.size(); ++i) {
        const std::size_t px = i / 3;
        if (px == std::size_t(12 * 32 + 16))
            EXPECT_EQ(dst[i], b[(6 * 32 + 8) * 3 + i % 3]);
        else
            EXPECT_EQ(dst[i], a[i]) << i;
    }
    // The source buffer is read only.
    EXPECT_EQ(b, bBefore);
    // A null destination returns -2.
    EXPECT_EQ(MP_StencilApplyStamp(0.5f, 0.5f, 0.1f, 0.2f, 0.2f, 32, 24, nullptr, b.data()), -2);
}

TEST_F(StencilTest, StampBlendsFullyAtTheCentreAndOnlyWhereTheSourceExists)
{
    Picture dst(std::size_t(40) * 40 * 3, 0);
    const Picture src(std::size_t(40) * 40 * 3, 40000);
    // Source centre at column 38: only offsets dx <= 1 have a source pixel.
    ASSERT_EQ(MP_StencilApplyStamp(0.5f, 0.5f, 0.1f, 0.97f, 0.5f, 40, 40, dst.data(), src.data()), 0);
    auto at = [&](int x, int y) { return dst[(std::size_t(y) * 40 + x) * 3]; };
    EXPECT_EQ(at(20, 20), 40000);
    // The weight falls as 1 - (d² / f²)²: with d = 2 and f = 4 that is 0.9375, and 0.9375 x 40000
    // = 37500.
    EXPECT_EQ(at(18, 20), 37500);  // a = (1 - (4 / 16)^2) x 4096
    EXPECT_GT(at(21, 20), 0);
    // Offset dx = 2 would read source column 40, past the edge, so the pixel keeps its 0.
    EXPECT_EQ(at(22, 20), 0);
    EXPECT_EQ(at(16, 20), 0);  // d = f: outside the strict disc
}

TEST_F(StencilTest, ListSkipsStampsOutsideTheRange)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float sx, sy, r;
        bool applied;
    } cases[] = {{1.0f, 0.5f, 0.1f, true},  {0.2f, 0.3f, 0.1f, true}, {-0.01f, 0.5f, 0.1f, false},
                 {0.2f, nan, 0.1f, false}, {0.2f, 0.3f, 5.0f, false}, {0.2f, 0.3f, nan, false}};
    const Picture src = Texture(48, 40, 300);
    for (const Case& c : cases) {
        Picture dst(src.size(), 0);
        const float tx = 0.5f, ty = 0.5f;
        MP_StencilApplyList(1, &tx, &ty, &c.r, &c.sx, &c.sy, 48, 40, dst.data(), src.data());
        bool changed = false;
        for (std::uint16_t v : dst)
            changed = changed || v != 0;
        EXPECT_EQ(changed, c.applied) << c.sx << " " << c.sy << " " << c.r;
    }
}

TEST_F(StencilTest, MarkDiscIsStrictAndClipped)
{
    std::vector<std::uint8_t> mask(16 * 16, 0);
    // Only pixels with squared distance strictly below rho² = 9 are set, so the count is 5 + 2 x 5
    // + 2 x 5 = 25 for the columns x = 8, 7/9 and 6/10.
    ASSERT_EQ(MP_StencilMarkDisc(0.5f, 0.5f, 0.1875f, 16, 16, mask.data()), 0);  // rho = 3 pixels
    int marked = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (mask[y * 16 + x]) {
                ++marked;
                EXPECT_LT((x - 8) * (x - 8) + (y - 8) * (y - 8), 9);
            }
    EXPECT_EQ(marked, 25);
    // A disc at the corner sets only pixels inside the plane; a huge one covers everything.
    std::vector<std::uint8_t> corner(16 * 16 + 16, 0);
    MP_StencilMarkDisc(0.f, 0.f, 0.5f, 16, 16, corner.data());
    for (int i = 16 * 16; i < 16 * 16 + 16; ++i)
        EXPECT_EQ(corner[i], 0);
    std::vector<std::uint8_t> all(16 * 16, 0);
    // A radius far larger than the plane must still mark each of the 256 pixels with 1 and nothing
    // else.
    MP_StencilMarkDisc(0.5f, 0.5f, 1e9f, 16, 16, all.data());
    for (std::uint8_t m : all)
        EXPECT_EQ(m, 1);
    EXPECT_EQ(MP_StencilMarkDisc(0.5f, 0.5f, 0.1f, 16, 16, nullptr), -2);
}

TEST_F(StencilTest, UniformPictureKeepsItsShareBeforeTheBlackAndWhitePoint)
{
    for (float s : {0.f, 0.5f, 1.f}) {
        // b is the share removed by the black and white point: s = 0 gives 245 (leaving 11/256), s
        // = 0.5 gives 250 and s = 1 gives 256, which zeroes the picture.
        const int b = int((0.96f + 0.04f * s) * 256.f);
        Picture pic(std::size_t(24) * 20 * 3);
        for (std::size_t i = 0; i < pic.size(); i += 3) {
            pic[i] = 30000;
            pic[i + 1] = 40000;
            pic[i + 2] = 50000;
        }
        // The input is also the output, so the edge pass must work in place; a flat picture has no
        // edges, so only the scaling is left.
        ASSERT_TRUE(MP_StencilEdgePicture(s, 24, 20, pic.data(), pic.data()));
        for (std::size_t i = 0; i < pic.size(); i += 3) {
            ASSERT_EQ(pic[i], (30000 * (256 - b)) >> 8) << s;
            ASSERT_EQ(pic[i + 1], (40000 * (256 - b)) >> 8) << s;
            ASSERT_EQ(pic[i + 2], (50000 * (256 - b)) >> 8) << s;
        }
    }
}

TEST_F(StencilTest, StencilPictureBrightensEdges)
{
    // Left half dark, right half bright: the edge columns come out brighter than flat areas.
    const int w = 48, h = 24;
    Picture pic(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                pic[(std::size_t(y) * w + x) * 3 + c] = x < w / 2 ? 8000 : 56000;
    Picture out(pic.size(), 0);
    ASSERT_TRUE(MP_StencilEdgePicture(0.5f, w, h, pic.data(), out.data()));
    // Green of the middle row; column w / 2 = 24 is the first bright column and 23 the last dark
    // one.
    const auto at = [&](int x) { return out[(std::size_t(h / 2) * w + x) * 3 + 1]; };
    EXPECT_GT(at(w / 2), at(w - 2));
    EXPECT_GT(at(w / 2 - 1), at(1));
    // The full run ends with the black and white point, which stretches the range.
    Picture full = pic;
    MP_CreateStencilPicture(0.5f, w, h, full.data(), full.data());
    EXPECT_NE(full, pic);
}

} // namespace
