// Structure overlays: the slot choice every structure operator shares, the film frame, projection
// and vignette, the material structures, and what holds for every key.

#include "engine/core/MP_DriversTexture.h"
#include "engine/operators/texture/MP_Structure.h"
#include "tests/common/TextureSlots.h"
#include "tests/engine/operators/artistic/PaintingTestSupport.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

using namespace painttest;

namespace {

const char* const kFilm = "MP_calcPixelStructureFilmframe";
const char* const kProj = "MP_calcPixelStructureProjection";
const char* const kVig = "MP_calcPixelStructureVignette";

// One overlay key: the inclusive slot range its "Typ" row picks from, the record row holding its
// layer (column 1 is the opacity), and the range's pixel format, 3 for 8-bit unless set to 6 for
// 16-bit.
struct FrameKey {
    const char* key;
    int slot;      // first slot of the range
    int last;
    int layerRow;
    int bpp = 3;   // the slot's picture format
};
const char* const kCloth = "MP_calcPixelStructureCloth";
const char* const kLinen = "MP_calcPixelStructureLinen";
const char* const kCrack = "MP_calcPixelStructureCrack";
const char* const kStone = "MP_calcPixelStructureStone";
const char* const kPaper = "MP_calcPixelStructurePaper";
const char* const kMetal = "MP_calcPixelStructureMetal";
const char* const kWave = "MP_calcPixelStructureWave";
const char* const kPuzzle = "MP_calcPixelStructurePuzzle";
const char* const kTone = "MP_calcPixelStructureTone";
// Only tone uses 16-bit pictures. The layer row is 8 for tone, 6 for stone, 5 for metal, 2 for the
// film frame and 4 for the rest, matching the opacity column each defaults() branch sets to 100.
const FrameKey kKeys[] = {{kTone, 140, 171, 8, 6},  {kWave, 400, 403, 4},  {kPuzzle, 33, 39, 4},
                          {kFilm, 300, 329, 2},  {kProj, 340, 345, 4},  {kVig, 240, 260, 4},
                          {kCloth, 4, 10, 4},    {kLinen, 46, 52, 4},   {kCrack, 11, 17, 4},
                          {kStone, 200, 227, 6}, {kPaper, 18, 24, 4},   {kMetal, 25, 31, 5}};

class StructureFramesTest : public PaintingTest {
protected:
    void SetUp() override
    {
        PaintingTest::SetUp();
        // Each key's first slot gets a 40 x 36 pattern in its own format, with 8-bit values scaled
        // by 257 for 16-bit slots, so records whose row 0 is 0 find a picture.
        for (const FrameKey& k : kKeys)
            MP_TestSetTexture(k.slot, 40, 36, k.bpp, [&](int x, int y, int c) {
                return (x * 29 + y * 53 + c * 71) % 256 * (k.bpp == 6 ? 257 : 1);
            });
    }
    void TearDown() override
    {
        // Every first slot is emptied again, because slots are shared between tests.
        for (const FrameKey& k : kKeys)
            MP_TestSetTexture(k.slot, 0, 0, k.bpp, [](int, int, int) { return 0; });
        PaintingTest::TearDown();
    }

    // The catalogue defaults, normal blend at 100 %.
    static MP_Params defaults(const std::string& key)
    {
        MP_Params p;
        MP_InitParamsFromSettings(&p, 1.0f);
        // Row 0 at 0 selects the first slot of each range.
        p.p[0][0] = 0.0f;
        if (key == kFilm) {
            p.p[1][0] = 0.7f;
            p.p[2][0] = 0.0f;
            p.p[2][1] = 100.0f;
        } else if (key == kProj) {
            p.p[1][0] = 0.498f;
            p.p[2][0] = 0.7f;
            p.p[3][0] = 1.0f;
            p.p[4][1] = 100.0f;
        } else if (key == kVig) {
            p.p[1][0] = 0.75f;
            p.p[2][0] = 0.0f;
            p.p[3][0] = p.p[3][1] = 0.5f;
            p.p[4][1] = 100.0f;
        } else if (key == kStone) {
            p.p[1][0] = 0.25f;
            p.p[2][0] = 0.5f;
            p.p[3][0] = 0.25f;
            p.p[4][0] = 0.0f;
            p.p[5][0] = p.p[5][1] = 0.5f;
            p.p[6][1] = 100.0f;
        } else if (key == kPaper) {
            p.p[1][0] = 0.1f;
            p.p[2][0] = 0.5f;
            p.p[3][2] = p.p[3][3] = p.p[3][4] = 1.0f;
            p.p[4][1] = 100.0f;
        } else if (key == kTone) {
            const float rows[7] = {0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.1f, 0.1f};
            for (int r = 0; r < 7; ++r)
                p.p[r][0] = rows[r];
            // Tone takes rows 0 to 6 from the table and a curve of ones in row 7; its layer sits
            // in row 8.
            curveOne(p, 7);
            p.p[8][1] = 100.0f;
        } else if (key == kWave) {
            p.p[1][0] = 0.5f;
            p.p[2][0] = 0.5f;
            p.p[3][0] = 0.75f;
            p.p[3][1] = 0.25f;
            p.p[4][1] = 100.0f;
        } else if (key == kPuzzle) {
            p.p[1][0] = 0.0f;
            p.p[2][0] = 0.5f;
            p.p[3][0] = 0.9f;
            p.p[3][1] = 0.1f;
            p.p[4][1] = 100.0f;
        } else if (key == kMetal) {
            p.p[1][0] = 0.1f;
            p.p[2][0] = 0.5f;
            p.p[3][0] = 0.25f;
            p.p[4][0] = 0.75f;
            p.p[4][1] = 0.25f;
            p.p[5][1] = 100.0f;
        } else {
            // Cloth, linen and crack share these defaults.
            p.p[1][0] = 0.1f;
            p.p[2][0] = 0.5f;
            p.p[3][0] = 0.25f;
            p.p[4][1] = 100.0f;
        }
        return p;
    }
    // Taken by value, so the caller's record survives kernels that rewrite theirs.
    static Image cpu(const char* key, const Image& src, MP_Params p, int w, int h, int* rc = nullptr)
    {
        return direct(key, src, p, w, h, 1, rc);
    }
};

TEST(StructureSlotChoice, TypFractionPicksTheTruncatedStep)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float f;
        int first, last, slot;
    } cases[] = {
        {0.5f, 140, 171, 155},  {0.98f, 140, 171, 170},      {1.0f, 140, 171, 171},   {0.0f, 140, 171, 140},
        {0.0f, 300, 329, 300},  {1.0f, 300, 329, 329},       {1.0f, 340, 345, 345},   {1.0f, 240, 260, 260},
        {3.0f / 29.0f - 1e-4f, 300, 329, 303},  {12.0f / 20.0f - 1e-4f, 240, 260, 252},
        // Presets out of range stay within the set.
        {nan, 240, 260, 240},   {-3.0f, 240, 260, 240},      {7.0f, 240, 260, 260},
    };
    // The step is a fraction of last - first. 0.5 of 140..171 (31 steps, 15.5) gives 155 and 0.98
    // (30.38) gives 170, while 12/20 - 1e-4 over 240..260 (11.998) still gives 252, so a value a
    // hair under a boundary counts as that step. NaN and negative values go to the first slot,
    // values above 1 to the last.
    for (const Case& c : cases)
        EXPECT_EQ(MP_Structure::MP_StructSlotIndex(c.f, c.first, c.last), c.slot) << c.f << " " << c.first;
}

TEST_F(StructureFramesTest, EmptyOrOtherFormatSlotGivesMinusOneAndKeepsTheDestination)
{
    const int w = 12, h = 9;
    const Image src = textured(w, h, 3);
    // Variant 0 empties the first slot. Variant 1 gives it the other format (9 - bpp swaps 3 and
    // 6). Variant 2 fills it correctly but asks for "Typ" 7, which is held to the empty last slot.
    for (const FrameKey& k : kKeys)
        for (int variant = 0; variant < 3; ++variant) {
            if (variant == 0)
                MP_TestSetTexture(k.slot, 0, 0, 3, [](int, int, int) { return 0; });
            else
                MP_TestSetTexture(k.slot, 8, 8, 9 - k.bpp, [](int, int, int) { return 100; });
            MP_Params p = defaults(k.key);
            if (variant == 2)
                p.p[0][0] = 7.0f;  // held to the last slot, which is empty
            // The correct picture in the first slot shows that only the chosen slot counts.
            if (variant == 2)
                MP_TestSetTexture(k.slot, 8, 8, k.bpp, [](int, int, int) { return 100; });
            int rc = 5;
            const Image out = cpu(k.key, src, p, w, h, &rc);
            EXPECT_EQ(rc, -1) << k.key << " variant " << variant;
            // A refused run leaves the destination equal to the untouched 0x5a5a image.
            EXPECT_EQ(out, Image(src.size(), 0x5a5a)) << k.key << " variant " << variant;
            Image in = src;
            p.unit_kernel_multiplier = 1.0f;
            // The in-place run is refused too, and the shared buffer keeps the source.
            EXPECT_EQ(MP_ExecuteKernelOnCPU(k.key, w, h, in.data(), in.data(), 6, 6, &p, -1, 0.0f, 1.0f), -1);
            EXPECT_EQ(in, src) << k.key;
        }
}

TEST_F(StructureFramesTest, FilmFrameMultipliesByThePicture)
{
    const int w = 16, h = 10;
    const Image src = textured(w, h, 4);
    struct Case {
        float intensity;
        int frame;  // every channel of the picture
    } cases[] = {{0.0f, 0}, {1.0f, 255}, {1.0f, 0}, {0.5f, 0}};
    for (const Case& c : cases) {
        // Every channel of the 32 x 32 frame holds c.frame, so t is one number per case; 255 gives
        // 255 x 256 / 65535 = 0.996.
        MP_TestSetTexture(300, 32, 32, 3, [&](int, int, int) { return c.frame; });
        MP_Params p = defaults(kFilm);
        p.p[1][0] = c.intensity;
        int rc = 5;
        const Image out = cpu(kFilm, src, p, w, h, &rc);
        ASSERT_EQ(rc, 0);
        const float t = c.frame * 256.0f / 65535.0f;
        for (std::size_t i = 0; i < src.size(); ++i) {
            // Intensity moves the factor from 1 (I = 0) to t (I = 1). Frame 0 at I = 0.5 halves
            // every value.
            const float want = src[i] * (t * c.intensity + 1.0f - c.intensity);
            EXPECT_NEAR(out[i], want, 1.01f) << c.intensity << " " << c.frame << " at " << i;
        }
    }
}

TEST_F(StructureFramesTest, ProjectionMirrorTurnsTheImage)
{
    const int w = 20, h = 14;
    const Image src = makeImage(w, h, [&](int x, int y, std::uint16_t* q) {
        q[0] = static_cast<std::uint16_t>(x * 3000 + 100);
        q[1] = static_cast<std::uint16_t>(y * 4000 + 200);
        q[2] = 30000;
    });
    MP_TestSetTexture(340, 16, 16, 3, [](int, int, int) { return 0; });  // black room: D = 1 at c = 0
    for (int mirror = 0; mirror < 2; ++mirror) {
        MP_Params p = defaults(kProj);
        p.p[2][0] = 1.0f;  // "Perspektive" 100 %: c = 0
        p.p[3][0] = static_cast<float>(mirror);
        // Row 1 at its default 0.498 gives a = 0.498 x 0.8 + 0.1 = 0.4984 on the projected colour.
        const float a = p.p[1][0] * 0.8f + 0.1f;
        int rc = 5;
        const Image out = cpu(kProj, src, p, w, h, &rc);
        ASSERT_EQ(rc, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint16_t* o = px(out, w, x, y);
                if (mirror && (x == 0 || y == 0)) {
                    // Mapped to the far edge: no projected colour.
                    EXPECT_EQ(o[0] + o[1] + o[2], 0) << x << "," << y;
                    continue;
                }
                // Mirroring reads source (w - x, h - y). For column 0 or row 0 that is w or h, one
                // past the image, which is why those edges come out black.
                const std::uint16_t* s = mirror ? px(src, w, w - x, h - y) : px(src, w, x, y);
                for (int c = 0; c < 3; ++c)
                    EXPECT_NEAR(o[c], a * s[c], 2.0f) << "mirror " << mirror << " at " << x << "," << y << " c" << c;
            }
    }
}

TEST_F(StructureFramesTest, VignetteGain)
{
    const int w = 18, h = 11;
    const Image src = textured(w, h, 5);
    // "Vignette" 0 %: exactly the source; -100 % over black: three times, held at white.
    MP_Params p = defaults(kVig);
    // Row 1 at 0.5 is 0 %, and the comparison is exact.
    p.p[1][0] = 0.5f;
    int rc = 5;
    EXPECT_EQ(cpu(kVig, src, p, w, h, &rc), src);
    EXPECT_EQ(rc, 0);
    MP_TestSetTexture(240, 20, 20, 3, [](int, int, int) { return 0; });
    // Row 1 at 0 is -100 %. With row 2 at 0.6 over a black picture every value triples, so 30000
    // is clamped to 65535.
    p.p[1][0] = 0.0f;
    p.p[2][0] = 0.6f;
    const Image out = cpu(kVig, src, p, w, h, &rc);
    for (std::size_t i = 0; i < src.size(); ++i)
        EXPECT_EQ(out[i], static_cast<std::uint16_t>(std::fmin(65535.0f, src[i] * 3.0f))) << i;
    // Default d = 1 over a white picture: the factor 65280 / 65535.
    MP_TestSetTexture(240, 20, 20, 3, [](int, int, int) { return 255; });
    // Worked: 255 x 256 = 65280, a factor of about 0.9961.
    const Image white = cpu(kVig, src, defaults(kVig), w, h, &rc);
    for (std::size_t i = 0; i < src.size(); ++i)
        EXPECT_NEAR(white[i], src[i] * (65280.0f / 65535.0f), 1.0f) << i;
}

TEST_F(StructureFramesTest, ReliefShadingAndDisplacement)
{
    const int w = 30, h = 24;
    const Image src = makeImage(w, h, [&](int x, int y, std::uint16_t* q) {
        q[0] = static_cast<std::uint16_t>(x * 1000 + 100);
        q[1] = static_cast<std::uint16_t>(y * 1000 + 100);
        q[2] = 20000;
    });
    struct Case {
        const char* key;
        int slot;
        float rise;  // k = 1 - g + t x rise x g
    } cases[] = {{kCloth, 4, 1.8f}, {kLinen, 46, 1.8f}, {kCrack, 11, 1.8f}, {kStone, 200, 2.5f}};
    for (const Case& c : cases) {
        // Green 128 everywhere, no blur: only the shading k acts (1 - 0.1 g, stone 1 + 0.25 g).
        MP_TestSetTexture(c.slot, 16, 16, 3, [](int, int, int) { return 128; });
        MP_Params p = defaults(c.key);
        // Row 3 at 0 removes the displacement, so only the shading acts.
        p.p[3][0] = 0.0f;
        // At the defaults g = 0.5 and t = 0.5. Cloth, linen and crack give k = 0.5 + 0.5 x 1.8 x
        // 0.5 = 0.95; stone gives 0.5 + 0.625 = 1.125.
        const float g = p.p[2][0], t = 32768.0f / 65535.0f;
        const float k = 1.0f - g + t * c.rise * g;
        EXPECT_NEAR(k, c.rise > 2.0f ? 1.0f + 0.25f * g : 1.0f - 0.1f * g, 1e-4f);
        Image out = cpu(c.key, src, p, w, h);
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(out[i], src[i] * k, 1.01f) << c.key << " at " << i;
        // Green 255, no emboss: every pixel takes its colour from (x - sh, y + sh).
        MP_TestSetTexture(c.slot, 16, 16, 3, [](int, int, int) { return 255; });
        p = defaults(c.key);
        // Row 2 at 0 removes the shading, so only the displacement acts.
        p.p[2][0] = 0.0f;
        // With row 3 at its default 0.25, sh = (2 x 0.99611 - 1) x 0.25 x 20, about 4.96 pixels.
        const float sh = (2.0f * 65280.0f / 65535.0f - 1.0f) * p.p[3][0] * 20.0f;
        out = cpu(c.key, src, p, w, h);
        // The bounds keep x - sh and y + sh inside the image, where the source's linear ramps give
        // the expected colour.
        for (int y = 0; y + sh <= h - 1; ++y)
            for (int x = static_cast<int>(std::ceil(sh)); x < w; ++x) {
                // Red rises 1000 per column, so source column x - sh gives (x - sh) x 1000 + 100;
                // green does the same along rows.
                EXPECT_NEAR(px(out, w, x, y)[0], (x - sh) * 1000.0f + 100.0f, 2.0f) << c.key << " " << x << "," << y;
                EXPECT_NEAR(px(out, w, x, y)[1], (y + sh) * 1000.0f + 100.0f, 2.0f) << c.key << " " << x << "," << y;
            }
    }
}

TEST_F(StructureFramesTest, PaperTintAndMetalWithoutEmboss)
{
    const int w = 20, h = 16;
    const Image src = flat(w, h, 20000, 30000, 40000);
    // Green 255, red and blue 128. Row 3, columns 2 to 4, weight the red, green and blue tint.
    MP_TestSetTexture(18, 16, 16, 3, [](int, int, int c) { return c == 1 ? 255 : 128; });
    MP_Params p = defaults(kPaper);
    p.p[3][2] = 1.0f;
    p.p[3][3] = 0.5f;
    p.p[3][4] = 0.0f;
    const Image out = cpu(kPaper, src, p, w, h);
    // gt is about 0.498. The weights 1, 0.5 and 0 give the factors 1.5 gt + 0.5, gt + 0.5 and
    // 0.501 gt + 0.5.
    const float gt = 0.5f * 65280.0f / 65535.0f;
    const float factor[3] = {1.5f * gt + 0.5f, 1.0f * gt + 0.5f, 0.501f * gt + 0.5f};
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(out[i], src[i] * factor[i % 3], 1.01f) << i;
    // Metal "Prägung" 0: the source.
    const Image tex = textured(w, h, 9);
    MP_TestSetTexture(25, 16, 16, 3, [](int x, int y, int c) { return (x * 40 + y * 17 + c * 90) % 256; });
    MP_Params m = defaults(kMetal);
    // Row 2 at 0 switches off the emboss, and metal returns the source within 1.
    m.p[2][0] = 0.0f;
    const Image metal = cpu(kMetal, tex, m, w, h);
    for (std::size_t i = 0; i < tex.size(); ++i)
        ASSERT_NEAR(metal[i], tex[i], 1) << i;
}

TEST_F(StructureFramesTest, WaveAndPuzzleShading)
{
    const int w = 22, h = 17;
    const Image src = textured(w, h, 10);
    MP_TestSetTexture(400, 32, 32, 3, [](int x, int y, int c) { return (x * 31 + y * 11 + c * 70) % 256; });
    MP_Params p = defaults(kWave);
    p.p[1][0] = 0.0f;  // "Prägung" 0: the source
    const Image wave = cpu(kWave, src, p, w, h);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(wave[i], src[i], 1) << i;
    // Puzzle "Prägung" 0: x 1.2, held at white; a flat surface at the default light: B = 0.909.
    MP_TestSetTexture(33, 24, 16, 3, [](int, int, int) { return 128; });
    MP_Params q = defaults(kPuzzle);
    // Row 2 at 0 leaves only the lift, 1.2 x src clamped at 65535, compared exactly.
    q.p[2][0] = 0.0f;
    const Image lifted = cpu(kPuzzle, src, q, w, h);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(lifted[i], static_cast<std::uint16_t>(std::fmin(65535.0f, 1.2f * src[i]))) << i;
    const Image shaded = cpu(kPuzzle, src, defaults(kPuzzle), w, h);
    // The defaults' flat surface gives B = 1.2 x 4 / (4 x 1.32) = 0.909.
    const float B = 1.2f * 4.0f / (4.0f * 1.32f);
    EXPECT_NEAR(B, 0.909f, 0.001f);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(shaded[i], src[i] * B, 2.0f + src[i] * 1e-4f) << i;
}

TEST_F(StructureFramesTest, TonedStructure)
{
    const int w = 24, h = 18;
    const Image src = textured(w, h, 11);
    MP_Params p = defaults(kTone);
    // The luminance weights come from the record MP_InitParamsFromSettings filled. lum gives a
    // luminance in 0..1.
    const float lr = p.lumr, lg = p.lumg, lb = p.lumb;
    auto lum = [&](const std::uint16_t* q) { return (lr * q[0] + lg * q[1] + lb * q[2]) / 65535.0f; };
    // Grey texture at the defaults: every luminance moves to (0.9 E + 0.05) x 0.999.
    MP_TestSetTexture(140, 32, 32, 6, [](int, int, int) { return 30000; });
    const Image grey = cpu(kTone, src, p, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Worked: a source luminance of 0.5 gives E = 0.501 and a target of (0.4509 + 0.05) x
            // 0.999 = 0.5004.
            const float E = lum(px(src, w, x, y)) + 0.001f;
            EXPECT_NEAR(lum(px(grey, w, x, y)), (0.9f * E + 0.05f) * 0.999f, 2e-3f) << x << "," << y;
        }
    // "Winkel" 45: the window 0.525 keeps the black corners of the turned texture out of view.
    MP_Params turned = p;
    // Row 2 at 0.625 is an angle of 45 degrees.
    turned.p[2][0] = 0.625f;
    const Image at45 = cpu(kTone, src, turned, w, h);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(at45[i], grey[i], 2) << i;
    // "Sättigung" +100 %, "Farbton" +120, full intensity, no shadow or light pull: pure green at
    // the source's luminance.
    const Image dark = makeImage(w, h, [&](int x, int y, std::uint16_t* q) {
        q[0] = static_cast<std::uint16_t>(1000 + 700 * x);
        q[1] = static_cast<std::uint16_t>(2000 + 900 * y);
        q[2] = 9000;
    });
    MP_Params hue = p;
    hue.p[1][0] = 1.0f;
    // 0.5 means no shift, and each 1/360 above it adds one degree.
    hue.p[3][0] = 0.5f + 120.0f / 360.0f;
    hue.p[4][0] = 1.0f;
    // Rows 5 and 6 at 0 remove the shadow and light pull.
    hue.p[5][0] = hue.p[6][0] = 0.0f;
    const Image green = cpu(kTone, dark, hue, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint16_t* o = px(green, w, x, y);
            const float K = lum(px(dark, w, x, y));
            // Red and blue stay near zero, so green alone carries the luminance: G = K / lg makes
            // G x lg equal the source luminance, with the grey case's 0.001 offset and 0.999
            // scale.
            EXPECT_LE(o[0], 70) << x << "," << y;
            EXPECT_LE(o[2], 70) << x << "," << y;
            EXPECT_NEAR(o[1], (K / lg + 0.001f) * 0.999f * 65535.0f, 40.0f) << x << "," << y;
        }
}

TEST_F(StructureFramesTest, BlendWorkersInPlaceWorkersAndAbort)
{
    const int w = 37, h = 150;
    const Image src = textured(w, h, 6);
    for (const FrameKey& k : kKeys)
        for (float strength : {0.2f, 0.5f, 0.9f}) {
            MP_Params p = defaults(k.key);
            // Three strengths in row 1. Row 0 at 0.3 picks a slot inside the range, e.g. 0.3 x 31
            // = 9.3, slot 149 for tone.
            p.p[1][0] = strength;
            p.p[0][0] = 0.3f;
            MP_TestSetTexture(MP_Structure::MP_StructSlotIndex(0.3f, k.slot, k.last), 33, 21, k.bpp,
                              [&](int x, int y, int c) { return (x * 13 + y * 7 + c * 50) % 256 * (k.bpp == 6 ? 257 : 1); });
            MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
            const Image one = cpu(k.key, src, p, w, h);
            MP_SettingsSetWorkersAndScreen(7, 1920, 1080);
            const Image seven = cpu(k.key, src, p, w, h);
            EXPECT_EQ(one, seven) << k.key;
            Image inPlace;
            direct(k.key, src, p, w, h, 1, nullptr, &inPlace);
            EXPECT_EQ(inPlace, seven) << k.key;
            EXPECT_EQ(run(k.key, src, p, w, h), seven) << k.key;
            // Blend path at an opacity a hair below 100 %.
            MP_Params b = p;
            // The opacity is lowered at each key's own layer row.
            b.p[k.layerRow][1] = 99.9999f;
            const Image blended = cpu(k.key, src, b, w, h);
            for (std::size_t i = 0; i < src.size(); ++i)
                ASSERT_NEAR(blended[i], seven[i], 1) << k.key << " at " << i;
            MP_UI_SetAbort(1);
            int rc = 5;
            const Image aborted = cpu(k.key, src, p, w, h, &rc);
            MP_UI_SetAbort(0);
            EXPECT_EQ(rc, 0);
            // Aborted runs return 0, and every overlay key leaves its destination as the untouched
            // 0x5a5a image.
            EXPECT_EQ(aborted, Image(src.size(), 0x5a5a)) << k.key;
            // The chosen slot is emptied again. For wave, 0.3 x 3 = 0.9 picks the first slot
            // itself, so the fixture's picture is gone until the next SetUp.
            MP_TestSetTexture(MP_Structure::MP_StructSlotIndex(0.3f, k.slot, k.last), 0, 0, k.bpp,
                              [](int, int, int) { return 0; });
        }
}

TEST_F(StructureFramesTest, TinyAndWildRecordsFinish)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const int sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}};
    for (const FrameKey& k : kKeys)
        for (const auto& s : sizes)
            for (int variant = 0; variant < 3; ++variant) {
                MP_Params p = defaults(k.key);
                // Rows 1 up to the layer row are overwritten in columns 0 to 11 with 5000 or NaN.
                // Row 0 and the layer row keep their defaults.
                for (int row = 1; row < k.layerRow && variant > 0; ++row)
                    for (int c = 0; c < 12; ++c)
                        p.p[row][c] = variant == 1 ? 5000.0f : nan;
                int rc = 5;
                cpu(k.key, textured(s[0], s[1], 7), p, s[0], s[1], &rc);
                // Only the return code is checked: every run must finish with 0.
                EXPECT_EQ(rc, 0) << k.key << " " << s[0] << "x" << s[1] << " variant " << variant;
            }
}

} // namespace
