// Gaussian smoothing and aura: the blur size, GaussSmooth against the box blur, GaussAura
// against a reference built from the blur, the darkening table and the stretch, the record it
// leaves, the caller-buffer entry, and for both keys in place, worker counts, failed
// allocations, marker coverage and hostile rows.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_DriversSharpen.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_BoxBlur.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/operators/sharpen/MP_GaussSmooth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

using Image = std::vector<std::uint16_t>;

constexpr float kQ = 1.5259022e-05f;
const char* const kSmooth = "MP_calcPixelGaussSmooth";
const char* const kAura = "MP_calcPixelGaussAura";

Image noise(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(0, 65535);
    Image v(static_cast<std::size_t>(w) * h * 3);
    for (auto& x : v)
        x = static_cast<std::uint16_t>(d(rng));
    return v;
}

// A soft picture whose luminance does not span the full range, so the stretch has work to do.
Image mottled(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(0, 20000);
    Image v(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                v[3 * (static_cast<std::size_t>(y) * w + x) + c] =
                    static_cast<std::uint16_t>(8000 + 300 * x + 200 * y + 1000 * c + d(rng));
    return v;
}

MP_Params smoothRecord(float radius, float opacity = 100.0f)
{
    MP_Params p{};
    p.previewscalingfactor = 1.0f;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.p[0][0] = radius;
    p.p[1][1] = opacity;
    return p;
}

MP_Params auraRecord(float radius, float strength, float darken, float opacity = 100.0f)
{
    MP_Params p = smoothRecord(radius);
    p.p[1][0] = strength;
    p.p[1][1] = 0.0f;
    p.p[2][0] = darken;
    p.p[3][1] = opacity;
    return p;
}

// Geometry row 4: one additive ellipse over the middle of the picture.
void addGeometry(MP_Params& p, int row)
{
    float* g = p.p[row];
    g[0] = 1.0f;   // additive
    g[1] = 0.25f;  // half-width
    g[2] = 0.25f;  // half-height
    g[3] = 0.2f;   // sharpness
    g[4] = 1.0f;   // exponent
    g[5] = 1.0f;   // opacity
    g[6] = 0.5f;   // centre x
    g[7] = 0.5f;   // centre y
}

// GaussAura by its definition: the blur, the darkening table, the screen mix, the measured range
// and the built stretch on a record rewritten as the operator rewrites it.
Image auraReference(const Image& src, int w, int h, const MP_Params& in, int passes, MP_Params* rewritten)
{
    const int size = MP_GaussBlurSize(w, h, in.p[0][0]);
    Image blurred(src.size());
    EXPECT_EQ(MP_MT_BlurRGB16KernelSize(size, passes, w, h, src.data(), blurred.data(), 6, 6), MP_SUCCESS);
    MP_PowLUTJob job{in.p[2][0] * 3.0f + 1.0f};
    TaskFuncParams tp{};
    tp.job = &job;
    tp.y0 = 0;
    tp.y1 = 65536;
    MP_TaskPowLUT(tp);
    const float s = in.p[1][0];
    Image out(src.size());
    for (std::size_t i = 0; i < src.size(); ++i) {
        const float B = blurred[i] * kQ, L = MP_WorkTable[src[i]];
        out[i] = MP_StoreU16(MP_clamp01((1.0f - (1.0f - B) * (1.0f - L) - L) * s + L));
    }
    MP_Params& p = *rewritten;
    p = in;
    std::memset(p.p, 0, sizeof p.p);
    p.p[0][1] = 100.0f;
    std::memcpy(p.p[1], in.p[4], sizeof p.p[1]);
    MP_MT_GetMinMaxLuminance(static_cast<float>(w), static_cast<float>(h), out.data(), &p.lummin, &p.lummax);
    EXPECT_EQ(MP_calcPixelautomaticbwpoint(w, h, out.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    return out;
}

// Row 1 as the stretch leaves it: the aura's geometry row, prepared for the picture.
std::vector<float> preparedGeometry(const MP_Params& original, int w, int h)
{
    MP_Params p = original;
    std::memcpy(p.p[1], original.p[4], sizeof p.p[1]);
    MP_MT_PrepareGeometrySets(w, h, 1, &p);
    return std::vector<float>(p.p[1], p.p[1] + MP_MAX_PARAMETERSETS);
}

bool sameRows(const MP_Params& a, const MP_Params& b)
{
    return std::memcmp(a.p, b.p, sizeof a.p) == 0 && a.lummin == b.lummin && a.lummax == b.lummax;
}

class GaussAuraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        workers_ = MP_UI_GetThreadCount();
        MP_UI_SetAbort(0);
        MP_UI_SetPanoramaMode(0);
        MP_FailAllocationAt(0);
    }
    void TearDown() override
    {
        MP_SettingsSetWorkersAndScreen(workers_, 0, 0);
        MP_UI_SetPanoramaMode(0);
        MP_FailAllocationAt(0);
    }
    // Through the executor, into a marked destination; the record is changed as the run changes it.
    static Image run(const char* key, const Image& src, int w, int h, MP_Params& p, int* rc = nullptr,
                     std::uint16_t marker = 12345)
    {
        Image in = src, out(src.size(), marker);
        const int r = MP_ExecuteKernelOnCPU(key, w, h, in.data(), out.data(), 6, 6, &p, 0, 0.0f, 1.0f);
        if (rc)
            *rc = r;
        else
            EXPECT_EQ(r, MP_SUCCESS) << key;
        EXPECT_EQ(in, src) << key << " changed its source";
        return out;
    }
    int workers_ = 1;
};

TEST_F(GaussAuraTest, BlurSizeFollowsTheSmallerSide)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        int w, h;
        float slider;
        int size;
    };
    const Case cases[] = {
        {1000, 800, 0.1f, 19}, {1000, 800, 1.0f, 384}, {4000, 3000, 0.5f, 584}, {800, 1000, 0.1f, 19},
        {64, 48, 0.0f, 0},     {64, 48, nan, 0},       {64, 48, -0.5f, 0},      {64, 48, 4.29e6f, 128},
        {7, 1, 1.0f, 0},       {64, 48, 3.0f, 96},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MP_GaussBlurSize(c.w, c.h, c.slider), c.size) << c.w << "x" << c.h << " " << c.slider;
}

TEST_F(GaussAuraTest, GaussSmoothIsTheFourPassBlurThroughTheConversion)
{
    const int w = 64, h = 48;
    const Image src = noise(w, h, 1);
    for (float radius : {0.0f, 0.5f, 1.0f}) {
        const int size = MP_GaussBlurSize(w, h, radius);
        Image blurred(src.size());
        ASSERT_EQ(MP_MT_BlurRGB16KernelSize(size, 4, w, h, src.data(), blurred.data(), 6, 6), MP_SUCCESS);
        MP_Params p = smoothRecord(radius);
        const Image out = run(kSmooth, src, w, h, p);
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_EQ(out[i], MP_StoreU16(blurred[i] * kQ)) << radius << " " << i;
        // Half opacity: the finish mixes source and blur.
        MP_Params half = smoothRecord(radius, 50.0f);
        const Image mixed = run(kSmooth, src, w, h, half);
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(mixed[i], (src[i] + blurred[i]) / 2.0, 1.0) << radius << " " << i;
    }
    // 257 comes back as 256: the plain worker stores the float by truncation.
    const Image flat(4 * 3 * 3, 257);
    MP_Params p = smoothRecord(0.0f);
    EXPECT_EQ(run(kSmooth, flat, 4, 3, p), Image(flat.size(), 256));
}

TEST_F(GaussAuraTest, AuraMatchesItsDefinitionAndLeavesTheStretchRecord)
{
    const int w = 64, h = 48;
    const Image src = mottled(w, h, 2);
    struct Case {
        float radius, strength, darken, opacity;
        bool geometry;
    };
    const Case cases[] = {
        {0.2f, 0.5f, 0.0f, 100.0f, false},  // the defaults
        {0.0f, 0.5f, 0.3f, 100.0f, false},  // no blur: the source mixed with its darkened copy
        {0.6f, 0.0f, 0.7f, 100.0f, false},  // "Intensität" 0: the stretched darkened source
        {0.6f, 1.0f, 0.0f, 100.0f, false},  // "Abdunkeln" 0: the source itself as L
        {0.4f, 0.8f, 0.5f, 100.0f, true},   // the geometry carried into the stretch
    };
    for (const Case& c : cases) {
        MP_Params p = auraRecord(c.radius, c.strength, c.darken, c.opacity);
        if (c.geometry)
            addGeometry(p, 4);
        MP_Params expectedRecord;
        const Image expected = c.geometry ? Image() : auraReference(src, w, h, p, 4, &expectedRecord);
        const MP_Params before = p;
        const Image out = run(kAura, src, w, h, p);
        EXPECT_NE(out, src);
        // The caller's rows now describe the stretch: all cleared but the normal layer at 100 %
        // and the aura's own geometry in row 1.
        EXPECT_EQ(p.p[0][0], 0.0f);
        EXPECT_EQ(p.p[0][1], 100.0f);
        EXPECT_EQ(std::vector<float>(p.p[1], p.p[1] + MP_MAX_PARAMETERSETS), preparedGeometry(before, w, h));
        for (int r = 2; r < MP_MAX_PARAMETER; ++r)
            for (int k = 0; k < MP_MAX_PARAMETERSETS; ++k)
                ASSERT_EQ(p.p[r][k], 0.0f) << r << " " << k;
        EXPECT_LT(p.lummin, p.lummax);
        if (c.geometry) {
            // Outside the ellipse the picture stays as it was: the aura and its stretch both
            // keep to the selected area.
            EXPECT_EQ(out[0], src[0]);
            EXPECT_NE(out[3 * (static_cast<std::size_t>(h / 2) * w + w / 2)],
                      src[3 * (static_cast<std::size_t>(h / 2) * w + w / 2)]);
            continue;
        }
        EXPECT_TRUE(sameRows(p, expectedRecord)) << c.radius << " " << c.strength << " " << c.darken;
        EXPECT_EQ(out, expected) << c.radius << " " << c.strength << " " << c.darken;
    }
}

TEST_F(GaussAuraTest, TwoPassEntriesAgreeAndTheDriverTakesItsPassCount)
{
    const int w = 64, h = 48;
    const Image src = mottled(w, h, 3);
    MP_Params base = auraRecord(0.5f, 0.7f, 0.2f);
    MP_Params refRecord;
    const Image twoPass = auraReference(src, w, h, base, 2, &refRecord);

    MP_Params p = base;
    Image out(src.size(), 1), in = src;
    ASSERT_EQ(MP_calcPixelGaussAura(2, w, h, in.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    EXPECT_EQ(out, twoPass);
    EXPECT_TRUE(sameRows(p, refRecord));

    // The caller-buffer entry in place, as the iterative tone mapping calls it.
    Image image = src, blurred(src.size()), scratch(src.size());
    MP_Params q = base;
    ASSERT_EQ(MP_calcPixelGaussAuraWithBuffers(2, w, h, image.data(), image.data(), 6, 6, &q, blurred.data(),
                                               scratch.data()),
              MP_SUCCESS);
    EXPECT_EQ(image, twoPass);
    EXPECT_TRUE(sameRows(q, refRecord));

    // Four passes from the dispatcher differ from two.
    MP_Params r = base;
    EXPECT_NE(run(kAura, src, w, h, r), twoPass);
}

TEST_F(GaussAuraTest, RefusedRunsTouchNeitherPictureNorRecord)
{
    const int w = 24, h = 16;
    const Image src = mottled(w, h, 4);
    struct Case {
        const char* what;
        int passes;
        bool withBuffers, blurred, scratch;
        int result;
    };
    const Case cases[] = {
        {"no blurred image", 2, true, false, true, MP_OUTOFMEMORY},
        {"no blur scratch", 2, true, true, false, MP_OUTOFMEMORY},
        {"no pass", 0, false, true, true, MP_BADSIZE},
        {"negative passes", -3, true, true, true, MP_BADSIZE},
    };
    for (const Case& c : cases) {
        MP_Params p = auraRecord(0.5f, 0.5f, 0.5f);
        addGeometry(p, 4);
        const MP_Params before = p;
        Image image(src.size(), 4321), in = src, blurred(src.size(), 99), scratch(src.size(), 98);
        const int rc = c.withBuffers
                           ? MP_calcPixelGaussAuraWithBuffers(c.passes, w, h, in.data(), image.data(), 6, 6, &p,
                                                              c.blurred ? blurred.data() : nullptr,
                                                              c.scratch ? scratch.data() : nullptr)
                           : MP_calcPixelGaussAura(c.passes, w, h, in.data(), image.data(), 6, 6, &p);
        EXPECT_EQ(rc, c.result) << c.what;
        EXPECT_EQ(image, Image(src.size(), 4321)) << c.what;
        EXPECT_EQ(in, src) << c.what;
        EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0) << c.what;
    }
}

// Each key with a record at its defaults plus a layer opacity, so that both workers run.
struct KeyCase {
    const char* key;
    MP_Params (*make)(float opacity);
};
const KeyCase kKeys[] = {
    {kSmooth, [](float o) { return smoothRecord(0.6f, o); }},
    {kAura, [](float o) { return auraRecord(0.6f, 0.5f, 0.3f, o); }},
};

TEST_F(GaussAuraTest, InPlaceWorkersFailuresAndEveryPixelWritten)
{
    const int w = 64, h = 48;
    const Image src = mottled(w, h, 5);
    for (const KeyCase& k : kKeys)
        for (float opacity : {100.0f, 70.0f}) {
            MP_SettingsSetWorkersAndScreen(1, 0, 0);
            MP_Params p1 = k.make(opacity);
            const Image one = run(k.key, src, w, h, p1);
            MP_SettingsSetWorkersAndScreen(7, 0, 0);
            MP_Params p7 = k.make(opacity);
            const Image seven = run(k.key, src, w, h, p7, nullptr, 54321);
            EXPECT_EQ(one, seven) << k.key;
            EXPECT_TRUE(sameRows(p1, p7)) << k.key;
            EXPECT_NE(one, src) << k.key;
            Image inPlace = src;
            MP_Params q = k.make(opacity);
            ASSERT_EQ(MP_ExecuteKernelOnCPU(k.key, w, h, inPlace.data(), inPlace.data(), 6, 6, &q, 0, 0.0f, 1.0f),
                      MP_SUCCESS);
            EXPECT_EQ(inPlace, one) << k.key;
            // Every allocation in turn fails until the run gets through: each failure leaves the
            // destination and the record as they were; the run that gets through is the full one.
            int n = 1;
            for (;; ++n) {
                ASSERT_LT(n, 20) << k.key;
                MP_ClearBuffer();
                MP_Params f = k.make(opacity);
                const MP_Params before = f;
                MP_FailAllocationAt(n);
                int rc = 0;
                const Image failed = run(k.key, src, w, h, f, &rc);
                MP_FailAllocationAt(0);
                if (rc == MP_SUCCESS) {
                    EXPECT_EQ(failed, one) << k.key << " " << n;
                    break;
                }
                EXPECT_EQ(rc, MP_OUTOFMEMORY) << k.key << " " << n;
                EXPECT_EQ(failed, Image(src.size(), 12345)) << k.key << " " << n;
                EXPECT_EQ(std::memcmp(&f, &before, sizeof f), 0) << k.key << " " << n;
            }
            EXPECT_GE(n, 4) << k.key;  // at least the image, the blur's scratch and its column sums
        }
}

TEST_F(GaussAuraTest, TinyPicturesAndHostileRowsRunCleanly)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float rows[][3] = {{0.2f, 0.5f, 0.0f}, {4.29e6f, 4.29e6f, 4.29e6f}, {nan, nan, nan},
                             {3.0f, -4.29e6f, -1.0f}, {-2.0f, 2.0f, 2.0f}};
    const int sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}, {40, 3}};
    for (const KeyCase& k : kKeys)
        for (const auto& s : sizes)
            for (int pano = 0; pano < 2; ++pano)
                for (const auto& r : rows)
                    for (float opacity : {100.0f, r[1]}) {
                        MP_UI_SetPanoramaMode(pano);
                        MP_Params p = k.make(opacity);
                        p.p[0][0] = r[0];
                        if (k.key == kAura) {
                            p.p[1][0] = r[1];
                            p.p[2][0] = r[2];
                        }
                        p.lumr = r[1];
                        const Image src = noise(s[0], s[1], 7);
                        MP_Params q = p;
                        // Two markers: a pixel left unwritten shows as a difference.
                        const Image a = run(k.key, src, s[0], s[1], p, nullptr, 12345);
                        const Image b = run(k.key, src, s[0], s[1], q, nullptr, 54321);
                        ASSERT_EQ(a, b) << k.key << " " << s[0] << "x" << s[1] << " " << r[0];
                    }
}

} // namespace
