/*
 * Checks the seven kernel keys listed in kKeys through MP_ExecuteKernelOnCPU, each as a black box.
 * Each row of kKeys says where the fixture's record helper puts the sliders, the flat curve, the
 * layer opacity and the area settings in MP_Params. Generic tests loop over that table and check
 * worker counts, in-place runs, failed allocations, neutral settings, blending, areas and hostile
 * input. Reference functions sharpenAt and erodeOnce recompute expected pixels from the same
 * luminance plane that MP_MT_CalcLuminancePlane builds. SetUp saves the thread count and TearDown
 * restores it along with panorama mode and allocation-failure injection, so tests may change these
 * globals freely.
 */
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Classifiers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_DriversSharpen.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_RowWorkers.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/geometry/MP_GeometryFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using Image = std::vector<std::uint16_t>;

// One kernel key with the MP_Params rows it reads. The generic tests drive everything from these
// rows, so a wrong row or allocation count here makes them fail or check nothing.
struct Key {
    const char* key;
    int curveRow;  // -1: none
    int layerRow;  // -1: none
    // Row that receives the eight area settings in the area tests.
    int geometryRow;
    int allocations;  // buffers the driver takes, in order
    std::vector<float> sliders;
    bool diffuses = false;  // errors spread to later pixels: an area changes pixels inside it too
};

// For example, the Erode row puts 0.25 in p[0][0] and 0.75 in p[1][0], a flat curve in row 2 and
// opacity 100 in p[3][1]. Its area settings go to row 4, and it takes three allocations in order.
const Key kKeys[] = {
    {"MP_calcPixelSharpen", 1, 2, 3, 1, {0.5f}},
    {"MP_calcPixelSubSharpen", -1, -1, 2, 1, {0.6f, 0.7f}},
    {"MP_calcPixelErode", 2, 3, 4, 3, {0.25f, 0.75f}},
    {"MP_calcPixelDilate", 2, 3, 4, 3, {0.25f, 0.75f}},
    {"MP_calcPixelDoppler", 2, 3, 4, 2, {0.223f, 0.3f}},
    {"MP_calcPixelRemoveArtifacts", -1, 3, 4, 2, {0.3f, 0.3f, 0.5f}, true},
    {"MP_calcPixelDitherFS", -1, 1, 2, 1, {0.5f}, true},
};

// The value a pixel has after the geometry float conversion and the 16-bit store. Kernels that
// pass through that conversion are compared against this rather than the raw source.
std::uint16_t converted(std::uint16_t v) { return MP_StoreU16(MP_Geometry::MP_GeoToFloat(v)); }

// The same seed always gives the same interleaved RGB picture of w*h*3 values over the full 16-bit
// range, so runs with different worker counts can be compared.
Image noise(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(0, 65535);
    // The size is computed in size_t so that w*h*3 cannot overflow int.
    Image v(static_cast<std::size_t>(w) * h * 3);
    for (auto& x : v)
        x = static_cast<std::uint16_t>(d(rng));
    return v;
}

// Fills an interleaved RGB picture from f(x, y, channel). Each result is cast to uint16, so a
// value outside 0..65535 wraps.
Image picture(int w, int h, const std::function<int(int, int, int)>& f)
{
    Image v(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                v[3 * (static_cast<std::size_t>(y) * w + x) + c] = static_cast<std::uint16_t>(f(x, y, c));
    return v;
}

// Index of channel c of pixel (x, y) in the interleaved layout. For w = 23, at(w, 10, 8) =
// 3*(8*23+10) = 582.
std::size_t at(int w, int x, int y, int c = 0) { return 3 * (static_cast<std::size_t>(y) * w + x) + c; }

class SharpenErodeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests set 1 or 7 workers, so the global count is saved here for TearDown to restore.
        workers_ = MP_UI_GetThreadCount();
        // Clears any abort flag left behind, since a set flag would stop kernels early.
        MP_UI_SetAbort(0);
        MP_UI_SetPanoramaMode(0);
    }
    void TearDown() override
    {
        MP_SettingsSetWorkersAndScreen(workers_, 0, 0);
        MP_UI_SetPanoramaMode(0);
        // 0 turns allocation-failure injection off so later tests allocate normally.
        MP_FailAllocationAt(0);
    }
    // The key's sliders, a flat curve of `curve`, the normal layer at full opacity.
    MP_Params record(const Key& k, float curve = 1.0f)
    {
        MP_Params p{};
        p.previewscalingfactor = 1.0f;
        // Luminance weights summing to 1, also used by the reference functions below.
        p.lumr = 0.299f;
        p.lumg = 0.587f;
        p.lumb = 0.114f;
        // Slider i goes to column 0 of row i, so a Key's slider list must follow its row layout.
        for (std::size_t i = 0; i < k.sliders.size(); ++i)
            p.p[i][0] = k.sliders[i];
        // Six curve points at x = 0, 0.2, ..., 1.0 in the even columns, each with height `curve`
        // in the odd columns. This gives a constant curve.
        if (k.curveRow >= 0)
            for (int i = 0; i < 6; ++i) {
                p.p[k.curveRow][2 * i] = 0.2f * static_cast<float>(i);
                p.p[k.curveRow][2 * i + 1] = curve;
            }
        // Column 1 of the layer row is the opacity; 100 selects the unblended result.
        if (k.layerRow >= 0)
            p.p[k.layerRow][1] = 100.0f;
        return p;
    }
    Image run(const char* key, const Image& src, int w, int h, MP_Params p, int* rc = nullptr)
    {
        // The destination is prefilled with 12345 so that a run which writes nothing shows up, as
        // the allocation tests require.
        Image in = src, out(src.size(), 12345);
        const int r = MP_ExecuteKernelOnCPU(key, w, h, in.data(), out.data(), 6, 6, &p, 0, 0.0f, 1.0f);
        if (rc)
            *rc = r;
        // The input is a copy of src, so any write into the source buffer is caught even when in
        // and out differ.
        EXPECT_EQ(in, src) << key << " changed its source";
        return out;
    }
    const Key& key(const char* name)
    {
        for (const Key& k : kKeys)
            if (std::string(k.key) == name)
                return k;
        // An unknown name falls back to the sharpen row, so a misspelt key quietly tests sharpen.
        return kKeys[0];
    }

private:
    int workers_ = 1;
};

TEST_F(SharpenErodeTest, EveryKeyInPlaceWorkersAndAllocationFailures)
{
    const int w = 64, h = 48;
    // The fixed seed makes every key see the same noise picture.
    const Image src = noise(w, h, 1);
    for (const Key& k : kKeys) {
        const MP_Params p = record(k);
        MP_SettingsSetWorkersAndScreen(1, 0, 0);
        // The single-worker result is the reference for the later runs.
        const Image one = run(k.key, src, w, h, p);
        // The default sliders must change noise, or every equality below would hold trivially.
        EXPECT_NE(one, src) << k.key;
        MP_SettingsSetWorkersAndScreen(7, 0, 0);
        // Splitting the rows among 7 workers must not change a single value.
        EXPECT_EQ(run(k.key, src, w, h, p), one) << k.key << ": 1 and 7 workers differ";

        Image inPlace = src;
        MP_Params q = p;
        // The same buffer serves as source and destination. A kernel that reads neighbours must
        // keep its own copy to match the out-of-place result.
        ASSERT_EQ(MP_ExecuteKernelOnCPU(k.key, w, h, inPlace.data(), inPlace.data(), 6, 6, &q, 0, 0.0f, 1.0f), 0);
        EXPECT_EQ(inPlace, one) << k.key << ": in place differs";

        // Fails allocation 1, then 2, up to the key's count, one per run. The count in kKeys must
        // equal the number of allocations the driver makes.
        for (int n = 1; n <= k.allocations; ++n) {
            // Empties the shared buffer so that each run makes its allocations from the start.
            MP_ClearBuffer();
            MP_FailAllocationAt(n);
            int rc = 0;
            const Image failed = run(k.key, src, w, h, p, &rc);
            MP_FailAllocationAt(0);
            EXPECT_EQ(rc, -1) << k.key << " allocation " << n;
            // A failed allocation must return -1 before anything reaches the destination, so it is
            // still all 12345.
            EXPECT_EQ(failed, Image(src.size(), 12345)) << k.key << " allocation " << n << ": destination touched";
        }
        // One allocation more than the driver takes: nothing fails.
        MP_ClearBuffer();
        // With failure set one past the last allocation, the run must succeed and match the
        // reference. This shows the count in kKeys is not too low.
        MP_FailAllocationAt(k.allocations + 1);
        int rc = -1;
        EXPECT_EQ(run(k.key, src, w, h, p, &rc), one) << k.key;
        MP_FailAllocationAt(0);
        EXPECT_EQ(rc, 0) << k.key;
    }
}

TEST_F(SharpenErodeTest, NeutralSettingsReturnTheSource)
{
    const int w = 40, h = 30;
    const Image src = noise(w, h, 2);
    // Each channel is constant: 20000, 25000 and 30000.
    const Image flat = picture(w, h, [](int, int, int c) { return 20000 + 5000 * c; });
    struct Case {
        const char* key;
        std::vector<float> sliders;
        float curve;
        const Image* in;
        bool conversion;  // through the float conversion, else the 16-bit values themselves
        int tolerance;    // float rounding of averages of equal colours
    };
    // Every case must give back its input: strength 0, curve 0, radius 0, or a neighbourhood with
    // no contrast. Uniform erode and dilate may drift by a level per pass, so they get tolerance
    // 11.
    const Case cases[] = {
        {"MP_calcPixelSharpen", {0.0f}, 1.0f, &src, true, 0},       // strength 0
        {"MP_calcPixelSharpen", {1.0f}, 0.0f, &src, true, 0},       // curve 0
        {"MP_calcPixelSharpen", {1.0f}, 1.0f, &flat, true, 0},      // flat neighbourhoods
        {"MP_calcPixelErode", {0.0f, 0.5f}, 1.0f, &src, false, 0},  // radius 0: one pass of strength 0
        {"MP_calcPixelDilate", {0.0f, 0.5f}, 1.0f, &src, false, 0},
        {"MP_calcPixelErode", {0.5f, 0.5f}, 0.0f, &src, false, 0},  // curve 0
        {"MP_calcPixelErode", {1.0f, 1.0f}, 1.0f, &flat, false, 11}, // uniform: at most a level per pass
        {"MP_calcPixelDilate", {1.0f, 1.0f}, 1.0f, &flat, false, 11},
        {"MP_calcPixelDoppler", {0.223f, 0.3f}, 1.0f, &flat, true, 1},
        {"MP_calcPixelDoppler", {1.0f, 0.0f}, 0.0f, &src, true, 0},
    };
    for (const Case& c : cases) {
        // A copy of the table row, so the case's sliders replace the defaults without changing
        // kKeys.
        Key k = key(c.key);
        k.sliders = c.sliders;
        const Image out = run(c.key, *c.in, w, h, record(k, c.curve));
        // Sharpen and Doppler go through the float conversion and are compared with converted().
        // Erode and dilate are compared with the raw 16-bit values.
        for (std::size_t i = 0; i < out.size(); ++i)
            ASSERT_LE(std::abs(out[i] - (c.conversion ? converted((*c.in)[i]) : (*c.in)[i])), c.tolerance)
                << c.key << " value " << i;
    }
    // Black stays black.
    const Image black(static_cast<std::size_t>(w) * h * 3, 0);
    // Black input must give exact black for every key, including the diffusing ones.
    for (const Key& k : kKeys)
        EXPECT_EQ(run(k.key, black, w, h, record(k)), black) << k.key;
}

// Sharpen of one pixel, as the operator defines it, with the curve at 1.
std::vector<std::uint16_t> sharpenAt(const Image& src, const std::vector<std::uint16_t>& plane, int w, int h, int x,
                                     int y, float s, bool wrap)
{
    // L is the centre's value in the luminance plane. The min and max come from its 3x3
    // neighbourhood in that plane.
    const int L = plane[static_cast<std::size_t>(y) * w + x];
    int mn = 65535, mx = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            // Rows are always clamped at the top and bottom edges.
            const int yy = std::clamp(y + dy, 0, h - 1);
            // Columns wrap in panorama mode. For x = 0, dx = -1 and w = 23, the column is
            // (0-1+23)%23 = 22.
            const int xx = wrap ? (x + dx + w) % w : std::clamp(x + dx, 0, w - 1);
            const int v = plane[static_cast<std::size_t>(yy) * w + xx];
            mn = std::min(mn, v);
            mx = std::max(mx, v);
        }
    float g = 1.0f;
    // With mx == mn the neighbourhood is flat and g stays 1, so the pixel only passes through the
    // conversion.
    if (mx > mn) {
        // q grows with the local range and is capped at 1. A range of 1638 gives q of about 0.5.
        const float q = std::min(1.0f, static_cast<float>(mx - mn) * 20.0f / 65535.0f);
        const int lo = mn >> 1, hi = mx >> 1;
        // L == 0 gives ratio 0 so the L factor in the denominator never divides by zero.
        const float ratio = L == 0 ? 0.0f
                                   : static_cast<float>(L - lo) / (static_cast<float>(hi - lo + 32768) *
                                                                   (static_cast<float>(L) * (65537.0f / 4294967296.0f)));
        // The gain becomes 1 when s = 0 or q = 0. Otherwise it moves toward the ratio by s*q.
        g = 1.0f - s + s * (1.0f - q + q * ratio);
    }
    std::vector<std::uint16_t> out(3);
    for (int c = 0; c < 3; ++c)
        out[c] = MP_StoreU16(g * MP_Geometry::MP_GeoToFloat(src[at(w, x, y, c)]));
    return out;
}

TEST_F(SharpenErodeTest, SharpenMatchesTheDefinitionAndWrapsOnlyColumns)
{
    const int w = 23, h = 17;
    const Image src = noise(w, h, 3);
    // Both panorama settings, with the reference told to wrap only when pano is 1.
    for (int pano = 0; pano <= 1; ++pano) {
        MP_UI_SetPanoramaMode(pano);
        MP_Params p = record(key("MP_calcPixelSharpen"));
        // Strength 0.8 replaces the default slider for both the kernel and the reference.
        p.p[0][0] = 0.8f;
        const Image out = run("MP_calcPixelSharpen", src, w, h, p);
        std::vector<std::uint16_t> plane(static_cast<std::size_t>(w) * h);
        // The reference uses the same plane function and record as the kernel, so the comparison
        // below can be exact.
        MP_MT_CalcLuminancePlane(w, h, src.data(), plane.data(), &p);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const auto want = sharpenAt(src, plane, w, h, x, y, 0.8f, pano != 0);
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(out[at(w, x, y, c)], want[c]) << "pano " << pano << " at " << x << "," << y;
            }
    }
    // A step edge gains contrast on both sides.
    MP_UI_SetPanoramaMode(0);
    // A vertical step between columns 10 and 11. Only those two columns see both levels in their
    // 3x3 window.
    const Image step = picture(w, h, [](int x, int, int) { return x < 11 ? 20000 : 40000; });
    const Image out = run("MP_calcPixelSharpen", step, w, h, record(key("MP_calcPixelSharpen")));
    EXPECT_LT(out[at(w, 10, 8)], converted(20000));
    EXPECT_GT(out[at(w, 11, 8)], converted(40000));
    // Column 5 has a flat neighbourhood, so it gets gain 1 and only the conversion.
    EXPECT_EQ(out[at(w, 5, 8)], converted(20000));
}

TEST_F(SharpenErodeTest, ExecutorSkipsSharpenAtStrengthZero)
{
    MP_Params p = record(key("MP_calcPixelSharpen"));
    p.p[0][0] = 0.0f;
    // Strength 0 with nothing else set makes the executor report the kernel inactive.
    EXPECT_EQ(MP_IsKernelActive("MP_calcPixelSharpen", &p), 0);
    // A nonzero value in column 0 of row 2, the layer row for sharpen, makes it active again even
    // at strength 0.
    p.p[2][0] = 1.0f;
    EXPECT_NE(MP_IsKernelActive("MP_calcPixelSharpen", &p), 0);
    p.p[2][0] = 0.0f;
    p.p[0][0] = 0.5f;
    EXPECT_NE(MP_IsKernelActive("MP_calcPixelSharpen", &p), 0);
}

TEST_F(SharpenErodeTest, SubSharpenScalesFlatPixelsAndKeepsTheOutside)
{
    const int w = 40, h = 30;
    // Channels 10000, 30000 and 50000 everywhere, so every neighbourhood is flat.
    const Image flat = picture(w, h, [](int, int, int c) { return 10000 + 20000 * c; });
    const float s = 0.6f;
    MP_Params p = record(key("MP_calcPixelSubSharpen"));
    const Image out = run("MP_calcPixelSubSharpen", flat, w, h, p);
    std::vector<std::uint16_t> plane(static_cast<std::size_t>(w) * h);
    MP_MT_CalcLuminancePlane(w, h, flat.data(), plane.data(), &p);
    const float c0 = static_cast<float>(plane[0]) * (65537.0f / 4294967296.0f);
    // On flat input the expected gain falls below 1 by s*0.001/(c0+0.001).
    const float g = 1.0f - s * 0.001f / (c0 + 0.001f);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(out[c], static_cast<float>(flat[c]) * g, 1.0f) << c;

    // k = 0: both bounds come from the pixel itself, g = 1 - s + s x c0 / (c0 + 0.001) nearly.
    const Image src = noise(w, h, 4);
    // The second slider at 0 makes both bounds come from the pixel itself, as the comment above
    // says.
    p.p[1][0] = 0.0f;
    const Image k0 = run("MP_calcPixelSubSharpen", src, w, h, p);
    MP_MT_CalcLuminancePlane(w, h, src.data(), plane.data(), &p);
    for (std::size_t i = 0; i < src.size(); ++i) {
        const int Y = plane[i / 3];
        // lo is 16384*Y/(32768*65535), half of Y/65535.
        const float lo = static_cast<float>(16384 * Y) * (1.0f / (32768.0f * 65535.0f));
        const float c = static_cast<float>(Y) * (65537.0f / 4294967296.0f);
        const float gk = 1.0f - s + s * (c - lo) / (((lo + 0.5f) - lo) * (c + 0.001f));
        // The expected value is capped at 65535 where the gain pushes it above the 16-bit range.
        ASSERT_NEAR(k0[i], std::min(65535.0f, src[i] * gk), 1.0f) << i;
        // A coarser bound: the change is at most one level plus the flat-case drop, plus one more
        // level.
        ASSERT_LE(std::abs(k0[i] - src[i]), 1 + static_cast<int>(src[i] * 0.6f * 0.001f / (c + 0.001f)) + 1) << i;
    }
    // Sliders far above 1 must give exactly the same picture as sliders at 1.
    p.p[0][0] = 4.29e6f;
    p.p[1][0] = 4.29e6f;
    MP_Params one = p;
    one.p[0][0] = one.p[1][0] = 1.0f;
    EXPECT_EQ(run("MP_calcPixelSubSharpen", src, w, h, p), run("MP_calcPixelSubSharpen", src, w, h, one));

    // A selective area on row 2: pixels outside keep their exact values.
    MP_Params area = record(key("MP_calcPixelSubSharpen"));
    // Eight area settings written to row 2, the geometry row of SubSharpen.
    const float set[8] = {1.0f, 0.2f, 0.6f, 0.5f, 1.0f, 1.0f, 0.25f, 0.5f};
    std::copy(set, set + 8, area.p[2]);
    Image in = src, outArea(src.size());
    ASSERT_EQ(MP_ExecuteKernelOnCPU("MP_calcPixelSubSharpen", w, h, in.data(), outArea.data(), 6, 6, &area, 0, 0.0f,
                                    1.0f),
              0);
    int outside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!(MP_calcGeometryMethodOpacity(x, y, w, h, 2, &area) > 0.0f)) {
                ++outside;
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(outArea[at(w, x, y, c)], src[at(w, x, y, c)]) << x << "," << y;
            }
    // Guards the check above: more than a quarter of the pixels must lie outside, or it proves
    // little.
    EXPECT_GT(outside, w * h / 4);
}

// One erosion (or dilation) pass of strength 1 with the curve at 1, as the operator defines it.
Image erodeOnce(const Image& src, int w, int h, const MP_Params& p, float s, bool dilate)
{
    std::vector<std::uint16_t> plane(static_cast<std::size_t>(w) * h);
    // Neighbours are judged by their luminance-plane values, the centre by its own weighted sum
    // below.
    MP_MT_CalcLuminancePlane(w, h, src.data(), plane.data(), &p);
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint16_t* c = &src[at(w, x, y)];
            // The centre's luminance comes straight from the raw channels with p's weights and is
            // truncated to an int.
            const float L = c[1] * p.lumg + c[0] * p.lumr + c[2] * p.lumb;
            const int a = static_cast<int>(L);
            float ws = 0, sum[3] = {0, 0, 0};
            for (int yy = std::max(0, y - 1); yy <= std::min(h - 1, y + 1); ++yy)
                for (int xx = std::max(0, x - 1); xx <= std::min(w - 1, x + 1); ++xx) {
                    const int q = plane[static_cast<std::size_t>(yy) * w + xx];
                    // Only neighbours strictly darker (erode) or strictly brighter (dilate) than
                    // the centre contribute.
                    if (dilate ? q > a : q < a) {
                        const int d2 = (xx - x) * (xx - x) + (yy - y) * (yy - y);
                        // A Gaussian weight in squared distance. For s = 0.4 the factor is
                        // (0.4*0.98*2+1)*0.5 = 0.892, giving weights of about 0.41 at d2 = 1 and
                        // 0.17 at d2 = 2. The 1/65535 cancels in sum/ws.
                        const float g = std::exp(-((s * 0.98f * 2.0f + 1.0f) * 0.5f * static_cast<float>(d2))) *
                                        (1.0f / 65535.0f);
                        ws += g;
                        for (int k = 0; k < 3; ++k)
                            sum[k] += g * src[at(w, xx, yy, k)];
                    }
                }
            for (int k = 0; k < 3; ++k)
                out[at(w, x, y, k)] = ws > 0.0f ? MP_ClampU16(sum[k] / ws) : c[k];
        }
    return out;
}

TEST_F(SharpenErodeTest, ErodeAndDilateFollowTheirDefinition)
{
    const int w = 19, h = 13;
    const Image src = noise(w, h, 5);
    for (const char* name : {"MP_calcPixelErode", "MP_calcPixelDilate"}) {
        const bool dilate = std::string(name) == "MP_calcPixelDilate";
        Key k = key(name);
        // Radius 10 %: two passes, the second of strength 0.
        k.sliders = {0.1f, 0.4f};
        const MP_Params p = record(k);
        const Image out = run(name, src, w, h, p);
        // One reference pass must match the kernel within one level, since the second pass has
        // strength 0.
        const Image want = erodeOnce(src, w, h, p, 0.4f, dilate);
        for (std::size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], want[i], 1) << name << " value " << i;
        // 25 %: strengths 1, 1 and 0.5.
        k.sliders = {0.25f, 0.4f};
        // erodeOnce reads only the luminance weights from p, so the record built for 10 % serves
        // here.
        const Image twice = erodeOnce(erodeOnce(src, w, h, p, 0.4f, dilate), w, h, p, 0.4f, dilate);
        const Image third = erodeOnce(twice, w, h, p, 0.4f, dilate);
        const Image out25 = run(name, src, w, h, record(k));
        for (std::size_t i = 0; i < out25.size(); ++i)
            ASSERT_NEAR(out25[i], 0.5f * (twice[i] + third[i]), 3.0f) << name << " value " << i;
    }
    // A white dot on black shrinks under erosion and grows under dilation.
    const Image dot = picture(w, h, [](int x, int y, int) { return std::abs(x - 9) <= 1 && std::abs(y - 6) <= 1 ? 65535 : 0; });
    auto total = [](const Image& im) {
        double s = 0;
        for (auto v : im)
            s += v;
        return s;
    };
    // Summed over all channels, erosion must lower the total and dilation must raise it.
    EXPECT_LT(total(run("MP_calcPixelErode", dot, w, h, record(key("MP_calcPixelErode")))), total(dot));
    EXPECT_GT(total(run("MP_calcPixelDilate", dot, w, h, record(key("MP_calcPixelDilate")))), total(dot));
}

TEST_F(SharpenErodeTest, ErodeEndsItsProgressAtOffsetPlusRange)
{
    const int w = 30, h = 20;
    MP_UI_ResetProgress();
    Image in = noise(w, h, 6), out(in.size());
    MP_Params p = record(key("MP_calcPixelErode"));
    // Progress offset 0.2 and range 0.6 are passed, so the run must finish with progress at 0.2 +
    // 0.6 = 0.8.
    ASSERT_EQ(MP_ExecuteKernelOnCPU("MP_calcPixelErode", w, h, in.data(), out.data(), 6, 6, &p, 3, 0.2f, 0.6f), 0);
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.8f);
}

TEST_F(SharpenErodeTest, DopplerWindowFollowsQuality)
{
    // A bright pixel on grey: a pixel r columns away sees it, r + 1 away does not.
    const int w = 45, h = 41;
    // One bright pixel at (22, 20) on 30000 grey, far enough from every edge for radius 10.
    const Image src = picture(w, h, [](int x, int y, int) { return x == 22 && y == 20 ? 60000 : 30000; });
    struct Case {
        float quality;
        int r;
    } const cases[] = {{0.0f, 1}, {0.223f, 3}, {1.0f, 10}};
    // A pixel counts as affected when it differs from converted grey by more than 100 levels.
    auto moved = [](std::uint16_t v) { return std::abs(v - converted(30000)) > 100; };
    for (const Case& c : cases) {
        Key k = key("MP_calcPixelDoppler");
        k.sliders = {c.quality, 0.3f};
        const Image out = run(k.key, src, w, h, record(k));
        // The reach must be exactly r both along the row and along the column.
        EXPECT_TRUE(moved(out[at(w, 22 + c.r, 20)])) << c.quality;
        EXPECT_FALSE(moved(out[at(w, 22 + c.r + 1, 20)])) << c.quality;
        EXPECT_TRUE(moved(out[at(w, 22, 20 - c.r)])) << c.quality;
        EXPECT_FALSE(moved(out[at(w, 22, 20 - c.r - 1)])) << c.quality;
    }
    // "Schärfe" 0: every window position weighs alike, so distance 1 and distance 3 agree.
    Key k = key("MP_calcPixelDoppler");
    // The second slider at 0 weighs every window position equally.
    k.sliders = {0.223f, 0.0f};
    Image out = run(k.key, src, w, h, record(k));
    EXPECT_NEAR(out[at(w, 23, 20)], out[at(w, 25, 20)], 1);
    k.sliders = {0.223f, 1.0f};
    out = run(k.key, src, w, h, record(k));
    // At the second slider 1, distances 1 and 3 must differ by more than 50 levels.
    EXPECT_GT(std::abs(out[at(w, 23, 20)] - out[at(w, 25, 20)]), 50);
    // In panorama mode the window wraps across the side edges, never across top and bottom.
    MP_UI_SetPanoramaMode(1);
    // The bright pixel sits in the bottom-right corner.
    const Image edge = picture(w, h, [](int x, int y, int) { return x == w - 1 && y == h - 1 ? 60000 : 30000; });
    k.sliders = {0.223f, 0.3f};
    out = run(k.key, edge, w, h, record(k));
    // Across the wrap, column 1 is two columns from w-1 (w-1, then 0, then 1), so it is reached.
    // (w-2, 0) is one row away only if rows wrapped, which they must not.
    EXPECT_TRUE(moved(out[at(w, 1, h - 1)]));
    EXPECT_FALSE(moved(out[at(w, w - 2, 0)]));
    MP_UI_SetPanoramaMode(0);
    out = run(k.key, edge, w, h, record(k));
    // Without panorama, column 1 is 43 columns away and unaffected.
    EXPECT_FALSE(moved(out[at(w, 1, h - 1)]));
}

TEST_F(SharpenErodeTest, BlendedWorkersFollowLayerAndArea)
{
    const int w = 48, h = 32;
    const Image src = noise(w, h, 7);
    for (const Key& k : kKeys) {
        // Keys without a layer row, such as SubSharpen, cannot blend and are skipped.
        if (k.layerRow < 0)
            continue;
        const Image plain = run(k.key, src, w, h, record(k));
        MP_Params half = record(k);
        half.p[k.layerRow][1] = 50.0f;
        const Image mixed = run(k.key, src, w, h, half);
        for (std::size_t i = 0; i < src.size(); ++i) {
            // At opacity 50 each value should be the average of source and full effect.
            const float want = 0.5f * (src[i] + plain[i]);
            // Where the plain effect saturated, the blended one mixes the unclipped value.
            if (plain[i] == 65535 || plain[i] == 0)
                ASSERT_NEAR(mixed[i], want, 0.5f * 65535.0f) << k.key << " value " << i;
            else
                ASSERT_NEAR(mixed[i], want, 2.0f) << k.key << " value " << i;
        }

        MP_Params area = record(k);
        const float set[8] = {1.0f, 0.2f, 0.6f, 0.5f, 1.0f, 1.0f, 0.25f, 0.5f};
        // The same eight area settings as the SubSharpen test, written to this key's geometry row.
        std::copy(set, set + 8, area.p[k.geometryRow]);
        Image in = src, out(src.size());
        ASSERT_EQ(MP_ExecuteKernelOnCPU(k.key, w, h, in.data(), out.data(), 6, 6, &area, 0, 0.0f, 1.0f), 0);
        int outside = 0, inside = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float t = MP_calcGeometryMethodOpacity(x, y, w, h, k.geometryRow, &area);
                for (int c = 0; c < 3; ++c) {
                    const std::size_t i = at(w, x, y, c);
                    if (!(t > 0.0f)) {
                        // Outside the area the blending kernels give the converted source, unlike
                        // SubSharpen's exact source.
                        ASSERT_EQ(out[i], converted(src[i])) << k.key << " outside " << x << "," << y;
                    } else if (t >= 1.0f && !k.diffuses) {
                        ASSERT_NEAR(out[i], plain[i], 1.0f) << k.key << " inside " << x << "," << y;
                    }
                }
                outside += !(t > 0.0f);
                inside += t >= 1.0f;
            }
        // Both regions must be large enough for the checks above to mean something.
        EXPECT_GT(outside, w * h / 4) << k.key;
        EXPECT_GT(inside, w * h / 8) << k.key;
    }
}

TEST_F(SharpenErodeTest, TinyPicturesAndWildRowsFinish)
{
    // Huge, negative and NaN values go into every row and into the luminance weights.
    const float wild[] = {4.29e6f, -1.0f, std::numeric_limits<float>::quiet_NaN()};
    // One pixel, one column, one row, and a 3x2 picture, in both panorama modes.
    const int sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}};
    for (int pano = 0; pano <= 1; ++pano) {
        MP_UI_SetPanoramaMode(pano);
        for (const Key& k : kKeys)
            for (const auto& sz : sizes)
                for (float v : wild) {
                    MP_Params p{};
                    p.previewscalingfactor = 1.0f;
                    p.lumr = p.lumg = p.lumb = v;
                    for (int r = 0; r < 5; ++r)
                        for (int c = 0; c < 12; ++c)
                            p.p[r][c] = v;
                    int rc = 1;
                    // Only the return code and the unchanged source are checked. The output may be
                    // anything.
                    run(k.key, noise(sz[0], sz[1], 8), sz[0], sz[1], p, &rc);
                    EXPECT_EQ(rc, 0) << k.key << " " << sz[0] << "x" << sz[1] << " row " << v;
                }
    }
}

} // namespace
