/*
 * Checks the row and image layer-blend drivers against the per-pixel layer step. Seeded random
 * images from randomImage feed MP_BlendLayerRow, which takes a float result, and
 * MP_BlendLayerRowRGB16, which takes a 16-bit result. Their samples must equal expectedSample,
 * which normalises, runs MP_calcLayerMethodOpacity and stores with MP_StoreU16. A fixture prepares
 * a geometry set before each test so the geometry weight enters the rows, and frees the geometry
 * buffers afterwards. MP_MT_BlendLayerImage is compared with row-by-row calls, and its argument
 * checks are tested too.
 */
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerBlend.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

// Image size shared by the tests; the geometry test reads column 32 and row 24, the middle of this
// size.
constexpr int W = 64;
constexpr int H = 48;

// Builds w*h interleaved RGB samples from a seeded Mersenne Twister, so each seed gives the same
// image on every run; the low 16 bits of each draw cover 0..65535.
std::vector<std::uint16_t> randomImage(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    // The cast makes the sample count a size_t product rather than an int one.
    std::vector<std::uint16_t> v(3 * static_cast<std::size_t>(w) * h);
    for (auto& s : v)
        s = static_cast<std::uint16_t>(rng() & 0xffff);
    return v;
}

// The per-pixel path drivers use: O and R from 16-bit samples, the full layer step, the store.
std::uint16_t expectedSample(const std::uint16_t* o, const MP_float3& R0, int type, float opacity, int c)
{
    // MP_INV65535 maps 0..65535 to 0..1, so 32768 becomes about 0.5.
    const MP_float3 O{o[0] * MP_INV65535, o[1] * MP_INV65535, o[2] * MP_INV65535};
    // R is copied because MP_calcLayerMethodOpacity writes the blended colour back into its second
    // argument.
    MP_float3 R = R0;
    MP_calcLayerMethodOpacity(O, R, type, opacity);
    // Picks channel c (0 red, 1 green, 2 blue) and stores it the way the drivers do, so the tests
    // can demand exact equality.
    return MP_StoreU16(c == 0 ? R.r : (c == 1 ? R.g : R.b));
}

// Both drivers get row 0 and null params, so no geometry set takes part and expectedSample, which
// knows nothing of geometry, is the reference.
TEST(LayerBlendTest, RowsMatchThePerPixelStepForEveryType)
{
    const auto src = randomImage(W, 1, 1);
    const auto res16 = randomImage(W, 1, 2);
    // The float result comes from the 16-bit one: sample 0 gives -0.4096 and 65535 gives about
    // 1.2288.
    std::vector<float> resF(3 * W);
    for (int i = 0; i < 3 * W; ++i)
        resF[i] = (static_cast<float>(res16[i]) - 16384.0f) / 40000.0f;  // also below 0 and above 1

    // Numbers outside the table run alongside every table id, so the fallback path is compared
    // too.
    std::vector<int> types{-1, 0, 48, 59, 69};
    for (const MP_LayerMethodEntry& e : MP_LayerMethodTable)
        types.push_back(e.id);
    for (int type : types)
        for (float opacity : {1.0f, 0.7f}) {
            std::vector<std::uint16_t> outF(3 * W), out16(3 * W);
            MP_BlendLayerRow(src.data(), resF.data(), outF.data(), W, 0, type, opacity, nullptr);
            MP_BlendLayerRowRGB16(src.data(), res16.data(), out16.data(), W, 0, type, opacity, nullptr);
            for (int x = 0; x < W; ++x) {
                const std::uint16_t* o = &src[3 * x];
                const MP_float3 rF{resF[3 * x], resF[3 * x + 1], resF[3 * x + 2]};
                // The 16-bit result is normalised the same way as the source before the step.
                const MP_float3 r16{res16[3 * x] * MP_INV65535, res16[3 * x + 1] * MP_INV65535,
                                    res16[3 * x + 2] * MP_INV65535};
                for (int c = 0; c < 3; ++c) {
                    ASSERT_EQ(outF[3 * x + c], expectedSample(o, rF, type, opacity, c))
                        << "type " << type << " opacity " << opacity << " pixel " << x;
                    ASSERT_EQ(out16[3 * x + c], expectedSample(o, r16, type, opacity, c))
                        << "type " << type << " opacity " << opacity << " pixel " << x;
                }
            }
            // In place over the source gives the same samples.
            std::vector<std::uint16_t> inPlace = src;
            // Source and output share one buffer, so each pixel's source must be read before its
            // output is written.
            MP_BlendLayerRowRGB16(inPlace.data(), res16.data(), inPlace.data(), W, 0, type, opacity, nullptr);
            ASSERT_EQ(inPlace, out16) << "type " << type;
        }
}

// Types 5 and 26 take roots of negative values; the resulting NaN must store as 0, while blue, fed
// 0.5, stays positive.
TEST(LayerBlendTest, NegativeRootsStoreZero)
{
    const std::uint16_t src[3] = {32768, 32768, 32768};
    // Length of (0.5, -0.2) and cubic of (0.5, -0.9) take roots of negative values.
    struct Case { int type; float r; } cases[] = {{5, -0.2f}, {26, -0.9f}};
    for (const Case& c : cases) {
        const float res[3] = {c.r, c.r, 0.5f};
        std::uint16_t out[3] = {1, 1, 1};
        // One pixel at opacity 0.6, so the NaN also passes through the opacity mix before it is
        // stored.
        MP_BlendLayerRow(src, res, out, 1, 0, c.type, 0.6f, nullptr);
        EXPECT_EQ(out[0], 0) << c.type;
        EXPECT_EQ(out[1], 0) << c.type;
        EXPECT_GT(out[2], 0) << c.type;
    }
}

// Fills row 6 of p.p with a shape and prepares the geometry sets for a W x H image before each
// test, then frees the buffers after it.
class LayerBlendGeometryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_SetPanoramaMode(0);
        float* set = &p.p[6][0];
        // The geometry test relies on this shape giving weight 0.5 at pixel (32, 24) and 0 or less
        // at the row ends.
        const float shape[8] = {1, 0.25f, 0.25f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
        for (int i = 0; i < 8; ++i)
            set[i] = shape[i];
        // ASSERT in SetUp ends the test if preparation fails.
        ASSERT_EQ(MP_MT_PrepareGeometrySets(W, H, 6, &p), MP_SUCCESS);
    }
    void TearDown() override { MP_FreeGeometryBuffers(); }
    // Value-initialised, so every field not set in SetUp is zero.
    MP_Params p{};
};

// Type 0 at full opacity on row 24, so only the geometry weight g mixes: (1 - g) * O + g * R.
TEST_F(LayerBlendGeometryTest, OutsideKeepsTheSourceAndTheCentreIsHalfWay)
{
    // 257 does not survive a float round trip: outside the area the sample must be copied.
    std::vector<std::uint16_t> src(3 * W, 257);
    std::vector<std::uint16_t> res(3 * W, 60000);
    std::vector<std::uint16_t> out(3 * W);
    MP_BlendLayerRowRGB16(src.data(), res.data(), out.data(), W, 24, 0, 1.0f, &p);
    // Column 0 and the blue sample of column 63 lie outside the shape, so the exact 257 must
    // survive.
    EXPECT_EQ(out[0], 257);
    EXPECT_EQ(out[3 * 63 + 2], 257);
    const float O = 257 * MP_INV65535;
    const float R = 60000 * MP_INV65535;
    // At the centre g is 0.5, so the sample stores half of (257 + 60000) / 65535, about 30128.
    EXPECT_EQ(out[3 * 32], MP_StoreU16(0.5f * O + 0.5f * R));
    for (int x = 0; x < W; ++x) {
        const float g = MP_calcGeometryMethodOpacity(x, 24, W, H, 6, &p);
        // Where g is 0 or below the source sample is copied, so no float round trip touches 257.
        const std::uint16_t want = g <= 0.0f ? 257 : MP_StoreU16((1.0f - g) * O + g * R);
        ASSERT_EQ(out[3 * x + 1], want) << x;
    }
}

// MP_MT_BlendLayerImage must match one MP_BlendLayerRowRGB16 call per row with that row's index,
// both with the geometry params and with null params.
TEST_F(LayerBlendGeometryTest, ImageBlendMatchesRows)
{
    const auto src = randomImage(W, H, 3);
    const auto res = randomImage(W, H, 4);
    for (const MP_Params* params : {static_cast<const MP_Params*>(&p), static_cast<const MP_Params*>(nullptr)}) {
        std::vector<std::uint16_t> image(src.size());
        ASSERT_EQ(MP_MT_BlendLayerImage(W, H, src.data(), res.data(), image.data(), 12, 0.8f, params), MP_SUCCESS);
        std::vector<std::uint16_t> rows(src.size());
        for (int y = 0; y < H; ++y) {
            // Offset of row y: three samples per pixel, W pixels per row.
            const std::size_t at = 3 * static_cast<std::size_t>(W) * y;
            MP_BlendLayerRowRGB16(src.data() + at, res.data() + at, rows.data() + at, W, y, 12, 0.8f, params);
        }
        EXPECT_EQ(image, rows);
    }
}

// Type 0 at opacity 1 with params that need no geometry must hand back the result image; a null
// result gives MP_ZEROPOINTER and zero width gives MP_BADSIZE.
TEST(LayerBlendTest, NeutralImageIsTheResultAndBadArguments)
{
    const auto src = randomImage(W, H, 5);
    const auto res = randomImage(W, H, 6);
    std::vector<std::uint16_t> out(src.size());
    MP_Params p{};
    EXPECT_EQ(MP_MT_BlendLayerImage(W, H, src.data(), res.data(), out.data(), 0, 1.0f, &p), MP_SUCCESS);
    EXPECT_EQ(out, res);
    EXPECT_EQ(MP_MT_BlendLayerImage(W, H, src.data(), nullptr, out.data(), 3, 1.0f, &p), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_BlendLayerImage(0, H, src.data(), res.data(), out.data(), 3, 1.0f, &p), MP_BADSIZE);
}

} // namespace
