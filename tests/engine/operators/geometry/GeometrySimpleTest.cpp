#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/geometry/MP_GeometryFrame.h"
#include "tests/common/TextureSlots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Image = std::vector<std::uint16_t>;

struct Key {
    const char* key;
    int layerRow;
    std::vector<std::vector<float>> rows; // slider / position rows before the layer row
};

// Every built key with its catalogue defaults, chosen so that the operator moves pixels.
const std::vector<Key>& keys()
{
    static const std::vector<Key> k = {
        {"MP_calcPixelOffset", 2, {{0.8f}, {0.3f}}},
        {"MP_calcPixelHorMirror", 2, {{0.1f}, {0.4f, 0.5f}}},
        {"MP_calcPixelVerMirror", 2, {{0.9f}, {0.5f, 0.6f}}},
        {"MP_calcPixelAddFrame", 2, {{0.3f}, {0.5f, 0.5f}}},
        {"MP_calcPixelDissolve", 3, {{0.1f}, {0.5f}, {0.25f}}},
        {"MP_calcPixelTrapez", 4, {{0.2f}, {0.7f}, {0.4f}, {0.6f}}},
        {"MP_calcPixelPerspective", 4, {{0.2f}, {0.8f}, {0.1f}, {0.5f, 0.5f}}},
        {"MP_calcPixelScissor", 4, {{0.7f}, {0.4f}, {0.1f}, {0.5f, 0.5f}}},
        {"MP_calcPixelStretch", 4, {{0.7f}, {0.3f}, {0.1f}, {0.5f, 0.5f}}},
        {"MP_calcPixelHorizon", 3, {{0.3f}, {0.1f}, {0.5f, 0.5f}}},
        {"MP_calcPixelRotate", 4, {{0.4f}, {0.6f}, {0.1f}, {0.4f, 0.6f}}},
        {"MP_calcPixelMagnet", 4, {{0.9f}, {0.6f}, {0.1f}, {0.4f, 0.6f}}},
        {"MP_calcPixelAirbag", 3, {{0.6f}, {0.1f}, {0.4f, 0.6f}}},
        {"MP_calcPixelTwirl", 4, {{0.6f}, {0.9f}, {0.1f}, {0.4f, 0.6f}}},
        {"MP_calcPixelLensCorrection", 2, {{0.2f}, {0.4f, 0.6f}}},
        {"MP_calcPixelChromaticMove", 5, {{0.3f}, {1.0f}, {0.0f}, {0.5f}, {0.4f, 0.6f}}},
        {"MP_calcPixelGlasStruct", 3, {{0.2f}, {0.7f}, {0.9f, 0.1f}}},
        {"MP_calcPixelWaveDistort", 6, {{0.3f}, {0.4f}, {0.3f}, {0.5f}, {0.1f}, {0.0f, 0.2f, 0.2f, 0.5f, 0.4f, 0.6f, 0.6f, 0.3f, 0.8f, 0.9f, 1.0f, 0.1f}}},
    };
    return k;
}

// Converted once through floats, as the mirrors and blended workers store a source pixel.
std::uint16_t converted(std::uint16_t v) { return MP_StoreU16(MP_Geometry::MP_GeoToFloat(v)); }

class GeometrySimpleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        workers_ = MP_UI_GetThreadCount();
        params_ = std::make_unique<MP_Params>();
        params_->previewscalingfactor = 1.0f;
        MP_UI_SetVideoFrameIndex(0);
        MP_UI_SetAbort(0);
        MP_TestSetTexture(2, 16, 12, 6, [](int x, int y, int c) { return (x * 4099 + y * 7919 + c * 1231) % 65536; });
    }
    void TearDown() override
    {
        MP_TestSetTexture(2, 0, 0, 6, [](int, int, int) { return 0; });
        MP_SettingsSetWorkersAndScreen(workers_, 0, 0);
        MP_UI_SetVideoFrameIndex(0);
        MP_UI_SetAbort(0);
        MP_FailAllocationAt(0);
    }
    static Image noise(int w, int h, unsigned seed)
    {
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> d(0, 65535);
        Image v(static_cast<std::size_t>(w) * h * 3);
        for (auto& x : v)
            x = static_cast<std::uint16_t>(d(rng));
        return v;
    }
    // Rows of the key, then the layer row (blend type, opacity).
    MP_Params* set(const Key& k, float type = 0.0f, float opacity = 100.0f)
    {
        *params_ = MP_Params{};
        params_->previewscalingfactor = 1.0f;
        params_->lumr = 0.299f;
        params_->lumg = 0.587f;
        params_->lumb = 0.114f;
        for (std::size_t r = 0; r < k.rows.size(); ++r)
            for (std::size_t c = 0; c < k.rows[r].size(); ++c)
                params_->p[r][c] = k.rows[r][c];
        params_->p[k.layerRow][0] = type;
        params_->p[k.layerRow][1] = opacity;
        return params_.get();
    }
    Image run(const char* key, const Image& src, int w, int h, int* rc = nullptr)
    {
        Image in = src, out(src.size(), 12345);
        const int r = MP_ExecuteKernelOnCPU(key, w, h, in.data(), out.data(), 6, 6, params_.get(), 0, 0.0f, 1.0f);
        if (rc)
            *rc = r;
        EXPECT_EQ(in, src) << key << " changed its source";
        return out;
    }
    const std::uint16_t* px(const Image& im, int w, int x, int y) { return &im[3 * (static_cast<std::size_t>(y) * w + x)]; }

    std::unique_ptr<MP_Params> params_;

private:
    int workers_ = 1;
};

TEST_F(GeometrySimpleTest, DefaultsAndNeutralSettingsKeepThePicture)
{
    const int w = 64, h = 48;
    const Image src = noise(w, h, 3);
    struct Case {
        Key k;
        bool exact; // else every channel passes the float conversion once
    };
    const Case cases[] = {
        {{"MP_calcPixelOffset", 2, {{0.5f}, {0.5f}}}, true},
        {{"MP_calcPixelHorMirror", 2, {{0.5f}, {0.5f, 0.5f}}}, false},
        {{"MP_calcPixelVerMirror", 2, {{0.5f}, {0.5f, 0.5f}}}, false},
        // A mirror with the axis at column 0 has nothing left of it to fill.
        {{"MP_calcPixelHorMirror", 2, {{0.0f}, {0.0f, 0.5f}}}, false},
        {{"MP_calcPixelTrapez", 4, {{0.5f}, {0.5f}, {0.5f}, {0.5f}}}, true},
        {{"MP_calcPixelPerspective", 4, {{0.5f}, {0.5f}, {0.0f}, {0.5f, 0.5f}}}, true},
        {{"MP_calcPixelScissor", 4, {{0.5f}, {0.5f}, {0.0f}, {0.5f, 0.5f}}}, true},
        {{"MP_calcPixelStretch", 4, {{0.5f}, {0.5f}, {0.0f}, {0.5f, 0.5f}}}, true},
        {{"MP_calcPixelMagnet", 4, {{0.5f}, {0.5f}, {0.0f}, {0.5f, 0.5f}}}, true},
        {{"MP_calcPixelMagnet", 4, {{1.0f}, {0.0f}, {0.0f}, {0.5f, 0.5f}}}, true},
    };
    for (const Case& c : cases) {
        set(c.k);
        const Image out = run(c.k.key, src, w, h);
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_EQ(out[i], c.exact ? src[i] : converted(src[i])) << c.k.key << " value " << i;
    }
    // The conversion really loses: 257 comes back as 256.
    EXPECT_EQ(converted(257), 256);
}

TEST_F(GeometrySimpleTest, OffsetAtTheEndsMovesByHalfAndWraps)
{
    const int w = 64, h = 48;
    const Image src = noise(w, h, 4);
    struct Case {
        float hx, vy;
        int dx, dy; // output (x, y) shows source (x + dx, y + dy) modulo the size
    };
    for (const Case& c : {Case{1.0f, 0.5f, -32, 0}, Case{0.0f, 0.5f, 32, 0}, Case{0.5f, 1.0f, 0, -24},
                          Case{0.5f, 0.0f, 0, 24}, Case{1.0f, 0.0f, -32, 24}}) {
        set({"MP_calcPixelOffset", 2, {{c.hx}, {c.vy}}});
        const Image out = run("MP_calcPixelOffset", src, w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(px(out, w, x, y)[k], px(src, w, (x + c.dx + w) % w, (y + c.dy + h) % h)[k])
                        << c.hx << "," << c.vy << " at " << x << "," << y;
    }
}

TEST_F(GeometrySimpleTest, MirrorsCopyOneSideOntoTheOther)
{
    const int w = 64, h = 48;
    const Image src = noise(w, h, 5);
    // HorMirror direction -1 about column 32: the left half shows the right half mirrored; the
    // axis column and column 0 (whose mirror lies outside) keep their own pixels.
    set({"MP_calcPixelHorMirror", 2, {{0.0f}, {0.5f, 0.5f}}});
    Image out = run("MP_calcPixelHorMirror", src, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int from = (x >= 1 && x < 32) ? 64 - x : x;
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(px(out, w, x, y)[k], converted(px(src, w, from, y)[k])) << x << "," << y;
        }
    // VerMirror direction +1 about row 12: the rows above come mirrored onto the rows below,
    // as far as there are rows above.
    set({"MP_calcPixelVerMirror", 2, {{1.0f}, {0.5f, 0.25f}}});
    out = run("MP_calcPixelVerMirror", src, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int from = (y > 12 && y <= 24) ? 24 - y : y;
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(px(out, w, x, y)[k], converted(px(src, w, x, from)[k])) << x << "," << y;
        }
    // Half strength weights the mirrored pixel against the pixel itself.
    set({"MP_calcPixelHorMirror", 2, {{0.25f}, {0.5f, 0.5f}}});
    out = run("MP_calcPixelHorMirror", src, w, h);
    const float a = MP_Geometry::MP_GeoToFloat(px(src, w, 40, 7)[1]);
    const float b = MP_Geometry::MP_GeoToFloat(px(src, w, 24, 7)[1]);
    EXPECT_EQ(px(out, w, 24, 7)[1], MP_StoreU16(0.5f * a + 0.5f * b));
}

TEST_F(GeometrySimpleTest, AddFrameShrinksAboutTheCentre)
{
    const int w = 64, h = 48;
    const Image src = noise(w, h, 6);
    // Half size: a black frame of about a quarter on each side, the centre pixel its own.
    set({"MP_calcPixelAddFrame", 2, {{0.0f}, {0.5f, 0.5f}}});
    Image out = run("MP_calcPixelAddFrame", src, w, h);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(px(out, w, 0, 0)[k], 0);
        EXPECT_EQ(px(out, w, 15, 24)[k], 0);
        EXPECT_EQ(px(out, w, 32, 11)[k], 0);
        EXPECT_EQ(px(out, w, 32, 24)[k], px(src, w, 32, 24)[k]);
    }
    EXPECT_NE(px(out, w, 17, 24)[0] + px(out, w, 17, 24)[1] + px(out, w, 17, 24)[2], 0);
    // 1:1 is a slight enlargement by 1 / 0.9995: the corner samples next to itself.
    set({"MP_calcPixelAddFrame", 2, {{1.0f}, {0.5f, 0.5f}}});
    out = run("MP_calcPixelAddFrame", src, w, h);
    EXPECT_NE(out, src);
    int r, g, b;
    const float f = 0.9995f;
    MP_SampleRGB16BilinearInt((0.0f - 32.0f) * f + 32.0f, (0.0f - 24.0f) * f + 24.0f, w, h, src.data(), &r, &g, &b);
    EXPECT_EQ(px(out, w, 0, 0)[0], r);
    EXPECT_EQ(px(out, w, 0, 0)[2], b);
}

TEST_F(GeometrySimpleTest, DissolveIsRepeatableAndIndependentOfWorkers)
{
    const int w = 64, h = 48;
    const Image src = noise(w, h, 7);
    set(keys()[4]);
    MP_SettingsSetWorkersAndScreen(1, 0, 0);
    const Image one = run("MP_calcPixelDissolve", src, w, h);
    EXPECT_EQ(run("MP_calcPixelDissolve", src, w, h), one);
    MP_SettingsSetWorkersAndScreen(16, 0, 0);
    EXPECT_EQ(run("MP_calcPixelDissolve", src, w, h), one);
    EXPECT_NE(one, src);
}

TEST_F(GeometrySimpleTest, DissolveWithoutSmoothingCopiesNearbyPixels)
{
    // Eight rows: half of the sixteen bands are empty, every row is still computed.
    const int w = 40, h = 8;
    Image src(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint16_t* p = &src[3 * (static_cast<std::size_t>(y) * w + x)];
            p[0] = static_cast<std::uint16_t>(x);
            p[1] = static_cast<std::uint16_t>(y);
            p[2] = 9;
        }
    set({"MP_calcPixelDissolve", 3, {{0.0f}, {0.3f}, {0.0f}}}); // one pass
    const Image out = run("MP_calcPixelDissolve", src, w, h);
    int moved = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint16_t* p = px(out, w, x, y);
            ASSERT_EQ(p[2], 9) << "row " << y << " not computed";
            ASSERT_LE(std::abs(p[0] - x), 3) << x << "," << y;
            ASSERT_LE(std::abs(p[1] - y), 3) << x << "," << y;
            moved += (p[0] != x || p[1] != y);
        }
    EXPECT_GT(moved, w * h / 2);
}

TEST_F(GeometrySimpleTest, DissolveGivesEveryVideoFrameItsOwnPattern)
{
    const int w = 16, h = 16;
    const Image src = noise(w, h, 8);
    set(keys()[4]);
    MP_UI_SetVideoFrameRate(29.97f);
    Image before = run("MP_calcPixelDissolve", src, w, h);
    for (int f = 1; f <= 300; ++f) {
        MP_UI_SetVideoFrameIndex(f);
        const Image now = run("MP_calcPixelDissolve", src, w, h);
        ASSERT_NE(now, before) << "frame " << f;
        before = now;
    }
}

TEST_F(GeometrySimpleTest, EveryKeyInPlaceWorkersAllocationAndAbort)
{
    const int w = 64, h = 48;
    const Image src = noise(w, h, 9);
    for (const Key& k : keys()) {
        set(k);
        MP_SettingsSetWorkersAndScreen(1, 0, 0);
        const Image one = run(k.key, src, w, h);
        MP_SettingsSetWorkersAndScreen(7, 0, 0);
        EXPECT_EQ(run(k.key, src, w, h), one) << k.key << ": 1 and 7 workers differ";

        Image inPlace = src;
        ASSERT_EQ(MP_ExecuteKernelOnCPU(k.key, w, h, inPlace.data(), inPlace.data(), 6, 6, params_.get(), 0, 0.0f, 1.0f), 0);
        EXPECT_EQ(inPlace, one) << k.key << ": in place differs";

        MP_ClearBuffer();
        MP_FailAllocationAt(1);
        int rc = 0;
        const Image failed = run(k.key, src, w, h, &rc);
        MP_FailAllocationAt(0);
        EXPECT_EQ(rc, -1) << k.key;
        EXPECT_EQ(failed, Image(src.size(), 12345)) << k.key << ": destination touched";

        // An abort during the passes leaves the destination as it was.
        MP_UI_SetAbort(1);
        const Image aborted = run(k.key, src, w, h, &rc);
        MP_UI_SetAbort(0);
        EXPECT_EQ(rc, 0) << k.key;
        EXPECT_EQ(aborted, Image(src.size(), 12345)) << k.key << ": aborted run wrote";
    }
}

TEST_F(GeometrySimpleTest, BlendModeAndOpacityGoThroughTheBlendedWorker)
{
    const int w = 64, h = 48;
    const Image src = noise(w, h, 10);
    for (const Key& k : keys()) {
        set(k);
        const Image plain = run(k.key, src, w, h);
        // Opacity 50: halfway between the source and the effect.
        set(k, 0.0f, 50.0f);
        const Image half = run(k.key, src, w, h);
        for (std::size_t i = 0; i < src.size(); ++i) {
            const float want = 0.5f * (src[i] + plain[i]);
            // Where the plain effect saturated, the blended one mixes the unclipped value.
            if (plain[i] == 65535)
                ASSERT_GE(half[i], want - 3.0f) << k.key << " value " << i;
            else
                ASSERT_NEAR(half[i], want, 3.0f) << k.key << " value " << i;
        }
        // A blend mode (1) at full opacity changes the picture from the plain result.
        set(k, 1.0f, 100.0f);
        EXPECT_NE(run(k.key, src, w, h), plain) << k.key;
    }
}

TEST_F(GeometrySimpleTest, SelectiveAreaKeepsTheSourceOutside)
{
    const int w = 64, h = 48;
    const Image src = noise(w, h, 14);
    for (const Key& k : keys()) {
        set(k);
        const Image plain = run(k.key, src, w, h);
        // One additive soft rectangle over the left part; the geometry row follows the layer row.
        set(k);
        float* g = params_->p[k.layerRow + 1];
        const float area[8] = {1.0f, 0.2f, 0.6f, 0.5f, 1.0f, 1.0f, 0.25f, 0.5f};
        std::copy(area, area + 8, g);
        const Image out = run(k.key, src, w, h);
        ASSERT_NE(params_->geometry_needed, 0) << k.key;
        int outside = 0, inside = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The area opacity of the record the driver prepared.
                const float t = MP_calcGeometryMethodOpacity(x, y, w, h, k.layerRow + 1, params_.get());
                for (int c = 0; c < 3; ++c) {
                    const std::size_t i = 3 * (static_cast<std::size_t>(y) * w + x) + c;
                    const float s = converted(src[i]);
                    if (!(t > 0.0f)) {
                        ASSERT_EQ(out[i], s) << k.key << " outside pixel " << x << "," << y;
                    } else if (t >= 1.0f) {
                        ASSERT_NEAR(out[i], plain[i], 3.0f) << k.key << " inside pixel " << x << "," << y;
                    } else {
                        ASSERT_GE(out[i], std::min(s, static_cast<float>(plain[i])) - 3.0f) << k.key;
                        ASSERT_LE(out[i], std::max(s, static_cast<float>(plain[i])) + 3.0f) << k.key;
                    }
                }
                outside += !(t > 0.0f);
                inside += t >= 1.0f;
            }
        EXPECT_GT(outside, w * h / 4) << k.key;
        EXPECT_GT(inside, w * h / 8) << k.key;
    }
}

TEST_F(GeometrySimpleTest, FinalBlendRowMatchesTheBlendFunctions)
{
    const int w = 23, h = 9;
    const Image s = noise(w, h, 11), a = noise(w, h, 12);
    Image d(s.size(), 0);
    // A job block of another file, as the ageing operator and the photo styles hand in.
    static MP_Operators::MP_JobBlock other = {};
    other.width = w;
    other.height = h;
    other.blend_type = 5;
    other.opacity = 0.7f;
    other.src = s.data();
    other.aux = a.data();
    other.dst = d.data();
    *params_ = MP_Params{};
    TaskFuncParams tp = MP_Operators::MP_JobTask(&other, params_.get());
    tp.y0 = 2;
    tp.y1 = 6;
    MP_TaskGeometryBlendRow(tp);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = 3 * (static_cast<std::size_t>(y) * w + x);
            if (y < 2 || y >= 6) {
                ASSERT_EQ(d[i] + d[i + 1] + d[i + 2], 0) << "row " << y << " written";
                continue;
            }
            MP_float3 S = MP_Geometry::MP_GeoPixel(&s[i]);
            MP_float3 R = MP_Geometry::MP_GeoPixel(&a[i]);
            const MP_float3 L = MP_calcLayerMethodOpacity(S, R, 5, 0.7f);
            ASSERT_EQ(d[i], MP_StoreU16(L.r));
            ASSERT_EQ(d[i + 1], MP_StoreU16(L.g));
            ASSERT_EQ(d[i + 2], MP_StoreU16(L.b));
        }
}

TEST_F(GeometrySimpleTest, TinyPicturesAndWildRowsFinish)
{
    const float wild[] = {4.29e6f, -1.0f, std::numeric_limits<float>::quiet_NaN()};
    const int sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}};
    for (const Key& k : keys())
        for (const auto& sz : sizes)
            for (float v : wild) {
                *params_ = MP_Params{};
                params_->previewscalingfactor = v;
                for (std::size_t r = 0; r < k.rows.size(); ++r)
                    params_->p[r][0] = params_->p[r][1] = v;
                params_->p[k.layerRow][0] = v;
                params_->p[k.layerRow][1] = v;
                const Image src = noise(sz[0], sz[1], 13);
                int rc = 1;
                run(k.key, src, sz[0], sz[1], &rc);
                EXPECT_EQ(rc, 0) << k.key << " " << sz[0] << "x" << sz[1] << " row " << v;
            }
}

// Source position the plain worker sampled, as 16-bit values of the bilinear sampler.
std::vector<std::uint16_t> sampleAt(const Image& src, int w, int h, float xs, float ys)
{
    std::uint16_t r, g, b;
    MP_SampleRGB16BilinearShort(xs, ys, w, h, src.data(), &r, &g, &b);
    return {r, g, b};
}

TEST_F(GeometrySimpleTest, WarpMappings)
{
    const int w = 64, h = 48;
    const Image src = noise(w, h, 14);
    auto at = [&](const Image& im, int x, int y) {
        const std::uint16_t* p = px(im, w, x, y);
        return std::vector<std::uint16_t>{p[0], p[1], p[2]};
    };
    const std::vector<std::uint16_t> black{0, 0, 0};

    // Trapez k0 = -1: the top row samples the middle half of the source row.
    set({"MP_calcPixelTrapez", 4, {{0.0f}, {0.5f}, {0.5f}, {0.5f}}});
    Image out = run("MP_calcPixelTrapez", src, w, h);
    EXPECT_EQ(at(out, 0, 0), sampleAt(src, w, h, 16.0f, 0.0f));
    EXPECT_EQ(at(out, 32, 0), sampleAt(src, w, h, 32.0f, 0.0f));

    // Stretch "breit": the outer quarters leave the picture (x = 0 shows source x = 16).
    set({"MP_calcPixelStretch", 4, {{1.0f}, {0.5f}, {0.0f}, {0.5f, 0.5f}}});
    out = run("MP_calcPixelStretch", src, w, h);
    EXPECT_EQ(at(out, 0, 5), at(src, 16, 5));
    EXPECT_EQ(at(out, 62, 5), at(src, 47, 5));

    // On a ramp (red = 1000 x, green = 1000 y) the sampled positions can be read back.
    Image ramp(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint16_t* p = &ramp[3 * (static_cast<std::size_t>(y) * w + x)];
            p[0] = static_cast<std::uint16_t>(1000 * x);
            p[1] = static_cast<std::uint16_t>(1000 * y);
            p[2] = 500;
        }
    auto position = [&](const Image& im, int x, int y, float wantX, float wantY, const std::string& what) {
        const std::uint16_t* p = px(im, w, x, y);
        EXPECT_NEAR(p[0], 1000.0f * wantX, 30.0f) << what << " at " << x << "," << y;
        EXPECT_NEAR(p[1], 1000.0f * wantY, 30.0f) << what << " at " << x << "," << y;
        EXPECT_EQ(p[2], 500) << what << " at " << x << "," << y;
    };

    // Rotate a quarter turn about the top-left corner: the top row shows the source's left
    // column, everything below is black.
    set({"MP_calcPixelRotate", 4, {{0.25f}, {0.5f}, {0.0f}, {0.0f, 0.0f}}});
    out = run("MP_calcPixelRotate", ramp, w, h);
    int blackBelow = 0;
    for (int y = 1; y < h; ++y)
        for (int x = 1; x < w; ++x)
            blackBelow += at(out, x, y) == black;
    EXPECT_EQ(blackBelow, (w - 1) * (h - 1));
    for (int x : {3, 20, 40})
        position(out, x, 0, 0.0f, x * 0.9995f, "quarter turn");

    // Half turns about the middle: output (1, 1) takes the colour of the far corner.
    for (float wink : {0.0f, 1.0f}) {
        set({"MP_calcPixelRotate", 4, {{wink}, {0.5f}, {0.0f}, {0.5f, 0.5f}}});
        out = run("MP_calcPixelRotate", ramp, w, h);
        position(out, 1, 1, 32.0f + 31.0f * 0.9995f, 24.0f + 23.0f * 0.9995f, "half turn");
        position(out, 62, 46, 32.0f - 30.0f * 0.9995f, 24.0f - 22.0f * 0.9995f, "half turn");
    }

    // Horizon and Rotate at their defaults: the 1 / 0.9995 resample, not the source.
    for (const char* key : {"MP_calcPixelHorizon", "MP_calcPixelRotate"}) {
        if (std::string(key) == "MP_calcPixelHorizon")
            set({key, 3, {{0.5f}, {0.0f}, {0.5f, 0.5f}}});
        else
            set({key, 4, {{0.5f}, {0.5f}, {0.0f}, {0.5f, 0.5f}}});
        out = run(key, ramp, w, h);
        EXPECT_NE(out, ramp) << key;
        position(out, 0, 24, 32.0f - 32.0f * 0.9995f, 24.0f, key);
        position(out, 63, 47, 32.0f + 31.0f * 0.9995f, 24.0f + 23.0f * 0.9995f, key);
    }
}

TEST_F(GeometrySimpleTest, RadialMappings)
{
    const int w = 64, h = 48;
    const Image src = noise(w, h, 16);
    // LensCorrection at its default: the identity but for a black last column and row.
    set({"MP_calcPixelLensCorrection", 2, {{0.5f}, {0.5f, 0.5f}}});
    Image out = run("MP_calcPixelLensCorrection", src, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(px(out, w, x, y)[k], (x == w - 1 || y == h - 1) ? 0 : px(src, w, x, y)[k]) << x << "," << y;
    // ChromaticMove with equal shifts: the three channels take one position, so a grey picture
    // stays grey.
    Image grey = src;
    for (std::size_t i = 0; i < grey.size(); i += 3)
        grey[i + 1] = grey[i + 2] = grey[i];
    set({"MP_calcPixelChromaticMove", 5, {{0.3f}, {0.4f}, {0.4f}, {0.4f}, {0.5f, 0.5f}}});
    out = run("MP_calcPixelChromaticMove", grey, w, h);
    EXPECT_NE(out, grey);
    for (std::size_t i = 0; i < out.size(); i += 3) {
        ASSERT_EQ(out[i], out[i + 1]) << i;
        ASSERT_EQ(out[i], out[i + 2]) << i;
    }
    // Unequal shifts separate the channels.
    set({"MP_calcPixelChromaticMove", 5, {{0.3f}, {1.0f}, {0.0f}, {0.0f}, {0.5f, 0.5f}}});
    out = run("MP_calcPixelChromaticMove", grey, w, h);
    int split = 0;
    for (std::size_t i = 0; i < out.size(); i += 3)
        split += out[i] != out[i + 1];
    EXPECT_GT(split, 0);
    // Twirl without twist and Airbag at exponent 1 resample near the identity: the centre keeps
    // its own pixel.
    set({"MP_calcPixelTwirl", 4, {{0.5f}, {0.5f}, {0.0f}, {0.5f, 0.5f}}});
    out = run("MP_calcPixelTwirl", src, w, h);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(px(out, w, 32, 24)[k], px(src, w, 32, 24)[k]);
    set({"MP_calcPixelAirbag", 3, {{0.0f}, {0.0f}, {0.5f, 0.5f}}});
    out = run("MP_calcPixelAirbag", src, w, h);
    int same = 0;
    for (std::size_t i = 0; i < out.size(); ++i)
        same += std::abs(out[i] - src[i]) < 2000;
    EXPECT_GT(same, static_cast<int>(out.size() * 9 / 10));
}

TEST_F(GeometrySimpleTest, GlassAndWaves)
{
    const int w = 64, h = 48;
    Image ramp(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint16_t* p = &ramp[3 * (static_cast<std::size_t>(y) * w + x)];
            p[0] = static_cast<std::uint16_t>(500 * x);
            p[1] = static_cast<std::uint16_t>(500 * y);
            p[2] = 700;
        }
    // Glass at refraction 0: the bilinear sample at the pixel itself.
    set({"MP_calcPixelGlasStruct", 3, {{0.2f}, {0.0f}, {0.9f, 0.1f}}});
    Image out = run("MP_calcPixelGlasStruct", ramp, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const MP_float3 v = MP_SampleRGB16Bilinear(static_cast<float>(x), static_cast<float>(y), w, h, ramp.data());
            ASSERT_EQ(px(out, w, x, y)[0], MP_StoreU16(v.r)) << x << "," << y;
            ASSERT_EQ(px(out, w, x, y)[1], MP_StoreU16(v.g)) << x << "," << y;
        }
    // A flat texture with the light in the middle: P = 1 + refraction^2 / 2.
    MP_TestSetTexture(2, 8, 8, 6, [](int, int, int) { return 32768; });
    set({"MP_calcPixelGlasStruct", 3, {{0.2f}, {0.5f}, {0.5f, 0.5f}}});
    out = run("MP_calcPixelGlasStruct", ramp, w, h);
    for (int x : {5, 30, 60})
        EXPECT_NEAR(px(out, w, x, 20)[0], 500.0f * x * 1.125f, 3.0f) << x;
    EXPECT_NEAR(px(out, w, 10, 20)[2], 700.0f * 1.125f, 2.0f);
    // Without a 16-bit picture of positive size in slot 2 the driver refuses, writing nothing.
    for (int bpp : {3, 6}) {
        MP_TestSetTexture(2, bpp == 3 ? 8 : 0, 8, bpp, [](int, int, int) { return 100; });
        int rc = 0;
        out = run("MP_calcPixelGlasStruct", ramp, w, h, &rc);
        EXPECT_EQ(rc, -1) << bpp;
        EXPECT_EQ(out, Image(ramp.size(), 12345)) << bpp;
    }

    // Waves with both amplitudes 0 at time 0 and a reflection curve of 0: no horizontal shift,
    // a vertical wave of 0.9 % of the height, the displaced sample without glints.
    const Key flat{"MP_calcPixelWaveDistort", 6, {{0.3f}, {0.4f}, {0.0f}, {0.0f}, {0.0f}, {0.0f, 0.0f, 0.2f, 0.0f, 0.5f, 0.0f, 0.6f, 0.0f, 0.8f, 0.0f, 1.0f, 0.0f}}};
    set(flat);
    out = run("MP_calcPixelWaveDistort", ramp, w, h);
    float largest = 0.0f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint16_t* p = px(out, w, x, y);
            if (p[2] == 0)
                continue; // left the picture
            ASSERT_NEAR(p[0], 500.0f * x, 2.0f) << x << "," << y;
            ASSERT_EQ(p[2], 700);
            largest = std::max(largest, std::fabs(p[1] - 500.0f * y) / 500.0f);
        }
    EXPECT_GT(largest, 0.009f * h * 0.5f);
    EXPECT_LE(largest, 0.009f * h + 0.01f);
    // A black picture stays black.
    set(keys().back());
    EXPECT_EQ(run("MP_calcPixelWaveDistort", Image(ramp.size(), 0), w, h), Image(ramp.size(), 0));
    // The video time moves the waves and not a rotation.
    const Image still = run("MP_calcPixelWaveDistort", ramp, w, h);
    set({"MP_calcPixelRotate", 4, {{0.4f}, {0.6f}, {0.1f}, {0.4f, 0.6f}}});
    const Image rotStill = run("MP_calcPixelRotate", ramp, w, h);
    MP_UI_SetVideoFrameRate(25.0f);
    MP_UI_SetVideoFrameIndex(40);
    EXPECT_EQ(run("MP_calcPixelRotate", ramp, w, h), rotStill);
    set(keys().back());
    EXPECT_NE(run("MP_calcPixelWaveDistort", ramp, w, h), still);
}

} // namespace
