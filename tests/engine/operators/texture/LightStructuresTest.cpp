// Light structures, spot, firework, exposure fault and micro structure: generated pictures in
// the texture slots, runs through the executor and the dispatcher.

#include "engine/core/MP_DriversTexture.h"
#include "engine/operators/texture/MP_Structure.h"
#include "tests/common/TextureSlots.h"
#include "tests/engine/operators/artistic/PaintingTestSupport.h"

#include <cmath>
#include <limits>
#include <string>

using namespace painttest;

namespace {

struct LightKey {
    const char* key;
    int slot;
    int combo, geometry;
    int curve;       // spline row, -1 for none
    int intensity;   // "Intensität" row
};
const LightKey kGlow{"MP_calcPixelStructureGlow", 600, 8, 9, 7, 3};
const LightKey kBorder{"MP_calcPixelLightBorder", 630, 8, 9, 7, 3};
const LightKey kLaser{"MP_calcPixelStructureLaser", 930, 8, 9, 7, 3};
const LightKey kWindow{"MP_calcPixelLightWindow", 790, 6, 7, 5, 3};
const LightKey kSpot{"MP_calcPixelStructureSpot", 740, 7, 8, -1, 3};
const LightKey kFirework{"MP_calcPixelStructureFirework", 720, 8, 9, -1, 3};
const LightKey kFault{"MP_calcPixelFaultExposure", 680, 8, 9, 7, 3};
const LightKey kMicro{"MP_calcPixelAddMicroStructure", 1000, 9, 10, -1, 1};
const LightKey kLights[] = {kGlow, kBorder, kLaser, kWindow, kSpot, kFirework, kFault};
const LightKey kAll[] = {kGlow, kBorder, kLaser, kWindow, kSpot, kFirework, kFault, kMicro};

class LightStructuresTest : public PaintingTest {
protected:
    void TearDown() override
    {
        for (const LightKey& k : kAll)
            for (int i = 0; i < 7; ++i)
                MP_TestSetTexture(k.slot + i, 0, 0, 3, [](int, int, int) { return 0; });
        PaintingTest::TearDown();
    }
    // A picture with a bright lower-right quarter over a dim ramp.
    // The spot's picture sits in the lower right of its canvas: at its stored size (600) its body
    // lies under the placement centre; smaller pictures need not reach the image.
    static void fill(const LightKey& k, int w = 40, int h = 40, int bpp = 3)
    {
        if (k.slot == 740 && w == 40)
            w = h = 600;
        const int pictures = k.slot == 1000 ? 7 : 1;
        for (int i = 0; i < pictures; ++i)
            MP_TestSetTexture(k.slot + i, w, h, bpp, [&](int x, int y, int c) {
                const int v = (x >= w / 2 && y >= h / 2) ? 230 - 40 * c : (x * 3 + y * 5 + c * 20 + i * 30) % 120;
                return bpp == 6 ? v * 257 : v;
            });
    }
    static void fillFlat(const LightKey& k, int v, int w = 40, int h = 40)
    {
        MP_TestSetTexture(k.slot, w, h, 3, [&](int, int, int) { return v; });
    }
    // Catalogue defaults with the mask curve at 1 and normal blend at 100 %.
    static MP_Params defaults(const LightKey& k)
    {
        MP_Params p;
        MP_InitParamsFromSettings(&p, 1.0f);
        p.p[0][0] = 0.0f;
        const std::string key = k.key;
        if (key == kGlow.key) {
            const float v[6] = {0.0f, 0.25f, 0.5f, 0.75f, 0.5f, 0.5f};
            for (int i = 0; i < 6; ++i)
                p.p[i][0] = v[i];
            p.p[6][0] = p.p[6][1] = 0.5f;
        } else if (key == kWindow.key) {
            p.p[3][0] = 0.25f;
            p.p[4][0] = 0.0f;
        } else if (key == kSpot.key) {
            const float v[5] = {0.0f, 0.5f, 0.5f, 0.5f, 0.5f};
            for (int i = 0; i < 5; ++i)
                p.p[i][0] = v[i];
            p.p[5][0] = 0.5f;
            p.p[5][1] = 0.25f;
            p.p[6][2] = p.p[6][3] = p.p[6][4] = 1.0f;
        } else if (key == kFirework.key) {
            const float v[7] = {0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
            for (int i = 0; i < 7; ++i)
                p.p[i][0] = v[i];
            p.p[7][0] = 0.5f;
            p.p[7][1] = 0.25f;
        } else if (key == kMicro.key) {
            for (int i = 0; i < 9; ++i)
                p.p[i][0] = 0.5f;
            p.p[0][0] = 0.0f;
        } else {
            const float v[7] = {0.0f, 0.0f, 0.0f, 0.6f, 0.3f, 0.5f, 0.5f};
            for (int i = 0; i < 7; ++i)
                p.p[i][0] = v[i];
        }
        if (k.curve >= 0)
            curveOne(p, k.curve);
        p.p[k.combo][0] = 0.0f;
        p.p[k.combo][1] = 100.0f;
        return p;
    }
    static Image cpu(const LightKey& k, const Image& src, const MP_Params& p, int w, int h, int* rc = nullptr)
    {
        return direct(k.key, src, p, w, h, 1, rc);
    }
};

TEST_F(LightStructuresTest, EmptyOrForeignSlotsReturnMinusOneAndLeaveTheDestination)
{
    const int w = 24, h = 18;
    const Image src = textured(w, h, 3);
    for (const LightKey& k : kAll)
        for (int variant = 0; variant < 3; ++variant) {
            if (variant == 1)
                fill(k, 40, 40, 6);  // 16-bit pictures
            if (variant == 2) {
                fill(k);
                if (k.slot == 1000)  // the micro structure's seventh picture of another size
                    MP_TestSetTexture(1006, 41, 40, 3, [](int, int, int) { return 9; });
                else if (k.slot == 740)  // a spot picture that would leave its canvas
                    MP_TestSetTexture(740, 1200, 2, 3, [](int, int, int) { return 9; });
                else
                    continue;
            }
            int rc = 0;
            const Image out = run(k.key, src, defaults(k), w, h, &rc);
            EXPECT_EQ(rc, -1) << k.key << " variant " << variant;
            EXPECT_EQ(out, Image(src.size(), 0x5a5a)) << k.key << " variant " << variant;
        }
}

TEST_F(LightStructuresTest, NoLightWhereThereIsNothingToAdd)
{
    const int w = 48, h = 36;
    const Image src = textured(w, h, 5);
    for (const LightKey& k : kLights) {
        // A black picture adds no light (the window darkens: below).
        if (k.key != kWindow.key) {
            fillFlat(k, 0);
            EXPECT_EQ(cpu(k, src, defaults(k), w, h), src) << k.key << " black picture";
        }
        // A mask curve at 0 keeps every pixel.
        if (k.curve >= 0) {
            fill(k);
            MP_Params p = defaults(k);
            curveOne(p, k.curve, 0.0f);
            EXPECT_EQ(cpu(k, src, p, w, h), src) << k.key << " zero curve";
        }
    }
    // A black spot colour adds nothing.
    fill(kSpot);
    MP_Params p = defaults(kSpot);
    p.p[6][2] = p.p[6][3] = p.p[6][4] = 0.0f;
    EXPECT_EQ(cpu(kSpot, src, p, w, h), src);
}

TEST_F(LightStructuresTest, WindowOfABlackPictureDarkensByItsPowerInEachPass)
{
    const int w = 32, h = 24;
    const Image src = textured(w, h, 8);
    fillFlat(kWindow, 0);
    MP_Params p = defaults(kWindow);
    p.p[3][0] = 0.5f;
    const Image out = cpu(kWindow, src, p, w, h);
    // Each pass darkens by the power: the sharp pass, then the aura pass at intensity 0.
    const float e2 = 1.0f + 0.8f * 0.5f;
    for (std::size_t i = 0; i < src.size(); ++i) {
        const float v = std::pow(std::pow(static_cast<float>(src[i]) / 65535.0f, e2), e2) * 65535.0f;
        ASSERT_NEAR(out[i], v, 5.0f) << i;  // two table look-ups at truncated indices
    }
}

TEST_F(LightStructuresTest, AQuarterTurnMovesTheLitCornerClockwise)
{
    // Picture: lit lower-right quarter. A clockwise quarter turn brings it to the lower left.
    const int w = 64, h = 64;
    const Image src = flat(w, h, 8000, 8000, 8000);
    for (const LightKey& k : {kGlow, kBorder, kLaser, kFault}) {
        MP_TestSetTexture(k.slot, 40, 40, 3, [](int x, int y, int) { return x >= 20 && y >= 20 ? 255 : 0; });
        MP_Params p = defaults(k);
        if (k.key == kGlow.key) {
            p.p[1][0] = (64.0f / 64.0f - 0.01f) / 2.49f;  // the picture spans the image
            p.p[2][0] = 0.75f;
        } else {
            p.p[2][0] = 0.25f;
            p.p[4][0] = 0.0f;  // no aura
        }
        const Image out = cpu(k, src, p, w, h);
        // The glow's aura spreads some light everywhere: compare the quarters.
        const int lit = px(out, w, 14, 50)[0];
        EXPECT_GT(lit, px(out, w, 50, 50)[0] + 2000) << k.key << " lower left over lower right";
        EXPECT_GT(lit, px(out, w, 50, 14)[0] + 2000) << k.key << " lower left over upper right";
        EXPECT_GT(lit, px(out, w, 14, 14)[0] + 2000) << k.key << " lower left over upper left";
    }
}

TEST_F(LightStructuresTest, ZeroAuraMakesTheSecondPassAPlainCopy)
{
    // With "Aura" 0 the result is that of pass 0 alone: a blur of any size gives the same.
    const int w = 40, h = 30;
    const Image src = textured(w, h, 12);
    for (const LightKey& k : {kBorder, kLaser, kFault}) {
        fill(k);
        MP_Params p = defaults(k);
        p.p[4][0] = 0.0f;
        const Image out = cpu(k, src, p, w, h);
        // A pixel under a bright overlay gains light once: the screen formula of pass 0.
        EXPECT_NE(out, src) << k.key;
        MP_Params q = p;
        q.p[3][0] = 0.0f;  // no light in pass 0 either: the source back (but for the power term)
        const Image none = cpu(k, src, q, w, h);
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_LE(std::abs(none[i] - src[i]), 1) << k.key << " at " << i;
    }
}

TEST_F(LightStructuresTest, GlowNearACornerPlacesOnlyThePartInside)
{
    const int w = 60, h = 40;
    const Image src = flat(w, h, 1000, 1000, 1000);
    fillFlat(kGlow, 200);
    MP_Params p = defaults(kGlow);
    p.p[1][0] = 0.0f;   // 1 % of the longer side: under one pixel, nothing placed
    p.p[6][0] = 0.0f;
    p.p[6][1] = 0.0f;
    EXPECT_EQ(cpu(kGlow, src, p, w, h), src);
    p.p[1][0] = 0.1f;   // 15 pixels wide around the top-left corner
    const Image out = cpu(kGlow, src, p, w, h);
    EXPECT_GT(px(out, w, 3, 3)[0], 1000);
    EXPECT_EQ(px(out, w, 40, 30)[0], px(out, w, 55, 35)[0]);
}

TEST_F(LightStructuresTest, SpotOfAWhiteColourAddsTheOverlay)
{
    // Full intensity, white colour: each channel gains the overlay times (32767 / 32768)^2.
    const int w = 40, h = 40;
    const Image src = flat(w, h, 30000, 50000, 64000);
    // At "Winkel" 0 the picture's corner lies 124 canvas pixels above the centre, its body below.
    fillFlat(kSpot, 128, 600, 600);
    MP_Params p = defaults(kSpot);
    p.p[1][0] = 1.0f;
    p.p[3][0] = 1.0f;
    p.p[4][0] = 0.0f;
    p.p[5][1] = 0.5f;
    const Image out = cpu(kSpot, src, p, w, h);
    const int centre = 3 * (20 * w + 20);
    // The canvas value at the picture: the curve at 128 x 256 with exponent 1 (about 32767).
    const int T = static_cast<int>(std::pow(128.0f * 256.0f / 65535.0f, 1.0f) * 65535.0f);
    const int add = (((T * 32767) >> 15) * 32767) >> 15;
    EXPECT_NEAR(out[centre], 30000 + add, 2);
    EXPECT_EQ(out[centre + 2], 65535);
}

TEST_F(LightStructuresTest, FireworkJitterIsSeededAndZeroAtZeroChance)
{
    const int w = 48, h = 48;
    const Image src = textured(w, h, 4);
    fill(kFirework);
    MP_Params p = defaults(kFirework);
    p.p[1][0] = 1.0f;
    const Image a = cpu(kFirework, src, p, w, h);
    EXPECT_EQ(cpu(kFirework, src, p, w, h), a);
    p.p[6][0] = 0.0f;
    const Image still = cpu(kFirework, src, p, w, h);
    EXPECT_NE(still, a);
    EXPECT_EQ(cpu(kFirework, src, p, w, h), still);
    // A box half outside the picture: rows far below it keep the source.
    p.p[7][1] = 0.0f;
    p.p[1][0] = 0.2f;
    const Image top = cpu(kFirework, src, p, w, h);
    EXPECT_EQ(px(top, w, 10, 47)[0], px(src, w, 10, 47)[0]);
    EXPECT_NE(top, src);
}

TEST_F(LightStructuresTest, ExposureFaultLeavesTheLastRowsOfATallPictureDark)
{
    const int w = 4, h = 1100;
    const Image src = flat(w, h, 9000, 9000, 9000);
    MP_TestSetTexture(kFault.slot, 1024, 1024, 3, [](int, int, int) { return 200; });
    MP_Params p = defaults(kFault);
    p.p[4][0] = 0.0f;
    const Image out = cpu(kFault, src, p, w, h);
    EXPECT_GT(px(out, w, 2, 10)[0], 9000);
    EXPECT_EQ(px(out, w, 2, h - 1)[0], 9000);
}

TEST_F(LightStructuresTest, MicroStructureKeepsFlatBlackAndUnstrengthenedPixels)
{
    const int w = 32, h = 24;
    fill(kMicro);
    const Image src = textured(w, h, 9);
    MP_Params p = defaults(kMicro);
    EXPECT_NE(cpu(kMicro, src, p, w, h), src);
    // A flat picture has no contrast; black pixels have no value to change.
    for (const Image& same : {flat(w, h, 20000, 30000, 40000), flat(w, h, 0, 0, 0)})
        EXPECT_EQ(cpu(kMicro, same, p, w, h), same);
    p.p[1][0] = 0.0f;
    EXPECT_EQ(cpu(kMicro, src, p, w, h), src);
}

TEST_F(LightStructuresTest, WorkersInPlaceBlendAndAbort)
{
    const int w = 37, h = 150;
    const Image src = textured(w, h, 6);
    for (const LightKey& k : kAll) {
        fill(k);
        MP_Params p = defaults(k);
        MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
        const Image one = cpu(k, src, p, w, h);
        MP_SettingsSetWorkersAndScreen(7, 1920, 1080);
        const Image seven = cpu(k, src, p, w, h);
        EXPECT_EQ(one, seven) << k.key;
        EXPECT_NE(seven, src) << k.key;
        Image inPlace;
        direct(k.key, src, p, w, h, 1, nullptr, &inPlace);
        EXPECT_EQ(inPlace, seven) << k.key;
        EXPECT_EQ(run(k.key, src, p, w, h), seven) << k.key;
        // Mode 0 at a hair below 100 % takes the blend worker and gives the same pixels.
        MP_Params b = p;
        b.p[k.combo][1] = 99.9999f;
        const Image blended = cpu(k, src, b, w, h);
        // Up to a unit per pass that blends (Glow: two, the firework: three).
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(blended[i], seven[i], 3) << k.key << " at " << i;
        MP_UI_SetAbort(1);
        int rc = 5;
        const Image aborted = cpu(k, src, p, w, h, &rc);
        MP_UI_SetAbort(0);
        EXPECT_EQ(rc, 0) << k.key;
        EXPECT_EQ(aborted, Image(src.size(), 0x5a5a)) << k.key;
    }
}

TEST_F(LightStructuresTest, TinyPicturesLongRowsAndWildRecordsFinish)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const int sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}, {5000, 2}};
    for (const LightKey& k : kAll) {
        fill(k);
        for (const auto& s : sizes)
            for (int variant = 0; variant < 3; ++variant) {
                MP_Params p = defaults(k);
                if (variant > 0)
                    for (int row = 1; row < 9; ++row)
                        for (int c = 0; c < 2; ++c)
                            p.p[row][c] = variant == 1 ? 5000.0f : nan;
                p.lumr = variant == 1 ? 2.0f : p.lumr;
                int rc = 5;
                cpu(k, textured(s[0], s[1], 7), p, s[0], s[1], &rc);
                EXPECT_EQ(rc, 0) << k.key << " " << s[0] << "x" << s[1] << " variant " << variant;
            }
    }
}

} // namespace
