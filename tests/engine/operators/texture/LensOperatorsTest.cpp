// Lens operators: vignette and centre light, the tilt family, directional, radial and chromatic
// blurs. Drivers called directly on small pictures; the motion-span helper on its own.

#include "engine/core/MP_DriversTexture.h"
#include "engine/core/MP_Progress.h"
#include "engine/image/MP_BoxBlur.h"
#include "engine/operators/texture/MP_LensFrame.h"
#include "tests/common/SampleHash.h"
#include "tests/engine/operators/artistic/PaintingTestSupport.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

using namespace painttest;

namespace {

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

const float kFlatCurve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

void putLine(MP_Params& p, int row, float x1, float y1, float x2, float y2)
{
    p.p[row][0] = x1;
    p.p[row][1] = y1;
    p.p[row][2] = x2;
    p.p[row][3] = y2;
}

void putColour(MP_Params& p, int row, float r, float g, float b)
{
    p.p[row][2] = r;
    p.p[row][3] = g;
    p.p[row][4] = b;
}

// Every key with its layer row and the catalogue defaults of its rows.
struct LensKey {
    const char* key;
    Driver driver;
    int layerRow;
    bool scratch;  // reads beyond its pixel: works into the scratch image
    std::function<void(MP_Params&)> defaults;
};

const std::vector<LensKey>& lensKeys()
{
    static const std::vector<LensKey> k = {
        {"MP_calcPixelVignette", MP_calcPixelVignette, 5, false,
         [](MP_Params& p) {
             p.p[0][0] = 0.45f;
             p.p[1][0] = 0.10f;
             p.p[2][0] = 0.5f;
             p.p[3][0] = p.p[3][1] = 0.5f;
             putColour(p, 4, 0.9f, 0.8f, 0.45f);
         }},
        {"MP_calcPixelCenterLight", MP_calcPixelCenterLight, 4, false,
         [](MP_Params& p) {
             p.p[0][0] = 0.6f;
             p.p[1][0] = 0.4f;
             p.p[2][0] = 0.5f;
             p.p[3][0] = p.p[3][1] = 0.5f;
         }},
        {"MP_calcPixelTiltShift", MP_calcPixelTiltShift, 4, true,
         [](MP_Params& p) {
             p.p[0][0] = 0.35f;
             p.p[1][0] = 0.5f;
             p.p[2][0] = 0.5f;
             putLine(p, 3, 0.1f, 0.4f, 0.9f, 0.6f);
         }},
        {"MP_calcPixelTiltColor", MP_calcPixelTiltColor, 4, false,
         [](MP_Params& p) {
             p.p[0][0] = 0.5f;
             p.p[1][0] = 0.5f;
             putLine(p, 2, 0.1f, 0.4f, 0.9f, 0.6f);
             putColour(p, 3, 0.9f, 0.8f, 0.45f);
         }},
        {"MP_calcPixelTiltGamma", MP_calcPixelTiltGamma, 3, false,
         [](MP_Params& p) {
             p.p[0][0] = 0.25f;
             p.p[1][0] = 0.5f;
             putLine(p, 2, 0.1f, 1.0f, 0.9f, 1.0f);
         }},
        {"MP_calcPixelChromaticZoom", MP_calcPixelChromaticZoom, 5, true,
         [](MP_Params& p) {
             p.p[0][0] = 0.8f;
             p.p[1][0] = 0.3f;
             p.p[2][0] = 0.6f;
             p.p[4][0] = p.p[4][1] = 0.5f;
         }},
        {"MP_calcPixelDirBlur", MP_calcPixelDirBlur, 3, true,
         [](MP_Params& p) {
             p.p[0][0] = 0.8f;
             putLine(p, 1, 0.4f, 0.55f, 0.6f, 0.45f);
             std::memcpy(p.p[2], kFlatCurve, sizeof kFlatCurve);
         }},
        {"MP_calcPixelHorBlur", MP_calcPixelHorBlur, 3, true,
         [](MP_Params& p) {
             p.p[0][0] = 0.3f;
             putLine(p, 1, 0.1f, 0.5f, 0.9f, 0.5f);
             std::memcpy(p.p[2], kFlatCurve, sizeof kFlatCurve);
         }},
        {"MP_calcPixelVerBlur", MP_calcPixelVerBlur, 3, true,
         [](MP_Params& p) {
             p.p[0][0] = 0.3f;
             putLine(p, 1, 0.5f, 0.1f, 0.5f, 0.9f);
             std::memcpy(p.p[2], kFlatCurve, sizeof kFlatCurve);
         }},
        {"MP_calcPixelDirSharpen", MP_calcPixelDirSharpen, 3, true,
         [](MP_Params& p) {
             p.p[0][0] = 0.5f;
             putLine(p, 1, 0.4f, 0.55f, 0.6f, 0.45f);
             std::memcpy(p.p[2], kFlatCurve, sizeof kFlatCurve);
         }},
        {"MP_calcPixelRadialBlur", MP_calcPixelRadialBlur, 2, true,
         [](MP_Params& p) {
             p.p[0][0] = 0.3f;
             p.p[1][0] = 0.55f;
         }},
    };
    return k;
}

class LensOperatorsTest : public PaintingTest {
protected:
    static MP_Params record(const LensKey& k, float psf = 1.0f)
    {
        MP_Params p;
        MP_InitParamsFromSettings(&p, psf);
        k.defaults(p);
        p.p[k.layerRow][0] = 0.0f;
        p.p[k.layerRow][1] = 100.0f;
        MP_calcKernelShape(175, &p);
        return p;
    }
    static const LensKey& key(const std::string& name)
    {
        for (const LensKey& k : lensKeys())
            if (name == k.key)
                return k;
        throw std::runtime_error(name);
    }
    // The driver from a copy of src into a destination of 0x5a5a (or into the copy itself).
    static Image call(const LensKey& k, const Image& src, MP_Params p, int w, int h, int* rc = nullptr,
                      bool inPlace = false)
    {
        Image in = src, out(src.size(), 0x5a5a);
        const int r = k.driver(w, h, in.data(), inPlace ? in.data() : out.data(), 6, 6, &p);
        if (rc)
            *rc = r;
        if (!inPlace) {
            EXPECT_EQ(in, src) << k.key << " wrote into its source";
        }
        return inPlace ? in : out;
    }
};

float lum(const MP_Params& p, const std::uint16_t* q)
{
    return (p.lumr * q[0] + p.lumg * q[1] + p.lumb * q[2]) / 65535.0f;
}

TEST_F(LensOperatorsTest, VignetteKeepsTheMiddleAndDarkensOutwards)
{
    const LensKey& v = key("MP_calcPixelVignette");
    const int w = 41, h = 31;
    const Image tex = textured(w, h, 3);
    for (bool tinted : {false, true}) {
        MP_Params p = record(v);
        p.p[0][0] = 0.5f;
        if (!tinted)
            putColour(p, 4, 1.0f, 1.0f, 1.0f);
        EXPECT_EQ(call(v, tex, p, w, h), tex) << "tinted " << tinted;
    }
    // Full darkening on flat grey: no brighter step outwards along the middle row and down the
    // diagonal, black in the corner.
    const Image grey = flat(w, h, 30000, 30000, 30000);
    MP_Params dark = record(v);
    dark.p[0][0] = 0.0f;
    dark.p[3][0] = static_cast<float>(w / 2) / w;  // the centre on pixel (w / 2, h / 2)
    dark.p[3][1] = static_cast<float>(h / 2) / h;
    putColour(dark, 4, 1.0f, 1.0f, 1.0f);
    const Image out = call(v, grey, dark, w, h);
    for (int x = w / 2; x + 1 < w; ++x)
        EXPECT_GE(px(out, w, x, h / 2)[0], px(out, w, x + 1, h / 2)[0]) << x;
    for (int i = 0; i + 1 < h / 2; ++i)
        EXPECT_GE(px(out, w, w / 2 - i, h / 2 - i)[1], px(out, w, w / 2 - i - 1, h / 2 - i - 1)[1]) << i;
    EXPECT_NEAR(px(out, w, w / 2, h / 2)[0], 30000, 1);
    EXPECT_LT(px(out, w, w / 2 + 3, h / 2)[0], 20000);
    EXPECT_EQ(px(out, w, 0, 0)[0], 0);
    // A grey tint of any level is no tint; a colour replaces the edge zone.
    MP_Params half = record(v);
    half.p[0][0] = 0.2f;
    putColour(half, 4, 1.0f, 1.0f, 1.0f);
    const Image neutral = call(v, tex, half, w, h);
    putColour(half, 4, 0.3f, 0.3f, 0.3f);
    EXPECT_EQ(call(v, tex, half, w, h), neutral);
    putColour(half, 4, 0.9f, 0.8f, 0.45f);
    const Image coloured = call(v, tex, half, w, h);
    EXPECT_NE(coloured, neutral);
    EXPECT_EQ(px(coloured, w, w / 2, h / 2)[2], px(neutral, w, w / 2, h / 2)[2]);
}

TEST_F(LensOperatorsTest, PinnedPixelsOfTheLightAndGradientOperators)
{
    // Centre light: "Mitte" 1 gives gamma 0 at the centre, which maps black to white.
    {
        const LensKey& c = key("MP_calcPixelCenterLight");
        MP_Params p = record(c);
        p.p[0][0] = 1.0f;
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.0f;
        const Image out = call(c, Image(12, 0), p, 2, 2);
        EXPECT_EQ(out, (Image{0, 0, 0, 0, 0, 0, 0, 0, 0, 65535, 65535, 65535}));
    }
    // Tilt gamma at its defaults (line along the bottom edge), direct path: almost the full gamma
    // at the top, almost nothing at the bottom.
    {
        const LensKey& g = key("MP_calcPixelTiltGamma");
        const Image out = call(g, flat(8, 100, 32768, 32768, 32768), record(g), 8, 100);
        for (int x = 0; x < 8; ++x) {
            EXPECT_NEAR(px(out, 8, x, 0)[0], 7920, 1);
            EXPECT_NEAR(px(out, 8, x, 99)[2], 32766, 1);
        }
        // The full path (an opacity just below 100) mixes the same gamma through its float table.
        MP_Params full = record(g);
        full.p[3][1] = 99.9999f;
        const Image blended = call(g, flat(8, 100, 32768, 32768, 32768), full, 8, 100);
        EXPECT_NEAR(px(blended, 8, 3, 0)[1], 7920, 2);
        EXPECT_NEAR(px(blended, 8, 3, 99)[1], 32766, 2);
    }
    // Tilt shift with "Farbe" 0: grey with the channel sum kept, on the line without any blur.
    {
        const LensKey& t = key("MP_calcPixelTiltShift");
        MP_Params p = record(t);
        p.p[2][0] = 0.0f;
        putLine(p, 3, 0.0f, 0.5f, 1.0f, 0.5f);
        const Image out = call(t, flat(4, 2, 60000, 30000, 0), p, 4, 2);
        for (int x = 0; x < 4; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(px(out, 4, x, 1)[c], 30000, 1) << x;
    }
    // Tilt colour at full luminance keeping: the tint changes the colour, not the luminance.
    {
        const LensKey& t = key("MP_calcPixelTiltColor");
        MP_Params p = record(t);
        p.p[0][0] = 1.0f;
        p.p[1][0] = 1.0f;
        const int w = 30, h = 40;
        const Image src = makeImage(w, h, [](int x, int y, std::uint16_t* q) {
            q[0] = static_cast<std::uint16_t>(1000 + 1200 * x);
            q[1] = static_cast<std::uint16_t>(500 + 900 * y);
            q[2] = static_cast<std::uint16_t>(20000 - 400 * y);
        });
        const Image out = call(t, src, p, w, h);
        EXPECT_NE(out, src);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_NEAR(lum(p, px(out, w, x, y)), lum(p, px(src, w, x, y)), 0.002f) << x << "," << y;
    }
}

TEST_F(LensOperatorsTest, NeutralSettingsReturnThePicture)
{
    const int w = 37, h = 29;
    const Image src = textured(w, h, 8);
    struct Case {
        const char* key;
        std::function<void(MP_Params&)> set;
    } cases[] = {
        {"MP_calcPixelDirBlur",
         [](MP_Params& p) {
             p.p[0][0] = 0.0f;
             putLine(p, 1, 0.3f, 0.7f, 0.3f, 0.7f);
         }},
        {"MP_calcPixelHorBlur",
         [](MP_Params& p) {
             p.p[0][0] = 0.0f;
             putLine(p, 1, 0.4f, 0.5f, 0.6f, 0.5f);  // 7.4 pixels: r = 0
         }},
        {"MP_calcPixelVerBlur",
         [](MP_Params& p) {
             p.p[0][0] = 0.0f;
             putLine(p, 1, 0.5f, 0.4f, 0.5f, 0.6f);  // 5.8 pixels
         }},
        {"MP_calcPixelRadialBlur", [](MP_Params& p) { p.p[0][0] = 0.0f; }},
        {"MP_calcPixelChromaticZoom", [](MP_Params& p) { p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.5f; }},
        {"MP_calcPixelDirSharpen", [](MP_Params& p) { p.p[0][0] = 0.0f; }},
    };
    for (const Case& c : cases) {
        const LensKey& k = key(c.key);
        MP_Params p = record(k);
        c.set(p);
        // The scratch image holds another picture first: none of it may show through.
        Image other = textured(w, h, 99), sink(src.size());
        MP_calcPixelRadialBlur(w, h, other.data(), sink.data(), 6, 6, &p);
        int rc = 5;
        const Image out = call(k, src, p, w, h, &rc);
        EXPECT_EQ(rc, 0) << c.key;
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(out[i], src[i], 1) << c.key << " sample " << i;
    }
}

TEST_F(LensOperatorsTest, RowAndColumnBlursFollowTheBoxBlur)
{
    const int w = 48, h = 48;
    const Image src = textured(w, h, 4);
    struct Case {
        const char* key;
        float line[4];  // |W dx| x 0.125 or |H dy| x 0.125 = 3
        bool vertical;
    } cases[] = {{"MP_calcPixelHorBlur", {0.25f, 0.5f, 0.75f, 0.5f}, false},
                 {"MP_calcPixelVerBlur", {0.5f, 0.75f, 0.5f, 0.25f}, true}};
    for (const Case& c : cases) {
        const LensKey& k = key(c.key);
        MP_Params p = record(k);
        p.p[0][0] = 0.0f;
        putLine(p, 1, c.line[0], c.line[1], c.line[2], c.line[3]);
        Image expected(src.size());
        (c.vertical ? MP_MT_BlurRGB16Vertical : MP_MT_BlurRGB16Horizontal)(3, w, h, src.data(), expected.data());
        const Image out = call(k, src, p, w, h);
        EXPECT_NE(out, src);
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(out[i], expected[i], 1) << c.key << " sample " << i;
    }
}

TEST_F(LensOperatorsTest, PanoramaModeCarriesLightAcrossTheSeam)
{
    const LensKey& k = key("MP_calcPixelDirBlur");
    const int w = 40, h = 6;
    const Image src = makeImage(w, h, [](int x, int, std::uint16_t* q) { q[0] = q[1] = q[2] = x == 0 ? 65535 : 0; });
    MP_Params p = record(k);
    p.p[0][0] = 0.0f;
    putLine(p, 1, 0.2f, 0.5f, 0.8f, 0.5f);
    const Image plain = call(k, src, p, w, h);
    MP_UI_SetPanoramaMode(1);
    const Image wrapped = call(k, src, p, w, h);
    MP_UI_SetPanoramaMode(0);
    for (int y = 0; y < h; ++y) {
        EXPECT_EQ(px(plain, w, w - 1, y)[0], 0) << y;
        EXPECT_GT(px(wrapped, w, w - 1, y)[0], 5000) << y;
        // Away from the seam both agree.
        EXPECT_EQ(px(plain, w, w / 2, y)[1], px(wrapped, w, w / 2, y)[1]);
    }
}

TEST_F(LensOperatorsTest, ProgressAfterTheirOwnPasses)
{
    // One worker on 512 rows: eight passes of 64 rows. The vignette reports after passes 0 and 4,
    // the gradients after pass 0 only, the blurs after every pass; offset and range are the caller's.
    const int w = 3, h = 512;
    const Image src = textured(w, h, 2);
    MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
    struct Case {
        const char* key;
        float reached;
    } cases[] = {{"MP_calcPixelVignette", 0.2f + 0.5f * 320.0f / 512.0f},
                 {"MP_calcPixelCenterLight", 0.2f + 0.5f * 320.0f / 512.0f},
                 {"MP_calcPixelTiltGamma", 0.2f + 0.5f * 64.0f / 512.0f},
                 {"MP_calcPixelChromaticZoom", 0.2f + 0.5f * 64.0f / 512.0f},
                 {"MP_calcPixelDirBlur", 0.7f},
                 {"MP_calcPixelTiltShift", 0.7f}};
    for (const Case& c : cases) {
        MP_UI_ResetProgress();
        MP_CurrentProgressStep = -1;
        MP_CurrentProgressOffset = 0.2f;
        MP_CurrentProgressRange = 0.5f;
        call(key(c.key), src, record(key(c.key)), w, h);
        EXPECT_NEAR(MP_UI_GetProgress(), c.reached, 1e-6f) << c.key;
    }
    MP_CurrentProgressOffset = 0.0f;
    MP_CurrentProgressRange = 0.0f;
    MP_CurrentProgressStep = 0;
}

TEST_F(LensOperatorsTest, ResultsKeepTheirHashes)
{
    // Every key at its defaults on a picture of several passes, direct worker and full worker
    // (multiply at 80 %): faster inner loops must keep every sample.
    const int w = 64, h = 300;
    const Image src = textured(w, h, 21);
    const std::uint64_t pinned[][2] = {
        {0xbb00178ae4ac2803ull, 0x8ff058582f898470ull}, {0x36826b2b947991f2ull, 0x4e125c894534a5f5ull},
        {0xb4ac4ed28cb13364ull, 0xaddf03a2d048106bull}, {0xc44a3da712692695ull, 0xa032f10f4fb5e463ull},
        {0xfda070a234eadd12ull, 0x3e07b308896b2e3aull}, {0x2d769410591ddb35ull, 0xd3672c0448f45c5eull},
        {0x1a62a587807eefbbull, 0x6e8a08133ec19682ull}, {0x202bc06535129958ull, 0x96a74a31cb67a243ull},
        {0x73abf1d45367cb33ull, 0x8526c9455316407eull}, {0x78d77352dbff833bull, 0x9fe3de31fa6611bdull},
        {0x977e56ad877f1a76ull, 0x9fb72d38e15d71abull},
    };
    for (std::size_t i = 0; i < lensKeys().size(); ++i) {
        const LensKey& k = lensKeys()[i];
        for (int full = 0; full < 2; ++full) {
            MP_Params p = record(k, 0.5f);
            if (full) {
                p.p[k.layerRow][0] = 3.0f;
                p.p[k.layerRow][1] = 80.0f;
            }
            EXPECT_EQ(SampleHash(call(k, src, p, w, h)), pinned[i][full]) << k.key << (full ? " full" : " direct");
        }
    }
}

TEST(LensMotionSpanTest, ThinningCountAndStart)
{
    // A span of 1,256 pixels (a quarter of the line): k = 2, ceil(B / 2) samples.
    const MP_Lens::MP_MotionSpan longSpan = MP_Lens::MP_LensMotionSpan(5024.0f, 0.0f, 1.0f);
    EXPECT_EQ(longSpan.length, 1256);
    EXPECT_EQ(longSpan.reach, 500);
    EXPECT_EQ(longSpan.thinning, 2);
    EXPECT_EQ(longSpan.count, 250);
    EXPECT_FLOAT_EQ(longSpan.startX, -628.0f);
    EXPECT_FLOAT_EQ(longSpan.stepX, 1256.0f * 2.0f / 500.0f);
    // An odd reach rounds the count up; a small preview scale shortens the reach.
    const MP_Lens::MP_MotionSpan odd = MP_Lens::MP_LensMotionSpan(0.0f, -4400.0f, 0.101f);
    EXPECT_EQ(odd.reach, 50);
    EXPECT_EQ(odd.thinning, 1);
    const MP_Lens::MP_MotionSpan longOdd = MP_Lens::MP_LensMotionSpan(4 * 1257.0f, 0.0f, 0.101f);
    EXPECT_EQ(longOdd.count, 25);
    // Coinciding ends: one sample at the pixel itself, whatever the neighbours hold.
    const MP_Lens::MP_MotionSpan none = MP_Lens::MP_LensMotionSpan(0.0f, 0.0f, 1.0f);
    EXPECT_EQ(none.count, 1);
    const Image im = textured(5, 4, 1);
    float mean[3];
    MP_Lens::MP_LensSpanMean(none, im.data(), 5, 4, 3, 2, false, true, mean);
    for (int c = 0; c < 3; ++c)
        EXPECT_FLOAT_EQ(mean[c] * 65535.0f, static_cast<float>(px(im, 5, 3, 2)[c]));
    // NaN vectors are no span.
    EXPECT_EQ(MP_Lens::MP_LensMotionSpan(NAN, INFINITY, NAN).count, 1);
}

TEST_F(LensOperatorsTest, EveryKeyInPlaceWorkersFailureAndAbort)
{
    const int w = 33, h = 150;  // several passes of bands
    const Image src = textured(w, h, 12);
    for (const LensKey& k : lensKeys()) {
        SCOPED_TRACE(k.key);
        const MP_Params p = record(k, 0.5f);
        MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
        const Image one = call(k, src, p, w, h);
        MP_SettingsSetWorkersAndScreen(7, 1920, 1080);
        const Image seven = call(k, src, p, w, h);
        EXPECT_EQ(one, seven);
        EXPECT_NE(seven, src);
        EXPECT_EQ(call(k, src, p, w, h, nullptr, true), seven);
        // The full worker through an opacity just below 100 agrees with the direct one.
        MP_Params b = p;
        b.p[k.layerRow][1] = 99.9999f;
        const Image blended = call(k, src, b, w, h);
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(blended[i], seven[i], 5) << i;
        // A selection of nothing leaves the picture.
        MP_Params area = p;
        putArea(area, k.layerRow + 1, 0.0f);
        const Image unselected = call(k, src, area, w, h);
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(unselected[i], src[i], 1) << i;

        MP_ClearBuffer();
        MP_FailAllocationAt(1);
        int rc = 5;
        const Image failed = call(k, src, p, w, h, &rc);
        MP_FailAllocationAt(0);
        if (k.scratch) {
            EXPECT_EQ(rc, -1);
            EXPECT_EQ(failed, Image(src.size(), 0x5a5a));
        } else {
            EXPECT_EQ(rc, 0);
            EXPECT_EQ(failed, seven);
        }
        MP_UI_SetAbort(1);
        rc = 5;
        const Image aborted = call(k, src, p, w, h, &rc);
        MP_UI_SetAbort(0);
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(aborted, Image(src.size(), 0x5a5a));
    }
}

TEST_F(LensOperatorsTest, TinySizesAndWildRecordsStayInBounds)
{
    const int sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}, {300, 2}, {2, 90}};
    for (const LensKey& k : lensKeys()) {
        SCOPED_TRACE(k.key);
        for (const auto& s : sizes) {
            const Image src = textured(s[0], s[1], 5);
            for (int variant = 0; variant < 4; ++variant) {
                MP_Params p = record(k, variant == 3 ? 0.01f : 1.0f);
                if (variant == 1 || variant == 2) {
                    // Rows of NaN and of 1e6 (line ends, colours and the layer row included).
                    for (int r = 0; r < 7; ++r)
                        for (int c = 0; c < 12; ++c)
                            p.p[r][c] = variant == 1 ? NAN : 1e6f;
                }
                p.cpu_loopstep_mulitplier = 0.5f;
                p.unit_kernel_multiplier = 2.0f;
                p.loopstep = 0;
                p.p[0][0] = variant == 0 ? 1.0f : p.p[0][0];
                for (int pano = 0; pano < 2; ++pano) {
                    MP_UI_SetPanoramaMode(pano);
                    int rc = 5;
                    call(k, src, p, s[0], s[1], &rc);
                    EXPECT_EQ(rc, 0) << s[0] << "x" << s[1] << " variant " << variant;
                }
                MP_UI_SetPanoramaMode(0);
            }
        }
    }
    // Empty pictures and missing buffers write nothing.
    for (const LensKey& k : lensKeys()) {
        MP_Params p = record(k);
        Image one(3, 7);
        EXPECT_EQ(k.driver(0, 5, one.data(), one.data(), 6, 6, &p), 0) << k.key;
        EXPECT_EQ(k.driver(1, 1, nullptr, one.data(), 6, 6, &p), 0) << k.key;
        EXPECT_EQ(one, Image(3, 7));
    }
}

TEST_F(LensOperatorsTest, RadialBlurTurnsAboutTheCentre)
{
    const LensKey& k = key("MP_calcPixelRadialBlur");
    const int w = 61, h = 61;
    // A bright ring sector to the right of the centre.
    const Image src = makeImage(w, h, [](int x, int y, std::uint16_t* q) {
        q[0] = q[1] = q[2] = (x >= 50 && std::abs(y - 30) <= 1) ? 60000 : 0;
    });
    MP_Params p = record(k);
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.0f;  // the largest turn
    const Image out = call(k, src, p, w, h);
    // The centre row keeps part of its light and light reaches rows off the axis at the same radius.
    EXPECT_GT(px(out, w, 55, 30)[0], 0);
    EXPECT_LT(px(out, w, 55, 30)[0], 60000);
    int lit = 0;
    for (int y = 0; y < h; ++y)
        if (std::abs(y - 30) > 2 && px(out, w, 55, y)[0] > 0)
            ++lit;
    EXPECT_GT(lit, 0);
    // The centre itself (rho 0) and pixels with no sample counted keep their source.
    EXPECT_EQ(px(out, w, 30, 30)[0], 0);
}

} // namespace
