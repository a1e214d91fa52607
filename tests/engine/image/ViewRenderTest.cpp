#include "RenderTestSupport.h"

#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/image/MP_ShapeOverlayCache.h"
#include "engine/image/MP_ViewRender.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

using namespace RenderTest;

namespace {

class ViewRenderTest : public RenderFixture {
protected:
    void TearDown() override
    {
        MP_FreePreviewShapeOverlay();
        RenderFixture::TearDown();
    }
};

constexpr std::uint32_t kCanary = 0xDEADBEEFu;

TEST_F(ViewRenderTest, ClipMarksByLuminance)
{
    MP_UI_SetShowLimits(1);
    struct Case {
        std::uint16_t L;
        std::uint32_t out;
    };
    const Case cases[] = {
        {57344, 0xFFFFFF00u}, {65535, 0xFFFF0000u}, {0, 0xFF0000FFu},
        {8191, 0xFFFF00FFu},  {8192, 0xFF202020u},  {57343, 0xFFDFDFDFu},
    };
    for (const Case& c : cases) {
        const std::uint16_t src[3] = {c.L, c.L, c.L};
        std::uint32_t view = 0;
        // The show-limits switch wins over the gamma flag.
        MP_UI_CalcARGB32ViewFromRGB16(1, 1, 1, 1, 1, 0, 0, 1, 1, src, &view, 1);
        EXPECT_EQ(view, c.out) << c.L;
    }
}

TEST_F(ViewRenderTest, ScaledViewStepsColumnsInFixedPoint)
{
    // 400 x 300 into 20 x 15: every twentieth column and row, from column 0 and row 0.
    const auto src = coordinateRGB16(400, 300);
    std::vector<std::uint32_t> view(20 * 15);
    MP_UI_CalcARGB32ViewFromRGB16(20, 15, 20, 400, 300, 0, 0, 400, 300, src.data(), view.data(), 0);
    for (int i = 0; i < 15; ++i)
        for (int j = 0; j < 20; ++j) {
            ASSERT_EQ(columnOf(view[static_cast<std::size_t>(i) * 20 + j]), 20 * j);
            ASSERT_EQ(rowOf(view[static_cast<std::size_t>(i) * 20 + j]), 20 * i);
        }
    // 64 -> 24: step trunc(64 / 24 x 16384) = 43690, so column 3 reads source column 7, not 8.
    const auto small = coordinateRGB16(64, 48);
    std::vector<std::uint32_t> v2(30 * 18, kCanary);
    MP_UI_CalcARGB32ViewFromRGB16(24, 18, 30, 64, 48, 0, 0, 64, 48, small.data(), v2.data(), 0);
    EXPECT_EQ(columnOf(v2[3]), 7);
    EXPECT_EQ(columnOf(v2[23]), 61);
    EXPECT_EQ(rowOf(v2[30 * 3]), 8);  // 3 x (48 / 18) = 8.0
    EXPECT_EQ(v2[24], kCanary);        // the row length is 30, the width 24
    // A rectangle that reaches past the source repeats its last column and row.
    MP_UI_CalcARGB32ViewFromRGB16(24, 18, 30, 64, 48, 32, 24, 96, 72, small.data(), v2.data(), 0);
    EXPECT_EQ(columnOf(v2[17 * 30 + 23]), 63);
    EXPECT_EQ(rowOf(v2[17 * 30 + 23]), 47);
}

TEST_F(ViewRenderTest, ScaledViewGammaAndFailures)
{
    MP_UI_SetGamma(2.0f);
    // (32768 / 65535)^2 x 65535 = 16384.25: high byte 64 in every channel.
    const std::uint16_t src[6] = {32768, 32768, 32768, 65535, 0, 256};
    std::uint32_t view[2] = {};
    MP_UI_CalcARGB32ViewFromRGB16(2, 1, 2, 2, 1, 0, 0, 2, 1, src, view, 1);
    EXPECT_EQ(view[0], 0xFF404040u);
    EXPECT_EQ(view[1], 0xFFFF0000u);
    MP_UI_CalcARGB32ViewFromRGB16(2, 1, 2, 2, 1, 0, 0, 2, 1, src, view, 0);
    EXPECT_EQ(view[0], 0xFF808080u);
    EXPECT_EQ(view[1], 0xFFFF0001u);
    view[0] = kCanary;
    MP_UI_CalcARGB32ViewFromRGB16(0, 1, 2, 2, 1, 0, 0, 2, 1, src, view, 0);
    MP_UI_CalcARGB32ViewFromRGB16(2, 1, 2, 2, 1, 0, 0, 2, 1, nullptr, view, 0);
    EXPECT_EQ(view[0], kCanary);
}

TEST_F(ViewRenderTest, LuminancePlanesAddTheCurvedDetail)
{
    MP_CalcCurveTable(0.5f);
    const std::uint16_t base[4] = {1000, 65535, 0, 30000};
    const std::int16_t detail[4] = {0, 32767, -32768, 1000};
    std::uint32_t view[4] = {};
    MP_UI_CalcARGB32ViewFromLuminancePlanes(4, 1, 4, 4, 1, 0, 0, 4, 1, base, detail, view);
    auto expected = [](int b, int d) {
        int v = (b + 2 * MP_CurveTable[d + 32768]) >> 8;
        return grey(v < 0 ? 0 : (v > 255 ? 255 : v));
    };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(view[i], expected(base[i], detail[i])) << i;
    EXPECT_EQ(view[1], grey(255));  // limited to 255
    EXPECT_EQ(view[2], grey(0));    // and to 0
}

TEST_F(ViewRenderTest, MagnifierCellsGridAndEdges)
{
    const int pw = 7, ph = 7, vw = 106, vh = 106;
    std::vector<std::uint32_t> patch(pw * ph);
    for (int i = 0; i < pw * ph; ++i)
        patch[static_cast<std::size_t>(i)] = 0x00010203u * static_cast<std::uint32_t>(i + 1);
    std::vector<std::uint32_t> view(static_cast<std::size_t>(vw) * vh, kCanary);
    MP_UI_CalcPixelMagnifier(vw, vh, pw, ph, patch.data(), view.data());
    auto at = [&](int x, int y) { return view[static_cast<std::size_t>(y) * vw + x]; };
    // 15-pixel cells; the last column and row stay unwritten.
    EXPECT_EQ(at(105, 50), kCanary);
    EXPECT_EQ(at(50, 105), kCanary);
    EXPECT_EQ(at(104, 50), 0xFF2E2E2Eu);  // a cell border, but not on the view's edge (105)
    // Interior of cell (1, 2): opaque patch colour.
    EXPECT_EQ(at(15 + 7, 30 + 7), 0xFF000000u | patch[2 * 7 + 1]);
    // Cell borders: white on the view's edge, grey inside, white around the centre cell (3, 3).
    EXPECT_EQ(at(0, 40), 0xFFFFFFFFu);
    EXPECT_EQ(at(40, 0), 0xFFFFFFFFu);
    EXPECT_EQ(at(15, 37), 0xFF2E2E2Eu);
    EXPECT_EQ(at(45, 50), 0xFFFFFFFFu);
    EXPECT_EQ(at(59, 52), 0xFFFFFFFFu);
    EXPECT_EQ(at(50, 50), 0xFF000000u | patch[3 * 7 + 3]);
    // Nothing for a patch larger than the view.
    std::vector<std::uint32_t> tiny(4, kCanary);
    MP_UI_CalcPixelMagnifier(2, 2, pw, ph, patch.data(), tiny.data());
    EXPECT_EQ(tiny[0], kCanary);
}

TEST_F(ViewRenderTest, OverlayIsCachedByItsKey)
{
    MP_UI_CalcPreviewShapeOverlay(129, 129, 10, 20, 30, 1.0f);
    auto* o = MP_PreviewShapeOverlay.pixels;
    ASSERT_NE(o, nullptr);
    auto at = [&](const std::uint32_t* b, int x, int y) { return b[static_cast<std::size_t>(y) * 129 + x]; };
    EXPECT_EQ(at(o, 64, 64), 31u << 24 | 0x0A141Eu);  // centre: about 31 x strength
    EXPECT_EQ(at(o, 0, 0), 0u);                       // outside the disc
    EXPECT_EQ(at(o, 1, 64) >> 24, 1u);                // just inside the rim
    // Same key: not redrawn.
    o[0] = kCanary;
    MP_UI_CalcPreviewShapeOverlay(129, 129, 10, 20, 30, 1.0f);
    EXPECT_EQ(MP_PreviewShapeOverlay.pixels[0], kCanary);
    // Another strength redraws; strength 0 makes every pixel transparent.
    MP_UI_CalcPreviewShapeOverlay(129, 129, 10, 20, 30, 0.0f);
    const std::uint32_t* z = MP_PreviewShapeOverlay.pixels;
    ASSERT_NE(z, nullptr);
    for (int i = 0; i < 129 * 129; ++i)
        ASSERT_EQ(z[i] >> 24, 0u) << i;
    EXPECT_EQ(at(z, 64, 64), 0x0A141Eu);
    // Strength 2 doubles the alpha.
    MP_UI_CalcPreviewShapeOverlay(129, 129, 10, 20, 30, 2.0f);
    EXPECT_EQ(at(MP_PreviewShapeOverlay.pixels, 64, 64) >> 24, 62u);
    // A strength that is not a number never matches the cache and draws transparent.
    MP_UI_CalcPreviewShapeOverlay(129, 129, 10, 20, 30, NAN);
    o = MP_PreviewShapeOverlay.pixels;
    ASSERT_NE(o, nullptr);
    o[0] = kCanary;
    MP_UI_CalcPreviewShapeOverlay(129, 129, 10, 20, 30, NAN);
    EXPECT_EQ(MP_PreviewShapeOverlay.pixels[0], 0u);
    EXPECT_EQ(at(MP_PreviewShapeOverlay.pixels, 64, 64), 0x0A141Eu);
    // A size that is not positive leaves no overlay.
    MP_UI_CalcPreviewShapeOverlay(0, 129, 10, 20, 30, 2.0f);
    EXPECT_EQ(MP_PreviewShapeOverlay.pixels, nullptr);
}

struct PlayerScene {
    static constexpr int iw = 64, ih = 48;
    std::vector<std::uint16_t> a = uniformRGB16(iw, ih, 40000, 20000, 1000);
    std::vector<std::uint16_t> b = uniformRGB16(iw, ih, 1000, 30000, 60000);
    std::vector<std::uint16_t> baseA = std::vector<std::uint16_t>(iw * ih, 32768);
    std::vector<std::uint16_t> baseB = std::vector<std::uint16_t>(iw * ih, 16384);
    std::vector<std::int16_t> detail = std::vector<std::int16_t>(iw * ih, 0);

    int draw(std::vector<std::uint32_t>& view, int vw, int vh, float blend, float tone, int enabled)
    {
        return MP_UI_CalcSequencePlayerFrame(iw, ih, a.data(), baseA.data(), detail.data(), b.data(), baseB.data(),
                                             detail.data(), vw, vh, view.data(), blend, tone, 1, enabled);
    }
};

TEST_F(ViewRenderTest, SequencePlayerFrameBlendAndTone)
{
    MP_CurveTable[32768] = 0;
    PlayerScene s;
    std::vector<std::uint32_t> view(40 * 30);
    ASSERT_EQ(s.draw(view, 40, 30, 0.49f, 0.0f, 0), 0);
    EXPECT_EQ(view[0], 0xFF000000u | (40000 >> 8) << 16 | (20000 >> 8) << 8 | (1000 >> 8));
    ASSERT_EQ(s.draw(view, 40, 30, 0.5f, 0.0f, 0), 0);
    EXPECT_EQ(view[0], 0xFF000000u | (1000 >> 8) << 16 | (30000 >> 8) << 8 | (60000 >> 8));
    // Blend enabled: g = 64 of 256.
    ASSERT_EQ(s.draw(view, 40, 30, 0.25f, 0.0f, 1), 0);
    const int r = (64 * 1000 + 192 * 40000) >> 8;
    EXPECT_EQ((view[5] >> 16) & 0xFF, static_cast<std::uint32_t>(r >> 8));
    // Tone 1 on frame A: H = ((256 x 32768) >> 16) x 3 >> 1 = 192; red (255 x ((40000 x 192) >> 8) + 40000) >> 16.
    ASSERT_EQ(s.draw(view, 40, 30, 0.0f, 1.0f, 0), 0);
    EXPECT_EQ((view[7] >> 16) & 0xFF, static_cast<std::uint32_t>((255 * ((40000 * 192) >> 8) + 40000) >> 16));
    // Pooled rows match one thread.
    std::vector<std::uint32_t> one(64 * 47), many(64 * 47);
    s.a = randomRGB16(PlayerScene::iw, PlayerScene::ih, 3);
    setWorkers(1);
    s.draw(one, 64, 47, 0.3f, 0.6f, 1);
    setWorkers(7);
    s.draw(many, 64, 47, 0.3f, 0.6f, 1);
    EXPECT_EQ(one, many);
    EXPECT_EQ(MP_UI_CalcSequencePlayerFrame(64, 48, s.a.data(), s.baseA.data(), nullptr, s.b.data(), s.baseB.data(),
                                            s.detail.data(), 40, 30, view.data(), 0, 0, 1, 0),
              -2);
}

struct StripScene {
    static constexpr int fw = 80, fh = 60, sw = 500, sh = 60;  // thumbnails 80 wide
    std::vector<std::vector<std::uint16_t>> frames;
    std::vector<const std::uint16_t*> pointers;
    std::vector<std::uint32_t> strip = std::vector<std::uint32_t>(sw * sh, kCanary);
    explicit StripScene(std::initializer_list<std::uint16_t> greys)
    {
        for (std::uint16_t g : greys)
            frames.push_back(uniformRGB16(fw, fh, g, g, g));
        for (const auto& f : frames)
            pointers.push_back(f.data());
    }
    int draw(int blend)
    {
        return MP_UI_CalcSequenceStrip(fw, fh, sw, sh, static_cast<int>(pointers.size()), pointers.data(), strip.data(),
                                       blend);
    }
    std::uint32_t at(int x, int y) const { return strip[static_cast<std::size_t>(y) * sw + x]; }
};

TEST_F(ViewRenderTest, SequenceStripSpreadsThumbnailsAndPerforatesItsEdges)
{
    // Three frames, strip 500 x 60: six thumbnails at 0, 84, 168, 252, 336, 420 showing frames
    // 0, 0, 1, 1, 2, 2.
    StripScene s({0x1000, 0x5000, 0x9000});
    ASSERT_EQ(s.draw(0), 0);
    const int offsets[] = {0, 84, 168, 252, 336, 420};
    const int frame[] = {0, 0, 1, 1, 2, 2};
    for (int i = 0; i < 6; ++i) {
        const int g = 0x10 + 0x40 * frame[i];
        EXPECT_EQ(s.at(offsets[i], 30), grey(g)) << i;
        EXPECT_EQ(s.at(offsets[i] + 79, 30), grey(g)) << i;
    }
    // The ground between thumbnails and the perforation: rows 0..6 and 53..59 are ground except
    // the holes in rows 3..5 (and 54..56), columns with x mod 8 in 2..5.
    EXPECT_EQ(s.at(82, 30), grey(0x2E));
    EXPECT_EQ(s.at(10, 0), grey(0x2E));
    EXPECT_EQ(s.at(10, 6), grey(0x2E));
    EXPECT_EQ(s.at(10, 4), grey(0x10));  // 10 mod 8 = 2: a hole
    EXPECT_EQ(s.at(13, 55), grey(0x10));  // 13 mod 8 = 5
    EXPECT_EQ(s.at(16, 55), grey(0x2E));
    EXPECT_EQ(s.at(10, 2), grey(0x2E));
    EXPECT_EQ(s.at(10, 7), grey(0x10));
    // With blend the thumbnail at 84 mixes frames 0 and 1: t = 2 x 84 / 500, a = trunc(t x 256) = 86.
    ASSERT_EQ(s.draw(1), 0);
    EXPECT_EQ(s.at(100, 30), grey(((86 * 0x5000 + 170 * 0x1000) >> 8) >> 8));
    EXPECT_EQ(s.at(10, 30), grey(0x10));
}

TEST_F(ViewRenderTest, SequenceStripEdgeCases)
{
    StripScene one({0x7000});
    ASSERT_EQ(one.draw(1), 0);  // a single frame, blended with itself
    EXPECT_EQ(one.at(450, 30), grey(0x70));
    // Pooled resampling gives the same strip on one thread.
    StripScene a({0x1000, 0x5000, 0x9000, 0xF000}), b({0x1000, 0x5000, 0x9000, 0xF000});
    a.frames[2] = randomRGB16(StripScene::fw, StripScene::fh, 4);
    b.frames[2] = a.frames[2];
    a.pointers[2] = a.frames[2].data();
    b.pointers[2] = b.frames[2].data();
    setWorkers(1);
    ASSERT_EQ(a.draw(1), 0);
    setWorkers(7);
    ASSERT_EQ(b.draw(1), 0);
    EXPECT_EQ(a.strip, b.strip);
    // Failures write nothing.
    StripScene c({0x1000, 0x5000});
    c.pointers[1] = nullptr;
    EXPECT_EQ(c.draw(0), -2);
    EXPECT_EQ(MP_UI_CalcSequenceStrip(80, 60, 500, 60, 0, c.pointers.data(), c.strip.data(), 0), -99);
    EXPECT_EQ(MP_UI_CalcSequenceStrip(80, 0, 500, 60, 1, c.pointers.data(), c.strip.data(), 0), -99);
    for (std::uint32_t p : c.strip)
        ASSERT_EQ(p, kCanary);
}

struct ShadowScene {
    static constexpr int W = 64, H = 48;
    std::vector<std::uint16_t> image = uniformRGB16(W, H, 1000, 2000, 3000);
    // The mask covers image columns 8..55 and rows 8..39.
    static constexpr int minX = 8, maxX = 56, minY = 8, maxY = 40, mw = 48, mh = 32;
    std::vector<std::uint16_t> mask = std::vector<std::uint16_t>(mw * mh * 3, 0);
    void setMask(int mx, int my) { mask[(static_cast<std::size_t>(my) * mw + mx) * 3] = 1; }
    std::uint16_t red(int x, int y) const { return image[(static_cast<std::size_t>(y) * W + x) * 3]; }
    void run(int x0, int x1, int y0, int y1)
    {
        MP_MT_ShadowAroundMaskRGB16(image.data(), mask.data(), W, mw, mh, x0, x1, y0, y1, minX, maxX, minY, maxY);
    }
};

TEST_F(ViewRenderTest, ShadowAroundASinglePixel)
{
    ShadowScene s;
    const int px = 30, py = 22;
    s.setMask(px - s.minX, py - s.minY);
    s.run(px, px, py, py);
    // 120 / 121 x 256 = 253.88 -> 253.
    for (int y = py - 5; y <= py + 4; ++y)
        for (int x = px - 5; x <= px + 4; ++x) {
            if (x == px && y == py)
                EXPECT_EQ(s.red(x, y), 1000);
            else
                EXPECT_EQ(s.red(x, y), (1000 * 253) >> 8) << x << "," << y;
        }
    // The rectangle ends before x1 + 5 and y1 + 5.
    EXPECT_EQ(s.red(px + 5, py), 1000);
    EXPECT_EQ(s.red(px, py + 5), 1000);
    EXPECT_EQ(s.red(px - 6, py), 1000);
}

TEST_F(ViewRenderTest, ShadowWindowIsClippedToTheMask)
{
    ShadowScene s;
    s.setMask(0, 10);  // image (8, 18), on the mask's left edge
    s.run(8, 8, 18, 18);
    // Pixel (9, 18): window columns 0..6 of the mask, rows 5..15: N = 77, f = trunc(76 / 77 x 256) = 252.
    EXPECT_EQ(s.red(9, 18), (1000 * 252) >> 8);
    // Nothing left of the mask rectangle is touched.
    EXPECT_EQ(s.red(7, 18), 1000);
    // Extents outside the mask are clipped instead of read.
    ShadowScene t;
    t.setMask(47, 31);
    t.run(-100, 500, -100, 500);
    // Pixel (54, 38): window clipped to 7 x 7, N = 49, f = trunc(48 / 49 x 256) = 250.
    EXPECT_EQ(t.red(54, 38), (1000 * 250) >> 8);
}

TEST_F(ViewRenderTest, ShadowIsTheSameForAnyWorkerCount)
{
    ShadowScene ref;
    for (int i = 0; i < 40; ++i)
        ref.setMask((i * 7) % ref.mw, (i * 5) % ref.mh);
    const auto mask = ref.mask;
    setWorkers(1);
    ref.run(8, 55, 8, 39);
    for (int n : kWorkerCounts) {
        setWorkers(n);
        ShadowScene s;
        s.mask = mask;
        s.run(8, 55, 8, 39);
        EXPECT_EQ(s.image, ref.image) << n;
    }
}

} // namespace

// The banded view conversion draws every row exactly as the one-thread one, in each mode, for a
// view whose rows do not split evenly into the bands and a source rectangle reaching past the edge.
TEST_F(ViewRenderTest, BandedViewMatchesTheOneThreadView)
{
    MP_SettingsSetWorkersAndScreen(8, 1920, 1080);
    const int W = 97, H = 61, w = 83, h = 53;
    std::vector<std::uint16_t> source(std::size_t(W) * H * 3);
    std::uint32_t s = 99u;
    for (std::uint16_t &v : source) {
        s = s * 1664525u + 1013904223u;
        v = std::uint16_t(s >> 16);
    }
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        MP_UI_SetShowLimits(mode == 1 ? 1 : 0);
        std::vector<std::uint32_t> one(std::size_t(w) * h, 0u), banded(std::size_t(w) * h, 1u);
        MP_UI_CalcARGB32ViewFromRGB16(float(w), float(h), float(w), float(W), float(H), -3.0f, 2.0f, float(W) + 5.0f,
                                      float(H), source.data(), one.data(), mode == 2 ? 1 : 0);
        MP_MT_CalcARGB32ViewFromRGB16(float(w), float(h), float(w), float(W), float(H), -3.0f, 2.0f, float(W) + 5.0f,
                                      float(H), source.data(), banded.data(), mode == 2 ? 1 : 0);
        EXPECT_EQ(one, banded);
    }
    MP_UI_SetShowLimits(0);
}
