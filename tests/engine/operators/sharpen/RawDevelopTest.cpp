// The exposure pre-pass and the RAW geometry through the executor on small pictures.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversSharpen.h"
#include "tests/engine/operators/colour/ColourTestSupport.h"

#include <cmath>
#include <string>

using namespace colourtest;

namespace {

const char* const kPrePass = "MP_calcPixelCombinedPrePass";
const char* const kGeometry = "MP_calcPixelRAWGeometry";

std::size_t px(int x, int y, int w) { return 3 * (static_cast<std::size_t>(y) * w + x); }

void putGrey(Image& img, int x, int y, int w, std::uint16_t v)
{
    img[px(x, y, w)] = img[px(x, y, w) + 1] = img[px(x, y, w) + 2] = v;
}

class RawDevelopTest : public ColourTest {
protected:
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_FailAllocationAt(0);
        ColourTest::TearDown();
    }
    // No smoothing, no shadow curve, neutral white, identity matrices.
    static MP_Params prePass(float s = -1.0f, float P = 0.0f)
    {
        MP_Params p = record();
        p.p[0][0] = s;
        p.p[1][0] = P;
        p.p[2][0] = p.p[2][1] = p.p[2][2] = 1.0f;
        for (int r = 3; r <= 4; ++r)
            for (int k = 0; k < 9; ++k)
                p.p[r][k] = (k % 4 == 0) ? 1.0f : 0.0f;
        return p;
    }
    // Every distortion neutral, no auto-fit.
    static MP_Params geometry(int w = W, int h = H)
    {
        MP_Params p = record();
        p.width = w;
        p.height = h;
        p.p[0][0] = p.p[1][0] = p.p[2][0] = p.p[3][0] = p.p[5][0] = 0.5f;
        p.p[4][0] = 0.0f;
        p.p[6][0] = p.p[6][1] = p.p[7][0] = p.p[7][1] = 0.5f;
        for (int k = 0; k < 4; ++k)
            p.p[9][k] = 0.5f;
        p.p[8][0] = 0.0f;
        return p;
    }
    static float gain() { return (3.0f * 0.33333f + 1.0f) - 1.0f; }
    static int blackPixels(const Image& img)
    {
        int n = 0;
        for (std::size_t i = 0; i < img.size(); i += 3)
            n += img[i] == 0 && img[i + 1] == 0 && img[i + 2] == 0;
        return n;
    }
    // Window luminance as the pre-pass has it: 14-bit weights of 16383ths.
    static int windowLum(std::uint16_t v)
    {
        const MP_Params p = record();
        const int wr = static_cast<int>(p.lumr * 16383.0f), wg = static_cast<int>(p.lumg * 16383.0f),
                  wb = static_cast<int>(p.lumb * 16383.0f);
        return (v * wr + v * wg + v * wb) >> 14;
    }
};

// Gains alone: 0.99999 per channel, truncated.
TEST_F(RawDevelopTest, PrePassNeutralSettingsScaleBy099999)
{
    const Image src = noiseImage(W, H, 3);
    MP_Params p = prePass();
    Image img = src;
    putGrey(img, 0, 0, W, 65535);
    const Image out = run(kPrePass, img, p);
    EXPECT_EQ(out[0], 65534);
    for (std::size_t i = 0; i < img.size(); ++i)
        ASSERT_EQ(out[i], static_cast<std::uint16_t>(static_cast<float>(img[i]) * gain())) << i;
}

// s = 0, a flat window and a window of one luminance leave the smoothing without effect; a strong
// s on noise does smooth.
TEST_F(RawDevelopTest, PrePassSmoothingOnlyActsWhereTheWindowVaries)
{
    const Image noise = noiseImage(W, H, 4);
    MP_Params off = prePass(-1.0f), zero = prePass(0.0f), strong = prePass(1.0f);
    EXPECT_EQ(run(kPrePass, noise, zero), run(kPrePass, noise, off));
    EXPECT_NE(run(kPrePass, noise, strong), run(kPrePass, noise, off));
    // Colours differ, luminance is one value: red and blue swapped keep the window flat.
    Image oneLum = flatImage(W, H, 20000, 30000, 40000);
    const float lr = off.lumr, lb = off.lumb;
    if (std::fabs(lr - lb) < 1e-6f) {
        for (int x = 0; x < W; x += 2)
            for (int y = 0; y < H; ++y)
                std::swap(oneLum[px(x, y, W)], oneLum[px(x, y, W) + 2]);
    }
    const Image flat = flatImage(W, H, 20000, 30000, 40000);
    EXPECT_EQ(run(kPrePass, flat, strong), run(kPrePass, flat, off));
    EXPECT_EQ(run(kPrePass, oneLum, strong), run(kPrePass, oneLum, off));
}

// The window's columns wrap only in panorama mode; a corner window has four pixels.
TEST_F(RawDevelopTest, PrePassWindowEdges)
{
    const std::uint16_t a = 20000, b = 21000;  // a small range, so F stays below 1
    Image lastBright = flatImage(W, H, a, a, a);
    for (int y = 0; y < H; ++y)
        putGrey(lastBright, W - 1, y, W, b);
    MP_Params p = prePass(0.5f);
    const std::uint16_t plain = static_cast<std::uint16_t>(static_cast<float>(a) * gain());
    for (int pano : {0, 1}) {
        MP_UI_SetPanoramaMode(pano);
        const Image out = run(kPrePass, lastBright, p);
        for (int y = 0; y < H; ++y) {
            if (pano)
                EXPECT_NE(out[px(0, y, W)], plain) << y;
            else
                EXPECT_EQ(out[px(0, y, W)], plain) << y;
            EXPECT_EQ(out[px(W - 3, y, W)], plain) << y;
            EXPECT_NE(out[px(W - 2, y, W)], plain) << y;
        }
    }
    // Corner (0, 0) without panorama: pixels (0,0), (1,0), (0,1), (1,1); one of them brighter.
    MP_UI_SetPanoramaMode(0);
    Image corner = flatImage(W, H, a, a, a);
    putGrey(corner, 1, 1, W, b);
    const float s = 0.5f, s4 = s * s * s * s, g = std::pow(s, 0.25f);
    const int la = windowLum(a), lb = windowLum(b);
    const MP_Params r = record();
    const float lc = std::trunc((a * r.lumr + a * r.lumg + a * r.lumb) / 65535.0f * 65535.0f);
    float F = (1.0f + 10.0f * (1.0f - s4)) * static_cast<float>(lb - la) / 65535.0f;
    F = std::min(F, 1.0f);
    const float M = (static_cast<float>(3 * la + lb) / 4.0f / 65535.0f) / (lc / 65535.0f + 0.001f);
    const float c = (1.0f - g) * a + g * a * (F + (1.0f - F) * M);
    const Image out = run(kPrePass, corner, p);
    EXPECT_NEAR(out[0], c * gain(), 1.0f);
}

// The shadow curve at P = 1: black stays black, luminance 0.5 and above sees only the gains,
// grey 16384 darkens to about 12288.
TEST_F(RawDevelopTest, PrePassShadowCurve)
{
    MP_Params p = prePass(-1.0f, 1.0f);
    struct Case {
        std::uint16_t grey;
        float expected;
    };
    for (const Case& c : {Case{0, 0.0f}, Case{16384, 12288.0f}, Case{32768, 32768.0f * gain()},
                          Case{50000, 50000.0f * gain()}, Case{65535, 65534.0f}}) {
        const Image out = run(kPrePass, flatImage(W, H, c.grey, c.grey, c.grey), p);
        EXPECT_NEAR(out[px(5, 5, W)], c.expected, 1.5f) << c.grey;
    }
}

// Matrix results beyond the 16-bit range are clamped; the first matrix is applied before the second.
TEST_F(RawDevelopTest, PrePassMatricesAndClamp)
{
    MP_Params p = prePass();
    const float first[9] = {0, 0, 1, 0, 1, 0, 1, 0, 0};     // swap red and blue
    const float second[9] = {2, 0, 0, 0, -1, 0, 0, 0, 0.5f};
    for (int k = 0; k < 9; ++k) {
        p.p[3][k] = first[k];
        p.p[4][k] = second[k];
    }
    const Image out = run(kPrePass, flatImage(W, H, 10000, 30000, 50000), p);
    EXPECT_EQ(out[0], 65535);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[2], static_cast<std::uint16_t>(10000.0f * gain() * 0.5f));
}

// Every step at once: in place equals out of place, 1 and 7 workers agree; a missing staging
// buffer fails the run and leaves the destination.
TEST_F(RawDevelopTest, PrePassInPlaceWorkersAndFailure)
{
    const int w = 40, h = 500;
    const Image src = noiseImage(w, h, 9);
    MP_Params p = prePass(0.7f, 1.0f);
    p.width = w;
    p.height = h;
    p.p[2][0] = 0.9f;
    p.p[2][2] = 1.2f;
    p.p[3][1] = 0.1f;
    p.p[4][5] = -0.2f;
    MP_UI_SetPanoramaMode(1);
    MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
    const Image one = run(kPrePass, src, p, w, h);
    MP_SettingsSetWorkersAndScreen(7, 1920, 1080);
    EXPECT_EQ(run(kPrePass, src, p, w, h), one);
    Image inPlace = src;
    ASSERT_EQ(execute(kPrePass, w, h, inPlace.data(), inPlace.data(), p), 0);
    EXPECT_EQ(inPlace, one);

    MP_ClearBuffer();
    MP_FailAllocationAt(1);
    Image dst(src.size(), 0x1234);
    Image in = src;
    const int r = execute(kPrePass, w, h, in.data(), dst.data(), p);
    MP_FailAllocationAt(0);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(dst, Image(src.size(), 0x1234));
}

// Neutral values: the source scaled by 0.9995 about the centre, no black border; the lens step
// runs for any value but exactly 0.5.
TEST_F(RawDevelopTest, GeometryNeutralAndLensSwitch)
{
    Image ramp(3 * static_cast<std::size_t>(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            ramp[px(x, y, W)] = static_cast<std::uint16_t>(1000 + 900 * x);
            ramp[px(x, y, W) + 1] = static_cast<std::uint16_t>(1000 + 1200 * y);
            ramp[px(x, y, W) + 2] = 30000;
        }
    MP_Params p = geometry();
    const Image neutral = run(kGeometry, ramp, p);
    EXPECT_EQ(blackPixels(neutral), 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float xs = W * 0.5f + (x - W * 0.5f) * 0.9995f, ys = H * 0.5f + (y - H * 0.5f) * 0.9995f;
            ASSERT_NEAR(neutral[px(x, y, W)], 1000 + 900 * xs, 3.0f) << x << "," << y;
            ASSERT_NEAR(neutral[px(x, y, W) + 1], 1000 + 1200 * ys, 3.0f) << x << "," << y;
        }
    MP_Params lens = geometry();
    lens.p[0][0] = 0.5f;
    EXPECT_EQ(run(kGeometry, ramp, lens), neutral);
    lens.p[0][0] = 0.51f;
    EXPECT_GT(largestDifference(run(kGeometry, ramp, lens), neutral), 500);
}

// A rotation of 10 degrees leaves black corners, auto-fit removes them, a zoom below neutral
// added to the fitted value brings them back.
TEST_F(RawDevelopTest, GeometryRotationAndAutoFit)
{
    const Image src = flatImage(W, H, 20000, 30000, 40000);
    MP_Params p = geometry();
    p.p[3][0] = 0.75f;  // (0.75 - 0.5) / 9 of a turn: 10 degrees
    const Image rotated = run(kGeometry, src, p);
    EXPECT_EQ(rotated[0], 0);
    EXPECT_GT(blackPixels(rotated), 4);
    p.p[8][0] = 1.0f;
    const Image fitted = run(kGeometry, src, p);
    EXPECT_EQ(blackPixels(fitted), 0);
    p.p[4][0] = -0.3f;
    EXPECT_GT(blackPixels(run(kGeometry, src, p)), 4);
}

// A geometry that can never fit (the top row sends the logarithm of the perspective to minus
// infinity) keeps the start value 5.01 as the fitted zoom.
TEST_F(RawDevelopTest, GeometryThatNeverFitsKeepsTheStartValue)
{
    const Image src = noiseImage(W, H, 12);
    MP_Params fit = geometry();
    fit.p[1][0] = 2.5f;
    fit.p[8][0] = 1.0f;
    MP_Params fixed = fit;
    fixed.p[8][0] = 0.0f;
    fixed.p[4][0] = 5.01f - 1.0f;
    const Image out = run(kGeometry, src, fit);
    EXPECT_EQ(out, run(kGeometry, src, fixed));
    EXPECT_LT(blackPixels(out), W * H);
}

// One pixel wide or high: nothing lies below W - 1 = 0 or H - 1 = 0, with and without auto-fit.
TEST_F(RawDevelopTest, GeometryOnePixelWideOrHighIsBlack)
{
    for (const auto& [w, h] : {std::pair{1, 9}, std::pair{9, 1}, std::pair{1, 1}})
        for (float fit : {0.0f, 1.0f}) {
            MP_Params p = geometry(w, h);
            p.p[8][0] = fit;
            const Image out = run(kGeometry, flatImage(w, h, 9000, 9000, 9000), p, w, h);
            EXPECT_EQ(out, Image(out.size(), 0)) << w << "x" << h << " fit " << fit;
        }
}

// Everything at once on a picture of several chunks: in place equals out of place, 1 and 7
// workers agree; a missing staging buffer fails the run and leaves the destination.
TEST_F(RawDevelopTest, GeometryInPlaceWorkersAndFailure)
{
    const int w = 40, h = 1000;
    const Image src = noiseImage(w, h, 21);
    MP_Params p = geometry(w, h);
    p.p[0][0] = 0.6f;
    p.p[1][0] = 0.6f;
    p.p[2][0] = 0.45f;
    p.p[3][0] = 0.6f;
    p.p[5][0] = 0.55f;
    p.p[6][0] = 0.52f;
    p.p[9][0] = 0.4f;
    p.p[9][1] = 0.6f;
    p.p[9][2] = 0.3f;
    p.p[9][3] = 0.7f;
    p.p[8][0] = 1.0f;
    MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
    const Image one = run(kGeometry, src, p, w, h);
    MP_SettingsSetWorkersAndScreen(7, 1920, 1080);
    EXPECT_EQ(run(kGeometry, src, p, w, h), one);
    Image inPlace = src;
    ASSERT_EQ(execute(kGeometry, w, h, inPlace.data(), inPlace.data(), p), 0);
    EXPECT_EQ(inPlace, one);
    EXPECT_EQ(blackPixels(one), 0);

    MP_ClearBuffer();
    MP_FailAllocationAt(1);
    Image dst(src.size(), 0x1234);
    Image in = src;
    const int r = execute(kGeometry, w, h, in.data(), dst.data(), p);
    MP_FailAllocationAt(0);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(dst, Image(src.size(), 0x1234));
}

} // namespace
