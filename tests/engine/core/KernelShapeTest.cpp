#include "engine/core/MP_KernelShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace {
std::unique_ptr<MP_Params> zeroParams()
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    return p;
}

int nonZeroCount(const MP_Params& p)
{
    int n = 0;
    for (short w : p.lx)
        n += w != 0;
    return n;
}
} // namespace

TEST(KernelShapeTest, DiscOfRadiusTen)
{
    auto p = zeroParams();
    p->kernel_exponent = 1.0f;
    p->lx[0] = 77; // stale values from an earlier radius are cleared
    MP_calcKernelShape(10, p.get());
    EXPECT_EQ(p->lx[500], 11);
    EXPECT_EQ(p->lx[505], 9);
    EXPECT_EQ(p->lx[495], 9);
    EXPECT_EQ(p->lx[507], 7);
    EXPECT_EQ(p->lx[510], 1);
    EXPECT_EQ(p->lx[490], 1);
    EXPECT_EQ(p->lx[511], 0);
    EXPECT_EQ(p->lx[0], 0);
    EXPECT_EQ(p->lx_max, 11);
    EXPECT_EQ(nonZeroCount(*p), 21);
    for (int i = 0; i <= 10; ++i) {
        EXPECT_EQ(p->lx[500 + i], p->lx[500 - i]);
        EXPECT_EQ(p->lx[500 + i] % 2, 1) << i;
    }
}

TEST(KernelShapeTest, RadiusLimits)
{
    struct Case {
        int r;
        int lxMax;
        int filled;
    } cases[] = {
        {501, 501, 0},    // above the largest radius: empty profile, marked 501
        {5000, 501, 0},
        {500, 501, 1001}, // 500 made odd
        {0, 1, 1},        // the single centre entry
        {-3, 0, 0},       // no rows at all
    };
    for (const Case& c : cases) {
        auto p = zeroParams();
        p->kernel_exponent = 1.0f;
        for (short& w : p->lx)
            w = 3;
        MP_calcKernelShape(c.r, p.get());
        EXPECT_EQ(p->lx_max, c.lxMax) << c.r;
        EXPECT_EQ(nonZeroCount(*p), c.filled) << c.r;
    }
    auto p = zeroParams();
    p->kernel_exponent = 1.0f;
    MP_calcKernelShape(0, p.get());
    EXPECT_EQ(p->lx[500], 1);
}

// Every row within the radius has an odd half-width of at most r + 1, rows beyond it are empty,
// and lx_max is the widest row; from the disc on, the outermost rows are one pixel wide.
TEST(KernelShapeTest, ProfileShapeForAllRadii)
{
    const float exponents[] = {0.01f, 0.5f, 1.0f, 2.0f, 4.0f, 999.0f};
    for (float e : exponents) {
        for (int r = 1; r <= 500; ++r) {
            auto p = zeroParams();
            p->kernel_exponent = e;
            MP_calcKernelShape(r, p.get());
            int widest = 0;
            for (int dy = -500; dy <= 500; ++dy) {
                const int w = p->lx[500 + dy];
                if (dy < -r || dy > r) {
                    ASSERT_EQ(w, 0) << "e " << e << " r " << r << " dy " << dy;
                    continue;
                }
                ASSERT_EQ(w % 2, 1) << "e " << e << " r " << r << " dy " << dy;
                ASSERT_LE(w, r + 1) << "e " << e << " r " << r << " dy " << dy;
                ASSERT_EQ(w, p->lx[500 - dy]);
                widest = w > widest ? w : widest;
            }
            ASSERT_EQ(p->lx_max, widest) << "e " << e << " r " << r;
            if (e >= 1.0f) {
                ASSERT_EQ(p->lx[500 + r], 1) << "e " << e << " r " << r;
            }
        }
    }
}

// Exponents outside the setting's range (NaN or infinite half-widths) stay odd and within the radius.
TEST(KernelShapeTest, NaNHalfWidthsBecomeOnePixel)
{
    const float exponents[] = {std::numeric_limits<float>::quiet_NaN(), 0.0f, -1.0f};
    for (float e : exponents) {
        auto p = zeroParams();
        p->kernel_exponent = e;
        MP_calcKernelShape(20, p.get());
        for (int i = -20; i <= 20; ++i) {
            EXPECT_EQ(p->lx[500 + i] % 2, 1) << e << " " << i;
            EXPECT_LE(p->lx[500 + i], 21) << e << " " << i;
        }
        EXPECT_EQ(p->lx[521], 0);
    }
}

TEST(KernelShapeTest, Loopstep)
{
    struct Case {
        int loopstep;
        int kernelsize;
        float multiplier;
        int expected;
    } cases[] = {
        {2, 45, 11.375f, 6},   // 2 + 45 / 11
        {1, 100, 10.0f, 11},
        {1, -25, 10.0f, -1},   // the quotient truncates toward zero
        {1, 100, 0.5f, 101},   // a divisor below 1 is taken as 1
        {1, 100, 0.0f, 101},
        {1, 100, -7.0f, 101},
        {1, 100, std::numeric_limits<float>::quiet_NaN(), 101},
        {1, 100, 1e30f, 1},
    };
    for (const Case& c : cases) {
        auto p = zeroParams();
        p->cpu_loopstep_mulitplier = c.multiplier;
        p->gpu_loopstep_mulitplier = 1000.0f; // the CPU formula uses its own multiplier
        EXPECT_EQ(MP_calcLoopstep(c.loopstep, c.kernelsize, p.get()), c.expected) << c.multiplier;
    }
}

TEST(KernelShapeTest, HDWorkUnits)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* key;
        float strength;
        int expected;
    } cases[] = {
        {"MP_calcPixelDeNoiseHD", 0.0f, 64},
        {"MP_calcPixelDeNoiseHD", 0.5f, 16}, // level 5
        {"MP_calcPixelDeNoiseHD", 1.0f, 4},
        {"MP_calcPixelDeNoiseHD", 0.25f, 32}, // level 3
        {"MP_calcPixelDeNoiseHD", 0.7f, 8},  // level 7
        {"MP_calcPixelHDLumSharpen", 0.0f, 64},
        {"MP_calcPixelDeNoiseLumIterHD", 1.0f, 4},
        {"MP_calcPixelDeNoiseHD", nan, 64},
        {"MP_calcPixelDeNoiseUHD", 0.0f, 4},
        {"MP_calcPixelUHDLumSharpen", 1.0f, 4},
        {"MP_calcPixelDeNoiseU2HD", 0.25f, 16}, // n = 13
        {"MP_calcPixelDeNoiseU2HD", 0.3f, 8},   // n = 15
        {"MP_calcPixelU2HDLumSharpen", nan, 16},
        {"MP_calcPixelSharpen", 0.5f, 0},
        {"MP_calcPixelDeNoiseHDx", 0.5f, 0},   // longer than every name
        {"MP_calcPixelDeNoise", 0.0f, 16},     // a prefix: the U2HD group matches last
        {"", 0.3f, 8},                         // every group matches, U2HD decides
        {nullptr, 0.0f, 0},
    };
    for (const Case& c : cases) {
        auto p = zeroParams();
        p->p[1][0] = c.strength;
        EXPECT_EQ(MP_GetHDKernelWorkUnits(c.key, p.get()), c.expected) << (c.key ? c.key : "null") << " " << c.strength;
    }
}
