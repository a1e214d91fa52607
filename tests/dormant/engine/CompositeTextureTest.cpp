// The painter's composite and texture masks: the curve and Phong tables, the sample's contrast
// and saturation, the composite geometry, the relief's gradient and normal map, the texture
// shading, slots the texture step must not read, and results that do not depend on workers or
// on what the scratch plane held before.

#include "dormant/engine/MP_PainterComposite.h"
#include "tests/dormant/engine/EffectRecord.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_Samplers.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

// A picture in an engine texture slot for the length of a test.
class SlotTexture {
public:
    // The bytes are copied into a fresh malloc block before MP_UI_SetTexture, so the slot does not
    // point into the caller's vector. bpp 3 is 8-bit RGB, which is what greyTexture builds; the
    // one other width used here is 6, for 16-bit RGB.
    SlotTexture(int slot, int w, int h, const std::vector<unsigned char>& bytes, int bpp = 3) : slot_(slot)
    {
        void* p = std::malloc(bytes.size());
        std::memcpy(p, bytes.data(), bytes.size());
        MP_UI_SetTexture(slot, w, h, p, bpp);
    }
    // The slot is freed when the object leaves scope. This lets tests reuse slot numbers, and the
    // normal-map test builds a fresh slot 1000 on every pass of its inner loop.
    ~SlotTexture() { MP_UI_FreeTexture(slot_); }
    // Copying is deleted because two copies would both free the same slot in their destructors.
    SlotTexture(const SlotTexture&) = delete;
    SlotTexture& operator=(const SlotTexture&) = delete;

private:
    int slot_;
};

// 8-bit RGB texels of grey(x, y).
template <typename F>
std::vector<unsigned char> greyTexture(int w, int h, F grey)
{
    // Texels are stored row-major with three equal channels each. grey's result is cast to
    // unsigned char, which wraps modulo 256: in UnusableSlotsLeaveTheResult, 30 x 7 + 7 x 7 = 259
    // becomes 3.
    std::vector<unsigned char> t(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                t[(static_cast<std::size_t>(y) * w + x) * 3 + c] = static_cast<unsigned char>(grey(x, y));
    return t;
}

// The fixture keeps the mask and picture planes alive in member arrays indexed by mask number,
// because SPEffectData holds only their data() pointers. Each Plane must outlive the record's run.
class CompositeTextureTest : public PainterFixture {
protected:
    // Composite mask k over the record: full mask and strength, the neutral settings of the
    // window (zoom 1, scrolls 0, automatic aspect with the mask's own, 0.5, 0.5, luminance 1).
    void composite(EffectRecord& r, int k, Plane picture)
    {
        // The mask has one value per mask pixel (mw x mh), and 65535 everywhere means full
        // coverage. Assigning a new Plane here replaces any earlier plane for slot k, so the
        // pointers must be set again, which the next lines do.
        compositeMasks_[k] = Plane(static_cast<std::size_t>(r.mw) * r.mh, 65535);
        compositePictures_[k] = std::move(picture);
        SPEffectData& d = r.d;
        d.composite_mask[k] = compositeMasks_[k].data();
        d.composite_picture[k] = compositePictures_[k].data();
        d.composite_active[k] = 1;
        d.composite_strength[k] = 1.0f;
        d.composite_zoom[k] = 1.0f;
        d.composite_luminance[k] = 1.0f;
        d.composite_contrast[k] = 0.5f;
        d.composite_saturation[k] = 0.5f;
        d.composite_auto_aspect[k] = 1;
        // The picture size is set to the mask size, so the picture passed in must hold mw x mh x 3
        // samples.
        d.composite_picture_width[k] = r.mw;
        d.composite_picture_height[k] = r.mh;
    }
    // Texture mask k on slot: full mask and strength, quality 0, no distortion or structure,
    // specularity 1, the picture's own colours, luminance 1, contrast 0, neutral gammas.
    void texture(EffectRecord& r, int k, int slot)
    {
        textureMasks_[k] = Plane(static_cast<std::size_t>(r.mw) * r.mh, 65535);
        SPEffectData& d = r.d;
        d.texture_mask[k] = textureMasks_[k].data();
        d.texture_active[k] = 1;
        d.texture_strength[k] = 1.0f;
        d.texture_index[k] = slot;
        d.texture_scale[k] = 1.0f;
        d.texture_luminance[k] = 1.0f;
        // Gammas of 0.5 with specularity 1 make colour tables 1 to 3 the identity, as
        // SpecularAndColourTables checks.
        d.texture_gamma_r[k] = d.texture_gamma_g[k] = d.texture_gamma_b[k] = 0.5f;
        d.texture_specularity[k] = 1.0f;
    }

    std::array<Plane, SP_COMPOSITE_MASKS> compositeMasks_, compositePictures_;
    std::array<Plane, SP_TEXTURE_MASKS> textureMasks_;
};

TEST_F(CompositeTextureTest, CompositeCurveTable)
{
    EffectRecord r(4, 4, flat(4, 4, 0), flat(4, 4, 0));
    const struct {
        float luminance;
        int at32768;
    } cases[] = {{0.1f, 5367}, {1.9f, 52316}};
    for (const auto& c : cases) {
        r.d.composite_luminance[0] = c.luminance;
        // The table is one global array, rebuilt for mask 0 on each call and read back through
        // MP_SPCompositeTable.
        MP_CalcSPCompositeTable(&r.d, 0);
        EXPECT_EQ(MP_SPCompositeTable()[32768], c.at32768) << c.luminance;
        EXPECT_EQ(MP_SPCompositeTable()[0], 0);
        EXPECT_EQ(MP_SPCompositeTable()[65535], 65535);
    }
    // Luminance 1 runs the formula, which is not quite the identity.
    for (int workers : {1, 3}) {
        setWorkers(workers);
        r.d.composite_luminance[0] = 1.0f;
        MP_CalcSPCompositeTable(&r.d, 0);
        int below = 0, other = 0;
        for (int i = 0; i < 65536; ++i) {
            const int t = MP_SPCompositeTable()[i];
            below += t == i - 1;
            other += t != i && t != i - 1;
        }
        EXPECT_EQ(below, 512) << workers;
        EXPECT_EQ(other, 0) << workers;
    }
}

TEST_F(CompositeTextureTest, ContrastAndSaturationOfASample)
{
    // cf 1024 with sf 0 leaves a sample unchanged, as the first two cases show. cf 2048 with sf
    // 2048 drives the dominant red to 65535 and the others to 0.
    const struct {
        int r, g, b, cf, sf;
        int er, eg, eb;
    } cases[] = {
        {0, 0, 0, 1024, 0, 0, 0, 0},
        {12345, 40000, 65535, 1024, 0, 12345, 40000, 65535},
        {40000, 20000, 20000, 2048, 2048, 65535, 0, 0},
        // Mid-tones only: black and white stay where they are.
        {0, 32768, 65535, 2048, 0, 0, 32768, 65535},
        // Contrast 2048 at 40000: w 798, c1 = (226 x 40000 + 798 x 47232) >> 10.
        {40000, 40000, 40000, 2048, 0, 45635, 45635, 45635},
        // Negative saturation pulls toward the truncating mean (10000 + 0 + 0) / 3.
        {10000, 0, 0, 1024, -1024, 3333, 3333, 3333},
    };
    for (const auto& c : cases) {
        // The outputs start at -1, so a call that leaves one unwritten fails the comparison.
        int r = -1, g = -1, b = -1;
        MP_CalcSPContrastSaturation(c.r, c.g, c.b, c.cf, c.sf, &r, &g, &b);
        EXPECT_EQ(r, c.er) << c.r << "," << c.g << "," << c.b << " cf " << c.cf << " sf " << c.sf;
        EXPECT_EQ(g, c.eg) << c.r << "," << c.g << "," << c.b << " cf " << c.cf << " sf " << c.sf;
        EXPECT_EQ(b, c.eb) << c.r << "," << c.g << "," << c.b << " cf " << c.cf << " sf " << c.sf;
    }
}

// The neutral composite maps its picture 1:1; contrast and saturation 0.25 give the factors 613
// and -512.
TEST_F(CompositeTextureTest, CompositeTakesItsSampleWithWeightsOf16383)
{
    const int w = 8, h = 8;
    Plane pic = noise(static_cast<std::size_t>(w) * h * 3, 7);
    // The first two pixels are fixed so the exact values can be checked: 16383 x 8000 >> 14 =
    // 7999, and 16383 x 65535 >> 14 = 65531. Both results imply T[8000] = 8000 and T[65535] =
    // 65535.
    pic[0] = pic[1] = pic[2] = 8000;
    pic[3] = pic[4] = pic[5] = 65535;
    for (bool adjusted : {false, true}) {
        SCOPED_TRACE(adjusted ? "contrast and saturation 0.25" : "neutral");
        // The processed picture is noise, but with a full mask and strength 1 the expected value
        // depends only on the composite picture. This shows the sample replaces what was there.
        EffectRecord r(w, h, noise(static_cast<std::size_t>(w) * h * 3, 8), flat(w, h, 0));
        composite(r, 3, pic);
        if (adjusted) {
            r.d.composite_contrast[3] = 0.25f;
            r.d.composite_saturation[3] = 0.25f;
        }
        ASSERT_EQ(r.run(SP_FLAG_COMPOSITES), MP_SUCCESS);
        const int* T = MP_SPCompositeTable();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::size_t at = (static_cast<std::size_t>(y) * w + x) * 3;
                int s[3] = {pic[at], pic[at + 1], pic[at + 2]};
                if (adjusted)
                    MP_CalcSPContrastSaturation(s[0], s[1], s[2], 613, -512, &s[0], &s[1], &s[2]);
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(r.at(x, y, c), (16383 * T[s[c]]) >> 14) << x << ", " << y;
            }
        if (!adjusted) {
            EXPECT_EQ(r.at(0, 0), 7999);
            EXPECT_EQ(r.at(1, 0), 65531);
        }
    }
}

// Zoom 0.5 shrinks the picture to 1/32 around the centre: 64 picture pixels over an 8-pixel mask
// give u = 4x - 124.
TEST_F(CompositeTextureTest, ZoomedOutCompositeWithAndWithoutTiling)
{
    // The picture is 64 x 64 with an 8 x 8 mask and an 8 x 8 composite picture. This separates
    // picture pixels from mask and composite coordinates.
    const int w = 64, h = 64, mw = 8, mh = 8;
    const Plane pic = noise(static_cast<std::size_t>(mw) * mh * 3, 9);
    const Plane proc = noise(static_cast<std::size_t>(w) * h * 3, 10);
    for (int tiling : {0, 1}) {
        SCOPED_TRACE(tiling ? "tiling" : "no tiling");
        EffectRecord r(w, h, proc, flat(w, h, 0), mw, mh);
        composite(r, 0, pic);
        r.d.composite_zoom[0] = 0.5f;
        r.d.composite_tiling[0] = tiling;
        ASSERT_EQ(r.run(SP_FLAG_COMPOSITES), MP_SUCCESS);
        const int* T = MP_SPCompositeTable();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // u = 4x - 124 puts u at 0 for x = 31 and at 4 for x = 32, and 8 is already
                // outside. So without tiling only a 2 x 2 block of pixels takes the composite.
                const int u = 4 * x - 124, v = 4 * y - 124;
                const bool inside = u >= 0 && u <= mw - 1 && v >= 0 && v <= mh - 1;
                for (int c = 0; c < 3; ++c) {
                    const std::size_t at = (static_cast<std::size_t>(y) * w + x) * 3 + c;
                    int expected = proc[at];
                    if (tiling || inside) {
                        // C++ % keeps the sign of the dividend, so the extra + mh and + mw wrap
                        // negative u and v. For example, x = 0 gives u = -124, and -124 % 8 = -4,
                        // which becomes 4.
                        const int s = pic[(static_cast<std::size_t>(((v % mh) + mh) % mh) * mw + ((u % mw) + mw) % mw) * 3 + c];
                        expected = (16383 * T[s]) >> 14;
                    }
                    ASSERT_EQ(r.at(x, y, c), expected) << x << ", " << y;
                }
            }
    }
}

TEST_F(CompositeTextureTest, GradientPairsWrapAcrossThePicture)
{
    const int w = 5, h = 4;
    EffectRecord r(w, h, flat(w, h, 0), flat(w, h, 0));
    // L = 1000 x column; the plane starts with a sentinel that must survive outside the region.
    std::vector<std::uint16_t> plane(static_cast<std::size_t>(w) * h * 3, 7);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            plane[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint16_t>(1000 * x);
    // Pair c of pixel (x, y) sits after the luminance block: c = 0 is the horizontal gradient and
    // c = 1 the vertical. Both are offset so that 32768 means no slope.
    auto pair = [&](int x, int y, int c) { return plane[static_cast<std::size_t>(w) * h + 2 * (y * w + x) + c]; };
    // Going by the cases, this call writes columns 1 to 3 of rows 0 to 2 and leaves column 0 and
    // row 3 untouched. Luminance changes only with the column, so every vertical gradient is
    // 32768.
    MP_CalcGradientFromLuminanceMap(&r.d, plane.data(), 2, 1, 3, 2, 1, 1.0f);
    const struct {
        int x, y, gx, gy;
    } cases[] = {
        {2, 1, 33143, 32768},  // 3 x 2000 >> 4
        {1, 0, 33143, 32768},  // row -1 is row 3
        {3, 2, 33143, 32768},
        {2, 3, 7, 7},          // beyond the border
        {0, 1, 7, 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pair(c.x, c.y, 0), c.gx) << c.x << ", " << c.y;
        EXPECT_EQ(pair(c.x, c.y, 1), c.gy) << c.x << ", " << c.y;
    }
    // Column -1 is column 4 and column 5 column 0: 3 x (1000 - 4000) x 0.5, shifted
    // arithmetically (-282, not -281).
    MP_CalcGradientFromLuminanceMap(&r.d, plane.data(), 0, 0, w, h, 0, 0.5f);
    EXPECT_EQ(pair(0, 2, 0), 32768 - 282);
    EXPECT_EQ(pair(4, 2, 0), 32768 - 282);
    EXPECT_EQ(pair(2, 2, 0), 32768 + 187);
}

TEST_F(CompositeTextureTest, SpecularAndColourTables)
{
    EffectRecord r(40, 20, flat(40, 20, 0), flat(40, 20, 0), 10, 10);
    r.d.texture_specularity[2] = 1.0f;
    r.d.texture_gamma_r[2] = r.d.texture_gamma_g[2] = r.d.texture_gamma_b[2] = 0.5f;
    // This call fills four float tables for mask 2: table 0 is the specular curve and tables 1 to
    // 3 are the colour curves, one per gamma.
    MP_CalcSPPhongTable(&r.d, 2);
    // e = 0, ratio = 800 / 101: pS = ratio x 0.2 + 1.
    const float pS = 800.0f / 101.0f * 0.2f + 1.0f;
    // With specularity 1 and gammas 0.5, tables 1 to 3 are exactly i / 65535. Table 0 is that
    // value raised to pS, plus 0.5, so entry 0 is 0.5 and entry 65535 is 1.5.
    for (int i : {0, 1, 32768, 50000, 65535}) {
        const float x = static_cast<float>(i) / 65535.0f;
        for (int t = 1; t <= 3; ++t)
            EXPECT_EQ(MP_SPPhongTable(t)[i], x) << i;
        EXPECT_NEAR(MP_SPPhongTable(0)[i], std::pow(x, pS) + 0.5f, 1e-6) << i;
    }
    // With red gamma 0 and specularity 256, the second build pins an exponent for each colour
    // table. The specular exponent is scaled by 256.
    r.d.texture_gamma_r[2] = 0.0f;
    r.d.texture_specularity[2] = 256.0f;
    MP_CalcSPPhongTable(&r.d, 2);
    const float x = 0.3f;
    // The index is truncated, so the expectations use xi, the value at that exact table entry,
    // rather than 0.3.
    const int i = static_cast<int>(x * 65535.0f);
    const float xi = static_cast<float>(i) / 65535.0f;
    EXPECT_NEAR(MP_SPPhongTable(1)[i], std::pow(xi, 1.995f), 1e-6);
    EXPECT_NEAR(MP_SPPhongTable(2)[i], std::pow(xi, 0.5025f), 1e-6);
    EXPECT_NEAR(MP_SPPhongTable(3)[i], std::pow(xi, 0.5025f), 1e-6);
    EXPECT_NEAR(MP_SPPhongTable(0)[i], std::pow(xi, 256.0f * 800.0f / 101.0f * 0.2f + 1.0f) + 0.5f, 1e-6);
    // There are four tables, numbered 0 to 3. Index 4 returns null.
    EXPECT_EQ(MP_SPPhongTable(4), nullptr);
}

TEST_F(CompositeTextureTest, NormalMapSlopes)
{
    EffectRecord r(4, 4, flat(4, 4, 0), flat(4, 4, 0));
    struct Case {
        const char* name;
        int tw, th;
        // The texture has a single step from grey 0 to grey 120. It also wraps from 120 back to 0
        // between the last column and column 0.
        int step;  // grey 0 left of this column, 120 from it on
        std::vector<std::pair<int, int>> byte0;  // column, expected byte 0
    };
    const Case cases[] = {
        {"16 wide, 7 x 7 window", 16, 5, 8, {{0, 1}, {5, 180}, {7, 255}, {8, 255}, {12, 128}, {15, 1}}},
        {"499 wide, 7 x 7 window", 499, 3, 250, {{246, 128}, {247, 180}}},
        {"500 wide, 9 x 9 window", 500, 3, 250, {{245, 128}, {246, 161}, {249, 255}}},
        // Smaller than the window: every window covers whole periods, so no slope anywhere.
        {"3 x 3", 3, 3, 2, {{0, 128}, {1, 128}, {2, 128}}},
        {"1 x 1", 1, 1, 0, {{0, 128}}},
    };
    const int slot = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int workers : {1, 3, 64}) {
            // Each worker count rebuilds the slot and the map from scratch, and all of them must
            // give the same bytes.
            setWorkers(workers);
            SlotTexture t(slot, c.tw, c.th, greyTexture(c.tw, c.th, [&](int x, int) { return x < c.step ? 0 : 120; }));
            r.d.texture_index[0] = slot;
            // The map reuses the engine's scratch block: start it dirty.
            unsigned char* block = MP_GetBuffer(static_cast<std::size_t>(c.tw) * c.th * 3);
            ASSERT_NE(block, nullptr);
            std::memset(block, 0x5A, static_cast<std::size_t>(c.tw) * c.th * 3);
            const unsigned char* map = MP_CalcSPUVMap(&r.d, 0);
            ASSERT_NE(map, nullptr);
            for (int y = 0; y < c.th; ++y) {
                for (const auto& [x, v] : c.byte0)
                    ASSERT_EQ(map[(static_cast<std::size_t>(y) * c.tw + x) * 3], v) << "column " << x << " row " << y;
                for (int x = 0; x < c.tw; ++x) {
                    const std::size_t at = (static_cast<std::size_t>(y) * c.tw + x) * 3;
                    // Byte 1 repeats the texture's grey and byte 2 is always 128, whatever the
                    // window or the worker count.
                    ASSERT_EQ(map[at + 1], x < c.step ? 0 : 120);
                    ASSERT_EQ(map[at + 2], 128) << x << ", " << y;
                }
            }
        }
    }
}

// Slots the texture step must not read leave the result as it was.
TEST_F(CompositeTextureTest, UnusableSlotsLeaveTheResult)
{
    const int w = 20, h = 12;
    const Plane proc = noise(static_cast<std::size_t>(w) * h * 3, 11);
    const std::vector<unsigned char> texels = greyTexture(8, 8, [](int x, int y) { return 30 * x + 7 * y; });
    SlotTexture eight(1001, 8, 8, texels);
    // 16-bit RGB: 6 bytes per texel, as other loaders leave a slot.
    std::vector<unsigned char> wide(8 * 8 * 6, 200);
    SlotTexture sixteen(1002, 8, 8, wide, 6);
    // Slot 1279 is freed first, so it is empty whatever earlier tests put there.
    MP_UI_FreeTexture(1279);
    struct Case {
        const char* name;
        int index;
        bool changes;
    };
    // Only the 8-bit RGB slot is used. A 6-byte slot, an empty slot and indices outside 0 to 1279
    // leave the picture unchanged and produce no UV map.
    for (const Case& c : {Case{"8-bit slot", 1001, true}, Case{"16-bit slot", 1002, false}, Case{"empty slot 1279", 1279, false},
                          Case{"index -1", -1, false}, Case{"index 1280", 1280, false}}) {
        SCOPED_TRACE(c.name);
        EffectRecord r(w, h, proc, flat(w, h, 0));
        texture(r, 5, c.index);
        ASSERT_EQ(r.run(SP_FLAG_TEXTURES), MP_SUCCESS);
        // Comparing the whole result with proc is enough here, because a full-strength texture
        // over noise changes the picture.
        EXPECT_EQ(r.result != proc, c.changes);
        EXPECT_EQ(MP_CalcSPUVMap(&r.d, 5) != nullptr, c.changes);
    }
}

// A flat mid-grey texture under luminance 1: b = 2 x 0.5^1.5, the light N = (1.5 Lp / 65535 +
// 1 / 2048 + max) x b scales the texture's 0.5.
TEST_F(CompositeTextureTest, FlatTextureShadesByLuminance)
{
    SlotTexture t(1003, 16, 16, greyTexture(16, 16, [](int, int) { return 128; }));
    // For grey 32768, Lp and max are both about 0.5, so N = (0.75 + 1/2048 + 0.5) x 0.7071, about
    // 0.884. Half of that, in 16 bits, is 28973. For grey 16384, the same formula gives 14492.
    for (const auto& [grey, expected] : {std::pair{32768, 28973}, std::pair{16384, 14492}}) {
        // Quality 0, 4 and an unpatterned 9 must agree. On a flat texture every sample pattern
        // averages to the same grey.
        for (int quality : {0, 4, 9}) {
            EffectRecord r(32, 32, flat(32, 32, grey), flat(32, 32, 0));
            texture(r, 0, 1003);
            r.d.texture_quality[0] = quality;
            ASSERT_EQ(r.run(SP_FLAG_TEXTURES), MP_SUCCESS);
            for (std::size_t i = 0; i < r.result.size(); ++i)
                ASSERT_NEAR(r.result[i], expected, 1) << grey << " quality " << quality << " at " << i;
        }
    }
}

// The texture's colour through each sample pattern (within 2: the table index may round the
// other way): a picture of white (max 1, Lp 65531),
// colour source 1, so the result is TR[t] x N with t the mean of the pattern's samples.
TEST_F(CompositeTextureTest, SamplePatterns)
{
    const int tw = 9, th = 7, w = 24, h = 20;
    std::vector<unsigned char> texels(static_cast<std::size_t>(tw) * th * 3);
    unsigned seed = 3;
    for (auto& v : texels) {
        // This is a fixed linear congruential sequence, so the texels are noisy but the same on
        // every run. Each byte takes bits 16 to 23 of the seed.
        seed = seed * 1103515245u + 12345u;
        v = static_cast<unsigned char>(seed >> 16);
    }
    SlotTexture slot(1004, tw, th, texels);
    // Rows -2..2 of each pattern with their half-widths, and the step.
    const int halves[5][5] = {{-1, -1, 0, -1, -1}, {-1, 0, 1, 0, -1}, {-1, 1, 1, 1, -1}, {0, 1, 2, 1, 0}, {1, 2, 2, 2, 1}};
    const float steps[5] = {0.0f, 1.0f / 3.0f, 1.0f / 3.0f, 0.2f, 0.2f};
    const int counts[5] = {1, 5, 9, 13, 21};
    // Qualities without a pattern take quality 0's single sample.
    for (int setting : {0, 1, 2, 3, 4, -1, 5, 1000}) {
        SCOPED_TRACE(setting);
        // Settings below 0 or above 4 take quality 0's pattern, while the record keeps the raw
        // setting.
        const int quality = setting >= 0 && setting <= 4 ? setting : 0;
        EffectRecord r(w, h, flat(w, h, 65535), flat(w, h, 0));
        texture(r, 0, 1004);
        r.d.texture_quality[0] = setting;
        r.d.texture_color_source[0] = 1.0f;
        r.d.texture_luminance[0] = 0.6f;
        r.d.texture_scale[0] = 3.0f;
        r.d.texture_offset_h[0] = 0.25f;
        ASSERT_EQ(r.run(SP_FLAG_TEXTURES), MP_SUCCESS);
        // Both scale factors divide by the picture width w, so a step of one pixel covers the same
        // texture distance on either axis. Scale 3 enters as 3^1.1.
        const float kx = static_cast<float>(tw) / w * std::pow(3.0f, 1.1f);
        const float ky = static_cast<float>(th) / w * std::pow(3.0f, 1.1f);
        // Luminance 0.6 enters as 0.3, where luminance 1 gave 0.5 in FlatTextureShadesByLuminance.
        const float b = 2.0f * std::pow(0.3f, 1.5f);
        // The white picture gives Lp = 65531 and max = 1 in the light term.
        const float N = (1.5f * 65531.0f / 65535.0f + 1.0f / 2048.0f + 1.0f) * b;
        int n = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The accumulators and the sample count start again for every pixel. Only r1, the
                // texture's red sum, is read back.
                MP_SampleAccumulators acc{0, 0, 0, 0, 0};
                n = 0;
                for (int row = 0; row < 5; ++row)
                    for (int i = -halves[quality][row]; i <= halves[quality][row]; ++i, ++n) {
                        // Coordinates are measured from the picture centre and scaled. Offset 0.25
                        // moves them by a quarter of the texture width, and the sampler wraps them
                        // across the texture.
                        const float u = (x + i * steps[quality] - w / 2.0f) * kx - tw * 0.25f;
                        const float v = (y + (row - 2) * steps[quality] - h / 2.0f) * ky;
                        MP_SampleRGB24BilinearWrapFmod(u, v, tw, th, texels.data(), texels.data(), &acc);
                    }
                const float t = acc.r1 / static_cast<float>(n) / 65535.0f;
                // The mean is truncated to a table index, which is why results may differ by up to
                // 2. It is then scaled by N and capped at 1.
                const float expected = std::fmin(1.0f, static_cast<int>(t * 65535.0f) / 65535.0f * N);
                ASSERT_NEAR(r.at(x, y, 0), expected * 65535.0f, 2.0f) << x << ", " << y;
            }
        // n holds the last pixel's sample count, which checks that the loop over halves visits
        // each pattern's full count.
        EXPECT_EQ(n, counts[quality]);
    }
}

// The relief at the edge of a brush square reads only values made from the current result:
// the same pixels whatever the scratch plane held, and those of a whole-picture call.
TEST_F(CompositeTextureTest, BrushSquareReliefIsCurrentAtItsRim)
{
    SlotTexture slot(1005, 12, 10, greyTexture(12, 10, [](int x, int y) { return (x * 37 + y * 91) % 256; }));
    struct Case {
        int w, h, bx, by, radius;
    };
    // Below 50 pixels the blur radius is 0; at 120 it is 2.
    for (const Case& c : {Case{40, 30, 20, 15, 5}, Case{40, 30, 0, 0, 4}, Case{120, 80, 60, 40, 9}, Case{120, 80, 119, 79, 9},
                          Case{120, 80, 0, 40, 9}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + " at " + std::to_string(c.bx) + ", "
                     + std::to_string(c.by));
        // Gentle slopes: a noisy picture's gradients would saturate the specular table anyway.
        Plane proc(static_cast<std::size_t>(c.w) * c.h * 3);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    proc[(static_cast<std::size_t>(y) * c.w + x) * 3 + ch] =
                        static_cast<std::uint16_t>(10000 + 150 * x + 100 * y + 300 * ch + 40 * ((x * y) % 7));
        // Every record is built the same way: structure 2 and specularity 40 make the relief
        // matter, so a wrong rim value would change the pixels.
        auto make = [&] {
            auto r = std::make_unique<EffectRecord>(c.w, c.h, proc, flat(c.w, c.h, 0));
            texture(*r, 0, 1005);
            r->d.texture_image_structure[0] = 2.0f;
            r->d.texture_specularity[0] = 40.0f;
            return r;
        };
        auto whole = make();
        ASSERT_EQ(whole->run(SP_FLAG_TEXTURES), MP_SUCCESS);
        for (int fill : {0x00, 0xFF}) {
            auto r = make();
            // The brush limits the run to one square. Pixels outside it must keep the processed
            // values.
            r->brush(c.bx, c.by, c.radius);
            // The scratch plane is freed and fetched again at full size, then filled with all
            // zeros or all ones. Two runs that read stale data would then disagree with each other
            // or with whole.
            MP_FreeSPScratchPlane();
            std::uint16_t* plane = MP_GetSPScratchPlane(static_cast<std::uint64_t>(c.w) * c.h * 3);
            ASSERT_NE(plane, nullptr);
            std::memset(plane, fill, static_cast<std::size_t>(c.w) * c.h * 3 * sizeof(std::uint16_t));
            ASSERT_EQ(r->run(SP_FLAG_TEXTURES), MP_SUCCESS);
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) {
                    // The square is half-open. Radius 5 at column 20 covers columns 15 to 24, and
                    // the brush at 0 covers only columns 0 to 3 once clipped.
                    const bool inside = x >= c.bx - c.radius && x < c.bx + c.radius && y >= c.by - c.radius
                                        && y < c.by + c.radius;
                    for (int ch = 0; ch < 3; ++ch) {
                        const int expected =
                            inside ? whole->at(x, y, ch) : proc[(static_cast<std::size_t>(y) * c.w + x) * 3 + ch];
                        ASSERT_EQ(r->at(x, y, ch), expected) << x << ", " << y << " fill " << fill;
                    }
                }
        }
    }
}

TEST_F(CompositeTextureTest, TwoTextureMasksShareOneRelief)
{
    SlotTexture slot(1006, 8, 8, greyTexture(8, 8, [](int x, int) { return 20 * x; }));
    EffectRecord r(30, 20, noise(30 * 20 * 3, 13), flat(30, 20, 0));
    texture(r, 1, 1006);
    texture(r, 4, 1006);
    // Verbose timing is switched on only around this run and stdout is captured. It is switched
    // off afterwards so other tests print nothing.
    MP_UI_SetVerbose(1);
    testing::internal::CaptureStdout();
    ASSERT_EQ(r.run(SP_FLAG_TEXTURES), MP_SUCCESS);
    const std::string out = testing::internal::GetCapturedStdout();
    MP_UI_SetVerbose(0);
    auto count = [&](const std::string& s) {
        int n = 0;
        for (auto at = out.find(s); at != std::string::npos; at = out.find(s, at + 1))
            ++n;
        return n;
    };
    // The luminance map, its blur and the gradient appear once for two masks, so the relief is
    // built once and shared. The Phong table and the UV map appear once per mask.
    EXPECT_EQ(count(" ms - MP_CalcSPLuminanceMap \r\n"), 1) << out;
    EXPECT_EQ(count(" ms - MP_MT_BlurUnsignedShortBufferKernelSize \r\n"), 1);
    EXPECT_EQ(count(" ms - MP_CalcGradientFromLuminanceMap \r\n"), 1);
    EXPECT_EQ(count(" ms - Phongtable \r\n"), 2);
    EXPECT_EQ(count(" ms - Create UV-Map \r\n"), 2);
    // Mask 4's line prints the settings texture() gives it: slot 1006, scale 1 and specularity 1,
    // shown as Phong.
    EXPECT_EQ(count(" ms - Texturemask: 4 - Index:1006 - Scale:1.000000 - Phong:1.000000 \r\n"), 1);
}

// Composite and texture masks of another size than the picture, every setting away from neutral.
class CompositeTextureWorkers : public CompositeTextureTest {
protected:
    // The picture is 97 x 61 and the masks are 13 x 7. This means 61 rows against 64 workers, so
    // some workers get no row.
    static constexpr int W = 97, H = 61, MW = 13, MH = 7;

    std::unique_ptr<EffectRecord> record()
    {
        auto r = std::make_unique<EffectRecord>(W, H, noise(static_cast<std::size_t>(W) * H * 3, 20, 2000, 63000),
                                                flat(W, H, 0), MW, MH);
        for (int k : {0, 5}) {
            composite(*r, k, noise(static_cast<std::size_t>(MW) * MH * 3, 21 + k));
            // Noise replaces the full mask written by composite(), so coverage varies from pixel
            // to pixel. The pointer is set again because the old plane is gone.
            compositeMasks_[k] = noise(static_cast<std::size_t>(MW) * MH, 30 + k);
            r->d.composite_mask[k] = compositeMasks_[k].data();
            // Mask 0 gets zoom 0.8, tiling and the automatic aspect. Mask 5 gets zoom 1.1, no
            // tiling and aspect 1.3.
            r->d.composite_zoom[k] = 0.8f + 0.3f * k / 5;
            r->d.composite_scroll_h[k] = 0.3f;
            r->d.composite_scroll_v[k] = -0.2f;
            r->d.composite_tiling[k] = k == 0;
            r->d.composite_luminance[k] = 1.4f;
            r->d.composite_contrast[k] = 0.8f;
            r->d.composite_saturation[k] = 0.3f;
            r->d.composite_auto_aspect[k] = k == 0 ? 1 : 0;
            r->d.composite_aspect[k] = 1.3f;
            r->d.composite_picture_width[k] = 40;
        }
        for (int k : {2, 9}) {
            texture(*r, k, k == 2 ? 1007 : 1008);
            textureMasks_[k] = noise(static_cast<std::size_t>(MW) * MH, 40 + k);
            r->d.texture_mask[k] = textureMasks_[k].data();
            r->d.texture_strength[k] = 0.8f;
            // The two texture masks read different slots, 1007 and 1008, with qualities 3 and 4.
            // They also get non-zero distortion, structure and profile.
            r->d.texture_quality[k] = k == 2 ? 3 : 4;
            r->d.texture_scale[k] = 2.5f;
            r->d.texture_scale_h[k] = -0.4f;
            r->d.texture_scale_v[k] = 0.3f;
            r->d.texture_offset_h[k] = 0.1f;
            r->d.texture_offset_v[k] = -0.6f;
            r->d.texture_luminance[k] = 1.2f;
            r->d.texture_contrast[k] = -0.3f;
            r->d.texture_gamma_r[k] = 0.3f;
            r->d.texture_color_source[k] = 0.4f;
            r->d.texture_specularity[k] = 90.0f;
            r->d.texture_image_structure[k] = 1.5f;
            r->d.texture_distort_h[k] = 0.5f;
            r->d.texture_distort_v[k] = -0.7f;
            r->d.texture_profile_h[k] = 0.7f;
            r->d.texture_profile_v[k] = -0.3f;
        }
        return r;
    }
};

TEST_F(CompositeTextureWorkers, OneThreeAndSixtyFourWorkersGiveOneResult)
{
    SlotTexture a(1007, 23, 17, greyTexture(23, 17, [](int x, int y) { return (x * x + 13 * y) % 256; }));
    SlotTexture b(1008, 3, 3, greyTexture(3, 3, [](int x, int y) { return 100 * x + 20 * y; }));
    Plane reference[3];
    const unsigned flags[3] = {SP_FLAG_COMPOSITES, SP_FLAG_TEXTURES, SP_FLAG_COMPOSITES | SP_FLAG_TEXTURES};
    setWorkers(1);
    for (int f = 0; f < 3; ++f) {
        auto r = record();
        ASSERT_EQ(r->run(flags[f]), MP_SUCCESS);
        // Each flag set must change the picture. Otherwise equal results across worker counts
        // would prove nothing.
        ASSERT_NE(r->result, r->processed);
        reference[f] = r->result;
    }
    for (int workers : {3, 64}) {
        setWorkers(workers);
        for (int f = 0; f < 3; ++f) {
            auto r = record();
            ASSERT_EQ(r->run(flags[f]), MP_SUCCESS);
            // The results must match exactly, not within a tolerance, with 3 and 64 workers.
            EXPECT_EQ(r->result, reference[f]) << workers << " workers, flags " << flags[f];
        }
    }
}

TEST_F(CompositeTextureWorkers, TinyPicturesAndTextures)
{
    // Slot 1007 holds a single coloured texel and slot 1008 a 3 x 3 grey.
    SlotTexture a(1007, 1, 1, {90, 120, 200});
    SlotTexture b(1008, 3, 3, greyTexture(3, 3, [](int x, int y) { return 100 * x + 20 * y; }));
    struct Case {
        int w, h, mw, mh;
    };
    // The cases cover a one-pixel picture, masks of 1 x 1 under a larger picture, a mask larger
    // than the picture, and a 2 x 1 picture over a 1 x 2 mask.
    for (const Case& c : {Case{1, 1, 1, 1}, Case{7, 5, 1, 1}, Case{1, 1, 4, 3}, Case{2, 1, 1, 2}}) {
        EffectRecord r(c.w, c.h, noise(static_cast<std::size_t>(c.w) * c.h * 3, 5, 1000, 64000), flat(c.w, c.h, 0),
                       c.mw, c.mh);
        for (int k = 0; k < 2; ++k) {
            composite(r, k, noise(static_cast<std::size_t>(c.mw) * c.mh * 3, 6 + k));
            // Mask 0 is untiled at zoom 0.5 and mask 1 tiled at zoom 1.5. Each uses its own slot
            // at quality 4 with structure 2.
            r.d.composite_tiling[k] = k;
            r.d.composite_zoom[k] = 0.5f + k;
            texture(r, k, 1007 + k);
            r.d.texture_quality[k] = 4;
            r.d.texture_image_structure[k] = 2.0f;
        }
        EXPECT_EQ(r.run(SP_FLAG_COMPOSITES | SP_FLAG_TEXTURES), MP_SUCCESS);
        // The second run repeats the pass in a radius-1 brush square at the corner. Only success
        // is checked.
        r.brush(0, 0, 1);
        EXPECT_EQ(r.run(SP_FLAG_COMPOSITES | SP_FLAG_TEXTURES), MP_SUCCESS);
    }
}

// Settings beyond what the window sends (a record read back from a file): no undefined float
// conversion or table read outside its range (the sanitizer build checks), the pass completes.
TEST_F(CompositeTextureWorkers, SettingsOutsideTheirRanges)
{
    SlotTexture a(1007, 5, 4, greyTexture(5, 4, [](int x, int y) { return 50 * x + 9 * y; }));
    // The values are NaN, both infinities, magnitudes of 1e30, zero and a negative. Each one goes
    // into every listed setting at once.
    const float odd[] = {std::nanf(""), INFINITY, -INFINITY, 1e30f, -1e30f, 0.0f, -3.0f};
    for (float v : odd) {
        SCOPED_TRACE(v);
        EffectRecord r(9, 7, noise(9 * 7 * 3, 50, 1000, 64000), flat(9, 7, 0), 4, 3);
        composite(r, 0, noise(4 * 3 * 3, 51));
        texture(r, 0, 1007);
        SPEffectData& d = r.d;
        // A strength takes v only when v is positive. NaN compares false, so it falls back to 1
        // like the others.
        d.composite_strength[0] = d.texture_strength[0] = v > 0.0f ? v : 1.0f;
        for (float* f : {&d.composite_zoom[0], &d.composite_scroll_h[0], &d.composite_luminance[0],
                         &d.composite_contrast[0], &d.composite_saturation[0], &d.texture_scale[0],
                         &d.texture_scale_h[0], &d.texture_offset_v[0], &d.texture_luminance[0],
                         &d.texture_contrast[0], &d.texture_gamma_g[0], &d.texture_color_source[0],
                         &d.texture_specularity[0], &d.texture_image_structure[0], &d.texture_distort_h[0],
                         &d.texture_profile_h[0]})
            *f = v;
        // With the automatic aspect off, the odd value also reaches the aspect itself.
        d.composite_auto_aspect[0] = 0;
        d.composite_aspect[0] = v;
        // d refers into r, so the second run reuses the same record. It changes only tiling, now
        // off, and quality, now 4.
        d.composite_tiling[0] = 1;
        EXPECT_EQ(r.run(SP_FLAG_COMPOSITES | SP_FLAG_TEXTURES), MP_SUCCESS);
        d.composite_tiling[0] = 0;
        d.texture_quality[0] = 4;
        EXPECT_EQ(r.run(SP_FLAG_COMPOSITES | SP_FLAG_TEXTURES), MP_SUCCESS);
    }
}

} // namespace
