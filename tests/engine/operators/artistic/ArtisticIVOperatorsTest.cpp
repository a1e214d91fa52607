// Behaviour of the pop-art, psychedelic, halftone, overlay, frame, black-and-white,
// solarisation, ageing and polygon operators on small pictures and test-made textures.

#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_DriversTexture.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Tables.h"
#include "engine/operators/artistic/MP_PopArt.h"
#include "engine/operators/artistic/MP_Polygonize.h"
#include "engine/operators/texture/MP_FractalGrain.h"
#include "tests/engine/operators/artistic/ArtisticIVTestSupport.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>

using namespace art4test;

namespace {

// Scales 0..1 to 16 bits; anything above 1 saturates at 65535.
std::uint16_t toU16(float v) { return static_cast<std::uint16_t>(std::min(1.0f, v) * 65535.0f); }

// ---- pop-art and psychedelic ----

TEST_F(ArtisticIVTest, PopartRotatesEachTileByItsOwnAngle)
{
    // Maps the count parameter to the tiles per side, N: 0.12 gives 2, 1.0 gives 10, 0.0 gives a
    // single tile.
    struct Case {
        float count;  // "Anzahl"
        int N;
    };
    for (const Case& c : {Case{0.12f, 2}, Case{1.0f, 10}, Case{0.0f, 1}}) {
        const int w = 40, h = 40;
        const Image src = flat(w, h, 60000, 20000, 5000);
        MP_Params p = record("MP_calcPixelPopart");
        p.p[0][0] = c.count;
        const Image out = run("MP_calcPixelPopart", src, p, w, h);
        // 65537 / 2^32 is 1 / 65535 to float precision, since 65535 x 65537 = 2^32 - 1, so this
        // turns the 16-bit source into 0..1 the way the operator reads it.
        const MP_float3 colour{60000 * (65537.0f / 4294967296.0f) + 0.0f, 20000 * (65537.0f / 4294967296.0f),
                               5000 * (65537.0f / 4294967296.0f)};
        const float lum = p.lumr * colour.r + p.lumg * colour.g + p.lumb * colour.b;
        // Luminance with the record's weights, truncated to an index into MP_WorkTable, gives the
        // brightness all tiles share.
        const float L = MP_WorkTable[static_cast<int>(lum * 65535.0f)];
        // Samples are taken at each tile centre: tile 20 and centre offset 10 for N = 2, tile 4
        // and offset 2 for N = 10.
        const int tile = w / c.N;
        std::set<std::tuple<int, int, int>> seen;
        for (int cy = 0; cy < c.N; ++cy)
            for (int cx = 0; cx < c.N; ++cx) {
                const int T = cx + c.N * cy;
                // Angles run evenly over 0.8 of a turn starting at -0.4 turn; for N = 10 the last
                // tile T = 99 gets (0.792 - 0.4) x 360 = 141.12 degrees.
                const float angle = (T * (0.8f / (c.N * c.N)) - 0.4f) * 360.0f;
                // The sampler mixes the flat colour with itself: rotation of the colour read back.
                const MP_float3 r = MP_RotateHue(colour, angle, 0.0f, 0.0f);
                const std::uint16_t* o = px(out, w, cx * tile + tile / 2, cy * tile + tile / 2);
                EXPECT_NEAR(o[0], toU16(L * r.r), 2) << "N " << c.N << " tile " << T;
                EXPECT_NEAR(o[1], toU16(L * r.g), 2) << "N " << c.N << " tile " << T;
                EXPECT_NEAR(o[2], toU16(L * r.b), 2) << "N " << c.N << " tile " << T;
                seen.insert({o[0], o[1], o[2]});
            }
        // Every tile must yield its own colour, so two tiles sharing an angle would fail.
        EXPECT_EQ(static_cast<int>(seen.size()), c.N * c.N) << "N " << c.N;
    }
    // N = 2: -144, -72, 0 and 72 degrees.
    const MP_float3 red{1.0f, 0.0f, 0.0f};
    const MP_float3 r0 = MP_RotateHue(red, 0.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(r0.r, 1.0f);
    EXPECT_FLOAT_EQ(r0.g, 0.0f);
    const MP_float3 r72 = MP_RotateHue(red, 72.0f, 0.0f, 0.0f);
    EXPECT_GT(r72.g, 0.99f);  // 72 degrees: yellow-green, green full
}

TEST_F(ArtisticIVTest, HueRotationKeepsBlackGreyAndWrapsLargeAngles)
{
    // Zero brightness stays black whatever the rotation.
    const MP_float3 black = MP_RotateHue({0.0f, 0.0f, 0.0f}, -144.0f, 0.3f, 0.0f);
    EXPECT_EQ(black.r + black.g + black.b, 0.0f);
    const MP_float3 light = MP_RotateHue({0.9f, 0.9f, 0.9f}, 0.0f, 0.0f, 0.0f);
    EXPECT_NEAR(light.r, light.g, 0.002f);
    EXPECT_NEAR(light.g, light.b, 0.002f);
    const MP_float3 dark = MP_RotateHue({0.002f, 0.002f, 0.002f}, 0.0f, 0.0f, 0.0f);
    EXPECT_GT(dark.r, 1.8f * dark.g);  // saturation 0.001 / V: a red tint
    // Whole turns change nothing beyond rounding; huge stored angles finish with a colour.
    for (float angle : {720.0f, -1080.0f, 3.6e8f, 1.0e12f, -7.3e9f}) {
        const MP_float3 c{0.7f, 0.4f, 0.1f};
        const MP_float3 a = MP_RotateHue(c, angle, 0.0f, 0.0f);
        // Up to 2000 degrees the result must match within 1e-4; for huge angles the tolerance of 1
        // only requires a finished colour inside 0..1.
        const float tol = std::fabs(angle) < 2000.0f ? 1e-4f : 1.0f;
        EXPECT_NEAR(a.r, 0.7f, tol) << angle;
        EXPECT_NEAR(a.g, 0.4f, tol) << angle;
        EXPECT_NEAR(a.b, 0.1f, tol) << angle;
        for (float v : {a.r, a.g, a.b})
            EXPECT_TRUE(v >= 0.0f && v <= 1.0f) << angle;
    }
    // Where the stepwise wrap finishes, the one-step wrap agrees.
    for (float h : {-0.0001f, -359.9f, 359.99998f, 360.0f, 1079.5f, 50000.25f, -77777.5f}) {
        // Reference wrap by repeated steps of 360; MP_WrapDegrees must match it exactly, including
        // -0.0001 and values close to 360.
        float loop = h;
        while (loop < 0.0f)
            loop += 360.0f;
        while (loop >= 360.0f)
            loop -= 360.0f;
        EXPECT_EQ(MP_WrapDegrees(h), loop) << h;
    }
    EXPECT_EQ(MP_WrapDegrees(720.0f), 0.0f);
    // A NaN angle leaves the colour as it is.
    const MP_float3 nan = MP_RotateHue({0.5f, 0.2f, 0.1f}, std::nanf(""), 0.0f, 0.0f);
    EXPECT_EQ(nan.r, 0.5f);

    // A stored spread of 1e6 runs like the largest spread.
    const int w = 20, h = 20;
    const Image src = textured(w, h, 3);
    MP_Params wild = record("MP_calcPixelPopart"), top = wild;
    // The spread in row 3 is held at its maximum, so 1e6 and 1 give identical pictures.
    wild.p[3][0] = 1.0e6f;
    top.p[3][0] = 1.0f;
    EXPECT_EQ(run("MP_calcPixelPopart", src, wild, w, h), run("MP_calcPixelPopart", src, top, w, h));
    // A black picture stays black because every rotation keeps zero brightness.
    const Image blackOut = run("MP_calcPixelPopart", flat(w, h, 0, 0, 0), record("MP_calcPixelPopart"), w, h);
    EXPECT_EQ(blackOut, flat(w, h, 0, 0, 0));
}

TEST_F(ArtisticIVTest, PsychedelicWithAZeroCurveReturnsTheSource)
{
    const int w = 32, h = 24;
    const Image src = textured(w, h, 4);
    MP_Params p = record("MP_calcPixelPsycho");
    // With the curve in row 3 at 0 the effect vanishes, so the output must match the source within
    // 1.
    curveOne(p, 3, 0.0f);
    const Image out = run("MP_calcPixelPsycho", src, p, w, h);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(out[i], src[i], 1) << i;
    curveOne(p, 3, 1.0f);
    EXPECT_NE(run("MP_calcPixelPsycho", src, p, w, h), src);
}

// ---- halftone ----

TEST_F(ArtisticIVTest, HalftoneDots)
{
    const int w = 24, h = 20;
    MP_Params p = record("MP_calcPixelHalftone");
    p.p[0][0] = 0.0f;  // s = 2, l = 2: centres every 4 pixels
    // White: no dot. Black: every centre becomes 0. "Intensität" 0: no change.
    const Image white = flat(w, h, 65535, 65535, 65535);
    EXPECT_EQ(run("MP_calcPixelHalftone", white, p, w, h), white);
    const Image black = textured(w, h, 1);
    Image dark = black;
    // Dividing by 64 keeps every channel low, so each dot centre is clearly darkened.
    for (auto& v : dark)
        v = static_cast<std::uint16_t>(v / 64);
    const Image out = run("MP_calcPixelHalftone", dark, p, w, h);
    // Dot rows y0 = 0 (centres 0, 4, 8 ...) and y0 = 4 (centres 2, 6, 10 ...).
    for (auto [x, y] : {std::pair{0, 0}, std::pair{4, 0}, std::pair{2, 4}, std::pair{10, 4}, std::pair{8, 8}})
        for (int c = 0; c < 3; ++c)
            EXPECT_LT(px(out, w, x, y)[c], px(dark, w, x, y)[c] / 2 + 1) << x << "," << y;
    MP_Params none = p;
    none.p[1][0] = 0.0f;
    const Image src = textured(w, h, 2);
    // Row 1 at 0 turns the effect off, so the output is the source bit for bit.
    EXPECT_EQ(run("MP_calcPixelHalftone", src, none, w, h), src);

    // A centre at x0 = -l averages column 0 alone and still darkens it.
    const int W = 40, H = 30;
    Image edge = flat(W, H, 65535, 65535, 65535);
    // Every row except 12 is black, so in row 12 only white is averaged and the darkening there
    // comes from the dot alone.
    for (int y = 0; y < H; ++y)
        if (y != 12)
            for (int c = 0; c < 3; ++c)
                edge[3 * (static_cast<std::size_t>(y) * W) + c] = 0;
    MP_Params q = record("MP_calcPixelHalftone");
    q.p[0][0] = 0.1f;  // s = 6.8, l = 6: the row y0 = 12 has centres -6, 6, 18 ...
    q.p[2][0] = 0.0f;
    const Image e = run("MP_calcPixelHalftone", edge, q, W, H);
    // Column 0 must end between 30000 and 60000: darker than white, far from black.
    EXPECT_LT(px(e, W, 0, 12)[0], 60000);
    EXPECT_GT(px(e, W, 0, 12)[0], 30000);
}

// ---- overlays ----

TEST_F(ArtisticIVTest, OverlaysReadTheirSlotRanges)
{
    const int w = 20, h = 15;
    struct Range {
        const char* key;
        int first, last;
    };
    const Image src = textured(w, h, 3);
    for (const Range& r : {Range{"MP_calcPixelFlags", 360, 391}, Range{"MP_calcPixelMotiv", 420, 429},
                           Range{"MP_calcPixelHWMotiv", 480, 497}}) {
        // Different red bytes in the first and last slot of the range show which slot a run read:
        // 200 x 257 = 51400 for the first, 10 x 257 = 2570 for the last.
        putFlatTexture(r.first, 8, 6, 200, 10, 10);
        putFlatTexture(r.last, 8, 6, 10, 200, 10);
        const bool flags = r.first == 360;
        const Image white = flat(w, h, 65535, 65535, 65535);
        for (float typ : {0.0f, 1.0f}) {
            MP_Params p = record(r.key);
            p.p[0][0] = typ;
            p.p[1][0] = 1.0f;
            // Flags runs on the textured source, the motifs on white, so a motif shows its own
            // colour at full strength.
            const Image out = run(r.key, flags ? src : white, p, w, h);
            const int want = typ == 0.0f ? 200 : 10;
            EXPECT_NEAR(px(out, w, 7, 7)[0], want * 257, 300) << r.key << " Typ " << typ;
        }
        // Strength 0 gives the source back; a white motif leaves the picture.
        MP_Params p = record(r.key);
        p.p[1][0] = 0.0f;
        const Image same = run(r.key, src, p, w, h);
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(same[i], src[i], 1) << r.key;
        if (!flags) {
            // A white motif at strength 0.8 may change each channel by at most about 0.5 % plus 2.
            putFlatTexture(r.first, 8, 6, 255, 255, 255);
            p.p[1][0] = 0.8f;
            const Image kept = run(r.key, src, p, w, h);
            for (std::size_t i = 0; i < src.size(); ++i)
                ASSERT_NEAR(kept[i], src[i], src[i] / 200 + 2) << r.key;
        }
        // An empty slot or a 16-bit picture: -1, destination untouched.
        for (int bad = 0; bad < 2; ++bad) {
            if (bad == 0)
                MP_UI_FreeTexture(r.first);
            else
                putTexture(r.first, 8, 6, 1, 6);
            int rc = 0;
            const Image out = run(r.key, src, record(r.key), w, h, &rc);
            // Both bad slots must return -1 before anything is written, so the 0x5a5a fill
            // survives.
            EXPECT_EQ(rc, -1) << r.key << " bad slot " << bad;
            EXPECT_EQ(out, Image(src.size(), 0x5a5a)) << r.key;
        }
    }
}

TEST_F(ArtisticIVTest, MotifOfThePicturesAspectIsUsedWhole)
{
    const int w = 40, h = 30;
    // Motif and picture are both 40 x 30, so each picture pixel maps to the motif pixel at the
    // same place and x 257 turns 8 bits into 16.
    putTexture(420, 40, 30, 5);
    MP_Params p = record("MP_calcPixelMotiv");
    p.p[1][0] = 1.0f;
    const Image out = run("MP_calcPixelMotiv", flat(w, h, 65535, 65535, 65535), p, w, h);
    const unsigned char* t = MP_GetTextureData(420);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{39, 29}, std::pair{20, 3}})
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(px(out, w, x, y)[c], t[3 * (y * 40 + x) + c] * 257, 300) << x << "," << y;
}

// ---- frame ----

// Frame pixels (exact frame colour) from each side along the middle row and column.
std::array<int, 4> frameWidths(const Image& out, int w, int h)
{
    // Frame pixels are recognised by red 65535 and green 0; the counts run left, right, top and
    // bottom, and each walk stops at the picture size if the whole line is frame.
    auto isFrame = [&](int x, int y) { return px(out, w, x, y)[0] == 65535 && px(out, w, x, y)[1] == 0; };
    std::array<int, 4> n{0, 0, 0, 0};
    while (n[0] < w && isFrame(n[0], h / 2))
        ++n[0];
    while (n[1] < w && isFrame(w - 1 - n[1], h / 2))
        ++n[1];
    while (n[2] < h && isFrame(w / 2, n[2]))
        ++n[2];
    while (n[3] < h && isFrame(w / 2, h - 1 - n[3]))
        ++n[3];
    return n;
}

TEST_F(ArtisticIVTest, FrameIsEquallyWideOnAllSides)
{
    for (auto [w, h] : {std::pair{100, 60}, std::pair{60, 100}}) {
        MP_Params p = record("MP_calcPixelBorder");
        p.p[0][0] = 0.0f;
        p.p[1][0] = 0.3f;  // b = 0.097: about 9.7 pixels
        // These entries are set so that frame pixels carry red 65535 and green 0, which
        // frameWidths tests.
        p.p[2][2] = 1.0f;
        p.p[2][3] = p.p[2][4] = 0.0f;
        const Image src = flat(w, h, 20000, 30000, 40000);
        const Image out = run("MP_calcPixelBorder", src, p, w, h);
        const auto n = frameWidths(out, w, h);
        for (int s = 0; s < 4; ++s)
            EXPECT_NEAR(n[s], 9.7, 1.0) << w << "x" << h << " side " << s;
        // Hard edge: inside the frame the source.
        EXPECT_EQ(px(out, w, w / 2, h / 2)[0], 20000);
    }
    MP_Params thin = record("MP_calcPixelBorder");
    thin.p[0][0] = 0.0f;
    thin.p[1][0] = 0.0f;
    thin.p[2][2] = 1.0f;
    thin.p[2][3] = thin.p[2][4] = 0.0f;
    // Strength 0 on a 1000 x 8 picture may leave at most 2 frame pixels on any side.
    const int w = 1000, h = 8;
    const auto n = frameWidths(run("MP_calcPixelBorder", flat(w, h, 0, 0, 0), thin, w, h), w, h);
    for (int s = 0; s < 4; ++s)
        EXPECT_LE(n[s], 2) << "side " << s;
}

// ---- local black and white ----

TEST_F(ArtisticIVTest, BlackWhiteQuantiles)
{
    const int w = 32, h = 24;
    const Image src = textured(w, h, 11);
    MP_Params p = record("MP_calcPixelBlackWhite");
    p.p[0][0] = 0.01f;
    p.p[1][0] = 0.0f;
    const Image light = direct("MP_calcPixelBlackWhite", src, p, w, h, 5);
    int whites = 0;
    for (std::size_t i = 0; i < light.size(); i += 3)
        whites += light[i] == 65535 && light[i + 1] == 65535;
    // With row 1 at 0 more than 90 % of the pixels must come out white.
    EXPECT_GT(whites, static_cast<int>(light.size() / 3 * 9 / 10));
    p.p[1][0] = 1.0f;
    // With row 1 at 1 the whole picture turns black.
    EXPECT_EQ(direct("MP_calcPixelBlackWhite", src, p, w, h, 5), flat(w, h, 0, 0, 0));
    // The curve in row 2 at 0 turns the effect off, so the output must match the source within 1.
    curveOne(p, 2, 0.0f);
    const Image same = direct("MP_calcPixelBlackWhite", src, p, w, h, 5);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(same[i], src[i], 1);
    // A panorama narrower than the window wraps its columns.
    MP_UI_SetPanoramaMode(1);
    MP_Params wide = record("MP_calcPixelBlackWhite");
    wide.p[0][0] = 0.2f;
    int rc = -5;
    // A 6-pixel-wide panorama with 100 passed to direct must finish and write the destination.
    const Image pano = direct("MP_calcPixelBlackWhite", textured(6, 40, 2), wide, 6, 40, 100, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_NE(pano, Image(pano.size(), 0x5a5a));
}

// ---- solarisation ----

TEST_F(ArtisticIVTest, SolarizeFoldsBrightnessAndKeepsHue)
{
    const int w = 4, h = 1;
    MP_Params p = record("MP_calcPixelColorSolarize");
    p.lumr = 0.3f;
    p.lumg = 0.59f;
    p.lumb = 0.11f;
    // Pixels: black, mid grey, three-quarter grey and a pure red.
    Image src = makeImage(w, h, [](int x, int, std::uint16_t* q) {
        const std::uint16_t v[4][3] = {{0, 0, 0}, {32768, 32768, 32768}, {49151, 49151, 49151}, {40000, 0, 0}};
        for (int c = 0; c < 3; ++c)
            q[c] = v[x][c];
    });
    const Image out = run("MP_calcPixelColorSolarize", src, p, w, h);
    EXPECT_EQ(px(out, w, 0, 0)[0], 0);
    // Mid grey folds up to nearly full brightness and three-quarter grey down to about half.
    EXPECT_NEAR(px(out, w, 1, 0)[1], 0.9995 * 65535, 4);
    EXPECT_NEAR(px(out, w, 2, 0)[1], 0.501 * 65535, 40);
    EXPECT_GT(px(out, w, 3, 0)[0], 0);
    EXPECT_EQ(px(out, w, 3, 0)[1], 0);
    // Pure red keeps green and blue at 0, so folding brightness leaves the hue.
    EXPECT_EQ(px(out, w, 3, 0)[2], 0);
    // Weights above 1 at the largest catalogue strength still fold into 0..1.
    p.p[0][0] = 1.0f;
    p.lumr = p.lumg = p.lumb = 0.6f;
    const Image grey = makeImage(64, 1, [](int x, int, std::uint16_t* q) { q[0] = q[1] = q[2] = x * 1000; });
    const Image folded = run("MP_calcPixelColorSolarize", grey, p, 64, 1);
    for (int x = 1; x < 64; ++x) {
        // Weights 0.6 each sum to 1.8, which raises luminance above 1 for bright greys. For x =
        // 10: lum = 1.8 x 10000 / 65535 = 0.2747, x 5.999 = 1.6477, reflected to 2 - 1.6477 =
        // 0.3523, about 23088.
        const float lum = 1.8f * (x * 1000) * (65537.0f / 4294967296.0f);
        float t = std::fmod(lum * 5.999f, 2.0f);
        if (t > 1.0f)
            t = 2.0f - t;
        EXPECT_NEAR(px(folded, 64, x, 0)[0], t * 65535.0f, 70) << x;
    }
    // A stored strength of 1e6 finishes, greys stay grey.
    p.p[0][0] = 1.0e6f;
    const Image wild = run("MP_calcPixelColorSolarize", grey, p, 64, 1);
    for (int x = 0; x < 64; ++x) {
        EXPECT_EQ(px(wild, 64, x, 0)[0], px(wild, 64, x, 0)[1]) << x;
        EXPECT_EQ(px(wild, 64, x, 0)[1], px(wild, 64, x, 0)[2]) << x;
    }
}

// ---- ageing ----

void spline6(MP_Params& p, int row, const float (&y)[6])
{
    // Six knots at x 0, 0.2, ..., 1.0 go to the even entries of the row, their y values to the odd
    // entries.
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * i;
        p.p[row][2 * i + 1] = y[i];
    }
}

void normalLayer(MP_Params& p, int row)
{
    // Entries 0 and 1 of the row get 0 and 100 and the following row is cleared, which is the
    // layer setup this test expects each step to receive.
    p.p[row][0] = 0.0f;
    p.p[row][1] = 100.0f;
    for (float& v : p.p[row + 1])
        v = 0.0f;
}

TEST_F(ArtisticIVTest, AgeingChainsFiveSteps)
{
    const int w = 24, h = 16;
    const Image src = textured(w, h, 12);
    for (float A : {0.0f, 0.5f, 1.0f})
        for (float V : {0.0f, 1.0f}) {
            // The call log is cleared so that only the grain calls of this run are counted.
            MP_FractalGrainCalls().clear();
            MP_Params p = record("MP_calcPixelAging");
            p.p[0][0] = A;
            p.p[1][0] = V;
            Image in = src, out(src.size(), 0x5a5a);
            MP_CurrentProgressOffset = 0.2f;
            MP_CurrentProgressRange = 0.5f;
            MP_Params q = p;
            ASSERT_EQ(MP_calcPixelAging(w, h, in.data(), out.data(), 6, 6, &q), 0);
            const auto& calls = MP_FractalGrainCalls();
            // Ageing must call the fractal grain exactly twice, as its first and last step.
            ASSERT_EQ(calls.size(), 2u);
            const float mid[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
            for (int k = 0; k < 2; ++k) {
                const auto& c = calls[k];
                // Grain strength is A x 0.13 for the first call and A x 0.11 for the last; the
                // exponent rows differ as well, V^0.81 against (1 - V)^0.75.
                EXPECT_FLOAT_EQ(c.rows[0][0], A * (k == 0 ? 0.13f : 0.11f));
                EXPECT_FLOAT_EQ(c.rows[1][0], k == 0 ? std::pow(V, 0.81f) : std::pow(1.0f - V, 0.75f));
                EXPECT_FLOAT_EQ(c.rows[2][0], A * 0.5f + 0.5f);
                for (int i = 0; i < 6; ++i)
                    EXPECT_FLOAT_EQ(c.rows[3][2 * i + 1], mid[i]);
                EXPECT_FLOAT_EQ(c.rows[4][1], 100.0f);
                EXPECT_EQ(c.rows[5][0], 0.0f);
                // The range of 0.5 is split into five steps of 0.1, so the first call starts at
                // 0.2 and the fifth at 0.2 + 4 x 0.1 = 0.6.
                EXPECT_FLOAT_EQ(c.progressRange, 0.1f);
                EXPECT_NEAR(c.progressOffset, k == 0 ? 0.2f : 0.6f, 1e-6f);
                // Only the last call works in place, on the buffer the middle steps filled.
                EXPECT_EQ(c.inPlace, k == 1);
            }

            // The five drivers one after another.
            Image work(src.size());
            // Replays the five steps with one record that each step overwrites in turn; rows a
            // step leaves alone keep earlier values, so changing the order changes what each
            // driver reads.
            MP_Params c = p;
            c.p[0][0] = A * 0.13f;
            c.p[1][0] = std::pow(V, 0.81f);
            c.p[2][0] = A * 0.5f + 0.5f;
            spline6(c, 3, mid);
            normalLayer(c, 4);
            Image s2 = src;
            // Step one reads the untouched source and writes work; the four later steps run in
            // place on work.
            MP_calcPixelFractalGrain(w, h, s2.data(), work.data(), 6, 6, &c);
            const float ones[6] = {1, 1, 1, 1, 1, 1};
            c.p[0][0] = 0.5f - A * 0.25f;
            spline6(c, 1, ones);
            normalLayer(c, 2);
            MP_calcPixelColorIntensity(w, h, work.data(), work.data(), 6, 6, &c);
            const float sepia[6] = {A, 0.9f * A, 0.6f * A, 0.4f * A, 0.1f * A, 0.0f};
            spline6(c, 0, sepia);
            c.p[1][2] = 0.7f;
            c.p[1][3] = 0.5f;
            c.p[1][4] = 0.2f;
            normalLayer(c, 2);
            MP_calcPixelSepia(w, h, work.data(), work.data(), 6, 6, &c);
            c.p[0][0] = 0.5f;
            c.p[1][0] = 0.5f - A * 0.2f;
            c.p[2][0] = 0.5f;
            spline6(c, 3, ones);
            normalLayer(c, 4);
            MP_calcPixelBasicTools(w, h, work.data(), work.data(), 6, 6, &c);
            c.p[0][0] = A * 0.11f;
            c.p[1][0] = std::pow(1.0f - V, 0.75f);
            c.p[2][0] = A * 0.5f + 0.5f;
            spline6(c, 3, mid);
            normalLayer(c, 4);
            MP_calcPixelFractalGrain(w, h, work.data(), work.data(), 6, 6, &c);
            EXPECT_EQ(out, work) << "A " << A << " V " << V;
        }
    // A failing first step: its code, destination untouched.
    MP_FractalGrainSetResult(-1);
    int rc = 0;
    const Image out = run("MP_calcPixelAging", src, record("MP_calcPixelAging"), w, h, &rc);
    MP_FractalGrainSetResult(0);
    EXPECT_EQ(rc, -1);
    EXPECT_EQ(out, Image(src.size(), 0x5a5a));
}

// ---- polygons ----

MP_Params flatMosaic()
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.p[0][0] = 0.0f;
    p.p[1][0] = 0.0f;  // c = 5
    p.p[2][0] = 0.0f;  // no relief
    p.p[3][0] = 1.0f;
    p.p[4][0] = 0.0f;
    p.p[5][0] = 0.0f;
    p.p[6][0] = 0.0f;
    // Row 8 entry 1 gets 100; the rows in between keep the settings defaults.
    p.p[8][1] = 100.0f;
    return p;
}

int colourCount(const Image& im)
{
    // Counts distinct RGB triples, one per flat region of the mosaic.
    std::set<std::tuple<int, int, int>> s;
    for (std::size_t i = 0; i < im.size(); i += 3)
        s.insert({im[i], im[i + 1], im[i + 2]});
    return static_cast<int>(s.size());
}

TEST_F(ArtisticIVTest, PolygonizeBuildsAFlatMosaic)
{
    const int w = 60, h = 60;
    const Image ramp = makeImage(w, h, [](int x, int y, std::uint16_t* q) {
        q[0] = static_cast<std::uint16_t>(x * 1000);
        q[1] = static_cast<std::uint16_t>(y * 1000);
        q[2] = static_cast<std::uint16_t>((x * 7 + y * 13) * 50);
    });
    MP_Params p = flatMosaic();
    const Image quads = run("MP_calcPixelPolygonize", ramp, p, w, h);
    // With c = 5 the flat mosaic has 5 x 5 = 25 regions, and a second run gives the same picture.
    EXPECT_EQ(colourCount(quads), 25);
    EXPECT_EQ(run("MP_calcPixelPolygonize", ramp, p, w, h), quads);
    p.p[3][0] = 0.5f;
    // Row 3 at 0.5 doubles the regions to 50, two per cell.
    EXPECT_EQ(colourCount(run("MP_calcPixelPolygonize", ramp, p, w, h)), 50);

    // "Auflösen" 1 merges far-apart regions of similar colour.
    const Image stripes = makeImage(w, h, [](int x, int, std::uint16_t* q) {
        // Two outer stripes of the same grey with a brighter middle between them.
        const bool outer = x < 15 || x >= 45;
        q[0] = q[1] = q[2] = outer ? 10000 : 50000;
    });
    MP_Params m = flatMosaic();
    // Row 6 at 1 merges regions of similar colour even when they are far apart.
    m.p[6][0] = 1.0f;
    const Image merged = run("MP_calcPixelPolygonize", stripes, m, w, h);
    EXPECT_EQ(std::vector<std::uint16_t>(px(merged, w, 2, 30), px(merged, w, 2, 30) + 3),
              std::vector<std::uint16_t>(px(merged, w, 57, 30), px(merged, w, 57, 30) + 3));
    // The middle stripe keeps its own colour, so not everything is merged.
    EXPECT_NE(px(merged, w, 2, 30)[0], px(merged, w, 30, 30)[0]);

    // Outline, structure and relief change the flat mosaic.
    for (int row : {2, 4, 5}) {
        MP_Params q = flatMosaic();
        q.p[row][0] = 0.6f;
        EXPECT_NE(run("MP_calcPixelPolygonize", ramp, q, w, h), quads) << "row " << row;
    }
}

TEST_F(ArtisticIVTest, PolygonVerticesKeepCornersAndBordersAndSnapToEdges)
{
    const int w = 50, h = 40, cx = 5, cy = 4;
    const int n = (cx + 1) * (cy + 1);
    std::vector<std::uint16_t> grad(static_cast<std::size_t>(w) * h, 1000);
    std::vector<float> v(2 * n), again(2 * n);
    // Returns the vertex count; (cx + 1) x (cy + 1) = 30 vertices for a 5 x 4 grid, stored as
    // normalised x, y pairs.
    ASSERT_EQ(MP_PolygonizePlaceVertices(grad.data(), w, h, cx, cy, v.data(), n), n);
    MP_PolygonizePlaceVertices(grad.data(), w, h, cx, cy, again.data(), n);
    EXPECT_EQ(v, again);
    bool innerMoved = false;
    for (int j = 0; j <= cy; ++j)
        for (int i = 0; i <= cx; ++i) {
            const float x = v[2 * (j * (cx + 1) + i)], y = v[2 * (j * (cx + 1) + i) + 1];
            // Grid position of column i on the pixel grid, truncated: for i = 2, 2 / 5 x 49 = 19.6
            // gives 19 / 49.
            const float xn = static_cast<int>(static_cast<float>(i) / cx * (w - 1)) / static_cast<float>(w - 1);
            const float yn = static_cast<int>(static_cast<float>(j) / cy * (h - 1)) / static_cast<float>(h - 1);
            if (i == 0 || i == cx)
                EXPECT_FLOAT_EQ(x, xn) << i << "," << j;  // left and right borders keep x
            if (j == 0 || j == cy)
                EXPECT_FLOAT_EQ(y, yn) << i << "," << j;  // top and bottom borders keep y
            if (i > 0 && i < cx && j > 0 && j < cy)
                innerMoved = innerMoved || x != xn || y != yn;
        }
    // Even on a flat gradient at least one inner vertex leaves its grid position.
    EXPECT_TRUE(innerMoved);
    // A stronger gradient inside the window of vertex (2, 2) draws the vertex onto it.
    const int ex = 21, ey = 19;
    // Vertex (2, 2) starts at pixel (19, 19), since 2 / 4 x 39 = 19.5 truncates to 19; the spike
    // at (21, 19) lies in its window.
    grad[static_cast<std::size_t>(ey) * w + ex] = 50000;
    MP_PolygonizePlaceVertices(grad.data(), w, h, cx, cy, v.data(), n);
    // Index of vertex (2, 2): 2 x (2 x 6 + 2) = 28.
    const int at = 2 * (2 * (cx + 1) + 2);
    EXPECT_FLOAT_EQ(v[at], ex / static_cast<float>(w - 1));
    EXPECT_FLOAT_EQ(v[at + 1], ey / static_cast<float>(h - 1));
}

TEST_F(ArtisticIVTest, PolygonizeLeavesPicturesWithoutAGrid)
{
    // Pictures this thin or flat admit no polygon grid, so the source must come back unchanged.
    for (auto [w, h] : {std::pair{1, 9}, std::pair{9, 1}, std::pair{400, 2}}) {
        const Image src = textured(w, h, 3);
        EXPECT_EQ(run("MP_calcPixelPolygonize", src, record("MP_calcPixelPolygonize"), w, h), src) << w << "x" << h;
    }
}

} // namespace
