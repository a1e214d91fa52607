/*
 * Checks the colour space conversion kernel, which passes each pixel through two 3x3 matrices in
 * fixed point. The matrices go into rows 3 and 4 of the parameters, and `reference` repeats the
 * integer arithmetic so results can be compared sample by sample. The cases cover identity,
 * truncation, negative, huge and all-zero coefficients, and an sRGB pair that nearly undoes
 * itself.
 */
#include "engine/core/MP_DriversColour.h"
#include "tests/engine/operators/colour/ColourTestSupport.h"

#include <cstdlib>

using namespace colourtest;

namespace {

class ColorSpaceConversionTest : public ColourTest {
protected:
    // Both matrices are row-major; every other parameter comes from `record()`.
    static MP_Params matrices(const float a[9], const float b[9])
    {
        MP_Params p = record();
        for (int k = 0; k < 9; ++k) {
            p.p[3][k] = a[k];
            p.p[4][k] = b[k];
        }
        return p;
    }
};

constexpr float kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
// Together with `kXYZToSRGB` this forms a near-inverse pair, as the round-trip test checks.
constexpr float kSRGBToXYZ[9] = {0.4360747f, 0.3850649f, 0.1430804f, 0.2225045f, 0.7168786f,
                                 0.0606169f, 0.0139322f, 0.0971045f, 0.7141733f};
constexpr float kXYZToSRGB[9] = {3.133856f, -1.616867f, -0.4906146f, -0.9787684f, 1.916142f,
                                 0.033454f,  0.0719453f, -0.2289914f, 1.405243f};

TEST_F(ColorSpaceConversionTest, IdentityMatricesKeepEveryValue)
{
    const Image src = allValuesImage();
    MP_Params p = matrices(kIdentity, kIdentity);
    EXPECT_EQ(run("MP_calcPixelColorSpaceConversion", src, p, 256, 256), src);
}

// The fixed point written out: coefficients trunc(A x 1024), shifts 8 and 12, clamp.
Image reference(const Image& src, const float a[9], const float b[9])
{
    Image out(src.size());
    for (std::size_t i = 0; i < src.size(); i += 3) {
        std::int64_t xyz[3], rgb[3];
        // With identity coefficients of 1024 the first stage gives 4v, for example 65535 becomes
        // 262140, and the second stage gives (1024 x 4v) >> 12 = v.
        for (int r = 0; r < 3; ++r) {
            std::int64_t s = 0;
            for (int c = 0; c < 3; ++c)
                s += static_cast<std::int64_t>(static_cast<std::int32_t>(a[3 * r + c] * 1024.0)) * src[i + c];
            xyz[r] = s >> 8;
        }
        for (int r = 0; r < 3; ++r) {
            // Sums past 64 bits wrap.
            std::uint64_t s = 0;
            for (int c = 0; c < 3; ++c)
                s += static_cast<std::uint64_t>(static_cast<std::int32_t>(b[3 * r + c] * 1024.0)) *
                     static_cast<std::uint64_t>(xyz[c]);
            // The sum is shifted as a signed value, so a negative result stays negative and then
            // clamps to 0.
            rgb[r] = static_cast<std::int64_t>(s) >> 12;
            out[i + r] = static_cast<std::uint16_t>(rgb[r] < 0 ? 0 : (rgb[r] > 65535 ? 65535 : rgb[r]));
        }
    }
    return out;
}

TEST_F(ColorSpaceConversionTest, MatricesInFixedPoint)
{
    const float tiny[9] = {1, 0.0009f, 0, 0, 1, 0.0009f, 0.0009f, 0, 1};
    const float negative[9] = {1, -0.5f, 0, 0, 1, 0, 0, 0, -1};
    // Coefficients become 3072000, so the first stage gives 12000v and the second about 9000000v:
    // any non-zero sample clamps to 65535 and 0 stays 0.
    const float big[9] = {3000, 0, 0, 0, 3000, 0, 0, 0, 3000};
    const float zero[9] = {};
    // The largest entries the 32-bit path takes (8 x 1024), and just past them (64-bit sums).
    const float edge[9] = {8, -8, 8, -8, 8, 8, 8, -8, -8};
    const float past[9] = {8.001f, -8, 8, -8, 8, 8, 8, -8, -8};
    // Coefficients near 2^31: the second sums pass 64 bits.
    const float huge[9] = {2.0e6f, 2.0e6f, 2.0e6f, -2.0e6f, 2.0e6f, 1, 2.0e6f, -2.0e6f, 2.0e6f};
    struct Case {
        const char* name;
        const float* a;
        const float* b;
    };
    const Image src = withEdgeLevels(noiseImage(W, H, 23), 5);
    for (const Case& c : {Case{"sRGB", kSRGBToXYZ, kXYZToSRGB}, Case{"tiny", tiny, kIdentity},
                          Case{"negative", kIdentity, negative}, Case{"big", big, big}, Case{"zero", zero, zero},
                          Case{"edge", edge, edge}, Case{"edge then past", edge, past}, Case{"past then edge", past, edge},
                          Case{"huge", huge, huge}}) {
        MP_Params p = matrices(c.a, c.b);
        const Image out = run("MP_calcPixelColorSpaceConversion", src, p);
        // The comparison is exact, so it holds even where the 64-bit sums wrap.
        EXPECT_EQ(out, reference(src, c.a, c.b)) << c.name;
        if (c.a == tiny) {
            EXPECT_EQ(out, src) << "an entry of 0.0009 counts as 0";
        }
        if (c.a == zero) {
            EXPECT_EQ(out, Image(src.size(), 0)) << "zero rows give black";
        }
        if (c.b == negative) {
            // Blue: -B clamps to 0; red: R - B/2 below 0 clamps to 0.
            for (std::size_t i = 0; i < src.size(); i += 3) {
                ASSERT_EQ(out[i + 2], 0);
                // With the identity first matrix, xyz is 4R and 4G, and the red row sums to 4096R
                // - 2048G, which shifts down to R - G/2 rounded down.
                if (src[i] < src[i + 1] / 2 - 1) {
                    ASSERT_EQ(out[i], 0);
                }
            }
        }
    }
}

// The sRGB pair of the RAW development nearly restores its input.
TEST_F(ColorSpaceConversionTest, SRGBRoundTripStaysClose)
{
    const Image src = rampImage(W, H);
    MP_Params p = matrices(kSRGBToXYZ, kXYZToSRGB);
    const Image out = run("MP_calcPixelColorSpaceConversion", src, p);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(std::abs(int(out[i]) - int(src[i])), 128 + int(src[i]) / 64) << i;
}

} // namespace
