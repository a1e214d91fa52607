// Cases of abstract painting, cubes, ornament, warp rays, mosaics and bubbles on small pictures.

#include "engine/image/MP_BoxBlur.h"
#include "engine/operators/artistic/MP_ArtisticThree.h"
#include "tests/engine/operators/artistic/ArtisticThreeSupport.h"

#include <cmath>

using namespace art3test;
using painttest::flat;
using painttest::makeImage;
using painttest::px;
using painttest::textured;

namespace {

// The executor keys under test, as passed to run and artRecord.
constexpr const char* kPointilize = "MP_calcPixelPointilize";
constexpr const char* kCubify = "MP_calcPixelCubify";
constexpr const char* kOrnament = "MP_calcPixelOrnament";
constexpr const char* kWarp = "MP_calcPixelWarp";
constexpr const char* kFoto = "MP_calcPixelFotoMosaik";
constexpr const char* kTheme = "MP_calcPixelThemeMosaik";
constexpr const char* kBubble = "MP_calcPixelBubble";
constexpr const char* kAir = "MP_calcPixelAirBubbles";
constexpr const char* kSoap = "MP_calcPixelSoapBubbles";

// ---- Pointilize

TEST_F(ArtisticThreeTest, PointilizeTakesTheBrightestNeighbourOfTheSmoothedPlane)
{
    const int w = 23, h = 17;
    const Image src = textured(w, h, 21);
    MP_Params p = artRecord(kPointilize);
    p.p[0][0] = 0.0f; // one pass
    // The plane as the driver builds it.
    std::vector<std::uint16_t> plane(static_cast<std::size_t>(w) * h);
    // The weights are in units of 1/16384, and the weighted sum is shifted by 15, which halves the
    // luminance. Half the channel spread is then added, so a grey of 20000 with weights summing to
    // about 1 gives roughly 10000 + 0.
    const int wr = static_cast<int>(p.lumr * 16384.0f), wg = static_cast<int>(p.lumg * 16384.0f),
              wb = static_cast<int>(p.lumb * 16384.0f);
    for (int i = 0; i < w * h; ++i) {
        const std::uint16_t* s = &src[3 * i];
        const int mx = std::max({s[0], s[1], s[2]}), mn = std::min({s[0], s[1], s[2]});
        plane[i] = static_cast<std::uint16_t>(((wr * s[0] + wg * s[1] + wb * s[2]) >> 15) + ((mx - mn) >> 1));
    }
    // Blurred in place once, and both smooth settings below compare against this one plane.
    MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, w, h, plane.data(), plane.data(), 2, 2);
    for (float smooth : {0.0f, 1.0f}) {
        p.p[1][0] = smooth;
        // This is the weight of the pixel's own colour out of 256. Smooth 1 gives int(0.98 x 256)
        // = int(250.88) = 250, and smooth 0 gives 0.
        const int c = static_cast<int>(std::pow(smooth, 0.9f) * 0.98f * 256.0f);
        ASSERT_EQ(c, smooth > 0.0f ? 250 : 0);
        const Image out = run(kPointilize, src, p, w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint16_t* o = px(out, w, x, y);
                const std::uint16_t* s = px(src, w, x, y);
                // Edge pixels have no full neighbourhood and must come out as the source.
                if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
                    EXPECT_TRUE(std::equal(o, o + 3, s)) << x << "," << y;
                    continue;
                }
                // Neighbours are scanned row by row, and only a strictly brighter one replaces the
                // best. Ties therefore keep the centre or the earliest neighbour.
                int best = plane[y * w + x], bx = x, by = y;
                const int order[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
                for (const auto& d : order)
                    if (plane[(y + d[1]) * w + x + d[0]] > best) {
                        best = plane[(y + d[1]) * w + x + d[0]];
                        bx = x + d[0];
                        by = y + d[1];
                    }
                const std::uint16_t* n = px(src, w, bx, by);
                // With c = 0 the pixel takes the neighbour's colour, and with c = 250 it is (250 x
                // own + 6 x neighbour) >> 8.
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_EQ(o[ch], (c * s[ch] + (256 - c) * n[ch]) >> 8) << x << "," << y << " smooth " << smooth;
            }
    }
    // All plane values are equal, so no neighbour wins, and mixing a value with itself returns
    // that value.
    const Image flatSrc = flat(w, h, 12000, 30000, 50000);
    EXPECT_EQ(run(kPointilize, flatSrc, artRecord(kPointilize), w, h), flatSrc);
}

// ---- Cubify

TEST_F(ArtisticThreeTest, CubifyShadesTheSourceOrTheCubeAverage)
{
    const int w = 40, h = 30;
    const Image src = textured(w, h, 22);
    MP_Params p = artRecord(kCubify); // curve 1: the output is the effect image
    // A 512 x 512 sheet of 6 bytes per texel with the opaque pattern. It is the sheet the refusal
    // test below removes by freeing slot 3.
    cubeSheet(512, 512, 6, false);
    // Opaque texels of two thirds leave a colour as it is: with transparency 1 the source
    // shows wherever the pattern is opaque.
    p.p[1][0] = 1.0f;
    const Image shaded = run(kCubify, src, p, w, h);
    int same = 0;
    for (std::size_t i = 0; i < src.size(); ++i)
        same += std::abs(shaded[i] - src[i]) <= 2 ? 1 : 0;
    // More than half of the channel values must stay within 2 of the source.
    EXPECT_GT(same, static_cast<int>(src.size()) / 2);
    // Transparency 0 on a flat picture: every cube its average, which is the flat colour.
    p.p[1][0] = 0.0f;
    const Image flatSrc = flat(w, h, 9000, 20000, 40000);
    const Image flatOut = run(kCubify, flatSrc, p, w, h);
    for (std::size_t i = 0; i < flatSrc.size(); ++i)
        if (flatOut[i] != 0) {
            ASSERT_NEAR(flatOut[i], flatSrc[i], 2) << i;
        }
    // Transparent texels everywhere: the effect image stays black.
    cubeSheet(512, 512, 6, true);
    // Nothing reaches the effect image, so every value is 0.
    EXPECT_EQ(run(kCubify, src, p, w, h), Image(src.size(), 0));
}

TEST_F(ArtisticThreeTest, CubifyRefusesAMissingEightBitOrSmallCubeSheet)
{
    const int w = 16, h = 12;
    const Image src = textured(w, h, 23);
    struct Sheet {
        int w, h, bytes;
        bool present;
    };
    // Size 0.43 gives cubes of size 4: rows 192 .. 192 + 2q of the sheet are read.
    const Sheet sheets[] = {{512, 512, 6, false}, {512, 512, 3, true}, {512, 200, 6, true}, {8, 512, 6, true}};
    // The sheet is missing, has 3 bytes per texel, is too short or is too narrow. Each case must
    // give rc -1 and leave the 0x5a5a destination.
    for (const Sheet& s : sheets) {
        // Freed first so that the missing case really has no sheet and each other case replaces
        // the previous one.
        MP_UI_FreeTexture(3);
        if (s.present)
            cubeSheet(s.w, s.h, s.bytes);
        int rc = 0;
        const Image out = run(kCubify, src, artRecord(kCubify), w, h, &rc);
        EXPECT_EQ(rc, -1) << s.w << "x" << s.h << " bytes " << s.bytes;
        EXPECT_EQ(out, Image(src.size(), 0x5a5a));
    }
}

// ---- Ornament

TEST_F(ArtisticThreeTest, OrnamentIsSymmetricExactAndSeeded)
{
    const int w = 48, h = 40;
    const Image black = flat(w, h, 0, 0, 0);
    MP_Params p = artRecord(kOrnament);
    p.p[1][0] = 0.1f;
    // One worker is the reference, and 7 and 16 workers must match it exactly.
    MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
    const Image one = run(kOrnament, black, p, w, h);
    for (int workers : {7, 16}) {
        MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
        EXPECT_EQ(run(kOrnament, black, p, w, h), one) << workers;
    }
    EXPECT_NE(one, black);
    // Red must be mirror symmetric about both the vertical and the horizontal middle line.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            ASSERT_EQ(px(one, w, x, y)[0], px(one, w, w - 1 - x, y)[0]) << x << "," << y;
            ASSERT_EQ(px(one, w, x, y)[0], px(one, w, x, h - 1 - y)[0]) << x << "," << y;
        }
    MP_Params q = p;
    // A change of 1/10000 in the seed slider must change the picture.
    q.p[6][0] = p.p[6][0] + 1.0f / 10000.0f;
    EXPECT_NE(run(kOrnament, black, q, w, h), one);
    // Length 0: one path point of radius 0, nothing drawn.
    const Image src = textured(w, h, 24);
    p.p[0][0] = 0.0f;
    EXPECT_EQ(run(kOrnament, src, p, w, h), src);
}

// ---- Warp

TEST_F(ArtisticThreeTest, WarpKeepsTheCentreHonoursTheCurveAndClampsThePosition)
{
    const int w = 33, h = 25;
    const Image src = textured(w, h, 25);
    MP_Params p = artRecord(kWarp);
    p.p[1][0] = 0.0f;
    const Image out = run(kWarp, src, p, w, h);
    // The centre pixel for position 0.5 is at int(33 x 0.5) = 16 and int(25 x 0.5) = 12.
    const int cx = static_cast<int>(w * 0.5f), cy = static_cast<int>(h * 0.5f);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(px(out, w, cx, cy)[c], px(src, w, cx, cy)[c], 1);
    EXPECT_NE(out, src);
    // A curve of 0: the pixel's own colour everywhere.
    MP_Params zero = artRecord(kWarp);
    painttest::curveOne(zero, 3, 0.0f);
    const Image kept = run(kWarp, src, zero, w, h);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(kept[i], src[i], 1) << i;
    // Position 1.0 lands on the last column and row.
    MP_Params edge = artRecord(kWarp), last = artRecord(kWarp);
    edge.p[2][0] = edge.p[2][1] = 1.0f;
    last.p[2][0] = static_cast<float>(w - 1) / static_cast<float>(w);
    last.p[2][1] = static_cast<float>(h - 1) / static_cast<float>(h);
    // With w = 33, 33 x 32/33 must be exactly 32 in float, so both records reach column 32. Equal
    // runs then show that 1.0 is clamped to the last column and row.
    ASSERT_EQ(static_cast<float>(w) * last.p[2][0], static_cast<float>(w - 1));
    EXPECT_EQ(run(kWarp, src, edge, w, h), run(kWarp, src, last, w, h));
}

TEST_F(ArtisticThreeTest, WarpLongRaysAverageTheWayToTheCentre)
{
    // Length 1, centre in the middle: a corner pixel averages 2,505 samples along its ray.
    const int w = 60, h = 40;
    const Image src = textured(w, h, 26);
    MP_Params p = artRecord(kWarp);
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.0f;
    const Image out = run(kWarp, src, p, w, h);
    const float cx = 30.0f, cy = 20.0f;
    // Corner to centre is d = sqrt(1300) ~ 36.06 and the diagonal is D = sqrt(5200) ~ 72.11. Since
    // d / D = 0.5, n = 5010 x 0.5 = 2505, and the assertion below guards that against float
    // rounding down.
    const float d = std::sqrt(cx * cx + cy * cy), D = std::sqrt(60.0f * 60.0f + 40.0f * 40.0f);
    const int n = static_cast<int>(5010.0f / D * d);
    ASSERT_EQ(n, 2505);
    long long sum[3] = {0, 0, 0};
    float fx = 0.0f, fy = 0.0f;
    // The step is s = 5010 x 0.0003 / 2505 = 0.0006. Each sample after the first moves that
    // fraction of the way towards the centre, starting at the corner (0, 0).
    const float s = 5010.0f * 0.0003f / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            fx += (cx - fx) * s;
            fy += (cy - fy) * s;
        }
        // Positions are truncated, not interpolated, to pick the source pixel.
        for (int c = 0; c < 3; ++c)
            sum[c] += px(src, w, static_cast<int>(fx), static_cast<int>(fy))[c];
    }
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(px(out, w, 0, 0)[c], static_cast<float>(sum[c]) / n, 2.0f) << c;
}

// ---- Mosaics

TEST_F(ArtisticThreeTest, MosaicsOfUniformAndBlackPictures)
{
    // A narrow and an odd width are tested next to 64. The grey check applies to FotoMosaik only,
    // and the black check to both keys.
    for (const char* key : {kFoto, kTheme})
        for (int w : {64, 3, 131}) {
            const int h = 48;
            // Grey: FotoMosaik's crops are all equal and its exponent-1 tile matches exactly.
            if (key == std::string(kFoto)) {
                const Image grey = flat(w, h, 30000, 30000, 30000);
                const Image out = run(key, grey, artRecord(key), w, h);
                for (std::size_t i = 0; i < out.size(); ++i)
                    ASSERT_NEAR(out[i], 30000, 2) << w << " at " << i;
            }
            MP_Params p = artRecord(key);
            // With column 0 of row 2 at 1, a black picture must still come out black.
            p.p[2][0] = 1.0f;
            EXPECT_EQ(run(key, flat(w, h, 0, 0, 0), p, w, h), flat(w, h, 0, 0, 0)) << key << " " << w;
        }
}

TEST_F(ArtisticThreeTest, ThemeMosaikReadsItsSlotOrRefuses)
{
    const int w = 40, h = 30;
    const Image src = textured(w, h, 27);
    // Type slider values 0, 0.5 and 1 read slots 540, 541 and 542.
    const std::pair<float, int> types[] = {{0.0f, 540}, {0.5f, 541}, {1.0f, 542}};
    for (const auto& t : types) {
        for (int s : {540, 541, 542})
            MP_UI_FreeTexture(s);
        themeSheet(t.second);
        for (const auto& u : types) {
            MP_Params p = artRecord(kTheme);
            p.p[0][0] = u.first;
            int rc = 0;
            const Image out = run(kTheme, src, p, w, h, &rc);
            // Only the slot matching the type holds a sheet. A match returns 0, and any other type
            // returns -1 with the destination left at 0x5a5a.
            EXPECT_EQ(rc, u.second == t.second ? 0 : -1) << "slot " << t.second << " type " << u.first;
            if (u.second != t.second) {
                EXPECT_EQ(out, Image(src.size(), 0x5a5a));
            }
        }
    }
    // An 8-bit sheet in the slot is refused too.
    MP_UI_FreeTexture(540);
    putTexture(540, 60, 60, 3, [](int, int, std::uint16_t* c) { c[0] = c[1] = c[2] = 30000; });
    int rc = 0;
    run(kTheme, src, artRecord(kTheme), w, h, &rc);
    EXPECT_EQ(rc, -1);
}

TEST_F(ArtisticThreeTest, MosaicTileVariantsAndCropTiles)
{
    const int tw = 3, th = 2;
    const std::uint16_t tile[18] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 65535};
    std::uint16_t out[18];
    // Turned by 180 degrees: the last pixel comes first.
    MP_MosaicTileRotate180(tw, th, tile, out, 1.0f);
    EXPECT_NEAR(out[0], 16, 1);
    EXPECT_EQ(out[2], 65535);
    // Upside down, the second row comes first, starting with 10.
    MP_MosaicTileFlipV(tw, th, tile, out, 1.0f);
    EXPECT_NEAR(out[0], 10, 1);
    // Mirrored sideways, the first row's last pixel (7, 8, 9) comes first.
    MP_MosaicTileFlipH(tw, th, tile, out, 1.0f);
    EXPECT_NEAR(out[0], 7, 1);
    // Exponent 4 keeps 65535 and sends 17 to 0.
    MP_MosaicTileGamma(tw, th, tile, out, 4.0f);
    EXPECT_EQ(out[17], 65535);
    EXPECT_EQ(out[16], 0);
    const Image src = textured(20, 10, 28);
    std::vector<std::uint16_t> scratch(tw * th * 3), library(40 * tw * th * 3);
    // The call returns the running tile count. From 0 it reaches 20, and from 20 it adds 5 more
    // with the last flag false.
    EXPECT_EQ(MP_MosaicAddCropTiles(0, tw, th, 20, 10, 0.0f, 0.0f, 0.5f, 0.5f, tw * th * 3, src.data(),
                                    scratch.data(), library.data(), true),
              20);
    EXPECT_EQ(MP_MosaicAddCropTiles(20, tw, th, 20, 10, 0.0f, 0.0f, 0.5f, 0.5f, tw * th * 3, src.data(),
                                    scratch.data(), library.data(), false),
              25);
}

// ---- Bubbles

TEST_F(ArtisticThreeTest, BubbleDomesOnBlackStayBlackAndLitOnColour)
{
    const int w = 50, h = 40;
    EXPECT_EQ(run(kBubble, flat(w, h, 0, 0, 0), artRecord(kBubble), w, h), flat(w, h, 0, 0, 0));
    // On black every dome keeps the radius 0.5 x 0.3333 x c and fills the map at its centre.
    const Image black = flat(w, h, 0, 0, 0);
    Image effect(black.size(), 0);
    std::vector<float> map(static_cast<std::size_t>(w) * h, 0.0f);
    // With cells of 8 x 8 on a black picture, the effect image stays black. The map holds 1.0 at
    // each cell centre (4, 12, 20 and so on) and 0 in the corner.
    MP_DrawBubbleCells(0.5f, 0.15f, -0.15f, 1.0f, 8.0f, w, h, black.data(), effect.data(), map.data(), 8, 8);
    EXPECT_EQ(effect, black);
    for (int y = 4; y < h; y += 8)
        for (int x = 4; x < w; x += 8)
            EXPECT_FLOAT_EQ(map[static_cast<std::size_t>(y) * w + x], 1.0f) << x << "," << y;
    EXPECT_EQ(map[0], 0.0f);
    const Image src = textured(w, h, 29);
    const Image out = run(kBubble, src, artRecord(kBubble), w, h);
    EXPECT_NE(out, src);
}

TEST_F(ArtisticThreeTest, ScatteredBubblesNeedSixEqualBrightPictures)
{
    const int w = 64, h = 48;
    const Image src = flat(w, h, 20000, 20000, 20000);
    for (const char* key : {kAir, kSoap}) {
        EXPECT_NE(run(key, src, artRecord(key), w, h), src) << key;
        // Without slot 43 the picture comes out unchanged and rc is 0, not an error.
        MP_UI_FreeTexture(43);
        int rc = -5;
        EXPECT_EQ(run(key, src, artRecord(key), w, h, &rc), src) << key << " missing slot";
        EXPECT_EQ(rc, 0);
        // A bright 16 x 16 sheet in slot 43 also leaves the picture unchanged.
        putTexture(43, 16, 16, 6, [](int, int, std::uint16_t* c) { c[0] = c[1] = c[2] = 60000; });
        EXPECT_EQ(run(key, src, artRecord(key), w, h), src) << key << " smaller slot";
        // Puts the 32-texel slots back, which the next key's first check needs.
        bubbleSlots(32, false);
    }
    // Texels of brightness 128 or less add nothing to air bubbles.
    bubbleSlots(32, true);
    EXPECT_EQ(run(kAir, src, artRecord(kAir), w, h), src);
}

TEST_F(ArtisticThreeTest, AirBubblesRiseFromTheEmitterAndPanoramaWraps)
{
    // Emitter spread 0 and density 0: ten bubbles, all from the emitter, rising above it.
    const int w = 64, h = 48;
    const Image src = flat(w, h, 20000, 20000, 20000);
    MP_Params p = artRecord(kAir);
    p.p[0][0] = 0.0f;
    p.p[3][0] = 0.0f;
    p.p[2][0] = 1.0f;
    const Image out = run(kAir, src, p, w, h);
    EXPECT_NE(out, src);
    // Soap bubbles at the left edge continue at the right edge in panorama mode only, also on a
    // picture narrower than a bubble.
    for (int width : {64, 5}) {
        const Image s = flat(width, h, 20000, 20000, 20000);
        MP_Params q = artRecord(kSoap);
        q.p[3][0] = 0.0f;
        q.p[4][0] = 0.0f;
        for (bool panorama : {false, true}) {
            MP_UI_SetPanoramaMode(panorama ? 1 : 0);
            const Image o = run(kSoap, s, q, width, h);
            bool rightChanged = false;
            for (int y = 0; y < h; ++y)
                rightChanged |= px(o, width, width - 1, y)[0] != 20000;
            if (width == 64)
                EXPECT_EQ(rightChanged, panorama) << width;
            else
                EXPECT_TRUE(rightChanged) << width;
        }
    }
}

} // namespace
