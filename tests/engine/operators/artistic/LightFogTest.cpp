// Fog through the dispatcher: the band along the line, the fog picture slots, density and
// structure, the blended path, empty or foreign slots and hostile parameter rows.

#include "tests/common/TextureSlots.h"
#include "tests/engine/operators/artistic/PaintingTestSupport.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

using namespace painttest;

namespace {

// At 64 × 48 the band line at y 0.85 lies on row 40.8.
constexpr int W = 64, H = 48;
const char* const kFog = "MP_calcPixelTiltFog";

class LightFogTest : public PaintingTest {
protected:
    void SetUp() override
    {
        PaintingTest::SetUp();
        // Fog pictures with a green of 200 everywhere; slot 523 holds a clear one.
        for (int s = 520; s <= 527; ++s)
            MP_TestSetTexture(s, 32, 32, 3, [s](int x, int, int c) { return s == 523 ? 0 : (c == 1 ? 200 : x); });
    }
    void TearDown() override
    {
        // A 0 × 0 texture empties each slot, so later tests do not inherit these pictures.
        for (int s = 520; s <= 527; ++s)
            MP_TestSetTexture(s, 0, 0, 3, [](int, int, int) { return 0; });
        PaintingTest::TearDown();
    }

    static MP_Params fog()
    {
        MP_Params p;
        MP_InitParamsFromSettings(&p, 1.0f);
        // The type in p[0][0] is 0, which selects slot 520. Width is 0.5, density 0.8 and
        // structure 0.5, the line runs level from x 0.1 to 0.9 at y 0.85, and the fog colour is a
        // grey of 0.9.
        p.p[0][0] = 0.0f, p.p[1][0] = 0.5f, p.p[2][0] = 0.8f, p.p[3][0] = 0.5f;
        p.p[4][0] = 0.1f, p.p[4][1] = 0.85f, p.p[4][2] = 0.9f, p.p[4][3] = 0.85f;
        p.p[5][2] = 0.9f, p.p[5][3] = 0.9f, p.p[5][4] = 0.9f;
        p.p[6][1] = 100.0f;
        return p;
    }
    // The driver alone, out of place into a 0x5a5a destination, or in place.
    static Image call(const Image& src, MP_Params p, int w, int h, int* rc = nullptr, bool inPlace = false)
    {
        Image in = src, out(src.size(), 0x5a5a);
        const int r = MP_ExecuteKernelOnCPU(kFog, w, h, in.data(), inPlace ? in.data() : out.data(), 6, 6, &p, -1, 0.0f,
                                            1.0f);
        if (rc)
            *rc = r;
        if (inPlace)
            return in;
        EXPECT_EQ(in, src) << "fog wrote into its source";
        return out;
    }
    // A pixel counts as changed when any of its three channels differs. The loop runs over W, so
    // it only suits 64-wide pictures.
    static bool rowChanged(const Image& a, const Image& b, int y, bool every)
    {
        int n = 0;
        for (int x = 0; x < W; ++x)
            n += !std::equal(px(a, W, x, y), px(a, W, x, y) + 3, px(b, W, x, y));
        return every ? n == W : n > 0;
    }
};

TEST_F(LightFogTest, BandAlongTheLineWidthDensityAndStructure)
{
    // A dark flat picture makes any fog visible in every channel.
    const Image dark = flat(W, H, 10000, 12000, 9000);
    const Image out = call(dark, fog(), W, H);
    for (int y = 0; y < H; ++y) {
        // With width 0.5 the band reaches 0.25 either side of 0.85. Row 28 has d = 0.267 and must
        // be untouched, row 32 has d = 0.183 and must be fully fogged, and rows 29 to 31 are at
        // the soft edge and are not checked.
        const float d = std::fabs(static_cast<float>(y) / H - 0.85f);
        if (d > 0.2501f)
            EXPECT_FALSE(rowChanged(out, dark, y, false)) << "row " << y;
        else if (d < 0.2f)
            EXPECT_TRUE(rowChanged(out, dark, y, true)) << "row " << y;
    }

    MP_Params p = fog();
    p.p[1][0] = 1.0f;  // Breite 100 %: everything fogged
    const Image all = call(dark, p, W, H);
    for (int y = 0; y < H; ++y)
        EXPECT_TRUE(rowChanged(all, dark, y, true)) << "row " << y;

    p = fog();
    p.p[2][0] = 0.0f;  // Dichte 0
    const Image src = textured(W, H, 3);
    // Density 0 must return the source exactly, not only within the rounding of the float path.
    EXPECT_EQ(call(src, p, W, H), src);

    // Struktur 100 %: a white pixel stays clear, a dark one is fogged.
    p = fog();
    p.p[1][0] = 1.0f;
    p.p[3][0] = 1.0f;
    Image mixed = dark;
    // Pixel 0 is made white. s[3] is the red value of pixel 1, which is still dark.
    mixed[0] = mixed[1] = mixed[2] = 65535;
    const Image s = call(mixed, p, W, H);
    for (int c = 0; c < 3; ++c)
        EXPECT_GE(s[c], 65534) << c;
    EXPECT_NE(s[3], mixed[3]);
}

TEST_F(LightFogTest, ResultsLieBetweenSourceAndFogColour)
{
    const Image src = textured(W, H, 8);
    for (float width : {0.5f, 1.0f}) {
        MP_Params p = fog();
        p.p[1][0] = width;
        p.p[3][0] = 0.0f;
        // Structure 0 and a fog colour of (0.2, 0.7, 1.0). i % 3 selects each value's channel, so
        // the green bound, for example, is 0.7 × 65535 ≈ 45874.
        p.p[5][2] = 0.2f, p.p[5][3] = 0.7f, p.p[5][4] = 1.0f;
        const Image out = call(src, p, W, H);
        for (std::size_t i = 0; i < src.size(); ++i) {
            const float c = p.p[5][2 + i % 3] * 65535.0f;
            // Each value must lie between its source and the fog colour, with 1 to spare for
            // rounding.
            ASSERT_GE(out[i] + 1.0f, std::min<float>(src[i], c)) << i;
            ASSERT_LE(out[i], std::max<float>(src[i], c) + 1.0f) << i;
        }
    }
}

TEST_F(LightFogTest, SlotsOfTheTypeSliderAndMissingPictures)
{
    const Image src = textured(W, H, 4);
    MP_Params p = fog();
    p.p[1][0] = 1.0f;
    const struct {
        float type;
        bool clear;  // slot 523 holds the clear picture
    } cases[] = {{0.5f, true}, {3.0f / 7.0f, true}, {4.0f / 7.0f, false}, {1.0f, false}, {0.0f, false}};
    for (const auto& c : cases) {
        p.p[0][0] = c.type;
        EXPECT_EQ(call(src, p, W, H) == src, c.clear) << c.type;
    }

    // An empty slot or a 16-bit picture: -1, the destination untouched, in place too.
    p.p[0][0] = 1.0f;
    for (int bpp : {3, 6}) {
        MP_TestSetTexture(527, bpp == 3 ? 0 : 16, bpp == 3 ? 0 : 16, bpp, [](int, int, int) { return 9000; });
        int rc = 0;
        EXPECT_EQ(call(src, p, W, H, &rc), Image(src.size(), 0x5a5a)) << bpp;
        EXPECT_EQ(rc, -1);
        // In place, a refused run leaves the source buffer exactly as it was.
        EXPECT_EQ(call(src, p, W, H, &rc, true), src);
        EXPECT_EQ(rc, -1);
    }
}

TEST_F(LightFogTest, BlendedPathInPlaceAndWorkerCounts)
{
    const Image src = textured(W, H, 5);
    const Image plain = call(src, fog(), W, H);
    MP_Params p = fog();
    p.p[6][1] = 99.0f;
    const Image most = call(src, p, W, H);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(most[i], 0.99f * plain[i] + 0.01f * src[i], 2.0f) << i;

    MP_Params mode = fog();
    mode.p[6][0] = 5.0f;
    MP_Params area = fog();
    putArea(area, 7);
    area.geometry_needed = 1;
    for (const MP_Params& q : {fog(), p, mode, area}) {
        const Image a = call(src, q, W, H);
        EXPECT_EQ(call(src, q, W, H, nullptr, true), a);
        for (int workers : {1, 7}) {
            MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
            EXPECT_EQ(call(src, q, W, H), a) << workers << " workers";
        }
        MP_SettingsSetWorkersAndScreen(4, 1920, 1080);
    }
    EXPECT_NE(call(src, mode, W, H), plain);
    // The blend mode reaches pixels outside the band too.
    const Image m = call(src, mode, W, H);
    // Row 0 is 0.85 away from the line, far outside the band, so only the blend mode can change
    // it.
    EXPECT_TRUE(rowChanged(m, src, 0, false));
    EXPECT_NE(call(src, area, W, H), plain);
}

TEST_F(LightFogTest, TinyPicturesAndHostileRowsFinish)
{
    const float wild[] = {4.29e6f, -4.29e6f, std::numeric_limits<float>::quiet_NaN(),
                          std::numeric_limits<float>::infinity()};
    const int sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}};
    for (const auto& s : sizes) {
        const Image src = textured(s[0], s[1], 5);
        for (float v : wild) {
            MP_Params p = fog();
            // Rows 0 to 5 get the wild value first, then the layer's mode and opacity in row 6.
            for (int r = 0; r < 6; ++r)
                for (int c = 0; c < 12; ++c)
                    p.p[r][c] = v;
            int rc = 1;
            call(src, p, s[0], s[1], &rc);
            EXPECT_EQ(rc, 0);
            p.p[6][0] = v;
            p.p[6][1] = v;
            call(src, p, s[0], s[1], &rc);
            EXPECT_EQ(rc, 0);
        }
    }
}

} // namespace
