// Double exposure, dust and light structures: their own effects, and what holds for every key.

#include "engine/core/MP_DriversTexture.h"
#include "engine/operators/texture/MP_Structure.h"
#include "tests/common/TextureSlots.h"
#include "tests/engine/operators/artistic/PaintingTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

using namespace painttest;

namespace {

// Kernel keys as MP_ExecuteKernelOnCPU and the test helpers take them; kKeys pairs each with its
// slot range.
const char* const kDouble = "MP_calcPixelStructureDouble";
const char* const kDust = "MP_calcPixelStructureDust";
const char* const kLight = "MP_calcPixelStructureLight";

// One structure key with the inclusive slot range its "Typ" row picks from (first..last) and that
// range's pixel format: 3 for 8-bit channels, 6 for 16-bit channels, as the fills below scale
// values by 257 only for 6.
struct ExposureKey {
    const char* key;
    int first, last;
    int bpp;
};
const ExposureKey kKeys[] = {{kDouble, 280, 291, 3}, {kDust, 61, 67, 6}, {kLight, 110, 139, 6}};

// A dust sheet: every 128 x 128 cell holds a soft round speck (green below 65000 inside).
int SheetGreen(int x, int y)
{
    // Distance from the centre of the 128 x 128 cell the pixel falls in. At d = 20 the speck's
    // green is 20 / 40 x 60000 = 30000; it rises toward 60000 at the rim and jumps to 65535 from d
    // = 40 outward.
    const float d = std::hypot(static_cast<float>(x % 128) - 64.0f, static_cast<float>(y % 128) - 64.0f);
    return d < 40.0f ? static_cast<int>(d / 40.0f * 60000.0f) : 65535;
}

class StructureExposureTest : public PaintingTest {
protected:
    void SetUp() override
    {
        PaintingTest::SetUp();
        // Each key's first slot gets a picture, so records whose row 0 is 0 find one. Double
        // exposure gets an 8-bit pattern, dust the 512 x 512 16-bit speck sheet with only green
        // set, and light a 16-bit ramp.
        MP_TestSetTexture(280, 40, 30, 3, [](int x, int y, int c) { return (x * 29 + y * 53 + c * 71) % 256; });
        MP_TestSetTexture(61, 512, 512, 6, [](int x, int y, int c) { return c == 1 ? SheetGreen(x, y) : 0; });
        MP_TestSetTexture(110, 24, 24, 6, [](int x, int y, int c) { return (x * 2900 + y * 1300 + c * 9000) % 65536; });
    }
    void TearDown() override
    {
        // Slots are shared between tests, so the fixture empties the three it filled. A slot left
        // filled would change what a later test's empty-slot case sees.
        for (int slot : {280, 61, 110})
            MP_TestSetTexture(slot, 0, 0, 3, [](int, int, int) { return 0; });
        PaintingTest::TearDown();
    }

    // Row 0 at 0 selects the first slot of the range. Row 6, column 1 sets the layer opacity to
    // 100 %; tests lower it to 99.9999 to go through the blend pass.
    static MP_Params defaults(const std::string& key)
    {
        MP_Params p;
        MP_InitParamsFromSettings(&p, 1.0f);
        p.p[0][0] = 0.0f;
        // Dust takes rows 0 to 5 from this table. The other two keys take 0.5 in rows 1 to 4 and a
        // curve of ones in row 5, the mask the double exposure mixes by.
        if (key == kDust) {
            const float s[5] = {0.0f, 0.4f, 0.25f, 0.9f, 0.5f};
            for (int r = 0; r < 5; ++r)
                p.p[r][0] = s[r];
            p.p[5][0] = p.p[5][1] = 0.5f;
        } else {
            p.p[1][0] = p.p[2][0] = p.p[3][0] = 0.5f;
            p.p[4][0] = p.p[4][1] = 0.5f;
            curveOne(p, 5);
        }
        p.p[6][1] = 100.0f;
        return p;
    }
    // The record is taken by value, so a kernel that rewrites its record leaves the caller's copy
    // as it was.
    static Image cpu(const char* key, const Image& src, MP_Params p, int w, int h, int* rc = nullptr)
    {
        return direct(key, src, p, w, h, 1, rc);
    }
};

TEST_F(StructureExposureTest, EmptyOrOtherFormatSlotGivesMinusOneAndKeepsEverything)
{
    const int w = 12, h = 9;
    const Image src = textured(w, h, 3);
    struct Case {
        const char* key;
        int slot, width, height, bpp;
    } cases[] = {
        {kDouble, 280, 0, 0, 3},    {kDouble, 280, 8, 8, 6},  {kDust, 61, 0, 0, 6}, {kDust, 61, 512, 512, 3},
        {kDust, 61, 256, 256, 6},   {kDust, 61, 512, 511, 6}, {kLight, 110, 0, 0, 6}, {kLight, 110, 8, 8, 3},
    };
    // Cases are an empty slot, the other pixel format, and for dust a 16-bit sheet that is not
    // exactly 512 x 512 (256 square, or one row short). Each must be refused with -1.
    for (const Case& c : cases) {
        MP_TestSetTexture(c.slot, c.width, c.height, c.bpp, [](int, int, int) { return 100; });
        MP_Params p = defaults(c.key);
        const MP_Params before = p;
        // Destination and source start as known patterns, so any write by a refused kernel shows
        // in the comparisons below.
        Image out(src.size(), 0x5a5a);
        Image in = src;
        const int rc = MP_ExecuteKernelOnCPU(c.key, w, h, in.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f);
        EXPECT_EQ(rc, -1) << c.key << " " << c.width << "x" << c.height << "/" << c.bpp;
        EXPECT_EQ(out, Image(src.size(), 0x5a5a)) << c.key;
        EXPECT_EQ(in, src) << c.key;
        // No record row rewritten.
        EXPECT_EQ(std::memcmp(p.p, before.p, sizeof p.p), 0) << c.key;
        // A slot picture of the other format is never written.
        const TextureSlot s = MP_GetTextureSlot(c.slot);
        // An empty slot has no pixels to check. A filled one must still hold its 100, so a refused
        // run also leaves the slot picture alone, even though the double exposure's first type
        // rewrites its slot.
        if (s.pixels)
            EXPECT_EQ(s.pixels[0], 100) << c.key;
    }
}

TEST_F(StructureExposureTest, DoubleExposureMixesTheSecondPicture)
{
    const int w = 20, h = 14;
    const Image src = textured(w, h, 4);
    // "Kontrast" -100 %: the picture turns mid-grey, the source moves toward it by I x D.
    MP_Params p = defaults(kDouble);
    // Worked: 0.1 x (291 - 280) = 1.1 truncates to step 1, slot 281, which MP_StructSlotIndex
    // confirms below.
    p.p[0][0] = 0.1f;  // slot 281
    MP_TestSetTexture(281, 30, 30, 3, [](int x, int y, int c) { return (x * 37 + y * 11 + c * 80) % 256; });
    p.p[2][0] = 0.0f;
    // With the intensity row at 0.5, I = 0.375, so a source value of 10000 lands near 10000 +
    // 0.375 x 22767.5 = 18538.
    const float I = p.p[1][0] * 0.75f;
    // rc starts at 5 so the assertion proves the kernel returned 0 rather than leaving the value
    // untouched.
    int rc = 5;
    const Image grey = cpu(kDouble, src, p, w, h, &rc);
    ASSERT_EQ(rc, 0);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(grey[i], src[i] + I * (32767.5f - src[i]), 1.5f) << i;
    // A zero mask: the source through the conversion.
    p = defaults(kDouble);
    p.p[0][0] = 0.1f;
    // A mask curve of zeros in row 5 removes the second picture's share entirely.
    curveOne(p, 5, 0.0f);
    EXPECT_EQ(MP_Structure::MP_StructSlotIndex(0.1f, 280, 291), 281);
    const Image same = cpu(kDouble, src, p, w, h, &rc);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(same[i], src[i], 1) << i;
    // The fixture does not clear slot 281, so the test empties it itself.
    MP_TestSetTexture(281, 0, 0, 3, [](int, int, int) { return 0; });
}

TEST_F(StructureExposureTest, FirstTypeRewritesItsSlotWithTheSqueezedImage)
{
    const int w = 24, h = 16;
    const Image src = textured(w, h, 5);
    struct Case {
        float typ;
        int tw, th;
    } cases[] = {{0.0f, 24, 16}, {0.08f, 24, 16}, {0.0f, 12, 8}};
    // typ 0 and typ 0.08 (0.08 x 11 = 0.88, still step 0) both select slot 280. The third case
    // gives that slot half the image's size in each direction.
    for (const Case& c : cases) {
        // Every value starts at 7, so any slot position the kernel did not rewrite fails the
        // comparison.
        MP_TestSetTexture(280, c.tw, c.th, 3, [](int, int, int) { return 7; });
        MP_Params p = defaults(kDouble);
        p.p[0][0] = c.typ;
        int rc = 5;
        cpu(kDouble, src, p, w, h, &rc);
        ASSERT_EQ(rc, 0);
        const TextureSlot s = MP_GetTextureSlot(280);
        // The slot keeps its own size; the image is scaled into it.
        ASSERT_EQ(s.width, c.tw);
        for (int y = 0; y < c.th; ++y)
            for (int x = 0; x < c.tw; ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    const int got = s.pixels[3 * (y * c.tw + x) + ch];
                    if (c.tw == w) {
                        // At equal size each slot byte is the source channel's high byte, e.g.
                        // 40000 >> 8 = 156.
                        ASSERT_EQ(got, px(src, w, x, y)[ch] >> 8) << x << "," << y;
                    } else {
                        // Halved: the average of the 2 x 2 block, within the rounding.
                        int sum = 0;
                        for (int dy = 0; dy < 2; ++dy)
                            for (int dx = 0; dx < 2; ++dx)
                                sum += px(src, w, 2 * x + dx, 2 * y + dy)[ch];
                        // For a 12 x 8 slot under a 24 x 16 image, slot pixel (x, y) averages
                        // source columns 2x..2x+1 and rows 2y..2y+1.
                        ASSERT_NEAR(got, sum / 4 >> 8, 1) << x << "," << y;
                    }
                }
    }
}

TEST_F(StructureExposureTest, DustSpecks)
{
    const int w = 64, h = 48;
    const Image src = flat(w, h, 40000, 30000, 20000);
    MP_Params base = defaults(kDust);
    base.p[2][0] = 1.0f;  // n = trunc(64 / 640 x 128) = 12
    const Image dusted = cpu(kDust, src, base, w, h);
    EXPECT_NE(dusted, src);
    // Same settings, same pattern; "Zufall" one step further, another one.
    EXPECT_EQ(cpu(kDust, src, base, w, h), dusted);
    MP_Params other = base;
    other.p[4][0] = 0.501f;
    EXPECT_NE(cpu(kDust, src, other, w, h), dusted);
    // Dark dust only darkens, light dust only lightens; no change at 0 % or size 0.
    MP_Params light = base;
    // Row 3 below 0.5 gives light dust; the default 0.9 gives dark dust.
    light.p[3][0] = 0.1f;
    const Image lit = cpu(kDust, src, light, w, h);
    EXPECT_NE(lit, src);
    for (std::size_t i = 0; i < src.size(); ++i) {
        // Values are compared one channel at a time: dark specks never raise one and light specks
        // never lower one.
        ASSERT_LE(dusted[i], src[i]) << i;
        ASSERT_GE(lit[i], src[i]) << i;
    }
    // Bit 0 chooses between strength 0 % (row 3 at 0.5) and size 0 (row 2). Bit 1 adds the blend
    // pass. All four runs must return the source unchanged.
    for (int variant = 0; variant < 4; ++variant) {
        MP_Params p = base;
        if (variant & 1)
            p.p[3][0] = 0.5f;
        else
            p.p[2][0] = 0.0f;
        if (variant & 2)
            p.p[6][1] = 99.9999f;  // through the blend pass
        EXPECT_EQ(cpu(kDust, src, p, w, h), src) << variant;
    }
    // A black sheet at full strength: the one speck (N = 1) is an n x n square of black.
    MP_TestSetTexture(62, 512, 512, 6, [](int, int, int) { return 0; });
    MP_Params one = base;
    // One sixth of the six steps from 61 to 67 lands on slot 62, the black sheet.
    one.p[0][0] = 1.0f / 6.0f;
    one.p[1][0] = 0.0f;
    one.p[3][0] = 1.0f;
    const Image square = cpu(kDust, src, one, w, h);
    int x0 = w, x1 = -1, y0 = h, y1 = -1, changed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint16_t* o = px(square, w, x, y);
            // A red value still at 40000 marks an untouched pixel. Every other pixel must be black
            // in all three channels.
            if (o[0] == 40000)
                continue;
            ASSERT_EQ(o[0] + o[1] + o[2], 0) << x << "," << y;
            ++changed;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    // The changed pixels exactly fill their bounding box, so the single speck is a solid rectangle
    // no wider or taller than n = 12.
    EXPECT_EQ(changed, (x1 - x0 + 1) * (y1 - y0 + 1));
    EXPECT_LE(x1 - x0 + 1, 12);
    EXPECT_LE(y1 - y0 + 1, 12);
    EXPECT_GT(changed, 0);
    // Light dust at full strength turns a speck white.
    one.p[3][0] = 0.0f;
    const Image white = cpu(kDust, src, one, w, h);
    // With row 3 at 0 the same speck goes white instead, so each value either stays or reaches
    // 65535.
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_TRUE(white[i] == src[i] || white[i] == 65535) << i;
    // The fixture does not clear slot 62.
    MP_TestSetTexture(62, 0, 0, 6, [](int, int, int) { return 0; });
}

TEST_F(StructureExposureTest, DustCountIsHeldTo128)
{
    const int w = 300, h = 200;
    const Image src = flat(w, h, 50000, 50000, 50000);
    MP_Params p = defaults(kDust);
    p.p[2][0] = 0.05f;
    // Row 1 at 1.0 is the reference count. wild keeps row 4 at 0.5, the default, so only its count
    // differs.
    p.p[1][0] = 1.0f;
    const Image full = cpu(kDust, src, p, w, h);
    MP_Params wild = p;
    wild.p[1][0] = 5000.0f;
    wild.p[4][0] = 0.5f;
    // Identical output shows that a count row of 5000 gives the same specks as 1.0.
    EXPECT_EQ(cpu(kDust, src, wild, w, h), full);
    MP_Params fewer = p;
    fewer.p[1][0] = 0.99f;
    // A different picture at 0.99 shows that 1.0 sits at the cap and not far above it, so the
    // equality above tests the cap itself.
    EXPECT_NE(cpu(kDust, src, fewer, w, h), full);
}

TEST_F(StructureExposureTest, LightShowsThePictureAroundThePosition)
{
    const int w = 64, h = 40;
    // A grey light picture rising from black at column 4 to white at column 11.
    MP_TestSetTexture(110, 16, 16, 6, [](int x, int, int) {
        // Columns up to 4 are 0 and columns from 11 on are 65535, linear in between; column 8
        // gives 4/7 of white. Row and channel are ignored.
        return static_cast<int>(std::clamp((x - 4) / 7.0f, 0.0f, 1.0f) * 65535.0f);
    });
    const Image black = flat(w, h, 0, 0, 0);
    struct Case {
        float px, py;
        float origin;  // picture column at image column 0
    } cases[] = {{0.5f, 0.5f, 4.0f}, {0.0f, 0.0f, 8.0f}, {1.0f, 0.3f, 0.0f}};
    // The three positions put picture column 4, 8 or 0 at image column 0, that is 8 - 8 x
    // position.
    for (const Case& c : cases) {
        MP_Params p = defaults(kLight);
        p.p[1][0] = 1.0f;
        p.p[4][0] = c.px;
        p.p[4][1] = c.py;
        Image out = black;
        // Runs in place on black and calls the kernel directly, so the record it rewrites stays
        // visible afterwards.
        ASSERT_EQ(MP_calcPixelStructureLight(w, h, out.data(), out.data(), 6, 6, &p), 0);
        // The light result, stretched between the luminance range the record now holds.
        const float lo = p.lummin, span = p.lummax - p.lummin;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The 64 image columns span 8 picture columns, so image column x shows picture
                // column origin + 8x / 64. At origin 4 and x = 32 that is column 8, giving t =
                // 4/7.
                const float t = std::clamp((c.origin + 8.0f * x / w - 4.0f) / 7.0f, 0.0f, 1.0f);
                // When the record holds a luminance range, t is stretched over it and clamped. A
                // zero span leaves t as it is.
                const float want = span > 0.0f ? std::clamp((t - lo) / span, 0.0f, 1.0f) : t;
                ASSERT_NEAR(px(out, w, x, y)[0], want * 65535.0f, 80.0f) << c.px << " at " << x << "," << y;
            }
    }
}

TEST_F(StructureExposureTest, LightHandsItsLayerRowToTheBlackAndWhitePoint)
{
    const int w = 16, h = 12;
    const Image src = textured(w, h, 8);
    MP_Params p = defaults(kLight);
    // Row 6 is the layer row: column 0 at 0 and opacity 50 in column 1.
    p.p[6][0] = 0.0f;
    p.p[6][1] = 50.0f;
    // Row 7 is cleared first, so only the marker in column 9 can show where the row is moved.
    for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i)
        p.p[7][i] = 0.0f;
    p.p[7][0] = 0.0f;
    p.p[7][9] = 0.25f;  // a marker in the geometry row
    // A nonzero value in row 9 that the call must clear.
    p.p[9][3] = 4.0f;
    Image out = src;
    ASSERT_EQ(MP_calcPixelStructureLight(w, h, out.data(), out.data(), 6, 6, &p), 0);
    // After the call the layer row sits in row 0 and row 7's marker in row 1, column 9. Every
    // later row, including row 9, is zero.
    EXPECT_EQ(p.p[0][0], 0.0f);
    EXPECT_NEAR(p.p[0][1], 50.0f, 1e-4f);
    EXPECT_EQ(p.p[1][9], 0.25f);
    for (int r = 2; r < MP_MAX_PARAMETER; ++r)
        for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i)
            ASSERT_EQ(p.p[r][i], 0.0f) << r << "," << i;
    EXPECT_LE(p.lummin, p.lummax);
    EXPECT_NE(out, src);
}

TEST_F(StructureExposureTest, EveryKeyBlendWorkersInPlaceAndAbort)
{
    const int w = 37, h = 150;
    const Image src = textured(w, h, 6);
    for (const ExposureKey& k : kKeys)
        for (float typ : {0.0f, 0.5f}) {
            MP_Params p = defaults(k.key);
            p.p[0][0] = typ;
            // The dust size row at 1.0 makes specks large enough to change the image for both typ
            // values.
            if (k.key == kDust)
                p.p[2][0] = 1.0f;
            // typ 0 uses the fixture's first-slot picture. typ 0.5 picks a middle slot, filled
            // here with a 33 x 21 pattern or a 512 x 520 dust sheet with transposed specks.
            const int slot = MP_Structure::MP_StructSlotIndex(typ, k.first, k.last);
            if (typ > 0.0f) {
                if (k.key == kDust)
                    MP_TestSetTexture(slot, 512, 520, 6, [](int x, int y, int c) { return c == 1 ? SheetGreen(y, x) : 9; });
                else
                    MP_TestSetTexture(slot, 33, 21, k.bpp, [&](int x, int y, int c) {
                        return (x * 13 + y * 7 + c * 50) % 256 * (k.bpp == 6 ? 257 : 1);
                    });
            }
            // One worker and seven workers on the same record must give identical images.
            MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
            const Image one = cpu(k.key, src, p, w, h);
            MP_SettingsSetWorkersAndScreen(7, 1920, 1080);
            const Image seven = cpu(k.key, src, p, w, h);
            EXPECT_EQ(one, seven) << k.key;
            EXPECT_NE(seven, src) << k.key;
            Image inPlace;
            // The in-place run and the run() path must both match the CPU result.
            direct(k.key, src, p, w, h, 1, nullptr, &inPlace);
            EXPECT_EQ(inPlace, seven) << k.key;
            EXPECT_EQ(run(k.key, src, p, w, h), seven) << k.key;
            // The blend path at an opacity a hair below 100 %.
            MP_Params b = p;
            // Opacity 99.9999 takes the blend path, which must stay within rounding of the direct
            // result.
            b.p[6][1] = 99.9999f;
            const Image blended = cpu(k.key, src, b, w, h);
            // The light's black and white stretch widens the rounding difference a little.
            const int tolerance = k.key == kLight ? 3 : 1;
            for (std::size_t i = 0; i < src.size(); ++i)
                ASSERT_NEAR(blended[i], seven[i], tolerance) << k.key << " at " << i;
            // With abort set the kernel still returns 0. Only the double exposure is checked to
            // leave its destination unwritten.
            MP_UI_SetAbort(1);
            int rc = 5;
            const Image aborted = cpu(k.key, src, p, w, h, &rc);
            MP_UI_SetAbort(0);
            EXPECT_EQ(rc, 0) << k.key;
            if (k.key == kDouble)
                EXPECT_EQ(aborted, Image(src.size(), 0x5a5a)) << k.key;
            // Only the middle slot filled here needs clearing; the first slots belong to the
            // fixture.
            if (typ > 0.0f)
                MP_TestSetTexture(slot, 0, 0, k.bpp, [](int, int, int) { return 0; });
        }
}

TEST_F(StructureExposureTest, TinyAndWildRecordsFinish)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const int sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}, {700, 3}};
    for (const ExposureKey& k : kKeys)
        for (const auto& s : sizes)
            for (int variant = 0; variant < 3; ++variant) {
                MP_Params p = defaults(k.key);
                // Variant 1 fills rows 1 to 5 with 5000. Variant 2 alternates NaN and -5000 by
                // column. Row 0 keeps the slot choice and row 6 the layer, so a picture is always
                // found.
                for (int row = 1; row < 6 && variant > 0; ++row)
                    for (int c = 0; c < 12; ++c)
                        p.p[row][c] = variant == 1 ? 5000.0f : (c & 1 ? -5000.0f : nan);
                int rc = 5;
                // Sizes range from 1 x 1 to a 700 x 3 strip. Only the return code is checked: each
                // run must finish with 0.
                cpu(k.key, textured(s[0], s[1], 7), p, s[0], s[1], &rc);
                EXPECT_EQ(rc, 0) << k.key << " " << s[0] << "x" << s[1] << " variant " << variant;
            }
}

} // namespace
