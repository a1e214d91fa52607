// Lens glow through the dispatcher: the two elements at the light source, rays and shape,
// the blended path, allocation failures and hostile parameter rows.

#include "engine/operators/artistic/MP_LightEffects.h"
#include "tests/engine/operators/artistic/PaintingTestSupport.h"

#include <array>
#include <cmath>
#include <limits>

using namespace painttest;

namespace {

constexpr int W = 64, H = 48;
const char* const kGlow = "MP_calcPixelLensGlow";

class LightGlowTest : public PaintingTest {
protected:
    static MP_Params glow()
    {
        MP_Params p;
        // The light sits at the centre (0.5, 0.5), and p[7] is the layer row with opacity 100.
        MP_InitParamsFromSettings(&p, 1.0f);
        const float s[5] = {0.6f, 0.5f, 0.5f, 0.2f, 0.3f};
        for (int i = 0; i < 5; ++i)
            p.p[i][0] = s[i];
        p.p[5][0] = 0.5f, p.p[5][1] = 0.5f;
        p.p[6][2] = 0.9f, p.p[6][3] = 0.9f, p.p[6][4] = 0.7f;
        p.p[7][1] = 100.0f;
        return p;
    }
    static Image call(const Image& src, MP_Params p, int w, int h, int* rc = nullptr, bool inPlace = false)
    {
        Image in = src, out(src.size(), 0x5a5a);
        const int r = MP_ExecuteKernelOnCPU(kGlow, w, h, in.data(), inPlace ? in.data() : out.data(), 6, 6, &p, -1,
                                            0.0f, 1.0f);
        if (rc)
            *rc = r;
        if (inPlace)
            return in;
        EXPECT_EQ(in, src) << "the glow wrote into its source";
        return out;
    }
};

TEST_F(LightGlowTest, ElementsAtTheLightSourceRaysAndShape)
{
    const Image black = flat(W, H, 0, 0, 0);
    MP_Params p = glow();
    // A white colour makes all three channels reach the same expected value.
    p.p[6][2] = p.p[6][3] = p.p[6][4] = 1.0f;
    const Image out = call(black, p, W, H);
    // Element 1 adds a × n, element 0 a quarter of that (m = 0.5 where atan2(0, 0) = 0).
    const float expect = 1.25f * 0.6f * (1.001f / std::sqrt(3.0f * 1.001f * 1.001f)) * 65535.0f;
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(px(out, W, 32, 24)[c], expect, 2.0f);

    // Stärke 0: no rays, a round glow; with rays the ring is uneven.
    auto ring = [&](const Image& im) {
        // These are four pixels on the axes, each 5 from (32, 24), and only the red channel is
        // compared.
        return std::array<int, 4>{px(im, W, 37, 24)[0], px(im, W, 27, 24)[0], px(im, W, 32, 29)[0], px(im, W, 32, 19)[0]};
    };
    p.p[4][0] = 0.0f;
    const auto round = ring(call(black, p, W, H));
    for (int v : round)
        EXPECT_NEAR(v, round[0], 1);
    p.p[4][0] = 1.0f;
    const auto rays = ring(call(black, p, W, H));
    // With rays, at least one of the four ring pixels must differ from the others.
    EXPECT_FALSE(rays[0] == rays[2] && rays[1] == rays[3] && rays[0] == rays[1]);

    // Form 0, 0.5 and 1 give the exponents 0.4, 2 and 3.6; Strahlen 0 and 1 give 3 and 50 rays.
    const float forms[][3] = {{0.0f, 0.4f, 3.0f}, {0.5f, 2.0f, 3.0f}, {1.0f, 3.6f, 50.0f}};
    for (const auto& f : forms) {
        p = glow();
        p.p[2][0] = f[0];
        // Only the Form 1 case also sets Strahlen to 1, which gives 50 rays. The other two cases
        // keep Strahlen 0 and get 3.
        p.p[3][0] = f[0] == 1.0f ? 1.0f : 0.0f;
        call(black, p, W, H);
        EXPECT_NEAR(MP_Light::g_LightJob.glow_exponent, f[1], 1e-5f);
        EXPECT_NEAR(MP_Light::g_LightJob.glow_rays, f[2], 1e-5f);
    }

    // Größe 0: the source through the conversion.
    const Image src = textured(W, H, 2);
    p = glow();
    p.p[1][0] = 0.0f;
    // With Größe 0 each value may differ from the source by 1, because of the float conversion.
    const Image same = call(src, p, W, H);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(same[i], src[i], 1) << i;
}

TEST_F(LightGlowTest, BlendedPathInPlaceWorkersAndAllocationFailure)
{
    const Image src = textured(W, H, 5);
    const Image plain = call(src, glow(), W, H);
    EXPECT_NE(plain, src);
    MP_Params most = glow();
    most.p[7][1] = 99.0f;
    const Image m = call(src, most, W, H);
    // At 99 % opacity each value should be 0.99 × plain + 0.01 × source, within 2.
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(m[i], 0.99f * plain[i] + 0.01f * src[i], 2.0f) << i;
    MP_Params mode = glow();
    mode.p[7][0] = 5.0f;
    MP_Params area = glow();
    // Row 7 is the layer row, so the area goes into row 8.
    putArea(area, 8);
    area.geometry_needed = 1;
    for (const MP_Params& q : {glow(), most, mode, area}) {
        const Image a = call(src, q, W, H);
        EXPECT_EQ(call(src, q, W, H, nullptr, true), a);
        for (int workers : {1, 7}) {
            MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
            EXPECT_EQ(call(src, q, W, H), a) << workers << " workers";
        }
        MP_SettingsSetWorkersAndScreen(4, 1920, 1080);
    }
    EXPECT_NE(call(src, mode, W, H), plain);
    EXPECT_NE(call(src, area, W, H), plain);

    MP_ClearBuffer();
    // After the buffer is cleared, the first allocation fails. The run returns −1, and the
    // destination keeps its fill.
    MP_FailAllocationAt(1);
    int rc = 0;
    const Image failed = call(src, glow(), W, H, &rc);
    MP_FailAllocationAt(0);
    EXPECT_EQ(rc, -1);
    EXPECT_EQ(failed, Image(src.size(), 0x5a5a));
}

TEST_F(LightGlowTest, TinyPicturesAndHostileRowsFinish)
{
    const float wild[] = {4.29e6f, -4.29e6f, std::numeric_limits<float>::quiet_NaN(),
                          std::numeric_limits<float>::infinity()};
    const int sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}};
    for (const auto& s : sizes) {
        const Image src = textured(s[0], s[1], 5);
        for (float v : wild) {
            MP_Params p = glow();
            // Rows 0 to 6 get the wild value, then the mode and opacity in layer row 7.
            for (int r = 0; r < 7; ++r)
                for (int c = 0; c < 12; ++c)
                    p.p[r][c] = v;
            int rc = 1;
            call(src, p, s[0], s[1], &rc);
            EXPECT_EQ(rc, 0);
            p.p[7][0] = v;
            p.p[7][1] = v;
            call(src, p, s[0], s[1], &rc);
            EXPECT_EQ(rc, 0);
        }
    }
}

} // namespace
