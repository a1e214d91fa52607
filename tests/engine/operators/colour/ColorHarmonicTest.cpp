// Colour harmonic: the colour-scheme table of a reference picture and its application.

#include "engine/core/MP_Buffers.h"
#include "engine/operators/colour/MP_ColorHarmonic.h"
#include "engine/operators/colour/MP_LUT3D.h"
#include "tests/engine/operators/colour/ColourPaths.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace colourtest;

namespace {

constexpr int N = 17;
using Table = std::vector<float>;

class ColorHarmonicTest : public ColourPathTest {
protected:
    void TearDown() override
    {
        for (int slot = 950; slot <= 979; ++slot)
            MP_UI_FreeTexture(slot);
        ColourPathTest::TearDown();
    }
    // A picture of its own in a slot, which takes over a malloc'd copy.
    static void putPicture(int slot, const Image& picture, int w, int h, int bytesPerPixel = 6)
    {
        const std::size_t bytes = std::size_t(w) * h * bytesPerPixel;
        void* copy = std::malloc(bytes);
        std::memcpy(copy, picture.data(), bytes);
        MP_UI_SetTexture(slot, w, h, copy, bytesPerPixel);
    }
    static MP_Params harmonic(float typ)
    {
        MP_Params p = record();
        p.p[0][0] = typ;
        p.p[1][0] = 1.0f;
        p.p[2][0] = p.p[3][0] = p.p[4][0] = 0.5f;
        p.p[5][0] = p.p[6][0] = 1.0f;
        p.p[7][1] = 100.0f;
        return p;
    }
};

TEST_F(ColorHarmonicTest, TypChoosesSlotsInItsRange)
{
    const struct {
        float typ;
        int slot;
    } cases[] = {{0.0f, 950}, {1.0f, 979}, {0.5f, 964}, {7.0f, 979}, {-2.0f, 950}, {std::nanf(""), 950}};
    for (const auto& c : cases)
        EXPECT_EQ(MP_ColorHarmonicSlot(c.typ), c.slot) << c.typ;
}

// The quantile rule: strictly greater below the middle, greater or equal from it on.
TEST_F(ColorHarmonicTest, QuantilesAndExponents)
{
    Image pic(3 * 64);
    for (int i = 0; i < 64; ++i) {
        pic[3 * i] = i < 32 ? 1000 : 50000;
        pic[3 * i + 1] = 20000;
        pic[3 * i + 2] = std::uint16_t(i * 1000);
    }
    Table lut(3 * N * N * N, -1.0f);
    ASSERT_TRUE(MP_CalcColorSchemeLUT(pic.data(), 8, 8, lut.data(), N, 0));
    const float qLow = 1000.0f / 65536.0f;
    const float e = (0.5f - qLow) * 1.1f + 1.0f; // the median is the lower value (>= at k = 8)
    EXPECT_NEAR(lut[0], std::pow(0.4f * qLow, e), 1e-5f) << "first occupied bin, not bin 0";
    EXPECT_NEAR(lut[3 * 8], std::pow(0.4f * qLow + 0.6f * 0.5f, e), 1e-5f);
    EXPECT_NEAR(lut[3 * 16], std::pow(0.4f * 50000.0f / 65536.0f + 0.6f, e), 1e-5f);
    // Each channel depends on its own index alone.
    EXPECT_EQ(lut[3 * ((5 * N + 3) * N + 8)], lut[3 * 8]);
    EXPECT_FALSE(MP_CalcColorSchemeLUT(nullptr, 8, 8, lut.data(), N, 2));
}

// The reference is counted in bands on the pool; the table must not depend on the worker count
// and must equal the one-thread count that runs when the band buffers cannot be had.
TEST_F(ColorHarmonicTest, SchemeIsTheSameOnAnyWorkerCountAndWithoutThePool)
{
    const int w = 37, h = 29;
    const Image pic = noiseImage(w, h, 91);
    Table single(3 * N * N * N, -1.0f);
    MP_FailAllocationAt(2);  // the band counts: the one-thread count runs
    ASSERT_TRUE(MP_CalcColorSchemeLUT(pic.data(), w, h, single.data(), N, 2));
    MP_FailAllocationAt(0);
    for (int workers : {1, 3, 8}) {
        MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
        Table lut(3 * N * N * N, -1.0f);
        ASSERT_TRUE(MP_CalcColorSchemeLUT(pic.data(), w, h, lut.data(), N, 2));
        EXPECT_EQ(0, std::memcmp(lut.data(), single.data(), lut.size() * sizeof(float))) << workers << " workers";
    }
}

// A flat grey reference has no hue: the table turns every colour grey.
TEST_F(ColorHarmonicTest, FlatGreyReferenceMakesEveryColourGrey)
{
    const Image grey = flatImage(16, 16, 20000, 20000, 20000);
    Table lut(3 * N * N * N, -1.0f);
    ASSERT_TRUE(MP_CalcColorSchemeLUT(grey.data(), 16, 16, lut.data(), N, 2));
    for (std::size_t i = 0; i < lut.size(); i += 3) {
        ASSERT_FLOAT_EQ(lut[i], lut[i + 1]) << i / 3;
        ASSERT_FLOAT_EQ(lut[i], lut[i + 2]) << i / 3;
    }
}

TEST_F(ColorHarmonicTest, DestinationIsTheSourceThroughTheAdjustedTable)
{
    const Image ref = noiseImage(32, 24, 77);
    putPicture(979, ref, 32, 24);
    const Image src = noiseImage(W, H, 5);
    MP_Params p = harmonic(1.0f);
    p.p[1][0] = 0.6f;
    p.p[3][0] = 0.7f;
    const Image out = direct("MP_calcPixelColorHarmonic", src, p);

    Table derived(3 * N * N * N), adjusted(3 * N * N * N);
    ASSERT_TRUE(MP_CalcColorSchemeLUT(ref.data(), 32, 24, derived.data(), N, 2));
    MP_calcLUTtoLUTCalc(N, derived.data(), adjusted.data(), 0.6f, 0.5f, std::pow(0.7f, 0.7f), std::pow(0.5f, 0.85f),
                        0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    Image expected = src;
    MP_calcLUTtoImage(W, H, N, adjusted.data(), 0, expected.data());
    EXPECT_EQ(out, expected);
    EXPECT_NE(out, src);

    // Through the final blend with half opacity the result lies between.
    p = harmonic(1.0f);
    p.p[7][1] = 50.0f;
    const Image half = direct("MP_calcPixelColorHarmonic", src, p);
    EXPECT_NE(half, out);
    EXPECT_NE(half, Image(src.size(), 0x5a5a));
}

TEST_F(ColorHarmonicTest, MissingPicturesLeaveTheDestinationUnwritten)
{
    const Image src = noiseImage(W, H, 5);
    const Image untouched(src.size(), 0x5a5a);
    MP_Params p = harmonic(0.0f);
    int result = -5;
    EXPECT_EQ(direct("MP_calcPixelColorHarmonic", src, p, W, H, nullptr, &result), untouched);
    EXPECT_EQ(result, 0);
    // An 8-bit picture is not read as 16-bit.
    putPicture(950, Image(3 * 4 * 4, 100), 4, 4, 3);
    EXPECT_EQ(direct("MP_calcPixelColorHarmonic", src, p, W, H, nullptr, &result), untouched);
    // Without memory for its tables nothing is written either; the table derivation writes
    // nothing without its histograms.
    putPicture(950, noiseImage(8, 8, 1), 8, 8);
    MP_FailAllocationAt(1);
    EXPECT_EQ(direct("MP_calcPixelColorHarmonic", src, p, W, H, nullptr, &result), untouched);
    const Image pic = noiseImage(8, 8, 1);
    Table lut(3 * N * N * N, -1.0f);
    MP_FailAllocationAt(1);
    EXPECT_FALSE(MP_CalcColorSchemeLUT(pic.data(), 8, 8, lut.data(), N, 2));
    MP_FailAllocationAt(0);
    EXPECT_EQ(lut, Table(lut.size(), -1.0f));
    EXPECT_EQ(result, 0);
}

} // namespace
