/*
 * Checks the final blend workers, which lay an effect image over a base image, against the
 * library's own conversions and blend functions. `run` fills one static job block with the size,
 * blend type, opacity and the base, effect and destination buffers, turns it into task parameters
 * with MP_JobTask and calls the worker once over all rows. Area opacity comes from geometry sets
 * that MP_MT_PrepareGeometrySets builds from one geometry row of the shared params, so each test
 * prepares them before calling a worker, and TearDown frees them.
 */
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/artistic/MP_FinalBlend.h"
#include "engine/operators/geometry/MP_GeometryFrame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

using Image = std::vector<std::uint16_t>;

// The seed fixes the mt19937 sequence, so a test sees the same picture on every run; each channel
// takes the low 16 bits of one draw.
Image noise(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    Image im(static_cast<std::size_t>(w) * h * 3);
    for (auto& v : im)
        v = static_cast<std::uint16_t>(rng() & 65535u);
    return im;
}

// The round trip a base channel takes when a worker writes it through: to float by MP_GeoToFloat
// and back by MP_StoreU16.
std::uint16_t converted(std::uint16_t v) { return MP_StoreU16(MP_Geometry::MP_GeoToFloat(v)); }

class FinalBlendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        params_ = std::make_unique<MP_Params>();
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetAbort(0);
    }
    void TearDown() override { MP_FreeGeometryBuffers(); }

    // One area set on geometry row g: direction, half sizes, sharpness, exponent, opacity, centre.
    void area(int g, float hw, float hh, float cx, float cy, float opacity = 1.0f, float exponent = 0.5f)
    {
        // The eight floats go to the start of row g; later columns of the row keep what they held.
        const float set[8] = {1.0f, hw, hh, 0.5f, exponent, opacity, cx, cy};
        std::memcpy(params_->p[g], set, sizeof set);
    }
    // Runs `worker` over all rows of a job block of another file.
    void run(void (*worker)(TaskFuncParams), int w, int h, const Image& s, const Image& a, std::uint16_t* d,
             int type, float opacity)
    {
        static MP_Operators::MP_JobBlock job = {};
        // Reset on each call so no field of the previous run reaches this one.
        job = MP_Operators::MP_JobBlock{};
        job.width = w;
        job.height = h;
        job.blend_type = type;
        job.opacity = opacity;
        job.src = s.data();
        job.aux = a.data();
        job.dst = d;
        TaskFuncParams tp = MP_Operators::MP_JobTask(&job, params_.get());
        // y0 and y1 cover the whole height, so one call does the whole picture.
        tp.y0 = 0;
        tp.y1 = h;
        worker(tp);
    }

    std::unique_ptr<MP_Params> params_;
};

// Normal mode at full opacity gives the effect back through the float conversion, with or without
// an area of opacity 1 everywhere: 512 of the 65,536 values come back one level lower.
TEST_F(FinalBlendTest, FullOpacityGivesTheEffectExceptTheLoweredValues)
{
    const int w = 256, h = 256;
    // Pixel i of the effect holds i in all three channels, so 256 x 256 pixels run through each of
    // the 65,536 values once.
    Image base = noise(w, h, 3), effect(static_cast<std::size_t>(w) * h * 3);
    for (int i = 0; i < w * h; ++i)
        for (int c = 0; c < 3; ++c)
            effect[3 * i + c] = static_cast<std::uint16_t>(i);
    for (bool withArea : {false, true}) {
        *params_ = MP_Params{};
        if (withArea) {
            // Far wider than the picture with the steepest edge: opacity 1 everywhere.
            area(2, 5.0f, 5.0f, 0.5f, 0.5f, 1.0f, 1.0f);
            // Prepared on row 2 for MP_TaskLayerBlendGeo2; geometry_needed must then be set and
            // every pixel's opacity exactly 1.
            MP_MT_PrepareGeometrySets(w, h, 2, params_.get());
            ASSERT_NE(params_->geometry_needed, 0);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    ASSERT_EQ(MP_calcGeometryMethodOpacity(x, y, w, h, 2, params_.get()), 1.0f);
        }
        // Filled with 7 so a pixel the worker skips stands out.
        Image out(effect.size(), 7);
        run(MP_TaskLayerBlendGeo2, w, h, base, effect, out.data(), 0, 1.0f);
        int lowered = 0;
        for (std::size_t i = 0; i < out.size(); i += 3) {
            ASSERT_EQ(out[i], out[i + 1]);
            ASSERT_EQ(out[i], out[i + 2]);
            if (out[i] != effect[i]) {
                ASSERT_EQ(out[i] + 1, effect[i]) << effect[i];
                ++lowered;
            }
        }
        EXPECT_EQ(lowered, 512) << withArea;
        // Pixel 257 carries effect 257 and must come back as 256, one of the 512 lowered values.
        EXPECT_EQ(out[3 * 257], 256);
    }
}

// Outside every add set the base comes back through the same conversion; in between the
// layer result is mixed by the area opacity.
TEST_F(FinalBlendTest, AreaOpacitySelectsBaseLayerOrMix)
{
    // An area of opacity 0.8 at (0.3, 0.4), half sizes 0.2, on row 9, with blend type 3 at 0.6:
    // expected is the base where t is 0 or less, the layer result where t is 1 or more, and the
    // geometry blend of the two by t in between.
    const int w = 40, h = 30;
    const Image base = noise(w, h, 5), effect = noise(w, h, 6);
    area(9, 0.2f, 0.2f, 0.3f, 0.4f, 0.8f);
    MP_MT_PrepareGeometrySets(w, h, 9, params_.get());
    Image out(base.size());
    run(MP_TaskLayerBlendGeo9, w, h, base, effect, out.data(), 3, 0.6f);
    int outside = 0, inside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = 3 * (static_cast<std::size_t>(y) * w + x);
            const float t = MP_calcGeometryMethodOpacity(x, y, w, h, 9, params_.get());
            MP_float3 S = MP_Geometry::MP_GeoPixel(&base[i]);
            MP_float3 E = MP_Geometry::MP_GeoPixel(&effect[i]);
            MP_float3 L = MP_calcLayerMethodOpacity(S, E, 3, 0.6f);
            const MP_float3 v = t > 0.0f ? (t < 1.0f ? MP_calcGeometryMethodBlend(S, L, t) : L) : S;
            if (t > 0.0f)
                ++inside;
            else
                ++outside;
            // Outside pixels are also checked against the base's round trip, so both forms of the
            // expectation agree there.
            if (t <= 0.0f)
                ASSERT_EQ(out[i], converted(base[i]));
            ASSERT_EQ(out[i], MP_StoreU16(v.r));
            ASSERT_EQ(out[i + 1], MP_StoreU16(v.g));
            ASSERT_EQ(out[i + 2], MP_StoreU16(v.b));
        }
    // Both counts positive: the area neither covers the whole picture nor misses it.
    EXPECT_GT(outside, 0);
    EXPECT_GT(inside, 0);
}

// Every name computes the same pixel once its caller prepared the sets; the output may be the
// effect or the base buffer.
TEST_F(FinalBlendTest, EveryNameAndEveryOutputBufferGiveTheSameRows)
{
    const int w = 37, h = 21;
    const Image base = noise(w, h, 8), effect = noise(w, h, 9);
    area(6, 0.3f, 0.25f, 0.6f, 0.5f, 0.9f);
    MP_MT_PrepareGeometrySets(w, h, 6, params_.get());
    Image ref(base.size());
    // The reference uses sets prepared once from row 6; every other worker, whatever row its name
    // gives, must give the same pixels from those sets.
    run(MP_TaskArtisticBlendRow, w, h, base, effect, ref.data(), 7, 0.45f);
    void (*const names[])(TaskFuncParams) = {MP_TaskGeometryBlendRow, MP_TaskLayerBlendGeo2, MP_TaskLayerBlendGeo3,
                                             MP_TaskLayerBlendGeo4,   MP_TaskLayerBlendGeo5, MP_TaskLayerBlendGeo6,
                                             MP_TaskLayerBlendGeo7,   MP_TaskLayerBlendGeo8, MP_TaskLayerBlendGeo9};
    for (auto* worker : names) {
        Image out(base.size());
        run(worker, w, h, base, effect, out.data(), 7, 0.45f);
        ASSERT_EQ(out, ref);
    }
    // Writing into the effect buffer (destination equal to aux) or the base buffer (destination
    // equal to src) must still give the reference, so each pixel's inputs are read before its
    // output is written.
    Image intoEffect = effect;
    run(MP_TaskLayerBlendGeo5, w, h, base, intoEffect, intoEffect.data(), 7, 0.45f);
    EXPECT_EQ(intoEffect, ref);
    Image intoBase = base;
    run(MP_TaskLayerBlendGeo8, w, h, intoBase, effect, intoBase.data(), 7, 0.45f);
    EXPECT_EQ(intoBase, ref);
}

} // namespace
