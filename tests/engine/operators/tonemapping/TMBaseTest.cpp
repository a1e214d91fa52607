// The base tone mapping with caller buffers: buffer checks, no allocation or progress, its
// attenuation table, the law at black and white, the worker choice and in-place runs.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/tonemapping/MP_TMBase.h"
#include "engine/operators/tonemapping/MP_ToneMapFramework.h"
#include "tests/engine/operators/tonemapping/ToneMapTestSupport.h"

#include <cmath>

using namespace tmtest;

namespace {

class TMBase : public ToneMapTest {
protected:
    // The record as the iterative tone mapping hands it on: flat gradation at k, no layer, no geometry.
    static MP_Params iterRecord(Path path, float strength = 0.6f)
    {
        MP_Params p = record(path);
        p.p[1][0] = strength;
        setGradation(p, 0.4f);
        // What the executor fills: full-size scaling and the half-widths of the kernel rows.
        p.previewscalingfactor = 1.0f;
        p.unit_kernel_multiplier = 1.0f;
        p.loopstep = 1;
        p.cpu_loopstep_mulitplier = 16.0f;  // radius 25 on a grid of 2
        MP_calcKernelShape(static_cast<int>(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier),
                           &p);
        return p;
    }
    int base(const Image& src, Image& dst, MP_Params& p, std::uint16_t* plane, std::uint16_t* copy)
    {
        return MP_calcPixelTMbaseWithBuffers(W, H, src.data(), dst.data(), 6, 6, &p, plane, copy);
    }
    std::vector<std::uint16_t> plane = std::vector<std::uint16_t>(static_cast<std::size_t>(W) * H);
    std::vector<std::uint16_t> copy = std::vector<std::uint16_t>(static_cast<std::size_t>(W) * H * 3);
};

TEST_F(TMBase, MissingPlaneOrCopyReturnsMinusOneAndLeavesTheDestination)
{
    const Image src = gradientNoise(W, H, 11);
    for (int missing = 0; missing < 2; ++missing) {
        MP_Params p = iterRecord(Path::Plain);
        Image dst(src.size(), 0x5a5a);
        EXPECT_EQ(base(src, dst, p, missing == 0 ? nullptr : plane.data(), missing == 1 ? nullptr : copy.data()),
                  MP_OUTOFMEMORY);
        EXPECT_EQ(dst, Image(src.size(), 0x5a5a)) << missing;
    }
}

TEST_F(TMBase, ARunAllocatesNothingAndReportsNoProgress)
{
    const Image src = gradientNoise(W, H, 12);
    for (Path path : {Path::Plain, Path::Small3x3, Path::Blended}) {
        MP_Params p = iterRecord(path);
        Image dst(src.size());
        // The first run may set up the engine's geometry buffers, which stay with the engine.
        ASSERT_EQ(base(src, dst, p, plane.data(), copy.data()), MP_SUCCESS);
        const std::uint64_t capacity = MP_GetBufferCapacity();
        MP_UI_ResetProgress();
        MP_CurrentProgressOffset = 0.25f;
        MP_CurrentProgressRange = 0.5f;
        // Armed for the next allocation: a run that allocated would consume it.
        MP_FailAllocationAt(1);
        EXPECT_EQ(base(src, dst, p, plane.data(), copy.data()), MP_SUCCESS);
        void* probe = MP_Alloc(16);
        EXPECT_EQ(probe, nullptr) << pathName(path);
        std::free(probe);
        MP_FailAllocationAt(0);
        EXPECT_EQ(MP_GetBufferCapacity(), capacity);
        EXPECT_EQ(MP_UI_GetProgress(), 0.0f) << pathName(path);
        EXPECT_NE(dst, src) << pathName(path);
    }
}

TEST_F(TMBase, AttenuationTableAtBothEndsOfTheStrength)
{
    const Image src = gradientNoise(W, H, 13);
    Image dst(src.size());
    MP_Params p = iterRecord(Path::Plain, 0.0f);
    ASSERT_EQ(base(src, dst, p, plane.data(), copy.data()), MP_SUCCESS);
    EXPECT_NEAR(TMBaseCurveLUT[0], 0.999f, 1e-6f);  // a local mean of 0 keeps 1 - s'
    EXPECT_NEAR(TMBaseCurveLUT[1], 1.05f, 0.005f);
    for (int i : {100, 1000, 32768, 65535})
        EXPECT_NEAR(TMBaseCurveLUT[i], 0.999f, 0.001f) << i;

    p = iterRecord(Path::Plain, 1.0f);
    ASSERT_EQ(base(src, dst, p, plane.data(), copy.data()), MP_SUCCESS);
    EXPECT_NEAR(TMBaseCurveLUT[0], 0.0f, 1e-6f);
    EXPECT_NEAR(TMBaseCurveLUT[65535], 1.0f, 1e-5f);
    EXPECT_NEAR(TMBaseCurveLUT[32768], std::pow(2.0, 15.0 / 16.0), 0.002);
}

TEST_F(TMBase, BlackAndWhitePixelsKeepTheirValue)
{
    // Dark compression is 0 at luminance 0 and 1: the law cannot move those pixels.
    Image src = gradientNoise(W, H, 14);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; x += 7)
            for (int c = 0; c < 3; ++c)
                src[3 * (static_cast<std::size_t>(y) * W + x) + c] = (x / 7) % 2 ? 65535 : 0;
    for (Path path : {Path::Plain, Path::Small3x3}) {
        MP_Params p = iterRecord(path, 1.0f);
        p.p[2][0] = 0.0f;
        setGradation(p, 1.0f);
        Image dst(src.size());
        ASSERT_EQ(base(src, dst, p, plane.data(), copy.data()), MP_SUCCESS);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; x += 7)
                for (int c = 0; c < 3; ++c) {
                    const std::size_t at = 3 * (static_cast<std::size_t>(y) * W + x) + c;
                    EXPECT_NEAR(dst[at], src[at], 1) << pathName(path) << " " << x << "," << y;
                }
    }
}

TEST_F(TMBase, IterativeRowsNeverChooseTheBlendedWorker)
{
    for (Path path : {Path::Plain, Path::Small3x3}) {
        MP_Params p = iterRecord(path);
        const MP_ToneMap::DriverRows d = MP_ToneMap::readDriverRows(W, H, &p);
        const MP_TaskFunc chosen = MP_ToneMap::chooseWorker(d, &p, MP_TaskTMbaseBlend, MP_TaskTMbase, MP_TaskTMbase3x3);
        EXPECT_EQ(chosen, path == Path::Plain ? MP_TaskTMbase : MP_TaskTMbase3x3);
    }
}

TEST_F(TMBase, OneBufferGivesTheSameBytesAsTwo)
{
    const Image src = gradientNoise(W, H, 15);
    for (Path path : {Path::Plain, Path::Small3x3, Path::Blended}) {
        MP_Params p = iterRecord(path);
        Image two(src.size());
        ASSERT_EQ(base(src, two, p, plane.data(), copy.data()), MP_SUCCESS);
        Image one = src;
        p = iterRecord(path);
        ASSERT_EQ(MP_calcPixelTMbaseWithBuffers(W, H, one.data(), one.data(), 6, 6, &p, plane.data(), copy.data()),
                  MP_SUCCESS);
        EXPECT_EQ(one, two) << pathName(path);
    }
}

} // namespace
