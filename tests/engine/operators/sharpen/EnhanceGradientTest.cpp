// Edge enhancers and gradient sharpening through the executor on small pictures.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversDenoise.h"
#include "engine/core/MP_DriversSharpen.h"
#include "engine/core/MP_KernelShape.h"
#include "tests/engine/operators/colour/ColourTestSupport.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace colourtest;

namespace {

const char* const kEnhance = "MP_calcPixelEnhance";
const char* const kColor = "MP_calcPixelColorEnhance";
const char* const kArtwork = "MP_calcPixelArtworkEnhance";
const char* const kGradient = "MP_calcPixelGradientSharpen";

std::size_t px(int x, int y, int w) { return 3 * (static_cast<std::size_t>(y) * w + x); }

void putGrey(Image& img, int x, int y, int w, std::uint16_t v)
{
    img[px(x, y, w)] = img[px(x, y, w) + 1] = img[px(x, y, w) + 2] = v;
}

class EnhanceGradientTest : public ColourTest {
protected:
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_FailAllocationAt(0);
        ColourTest::TearDown();
    }
    // Catalogue defaults, with a small radius for the enhancers so that 64 x 48 has an inside.
    static MP_Params defaults(const char* key, int w = W, int h = H, float radius = 0.01f)
    {
        MP_Params p = record();
        p.width = w;
        p.height = h;
        const std::string k = key;
        if (k == kEnhance) {
            p.p[0][0] = radius;
            p.p[1][0] = 0.6f;
            p.p[2][0] = 0.1f;
            flatSpline(p, 3, 1.0f);
            p.p[4][1] = 100.0f;
        } else if (k == kColor) {
            p.p[0][0] = radius;
            p.p[1][0] = 0.5f;
            p.p[2][0] = 0.2f;
            p.p[3][2] = p.p[3][3] = p.p[3][4] = 1.0f;
            p.p[4][1] = 100.0f;
        } else if (k == kArtwork) {
            p.p[0][0] = radius;
            p.p[1][0] = 0.5f;
            p.p[2][1] = 100.0f;
        } else {
            const float rows[] = {0.5f, 0.5f, 0.5f, 0.75f, 0.75f, 0.5f};
            for (int i = 0; i < 6; ++i)
                p.p[i][0] = rows[i];
            p.p[6][1] = 100.0f;
        }
        return p;
    }
    static Image roundTripped(const Image& src)
    {
        Image out(src.size());
        for (std::size_t i = 0; i < src.size(); ++i)
            out[i] = roundTrip(src[i]);
        return out;
    }
};

// A flat picture and settings without effect come back up to the 0..1 conversion.
TEST_F(EnhanceGradientTest, NeutralCasesComeBack)
{
    struct Case {
        const char* key;
        int row;
        float value;  // NAN: catalogue defaults
    };
    const Case cases[] = {{kEnhance, 0, NAN}, {kColor, 0, NAN}, {kArtwork, 0, NAN}, {kGradient, 0, NAN},
                          {kEnhance, 1, 0.0f}, {kGradient, 1, 0.0f}};
    const Image flat = flatImage(W, H, 30000, 20000, 40000);
    Image textured = noiseImage(W, H, 3);
    for (auto& v : textured)
        v = static_cast<std::uint16_t>(20000 + v / 8);
    for (const Case& c : cases) {
        const bool neutralSetting = !std::isnan(c.value);
        const Image& src = neutralSetting ? textured : flat;
        MP_Params p = defaults(c.key);
        if (neutralSetting)
            p.p[c.row][0] = c.value;
        const Image out = run(c.key, src, p);
        EXPECT_LE(largestDifference(out, roundTripped(src)), neutralSetting && c.key == kGradient ? 1 : 0)
            << c.key << " row " << c.row;
    }
}

// Brighter than the surroundings gains, darker loses; the masking curve at 0 and pure red in
// the hue-selective form leave the pixel.
TEST_F(EnhanceGradientTest, EnhancerGainDirection)
{
    Image src = flatImage(W, H, 30000, 30000, 30000);
    putGrey(src, 20, 20, W, 40000);
    putGrey(src, 40, 20, W, 20000);
    for (const char* key : {kEnhance, kColor, kArtwork}) {
        MP_Params p = defaults(key);
        const Image out = run(key, src, p);
        EXPECT_GT(out[px(20, 20, W)], 40000) << key;
        EXPECT_LT(out[px(40, 20, W)], 20000) << key;
    }
    MP_Params p = defaults(kEnhance);
    flatSpline(p, 3, 0.0f);
    EXPECT_EQ(run(kEnhance, src, p), roundTripped(src));

    // Pure red stays in the plain worker; with a blend mode the closed gate still blends.
    Image red = src;
    putGrey(red, 10, 10, W, 0);
    red[px(10, 10, W)] = 50000;
    MP_Params q = defaults(kColor);
    Image out = run(kColor, red, q);
    EXPECT_EQ(out[px(10, 10, W)], 50000);
    EXPECT_EQ(out[px(10, 10, W) + 1], 0);
    q = defaults(kColor);
    q.p[4][0] = 9.0f;  // screen
    out = run(kColor, red, q);
    EXPECT_GT(out[px(10, 10, W)], 50000);
}

// "Mikrodetail" 1 divides by the colour's length: the same contrast acts more on dark pixels.
TEST_F(EnhanceGradientTest, MicroDetailActsMostOnDarkPixels)
{
    double rel[2];
    const std::uint16_t base[2] = {4000, 40000};
    for (int k = 0; k < 2; ++k) {
        Image src = flatImage(W, H, base[k], base[k], base[k]);
        putGrey(src, 30, 20, W, static_cast<std::uint16_t>(base[k] + 2000));
        MP_Params p = defaults(kEnhance);
        p.p[2][0] = 1.0f;
        const Image out = run(kEnhance, src, p);
        rel[k] = static_cast<double>(out[px(30, 20, W)]) / (base[k] + 2000);
    }
    EXPECT_GT(rel[0], rel[1]);
}

// Panorama: the first column sees the last one; rows never wrap.
TEST_F(EnhanceGradientTest, PanoramaWrapsColumnsOnly)
{
    Image src = flatImage(W, H, 30000, 30000, 30000);
    for (int y = 0; y < H; ++y)
        putGrey(src, W - 1, y, W, 60000);
    for (int x = 0; x < W; ++x)
        putGrey(src, x, 0, W, 60000);
    for (const char* key : {kEnhance, kColor, kArtwork})
        for (int pano : {0, 1}) {
            MP_UI_SetPanoramaMode(pano);
            MP_Params p = defaults(key);
            const Image out = run(key, src, p);
            const bool changed = out[px(0, 20, W)] != roundTrip(30000);
            EXPECT_EQ(changed, pano == 1) << key;
            EXPECT_EQ(out[px(10, H - 1, W)], roundTrip(30000)) << key;
        }
}

// The photo style's direct in-place call equals the executor's run; the result does not
// depend on the circular-kernel operator that ran before, nor on a radius giving r0 = 0.
TEST_F(EnhanceGradientTest, DirectCallAndOperatorOrder)
{
    const Image src = noiseImage(W, H, 9);
    MP_Params p = defaults(kEnhance, W, H, 0.1f);
    p.p[1][0] = 0.4f;
    p.p[2][0] = 0.3f;
    const Image viaExecutor = run(kEnhance, src, p);

    // The style's copy of a record the executor completed, its rows set and lx rebuilt.
    MP_Params style = p;
    std::fill(&style.lx[0], &style.lx[0] + sizeof(style.lx) / sizeof(style.lx[0]), short{0});
    MP_calcKernelShape(static_cast<int>(50.0f * style.previewscalingfactor * style.unit_kernel_multiplier), &style);
    Image inPlace = src;
    EXPECT_EQ(MP_calcPixelEnhance(W, H, inPlace.data(), inPlace.data(), 6, 6, &style), 0);
    EXPECT_EQ(inPlace, viaExecutor);

    MP_Params other = record();
    other.p[0][0] = 0.5f;
    other.p[1][0] = 0.8f;
    other.p[3][1] = 100.0f;
    run("MP_calcPixelLocalContour", src, other);
    MP_Params again = defaults(kEnhance, W, H, 0.1f);
    again.p[1][0] = 0.4f;
    again.p[2][0] = 0.3f;
    EXPECT_EQ(run(kEnhance, src, again), viaExecutor);

    MP_Params tiny = defaults(kArtwork, W, H, 0.0f);
    int result = -1;
    run(kArtwork, src, tiny, W, H, &result);
    EXPECT_EQ(result, 0);
}

// A soft edge steepens with an overshoot on both sides; noise protection and the options.
TEST_F(EnhanceGradientTest, GradientSharpening)
{
    Image edge(3 * W * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            putGrey(edge, x, y, W, static_cast<std::uint16_t>(x < 28 ? 20000 : (x > 36 ? 40000 : 20000 + (x - 28) * 2500)));
    MP_Params p = defaults(kGradient);
    p.p[1][0] = 1.0f;
    const Image out = run(kGradient, edge, p);
    int below = 0, above = 0;
    for (int x = 20; x < 28; ++x)
        below += out[px(x, 24, W)] < 20000 - 50;
    for (int x = 37; x < 45; ++x)
        above += out[px(x, 24, W)] > 40000 + 50;
    EXPECT_GT(below, 0);
    EXPECT_GT(above, 0);

    // Without artefact protection (alpha = 1) the edge moves further than with full protection.
    long long moved[2];
    for (int k = 0; k < 2; ++k) {
        MP_Params q = defaults(kGradient);
        q.p[1][0] = 1.0f;
        q.p[3][0] = static_cast<float>(k);
        const Image o = run(kGradient, edge, q);
        moved[k] = 0;
        for (std::size_t i = 0; i < o.size(); ++i)
            moved[k] += std::abs(static_cast<int>(o[i]) - edge[i]);
    }
    EXPECT_GT(moved[0], moved[1]);

    // Noise on a flat area changes less with full noise protection.
    Image noisy = noiseImage(W, H, 4);
    for (auto& v : noisy)
        v = static_cast<std::uint16_t>(30000 + (v & 0x3ff));
    long long change[2];
    for (int k = 0; k < 2; ++k) {
        MP_Params q = defaults(kGradient);
        q.p[4][0] = k == 0 ? 0.0f : 1.0f;
        const Image o = run(kGradient, noisy, q);
        change[k] = 0;
        for (std::size_t i = 0; i < o.size(); ++i)
            change[k] += std::abs(static_cast<int>(o[i]) - noisy[i]);
    }
    EXPECT_LT(change[1], change[0]);

    // Full colour correction keeps each pixel's chromaticity.
    Image colour = noiseImage(W, H, 6);
    MP_Params f = defaults(kGradient);
    f.p[5][0] = 1.0f;
    f.p[1][0] = 0.3f;
    const Image fc = run(kGradient, colour, f);
    for (int i = 0; i < W * H; i += 37) {
        const double s0 = colour[3 * i] + colour[3 * i + 1] + colour[3 * i + 2] + 1.0;
        const double s1 = fc[3 * i] + fc[3 * i + 1] + fc[3 * i + 2] + 1.0;
        if (s1 < 3000.0 || fc[3 * i] == 65535 || fc[3 * i + 1] == 65535 || fc[3 * i + 2] == 65535)
            continue;
        EXPECT_NEAR(colour[3 * i] / s0, fc[3 * i] / s1, 0.01) << i;
    }
}

// A blur that cannot get its memory fails the run before the main pass.
TEST_F(EnhanceGradientTest, GradientBlurFailureLeavesTheDestination)
{
    const Image src = noiseImage(W, H, 8);
    MP_Params p = defaults(kGradient);
    direct(kGradient, src, p);  // scratch and selection buffers in place
    const Image start(src.size(), 0x1234);
    for (int n : {1, 2, 3}) {
        MP_FailAllocationAt(n);
        MP_Params q = defaults(kGradient);
        int result = 0;
        const Image out = direct(kGradient, src, q, W, H, &start, &result);
        MP_FailAllocationAt(0);
        EXPECT_EQ(result, -1) << n;
        EXPECT_EQ(out, start) << n;
    }
}

// Every key: in place equals out of place, 1 and 7 workers agree and every pixel is written,
// tiny pictures with panorama on and off run clean.
TEST_F(EnhanceGradientTest, InPlaceWorkersAndTinyPictures)
{
    struct Pic {
        int w, h;
    };
    const Pic pics[] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}, {W, H}};
    for (const char* key : {kEnhance, kColor, kArtwork, kGradient})
        for (const Pic& pic : pics)
            for (int pano : {0, 1}) {
                MP_UI_SetPanoramaMode(pano);
                const Image src = noiseImage(pic.w, pic.h, 12);
                Image results[2];
                for (int k = 0; k < 2; ++k) {
                    MP_SettingsSetWorkersAndScreen(k == 0 ? 1 : 7, 1920, 1080);
                    MP_Params p = defaults(key, pic.w, pic.h, 0.02f);
                    if (pic.w == W)
                        p.p[key == kEnhance || key == kColor ? 4 : (key == kArtwork ? 2 : 6)][0] = 3.0f;
                    results[k] = run(key, src, p, pic.w, pic.h);
                }
                EXPECT_EQ(results[0], results[1]) << key << " " << pic.w << "x" << pic.h << " pano " << pano;
                MP_Params p = defaults(key, pic.w, pic.h, 0.02f);
                Image inPlace = src;
                EXPECT_EQ(execute(key, pic.w, pic.h, inPlace.data(), inPlace.data(), p), 0);
                MP_Params q = defaults(key, pic.w, pic.h, 0.02f);
                EXPECT_EQ(inPlace, run(key, src, q, pic.w, pic.h)) << key << " in place";
                bool untouched = false;
                for (std::size_t i = 0; i + 2 < results[0].size(); i += 3)
                    untouched |= results[0][i] == 0x5a5a && results[0][i + 1] == 0x5a5a && results[0][i + 2] == 0x5a5a;
                EXPECT_FALSE(untouched) << key;
            }
}

} // namespace
